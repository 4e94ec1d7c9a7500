// The preview window: the preview protocol and the return to the calling
// screen, Exit versus close, printing and saving the document, direct
// printing through the hidden window, and the documents next to the program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <sys/stat.h>

#include "PrintingFixture.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Dialogs.h"
#include "platform/SafeFileSeams.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/SettingNames.h"
#include "shell/Startup.h"
#include "platform/Settings.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

namespace {

void drawTwoPages(VSPrinter& vs) {
  vs.FontName = QStringLiteral("Arial");
  vs.FontSize = 12;
  vs.ParagraphText(QStringLiteral("Child Support Schedule page one"));
  vs.NewPage();
  vs.ParagraphText(QStringLiteral("Signature page two"));
}

class PreviewWindowTest : public PrintingTest {};

TEST_F(PreviewWindowTest, PreviewShowsTheDocumentInTheWindow) {
  PreviewDocument(QStringLiteral("Form5"), drawTwoPages, PreviewMargins{700, 720, 360, 720});
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  FormVS& f = Forms::Get<FormVS>();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Caption(), QStringLiteral("Print And Preview Document"));
  EXPECT_EQ(PreviewKind, QStringLiteral("Form5"));
  EXPECT_EQ(VS().Doc().PageCount(), 2);
  EXPECT_DOUBLE_EQ(VS().MarginLeft, 700);
  const print::TextRun* run = VS().Doc().FindRun(QStringLiteral("page one"));
  ASSERT_NE(run, nullptr);
  EXPECT_DOUBLE_EQ(run->x, 700);
  EXPECT_DOUBLE_EQ(run->y, 720);
  EXPECT_EQ(f.ShownPage(), 1);
  f.ShowPage(2);
  EXPECT_EQ(f.ShownPage(), 2);
  f.ShowPage(9);  // past the end: the last page
  EXPECT_EQ(f.ShownPage(), 2);
  f.SetZoom(150);
  EXPECT_EQ(f.Zoom(), 150);
  // The menu bar as designed, the captions' leading blanks included.
  EXPECT_EQ(f.C("Exit").Caption(), QStringLiteral("Exit Preview"));
  EXPECT_EQ(f.C("Print").Caption(), QStringLiteral("     Print"));
  EXPECT_EQ(f.C("File").Caption(), QStringLiteral("      File"));
  EXPECT_EQ(f.C("Find").Caption(), QStringLiteral("      Find"));
}

TEST_F(PreviewWindowTest, TheResultsWindowPreviewsItsReportWithItsMargins) {
  Form5& results = Forms::Get<Form5>();
  results.Show();
  results.PreviewCS_Click();
  EXPECT_EQ(PreviewKind, QStringLiteral("Form5"));
  // The report's own margins: left 700, top 360, right 720, bottom 720.
  EXPECT_DOUBLE_EQ(VS().MarginLeft, 700);
  EXPECT_DOUBLE_EQ(VS().MarginTop, 360);
  EXPECT_DOUBLE_EQ(VS().MarginRight, 720);
  EXPECT_DOUBLE_EQ(VS().MarginBottom, 720);
  EXPECT_GE(VS().Doc().PageCount(), 1);
  EXPECT_TRUE(results.isVisible());
  results.Hide();
  Forms::Get<FormVS>().Exit_Click();
  EXPECT_TRUE(results.isVisible());
}

TEST_F(PreviewWindowTest, LeavingAWorksheetPreviewBringsTheWorksheetBack) {
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form9& ws = Forms::Get<Form9>();
  for (const char* bar : {"Picture1", "Picture4", "Picture5"}) main.C(bar).SetVisible(false);
  ws.Hide();
  Forms::Get<Form12>().Show();
  PreviewDocument(QStringLiteral("WS"), drawTwoPages);
  Forms::Get<FormVS>().Exit_Click();
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  EXPECT_TRUE(ws.isVisible());
  EXPECT_EQ(ws.Top(), 0);
  EXPECT_FALSE(Forms::Get<Form12>().isVisible());
  EXPECT_TRUE(main.C("Picture1").Visible());
  EXPECT_TRUE(main.C("Picture1").Enabled());
  EXPECT_FALSE(main.C("Picture4").Visible());
  EXPECT_FALSE(main.C("Picture5").Visible());
}

