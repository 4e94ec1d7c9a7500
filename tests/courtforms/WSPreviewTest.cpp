// The worksheet window's court form commands: the preview with and without
// the residential split attachment, the refusals, and the printout.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "case/CaseFileCodec.h"
#include "case/CaseState.h"

#include "PdfPages.h"
#include "PrintToFile.h"
#include "courtforms/WSPrint.h"
#include "printing/Preview.h"
#include "shell/SettingNames.h"
#include "shell/Startup.h"
#include "worksheet/WorksheetFixture.h"

namespace {

class WSPreviewTest : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    express = &Forms::Get<Form1>();
    VS().KillDoc();
    OFLinesPerPage.reset();
  }

  Control& E(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }

  // Four children, the claimant keeping the first and third youngest; the
  // worksheet calculated.
  void SplitFamily() {
    messages.clear();
    E("NumChild").SetText(QStringLiteral("4"));
    E("MinChild").SetText(QStringLiteral("4"));
    E("SplitOption").SetValue(1);
    for (int k = 0; k < 4; ++k) E(k % 2 == 0 ? "ClaimChild" : "OtherChild", k).SetValue(1);
    E("ClaimantPossessionSplit").SetText(QStringLiteral("2"));
    E("OtherPossessionSplit").SetText(QStringLiteral("2"));
    Children({{"Dee", "12"}, {"Bob", "6"}, {"Ann", "3"}, {"Cid", "9"}});
    Nets("4000", "3000");
    main->CalculateWS();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  }

  // Every text and value of a window, to see that nothing changed.
  static std::map<QString, QString> State(Form& f) {
    std::map<QString, QString> s;
    for (const auto& c : f.Controls()) {
      const QString key = WSFormSource::Key(c->Name(), c->Index());
      if (c->kind() == CtlKind::TextBox) s[key] = c->Text();
      if (c->kind() == CtlKind::Option || c->kind() == CtlKind::Check) s[key] = QString::number(c->Value());
    }
    return s;
  }

  int PagesWith(const QString& text) const {
    int n = 0;
    for (int p = 1; p <= VS().Doc().PageCount(); ++p)
      if (VS().Doc().PageText(p).contains(text)) ++n;
    return n;
  }

  Form1* express = nullptr;
};

TEST_F(WSPreviewTest, PreviewDrawsTheWorksheetsAndBlanksEmptyBoxes) {
  Children({{"Ann", "3"}});
  Nets("4000", "3000");
  Put("b1f", "$");
  main->CalculateWS();
  WSPrintFontSize = 10;
  const CaseState before = CaseState::Capture();
  ws->PreviewPrintWS_Click();
  EXPECT_EQ(PreviewKind, QStringLiteral("WS"));
  EXPECT_FALSE(VS().Drawing());
  EXPECT_EQ(VS().Doc().PageCount(), 5);
  EXPECT_EQ(PagesWith(QStringLiteral("Attachment for Residential Split Adjustment")), 0);
  // The "$" box prints blank; the worksheet's record, read from the boxes to
  // print them, is left as the calculation left it.
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()).join(QLatin1Char(' ')).toStdString(), "");
  // The form prints a size of 10 at 9.75; the case keeps its 10.
  EXPECT_DOUBLE_EQ(WSPrintFontSize, 10);
  bool printedSmaller = false;
  for (const auto* t : VS().Doc().Texts(1)) printedSmaller |= t->font.size == 9.75;
  EXPECT_TRUE(printedSmaller);
  EXPECT_FALSE(main->C("Picture1").Visible());
  ReturnFromPreview(true);
  EXPECT_TRUE(main->C("Picture1").Visible());
  EXPECT_TRUE(ws->isVisible());
}

TEST_F(WSPreviewTest, SplitFamilyGetsTheAttachmentAndTheCaseStaysAsItWas) {
  SplitFamily();
  Put("ChildText", "Zed", 0);  // the worksheet not calculated since
  Put("Age", "1", 0);
  const auto expressBefore = State(*express);
  const auto worksheetBefore = State(*ws);
  ws->PreviewPrintWS_Click();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(VS().Doc().PageCount(), 6);
  const QString page6 = VS().Doc().PageText(6);
  EXPECT_TRUE(page6.contains(QStringLiteral("Attachment for Residential Split Adjustment")));
  // Youngest first on the attachment: Zed 1, Bob 6, Cid 9, Dee 12; the
  // claimant keeps the first and third.
  EXPECT_TRUE(page6.contains(QStringLiteral("Zed")));
  EXPECT_TRUE(page6.contains(QStringLiteral("Child #3 (name, age):   \nCid")));
  EXPECT_EQ(State(*express), expressBefore);
  EXPECT_EQ(State(*ws), worksheetBefore);
}

