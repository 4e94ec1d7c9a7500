// The valuation and planning calculator windows: opening and returning to the
// caller, the screen-image restore, the help windows, and each calculator's
// checks, messages and shown results.
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <variant>

#include "WindowTest.h"
#include "calculators/CalculatorFrame.h"
#include "calculators/CalculatorHelp.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "calculators/PensionValue.h"
#include "case/Form1.h"
#include "maintenance/Form3.h"
#include "printing/Form6.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "worksheet/Form5.h"

namespace {

// The lines printed into a picture box, in order.
QStringList Printed(Control& pic) {
  QStringList out;
  // Other drawing operations are skipped, but a text printed as an empty string stays in the list,
  // so the projection tests filter empties out before they count cells.
  for (const CanvasOp& op : pic.canvas()->Ops())
    if (const auto* t = std::get_if<CanvasText>(&op)) out << t->text;
  return out;
}

// Base of the test classes for the single calculators. Each of those adds W(), which fetches its
// window anew on every call, and where one set of entries serves many tests, Good(), which types a
// set that passes the window's checks.
class CalculatorTest : public WindowTest {
 protected:
  // Boxes not named in the list keep what they held, so a test can type one full valid set and
  // then overwrite just the box it is about.
  void Type(Form& f, std::initializer_list<std::pair<const char*, const char*>> entries) {
    for (const auto& [box, text] : entries) f.C(QLatin1String(box)).SetText(QString::fromLatin1(text));
  }
  // Gives an empty string when nothing was shown, so a missing message fails the text comparison
  // instead of reading the back of an empty vector, which is undefined.
  QString LastMessage() const { return messages.empty() ? QString() : messages.back().text; }
};

// The valuation model's notes show their whole text on the screens in use:
// its window, held within the screen, leaves them less room than designed.
TEST_F(CalculatorTest, TheValuationNotesShowTheirWholeTextOnTheScreensInUse) {
  for (const auto& [w, h] : {std::pair{1024, 768}, {1366, 768}, {1920, 1080}}) {
    // The order counts: the forms are reset and the screen size set before the window is fetched
    // and scaled, so that what is measured belongs to this screen and not to the one of the
    // previous round.
    Forms::Reset();
    SetScreenOverride(ScreenOf(w, h, 15));
    Form21& f = Forms::Get<Form21>();
    ScaleForm(f);
    for (const char* name : {"Text6", "Text2", "Text4", "Text16", "Text17"}) {
      SCOPED_TRACE(testing::Message() << name << " at " << w << "x" << h);
      auto* e = qobject_cast<QPlainTextEdit*>(f.C(QLatin1String(name)).widget());
      // An ASSERT rather than an EXPECT, because the pointer is dereferenced straight after and a
      // failure has to end the test here.
      ASSERT_NE(e, nullptr);
      // The text as a document of the box's font lays it out, at the width
      // the box leaves it beside a scroll bar (a box that shows one while it
      // is laid out keeps it unless the text fits there too).
      QTextDocument doc;
      doc.setDefaultFont(e->font());
      // A new QTextDocument has a margin of its own; taking over the box's margin keeps the
      // measured height from differing for that reason alone.
      doc.setDocumentMargin(e->document()->documentMargin());
      doc.setPlainText(e->toPlainText());
      // The frame takes its width on both sides and the scroll bar takes its extent once: a box
      // 300 wide with a frame of 1 and a bar of 17 leaves 300 - 2 - 17 = 281 for the text.
      doc.setTextWidth(e->width() - 2 * e->frameWidth() -
                       e->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, e));
      // The document height leaves out the frame, so its top and bottom are added before comparing
      // with the height of the whole widget.
      EXPECT_LE(doc.size().height() + 2 * e->frameWidth(), e->height());
    }
  }
}

// ---------------------------------------------------------------------------
// The frame

TEST_F(CalculatorTest, ReturnAndCloseBoxGoBackToTheOpener) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  express.FinCalc_Click();
  // The opener leaves its number in CalculatorCaller, and the calculator's return picks the window
  // to show from it: 1 leads back to Form1, 3 to Form3 and 5 to Form5.
  EXPECT_EQ(CalculatorCaller, 1);
  ASSERT_TRUE(Forms::Loaded<FormFin>());
  EXPECT_TRUE(Forms::Get<FormFin>().isVisible());
  EXPECT_FALSE(express.isVisible());
  Forms::Get<FormFin>().C("cmdReturn").RunClick();
  // Qt holds deferred deletes back until an event loop runs, and none is running here. Delivering
  // them by hand lets the next line see the window gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Forms::Loaded<FormFin>());
  EXPECT_TRUE(express.isVisible());

  // From the results window, left by the close box.
  Form5& results = Forms::Get<Form5>();
  results.Show();
  results.t72_Click();
  EXPECT_EQ(CalculatorCaller, 5);
  EXPECT_FALSE(results.isVisible());
  // The first half of the test left this window visible. It is hidden so that the last check can
  // tell a return to the results window from one that shows Form1 as well.
  express.Hide();
  Forms::Get<Form72t>().close();
  EXPECT_FALSE(Forms::Loaded<Form72t>());
  EXPECT_TRUE(results.isVisible());
  EXPECT_FALSE(express.isVisible());
}

TEST_F(CalculatorTest, UnknownCallersAndTheMaintenanceWindow) {
  Form1& express = Forms::Get<Form1>();
  // None of these numbers belongs to an opener used in these tests, and each has to fall back to
  // Form1, so that closing a calculator never leaves the user without a window. Form1 is hidden
  // again in each round, since the round before has shown it.
  for (int16_t caller : {0, 2, 7}) {
    express.Hide();
    CalculatorCaller = caller;
    Forms::Get<Form21>().C("Return").RunClick();
    EXPECT_TRUE(express.isVisible()) << caller;
  }
  // Hidden once more, so that the final check proves the return went to the maintenance window and
  // not to the fallback.
  express.Hide();
  Form3& maint = Forms::Get<Form3>();
  maint.Show();
  maint.DefinedBenefitCalculator_Click();
  EXPECT_EQ(CalculatorCaller, 3);
  EXPECT_FALSE(maint.isVisible());
  Forms::Get<Form7>().C("Return").RunClick();
  EXPECT_TRUE(maint.isVisible());
  EXPECT_FALSE(express.isVisible());
}