// A preview of one of the main window's screens puts every screen away and
// brings back, on leaving, every one that was shown: the worksheet shown
// behind the declaration or the summary does not vanish from the main window.
TEST_F(PreviewWindowTest, LeavingAMainWindowPreviewBringsBackEveryScreenItPutAway) {
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form1& express = Forms::Get<Form1>();
  Form9& ws = Forms::Get<Form9>();
  Form12& fd = Forms::Get<Form12>();
  Form15& sr = Forms::Get<Form15>();
  struct Case {
    const char* what;
    std::function<void()> open;     // the screens shown before, the last in front
    std::function<void()> preview;  // the command that previews
    Form* front;
    std::vector<Form*> shown;
    bool closeBox;
  };
  const Case cases[] = {
      {"declaration over the worksheet", [&] { express.RunWaWs_Click(); express.FinDec_Click(); },
       [&] { fd.PreviewFinDec_Click(); }, &fd, {&ws, &fd}, false},
      {"declaration over the worksheet, close box", [&] { express.RunWaWs_Click(); express.FinDec_Click(); },
       [&] { fd.PreviewFinDec_Click(); }, &fd, {&ws, &fd}, true},
      {"summary over the worksheet", [&] { express.RunWaWs_Click(); sr.Show(); },
       [&] { sr.PrintReport_Click(); }, &sr, {&ws, &sr}, false},
      // A reference document that is missing opens no preview at all.
      {"worksheet over the declaration", [&] { express.FinDec_Click(); express.RunWaWs_Click(); },
       [&] { ws.WSInstruct2_Click(); }, &ws, {&ws, &fd}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Form* f : {static_cast<Form*>(&ws), static_cast<Form*>(&fd), static_cast<Form*>(&sr)}) f->Hide();
    c.open();
    c.preview();
    if (Forms::Loaded<FormVS>()) {
      EXPECT_FALSE(ws.isVisible());
      EXPECT_FALSE(fd.isVisible());
      EXPECT_FALSE(sr.isVisible());
      if (c.closeBox) Forms::UnloadForm(&Forms::Get<FormVS>());
      else Forms::Get<FormVS>().Exit_Click();
    }
    messages.clear();
    EXPECT_FALSE(Forms::Loaded<FormVS>());
    EXPECT_TRUE(main.isVisible());
    for (Form* f : {static_cast<Form*>(&ws), static_cast<Form*>(&fd), static_cast<Form*>(&sr)}) {
      const bool wanted = std::find(c.shown.begin(), c.shown.end(), f) != c.shown.end();
      EXPECT_EQ(f->isVisible(), wanted) << f->objectName().toStdString();
    }
    EXPECT_EQ(main.ClientArea()->activeSubWindow(), main.ChildFrame(*c.front));
  }
}

TEST_F(PreviewWindowTest, LeavingASummaryPreviewShowsOnlyTheSummaryToolbar) {
  MDIForm1& main = Forms::Get<MDIForm1>();
  PreviewDocument(QStringLiteral("SR"), drawTwoPages);
  Forms::UnloadForm(&Forms::Get<FormVS>());  // the close box
  EXPECT_TRUE(Forms::Get<Form15>().isVisible());
  EXPECT_FALSE(Forms::Get<Form9>().isVisible());
  EXPECT_FALSE(Forms::Get<Form12>().isVisible());
  EXPECT_TRUE(main.C("Picture5").Visible());
  EXPECT_FALSE(main.C("Picture1").Visible());
  EXPECT_FALSE(main.C("Picture4").Visible());
}

