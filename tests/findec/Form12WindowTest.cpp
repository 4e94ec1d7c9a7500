// The financial declaration window: its boxes, tab order and menus, the
// editing rules, and the sheet size and font.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>
#include <map>

#include "FinDecFixture.h"
#include "findec/FinDecFile.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"

namespace {

class Form12WindowTest : public FinDecFixture {
 protected:
  QLineEdit* Edit(const char* name) { return qobject_cast<QLineEdit*>(W(name).widget()); }
  QStringList Items(const char* menu) {
    QStringList out;
    for (QAction* a : W(menu).menu()->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
};

TEST_F(Form12WindowTest, EveryBoxIsOnTheSheetInTabOrder) {
  EXPECT_EQ(fd->Caption(), "Financial Declaration");
  EXPECT_EQ(Form12::AmountBoxes().size(), 137u);
  EXPECT_EQ(Form12::TotalBoxes().size(), 31u);
  EXPECT_EQ(Form12::TextBoxes().size(), 74u);
  EXPECT_EQ(Form12::CaretBoxes().size(), 96u);
  for (const char* name : Form12::AmountBoxes()) {
    SCOPED_TRACE(name);
    const bool total = std::find_if(Form12::TotalBoxes().begin(), Form12::TotalBoxes().end(), [&](const char* t) {
                         return qstrcmp(t, name) == 0;
                       }) != Form12::TotalBoxes().end();
    EXPECT_EQ(T(name), "$");
    EXPECT_EQ(W(name).Locked(), total);
    EXPECT_EQ(W(name).BackColor(), total ? 0xFFFFC0u : 0xFFFFFFu);
  }
  // The totals are exactly the boxes the calculation writes.
  std::vector<QString> written;
  for (const FinDecTotal& t : FinDecTotals())
    for (const char* b : t.boxes)
      if (b) written.push_back(QLatin1String(b));
  std::vector<QString> totals(Form12::TotalBoxes().begin(), Form12::TotalBoxes().end());
  std::sort(written.begin(), written.end());
  std::sort(totals.begin(), totals.end());
  EXPECT_EQ(written, totals);
  // Every field of the record and every box of the file has its box.
  for (const FinDecFields::Ref& r : FinDecFields::Fields()) EXPECT_NE(fd->Find(QLatin1String(r.box)), nullptr) << r.box;
  for (const FinDecItem& it : FinDecFileRecord::Items())
    if (it.box) {
      EXPECT_NE(fd->Find(QLatin1String(it.box)), nullptr) << it.box;
    }
  // Three "from" boxes start as a blank, the fourth empty.
  EXPECT_EQ(T("b34o"), " ");
  EXPECT_EQ(T("c34o"), " ");
  EXPECT_EQ(T("d34o"), " ");
  EXPECT_EQ(T("e34o"), "");
  EXPECT_EQ(W("X23a").Caption(), "Yes.");
  EXPECT_EQ(W("X23b").Caption(), "No.");
  EXPECT_EQ(W("FDMother").Value(), 1);
  EXPECT_EQ(W("FDPetit").Value(), 1);
  EXPECT_FALSE(W("Frame2").Visible());
  EXPECT_FALSE(W("Picture2").Visible());

  // The boxes, check boxes and declarant options in control order.
  QStringList order;
  for (const auto& c : fd->Controls())
    if (c->kind() == CtlKind::TextBox || c->kind() == CtlKind::Check || c->kind() == CtlKind::Option)
      order << c->Name();
  ASSERT_EQ(order.size(), 217);
  // As the sheet shows them: line by line from the top, each line from the
  // left; the declarant's choices beside the caption's parties, the
  // education (which stands above the job) before the job, the check boxes
  // on the lines of their dates, and the lines that came with later
  // editions where they stand.
  EXPECT_EQ(order.mid(0, 16), QStringList({"County", "No", "Petit", "petit2", "FDMother", "FDFather", "FDPetit",
                                           "FDRespond", "Respond", "Respond2", "Name1", "Nameof", "a22", "a21",
                                           "X23a", "b23"}));
  EXPECT_EQ(order.mid(order.indexOf("c31p"), 8),
            QStringList({"c31p", "c31r", "d31", "d31p", "d31r", "d31pCurrent", "d31rCurrent", "e31p"}));
  EXPECT_EQ(order.mid(order.indexOf("e32p"), 8),
            QStringList({"e32p", "e32r", "e132p", "e132r", "f32p", "f32r", "f32pCurrent", "f32rCurrent"}));
  EXPECT_EQ(order.mid(order.indexOf("g511d"), 13),
            QStringList({"g511d", "g511c", "g511b", "g511l", "g511m", "h511", "a65", "Other2", "Other3", "Other4",
                         "Other5", "Other6", "a61"}));
  EXPECT_EQ(order.back(), "a66");
  EXPECT_EQ(order.mid(order.indexOf("a510d"), 5), QStringList({"a510d", "a510c", "a510b", "a510l", "b510d"}));
  EXPECT_EQ(order.mid(order.indexOf("a58"), 9),
            QStringList({"a58", "a58o", "b58", "b58o", "c58", "c58o", "e58", "d58", "a59"}));
}

// Fault mended: the declaration's amount boxes took 1e39 as typed or pasted,
// which the totals and the printed form then carried.
TEST_F(Form12WindowTest, AnAmountNoAmountCanBeIsRefusedAsTypedOrPasted) {
  for (const char* way : {"typed", "pasted"}) {
    SCOPED_TRACE(way);
    messages.clear();
    Put("d31pCurrent", "$500");
    QLineEdit* e = Edit("d31pCurrent");
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    if (QByteArray(way) == "typed") QTest::keyClicks(e, "1e39");
    else e->insert(QStringLiteral("$1e39"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text.toStdString(),
              QStringLiteral("The \"Current Marriage\" Box 1 (You) Of The Financial Declaration Takes No Amount "
                             "Beyond $9,999,999, So \"%1\" Was Not Entered. Please ReEnter It.")
                  .arg(QByteArray(way) == "typed" ? "1e39" : "$1e39")
                  .toStdString());
    EXPECT_EQ(T("d31pCurrent"), "$500");
    EXPECT_EQ(fd->focusWidget(), e);
  }
  // The largest amount, 9,999,999, is still an amount; a cent more is not.
  messages.clear();
  Edit("d31pCurrent")->selectAll();
  Edit("d31pCurrent")->insert(QStringLiteral("$9,999,999"));
  EXPECT_TRUE(messages.empty());
  Edit("d31pCurrent")->selectAll();
  Edit("d31pCurrent")->insert(QStringLiteral("$9,999,999.01"));
  EXPECT_EQ(messages.size(), 1u);
  // Back to what the box held when the user came to it.
  EXPECT_EQ(T("d31pCurrent"), "$500");
}

TEST_F(Form12WindowTest, MenusAsDesigned) {
  EXPECT_EQ(W("File").Caption(), "     File");
  EXPECT_EQ(Items("File"), QStringList({"Save Financial Declaration To File", "-",
                                        "Open Financial Declaration From File", "-", "Quit"}));
  EXPECT_EQ(W("Print").Caption(), "     Print");
  EXPECT_EQ(Items("Print"), QStringList({"Preview, Print or Save This Financial Declaration", "-", "Printer Setup"}));
  EXPECT_EQ(W("Size").Caption(), "     Size");
  EXPECT_EQ(Items("Size"), QStringList({"Reduce Sheet Size", "-", "Full Size"}));
  EXPECT_EQ(W("Font").Caption(), "     Font");
  EXPECT_EQ(Items("Font"), QStringList({"Change FinDec Font"}));
}

// --- Editing rules ----------------------------------------------------------------------

// Fault mended: a county or case number typed past its printed width was
// stopped with only a beep and filed cut. Every text is kept as typed
// however long: the court form prints it whole, in its cell or on the
// attachment (tests/courtforms/TextLengthTest.cpp reads every box back).
TEST_F(Form12WindowTest, ATextLongerThanItsBoxIsKeptWhole) {
  fd->Show();
  const QString county = QStringLiteral("King County Superior Court, Maleng Regional Justice.");
  const QFont font = CanvasFont{QStringLiteral("Tahoma"), 10}.ToQFont();
  ASSERT_GT(MeasureTextWidthTwips(font, county), 2175 - 200);  // wider than the box's printed width
  QLineEdit* e = Edit("County");
  e->setFocus();
  QTest::keyClicks(e, county);
  EXPECT_EQ(T("County"), county);
  EXPECT_FALSE(W("County").Locked());
  EXPECT_TRUE(messages.empty());
  // Amount boxes have no width limit (only the limit of what an amount can be).
  Put("a31p", QString(200, '0'));
  QTest::keyClicks(Edit("a31p"), "9");
  EXPECT_EQ(T("a31p").size(), 201);
}

TEST_F(Form12WindowTest, TheCaretStandsBehindTheDollarAndQuotesBecomeApostrophes) {
  fd->Show();
  Put("a31p", "$1,200");
  Put("e34r", "$1,200");
  W("a31p").SetFocus();
  QApplication::processEvents();
  // The figure after the "$" is selected, so that what is typed replaces it.
  EXPECT_EQ(W("a31p").SelStart(), 1);
  EXPECT_EQ(W("a31p").SelLength(), 5);
  for (const char* n : {"d31pCurrent", "e34r", "b35p", "e58", "a1"})
    EXPECT_EQ(std::count_if(Form12::CaretBoxes().begin(), Form12::CaretBoxes().end(),
                            [&](const char* c) { return qstrcmp(c, n) == 0; }),
              0)
        << n;

  // Typed into a text box or an amount box, or put there any other way.
  QTest::keyClicks(Edit("Nameof"), "Ann \"Annie\"");
  EXPECT_EQ(T("Nameof"), "Ann 'Annie'");
  Put("a31r", "$\"5");
  EXPECT_EQ(T("a31r"), "$'5");
  Edit("a65")->insert(QStringLiteral("say \"no\""));
  EXPECT_EQ(T("a65"), "say 'no'");
}

// --- Sheet size and font -------------------------------------------------------------------

TEST_F(Form12WindowTest, TheReductionFactorFollowsTheWindowsOwnFitting) {
  struct Case {
    double scaleX;
    double widthPx;
    double factor;
  };
  const Case cases[] = {{1, 800, 0.78},   {0.8, 800, 0.78}, {1.024, 1024, 0.78}, {1.28, 1024, 0.75},
                        {1.44, 1152, 0.75}, {0.9, 720, 0.86}, {1, 640, 0.86}};
  for (const Case& c : cases) {
    fd->RecordFitting(c.scaleX, 1, c.widthPx);
    EXPECT_DOUBLE_EQ(fd->ReductionFactor(), c.factor) << c.scaleX << " " << c.widthPx;
  }
  // Another window fitted later on another screen changes nothing here.
  LayoutFinDecForm();
  ScaleX = 1.28;
  ScreenWidthPx = 1024;
  EXPECT_DOUBLE_EQ(fd->ReductionFactor(), 0.78);
  fd->ZoomIn_Click();
  EXPECT_DOUBLE_EQ(FDZoom, 0.78);
}

TEST_F(Form12WindowTest, ReduceAndFullSizeComeBackToTheSameSheet) {
  std::map<const Control*, std::array<float, 4>> before;
  for (const auto& c : fd->Controls()) before[c.get()] = {c->Left(), c->Top(), c->Width(), c->Height()};
  const Control& line1 = fd->C(QStringLiteral("Line1"), 0);
  const float line1X2 = line1.X2();
  const float line2Y2 = W("Line2").Y2();

  fd->ZoomIn_Click();
  EXPECT_EQ(FDSheetSize, "Small");
  EXPECT_DOUBLE_EQ(FDZoom, 0.78);
  EXPECT_NEAR(W("a31p").Width(), 1815 * 0.78, 0.01);
  EXPECT_NEAR(W("a31p").Font().size, 9.75 * 0.78 * 0.98, 1e-6);
  EXPECT_NEAR(fd->C(QStringLiteral("Label3"), 0).Font().size, 9.75 * 0.78 * 0.98, 1e-6);  // headings and the title too
  EXPECT_NEAR(W("Line2").Y2(), line2Y2 * 0.78, 0.01);
  EXPECT_FLOAT_EQ(line1.X2(), line1X2);  // the Line1 rules stay
  fd->ZoomIn_Click();  // a second reduce does nothing
  EXPECT_NEAR(W("a31p").Width(), 1815 * 0.78, 0.01);

  // Another window fitted meanwhile does not change what Full Size undoes.
  ScaleX = 1.28;
  fd->ZoomOut_Click();
  EXPECT_EQ(FDSheetSize, "Large");
  EXPECT_DOUBLE_EQ(FDZoom, 1 / 0.78);
  for (const auto& c : fd->Controls()) {
    const auto& b = before[c.get()];
    EXPECT_NEAR(c->Left(), b[0], 0.01) << c->Name().toStdString();
    EXPECT_NEAR(c->Top(), b[1], 0.05) << c->Name().toStdString();
    EXPECT_NEAR(c->Width(), b[2], 0.01) << c->Name().toStdString();
    EXPECT_NEAR(c->Height(), b[3], 0.01) << c->Name().toStdString();
  }
  EXPECT_DOUBLE_EQ(W("a31p").Font().size, 9.75);
  fd->ZoomOut_Click();  // nothing at full size
  EXPECT_DOUBLE_EQ(FDZoom, 1 / 0.78);
}

TEST_F(Form12WindowTest, TheFontCommandSetsThePrintSizeAndEveryControlsFont) {
  struct Case {
    const char* chosen;
    double fontSize;
    double printSize;
  };
  // 10 returns to the base size, 9 is 9; printing keeps what was chosen.
  const Case cases[] = {{"9", 9, 9}, {"10", 9.75, 10}, {"9.5", 9.75, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogAnswer = QString::fromLatin1(c.chosen);
    fd->ChangeFont_Click();
    EXPECT_DOUBLE_EQ(FDPrintFont.size, c.fontSize);
    EXPECT_DOUBLE_EQ(FDPrintFontSize, c.printSize);
    EXPECT_DOUBLE_EQ(Printer().Font.size, QString::fromLatin1(c.chosen).toDouble());
    EXPECT_DOUBLE_EQ(W("County").Font().size, c.fontSize);
    EXPECT_DOUBLE_EQ(W("FDMother").Font().size, c.fontSize);
  }
  // While reduced the reduced rule applies at once.
  fd->ZoomIn_Click();
  dialogAnswer = QStringLiteral("9");
  fd->ChangeFont_Click();
  EXPECT_NEAR(W("a59").Font().size, 9 * 0.78 * 0.98, 1e-9);
  // Cancel changes nothing.
  dialogAnswer = std::nullopt;
  fd->ChangeFont_Click();
  EXPECT_DOUBLE_EQ(FDPrintFont.size, 9);
  EXPECT_DOUBLE_EQ(FDPrintFontSize, 9);
}

}  // namespace