TEST_F(CalculatorTest, PensionCommandAlsoHidesTheWorksheetScreens) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  express.DB_Click();
  EXPECT_TRUE(Forms::Get<Form7>().isVisible());
  EXPECT_FALSE(express.isVisible());
}

TEST_F(CalculatorTest, ScreenImageComesBackMaximisedWithButtonsAndColours) {
  // Set by hand, as no opener is clicked here. The number has to survive both screen-image round
  // trips, because the Return at the end of the test relies on it to reach Form5.
  CalculatorCaller = 5;
  Form21& f = Forms::Get<Form21>();
  ScaleForm(f);
  f.Show();
  f.C("PrintTheScreen").RunClick();
  EXPECT_FALSE(f.isVisible());  // hidden behind the print screen image dialog
  // Unloading the dialog is what triggers the restore: it finds the window through the number in
  // PrintImageCaller, 21 for Form21 and 72 for Form72t.
  Forms::UnloadForm(&Forms::Get<Form6>());  // the dialog closed: the window comes back
  EXPECT_EQ(PrintImageCaller, 21);
  // State 2 is maximised.
  EXPECT_EQ(f.WindowState(), 2);
  for (const char* b : {"Clear", "Return", "Calculate", "About"}) EXPECT_TRUE(f.C(b).Visible()) << b;
  // The two result boxes the picture look whitens get their light cyan back.
  for (const char* b : {"NetAssets", "NetEarnings", "Value", "ValuePostTax"}) EXPECT_EQ(f.C(b).BackColor(), kCalcCyan) << b;
  EXPECT_EQ(f.C("Frame1").BackColor(), ScreenBackColor);

  Form72t& ira = Forms::Get<Form72t>();
  ira.C("PrintScreenImage").RunClick();
  Forms::UnloadForm(&Forms::Get<Form6>());
  EXPECT_EQ(PrintImageCaller, 72);
  // The trademark belongs to the picture look, so after the restore it must be hidden again while
  // the ordinary buttons are back.
  EXPECT_FALSE(ira.C("TradeMark").Visible());
  EXPECT_TRUE(ira.C("About").Visible());
  EXPECT_EQ(ira.C("MethodMin").BackColor(), ScreenBackColor);
  // The calculator still returns to the results window afterwards.
  ira.C("Return").RunClick();
  EXPECT_TRUE(Forms::Get<Form5>().isVisible());
}

TEST_F(CalculatorTest, PictureLookHidesButtonsAndWhitensUntilRestored) {
  // The screen-image dialog restores through the registered row; a row that
  // looks first sees the window as it is photographed.
  Form21& f = Forms::Get<Form21>();
  // The recorded values start out as what a failed run would leave: if the registered row were
  // never called, buttonsHidden would stay false and the checks below would fail.
  bool buttonsHidden = false;
  OleColor assets = 0, value = 0, frame = 0, label = 0;
  // This row takes the place of the window's own for number 21, so besides looking it must do the
  // restoring too: the first step shows the buttons again, the second puts the colours back and
  // the third shows the window. The look comes before the buttons are shown, or it would record
  // them as visible.
  RegisterImageCaller(21, {[&] {
                             buttonsHidden = !f.C("Calculate").Visible() && !f.C("Return").Visible();
                             assets = f.C("NetAssets").BackColor();
                             value = f.C("Value").BackColor();
                             frame = f.C("Frame4").BackColor();
                             label = f.C("Label33").BackColor();
                             for (const char* b : {"Clear", "Return", "Calculate", "About"}) f.C(b).SetVisible(true);
                           },
                           [&] { f.MakeForm21Grey(); }, [&] { f.Show(); }});
  f.C("PrintTheScreen").RunClick();
  Forms::UnloadForm(&Forms::Get<Form6>());
  EXPECT_TRUE(buttonsHidden);
  EXPECT_EQ(assets, kCalcWhite);
  // Value keeps its cyan in the picture while NetAssets turns white: the picture look treats the
  // result boxes differently, and this pair pins that down.
  EXPECT_EQ(value, kCalcCyan);
  EXPECT_EQ(frame, kCalcWhite);
  EXPECT_EQ(label, kCalcWhite);
  // Read after the dialog has gone, these two show that the second step, MakeForm21Grey, undid the
  // whitening.
  EXPECT_EQ(f.C("NetAssets").BackColor(), kCalcCyan);
  EXPECT_EQ(f.C("Label33").BackColor(), ScreenBackColor);

  Form7& pension = Forms::Get<Form7>();
  bool trademark = false, runHidden = false;
  OleColor option = 0;
  // Only the first step is given here. It records the look and restores nothing, so the pension
  // window must not be expected to be back to normal after this point.
  RegisterImageCaller(7, {[&] {
                            trademark = pension.C("TradeMark").Visible();
                            runHidden = !pension.C("RunDBReport").Visible();
                            option = pension.C("SexFemale").BackColor();
                          },
                          nullptr, nullptr});
  pension.C("PrintScreenImage").RunClick();
  Forms::UnloadForm(&Forms::Get<Form6>());
  EXPECT_TRUE(trademark);
  EXPECT_TRUE(runHidden);
  EXPECT_EQ(option, kCalcWhite);
}

TEST_F(CalculatorTest, PrinterSetupAndQuit) {
  FormFin& f = Forms::Get<FormFin>();
  dialogAnswer = std::nullopt;  // cancelled
  f.C("PrinterSetup").RunClick();
  // Cancelling the setup dialog is no error: the dialog came up once and no message follows.
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(messages.empty());

  // Quitting asks first. With the answer no, the program goes on and the calculator stays loaded;
  // with yes, asked from a different calculator, the program ends.
  answerYes = false;
  f.C("Quit").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_FALSE(programEnded);
  EXPECT_TRUE(Forms::Loaded<FormFin>());
  answerYes = true;
  Forms::Get<Form7>().C("QuitProgram").RunClick();
  EXPECT_TRUE(programEnded);
}

TEST_F(CalculatorTest, PensionHelpDoesNotBlockItsCalculator) {
  Form7& f = Forms::Get<Form7>();
  f.C("About").RunClick();
  // This help window is modeless, so the click returns while it is still open and it can be
  // examined directly. The modal help windows of the next test need a timer for that.
  ASSERT_TRUE(IsFormLoaded("Form8"));
  Form* help = Forms::ByName("Form8");
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->IsShownModal());
  EXPECT_EQ(help->Caption(), "About Defined Benefit Plans");
}