TEST_F(PreviewWindowTest, TheManualComesBackOnlyOnExitPreview) {
  Form1& express = Forms::Get<Form1>();
  express.Hide();
  PreviewDocument(QStringLiteral("Manual"), drawTwoPages);
  Forms::UnloadForm(&Forms::Get<FormVS>());
  EXPECT_FALSE(express.isVisible());
  PreviewDocument(QStringLiteral("Manual"), drawTwoPages);
  Forms::Get<FormVS>().C("Exit").RunClick();  // the menu title, left after its opening
  QApplication::processEvents();
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  EXPECT_TRUE(express.isVisible());
}

TEST_F(PreviewWindowTest, ExitPreviewPutsTheMonitorAdjustmentBackOnce) {
  struct Case {
    const char* monAdj;
    double factor;
  };
  for (const Case& c : {Case{"0.8", 0.8}, Case{"0.4", 1}, Case{"1.5", 1}, Case{"0.5", 0.5}}) {
    Set("Paxwold_Wa", "MonAdj", QString::fromLatin1(c.monAdj));
    PreviewDocument(QStringLiteral("Form5"), drawTwoPages);
    RefreshScreenMetrics();
    const double x = ScaleX, y = ScaleY, m = ScaleMin;
    // A window fitted meanwhile (the Save As PDF notice) must not make the
    // factors carry the adjustment twice.
    ScaleX *= 0.5;
    Forms::Get<FormVS>().Exit_Click();
    EXPECT_DOUBLE_EQ(ScaleX, x * c.factor) << c.monAdj;
    EXPECT_DOUBLE_EQ(ScaleY, y * c.factor) << c.monAdj;
    EXPECT_DOUBLE_EQ(ScaleMin, m * c.factor) << c.monAdj;
  }
  // The close box leaves the factors alone.
  PreviewDocument(QStringLiteral("Form5"), drawTwoPages);
  const double x = ScaleX;
  Forms::UnloadForm(&Forms::Get<FormVS>());
  EXPECT_DOUBLE_EQ(ScaleX, x);
}

TEST_F(PreviewWindowTest, APreviewOpenedOverAnotherRunsTheFirstOnesReturn) {
  int backs = 0;
  RegisterPreviewReturn(QStringLiteral("TestA"), [&] { ++backs; });
  PreviewDocument(QStringLiteral("TestA"), drawTwoPages);
  PreviewDocument(QStringLiteral("Form5"), [](VSPrinter& vs) { vs.ParagraphText(QStringLiteral("second")); });
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(PreviewKind, QStringLiteral("Form5"));
  EXPECT_EQ(VS().Doc().PageCount(), 1);
  EXPECT_TRUE(Forms::Get<FormVS>().isVisible());
}

TEST_F(PreviewWindowTest, PrintThisDocumentPrintsTheChosenPrinterOrSaysWhyNot) {
  PreviewDocument(QStringLiteral("Form5"), drawTwoPages);
  const QString pdf = PrintToFile(QStringLiteral("printed.pdf"));
  Forms::Get<FormVS>().PrintDocument_Click();
  EXPECT_EQ(PdfPages(pdf), 2);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Signature page two")));
  EXPECT_TRUE(messages.empty());
  // The direct printouts keep their own printer.
  EXPECT_TRUE(Printer().OutputFile.isEmpty());

  // A printer that fails: the program's message, the preview stays.
  dialogAnswer = QStringLiteral("file:") + Path(QStringLiteral("no/such/folder/x.pdf"));
  Forms::Get<FormVS>().PrintDocument_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The document was not printed.")));
  EXPECT_TRUE(Forms::Get<FormVS>().isVisible());

  // Cancel prints nothing and says nothing.
  dialogAnswer.reset();
  Forms::Get<FormVS>().PrintDocument_Click();
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PreviewWindowTest, SaveAsPdfAsksBeforeReplacingAndReportsAFailure) {
  Forms::Get<Form9>().C("NameMother").SetText(QStringLiteral("Jane Roe"));
  PreviewDocument(QStringLiteral("FD"), drawTwoPages);
  FormVS& f = Forms::Get<FormVS>();
  const QString pdf = Path(QStringLiteral("case.pdf"));
  dialogAnswer = pdf;
  f.SaveAsPDFile_Click();
  EXPECT_EQ(PdfPages(pdf), 2);
  ASSERT_TRUE(Forms::Loaded<Form17>());
  EXPECT_TRUE(Forms::Get<Form17>().C("OK").Visible());
  EXPECT_FALSE(Forms::Get<Form17>().C("Label1").Visible());
  Forms::Get<Form17>().OK_Click();
  EXPECT_FALSE(Forms::Loaded<Form17>());
  EXPECT_TRUE(messages.empty());

  // An existing file: the program's question, naming it; No keeps it as it
  // was.
  const QString other = Path(QStringLiteral("other.pdf"));
  QFile keep(other);
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("old");
  keep.close();
  dialogAnswer = other;
  answers = {false};
  f.SaveAsPDFile_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].title, QStringLiteral("Warning"));
  EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(other) +
                                  QStringLiteral(" Already Exists. Do You Want To Replace It With The Financial "
                                                 "Declaration On The Screen?"));
  EXPECT_EQ(QFileInfo(other).size(), 3);
  EXPECT_FALSE(Forms::Loaded<Form17>());
  // Yes replaces it.
  answers = {true};
  f.SaveAsPDFile_Click();
  EXPECT_EQ(PdfPages(other), 2);
  EXPECT_EQ(messages.size(), 2u);

  // A folder that cannot be written: the notice goes and the failure is told.
  messages.clear();
  dialogAnswer = Path(QStringLiteral("missing/x.pdf"));
  f.SaveAsPDFile_Click();
  EXPECT_FALSE(Forms::Loaded<Form17>());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("was not saved")));
  EXPECT_FALSE(f.Busy());
}

