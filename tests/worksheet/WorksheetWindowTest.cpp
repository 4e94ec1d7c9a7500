// The worksheet window: its boxes and menus, the width limit of the text
// boxes, the caret, quotes, its own commands, and the sheet size and font.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

#include "WorksheetFixture.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "worksheet/Form5.h"

namespace {

class WorksheetWindowTest : public WorksheetFixture {
 protected:
  QLineEdit* Edit(const char* name, int index = -1) { return qobject_cast<QLineEdit*>(W(name, index).widget()); }
  QStringList Items(const char* menu) {
    QStringList out;
    for (QAction* a : W(menu).menu()->actions())
      out << (a->isSeparator() ? QStringLiteral("-") : a->text()) + (a->isVisible() ? "" : " (hidden)");
    return out;
  }
};

TEST_F(WorksheetWindowTest, EveryWorksheetFieldHasItsBox) {
  EXPECT_EQ(ws->Caption(), "Worksheet");
  for (const WorksheetFieldInfo& f : WorksheetFields()) {
    SCOPED_TRACE(std::string(f.name) + std::to_string(f.index));
    Control* c = ws->Find(QLatin1String(f.name), f.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), CtlKind::TextBox);
    EXPECT_FLOAT_EQ(c->Width(), 1815);
    const QString name = QLatin1String(f.name);
    if (name.startsWith(QLatin1String("d16")) || name.startsWith(QLatin1String("f16"))) {
      EXPECT_FALSE(c->Visible());
      continue;
    }
    EXPECT_EQ(c->Text(), "$");
    // Result boxes are locked and light cyan; entries are white.
    const bool result = f.rule == WSReadRule::None ||
                        QStringList{"f1f", "f1m", "h2f", "h2m", "a3f", "a3m", "a4", "a5", "a6f", "a6m", "a7f", "a7m",
                                    "c8f", "c8m", "d8", "g9f", "g9m", "a10", "a11", "a12f", "a12m", "a13f", "a13m",
                                    "a14f", "a14m", "b14f", "b14m", "d14f", "d14m"}
                            .contains(name);
    EXPECT_EQ(c->Locked(), result);
    EXPECT_EQ(c->BackColor(), result ? 0xFFFFC0u : 0xFFFFFFu);
  }
  EXPECT_EQ(W("t", 24).Caption(), "Washington State Child Support Schedule Worksheets");
  EXPECT_EQ(W("t", 1).Caption(), "   b. Interest and Dividend Income ");
  EXPECT_EQ(W("ExText").Text(), "*Extrapolated*");
  EXPECT_FALSE(W("ExText").Visible());
  EXPECT_FALSE(W("Frame2").Visible());
  EXPECT_FALSE(W("RDPFrame").Visible());
  EXPECT_EQ(W("TypeMF", 0).Value(), 1);
  EXPECT_FALSE(W("ProposedOption", 1).Visible());
  EXPECT_FALSE(W("ProposedOption", 3).Visible());
  EXPECT_FALSE(W("ProposedOther").Visible());
  EXPECT_EQ(W("ProposedOption", 4).Caption(), "Signed by the Judicial/Reviewing Officer  (CSW)");
  EXPECT_EQ(W("DeviationCheck", 11).Caption(), "Yes");
  EXPECT_EQ(W("DeviationCheck", 15).Caption(), "No");
  EXPECT_EQ(W("NeedLimit").ForeColor(), 0x0000FFu);
  EXPECT_TRUE(W("NeedLimit").Locked());
  EXPECT_FALSE(W("CSupport", 1).Visible());
  EXPECT_EQ(W("Age", 0).MaxLength(), 2);
  EXPECT_EQ(W("ButtonPlus1").Caption(), "Apply $50/Child");
}