TEST_F(CalculatorTest, HelpWindowsAndTheFederalRatesPage) {
  struct Case {
    const char* button;
    const char* window;
    const char* title;
  };
  Form72t& ira = Forms::Get<Form72t>();
  Form21& practice = Forms::Get<Form21>();
  // The first two rows belong to the 72(t) window and the last to the practice valuation. Both
  // windows have a button named About, so the owner is chosen by position in the loop below; a new
  // row has to respect that order.
  const Case cases[] = {{"About", "Form72tA", "About 72t Methods"},
                        {"AboutInterest", "Form72tB", "About 72t Interest"},
                        {"About", "Form19", "About Business Valuation (Excess Earnings Method)"}};
  int k = 0;
  for (const Case& c : cases) {
    Form& owner = k++ < 2 ? static_cast<Form&>(ira) : static_cast<Form&>(practice);
    bool wasModal = false;
    QString caption;
    double size = 0;
    // A modal help window keeps RunClick from returning until it closes. The timer is therefore
    // set before the click and fires inside the modal loop, where it reads what it needs into the
    // locals, which are still alive because the click has not returned.
    QTimer::singleShot(0, [&] {
      Form* help = Forms::ByName(QLatin1String(c.window));
      if (!help) return;
      wasModal = help->IsShownModal();
      caption = help->Caption();
      auto* e = qobject_cast<QTextEdit*>(help->C("RichTextBox1").widget());
      QTextCursor cur(e->document());
      // The size is read at the end of the text, so scaling that reached only the beginning would
      // be noticed.
      cur.movePosition(QTextCursor::End);
      size = cur.charFormat().fontPointSize();
      // Clicked for this one window only, which is why exactly one address is expected after the
      // loop.
      if (QLatin1String(c.window) == QLatin1String("Form72tB")) help->C("IRSWeb").RunClick();
      // Ends the modal loop, so that the click below returns and the test can go on.
      help->close();
    });
    owner.C(QLatin1String(c.button)).RunClick();
    EXPECT_TRUE(wasModal) << c.window;
    EXPECT_EQ(caption, QLatin1String(c.title));
    EXPECT_NEAR(size, 12 * ScaleMin, 1e-9) << c.window;
    // Closing must unload the window as well, so a search by name finds nothing.
    EXPECT_FALSE(Forms::ByName(QLatin1String(c.window))) << c.window;
  }
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0], QLatin1String(kFederalRatesAddress));
  // Compared by its ending as well as with the constant, so that a change to the constant itself
  // does not pass unnoticed.
  EXPECT_TRUE(urls[0].endsWith("/app/picklist/list/federalRates.html"));
}

// ---------------------------------------------------------------------------
// Pension

class PensionTest : public CalculatorTest {
 protected:
  Form7& W() { return Forms::Get<Form7>(); }
  // Puts back just these boxes and the two choices. The termination age and its option are left as
  // they are, so a test that changes them has to undo that itself. The rates are decimals here
  // (.05 is 5 %), unlike in the 72(t) window, and blank months are accepted.
  void Good() {
    auto& f = W();
    Type(f, {{"CurrentAgeYrs", "50"}, {"CurrentAgeMos", ""}, {"AgePayableYrs", "65"}, {"AgePayableMos", "0"},
             {"PensionAmount", "$1,000"}, {"DiscountRate", ".05"}, {"TaxRate", ".25"}});
    f.C("SexMale").SetValue(1);
    f.C("ModelKestrel").SetValue(1);
  }
};

TEST_F(PensionTest, WorkedExampleShowsTheFourResults) {
  auto& f = W();
  Good();
  f.C("RunDBReport").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Printed(f.C("Picture3")), QStringList{" 13.32%"});
  EXPECT_EQ(Printed(f.C("Picture4")), QStringList{" 18.00 Years"});
  EXPECT_EQ(Printed(f.C("Picture1")), QStringList{" $58,299"});
  // The value after tax is the value above less the tax rate: 58,299 x (1 - .25) = 43,724.25,
  // shown without the fraction.
  EXPECT_EQ(Printed(f.C("Picture2")), QStringList{" $43,724"});
  // A tax rate of 0 shows the whole value after tax too.
  f.C("TaxRate").SetText("0");
  // The second run must replace the first one's output, not add to it: the picture is expected to
  // hold a single line again.
  f.C("RunDBReport").RunClick();
  EXPECT_EQ(Printed(f.C("Picture2")), QStringList{" $58,299"});
}

// Values are rounded down, toward minus infinity: the worked example's
// 58,299.x and 43,724.x become -58,300 and -43,725 for a negative amount.
// Nothing is a zero value's digit.
TEST_F(PensionTest, ZeroAndNegativeValuesAsShown) {
  auto& f = W();
  Good();
  // The sign may stand before the dollar sign, and the result is printed in the same order, with
  // the minus first.
  f.C("PensionAmount").SetText("-$1,000");
  f.C("RunDBReport").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Printed(f.C("Picture1")), QStringList{"- $58,300"});
  EXPECT_EQ(Printed(f.C("Picture2")), QStringList{"- $43,725"});
  // A typed 0 is an amount and goes through, whereas an empty box is refused, as the entry checks
  // below show.
  f.C("PensionAmount").SetText("0");
  f.C("RunDBReport").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Printed(f.C("Picture1")), QStringList{" $"});
  EXPECT_EQ(Printed(f.C("Picture2")), QStringList{" $"});
}