// A name that was free when the user chose it, and that another program
// saves a file under while the PDF is drawn: the program asks about that
// file, and No and Cancel leave it as the other program saved it.
TEST_F(PreviewWindowTest, SaveAsPdfReplacesNoFileSavedUnderTheNameMeanwhile) {
  PreviewDocument(QStringLiteral("FD"), drawTwoPages);
  FormVS& f = Forms::Get<FormVS>();
  const QString pdf = Path(QStringLiteral("meanwhile.pdf"));
  dialogAnswer = pdf;
  QTimer::singleShot(50, [&] {
    QFile theirs(pdf);
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.write("another program's");
    dialogAnswer.reset();  // the dialog for another name: Cancel
  });
  answers = {false};
  f.SaveAsPDFile_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("Another Copy Of The Program Or Another User Saved A File Named ") +
                                  QDir::toNativeSeparators(pdf) +
                                  QStringLiteral(" After You Chose That Name. Do You Want To Replace That File With "
                                                 "The Financial Declaration On The Screen? Choose No To Save The "
                                                 "Financial Declaration Under A New Name Instead, Or To Save "
                                                 "Nothing."));
  EXPECT_EQ(QFileInfo(pdf).size(), 17);
  EXPECT_FALSE(Forms::Loaded<Form17>());
  EXPECT_FALSE(f.Busy());

  // Printed to a file: a program that takes no lock saves the name chosen
  // in the printer dialog just before the printout is written.
  const QString printed = Path(QStringLiteral("printed meanwhile.pdf"));
  SetDialogAnswers(DialogAnswers{[&](const QString& kind, const QString&) -> std::optional<QString> {
    if (kind == QLatin1String("printer")) return QStringLiteral("file:") + printed;
    return std::nullopt;
  }, {}});
  safe_file_seams::SetStepHook([&](safe_file_seams::Step step) {
    if (step == safe_file_seams::Step::LockHeld && !QFileInfo::exists(printed)) {
      QFile theirs(printed);
      if (theirs.open(QIODevice::WriteOnly)) theirs.write("another program's");
    }
    return 0;
  });
  messages.clear();
  answers = {false};
  f.PrintDocument_Click();
  safe_file_seams::SetStepHook(nullptr);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, QStringLiteral("Another Copy Of The Program Or Another User Saved A File Named ") +
                                  QDir::toNativeSeparators(printed) +
                                  QStringLiteral(" After You Chose That Name. Do You Want To Replace That File With "
                                                 "The Printout On The Screen? Choose No To Save The Printout Under A "
                                                 "New Name Instead, Or To Save Nothing."));
  EXPECT_EQ(messages[1].text, QStringLiteral("The document was not printed. The file \"printed meanwhile.pdf\" was not "
                                             "replaced."));
  EXPECT_EQ(QFileInfo(printed).size(), 17);
}

