// The fitting rule of printed text: the size a text steps down to, the cut
// of a text too long at the smallest size, texts sharing lines by need, and
// the page check that tells a text cut with room to spare.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "DocumentFixture.h"
#include "PageCheck.h"
#include "printing/Fitting.h"
#include "printing/VSPrinter.h"

namespace {

class Fitting : public DocumentFixture {
 protected:
  static CanvasFont Font(double size) {
    CanvasFont f;
    f.name = QStringLiteral("Tahoma");
    f.size = size;
    return f;
  }
  static double Width(const QString& t, double size) { return print::TextWidthTwips(Font(size), t); }
};

const QString kName = QStringLiteral("Annabelle Christina Worthington-Quill");

// The size is the largest quarter-point step that fits, found whatever the
// room: just over a step's width, exactly a step's width, below the
// smallest size's width.
TEST_F(Fitting, ATextStepsDownToTheLargestQuarterPointThatFits) {
  for (double wanted = 9.75; wanted >= 8; wanted -= 0.25) {
    for (double extra : {0.0, 1.0}) {
      const double room = Width(kName, wanted) + extra;
      const print::TextFit fit = print::FitText(Font(10), kName, room);
      SCOPED_TRACE(wanted);
      EXPECT_TRUE(fit.whole);
      EXPECT_EQ(fit.shown, kName);
      EXPECT_DOUBLE_EQ(fit.size, wanted);
      EXPECT_TRUE(print::FitsWhole(Font(10), kName, room));
    }
  }
  const print::TextFit own = print::FitText(Font(10), kName, Width(kName, 10));
  EXPECT_DOUBLE_EQ(own.size, 10);
  EXPECT_TRUE(own.whole);
  // A font already below the smallest size stays at its size.
  const print::TextFit small = print::FitText(Font(7), kName, Width(kName, 7) - 1);
  EXPECT_DOUBLE_EQ(small.size, 7);
  EXPECT_FALSE(small.whole);
}

// Too wide at 8 points: the longest head that fits, then the ellipsis; one
// more letter would not fit. FitsWhole says so beforehand.
TEST_F(Fitting, ATextTooWideAtTheSmallestSizeKeepsItsLongestHead) {
  const double room = Width(kName, 8) / 2;
  EXPECT_FALSE(print::FitsWhole(Font(10), kName, room));
  const print::TextFit fit = print::FitText(Font(10), kName, room);
  EXPECT_FALSE(fit.whole);
  EXPECT_DOUBLE_EQ(fit.size, print::kSmallestTextSize);
  ASSERT_TRUE(fit.shown.endsWith(QChar(0x2026)));
  const QString head = fit.shown.chopped(1);
  EXPECT_TRUE(kName.startsWith(head));
  EXPECT_LE(fit.width, room);
  EXPECT_GT(Width(kName.left(head.size() + 1) + QChar(0x2026), 8), room);
  EXPECT_EQ(print::FitText(Font(10), kName, 1).shown, QString());
}

TEST_F(Fitting, LinesKeepEveryCharacterAndStayInTheirRoom) {
  const QString text = QStringLiteral("Bartholomew Maximilian Quill-Fairweather Supercalifragilistic");
  for (double room : {600.0, 1500.0, 4000.0}) {
    const QStringList lines = print::BreakIntoLines(Font(8), text, room);
    EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' '))) << room;
    for (const QString& l : lines) EXPECT_LE(Width(l, 8), room) << l.toStdString();
  }
}