TEST_F(WorksheetWindowTest, TextBoxesHaveTheirPrintedWidths) {
  struct Width {
    const char* name;
    int first, last;
    float width;
  };
  const Width widths[] = {
      {"NameMother", -1, -1, 3915}, {"NameFather", -1, -1, 3915}, {"County", -1, -1, 3555},
      {"CaseNumber", -1, -1, 3555}, {"ChildText", 0, 4, 1935},   {"SText", 1, 1, 2355},
      {"SText", 2, 3, 5440},        {"SText", 4, 4, 5295},       {"OEText", -1, -1, 5385},
      {"OE1Text", -1, -1, 5385},    {"OE2Text", -1, -1, 5385},   {"NText", 0, 8, 4605},
      {"NText", 9, 10, 4425},       {"NText", 11, 14, 5535},     {"DText", 1, 5, 5445},
      {"OText", 1, 1, 3135},        {"OText", 2, 4, 5385},       {"NAText", 0, 3, 3555},
      {"a21f", -1, -1, 1575},       {"e21m", -1, -1, 1575},
  };
  for (const Width& w : widths)
    for (int i = w.first; i <= w.last; ++i) EXPECT_FLOAT_EQ(W(w.name, i).Width(), w.width) << w.name << i;
}

TEST_F(WorksheetWindowTest, MenusAsDesigned) {
  QStringList top;
  // The captions without their access keys' marks.
  for (QAction* a : ws->menuBar()->actions())
    top << a->text().remove(QLatin1Char('&')) + (a->isVisible() ? "" : " (hidden)");
  EXPECT_EQ(top, QStringList({"     File", "     Print", "      Font", "     Size", "    Self-Support Reserve Default",
                              "    Extrapolation Defaults", "    Help", "     Financial Declaration (hidden)"}));
  EXPECT_EQ(Items("FileMenu"),
            QStringList({"Save Worksheet To File", "-", "Open WorkSheet From File", "-", "Quit"}));
  EXPECT_EQ(Items("PrintMenu"),
            QStringList({"Print Worksheet (hidden)", "- (hidden)", "Preview, Print or Save This Worksheet", "-",
                         "Preview, Print, or Save A WorkSheet Synopsis", "- (hidden)",
                         "Support Order Summary Report (hidden)"}));
  EXPECT_EQ(Items("PreviewSynopsis"),
            QStringList({"Custodial/Non-Custodial Synopsis", "Split Custody Synopsis (Arvey Formula)",
                         "Shared Custody Synopsis (Sum of Days)",
                         "Shared Custody Synopsis (Sum of Days Using 1.5 Times Basic)",
                         "Shared Custody Synopsis (Sum of Days Squared)"}));
  EXPECT_EQ(Items("SizeMenu"), QStringList({"Reduce Sheet Size", "-", "Full Size"}));
  EXPECT_EQ(Items("Extrap"),
            QStringList({"Don't Extrapolate For Combined Net > $12,000", "-",
                         " Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net", "-",
                         "Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net"}));
  EXPECT_EQ(Items("HelpMenu"), QStringList({"House Bill 1794 (hidden)", "-", "WA Child Support Schedule"}));
  EXPECT_FALSE(W("WSInstructions").action()->isEnabled());
  EXPECT_TRUE(W("Dont").Checked());
}

// --- Texts kept whole ---------------------------------------------------------------

// Fault mended: a consolidated case number of 46 characters typed into the
// worksheet kept 36 and a county of 52 kept 37, stopped at their printed
// width with only a beep, and the worksheet and its attachment printed them
// cut. Every text is kept as typed however long; the papers print it whole
// (tests/courtforms/TextLengthTest.cpp reads every box back from the PDF).
TEST_F(WorksheetWindowTest, ACaseNumberOrCountyLongerThanItsBoxIsKeptWhole) {
  const QString caseNumber = QStringLiteral("20-3-01234-5 SEA and 20-3-05678-9 consolidated");
  const QString county = QStringLiteral("King County Superior Court, Maleng Regional Justice.");
  ASSERT_EQ(caseNumber.size(), 46);
  ASSERT_EQ(county.size(), 52);
  const QFont font = CanvasFont{QStringLiteral("Tahoma"), 10}.ToQFont();
  ASSERT_GT(MeasureTextWidthTwips(font, caseNumber), 3555 - 200);  // wider than the box's printed width
  ASSERT_GT(MeasureTextWidthTwips(font, county), 3555 - 200);
  for (const auto& [box, typed] : {std::pair{"CaseNumber", caseNumber}, std::pair{"County", county}}) {
    SCOPED_TRACE(box);
    QLineEdit* e = Edit(box);
    e->setFocus();
    QTest::keyClicks(e, typed);
    EXPECT_EQ(T(box), typed);
    EXPECT_FALSE(W(box).Locked());
    EXPECT_TRUE(messages.empty());
  }
}