// A saved PDF is shared like the case files: a new one gets what any new file
// gets (0666 less the umask), a replaced one keeps its permissions, whether it
// is saved from the preview or printed to a file.
TEST_F(PreviewWindowTest, PdfFilesGetTheModeOfANewFileOrKeepTheReplacedOnes) {
  const mode_t before = ::umask(022);
  auto mode = [](const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
  };
  PreviewDocument(QStringLiteral("FD"), drawTwoPages);
  FormVS& f = Forms::Get<FormVS>();
  const QString fresh = Path(QStringLiteral("fresh.pdf"));
  dialogAnswer = fresh;
  f.SaveAsPDFile_Click();
  EXPECT_EQ(PdfPages(fresh), 2);
  EXPECT_EQ(mode(fresh), 0644u);
  // The notice that the file is written answers Enter.
  ASSERT_TRUE(Forms::Loaded<Form17>());
  QWidget* ok = Forms::Get<Form17>().C("OK").widget();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(ok, &enter);
  EXPECT_FALSE(Forms::Loaded<Form17>());

  ASSERT_EQ(::chmod(QFile::encodeName(fresh).constData(), 0640), 0);
  answers = {true};
  f.SaveAsPDFile_Click();
  EXPECT_EQ(PdfPages(fresh), 2);
  EXPECT_EQ(mode(fresh), 0640u);

  const QString printed = PrintToFile(QStringLiteral("printed.pdf"));
  Forms::Get<FormVS>().PrintDocument_Click();
  EXPECT_EQ(PdfPages(printed), 2);
  EXPECT_EQ(mode(printed), 0644u);
  ::umask(before);
}

