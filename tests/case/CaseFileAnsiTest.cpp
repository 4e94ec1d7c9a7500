#include "case/CaseFileAnsi.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteDecodesAndEncodesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), all);
}

TEST(Windows1252, CharactersOfTheCodePage)
{
    struct Case {
        char16_t ch;
        unsigned char byte;
    };
    const Case cases[] = {
        {u'e', 0x65},   {u'\u00E9', 0xE9},  // é
        {u'\u20AC', 0x80},                   // €
        {u'\u201C', 0x93}, {u'\u201D', 0x94},  // “ ”
        {u'\u2018', 0x91}, {u'\u2019', 0x92},  // ‘ ’
        {u'\u2013', 0x96}, {u'\u2014', 0x97},  // – —
        {u'\u0178', 0x9F}, {u'\u00A0', 0xA0}, {u'\u00FF', 0xFF},
    };
    for (const Case& c : cases) {
        const QString s(QChar(c.ch));
        EXPECT_EQ(EncodeWindows1252(s), QByteArray(1, char(c.byte))) << int(c.ch);
        EXPECT_EQ(DecodeWindows1252(QByteArray(1, char(c.byte))), s) << int(c.byte);
    }
}

TEST(Windows1252, OutsideTheCodePageIsReplacedVisiblyOncePerCharacter)
{
    // Ω (Greek), 中 (CJK), an emoji (a surrogate pair), a lone surrogate, and
    // C1 controls that the code page gives to printable characters.
    const QString text = QString::fromUtf16(u"a\u03A9b\u4E2Dc\U0001F600d") + QChar(0xD800) + u'e'
        + QChar(0x0080) + QChar(0x0095);
    EXPECT_EQ(EncodeWindows1252(text), QByteArray("a?b?c?d?e??"));
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("x\u0394y"), '_'), QByteArray("x_y"));
}

// The letters a text loses in the code page, each named once: the
// Western European letters are kept, others are named, a character beyond
// the 16-bit range whole.
TEST(Windows1252, TheLettersATextWouldLoseAreNamedOnce)
{
    struct Case {
        const char16_t* text;
        const char16_t* lost;
    };
    const Case cases[] = {
        {u"Renée Muñoz-Brückner, Straße, Åsa Øberg", u""},
        {u"€ Œuvre, Šimon Žák, Ÿves, “quoted” – dash", u""},
        {u"Dvořák", u"ř"},
        {u"Łukasz Kamiński", u"Łń"},
        {u"Nguyễn Văn ễ", u"ễă"},
        {u"Ř ř Ř", u"Řř"},
        {u"smile \U0001F600 twice \U0001F600", u"\U0001F600"},
        // Two emoji side by side: each whole, neither split between its halves.
        {u"Ana \U0001F600\U0001F601 Smith", u"\U0001F600\U0001F601"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(CharactersOutsideWindows1252(text), QString::fromUtf16(c.lost)) << text.toStdString();
        // What is named is exactly what the writer replaces.
        EXPECT_EQ(EncodeWindows1252(text).count('?') - text.count(QLatin1Char('?')) > 0,
                  !QString::fromUtf16(c.lost).isEmpty());
    }
}