// Fault mended: a hyphenated child's name of 22 characters typed into the
// worksheet stopped at 21 with only a beep, and printed so on the worksheet
// and every synopsis. A name is kept whole as typed, however long: every
// paper prints it whole.
TEST_F(WorksheetWindowTest, ANameLongerThanItsBoxIsKeptWhole) {
  const QString child = QStringLiteral("Anna-Maria Kowalczykow");  // 22 characters
  const QString parent = QStringLiteral("Bartholomew Alexander Featherstonehaugh-Montgomery");
  const QFont font = CanvasFont{QStringLiteral("Tahoma"), 10}.ToQFont();
  ASSERT_GT(MeasureTextWidthTwips(font, child), 1935 - 200);  // wider than the box's printed width
  ASSERT_GT(MeasureTextWidthTwips(font, parent), 3915 - 200);
  struct Row {
    const char* box;
    int index;
    QString typed;
  };
  for (const Row& r : {Row{"ChildText", 0, child}, Row{"ChildText", 4, child}, Row{"NameFather", -1, parent},
                       Row{"NameMother", -1, parent}}) {
    SCOPED_TRACE(r.box);
    QLineEdit* e = Edit(r.box, r.index);
    e->setFocus();
    QTest::keyClicks(e, r.typed);
    EXPECT_EQ(W(r.box, r.index).Text(), r.typed);
    EXPECT_FALSE(W(r.box, r.index).Locked());
    EXPECT_TRUE(messages.empty());
  }
}

// --- Caret and quotes ---------------------------------------------------------------

TEST_F(WorksheetWindowTest, TheCaretStandsAfterTheDollarSign) {
  Forms::Get<Form1>().RunWaWs_Click();
  QApplication::setActiveWindow(main);
  Edit("a1f", 0)->setFocus();
  QTest::keyClick(Edit("a1f", 0), Qt::Key_Tab);
  QApplication::processEvents();
  // Tab from line 1a onto the next amount box selects nothing.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused);
  auto* e = qobject_cast<QLineEdit*>(focused);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->cursorPosition(), 1);
  EXPECT_FALSE(e->hasSelectedText());

  // A box without the handler keeps the toolkit's own caret.
  QLineEdit* c18 = Edit("c18f", 0);
  c18->setText(QStringLiteral("$ 12"));
  c18->setCursorPosition(3);
  c18->setFocus();
  QApplication::processEvents();
  EXPECT_NE(c18->cursorPosition(), 1);

  Edit("a2f")->setText(QStringLiteral("$"));
  Edit("a2f")->setCursorPosition(0);
  Edit("a2f")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Edit("a2f")->cursorPosition(), 1);
}

TEST_F(WorksheetWindowTest, ATypedDoubleQuoteBecomesAnApostrophe) {
  QLineEdit* name = Edit("NameFather");
  name->clear();
  QTest::keyClicks(name, "O\"Hara");
  EXPECT_EQ(T("NameFather"), "O'Hara");
  auto* of = qobject_cast<QPlainTextEdit*>(W("OFText").widget());
  QTest::keyClicks(of, "say \"no\"");
  EXPECT_EQ(T("OFText"), "say 'no'");
  Edit("b1f")->setText("$");
  Edit("b1f")->end(false);
  QTest::keyClicks(Edit("b1f"), "5\"");
  EXPECT_EQ(T("b1f"), "$5'");
}

// --- Commands ------------------------------------------------------------------------