// A PDF is saved as safely as a case: no link at a name chosen for it is
// followed, whatever it leads to; the user is told, the linked file and the
// link stay as they were, and nothing is left beside them. Printed to a
// file, the same. A replaced PDF keeps its owner, group and permissions
// (saved over by the superuser, a user's PDF stays theirs).
TEST_F(PreviewWindowTest, APdfIsWrittenThroughNoLinkAndAReplacedOneKeepsItsOwner) {
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? 65534 : ::geteuid();
  const gid_t group = root ? 65534 : ::getegid();
  const QString target = Path(QStringLiteral("target.pdf"));
  const QString link = Path(QStringLiteral("link.pdf"));
  auto makeTarget = [&] {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), owner, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  };
  auto check = [&](bool throughLink) {
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    if (throughLink) {
      // Said last, after the question whether to replace the name chosen.
      ASSERT_FALSE(messages.empty());
      EXPECT_NE(messages.back().text.indexOf(QStringLiteral(": Its Name Is A Link To ") + QDir::toNativeSeparators(target) +
                                         QStringLiteral(", And A Save Writes Nothing Through A Link")),
                -1)
          << messages.back().text.toStdString();
      messages.clear();
      QFile kept(target);
      EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), QByteArray("old"));
    } else {
      EXPECT_EQ(PdfPages(target), 2);
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(QDir(scratch.path())
                    .entryList({QStringLiteral(".paxwold*"), QStringLiteral(".pdf-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
  };
  makeTarget();
  ASSERT_TRUE(QFile::link(target, link));
  PreviewDocument(QStringLiteral("FD"), drawTwoPages);
  FormVS& f = Forms::Get<FormVS>();
  messages.clear();
  dialogAnswer = link;
  answers = {true};
  f.SaveAsPDFile_Click();
  check(true);

  PrintToFile(QStringLiteral("link.pdf"));
  Forms::Get<FormVS>().PrintDocument_Click();
  check(true);

  // The file itself, chosen by its own name, is replaced and keeps its owner.
  dialogAnswer = target;
  answers = {true};
  f.SaveAsPDFile_Click();
  check(false);
}

// While the notice of the PDF being written shows, the preview's commands
// do nothing: no printer or file dialog, no search, no leaving the preview.
TEST_F(PreviewWindowTest, CommandsWaitWhileThePdfNoticeShows) {
  PreviewDocument(QStringLiteral("FD"), drawTwoPages);
  FormVS& f = Forms::Get<FormVS>();
  const QString pdf = Path(QStringLiteral("busy.pdf"));
  dialogAnswer = pdf;
  bool ran = false, busy = false, stillLoaded = false, findShown = true;
  size_t dialogsDuring = 0;
  QTimer::singleShot(100, [&] {
    ran = true;
    busy = f.Busy() && Forms::Loaded<Form17>();
    const size_t before = dialogs.size();
    f.PrintDocument_Click();
    f.SaveAsPDFile_Click();
    f.Findtxt_Click();
    f.Exit_Click();
    dialogsDuring = dialogs.size() - before;
    stillLoaded = Forms::Loaded<FormVS>();
    findShown = Forms::Loaded<FormFind>() && Forms::Get<FormFind>().isVisible();
  });
  f.SaveAsPDFile_Click();
  ASSERT_TRUE(ran);
  EXPECT_TRUE(busy);
  EXPECT_EQ(dialogsDuring, 0u);
  EXPECT_TRUE(stillLoaded);
  EXPECT_FALSE(findShown);
  EXPECT_EQ(PdfPages(pdf), 2);
  EXPECT_TRUE(messages.empty());
  // Once written, the commands work again.
  EXPECT_FALSE(f.Busy());
  f.Exit_Click();
  EXPECT_FALSE(Forms::Loaded<FormVS>());
}

TEST_F(PreviewWindowTest, SaveAsPdfCancelledWritesNothing) {
  Forms::Get<Form9>().C("NameMother").SetText(QString());
  PreviewDocument(QStringLiteral("SR"), drawTwoPages);
  dialogAnswer.reset();
  Forms::Get<FormVS>().SaveAsPDFile_Click();
  EXPECT_FALSE(Forms::Loaded<Form17>());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files).size(), 0);
}

// Save As PDF proposes the file that the printer dialog's "print to file"
// proposes for the same document: "<case> - <document>.pdf" in the data folder.
TEST_F(PreviewWindowTest, SaveAsPdfProposesTheCaseAndTheDocumentInTheDataFolder) {
  InstallPrintFileProposal();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), scratch.path());
  Forms::Get<Form1>().C("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  const std::pair<const char*, const char*> kinds[] = {
      {"WS", "Smith v. Jones - Worksheet.pdf"},
      {"FD", "Smith v. Jones - Financial Declaration.pdf"},
      {"SR", "Smith v. Jones - Summary Report.pdf"},
      {"Syn", "Smith v. Jones - Synopsis.pdf"},
      {"Form3", "Smith v. Jones - Maintenance.pdf"},
      {"Form5", "Smith v. Jones - Child Support Report.pdf"}};
  for (const auto& [kind, name] : kinds) {
    SCOPED_TRACE(kind);
    PreviewDocument(QString::fromLatin1(kind), drawTwoPages);
    FormVS& f = Forms::Get<FormVS>();
    const FileDialogOptions o = f.SaveAsPdfOptions();
    EXPECT_EQ(QDir(o.initialFolder), QDir(scratch.path()));
    EXPECT_EQ(o.fileName, QString::fromLatin1(name));
    PrinterDialogOptions printed;
    printed.documentName = f.DocumentName();
    EXPECT_EQ(PrintFileProposal(&f, printed), QDir(o.initialFolder).filePath(o.fileName));
    f.Exit_Click();
  }
  SetPrintFileProposal(nullptr);
}