// The worksheets and the split attachment are one packet: names so long
// that both forms send them to attachments are numbered once across it, the
// worksheets' first, so each "see attachment N" names one text, headed by N
// on the attachment pages of the form that points to it; each name cut
// short keeps whole words before its pointer. Read back from the PDF.
TEST_F(WSPreviewTest, TheWorksheetsAndTheSplitAttachmentNumberTheirAttachmentsAsOnePacket) {
  SplitFamily();
  auto longName = [](const QString& first) {
    QString n = first;
    for (int k = 0; n.size() < 2000; ++k) n += QStringLiteral(" Worthington%1").arg(k);
    return n;
  };
  Put("NameFather", longName(QStringLiteral("Robert")));
  for (int k = 0; k < 4; ++k) Put("ChildText", longName(QStringLiteral("Child%1").arg(k + 1)), k);
  ws->PreviewPrintWS_Click();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const QStringList paper = pdfpages::Read(VS().Doc());
  ASSERT_EQ(paper.size(), VS().Doc().PageCount());
  // Each page's form: the worksheets' (1) or the split attachment's (2).
  // Before every pointer, a name's whole words or nothing: the cells of
  // both forms and every caption.
  QStringList words = longName(QStringLiteral("Robert")).split(QLatin1Char(' '));
  for (int k = 0; k < 4; ++k) words += longName(QStringLiteral("Child%1").arg(k + 1)).split(QLatin1Char(' '));
  const QRegularExpression cut(QStringLiteral("(\\S+)\u2026 see "));
  for (const QString& text : paper)
    for (auto m = cut.globalMatch(pdfpages::Flat(text)); m.hasNext();) {
      const QString word = m.next().captured(1);
      EXPECT_TRUE(words.contains(word)) << word.toStdString();
    }
  std::map<int, int> headingForm;  // attachment number -> form of its heading
  std::vector<std::pair<int, int>> pointers;  // form of the cell, number
  int form = 1;
  const QRegularExpression heading(QStringLiteral("(?:^| )(\\d+)\\. \\(page \\d+\\)"));
  const QRegularExpression pointer(QStringLiteral("see attachment (\\d+)"));
  for (const QString& text : paper) {
    const QString page = pdfpages::Flat(text);
    if (page.contains(QStringLiteral("Attachment for Residential Split Adjustment"))) form = 2;
    for (auto m = heading.globalMatch(page); m.hasNext();) {
      const int n = m.next().captured(1).toInt();
      EXPECT_FALSE(headingForm.count(n)) << "attachment " << n << " is headed twice";
      headingForm[n] = form;
    }
    for (auto m = pointer.globalMatch(page); m.hasNext();) pointers.push_back({form, m.next().captured(1).toInt()});
  }
  ASSERT_EQ(form, 2);
  int last = 0;
  for (const auto& [n, f] : headingForm) EXPECT_EQ(n, ++last) << "numbers run 1, 2, ... across the packet";
  bool eachForm[3] = {false, false, false};
  for (const auto& [f, n] : pointers) {
    ASSERT_TRUE(headingForm.count(n)) << "see attachment " << n;
    EXPECT_EQ(headingForm[n], f) << "see attachment " << n;
    eachForm[f] = true;
  }
  EXPECT_TRUE(eachForm[1] && eachForm[2]);
}

