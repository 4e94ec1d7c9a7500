// The printer dialog as a person meets it, where each printout goes after
// its own dialog, and the printer's margins on the page.
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTimer>

#include "PrintingFixture.h"
#include "calculators/Form16.h"
#include "calculators/FormBonusVez.h"
#include "case/Form1.h"
#include "platform/Settings.h"
#include "shell/SettingNames.h"
#include "shell/Startup.h"
#include "tax/Form10.h"

namespace {

class PrinterDialogWindowTest : public PrintingTest {
 protected:
  // Where pdftotext finds a word on the first page: its left and top, points.
  static std::optional<QPointF> WordAt(const QString& path, const QString& word) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), path,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return std::nullopt;
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                QRegularExpression::escape(word) + QStringLiteral("</word>"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch()) return std::nullopt;
    return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  static QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
};

TEST_F(PrinterDialogWindowTest, TheDialogOffersPrintToFileEvenWithoutAPrinter) {
  SetDialogAnswers(std::nullopt);  // the toolkit's dialog itself, answered as a person would
  const QString pdf = Path(QStringLiteral("chosen.pdf"));
  bool toFile = false, pageRange = false, answered = false;
  QStringList targets;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    poll.stop();
    answered = true;
    toFile = d->testOption(QAbstractPrintDialog::PrintToFile);
    pageRange = d->testOption(QAbstractPrintDialog::PrintPageRange);
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !file || printers->count() == 0) {
      d->reject();
      return;
    }
    for (int i = 0; i < printers->count(); ++i) targets << printers->itemText(i);
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
    file->setText(pdf);
    d->accept();
  });
  poll.start(20);
  // The dialog starts on the printer chosen last, here one no longer installed.
  Printer().DeviceName = QStringLiteral("Gone Printer");
  PrinterDialogOptions o;
  o.minPage = o.fromPage = 1;
  o.maxPage = o.toPage = 3;
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(nullptr, o);
  ASSERT_TRUE(answered);
  EXPECT_TRUE(toFile);
  EXPECT_TRUE(pageRange);
  ASSERT_FALSE(targets.isEmpty());
  EXPECT_TRUE(targets.last().contains(QStringLiteral("PDF"))) << targets.join(QLatin1Char('|')).toStdString();
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->outputFile, pdf);
  EXPECT_EQ(choice->fromPage, 1);
  EXPECT_EQ(choice->toPage, 3);
}

// "Print to file" proposes a file in the data folder named by the case and
// the document, so that Print writes it as it stands (a folder there would
// be refused as a directory).
TEST_F(PrinterDialogWindowTest, PrintToFileProposesAFileNamedByTheCaseAndTheDocument) {
  InstallPrintFileProposal();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), scratch.path());
  Forms::Get<Form1>().C("ClaimantName").SetText(QStringLiteral("Smith v. Jones/Roe"));
  PrinterDialogOptions o;
  o.documentName = QStringLiteral("Tax Credits");
  EXPECT_EQ(PrintFileProposal(nullptr, o), QDir(scratch.path()).filePath(QStringLiteral("Smith v. JonesRoe - Tax Credits.pdf")));
  Forms::Get<Form1>().C("ClaimantName").SetText(QString());
  EXPECT_EQ(PrintFileProposal(nullptr, o), QDir(scratch.path()).filePath(QStringLiteral("Tax Credits.pdf")));
  // Without a document's name, the asking window's caption names it.
  o.documentName.clear();
  Forms::Get<Form10>().setWindowTitle(QStringLiteral("Tax Credits: Child"));
  EXPECT_EQ(PrintFileProposal(&Forms::Get<Form10>(), o), QDir(scratch.path()).filePath(QStringLiteral("Tax Credits Child.pdf")));

  // The toolkit's dialog itself, printed to file as it proposes.
  Forms::Get<Form1>().C("ClaimantName").SetText(QStringLiteral("Smith"));
  SetDialogAnswers(std::nullopt);
  QString proposed;
  bool wholeShown = false, endShown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    poll.stop();
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !file || printers->count() == 0) {
      d->reject();
      return;
    }
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
    proposed = file->text();
    // The box shows the whole name, or at least its end.
    wholeShown = file->contentsRect().width() >= file->fontMetrics().horizontalAdvance(proposed);
    endShown = file->cursorPosition() == proposed.size();
    d->accept();
  });
  poll.start(20);
  o.documentName = QStringLiteral("Worksheet");
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(nullptr, o);
  const QString expected = QDir(scratch.path()).filePath(QStringLiteral("Smith - Worksheet.pdf"));
  EXPECT_EQ(proposed, expected);
  EXPECT_TRUE(wholeShown);
  EXPECT_TRUE(endShown);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->outputFile, expected);
  SetPrintFileProposal(nullptr);
}

TEST_F(PrinterDialogWindowTest, EachDirectPrintoutGoesWhereItsOwnDialogSays) {
  // An earlier print to a file.
  const QString credits = PrintToFile(QStringLiteral("credits.pdf"));
  Forms::Get<Form10>().PrintCredit_Click();
  ASSERT_TRUE(QFile::exists(credits));
  const QByteArray creditsBefore = Digest(credits);

  // The parenting time to a file of its own; the first file is left alone.
  const QString time = PrintToFile(QStringLiteral("time.pdf"));
  Forms::Get<Form16>().PrintParentingTime_Click();
  ASSERT_TRUE(QFile::exists(time));
  EXPECT_TRUE(PdfText(time).contains(QStringLiteral("Parenting Time")));
  EXPECT_EQ(Digest(credits), creditsBefore);

  // The bonus report to a printer (none is installed here): neither file is
  // written over.
  const QByteArray timeBefore = Digest(time);
  dialogAnswer = QStringLiteral("Office Laser");
  Forms::Get<FormBonusVez>().PrintBonus_Click();
  EXPECT_EQ(Printer().DeviceName, QStringLiteral("Office Laser"));
  EXPECT_TRUE(Printer().OutputFile.isEmpty());
  EXPECT_EQ(Digest(credits), creditsBefore);
  EXPECT_EQ(Digest(time), timeBefore);
}

TEST_F(PrinterDialogWindowTest, ADirectPrintoutStartsInsideThePrintableAreaAndReadsAsTyped) {
  Forms::Get<Form1>().C("ClaimantName").SetText(QStringLiteral("Griffin Fielding v. Flores"));
  const QString pdf = PrintToFile(QStringLiteral("credits.pdf"));
  Forms::Get<Form10>().PrintCredit_Click();
  ASSERT_TRUE(QFile::exists(pdf));
  // The title prints at x 0 of the printable area, the header at 15 mm: in a
  // PDF file the standard quarter inch (18 points) lies before both.
  const auto title = WordAt(pdf, QStringLiteral("Federal"));
  ASSERT_TRUE(title.has_value());
  EXPECT_NEAR(title->x(), 18, 0.5);
  const auto header = WordAt(pdf, QStringLiteral("Case"));
  ASSERT_TRUE(header.has_value());
  EXPECT_NEAR(header->x(), 15 * 72 / 25.4 + 18, 0.5);
  EXPECT_GT(header->y(), 18 + 15 * 72 / 25.4 - 3);
  // Names with "fi" and "fl" read back letter for letter.
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Griffin Fielding v. Flores")));
}

}  // namespace
