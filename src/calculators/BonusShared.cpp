#include "calculators/BonusShared.h"

#include <QApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "case/Form1.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "printing/DirectFrame.h"
#include "printing/DirectPrinter.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"

namespace {

const CtlSpec kForm18Design[] = {
    {.kind = CtlKind::RichText, .name = "RichTextBox1", .left = 75, .top = 90, .width = 6735, .height = 6795,
     .backColor = 0xFFFFFF, .locked = true},
};

const char* const kAboutBonus = R"html(
<p align="center"><span style="color:#0000ff; font-size:14pt; font-weight:bold;">About The Bonus Calculator</span></p>
<p><i>Why a percentage</i><br>
Many earners receive part of their pay as a bonus whose size is not known until it is paid. Support set on base
pay alone leaves the bonus out; support set on a guessed bonus is wrong every year the bonus differs from the
guess, and fixing it afterwards means a look-back at year end, often with the help of an accountant. A simpler
way is to order that a fixed percentage of each gross bonus be paid over when the bonus is received. The
calculator finds that percentage for the case on screen.</p>
<p><i>How the percentage is found</i><br>
The calculator adds the other party's average yearly bonus to that party's wages, runs the case again, and
compares the result with the result without the bonus. The yearly change in the transfer, divided by the bonus,
is the share of each bonus dollar that should go to the claimant. Your case is then put back exactly as it
was.</p>
<p><i>An example</i><br>
Suppose the other party earns a bonus of about $12,000 a year. With the bonus added, child support rises from
$900 to $1,020 a month: $120 a month, or $1,440 a year. $1,440 divided by $12,000 is 12 percent. The order can
then say that 12 percent of each gross bonus is paid as additional support when the bonus is received.</p>
<p><i>Checking the range</i><br>
Because the schedules and taxes are not straight lines, the percentage moves a little with the size of the
bonus. Look at the bonuses actually paid in past years and run the calculator with a low and with a high
estimate. The two percentages are usually within half of one percent of each other; a figure between them can
be chosen so that neither party is favoured, and the small difference is normally far less than the cost of a
yearly recalculation.</p>
)html";

}  // namespace

Form18::Form18()
    : Form(QStringLiteral("Form18"), QStringLiteral("About Bonus Calculator"), 6885, 6975, kForm18Design) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  if (auto* e = qobject_cast<QTextEdit*>(C("RichTextBox1").widget())) e->setHtml(QString::fromUtf8(kAboutBonus));
}

void OpenBonusHelp() {
  const bool wasLoaded = Forms::Loaded<Form18>();
  Form18& f = Forms::Get<Form18>();
  if (!wasLoaded) ScaleForm(f);
  Control& box = f.C(QStringLiteral("RichTextBox1"));
  box.SetSelStart(0);
  box.SetSelLength(40000);
  if (auto* e = qobject_cast<QTextEdit*>(box.widget()); e && ScaleMin > 0) {
    QTextCursor c = e->textCursor();
    QTextCharFormat fmt;
    fmt.setFontPointSize(12 * ScaleMin);
    c.mergeCharFormat(fmt);
    e->setTextCursor(c);
  }
  box.SetSelStart(0);
  f.Show(true);
}

std::optional<float> ReadBonusEntry(Control& box) {
  // A slip is named as every number box names it; an empty box or a bonus
  // of 0 keeps the calculator's own words.
  if (RefuseUnreadNumberBoxes({&box})) return std::nullopt;
  const double v = NumberBoxValue(box);
  if (v > 0) return ToSingle(v);
  box.SetFocus();
  QApplication::beep();
  ShowMsgBox(QStringLiteral("Please ReEnter The Other Party's Average Yearly Bonus"), 0,
             QStringLiteral("Entry Error"));
  return std::nullopt;
}

Control& PayerEarnedBox() { return Forms::Get<Form14>().Box("Earned"); }

void IncomeRefresh() {
  Form14& payer = Forms::Get<Form14>();
  payer.AssignPopUpVars();
  payer.AddIncomeVars();
  payer.AssignDeductVars();
  Forms::Get<Form26>().AssignNewVars();
  Forms::Get<Form27>().AssignNewVars();
}

QString BonusAmount(double v) { return Format(v, QStringLiteral("$####0")); }

void DrawBonusReport(const QString& title, const std::vector<QString>& body) {
  DirectPrinter& p = SysPrinter();
  ResetPrinterFont();
  p.Orientation = 1;
  p.ScaleMode = 6;
  p.FontSize = 14;
  p.CurrentX = 40;
  p.CurrentY = 10;
  p.FontName = QStringLiteral("Tahoma");
  p.Print(title);
  p.Print(QString());
  p.Print(QString());
  // An empty case name keeps its line, so the page keeps its layout.
  const QString name = Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text();
  if (name.isEmpty() || name == QLatin1String(" ")) {
    p.FontSize = 12;
    p.Print(QString());
  }
  PrintPreparerHeader(12, 8);
  p.Print(QString());
  p.Print(QString());
  p.FontSize = 10;
  for (const QString& line : body) {
    if (!line.isEmpty()) p.CurrentX = 17;
    p.Print(line);
  }
  p.FontSize = 8;
  static const char* const kNote[] = {
      "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
      "percentage to be applied against",
      "the gross bonus when it is paid. A percentage of the gross bonus avoids costly look-backs at the end of the year",
      "and the cost of expert help. Its drawback is that the percentage slides a little with the size of the bonus;",
      "the difference is usually nominal and is outweighed by the cost of the alternatives.",
      "To see the range of error, calculate with a low and with a high estimate of the bonus drawn from its history;",
      "the range is usually under one half of one percent.",
      "The percentages can then be evened out, which narrows the range and favors neither party.",
      "The program documentation says more about bonus calculations.",
  };
  for (const char* line : kNote) {
    p.CurrentX = 17;
    p.Print(QString::fromLatin1(line));
  }
}

void PrintBonusReport(QWidget* owner, const QString& title, const std::vector<QString>& body) {
  if (!ChooseDirectPrinter(owner)) return;
  DirectPrintJob job;
  try {
    DrawBonusReport(title, body);
    job.End();
  } catch (...) {
    // Ends quietly; the job drops what was drawn.
  }
}