TEST_F(WorksheetWindowTest, ApplyFiftyPerChildRaisesLine17Only) {
  Children({{"Ann", "4"}, {"Bob", "6"}});
  Nets("3000", "3000");
  main->CalculateWS();
  // Credits that bring line 17 to 80 in column 1 and 130 in column 2.
  Put("c14f", Format(*WSVars.a13f - 80, QStringLiteral("#.##")));
  Put("c14m", Format(*WSVars.a13m - 130, QStringLiteral("#.##")));
  ws->ButtonPlus1_Click();
  EXPECT_EQ(T("a17NEWf"), "$ 100");
  EXPECT_EQ(T("a17NEWm"), "$ 130");
  EXPECT_EQ(WSVars.a17NEWf, 100.0);
  EXPECT_EQ(T("d14f"), Format(*WSVars.d14f, QStringLiteral("$ ###,##0")));
  // Exactly $50 per child stays; a later calculation writes line 17 again.
  Put("c14f", Format(*WSVars.a13f - 100, QStringLiteral("#.##")));
  ws->ButtonPlus1_Click();
  EXPECT_EQ(T("a17NEWf"), "$ 100");
  Put("c14f", Format(*WSVars.a13f - 80, QStringLiteral("#.##")));
  main->CalculateWS();
  EXPECT_EQ(T("a17NEWf"), "$ 80");
}

// Line 8a, the presumptive $50 a child, stands only while the combined net
// income (line 4) is less than $1,000: at exactly $1,000 it stays empty.
// Both parents are below the reserve here, so line 8b holds the $100 of two
// children and line 9 is $100 either way.
TEST_F(WorksheetWindowTest, LineEightAStandsOnlyBelowACombinedThousand) {
  const struct {
    const char *netF, *netM;
    const char* line8a;
  } rows[] = {{"600", "400", ""}, {"600", "399", "$ 100"}, {"601", "400", ""}};
  Children({{"Ann", "4"}, {"Bob", "6"}});
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.netF) + " + " + row.netM);
    Nets(row.netF, row.netM);
    main->CalculateWS();
    EXPECT_EQ(T("a8NEWf"), row.line8a);
    EXPECT_EQ(T("a8NEWm"), row.line8a);
    EXPECT_EQ(T("b8NEWf"), "$ 100");
    EXPECT_EQ(T("a9NEWf"), "$ 100");
  }
}

TEST_F(WorksheetWindowTest, AnExtrapolationChoiceIsOneSwitchOnThreeWindowsAndRecalculates) {
  Form1& express = Forms::Get<Form1>();
  Form5& results = Forms::Get<Form5>();
  Children({{"Ann", "4"}});
  Nets("8000", "7000");
  ws->Linear_Click();
  EXPECT_EQ(ExtrapolateFlag, 1);
  for (Form* f : {static_cast<Form*>(ws), static_cast<Form*>(&express), static_cast<Form*>(&results)}) {
    SCOPED_TRACE(f->Name().toStdString());
    EXPECT_FALSE(f->C("Dont").Checked());
    EXPECT_FALSE(f->C("Curve").Checked());
    EXPECT_TRUE(f->C("Linear").Checked());
  }
  EXPECT_EQ(T("a5"), "$ 1,794");
  EXPECT_TRUE(W("ExText").Visible());
  ws->Dont_Click();
  EXPECT_EQ(ExtrapolateFlag, 0);
  EXPECT_TRUE(express.C("Dont").Checked());
  EXPECT_EQ(T("a5"), "$ 1,573");

  Children({});
  ws->Curve_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_TRUE(results.C("Curve").Checked());
}