TEST_F(WSPreviewTest, AChangedWorksheetIsRecalculatedBeforeItsPreview) {
  Children({{"Ann", "3"}});
  Nets("4000", "3000");
  main->CalculateWS();
  ASSERT_EQ(T("a4"), "$ 7,000");
  // A new wage in column 1 (as Get Data writes one), and line 5's count
  // empty as a reopened case shows it.
  Put("a1f", "$ 5,000.00", 0);
  Put("NewNumKids", "");
  ws->PreviewPrintWS_Click();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(VS().Doc().PageCount(), 5);
  // Line 3: 5,000 and 3,000; line 4: 8,000; line 6: 5/8 and 3/8.
  EXPECT_EQ(T("a3f"), "$ 5,000");
  EXPECT_EQ(T("a4"), "$ 8,000");
  EXPECT_EQ(T("a6f"), ".625");
  EXPECT_EQ(T("a6m"), ".375");
  EXPECT_EQ(T("NewNumKids"), "1");
  const QString page1 = VS().Doc().PageText(1);
  EXPECT_TRUE(page1.contains(QStringLiteral("$ 8,000")));
  EXPECT_FALSE(page1.contains(QStringLiteral("$ 7,000")));
  EXPECT_TRUE(page1.contains(QStringLiteral(".625")));
  EXPECT_TRUE(page1.contains(QRegularExpression(QStringLiteral("Number of children: \\s*1\\s")))) << qPrintable(page1);

  // A worksheet left as calculated is printed as it stands: the $50 floor
  // of line 17 that its button puts in is kept.
  ReturnFromPreview(true);
  VS().KillDoc();
  Put("a1f", "$ 100.00", 0);
  Put("a1m", "$ 100.00", 0);
  ws->ButtonPlus1_Click();
  ASSERT_EQ(T("a17NEWf"), "$ 50");
  ws->PreviewPrintWS_Click();
  EXPECT_EQ(T("a17NEWf"), "$ 50");
  EXPECT_EQ(VS().Doc().PageCount(), 5);
}

TEST_F(WSPreviewTest, AChangedWorksheetThatCannotBeCalculatedGivesNoPreview) {
  Children({{"Ann", "3"}});
  Nets("4000", "3000");
  main->CalculateWS();
  Children({});
  ws->PreviewPrintWS_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "To Calculate the Child Support Worksheet, Please Enter The Child(ren) And Their Ages");
  EXPECT_EQ(VS().Doc().PageCount(), 0);
  EXPECT_TRUE(ws->isVisible());
}

// A worksheet with no amount and no child is the blank court form: it has
// nothing to contradict and prints without a calculation, which would ask
// for the children. One amount typed makes it a worksheet to calculate.
TEST_F(WSPreviewTest, ABlankWorksheetPrintsAsTheBlankForm) {
  ws->PreviewPrintWS_Click();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(VS().Doc().PageCount(), 5);
  ReturnFromPreview(true);
  VS().KillDoc();

  Put("a1f", "$ 100.00", 0);
  ws->PreviewPrintWS_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "To Calculate the Child Support Worksheet, Please Enter The Child(ren) And Their Ages");
  EXPECT_EQ(VS().Doc().PageCount(), 0);
}

TEST_F(WSPreviewTest, AttachmentRefusalsLeaveNoPreview) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"possession 0", [this] { E("OtherPossessionSplit").SetText(QStringLiteral("0")); },
       "For an Arvey Split Family Calculation, Enter The Number Of Children In Each Parent's Possession"},
      {"child with neither parent", [this] { E("OtherChild", 1).SetValue(0); },
       "Child #2 Is In Neither Parent's Possession"},
      {"no ages", [this] { Children({}); }, "Please Enter The Child(ren) And Their Ages"},
      // Several faults at once: only the first refusal in the checks' order
      // is told, and no later question is asked.
      {"possession 0 and a child with neither parent",
       [this] {
         E("OtherPossessionSplit").SetText(QStringLiteral("0"));
         E("OtherChild", 1).SetValue(0);
       },
       "Enter The Number Of Children In Each Parent's Possession"},
      // The age is calculated first (calculating for the child over 18), so
      // the worksheet is current and only the attachment's own checks run.
      {"a child with neither parent and one over 18",
       [this] {
         Put("Age", "19", 0);
         answers = {false};
         main->CalculateWS();
         answers.clear();
         E("OtherChild", 1).SetValue(0);
       },
       "Child #2 Is In Neither Parent's Possession"},
  };
  for (const Case& c : cases) {
    SplitFamily();
    c.spoil();
    messages.clear();
    VS().KillDoc();
    const auto expressBefore = State(*express);
    ws->PreviewPrintWS_Click();
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(c.message))) << c.what;
    EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(VS().Doc().PageCount(), 0) << c.what;
    EXPECT_FALSE(VS().Drawing());
    EXPECT_EQ(State(*express), expressBefore) << c.what;
  }
}