// A case name longer than a file name may be (a case file can hold one):
// the proposal keeps the document's name and gives up the end of the
// case's, whole letters at a time, so that the disk takes it. The name's
// limit is 255 bytes of UTF-8; " - Child Support Report.pdf" takes 27 of
// them, which leaves 228 to the case.
TEST_F(PreviewWindowTest, SaveAsPdfProposesANameTheDiskTakesForAVeryLongCaseName) {
  InstallPrintFileProposal();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), scratch.path());
  struct Row {
    QString letter;  // one letter as the reader sees it
    int kept;        // how many fit in 228 bytes
  };
  const Row rows[] = {
      {QStringLiteral("a"), 228},                                   // 1 byte
      {QString(QChar(0x00F1)), 114},                                // n with tilde, 2 bytes
      {QStringLiteral("e") + QChar(0x0301), 76},                    // e and its accent, 1 + 2 bytes
      {QString::fromUcs4(U"\U0001F600"), 57},                      // a surrogate pair, 4 bytes
      {QString::fromUcs4(U"\U0001F469\u200D\U0001F467"), 20},      // two joined, 4 + 3 + 4 bytes
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kept);
    QString name;
    for (int k = 0; k < 300; ++k) name += r.letter;
    Forms::Get<Form1>().C("ClaimantName").SetText(name);
    PreviewDocument(QStringLiteral("Form5"), drawTwoPages);
    FormVS& f = Forms::Get<FormVS>();
    const FileDialogOptions o = f.SaveAsPdfOptions();
    QString expected;
    for (int k = 0; k < r.kept; ++k) expected += r.letter;
    expected += QStringLiteral(" - Child Support Report.pdf");
    EXPECT_EQ(o.fileName, expected);
    EXPECT_LE(o.fileName.toUtf8().size(), 255);
    // Saved under it as proposed.
    messages.clear();
    dialogAnswer = QDir(o.initialFolder).filePath(o.fileName);
    f.SaveAsPDFile_Click();
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
    EXPECT_EQ(PdfPages(*dialogAnswer), 2);
    f.Exit_Click();
  }
  SetPrintFileProposal(nullptr);
}

TEST_F(PreviewWindowTest, DirectPrintingPrintsThePagesChosenWithoutShowingThePreview) {
  int backs = 0;
  RegisterPreviewReturn(QStringLiteral("TestB"), [&] { ++backs; });
  PreviewKind = QStringLiteral("TestB");
  const QString pdf = PrintToFile(QStringLiteral("direct.pdf"));
  PrinterDialogOptions o;
  o.fromPage = o.minPage = 1;
  o.toPage = o.maxPage = 6;
  int first = 0, last = 0;
  EXPECT_TRUE(PrintWithoutPreview(nullptr, o, [&](VSPrinter& vs, int a, int b) {
    first = a;
    last = b;
    EXPECT_FALSE(vs.Preview);
    drawTwoPages(vs);
  }));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 6);
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(PdfPages(pdf), 2);

  dialogAnswer.reset();  // Cancel
  bool drawn = false;
  EXPECT_FALSE(PrintWithoutPreview(nullptr, o, [&](VSPrinter&, int, int) { drawn = true; }));
  EXPECT_FALSE(drawn);
  EXPECT_TRUE(messages.empty());
}

TEST_F(PreviewWindowTest, TheProtocolWrittenOutPrintsThroughTheHiddenWindow) {
  // A screen that follows the direct printing steps itself: load the window,
  // preview off, draw, EndDoc prints, unload; the last preview's screen is
  // not brought back by it.
  int backs = 0;
  RegisterPreviewReturn(QStringLiteral("TestC"), [&] { ++backs; });
  PreviewKind = QStringLiteral("TestC");
  FollowPrinterChoice(PrinterChoice{QString(), 1, 1, Path(QStringLiteral("summary.pdf"))});
  Forms::Get<FormVS>();
  VS().Preview = false;
  VS().StartDoc();
  VS().ParagraphText(QStringLiteral("Order Summary"));
  VS().EndDoc();
  Forms::Unload<FormVS>();
  VS().Preview = true;
  EXPECT_TRUE(LastDirectPrintOk);
  EXPECT_TRUE(PdfText(Path(QStringLiteral("summary.pdf"))).contains(QStringLiteral("Order Summary")));
  EXPECT_EQ(backs, 0);
}