TEST_F(WorksheetWindowTest, TheReservePromptKeepsANumberAndRefusesTheRest) {
  Set("Paxwold_2020_Wa", "SelfSupport", QStringLiteral("1329"));
  dialogAnswer = QStringLiteral("$1,350");
  ws->Subsistence_Click();
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1350");
  EXPECT_EQ(T("NeedLimit"), "$ 1,350");
  EXPECT_EQ(SelfSupportReserve, "1350");
  EXPECT_TRUE(messages.empty());
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.back(), "input:Data Entry");

  // Cancel (an empty answer): the reserve in use stays, and nothing is said.
  messages.clear();
  dialogAnswer = std::nullopt;
  ws->Subsistence_Click();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1350");
  EXPECT_EQ(T("NeedLimit"), "$ 1,350");

  // A slip is read by the one reader and named with the prompt; the prompt
  // comes again, and the setting every later case carries is saved only from
  // an answer read. "1,3290" is no $13,290 reserve, "1e3" no $1,000, "12 34"
  // no $1,234; beyond the largest amount is no reserve either.
  struct Slip {
    const char* answer;
    const char* problem;
  };
  for (const Slip& s : {Slip{"1,3290", "Is No Number"}, Slip{"1e3", "Is No Number"}, Slip{"12 34", "Is No Number"},
                        Slip{"-100", "Is Below Zero"}, Slip{"abc", "Is No Number"},
                        Slip{"10000000", "Is Larger Than Any Number The Program Can Carry"},
                        Slip{"$ 9,999,999.01", "Is Larger Than Any Number The Program Can Carry"},
                        Slip{"1e39", "Is No Number"}}) {
    SCOPED_TRACE(s.answer);
    messages.clear();
    dialogs.clear();
    dialogAnswersInTurn = {QString::fromLatin1(s.answer), std::nullopt};
    ws->Subsistence_Click();
    // The slip is named once; the Cancel after it says nothing more.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The \"Self-Support Reserve\" Prompt Of The Worksheet Holds \"%1\", "
                                               "Which %2. Please ReEnter It.")
                                    .arg(QLatin1String(s.answer), QLatin1String(s.problem)));
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(dialogs.size(), 2u);  // asked again after the slip
    EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1350");
    EXPECT_EQ(SelfSupportReserve, "1350");
    EXPECT_EQ(T("NeedLimit"), "$ 1,350");
  }
  // The slip mended at the second asking is taken.
  messages.clear();
  dialogAnswersInTurn = {QStringLiteral("1,3290"), QStringLiteral("1,390")};
  ws->Subsistence_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1390");
  EXPECT_EQ(T("NeedLimit"), "$ 1,390");
  messages.clear();
  dialogAnswer = QStringLiteral("9999999");
  ws->Subsistence_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "9999999");
  EXPECT_EQ(T("NeedLimit"), "$ 9,999,999");
}

TEST_F(WorksheetWindowTest, QuitAnsweredNoLeavesEverything) {
  Forms::Get<Form1>().RunWaWs_Click();
  answerYes = false;
  ws->C("Quit").Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_TRUE(ws->isVisible());
  EXPECT_FALSE(programEnded);
}

// --- Sheet size and font -------------------------------------------------------------------

TEST_F(WorksheetWindowTest, ReduceAndFullSizeScaleEveryControlAndKeepOFTextWidth) {
  Control& box = W("a2f");
  Control& line = W("L", 0);
  const float left = box.Left(), top = box.Top(), width = box.Width();
  const float x2 = line.X2();
  const float ofWidth = W("OFText").Width();

  ws->ZoomOut_Click();  // already full size: nothing
  EXPECT_DOUBLE_EQ(WorksheetZoom, 1);
  ws->ZoomIn_Click();
  EXPECT_EQ(WorksheetSheetSize, "Small");
  EXPECT_DOUBLE_EQ(WorksheetZoom, 0.78);
  EXPECT_FLOAT_EQ(box.Left(), float(left * 0.78));
  EXPECT_NEAR(box.Font().size, WSPrintFont.size * 0.78 * 0.98, 1e-9);
  EXPECT_NEAR(W("t", 24).Font().size, 14 * 0.78, 1e-9);
  EXPECT_FLOAT_EQ(line.X2(), float(x2 * 0.78));
  EXPECT_LT(W("OFText").Width(), ofWidth);
  EXPECT_FLOAT_EQ(ws->OrigTextBoxWidth, ofWidth);
  EXPECT_TRUE(ws->isVisible());
  ws->ZoomIn_Click();  // already reduced: nothing
  EXPECT_FLOAT_EQ(box.Left(), float(left * 0.78));

  ws->ZoomOut_Click();
  EXPECT_EQ(WorksheetSheetSize, "Large");
  EXPECT_DOUBLE_EQ(WorksheetZoom, 1 / 0.78);
  EXPECT_NEAR(box.Left(), left, 0.01);
  EXPECT_NEAR(box.Top(), top, 0.05);
  EXPECT_NEAR(box.Width(), width, 0.01);
  EXPECT_NEAR(line.X2(), x2, 0.01);
  EXPECT_FLOAT_EQ(W("OFText").Width(), ofWidth);
  EXPECT_DOUBLE_EQ(box.Font().size, WSPrintFont.size);
  EXPECT_DOUBLE_EQ(W("t", 24).Font().size, 14);
}