// Children's names in three cells a line: short names keep their cells; a
// long name takes the room the others leave; names too long for one line
// continue on a further line; none is cut.
TEST_F(Fitting, NamesShareTheLineByNeedAndContinueBelow) {
  const std::vector<double> starts = {3000, 6000, 8000};
  const double lineRight = 10700;
  auto texts = [&](const QStringList& names) {
    std::vector<print::SharedText> t;
    const double ends[] = {6000 - 72, 8000 - 72, lineRight, 6000 - 72, lineRight};
    for (int k = 0; k < names.size(); ++k)
      t.push_back({names[k], QStringLiteral("  17"), k < 3 ? 0 : 1, starts[k % 3], ends[k]});
    return t;
  };
  // Short names: the designed cells.
  print::SharedLayout l = print::ShareLines(Font(10), texts({"Ann", "Bob", "Cy"}), starts, lineRight, 144);
  ASSERT_EQ(l.pieces.size(), 3u);
  EXPECT_EQ(l.lines, 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(l.pieces[k].x, starts[k]);

  // Three long names of 3311 twips and ages of 343: the second cannot end
  // before 10700 from the third cell's start (8000), so it follows the first
  // after the gap (3000 + 3654 + 144); the third goes on below. All whole,
  // at their own size.
  const double need = Width(kName, 10) + Width(QStringLiteral("  17"), 10);
  ASSERT_GT(8000 + need, lineRight);
  ASSERT_LE(3000 + 2 * need + 144, lineRight);
  l = print::ShareLines(Font(10), texts({kName, kName, kName}), starts, lineRight, 144);
  ASSERT_EQ(l.pieces.size(), 3u);
  EXPECT_EQ(l.lines, 2);
  EXPECT_EQ(l.pieces[0].line, 0);
  EXPECT_EQ(l.pieces[0].x, 3000);
  EXPECT_EQ(l.pieces[1].line, 0);
  EXPECT_NEAR(l.pieces[1].x, 3000 + need + 144, 0.01);
  EXPECT_EQ(l.pieces[2].line, 1);
  EXPECT_EQ(l.pieces[2].x, 3000);
  for (const print::SharedPiece& p : l.pieces) {
    EXPECT_EQ(p.text, kName);
    EXPECT_EQ(p.size, 10);
  }

  // A short first name leaves the long second one the rest of the line.
  l = print::ShareLines(Font(10), texts({"Ann", kName}), starts, lineRight, 144);
  ASSERT_EQ(l.pieces.size(), 2u);
  EXPECT_EQ(l.pieces[1].line, 0);
  EXPECT_EQ(l.pieces[1].x, 6000);
  EXPECT_EQ(l.pieces[1].text, kName);

  // A name longer than a whole line at the smallest size goes on over lines.
  const QString huge = (kName + QLatin1Char(' ')).repeated(4).trimmed();
  l = print::ShareLines(Font(10), texts({"Ann", huge}), starts, lineRight, 144);
  QString joined;
  for (const print::SharedPiece& p : l.pieces) {
    if (p.item != 1) continue;
    EXPECT_EQ(p.size, 8);
    EXPECT_LE(p.x + Width(p.text, 8) + (p.last ? Width(QStringLiteral("  17"), 10) : 0), lineRight + 0.5);
    joined += p.text + QLatin1Char(' ');
  }
  EXPECT_EQ(joined.trimmed(), huge);
  EXPECT_GE(l.lines, 3);
}

// A text cut or shrunk where its line had room is a fault of the page; one
// cut at the rule that ends its cell is not.
TEST_F(Fitting, ThePageCheckTellsATextCutWithRoomToSpare) {
  VSPrinter vs;
  vs.StartDoc();
  vs.FontName = QStringLiteral("Tahoma");
  vs.FontSize = 10;
  vs.CurrentX = 1440;
  vs.CurrentY = 2000;
  vs.PrintTextFitted(kName, 1440 + Width(kName, 8) / 2);  // nothing after it on the line
  vs.CurrentX = 1440;
  vs.CurrentY = 3000;
  vs.PrintTextFitted(kName, 1440 + Width(kName, 8) / 2);
  vs.DrawLine(1440 + Width(kName, 8) / 2 + 72, 2900, 1440 + Width(kName, 8) / 2 + 72, 3300);
  vs.DrawLine(1440, 5000, 10800, 5000);  // the content reaches the right margin
  vs.EndDoc();
  const QStringList faults = pagecheck::Faults(vs.Doc());
  ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
  const print::TextRun* first = vs.Doc().Texts(1).front();
  EXPECT_LT(first->y, 2500);
  EXPECT_TRUE(faults[0].contains(QStringLiteral("y %1").arg(first->y, 0, 'f', 0))) << faults[0].toStdString();
}

}  // namespace