TEST_F(PensionTest, EntryChecksRefuseInOrder) {
  auto& f = W();
  struct Case {
    const char* box;
    const char* text;
    const char* message;  // null: passes
  };
  // Rows on both sides of a limit fix it: current years above 0 and below 100 (99.9 passes),
  // months up to 12, payable years below 99, a discount rate from 0 to below 1. A figure out of
  // range gets the box's fixed message; text that cannot be read, or a minus where none is
  // allowed, gets one that names the box and quotes what it holds.
  const Case cases[] = {
      {"CurrentAgeYrs", "100", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
      {"CurrentAgeYrs", "0", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)"},
      {"CurrentAgeYrs", "99.9", nullptr},
      {"CurrentAgeMos", "13", "Please ReEnter The Number Of Months In Holder's Current Age"},
      {"CurrentAgeMos", "12", nullptr},
      {"AgePayableYrs", "99", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable"},
      {"AgePayableYrs", "", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable"},
      // What is no number of the box's kind is named by the box's words (the
      // frame's caption and the unit after the box where no label precedes
      // it); a doubled "$" or comma is no amount, where the old reading
      // dropped them and took $1,000.
      {"AgePayableMos", "x",
       "The \"Age When Pension is Payable\" Box (Months) Of The \"Defined Benefit Plans\" Window Holds \"x\", Which "
       "Is No Number. Please ReEnter It."},
      {"CurrentAgeYrs", "-5",
       "The \"Current Age of Pension Holder\" Box (Yrs) Of The \"Defined Benefit Plans\" Window Holds \"-5\", Which "
       "Is Below Zero. Please ReEnter It."},
      {"PensionAmount", "$$1,,000",
       "The \"Gross Amount Per Month\" Box Of The \"Defined Benefit Plans\" Window Holds \"$$1,,000\", Which Is No "
       "Number. Please ReEnter It."},
      {"PensionAmount", "$1,000", nullptr},
      {"PensionAmount", "-500", nullptr},  // a negative figure shown on purpose
      {"PensionAmount", "abc",
       "The \"Gross Amount Per Month\" Box Of The \"Defined Benefit Plans\" Window Holds \"abc\", Which Is No "
       "Number. Please ReEnter It."},
      {"PensionAmount", "", "Please ReEnter The Gross Pension Amount Per Month"},
      {"DiscountRate", "0", nullptr},
      {"DiscountRate", "1", "Please ReEnter The Discount Rate(As A Decimal)"},
      {"DiscountRate", "5%",
       "The \"Discount Rate (As a Decimal)\" Box Of The \"Defined Benefit Plans\" Window Holds \"5%\", Which Is No "
       "Number. Please ReEnter It."},
      {"DiscountRate", "-.01",
       "The \"Discount Rate (As a Decimal)\" Box Of The \"Defined Benefit Plans\" Window Holds \"-.01\", Which Is "
       "Below Zero. Please ReEnter It."},
      {"TaxRate", "", "Please ReEnter The Tax Rate(As A Decimal)"},
  };
  for (const Case& c : cases) {
    // Each row starts from valid entries, so the bad text of the row before cannot cause this
    // row's refusal.
    Good();
    messages.clear();
    f.C(QLatin1String(c.box)).SetText(QString::fromLatin1(c.text));
    // Calls the check directly instead of running the report: it gives 1 when it has refused and
    // shown its message, 0 when the entries pass.
    const int16_t result = f.CheckDataEntry4();
    if (c.message) {
      EXPECT_EQ(result, 1) << c.box << " " << c.text;
      // Exactly one message, as the check stops at the first thing it refuses. The ASSERT also
      // protects the reads of messages[0] that follow.
      ASSERT_EQ(messages.size(), 1u) << c.box << " " << c.text;
      EXPECT_EQ(messages[0].text, QLatin1String(c.message));
      EXPECT_EQ(messages[0].title, QLatin1String("Entry Error"));
    } else {
      EXPECT_EQ(result, 0) << c.box << " " << c.text << " " << qPrintable(LastMessage());
    }
  }
  Good();
  f.C("PensionAmount").SetText("$1,000");
  f.CheckDataEntry4();
  // The dollar sign and the comma are taken off before the figure is stored.
  EXPECT_EQ(PensionInputs.MonthlyAmount, 1000);
  // A slip in a later box is named before an earlier box's figure is kept.
  Good();
  f.CheckDataEntry4();
  // A copy of the figures from the valid run, holding an age of 50, to compare with after the
  // refused one.
  const PensionInputRecord kept = PensionInputs;
  // 60 is a good age, but the tax rate ends in the letter o instead of a zero. If figures were
  // stored box by box, the age would already be 60 when the tax rate is refused.
  Type(f, {{"CurrentAgeYrs", "60"}, {"TaxRate", "0.3o"}});
  messages.clear();
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Holds \"0.3o\"")) << messages[0].text.toStdString();
  EXPECT_EQ(PensionInputs.AgeYrs, kept.AgeYrs);
}

TEST_F(PensionTest, TerminationAgeAndChoices) {
  auto& f = W();
  Good();
  // Choosing a fixed end opens the termination boxes and drops "Expected" from the period's label,
  // since the period is then no longer an estimate.
  f.C("AtAge").SetValue(1);
  EXPECT_TRUE(f.C("AgeTerminateYrs").Enabled());
  EXPECT_EQ(f.C("Label12").Caption(), "Period of Payments");
  f.C("AgeTerminateYrs").SetText("1");
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  EXPECT_EQ(LastMessage(), "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates");
  // A termination at or before the payable age is refused, not valued as nothing.
  f.C("AgeTerminateYrs").SetText("65");
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  EXPECT_TRUE(LastMessage().contains("Later Than The Age When Pension Is Payable"));
  f.C("AgeTerminateYrs").SetText("80");
  // Payable from 65 years 1 month until 80 is 14 years 11 months: 14 + 11/12 = 14.92.
  f.C("AgePayableMos").SetText("1");
  f.C("RunDBReport").RunClick();
  EXPECT_EQ(Printed(f.C("Picture4")), QStringList{" 14.92 Years"});

  // A holder of 70 years 6 months, payable at 65: a termination after the
  // payable age but not after the current age has no payments left.
  f.C("AgePayableMos").SetText("0");
  f.C("CurrentAgeYrs").SetText("70");
  f.C("CurrentAgeMos").SetText("6");
  // Four ends are tried: 68 years, 68 years 6 months, 70 years and 70 years 6 months. The last
  // equals the current age exactly, so an equal age is refused as well as an earlier one.
  for (const char* end : {"68", "70"}) {
    for (const char* mos : {"0", "6"}) {
      f.C("AgeTerminateYrs").SetText(QLatin1String(end));
      f.C("AgeTerminateMos").SetText(QLatin1String(mos));
      messages.clear();
      EXPECT_EQ(f.CheckDataEntry4(), 1) << end << " " << mos;
      EXPECT_EQ(LastMessage(), "Please ReEnter The Holder's Age When Pension Terminates (It Must Be Later Than The "
                               "Holder's Current Age)");
    }
  }
  // 71 years: payments from today, 70 years 6 months, half a year of them
  // (the period's pattern shows no digit before the point).
  f.C("AgeTerminateYrs").SetText("71");
  f.C("AgeTerminateMos").SetText("0");
  f.C("RunDBReport").RunClick();
  EXPECT_EQ(Printed(f.C("Picture4")), QStringList{" .50 Years"});
  // The holder goes back to 50, as the steps below expect other messages or none and an age of 70
  // years 6 months could bring its own.
  f.C("CurrentAgeYrs").SetText("50");
  f.C("CurrentAgeMos").SetText("");
  f.C("AgeTerminateYrs").SetText("80");

  // Going back to payments until death must empty the termination box as well as disable it, so
  // that no old age lingers there.
  f.C("AtDeath").SetValue(1);
  EXPECT_EQ(f.C("AgeTerminateYrs").Text(), "");
  EXPECT_FALSE(f.C("AgeTerminateYrs").Enabled());
  EXPECT_EQ(f.C("Label12").Caption(), "Expected Period of Payments");

  // Missing choices: a message, the focus left where it was.
  f.C("SexMale").SetValue(0);
  messages.clear();
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  EXPECT_EQ(LastMessage(), "Please Enter The Pension Holder's Sex");
  f.C("SexFemale").SetValue(1);
  f.C("RaceWhite").SetEnabled(true);
  // This model needs the holder's race, while ModelKestrel passes without one, as Good() shows.
  // The sex is chosen first because its check comes earlier and would hide this message.
  f.C("ModelDB").SetValue(1);
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  EXPECT_EQ(LastMessage(), "Please Enter The Pension Holder's Race");
  f.C("RaceHispanic").SetValue(1);
  EXPECT_EQ(f.CheckDataEntry4(), 0);
  EXPECT_EQ(PensionInputs.Race, "h");
  // Changing to the model that takes no race clears the choice made and disables it, so it cannot
  // carry over.
  f.C("ModelKestrel").SetValue(1);
  EXPECT_EQ(f.C("RaceHispanic").Value(), 0);
  EXPECT_FALSE(f.C("RaceHispanic").Enabled());
}

// ---------------------------------------------------------------------------
// 72(t)

class IraTest : public CalculatorTest {
 protected:
  Form72t& W() { return Forms::Get<Form72t>(); }
  // 50 to 55 is just the shortest span allowed, five years, so raising the age or lowering the end
  // makes the entries fail. Both rates are percentages here: 5 means 5 %.
  void Good() {
    auto& f = W();
    Type(f, {{"CurrentAgeYrs", "50"}, {"AgeEndYrs", "55"}, {"IRAAmount", "$500,000"}, {"InterestRate", "5"},
             {"IraInterestRate", "6"}});
  }
};

TEST_F(IraTest, WorkedExampleBoxesAndProjection) {
  auto& f = W();
  // Checked before anything is typed: the annuity method is not on offer, and minimum withdrawal
  // is the choice the window starts with.
  EXPECT_FALSE(f.C("MethodAnnuity").Enabled());
  EXPECT_EQ(f.C("MethodMin").Value(), 1);
  Good();
  f.C("Run72TReport").RunClick();
  EXPECT_TRUE(messages.empty());
  // The balance divided by the life expectancy at 50: 500,000 / 34.2 = 14,619.88 a year, and a
  // twelfth of that, 1,218.32, a month.
  EXPECT_EQ(f.C("LEYearly").Text(), "$14,620");
  EXPECT_EQ(f.C("LEMonthly").Text(), "$1,218");
  EXPECT_EQ(f.C("AmortYearly").Text(), "$30,807");
  EXPECT_EQ(f.C("AmortMonthly").Text(), "$2,567");
  EXPECT_EQ(f.C("AnnuityYearly").Text(), "n/a");
  EXPECT_EQ(f.C("Frame12").Caption(), "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)");
  QStringList lines;
  for (const QString& t : Printed(f.C("Picture1")))
    if (!t.isEmpty()) lines << t;
  // Five headings, then one row of five cells for each age from 50 to 54. The age at which the
  // withdrawals end gets no row.
  ASSERT_EQ(lines.size(), 5 + 5 * 5);
  EXPECT_EQ(lines.mid(0, 5), (QStringList{"Age", "Begin Balance", "Withdrawal", "Expected Gain", "End Balance"}));
  // The row must add up: 500,000 - 14,620 + 30,355 = 515,735. The gain agrees with 6 / 12 % a
  // month, a twelfth of the withdrawal being taken at the start of each month.
  EXPECT_EQ(lines.mid(5, 5), (QStringList{"50", "500,000", "$14,620", "30,355", "515,735"}));
  // The withdrawal cell of the second year: 5 headings, 5 cells of the first year, then age and
  // balance. The minimum method works it out afresh each year, so it moves from 14,620 to 15,488
  // with the new balance and the shorter life expectancy.
  EXPECT_EQ(lines[12], "$15,488");
  EXPECT_EQ(lines[lines.size() - 5], "54");

  f.C("MethodAmort").SetValue(1);
  f.C("Run72TReport").RunClick();
  EXPECT_EQ(f.C("Frame12").Caption(), "Projected IRA Account Balance/Yr (Amortization Method)");

  f.C("VScroll1").SetValue(1);
  // The top is not simply the bar's value negated: position 1 gives -1, but position 0 gives -75.
  EXPECT_EQ(f.C("Picture1").Top(), -1);
  f.C("VScroll1").SetValue(0);
  EXPECT_EQ(f.C("Picture1").Top(), -75);
}

// The rates keep every decimal typed: 120 % of a published mid-term rate
// (1.245 %) and a gain of 4.125 % are worked as typed, never refused as
// digits past the cents nor rounded. Worked by hand at age 50 (life
// expectancy 34.2): 500,000 x .01245 / (1 - 1.01245^-34.2) = 18,042.07 a
// year, 1,503.51 a month; the first year's gain on the amortized balance at
// 4.125 / 12 % a month is 20,611.19, leaving 502,569.13.
TEST_F(IraTest, RatesWithThreeDecimalsAreWorkedAsTyped) {
  auto& f = W();
  Good();
  f.C("MethodAmort").SetValue(1);
  Type(f, {{"InterestRate", "1.245"}, {"IraInterestRate", "4.125"}});
  f.C("Run72TReport").RunClick();
  EXPECT_TRUE(messages.empty()) << LastMessage().toStdString();
  // These figures go to the nearest dollar, 1,503.51 becoming 1,504, unlike the pension values,
  // which are rounded down.
  EXPECT_EQ(f.C("AmortYearly").Text(), "$18,042");
  EXPECT_EQ(f.C("AmortMonthly").Text(), "$1,504");
  QStringList lines;
  for (const QString& t : Printed(f.C("Picture1")))
    if (!t.isEmpty()) lines << t;
  // The headings and the first year's row make up ten cells, the least that the comparison below
  // needs.
  ASSERT_GE(lines.size(), 10);
  EXPECT_EQ(lines.mid(5, 5), (QStringList{"50", "500,000", "$18,042", "20,611", "502,569"}));
  // A loss with three decimals is a rate too; what is no rate is named as
  // one, never as cents.
  Type(f, {{"IraInterestRate", "-3.125"}});
  EXPECT_EQ(f.CheckDataEntry4(), 0) << LastMessage().toStdString();
  EXPECT_FLOAT_EQ(f.Inputs().GainPct, -3.125f);
  Type(f, {{"InterestRate", "1.245.5"}});
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  EXPECT_EQ(LastMessage(),
            "The \"120% of Federal Mid-Term Interest Rate\" Box (As a Percentage) Of The \"72(t) IRA Withdrawals\" "
            "Window Holds \"1.245.5\", Which Is No Number. Please ReEnter It.");
}

TEST_F(IraTest, EntryChecks) {
  auto& f = W();
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  const char* age = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
  const char* end = "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From "
                    "Current Age)";
  // The limits apply to the figure as typed: 17.9 is not raised to 18, nor is an end of 54.9
  // raised to 55 for a holder of 50. An end may be 112 but not 113, and 131 is refused as no age
  // at all. Both ends of the interest range, -100 and 100, are shut out, while 0 and negative
  // rates pass, as does a negative balance.
  const Case cases[] = {
      {"CurrentAgeYrs", "17.9", age},   {"CurrentAgeYrs", "18", nullptr}, {"CurrentAgeYrs", "60", age},
      {"CurrentAgeYrs", "45 years",
       "The \"Current Age of IRA Holder\" Box (Yrs (59 Maximum)) Of The \"72(t) IRA Withdrawals\" Window Holds \"45 "
       "years\", Which Is No Number. Please ReEnter It."},
      {"CurrentAgeYrs", "", age},
      {"AgeEndYrs", "54.9", end},       {"AgeEndYrs", "54.5", end},       {"AgeEndYrs", "55.5", nullptr},
      {"AgeEndYrs", "112", nullptr},
      {"AgeEndYrs", "113", "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (No Later Than Age 112, "
                           "Where The Life Expectancy Table Ends)"},
      {"AgeEndYrs", "131",
       "The \"Holder's Age When 72(t) Withdrawals End\" Box Of The \"72(t) IRA Withdrawals\" Window Holds \"131\", "
       "Which Is No Age. Please ReEnter It."},
      {"IRAAmount", "-5000", nullptr},  {"IRAAmount", "1,000.50", nullptr},
      {"IRAAmount", "abc",
       "The \"Current Balance in IRA Account\" Box Of The \"72(t) IRA Withdrawals\" Window Holds \"abc\", Which Is "
       "No Number. Please ReEnter It."},
      {"IRAAmount", "", "Please ReEnter The Current IRA Amount"},
      {"InterestRate", "99.99", nullptr}, {"InterestRate", "-3", nullptr}, {"InterestRate", "0", nullptr},
      {"InterestRate", "100", "Please ReEnter The Interest Rate(As A Percentage)"},
      {"InterestRate", "-100", "Please ReEnter The Interest Rate(As A Percentage)"},
      {"InterestRate", "5%",
       "The \"120% of Federal Mid-Term Interest Rate\" Box (As a Percentage) Of The \"72(t) IRA Withdrawals\" Window "
       "Holds \"5%\", Which Is No Number. Please ReEnter It."},
      {"IraInterestRate", "100", "Please ReEnter Annual Gain of the IRA (As A Percentage)"},
  };
  for (const Case& c : cases) {
    Good();
    messages.clear();
    f.C(QLatin1String(c.box)).SetText(QString::fromLatin1(c.text));
    const int16_t r = f.CheckDataEntry4();
    if (c.message) {
      EXPECT_EQ(r, 1) << c.box << " " << c.text;
      EXPECT_EQ(LastMessage(), QLatin1String(c.message)) << c.box << " " << c.text;
    } else {
      EXPECT_EQ(r, 0) << c.box << " " << c.text << " " << qPrintable(LastMessage());
    }
  }
  // 59.5 is used as 60, whose end must then be 65 at least.
  Good();
  Type(f, {{"CurrentAgeYrs", "59.5"}, {"AgeEndYrs", "64"}});
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  // The rounded age is already in Inputs() although the end was refused, so a return of 1 does not
  // mean that the stored figures are untouched.
  EXPECT_EQ(f.Inputs().HolderAgeYrs, 60);
  // A bad age and a bad balance: only the age is reported, nothing changes.
  Good();
  f.CheckDataEntry4();
  messages.clear();
  Type(f, {{"CurrentAgeYrs", "10"}, {"IRAAmount", "x"}});
  EXPECT_EQ(f.CheckDataEntry4(), 1);
  ASSERT_EQ(messages.size(), 1u);
  // Both figures still come from the valid run just before: a refused age stops the check before
  // it stores anything.
  EXPECT_EQ(f.Inputs().HolderAgeYrs, 50);
  EXPECT_EQ(f.Inputs().IraBalance, 500000);
}

TEST_F(IraTest, ZeroBalanceShowsDollarSignsAlone) {
  auto& f = W();
  Good();
  f.C("IRAAmount").SetText("0");
  f.C("Run72TReport").RunClick();
  // The amounts are formatted without a digit for zero. The annuity boxes are left out because
  // that method shows "n/a" and no amount.
  for (const char* b : {"LEYearly", "LEMonthly", "AmortYearly", "AmortMonthly"}) EXPECT_EQ(f.C(b).Text(), "$") << b;
}

// ---------------------------------------------------------------------------
// Financial calculator

class FinTest : public CalculatorTest {
 protected:
  FormFin& W() { return Forms::Get<FormFin>(); }
};

TEST_F(FinTest, ModesLayOutTheirRows) {
  auto& f = W();
  // 0 means that no calculation is chosen; choosing an option sets the mode to that option's
  // number.
  EXPECT_EQ(f.FinCalcMode, 0);
  f.C("CmdClear").RunClick();
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.C(QStringLiteral("Text%1").arg(k)).Visible());
  // This calculation uses all four rows, and the chosen option is marked by underlining. The step
  // to Option2 below, which needs three rows, must hide the fourth, blank its label, empty what
  // was typed and move the underline.
  f.C("Option3").SetValue(1);
  EXPECT_EQ(f.FinCalcMode, 3);
  EXPECT_EQ(f.C("Label2").Caption(), "Total No. Of Pmts");
  EXPECT_TRUE(f.C("Text4").Visible());
  EXPECT_TRUE(f.C("Option3").widget()->font().underline());
  f.C("Text1").SetText("5");
  f.C("Option2").SetValue(1);
  EXPECT_FALSE(f.C("Text4").Visible());
  EXPECT_EQ(f.C("Label4").Caption(), "");
  EXPECT_EQ(f.C("Text1").Text(), "");
  EXPECT_FALSE(f.C("Option3").widget()->font().underline());
  EXPECT_EQ(f.C("lblAnswer").Caption(), "Implied Yearly Interest Rate Is (As %):");
  // The wording of the answer is set as soon as the mode is chosen, but it stays hidden until
  // there is an answer to show.
  EXPECT_FALSE(f.C("lblAnswer").Visible());
}

