// Every text a filed paper prints, typed long into its box as the user types
// it: kept whole in the box, whole in the file the window saves to and whole
// on the paper, read back from the PDF. The boxes are those of the windows'
// own designs that take words (every text box not marked as taking a
// number, neither locked nor hidden), so a text box added to the worksheet,
// the financial declaration or the order summary is in the table by itself.
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "CaseEntry.h"
#include "PdfPages.h"
#include "../worksheet/WorksheetFixture.h"
#include "case/CaseFileRecord.h"
#include "courtforms/FinDecForm.h"
#include "findec/FinDecFile.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "reports/ReportGlobals.h"

namespace {

// A text of some 150 characters in short words, its first word naming its
// box: wider than any cell of the three forms, so that a cell which cannot
// hold it sends it whole to the attachment.
QString LongText(const Control& box) {
  QString t = box.Name() + (box.Index() >= 0 ? QString::number(box.Index()) : QString());
  for (int k = 0; t.size() < 150; ++k) t += QStringLiteral(" w%1").arg(k);
  return t;
}

// The boxes of a window that take words.
std::vector<Control*> WordBoxes(const Form& window) {
  std::vector<Control*> boxes;
  for (const auto& c : window.Controls())
    if (c->kind() == CtlKind::TextBox && !c->IsAmountBox() && c->Number() == NumberKind::None && !c->Locked() &&
        c->Visible())
      boxes.push_back(c.get());
  return boxes;
}

// What the paper says, page after page, as one line of words.
QString Paper(const print::Document& doc) {
  QString all;
  for (const QString& page : pdfpages::Read(doc)) all += pdfpages::Flat(page) + QLatin1Char(' ');
  return all.simplified();
}

// Types `text` into the box as the user does, from an empty box.
void TypeInto(Control& box, const QString& text) {
  box.SetText(QString());
  box.SetFocus();
  QTest::keyClicks(box.widget(), text);
}

class TextLengthTest : public WorksheetFixture, protected CaseEntry {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    OpenCaseWindows();
    LayoutFinDecForm();
    FDPrintFont.name = QStringLiteral("Tahoma");
    FDPrintFontSize = 10;
    ScaleX = 1;
    ScreenWidthPx = 800;
    SummarySheetSize = QStringLiteral("Large");
    SummaryZoom = 1;
    answerYes = true;  // every question on the way: go on
  }
  void TearDown() override {
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    WorksheetFixture::TearDown();
  }

  // A worksheet the form prints: two children, both parents' incomes, its
  // proposer named (whose name prints only with that choice).
  void Worksheet() {
    express->Show();
    TwoChildrenInCustody("FParentOption");
    NoChildExpenses();
    Put("NameFather", "John Smith");
    Put("NameMother", "Mary Jones");
    Put("County", "King");
    Put("CaseNumber", "20-3-01234-5");
    Children({{"Ann", "9"}, {"Bob", "4"}});
    Nets("$ 6,000.00", "$ 3,000.00");
    W("ProposedOption", 0).SetValue(1);
    main->AssignWSVars();
    main->CalculateWS();
  }

  // For every box of `window` that takes words: a long text typed into it
  // stays whole in the box, in the saved file (`stored` names the boxes the
  // file keeps; `reopen` saves, empties the box and opens the file again)
  // and on the paper `print` previews.
  void EveryBoxKeepsItsTextWhole(Form& window, const std::function<bool(const Control&)>& stored,
                                 const std::function<void(Control&)>& reopen,
                                 const std::function<const print::Document&()>& print) {
    const std::vector<Control*> boxes = WordBoxes(window);
    ASSERT_FALSE(boxes.empty());
    for (Control* box : boxes) {
      const QString text = LongText(*box);
      SCOPED_TRACE(text.section(QLatin1Char(' '), 0, 0).toStdString());
      const QString before = box->Text();
      messages.clear();
      TypeInto(*box, text);
      EXPECT_EQ(box->Text(), text) << "in the box";
      EXPECT_FALSE(box->Locked());
      for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
      if (stored(*box)) {
        reopen(*box);
        EXPECT_EQ(box->Text(), text) << "in the saved file";
      }
      const QString paper = Paper(print());
      EXPECT_TRUE(paper.contains(text)) << "on the paper: " << paper.toStdString();
      ReturnFromPreview(true);
      box->SetText(before);
    }
  }
};

TEST_F(TextLengthTest, EveryTextOfTheWorksheetIsKeptAndPrintedWhole) {
  Worksheet();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("case.ZPK"));
  const auto stored = [](const Control& box) {
    for (const CaseField& f : CaseFileRecord::Fields())
      if (f.window == CaseFieldWindow::Form9 && f.kind == CaseFieldKind::Text && box.Name() == QLatin1String(f.control) &&
          box.Index() == f.index)
        return true;
    return false;
  };
  const auto reopen = [&](Control& box) {
    ASSERT_TRUE(express->SaveData(path));
    box.SetText(QString());
    ASSERT_TRUE(express->OpenData(path, true));
  };
  const auto print = [&]() -> const print::Document& {
    ws->PreviewPrintWS_Click();
    return VS().Doc();
  };
  EveryBoxKeepsItsTextWhole(*ws, stored, reopen, print);
}

TEST_F(TextLengthTest, EveryTextOfTheDeclarationIsKeptAndPrintedWhole) {
  courtforms::InstallFinDecForm();
  Form12& fd = Forms::Get<Form12>();
  fd.Show();
  fd.C(QStringLiteral("X23a")).SetValue(1);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("declaration.FIN"));
  const auto stored = [](const Control& box) {
    for (const FinDecItem& it : FinDecFileRecord::Items())
      if (it.kind == FinDecItemKind::Text && it.box && box.Name() == QLatin1String(it.box)) return true;
    return false;
  };
  const auto reopen = [&](Control& box) {
    ASSERT_TRUE(fd.SaveFinDec(path));
    box.SetText(QString());
    ASSERT_TRUE(fd.OpenFinDec(path));
  };
  const auto print = [&]() -> const print::Document& {
    fd.PreviewFinDec_Click();
    return VS().Doc();
  };
  EveryBoxKeepsItsTextWhole(fd, stored, reopen, print);
}

TEST_F(TextLengthTest, EveryTextOfTheOrderSummaryIsKeptAndPrintedWhole) {
  Form15& summary = Forms::Get<Form15>();
  summary.Show();
  // The summary is kept in no file.
  const auto stored = [](const Control&) { return false; };
  const auto print = [&]() -> const print::Document& {
    summary.PrintReport_Click();
    return VS().Doc();
  };
  EveryBoxKeepsItsTextWhole(summary, stored, [](Control&) {}, print);
}

}  // namespace