TEST_F(PreviewWindowTest, AMissingScheduleDocumentBringsTheWorksheetBack) {
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form9& ws = Forms::Get<Form9>();
  main.Show();
  ws.Show();
  ws.WSInstruct2_Click();
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("WSCSS_Schedule.rtf")));
  EXPECT_TRUE(ws.isVisible());
  EXPECT_TRUE(main.C("Picture1").Visible());
}

TEST_F(PreviewWindowTest, AMissingDocumentIsToldAndOpensNoPreview) {
  int shown = 0;
  EXPECT_FALSE(PreviewRtfFile(QStringLiteral("WS"), QStringLiteral("No_Such_Document.rtf"), std::nullopt,
                              [&] { ++shown; }));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("No_Such_Document.rtf")));
}

TEST_F(PreviewWindowTest, TheUserManualOpensInThePreviewWhenPresent) {
  const QString path = QDir(ProgramFolder()).filePath(QStringLiteral("Washington_User_Manual.rtf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A control word cut by a line end still reads as one word.
  f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 User \\b Manual\\b0\r\n\\par Second para\\\r\ngraph\\par}");
  f.close();
  Forms::Get<Form1>().UserManual_Click();
  QFile::remove(path);
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  EXPECT_EQ(PreviewKind, QStringLiteral("Manual"));
  EXPECT_DOUBLE_EQ(VS().MarginLeft, 720);
  const print::TextRun* bold = VS().Doc().FindRun(QStringLiteral("Manual"));
  ASSERT_NE(bold, nullptr);
  EXPECT_TRUE(bold->font.bold);
  EXPECT_NE(VS().Doc().FindRun(QStringLiteral("Second para")), nullptr);
  // Without the file: a message and no preview.
  Forms::UnloadForm(&Forms::Get<FormVS>());
  Forms::Get<Form1>().UserManual_Click();
  EXPECT_FALSE(Forms::Loaded<FormVS>());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PreviewWindowTest, TheSystemPrinterPrintsOnTheDialogsChoice) {
  // No test sink: the program's own, the printer of the last dialog.
  Printer().OutputFile = Path(QStringLiteral("sys.pdf"));
  DirectPrinter& p = SysPrinter();
  p.CurrentX = 15;
  p.CurrentY = 15;
  p.Print(QStringLiteral("Federal Tax Credits"));
  p.NewPage();
  p.Print(QStringLiteral("Second sheet"));
  EXPECT_TRUE(p.EndDoc()) << p.LastError.toStdString();
  EXPECT_EQ(PdfPages(Printer().OutputFile), 2);
  EXPECT_TRUE(PdfText(Printer().OutputFile).contains(QStringLiteral("Federal Tax Credits")));
  // A file that cannot be written is not reported printed.
  Printer().OutputFile = Path(QStringLiteral("none/sys.pdf"));
  p.Print(QStringLiteral("x"));
  EXPECT_FALSE(p.EndDoc());
  EXPECT_FALSE(p.LastError.isEmpty());
}

}  // namespace

namespace {

// "Print to file" when the private folder of the printout cannot be made:
// the chosen file is not touched, neither replaced nor made, and the
// printout is not reported printed.
TEST_F(PreviewWindowTest, PrintToFileWithoutAPrivateFolderLeavesTheChosenFileAlone) {
  const QString earlier = Path(QStringLiteral("kept.pdf"));
  {
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's own file");
  }
  // A file where the temporary folder should be: no folder can be made in it.
  const QString blocker = Path(QStringLiteral("not a folder"));
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QByteArray tmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(blocker));
  DirectPrinter& p = SysPrinter();
  for (const QString& target : {earlier, Path(QStringLiteral("new.pdf"))}) {
    SCOPED_TRACE(target.toStdString());
    Printer().OutputFile = target;
    p.Print(QStringLiteral("Federal Tax Credits"));
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(p.LastError.contains(QStringLiteral("no private folder"))) << p.LastError.toStdString();
  }
  if (tmp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", tmp);
  QFile f(earlier);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("the user's own file"));
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("new.pdf"))));
}

}  // namespace
