// Screen images: the express window's picture look and its way back, the
// dialog's ways out, the printed picture, and a second picture taken while
// the dialog holds the first.
#include <QImage>

#include "PrintingFixture.h"
#include "case/Form1.h"
#include "printing/Form6.h"
#include "printing/PrinterOutput.h"
#include "printing/ScreenImage.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/SettingNames.h"
#include "shell/Startup.h"
#include "worksheet/Form5.h"

namespace {

class ScreenImageWindowTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    PrintImageCaller = 0;
  }
};

TEST_F(ScreenImageWindowTest, TheExpressWindowComesBackAsItWasWithItsEntries) {
  Form1& f = Forms::Get<Form1>();
  ScaleForm(f);
  f.Show();
  f.C("NumChild").SetText(QStringLiteral("2"));
  f.C("SharedOption").SetValue(1);
  f.C("CharOption2").SetValue(1);
  f.PrintScreenImage_Click();
  ASSERT_TRUE(Forms::Loaded<Form6>());
  Form6& dialog = Forms::Get<Form6>();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(PrintImageCaller, 1);
  EXPECT_FALSE(dialog.Picture().isNull());
  // The picture look: white, no command buttons, SharedCalc hidden even in
  // shared custody, the financial declaration button kept, entries kept.
  EXPECT_EQ(f.C("ParentLabel").BackColor(), 0xFFFFFFu);
  EXPECT_EQ(f.C("ClaimGrossInc").BackColor(), 0xFFFFFFu);
  EXPECT_FALSE(f.C("SharedCalc").Visible());
  EXPECT_FALSE(f.C("ChildSupportButton").Visible());
  EXPECT_TRUE(f.C("FinDec").Visible());
  EXPECT_TRUE(f.C("TradeMark").Visible());
  EXPECT_EQ(f.C("CharOption2").Value(), 1);

  dialog.Command4_Click();  // Cancel Print And Return
  EXPECT_FALSE(Forms::Loaded<Form6>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.WindowState(), 2);
  EXPECT_EQ(f.C("ParentLabel").BackColor(), ScreenBackColor);
  EXPECT_EQ(f.C("ClaimGrossInc").BackColor(), 0xFFFFC0u);
  EXPECT_TRUE(f.C("SharedCalc").Visible());
  EXPECT_TRUE(f.C("ChildSupportButton").Visible());
  EXPECT_FALSE(f.C("TradeMark").Visible());
  EXPECT_EQ(f.C("CharOption2").Value(), 1);
  EXPECT_EQ(PrintImageCaller, 1);  // kept after the dialog
}

TEST_F(ScreenImageWindowTest, PrintingTheImageUsesTheChosenPrinterAndOrientation) {
  Form1& f = Forms::Get<Form1>();
  ScaleForm(f);
  f.Show();
  f.PrintScreenImage_Click();
  const QString pdf = PrintToFile(QStringLiteral("image.pdf"));
  Forms::Get<Form6>().Command1_Click();  // landscape
  EXPECT_FALSE(Forms::Loaded<Form6>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(Printer().Orientation, 2);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("792 x 612")));

  // Cancel in the printer dialog: nothing printed, the window back.
  f.PrintScreenImage_Click();
  QFile::remove(pdf);
  dialogAnswer.reset();
  Forms::Get<Form6>().Command3_Click();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_FALSE(Forms::Loaded<Form6>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScreenImageWindowTest, ASecondPictureRestoresTheFirstCaller) {
  Form1& express = Forms::Get<Form1>();
  ScaleForm(express);
  express.Show();
  express.PrintScreenImage_Click();
  Form5& results = Forms::Get<Form5>();
  ScaleForm(results);
  results.Show();
  results.PrintScreenImage_Click();
  EXPECT_EQ(PrintImageCaller, 5);
  EXPECT_TRUE(express.isVisible());
  EXPECT_TRUE(express.C("ChildSupportButton").Visible());
  EXPECT_FALSE(results.isVisible());
  EXPECT_FALSE(results.C("ApplyDev").Visible());
  EXPECT_TRUE(results.C("TradeMark").Visible());
  Forms::UnloadForm(&Forms::Get<Form6>());  // the close box
  EXPECT_TRUE(results.isVisible());
  EXPECT_TRUE(results.C("ApplyDev").Visible());
  EXPECT_FALSE(results.C("TradeMark").Visible());
}

// The pictures of two windows of one case are two papers: "print to file"
// proposes each its own file, named by the window's caption.
TEST_F(ScreenImageWindowTest, EachWindowsPictureProposesAFileOfItsOwn) {
  InstallPrintFileProposal();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), scratch.path());
  Form1& express = Forms::Get<Form1>();
  ScaleForm(express);
  express.C("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  express.Show();
  express.PrintScreenImage_Click();
  PrintToFile(QStringLiteral("express.pdf"));
  Forms::Get<Form6>().Command1_Click();
  EXPECT_EQ(dialogs.back().toStdString(),
            ("printer:" + Path(QStringLiteral("Smith v. Jones - Screen - Case Data Express Entry.pdf"))).toStdString());
  Form5& results = Forms::Get<Form5>();
  ScaleForm(results);
  results.Show();
  results.PrintScreenImage_Click();
  PrintToFile(QStringLiteral("results.pdf"));
  Forms::Get<Form6>().Command1_Click();
  EXPECT_EQ(dialogs.back().toStdString(),
            ("printer:" + Path(QStringLiteral("Smith v. Jones - Screen - Child Support.pdf"))).toStdString());
  SetPrintFileProposal(nullptr);
}

TEST_F(ScreenImageWindowTest, APictureKeepsItsProportionsAndFitsThePrintableArea) {
  // A 1366 x 768 window, all ink, on Letter (612 x 792 points) inside the
  // quarter inch (18 points) a PDF keeps free: the printable area is 576 x
  // 756 points portrait, 756 x 576 landscape. The picture takes the full
  // width (1366 : 768 is wider than either area) and its own height, centred.
  QImage window(1366, 768, QImage::Format_RGB32);
  window.fill(Qt::black);
  struct Case {
    int orientation;
    QRectF expected;  // points
  };
  const double portraitH = 576.0 * 768 / 1366, landscapeH = 756.0 * 768 / 1366;
  const Case cases[] = {
      {1, QRectF(18, (792 - portraitH) / 2, 576, portraitH)},
      {2, QRectF(18, (612 - landscapeH) / 2, 756, landscapeH)},
  };
  for (const Case& c : cases) {
    Printer().OutputFile = Path(QStringLiteral("picture.pdf"));
    QString why;
    ASSERT_TRUE(PrintImageOnSystemPrinter(window, c.orientation, &why)) << why.toStdString();
    // At 72 dots an inch a pixel of the page is a point.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), Printer().OutputFile,
                                              Path(QStringLiteral("picture"))});
    ASSERT_TRUE(render.waitForFinished(20000));
    const QImage page(Path(QStringLiteral("picture.png")));
    ASSERT_FALSE(page.isNull());
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    EXPECT_NEAR(left, c.expected.left(), 1.5) << c.orientation;
    EXPECT_NEAR(right, c.expected.right(), 1.5) << c.orientation;
    EXPECT_NEAR(top, c.expected.top(), 1.5) << c.orientation;
    EXPECT_NEAR(bottom, c.expected.bottom(), 1.5) << c.orientation;
  }
}

}  // namespace