// Asked once by the recalculation a changed sheet needs; answered No, the
// same ages are not asked about again by the attachment. Answered Yes by
// the recalculation, the attachment asks again, and a Yes there makes no
// preview.
TEST_F(WSPreviewTest, AgeAboveEighteenIsAskedOnce) {
  SplitFamily();
  Put("Age", "19", 0);
  answers = {false};  // calculate for the non-minor child
  ws->PreviewPrintWS_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Entry Warning"));
  EXPECT_EQ(VS().Doc().PageCount(), 6);

  messages.clear();
  VS().KillDoc();
  ws->PreviewPrintWS_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(VS().Doc().PageCount(), 6);

  Put("Age", "20", 3);  // the sorted row of the child of 19
  messages.clear();
  answers = {true};
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  messages.clear();
  answers = {true};  // re-enter the age: no preview
  VS().KillDoc();
  ws->PreviewPrintWS_Click();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(VS().Doc().PageCount(), 0);
}

TEST_F(WSPreviewTest, DualWorksheetMethodPrintsTheWorksheetsOnly) {
  SplitFamily();
  E("DualWS").SetChecked(true);
  E("Arvey").SetChecked(false);
  ws->PreviewPrintWS_Click();
  EXPECT_EQ(VS().Doc().PageCount(), 5);
}

TEST_F(WSPreviewTest, PrintCommandDrawsTheChosenPagesForThePrinter) {
  Children({{"Ann", "3"}});
  main->CalculateWS();
  dialogAnswer = QStringLiteral("Office printer");
  ws->PrintWS_Click();
  EXPECT_EQ(VS().Doc().PageCount(), 5);
  EXPECT_TRUE(VS().Preview);
  EXPECT_EQ(PagesWith(QStringLiteral("Attachment for Residential Split Adjustment")), 0);

  VS().KillDoc();
  dialogAnswer.reset();  // Cancel
  ws->PrintWS_Click();
  EXPECT_EQ(VS().Doc().PageCount(), 0);
}

// The Print command's printer dialog proposes, for "print to file", the
// file the worksheet's preview proposes: "<case> - Worksheet.pdf" in the
// data folder. Printed there, the file holds the form's five pages.
TEST_F(WSPreviewTest, PrintCommandProposesTheWorksheetsFile) {
  Children({{"Ann", "3"}});
  main->CalculateWS();
  QTemporaryDir folder;
  InstallPrintFileProposal();
  struct Uninstall {
    ~Uninstall() { SetPrintFileProposal(nullptr); }
  } uninstall;
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), folder.path());
  E("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  const QString file = QDir(folder.path()).filePath(QStringLiteral("Smith v. Jones - Worksheet.pdf"));
  EXPECT_EQ(PrintToTheProposedFile([&] { ws->PrintWS_Click(); }).toStdString(), file.toStdString());
  const QStringList paper = pdfpages::ReadFile(file);
  ASSERT_EQ(paper.size(), 5);
  for (int p = 1; p <= 5; ++p)
    EXPECT_TRUE(pdfpages::Flat(paper[p - 1]).contains(QStringLiteral("Page %1 of 5").arg(p))) << p;
  EXPECT_TRUE(pdfpages::Flat(paper[0]).startsWith(QStringLiteral("Washington State Child Support Schedule Worksheets"))) << paper[0].left(300).toStdString();
}