TEST_F(FinTest, KeyFilterAndAmountTest) {
  auto& f = W();
  for (int key : {'a', '-', ',', '$', '%'}) {
    int k = key;
    // The key is passed by reference and set to 0 to swallow it, so a copy is handed over and the
    // loop's own value is kept for the comparison and the failure text. This filter acts on keys
    // alone: text put into a box whole can still hold a "$" or a comma, and the entry check has to
    // deal with it.
    f.FilterAmountKey(k);
    EXPECT_EQ(k, 0) << char(key);
  }
  // 8 is the backspace code, which has to pass or a typing slip could not be corrected.
  for (int key : {int('0'), int('9'), int('.'), int(' '), 8}) {
    int k = key;
    f.FilterAmountKey(k);
    EXPECT_EQ(k, key);
  }
}

TEST_F(FinTest, AnswersAndMessages) {
  auto& f = W();
  f.C("CmdAnswer").RunClick();  // no calculation chosen: only the empty answer shows
  EXPECT_TRUE(f.C("txtAnswer").Visible());
  EXPECT_EQ(f.C("txtAnswer").Text(), "");

  f.C("Option1").SetValue(1);
  // A loan of 100,000 over 360 monthly payments at 6 % a year, which is .5 % a month, costs 599.55
  // a month.
  Type(f, {{"Text1", "100000"}, {"Text2", "360"}, {"Text3", "6"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(f.C("txtAnswer").Text(), "599.55");
  EXPECT_TRUE(f.C("lblAnswer").Visible());

  // A pasted slip is named by its row's words, the earlier answer kept; what
  // an entry plainly means ("12 ", "$100,000") is taken.
  f.C("Text2").SetText(".");
  f.C("CmdAnswer").RunClick();
  EXPECT_TRUE(LastMessage().contains("Holds \".\", Which Is No Number")) << LastMessage().toStdString();
  EXPECT_TRUE(LastMessage().contains("Total No. Of Payments")) << LastMessage().toStdString();
  EXPECT_EQ(f.C("txtAnswer").Text(), "599.55");
  Type(f, {{"Text1", "$100,000"}, {"Text2", "360 "}, {"Text3", "6"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(f.C("txtAnswer").Text(), "599.55");
  f.C("Text2").SetText("12 ");
  // A zero rate is a readable number, so it gets past the reading of the entries and is refused by
  // a separate test with its own message.
  f.C("Text3").SetText("0");
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(LastMessage(), "Cannot have a zero entry value");
  EXPECT_EQ(f.C("txtAnswer").Text(), "599.55");  // the earlier answer stays

  f.C("Option3").SetValue(1);
  // After 12 of the 360 payments, 12 x 599.55 = 7,194.60 is paid. The balance of 98,771.99 means
  // 100,000 - 98,771.99 = 1,228.01 of principal, and the other 5,966.59 is interest.
  Type(f, {{"Text1", "100000"}, {"Text2", "360"}, {"Text3", "599.55"}, {"Text4", "12"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(f.C("txtAnswer").Text(), "98,771.99");
  EXPECT_EQ(f.C("lblAnswerNote").Caption(),
            "Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal portion.");
  f.C("Text4").SetText("361");
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(LastMessage(),
            "Your option period exceeds the number of periods of the mortgage. Try changing your entries.");

  f.C("Option2").SetValue(1);
  // 360 payments of 100 give back exactly the 36,000 borrowed, so the implied rate is zero. With
  // payments of 50 only 18,000 comes back, no rate from zero upward fits, and the message is shown
  // instead.
  Type(f, {{"Text1", "36000"}, {"Text2", "360"}, {"Text3", "100"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(f.C("txtAnswer").Text(), ".000");
  f.C("Text3").SetText("50");
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(LastMessage(), "Cannot calculate a valid answer. Try changing your entries.");

  f.C("Option4").SetValue(1);
  // The present value of 10,000 due in 10 years at 5 %, compounded 12 times a year: 10,000 / (1 +
  // .05 / 12)^120 = 6,071.61.
  Type(f, {{"Text1", "10000"}, {"Text2", "10"}, {"Text3", "5"}, {"Text4", "12"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_EQ(f.C("txtAnswer").Text(), "6,071.61");
}

// A yearly rate, a number of payments or years keeps every decimal typed
// (the computations take n as a real power); only a row of dollars keeps to
// the cents. Worked by hand: 100,000 over 360 months at 5.125 % is
// 100,000 x i / (1 - (1 + i)^-360), i = 5.125 / 1200: 544.49; 100 deposited
// at the start of each month for 2.5 years at 4.125 % is
// 100 x (1 + i) x ((1 + i)^30 - 1) / i, i = 4.125 / 1200: 3,165.29.
TEST_F(FinTest, RatesAndCountsKeepEveryDecimalTyped) {
  auto& f = W();
  f.C("Option1").SetValue(1);
  Type(f, {{"Text1", "100000"}, {"Text2", "360"}, {"Text3", "5.125"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_TRUE(messages.empty()) << LastMessage().toStdString();
  EXPECT_EQ(f.C("txtAnswer").Text(), "544.49");
  f.C("Option5").SetValue(1);
  Type(f, {{"Text1", "100"}, {"Text2", "2.5"}, {"Text3", "12"}, {"Text4", "4.125"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_TRUE(messages.empty()) << LastMessage().toStdString();
  EXPECT_EQ(f.C("txtAnswer").Text(), "3,165.29");
  // The rate now stands in the fourth row; the first holds dollars.
  Type(f, {{"Text1", "100.125"}});
  f.C("CmdAnswer").RunClick();
  EXPECT_TRUE(LastMessage().contains("Holds \"100.125\", Which Has Digits Beyond The Cents"))
      << LastMessage().toStdString();
}

// ---------------------------------------------------------------------------
// Practice valuation

class PracticeTest : public CalculatorTest {
 protected:
  Form21& W() { return Forms::Get<Form21>(); }
  // The figures are small enough to follow by hand; the worked example below relies on them, and
  // the entry checks change one box at a time.
  void Good() {
    auto& f = W();
    Type(f, {{"Multiplier", "3"}, {"FairSalary", "120"}, {"HardAssets", "50"}, {"Receivables", "40"},
             {"Likelihood", ".5"}, {"Liabilities", "10"}, {"Income", "300"}, {"Expenses", "100"},
             {"TaxRate", ".3"}});
  }
};

TEST_F(PracticeTest, WorkedExampleAndNegativeAssets) {
  auto& f = W();
  Good();
  f.C("Calculate").RunClick();
  EXPECT_TRUE(messages.empty());
  // Assets: 50 + 40 x .5 - 10 = 60. Earnings: 300 - 100 = 200. Value: 60 + 3 x (200 - 120) = 300.
  // The tax falls only on the 240 that comes from the earnings above the salary, not on the
  // assets: 60 + 240 x .7 = 228.
  EXPECT_EQ(f.C("NetAssets").Text(), "$60");
  EXPECT_EQ(f.C("NetEarnings").Text(), "$200");
  EXPECT_EQ(f.C("Value").Text(), "$300");
  EXPECT_EQ(f.C("ValuePostTax").Text(), "$228");
  // Liabilities of 125,000 turn the assets negative: 50 + 20 - 125,000 = -124,930, shown with the
  // minus before the dollar sign and no comma. A salary of 500 is more than the earnings of 200,
  // so there is no excess to tax and both values must agree.
  Type(f, {{"Liabilities", "$125,000"}, {"FairSalary", "500"}});
  f.C("Calculate").RunClick();
  EXPECT_EQ(f.C("Liabilities").Text(), "$125,000");
  EXPECT_EQ(f.C("NetAssets").Text(), "-$124930");
  EXPECT_EQ(f.C("Value").Text(), f.C("ValuePostTax").Text());
}

TEST_F(PracticeTest, EntryChecks) {
  auto& f = W();
  struct Case {
    const char* box;
    const char* text;
    bool good;
  };
  // The multiplier may be 1 to 5 and the likelihood 0 to 1, both ends included, while the tax rate
  // must stay below 1. Rates are decimals, so "35%" is refused, as are an empty income and
  // negative expenses.
  const Case cases[] = {{"Multiplier", "1", true},  {"Multiplier", "5", true},   {"Multiplier", "0.99", false},
                        {"Multiplier", "5.01", false}, {"Likelihood", "0", true}, {"Likelihood", "1", true},
                        {"Likelihood", "1.01", false}, {"TaxRate", ".999", true}, {"TaxRate", "1", false},
                        {"TaxRate", "35%", false},  {"Income", "", false},       {"Expenses", "-1", false}};
  for (const Case& c : cases) {
    Good();
    messages.clear();
    f.C(QLatin1String(c.box)).SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(f.CheckEntries(), c.good ? 0 : 1) << c.box << " " << c.text;
  }
  f.C("Clear").RunClick();
  messages.clear();
  f.C("Calculate").RunClick();
  // Clear puts the multiplier back to 3 instead of emptying it, so the salary is the first box
  // found missing.
  EXPECT_EQ(LastMessage(), "Please ReEnter The Owner's Fair Market Salary.");
}

TEST_F(PracticeTest, SlidersMoveTheMultiplierAndClearPutsItBack) {
  auto& f = W();
  Control& q3 = f.C("HScroll1");
  q3.SetValue(1);
  EXPECT_EQ(f.C("Multiplier").Text(), " 3.25");
  // From 1 to -1 is two steps of a quarter, from 3.25 down to 2.75: the change follows the
  // distance moved, not just its direction. The blank in front of the number is part of the text a
  // slider writes.
  q3.SetValue(-1);
  EXPECT_EQ(f.C("Multiplier").Text(), " 2.75");
  q3.SetValue(0);
  EXPECT_EQ(f.C("Multiplier").Text(), " 3");
  f.C("Multiplier").SetText("5");
  // The quarter is added to whatever stands in the box, here the typed 5. The sliders do not hold
  // the multiplier to its range; that is left to CheckEntries.
  f.C("HScroll5").SetValue(1);
  EXPECT_EQ(f.C("Multiplier").Text(), " 5.25");
  f.C("Clear").RunClick();
  // Exactly "3", though the slider goes from 1 back to 0 as well: moving it back must not take a
  // quarter off the restored multiplier.
  EXPECT_EQ(f.C("Multiplier").Text(), "3");
  EXPECT_EQ(f.C("HScroll5").Value(), 0);
  EXPECT_EQ(f.C("FairSalary").Text(), "");
  // A fresh window starts from the middle again.
  f.C("HScroll2").SetValue(-1);
  Forms::UnloadForm(&f);
  // The old window has to be really gone before the next Get, so that a new one is built with its
  // sliders in the middle.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Form21& again = Forms::Get<Form21>();
  again.C("HScroll2").SetValue(1);
  // One step from the middle gives 3.25. Had the position -1 of the old window been remembered,
  // the move to 1 would count as two steps and give 3.5.
  EXPECT_EQ(again.C("Multiplier").Text(), " 3.25");
}

}  // namespace