// Every caption of the sheet shows whole in its label, at full size on the
// design screen and a larger one, and on the reduced sheet.
TEST_F(WorksheetWindowTest, EveryCaptionFitsItsLabel) {
  auto cut = [this] {
    std::vector<std::string> out;
    for (const auto& c : ws->Controls()) {
      const auto* l = qobject_cast<const QLabel*>(c->widget());
      if (!l || l->text().isEmpty() || !c->Visible()) continue;
      const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000),
                                                       int(l->alignment()) | Qt::TextWordWrap, l->text());
      if (need.height() > l->height() + 1) out.push_back(l->text().toStdString());
    }
    return out;
  };
  const std::vector<std::string> none;
  EXPECT_EQ(cut(), none);
  ws->ZoomIn_Click();
  EXPECT_EQ(cut(), none);
  ws->ZoomOut_Click();
  EXPECT_EQ(cut(), none);

  Forms::Reset();
  SetScreenOverride(ScreenOf(1280, 1024, 15));
  LayoutWorksheetForm();
  ws = &Forms::Get<Form9>();
  EXPECT_EQ(cut(), none);
}

TEST_F(WorksheetWindowTest, TheReductionFactorFollowsTheScreen) {
  struct Case {
    double scaleX;
    float widthPx;
    double factor;
  };
  const Case cases[] = {{1, 800, 0.78}, {0.8, 1024, 0.78}, {1.024, 1024, 0.78}, {1.28, 1024, 0.75},
                        {1.44, 1152, 0.75}, {1.28, 640, 0.86}};
  for (const Case& c : cases) {
    ScaleX = c.scaleX;
    ScreenWidthPx = c.widthPx;
    ws->ZoomIn_Click();
    EXPECT_DOUBLE_EQ(WorksheetZoom, c.factor) << c.scaleX << " " << c.widthPx;
    ws->ZoomOut_Click();
    EXPECT_DOUBLE_EQ(WorksheetZoom, 1 / c.factor);
  }
}

TEST_F(WorksheetWindowTest, TheFontCommandSetsThePrintSizeAndTheScreenFont) {
  W("t", 3).SetFontItalic(true);
  struct Case {
    const char* chosen;
    double fontSize;
    int16_t printSize;
  };
  const Case cases[] = {{"9", 9, 9}, {"10", 9.75, 10}, {"9.5", 9.75, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogAnswer = QString::fromLatin1(c.chosen);
    ws->ChangeFont_Click();
    EXPECT_DOUBLE_EQ(WSPrintFont.size, c.fontSize);
    EXPECT_EQ(WSPrintFontSize, c.printSize);
    EXPECT_DOUBLE_EQ(W("a2f").Font().size, c.fontSize);
    EXPECT_DOUBLE_EQ(W("t", 24).Font().size, 14);
    EXPECT_FALSE(W("t", 3).Font().italic);
  }
  EXPECT_DOUBLE_EQ(Printer().Font.size, 9.5);

  // From the reduced sheet, the new font comes at full size; Cancel changes nothing.
  ws->ZoomIn_Click();
  dialogAnswer = QStringLiteral("9");
  ws->ChangeFont_Click();
  EXPECT_EQ(WorksheetSheetSize, "Large");
  EXPECT_EQ(WSPrintFontSize, 9);
  dialogAnswer.reset();
  ws->ChangeFont_Click();
  EXPECT_EQ(WSPrintFontSize, 9);
  EXPECT_DOUBLE_EQ(WSPrintFont.size, 9);
}

}  // namespace