// The Print command prints a size of 10 at 9.75 and changes nothing of the
// case, whether the printer dialog is cancelled or the pages go to a file:
// a case saved afterwards keeps its 10.
TEST_F(WSPreviewTest, PrintCommandLeavesTheCaseAndItsSavedPrintSize) {
  Children({{"Ann", "3"}});
  Nets("4000", "3000");
  main->CalculateWS();
  WSPrintFontSize = 10;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "print to file");
    if (cancelled) dialogAnswer.reset();
    else dialogAnswer = QStringLiteral("file:") + pdf;
    const CaseState before = CaseState::Capture();
    ws->PrintWS_Click();
    EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()).join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_DOUBLE_EQ(WSPrintFontSize, 10);
    EXPECT_EQ(QFile::exists(pdf), !cancelled);
  }
  bool printedSmaller = false;
  for (const auto* t : VS().Doc().Texts(1)) printedSmaller |= t->font.size == 9.75;
  EXPECT_TRUE(printedSmaller);

  const QString saved = dir.filePath(QStringLiteral("after.ZPK"));
  ASSERT_TRUE(express->SaveData(saved));
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const CaseFileReadResult read = ReadCaseFile(f.readAll());
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.values[394 - 1].toText(), QStringLiteral("10"));  // the print size
}
}  // namespace

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Dialogs.h"

namespace {

// The worksheet's Print command through the toolkit's own printer dialog:
// what range it offers, and the pages printed to a file for a range chosen
// there. Unset when the dialog could not be driven.
struct DirectPrint {
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  QStringList pages;  // the file's pages as pdftotext reads them
};
std::optional<DirectPrint> PrintWorksheetPages(Form9& ws, int from, int to) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("direct.pdf"));
  SetDialogAnswers(std::nullopt);
  DirectPrint out;
  bool driven = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    poll.stop();
    out.minPage = d->minPage();
    out.maxPage = d->maxPage();
    out.fromPage = d->fromPage();
    out.toPage = d->toPage();
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* range = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* first = d->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* last = d->findChild<QSpinBox*>(QStringLiteral("to"));
    if (!printers || !name || !range || !first || !last || printers->count() == 0) {
      d->reject();
      return;
    }
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
    name->setText(file);
    range->setChecked(true);
    last->setValue(to);
    first->setValue(from);
    last->setValue(to);
    driven = true;
    d->accept();
  });
  poll.start(20);
  ws.PrintWS_Click();
  poll.stop();
  if (!driven) return std::nullopt;
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  if (!p.waitForFinished(20000)) return std::nullopt;
  out.pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!out.pages.isEmpty() && out.pages.back().trimmed().isEmpty()) out.pages.removeLast();
  return out;
}

// The Print command offers the pages the form has, no more: five for a
// worksheet without continuation or attachment pages, seven for one whose
// children's names need two attachment pages. A range chosen there prints
// those pages as the whole form numbers them, never a blank sheet.
TEST_F(WSPreviewTest, DirectPrintOffersThePagesTheFormHasAndPrintsThoseOnly) {
  Children({{"Ann", "3"}, {"Bob", "6"}});
  Nets("4000", "3000");
  main->CalculateWS();
  std::optional<DirectPrint> five = PrintWorksheetPages(*ws, 5, 5);
  ASSERT_TRUE(five.has_value()) << "the printer dialog could not be driven";
  EXPECT_EQ(five->minPage, 1);
  EXPECT_EQ(five->maxPage, 5);
  EXPECT_EQ(five->fromPage, 1);
  EXPECT_EQ(five->toPage, 5);
  ASSERT_EQ(five->pages.size(), 1);
  EXPECT_TRUE(five->pages[0].simplified().contains(QStringLiteral("Page 5 of 5"))) << five->pages[0].toStdString();

  // Two names of a few thousand letters: the form's attachment takes two
  // pages more, the last of them the seventh.
  for (int k = 0; k < 2; ++k) {
    QString name = QStringLiteral("Child%1").arg(k + 1);
    while (name.size() < 3000) name += QStringLiteral(" Worthington%1").arg(name.size());
    Put("ChildText", name, k);
  }
  main->CalculateWS();
  const int pages = WSCSSWorksheetsPageCount();
  ASSERT_GT(pages, 6);
  std::optional<DirectPrint> tail = PrintWorksheetPages(*ws, pages, pages);
  ASSERT_TRUE(tail.has_value());
  EXPECT_EQ(tail->maxPage, pages);
  ASSERT_EQ(tail->pages.size(), 1);
  const QString last = tail->pages[0].simplified();
  EXPECT_TRUE(last.contains(QStringLiteral("Page %1 of %1").arg(pages))) << last.left(300).toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("Attachment to the Child Support Schedule Worksheets")));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
}

}  // namespace
