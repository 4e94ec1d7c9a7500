// The main window: its toolbars, the child windows it hosts, the moves
// between the express window and the worksheet, and the worksheet
// calculation and clearing run from its toolbar.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include "PdfPages.h"
#include "WorksheetFixture.h"
#include "case/CaseState.h"
#include "findec/Form12.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "shell/BoxNames.h"
#include "support/ChildSupportResults.h"

namespace {

const QString kEntryError = QStringLiteral("Entry Error");
const QString kNoChildren =
    QStringLiteral("To Calculate the Child Support Worksheet, Please Enter The Child(ren) And Their Ages");

class MainWindowTest : public WorksheetFixture {
 protected:
  Control& M(const char* name) { return main->C(QLatin1String(name)); }
  // Typed over what a box holds, as a user does.
  void type(const char* box, int index, const char* text) {
    QWidget* w = W(box, index).widget();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, QString::fromLatin1(text));
  }
  // The toolbar's Calculate Worksheet, clicked.
  void calculate() { QTest::mouseClick(M("CalculateWSCommand").widget(), Qt::LeftButton); }
  bool Shown(const char* strip) { return M(strip).Visible(); }
  // The order summary in the main window with its own toolbar, as its
  // (hidden) menu item shows it.
  Form15& ShowSummary() {
    main->Show();
    Form15& summary = Forms::Get<Form15>();
    summary.Show();
    ws->Hide();
    M("Picture1").SetVisible(false);
    M("Picture5").SetVisible(true);
    return summary;
  }
};

TEST_F(MainWindowTest, ToolbarsAsDesigned) {
  EXPECT_TRUE(main->windowTitle().isEmpty());
  EXPECT_FALSE(main->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main->windowFlags() & Qt::WindowCloseButtonHint);
  // Each toolbar as the user reads it, left to right: the buttons the
  // program's description names for it, with their captions and, where it
  // gives them, their place in the strip (left edge and width in twips).
  // Every button is 465 twips high, themed (tag 1000), lies within the
  // strip's 11970 twips and keeps a gap to the next; the strip holds no other
  // button. The order summary's strip is described by its commands only.
  struct Button {
    const char* name;
    const char* caption;
    std::optional<std::pair<float, float>> leftWidth;
  };
  struct Toolbar {
    const char* what;
    const char* strip;
    std::optional<float> top;
    std::vector<Button> buttons;
  };
  const Toolbar toolbars[] = {
      {"the worksheet's", "Picture1", 90,
       {{"Clear", "Clear Sheet", {{510, 1200}}},
        {"GetDataFromCommand", "Get Data From Express Form", {{2122, 2310}}},
        {"Return", "Return To Express Form", {{4844, 2085}}},
        {"EstimateTaxes", "Estimate Taxes", {{7341, 1815}}},
        {"CalculateWSCommand", "Calculate Worksheet", {{9630, 1830}}}}},
      {"the financial declaration's", "Picture4", 75,
       {{"ClearFinDec", "Clear Form", {{465, 1035}}},
        {"Testing", "Get Data From Express Form", {{1710, 2565}}},
        {"ReturnToExpress", "Return To Express Form", {{4485, 2160}}},
        {"EstimateTaxesFD", "Estimate Taxes", {{6855, 2085}}},
        {"CalculateFD", "Calculate Financial Declaration", {{9150, 2370}}}}},
      {"the order summary's", "Picture5", std::nullopt,
       {{"ClearSummary", "Clear Form", std::nullopt},
        {"GetData", "Get Data From Worksheet", std::nullopt},
        {"ReturnSummary", "Return To Worksheet", std::nullopt}}},
  };
  for (const Toolbar& t : toolbars) {
    SCOPED_TRACE(t.what);
    std::vector<Control*> onStrip;
    for (const auto& c : main->Controls())
      if (c->kind() == CtlKind::Button && c->widget()->parentWidget() == M(t.strip).widget()) onStrip.push_back(c.get());
    std::sort(onStrip.begin(), onStrip.end(), [](Control* a, Control* b) { return a->Left() < b->Left(); });
    ASSERT_EQ(onStrip.size(), t.buttons.size());
    float lastRight = 0;
    for (size_t i = 0; i < onStrip.size(); ++i) {
      const Button& b = t.buttons[i];
      const Control& c = *onStrip[i];
      SCOPED_TRACE(b.caption);
      EXPECT_EQ(c.Name(), QLatin1String(b.name));
      EXPECT_EQ(c.Caption(), QLatin1String(b.caption));
      EXPECT_EQ(c.Tag(), "1000");
      if (b.leftWidth) {
        EXPECT_FLOAT_EQ(c.Left(), b.leftWidth->first);
        EXPECT_FLOAT_EQ(c.Width(), b.leftWidth->second);
      }
      if (t.top) { EXPECT_FLOAT_EQ(c.Top(), *t.top); }
      EXPECT_FLOAT_EQ(c.Top(), onStrip[0]->Top());
      EXPECT_GE(c.Top(), 0);
      EXPECT_LE(c.Top() + c.Height(), M(t.strip).Height());
      EXPECT_FLOAT_EQ(c.Height(), 465);
      EXPECT_GT(c.Width(), 0);
      EXPECT_GT(c.Left(), lastRight);
      EXPECT_LE(c.Left() + c.Width(), 11970);
      lastRight = c.Left() + c.Width();
    }
  }
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_FALSE(Shown("Picture4"));
  EXPECT_FALSE(Shown("Picture5"));
}

// Every command that brings a window of the main window up shows that
// window's toolbar and hides the other two, whichever were shown before; a
// preview hides all three.
TEST_F(MainWindowTest, EachCommandShowsTheToolbarOfTheWindowItBringsUp) {
  struct Case {
    const char* command;
    std::function<void()> run;
    bool worksheet, finDec, summary;  // the strips shown after it
  };
  const Case cases[] = {
      {"Run A Washington Worksheet", [] { Forms::Get<Form1>().RunWaWs_Click(); }, true, false, false},
      {"Run A Financial Declaration", [] { Forms::Get<Form1>().FinDec_Click(); }, false, true, false},
      {"leaving the worksheet's preview",
       [] {
         PreviewKind = QStringLiteral("WS");
         ReturnFromPreview(true);
       },
       true, false, false},
      {"leaving the declaration's preview",
       [] {
         PreviewKind = QStringLiteral("FD");
         ReturnFromPreview(true);
       },
       false, true, false},
      {"leaving the order summary's preview",
       [] {
         PreviewKind = QStringLiteral("SR");
         ReturnFromPreview(true);
       },
       false, false, true},
      {"the summary's Return To Worksheet", [this] { main->ReturnSummary_Click(); }, true, false, false},
      {"a preview starting", [] { HideMainWindowScreens(false); }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    for (const char* strip : {"Picture1", "Picture4", "Picture5"}) M(strip).SetVisible(true);
    c.run();
    EXPECT_EQ(Shown("Picture1"), c.worksheet);
    EXPECT_EQ(Shown("Picture4"), c.finDec);
    EXPECT_EQ(Shown("Picture5"), c.summary);
  }
}

// A hidden strip takes no room: the one shown sits at the top, the client
// area right below it.
TEST_F(MainWindowTest, TheShownStripSitsAtTheTopAboveTheClientArea) {
  main->resize(800, 560);
  main->Show();
  M("Picture1").SetVisible(false);
  M("Picture4").SetVisible(true);
  const QWidget* fd = M("Picture4").widget();
  EXPECT_EQ(fd->geometry().top(), 0);
  EXPECT_EQ(fd->width(), main->client()->width());
  EXPECT_EQ(main->ClientArea()->geometry().top(), fd->geometry().bottom() + 1);
  M("Picture4").SetVisible(false);
  EXPECT_EQ(main->ClientArea()->geometry().top(), 0);
}

TEST_F(MainWindowTest, TheWorksheetComesAndGoesWithTheMainWindowAndItsToolbar) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  EXPECT_FALSE(main->isVisible());
  EXPECT_FALSE(ws->isVisible());

  express.RunWaWs_Click();
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(ws->isVisible());
  EXPECT_EQ(main->ChildFrame(*ws)->widget(), ws);
  EXPECT_TRUE(main->ChildFrame(*ws)->isVisible());
  EXPECT_EQ(main->ChildFrame(*ws)->geometry().top(), 0);
  EXPECT_FLOAT_EQ(ws->Top(), 0);
  EXPECT_DOUBLE_EQ(W("Picture1").Font().size, 10);
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_FALSE(Shown("Picture4"));
  EXPECT_FALSE(Shown("Picture5"));
  // The worksheet's menus are the main window's.
  EXPECT_EQ(ws->menuBar()->parentWidget(), main);
  EXPECT_TRUE(ws->menuBar()->isVisible());
  EXPECT_FALSE(Forms::Get<Form15>().isVisible());

  main->Return_Click();
  EXPECT_TRUE(express.isVisible());
  EXPECT_FALSE(ws->isVisible());
  EXPECT_FALSE(main->ChildFrame(*ws)->isVisible());
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(Shown("Picture1"));  // the strips keep their state

  // The financial declaration is left with its toolbar and an empty area.
  Form12& fd = Forms::Get<Form12>();
  fd.Show();
  M("Picture1").SetVisible(false);
  M("Picture4").SetVisible(true);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->ChildFrame(fd)->isVisible());
  main->ReturnToExpress_Click();
  EXPECT_FALSE(fd.isVisible());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(Shown("Picture4"));
  express.RunWaWs_Click();
  EXPECT_TRUE(ws->isVisible());
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_FALSE(Shown("Picture4"));
}

TEST_F(MainWindowTest, ClosingAsksTheQuitQuestionAndNoKeepsEverythingOpen) {
  Forms::Get<Form1>().RunWaWs_Click();
  answerYes = false;
  main->close();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(ws->isVisible());
  EXPECT_TRUE(Forms::Loaded<MDIForm1>());
  EXPECT_FALSE(programEnded);

  // Closing the worksheet alone asks the same; while quitting it asks nothing.
  messages.clear();
  ws->close();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(ws->isVisible());
  Quitting = 1;
  ws->close();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Forms::Loaded<Form9>());

  Quitting = 0;
  messages.clear();
  answerYes = true;
  ws->close();
  EXPECT_TRUE(programEnded);
  EXPECT_EQ(Quitting, 1);
}

// --- Calculate Worksheet -------------------------------------------------------

TEST_F(MainWindowTest, NoChildStopsTheCalculation) {
  Children({{"Ann", ""}, {"Bob", " "}});
  Nets("3000", "2000");
  Put("a3f", "$ 77");
  main->CalculateWSCommand_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kNoChildren);
  EXPECT_EQ(messages[0].title, kEntryError);
  EXPECT_EQ(messages[0].buttons, 0);
  EXPECT_EQ(main->CalcFlag, 1);
  EXPECT_TRUE(ws->isVisible());
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_EQ(ws->focusWidget(), W("ChildText", 0).widget());
  EXPECT_EQ(T("a3f"), "$ 77");  // nothing computed
  EXPECT_EQ(T("f1f"), "$");

  // With the split option chosen on the express window, the split text.
  Form1& express = Forms::Get<Form1>();
  express.C("NumChild").SetText(QStringLiteral("2"));
  express.C("MinChild").SetText(QStringLiteral("2"));
  express.C("SplitOption").SetValue(1);
  ASSERT_EQ(express.C("SplitOption").Value(), 1);
  messages.clear();
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "You Have Selected The Split Residential Option On The Express Form. To Print The Split Residence "
            "Worksheet Attachment, Please Enter The Child(ren) And Their Ages");
  // Not during a synopsis.
  messages.clear();
  PreviewKind = QStringLiteral("Syn");
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kNoChildren);
}

TEST_F(MainWindowTest, ChildrenAreSortedAndCountedWithTheirSupport) {
  Children({{"A", "7"}, {"B", ""}, {"C", "3"}, {"D", "15"}, {"E", ""}});
  Nets("3000", "1000");
  main->CalculateWS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
  const char* names[] = {"C", "A", "D", "B", "E"};
  const char* ages[] = {"3", "7", "15", "", ""};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(T("ChildText", k), QLatin1String(names[k]));
    EXPECT_EQ(T("Age", k), QLatin1String(ages[k]));
  }
  EXPECT_EQ(WSNumChildren, 3);
  EXPECT_EQ(WSKids0To11, 2);
  EXPECT_EQ(WSKids12To18, 1);
  EXPECT_EQ(T("NewNumKids"), "3");
  // Three children at 4000: each child's amount beside it, the rest blank.
  const double each = CSResults.PerChildSupport(1);
  EXPECT_GT(each, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(T("CSupport", k), Format(each, QStringLiteral("  $ ###,##0")));
  EXPECT_EQ(T("CSupport", 3), " ");
  EXPECT_EQ(T("CSupport", 4), " ");
  EXPECT_EQ(T("a4"), "$ 4,000");
  EXPECT_EQ(T("a5"), Format(3 * each, QStringLiteral("$ ###,##0")));
  EXPECT_EQ(T("a6f"), ".750");
  EXPECT_EQ(T("a6m"), ".250");
  EXPECT_EQ(T("a7f"), Format(0.75 * 3 * each, QStringLiteral("$ ###,##0")));

  // A second calculation reads the written ages back the same way.
  main->CalculateWS();
  EXPECT_EQ(WSNumChildren, 3);
  EXPECT_EQ(T("ChildText", 0), "C");
}

TEST_F(MainWindowTest, AnAgeAbove18IsQuestionedUnlessTaxesOrASynopsisRun) {
  Children({{"Ann", "19"}, {"Bob", "4"}});
  Nets("2500", "2500");
  answers = {true};
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Warning");
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].text,
            "You Entered An Age Greater Than 18 For A Child. Do You Want To ReEnter This Age? Click On 'Yes' To "
            "ReEnter The Age. Click On 'No' To Have The Program Calculate Support For This Non-Minor Child.");
  EXPECT_EQ(main->CalcFlag, 1);
  EXPECT_EQ(WSKids12To18, 1);
  EXPECT_EQ(T("a4"), "$ 5,000");  // still calculated
  EXPECT_EQ(T("ChildText", 1), "Ann");

  messages.clear();
  answers = {false};
  main->CalculateWS();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(main->CalcFlag, 0);

  messages.clear();
  main->EstimatingTaxes = 1;
  main->CalculateWS();
  main->EstimatingTaxes = 0;
  PreviewKind = QStringLiteral("Syn");
  main->CalculateWS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
}

// Worked cases on the sheet, as the boxes show them (reserve $ 1,329, the
// current table).
TEST_F(MainWindowTest, WorkedCasesShowEveryLine) {
  struct Case {
    const char* what;
    int children;
    const char* netF;
    const char* netM;
    const char* line5;
    const char *a8f, *a8m, *b8f, *b8m, *c8f, *c8m, *a9f, *a9m;
  };
  const Case cases[] = {
      {"low combined income", 2, "600", "300", "$ 334", "$ 100", "$ 100", "$ 100", "$ 100", "", "", "$ 100", "$ 100"},
      {"near the reserve", 2, "1400", "1600", "$ 1,000", "", "", "", "", "$ 100", "$ 271", "$ 100", "$ 271"},
      {"above the reserve", 1, "2000", "4000", "$ 1,048", "", "", "", "", "", "", "$ 349", "$ 699"},
      {"one under the reserve", 1, "1000", "6000", "$ 1,156", "", "", "$ 50", "", "", "", "$ 50", "$ 991"},
      {"both above the reserve", 2, "1500", "1500", "$ 1,000", "", "", "", "", "$ 171", "$ 171", "$ 171", "$ 171"},
      // (A net below zero is refused: see ANetIncomeBelowZeroIsRefusedNamingTheParent.)
      // Line 7 below $50 per child stays when no limitation applies.
      {"a small share", 1, "5000", "257000", "$ 1,573", "", "", "", "", "", "", "$ 30", "$ 1,543"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Children(c.children == 1 ? std::initializer_list<std::pair<const char*, const char*>>{{"Ann", "4"}}
                             : std::initializer_list<std::pair<const char*, const char*>>{{"Ann", "4"}, {"Bob", "6"}});
    Nets(c.netF, c.netM);
    main->CalculateWS();
    EXPECT_EQ(T("a5"), QLatin1String(c.line5));
    EXPECT_EQ(T("a8NEWf"), QLatin1String(c.a8f));
    EXPECT_EQ(T("a8NEWm"), QLatin1String(c.a8m));
    EXPECT_EQ(T("b8NEWf"), QLatin1String(c.b8f));
    EXPECT_EQ(T("b8NEWm"), QLatin1String(c.b8m));
    EXPECT_EQ(T("c8NEWf"), QLatin1String(c.c8f));
    EXPECT_EQ(T("c8NEWm"), QLatin1String(c.c8m));
    EXPECT_EQ(T("a9NEWf"), QLatin1String(c.a9f));
    EXPECT_EQ(T("a9NEWm"), QLatin1String(c.a9m));
  }

  // Expenses, credits and the standard calculation.
  Children({{"Ann", "4"}, {"Bob", "6"}});
  Nets("3000", "3000");
  Put("a2f", "$ 200");
  Put("a8f", "$ 100");
  Put("b8f", "50");
  Put("a14f", "$ 999");  // replaced by line 10c
  Put("a9m", "300");
  Put("b9m", "20");
  Put("c14m", "$ 5,000");
  main->CalculateWS();
  EXPECT_EQ(T("f1f"), "$ 3,000");
  EXPECT_EQ(T("h2f"), "$ 200");
  EXPECT_EQ(T("a3f"), "$ 2,800");
  EXPECT_EQ(T("c8f"), "$ 150");
  EXPECT_EQ(T("a14f"), "$ 150");
  EXPECT_EQ(T("g9m"), "$ 320");
  EXPECT_EQ(T("b14m"), "$ 320");
  EXPECT_EQ(T("d8"), "$ 150");
  EXPECT_EQ(T("a10"), "$ 320");
  EXPECT_EQ(T("a11"), "$ 470");
  EXPECT_EQ(T("a18NEWf"), "$ 1,260");
  EXPECT_EQ(T("a17NEWm").left(2), "-$");  // credits above line 15
  EXPECT_EQ(T("a17NEWf"), Format(*WSVars.a13f - *WSVars.d14f, QStringLiteral("$ ###,##0")));
  EXPECT_EQ(T("a19NEWf"), Format(0.25 * *WSVars.a9NEWf, QStringLiteral("$ ###,##0")));
}

// Each entry of lines 1 and 2 counts as the whole dollars the sheet prints
// for it, in either column, on the road a user takes: typed with cents,
// then the toolbar's Calculate. Beside wages of 3,000, an entry of 1,000.49
// on a line 1 makes line 1g $4,000 and line 3 $4,000 (never 4,000.49); a
// deduction of 100.49 on a line 2 makes line 2i $100 and line 3 $2,900.
TEST_F(MainWindowTest, EachIncomeAndDeductionEntryCountsTheWholeDollarsItPrints) {
  main->Show();
  ws->Show();
  Children({{"Ann", "4"}});
  Nets("3000", "3000");
  struct Row {
    const char* f;
    const char* m;
    int index;
    bool income;
  };
  const Row rows[] = {
      {"a1f", "a1m", 1, true},        {"b1f", "b1m", -1, true},       {"c1f", "c1m", -1, true},
      {"d1fPM", "d1mPM", -1, true},   {"d1fCM", "d1mCM", -1, true},   {"e1fPT", "e1mPT", -1, true},
      {"e1fLT", "e1mLT", -1, true},   {"e1fRet", "e1mRet", -1, true}, {"e1fTF", "e1mTF", -1, true},
      {"e1fSS", "e1mSS", -1, true},   {"g1f", "g1m", -1, true},       {"a2f", "a2m", -1, false},
      {"b2f", "b2m", -1, false},      {"c2f", "c2m", -1, false},      {"d2f", "d2m", -1, false},
      {"e2f", "e2m", -1, false},      {"i2f", "i2m", -1, false},      {"f2fPM", "f2mPM", -1, false},
      {"f2fCM", "f2mCM", -1, false},  {"g2f", "g2m", -1, false},
  };
  const WorksheetVars& v = WSVars;
  for (const Row& r : rows) {
    for (const bool column2 : {false, true}) {
      const char* box = column2 ? r.m : r.f;
      SCOPED_TRACE(testing::Message() << box << (r.index >= 0 ? "(1)" : ""));
      Put(box, r.income ? "$ 1,000.49" : "$ 100.49", r.index);
      messages.clear();
      calculate();
      ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
      const WSField gross = column2 ? v.f1m : v.f1f, deductions = column2 ? v.h2m : v.h2f;
      const WSField net = column2 ? v.a3m : v.a3f;
      EXPECT_EQ(gross, r.income ? 4000.0 : 3000.0);
      EXPECT_EQ(deductions, r.income ? 0.0 : 100.0);
      EXPECT_EQ(net, r.income ? 4000.0 : 2900.0);
      EXPECT_EQ(v.a4, r.income ? 7000.0 : 5900.0);
      EXPECT_EQ(T(column2 ? "f1m" : "f1f"), r.income ? "$ 4,000" : "$ 3,000");
      Put(box, "$", r.index);
    }
  }
}

// Lines 17 to 19: line 17 is line 15 less the credits, without the $50 per
// child floor, so it may be small, zero or negative; line 18 is 45% of the
// net income and line 19 a quarter of line 9. Two children, both nets 1,500:
// line 9 is 171 in both columns.
TEST_F(MainWindowTest, TheStandardCalculationAndTheInformationalLines) {
  struct Case {
    const char* credit;  // line 16c of column 1
    const char* line17;
  };
  const Case cases[] = {
      {"$ 141", "$ 30"},  // below $50 per child: not raised here
      {"$ 171", "$ 0"},
      {"$ 200", "-$ 29"},
      {"$", "$ 171"},
  };
  Children({{"Ann", "4"}, {"Bob", "6"}});
  Nets("1500", "1500");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credit);
    Put("c14f", c.credit);
    main->CalculateWS();
    EXPECT_EQ(T("a9NEWf"), "$ 171");
    EXPECT_EQ(T("a17NEWf"), QLatin1String(c.line17));
    EXPECT_EQ(T("a17NEWm"), "$ 171");
    EXPECT_EQ(T("a18NEWf"), "$ 675");
    EXPECT_EQ(T("a19NEWf"), "$ 43");  // 42.75
  }
  // Net 3,000 gives line 18 $ 1,350; line 19 follows line 9 after the limits.
  Nets("3000", "1000");
  Put("c14f", "$");
  main->CalculateWS();
  EXPECT_EQ(T("a18NEWf"), "$ 1,350");
  EXPECT_EQ(T("a18NEWm"), "$ 450");
  EXPECT_EQ(T("a9NEWm"), "$ 100");  // below the reserve: $50 per child
  EXPECT_EQ(T("a19NEWm"), "$ 25");
  EXPECT_EQ(T("a17NEWm"), "$ 100");
}

TEST_F(MainWindowTest, ANegativeAgeIsRefusedInItsBox) {
  Children({{"Ann", "7"}, {"Bob", "-1"}, {"Cy", "3"}});
  Nets("3000", "1000");
  Put("a4", "$ 9");
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, kEntryError);
  EXPECT_EQ(messages[0].buttons, 0);
  EXPECT_EQ(messages[0].text, "A Child's Age Can Not Be Negative. Please ReEnter The Age.");
  EXPECT_EQ(main->CalcFlag, 1);
  EXPECT_TRUE(ws->isVisible());
  EXPECT_EQ(ws->focusWidget(), W("Age", 1).widget());
  // Nothing sorted and nothing computed.
  EXPECT_EQ(T("ChildText", 0), "Ann");
  EXPECT_EQ(T("Age", 1), "-1");
  EXPECT_EQ(T("a4"), "$ 9");

  // Alone, it is refused too, rather than reported as no child at all.
  Children({{"Ann", "-2"}});
  messages.clear();
  main->CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "A Child's Age Can Not Be Negative. Please ReEnter The Age.");
  EXPECT_EQ(ws->focusWidget(), W("Age", 0).widget());

  // Corrected, every child's amount stands beside its child.
  Children({{"Ann", "7"}, {"Bob", "15"}, {"Cy", "3"}});
  messages.clear();
  main->CalculateWS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
  EXPECT_EQ(T("ChildText", 0), "Cy");
  EXPECT_EQ(T("NewNumKids"), "3");
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(T("CSupport", k), Format(CSResults.PerChildSupport(k + 1), QStringLiteral("  $ ###,##0")));
}

// An age that is not a number, typed on the worksheet, stops the
// calculation with a message naming the child's row; what was typed stays
// in its box (no sort empties it) and nothing is computed. Two children,
// Ann 4 and Bob 13, both parents' nets $3,000 a month, worked by hand:
// combined net 6,000 reads the economic table's 6,000 row, $795 for each of
// two children (the current table has no age groups), so line 5 is $1,590;
// each share is .500, so line 7 is $795 in each column; $3,000 less $795
// stays above the $1,329 reserve and $795 is below 45% of $3,000 ($1,350),
// and there are no expenses or credits, so line 17 is $795 in each column.
// Had the slip counted as no child, the row's one child would have given
// $1,048 and $524 a parent without a word.
TEST_F(MainWindowTest, AnAgeThatIsNotANumberStopsTheCalculationNamingItsRow) {
  main->Show();
  ws->Show();
  type("ChildText", 0, "Ann");
  type("ChildText", 1, "Bob");
  type("a1f", 0, "3000");
  type("a1m", 0, "3000");
  struct Slip {
    const char* ann;
    const char* bob;
    int row;
    const char* message;
  };
  const Slip slips[] = {
      {"1o", "13", 0, "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"1o\", Which Is No Number. Please ReEnter It."},
      {"4", "ab", 1, "The \"Children and Ages\" Box 2 (Age) Of The Worksheet Holds \"ab\", Which Is No Number. Please ReEnter It."},
      {"4", "1e", 1, "The \"Children and Ages\" Box 2 (Age) Of The Worksheet Holds \"1e\", Which Is No Number. Please ReEnter It."},
      {"o4", "13", 0, "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"o4\", Which Is No Number. Please ReEnter It."},
      // The first row refused is named, whichever way it is wrong.
      {"-1", "1o", 0, "A Child's Age Can Not Be Negative. Please ReEnter The Age."},
      {"1o", "-1", 0, "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"1o\", Which Is No Number. Please ReEnter It."},
  };
  for (const Slip& slip : slips) {
    SCOPED_TRACE(std::string(slip.ann) + " " + slip.bob);
    type("Age", 0, slip.ann);
    type("Age", 1, slip.bob);
    messages.clear();
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kEntryError);
    EXPECT_EQ(messages[0].text, QString::fromLatin1(slip.message));
    EXPECT_EQ(main->CalcFlag, 1);
    EXPECT_EQ(ws->focusWidget(), W("Age", slip.row).widget());
    EXPECT_EQ(T("ChildText", 0), "Ann");
    EXPECT_EQ(T("Age", 0), QLatin1String(slip.ann));
    EXPECT_EQ(T("Age", 1), QLatin1String(slip.bob));
    EXPECT_EQ(T("a5"), "$");
  }

  // Retyped, both children count.
  type("Age", 0, "4");
  type("Age", 1, "13");
  messages.clear();
  calculate();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
  EXPECT_EQ(T("NewNumKids"), "2");
  EXPECT_EQ(T("a5"), "$ 1,590");
  EXPECT_EQ(T("a7f"), "$ 795");
  EXPECT_EQ(T("a7m"), "$ 795");
  EXPECT_EQ(T("a17NEWf"), "$ 795");
  EXPECT_EQ(T("a17NEWm"), "$ 795");
  EXPECT_EQ(T("Age", 0), "4");
  EXPECT_EQ(T("Age", 1), "13");
}

// A slip kept in a case file (a case saved before ages were checked) opens as
// saved, and the first calculation names it exactly as when it was typed:
// the same message, the focus in its box, the sheet and the case unchanged.
TEST_F(MainWindowTest, AnAgeSlipKeptInACaseFileOpensAndIsNamedAsWhenTyped) {
  main->Show();
  ws->Show();
  const QString named = QStringLiteral(
      "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"1o\", Which Is No Number. Please ReEnter It.");
  type("ChildText", 0, "Ann");
  type("ChildText", 1, "Bob");
  type("Age", 1, "13");
  type("a1f", 0, "3000");
  type("a1m", 0, "3000");
  type("Age", 0, "1o");
  messages.clear();
  calculate();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, named);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("slip.ZPK"));
  messages.clear();
  ASSERT_TRUE(Forms::Get<Form1>().SaveData(path));
  ws->C(QStringLiteral("Age"), 0).SetText(QStringLiteral("4"));
  ws->C(QStringLiteral("a1f"), 0).SetText(QStringLiteral("$ 1"));
  messages.clear();
  ASSERT_TRUE(Forms::Get<Form1>().OpenData(path));
  // Only the question about the case changed since it was saved.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Open Another Case?"));
  EXPECT_EQ(T("Age", 0), "1o");
  EXPECT_EQ(T("a1f", 0), "3000");

  main->Show();
  ws->Show();
  const CaseState before = CaseState::Capture();
  messages.clear();
  calculate();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, kEntryError);
  EXPECT_EQ(messages[0].text, named);
  EXPECT_EQ(main->CalcFlag, 1);
  EXPECT_EQ(ws->focusWidget(), W("Age", 0).widget());
  EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
      << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
  EXPECT_EQ(T("a5"), "$");
}

// Every entry line is read by the one reader before anything of the sheet
// changes, the first slip in the sheet's order named: an age before the
// lines, line 1 before line 2. A deduction of line 2 takes no negative; line
// 2a (a tax below zero after refundable credits) and the maintenance paid of
// the current marriage carry signed figures the program writes ("-$ 350").
TEST_F(MainWindowTest, EntryLinesAreNamedInTheSheetsOrderBeforeAnythingChanges) {
  main->Show();
  ws->Show();
  auto put = [&](const char* box, int index, const char* text) {
    ws->C(QLatin1String(box), index).SetText(QString::fromLatin1(text));
  };
  Children({{"Ann", "4"}, {"Bob", "13"}});
  struct Row {
    std::vector<std::tuple<const char*, int, const char*>> entries;
    const char* box;
    int index;
    const char* named;
  };
  const Row rows[] = {
      {{{"d2f", -1, "-5"}}, "d2f", -1, "Holds \"-5\", Which Is Below Zero"},
      // Wages, a day care expense: no line that can be negative.
      {{{"a1f", 0, "-5"}}, "a1f", 0, "The \"a. Wages and Salaries (subject to federal income tax and FICA)\" Box (Column 1) Of The Worksheet Holds \"-5\", Which Is Below Zero"},
      {{{"a9m", -1, "-$ 100"}}, "a9m", -1, "Holds \"-$ 100\", Which Is Below Zero"},
      {{{"g2m", -1, "-1,000"}}, "g2m", -1, "Holds \"-1,000\", Which Is Below Zero"},
      {{{"b1f", -1, "12abc"}}, "b1f", -1, "Holds \"12abc\", Which Is No Number"},
      {{{"d2f", -1, "-5"}, {"a1f", 0, "379o"}}, "a1f", 0, "Holds \"379o\", Which Is No Number"},
      {{{"a1m", 1, "0x10"}, {"Age", 1, "1,000"}}, "Age", 1, "Holds \"1,000\", Which Is No Age"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.named);
    put("Age", 1, "13");
    for (const auto& [box, index, text] : row.entries) put(box, index, text);
    main->CalcFlag = 1;  // what a refused calculation leaves
    const CaseState before = CaseState::Capture();
    messages.clear();
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kEntryError);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(row.named))) << messages[0].text.toStdString();
    EXPECT_EQ(ws->focusWidget(), W(row.box, row.index).widget());
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
        << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
    for (const auto& [box, index, text] : row.entries) put(box, index, "$");
  }
  put("Age", 1, "13");

  // Signed figures as the program writes them and a loss: father 3,000 of
  // wages, a business loss of 500 (line 1g 2,500) and a tax of -$ 350
  // (line 2i -350, line 3 2,850); mother 3,000 and -$ 200 paid as current
  // maintenance, which is $200 received (line 1g 3,200, line 3 3,200).
  put("a1f", 0, "3000");
  put("c1f", -1, "-500");
  put("a1m", 0, "3000");
  put("a2f", -1, "-$ 350");
  put("f2mCM", -1, "-$ 200.00");
  messages.clear();
  calculate();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(T("f1f"), "$ 2,500");
  EXPECT_EQ(T("h2f"), "-$ 350");
  EXPECT_EQ(T("a3f"), "$ 2,850");
  EXPECT_EQ(T("d1mCM"), "$ 200.00");
  EXPECT_EQ(T("f2mCM"), "$");
  EXPECT_EQ(T("f1m"), "$ 3,200");
  EXPECT_EQ(T("h2m"), "$ 0");
  EXPECT_EQ(T("a3m"), "$ 3,200");
  EXPECT_EQ(T("a4"), "$ 6,050");
}

// A box of the sheet the user typed in shows the figure it counts once it
// is left, and once Calculate reads it before it is left: lines 1 and 2
// count whole dollars, every other line dollars and cents, in the form of
// every amount box. Worked by hand: "6000.50" typed on the father's lines
// 1a, 1b and 1c each counts $6,001 (half a dollar away from zero), so line
// 1g is 3 x 6,001 = $18,003, what the three boxes show added; the mother's
// "3000.49" typed and not left counts $3,000, her line 1g $3,000. A
// deduction of "12.5" is $13; a health premium of "250.5" on line 10a and
// real estate of "1234.5" on line 20a count their cents. The paper prints
// the three figures and their total, the file keeps them as shown, and a
// slip stays as typed and is named as it is left.
TEST_F(MainWindowTest, ABoxTypedInShowsTheFigureItCountsOnceLeftOrCalculated) {
  main->Show();
  ws->Show();
  QApplication::setActiveWindow(main);
  Children({{"Ann", "4"}});
  struct Row {
    const char* box;
    int index;
    const char* typed;
    const char* shown;  // once left by Tab
  };
  const Row rows[] = {
      {"a1f", 0, "6000.50", "$ 6,001"},  {"b1f", -1, "6000.50", "$ 6,001"}, {"c1f", -1, "6000.50", "$ 6,001"},
      {"d2f", -1, "12.5", "$ 13"},       {"a8f", -1, "250.5", "$ 250.50"}, {"a16f", -1, "1234.5", "$ 1,234.50"},
      {"g1m", -1, "0", "$ 0"},           {"b9m", -1, "0", "$ .00"},        {"c1m", -1, "-1200.4", "-$ 1,200"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    QWidget* e = W(r.box, r.index).widget();
    e->setFocus();
    QTest::keyClicks(e, QString::fromLatin1(r.typed));
    EXPECT_EQ(T(r.box, r.index), QLatin1String(r.typed)) << "as typed until it is left";
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(T(r.box, r.index), QLatin1String(r.shown));
    EXPECT_NE(ws->focusWidget(), e);
  }
  EXPECT_TRUE(messages.empty());
  Put("g1m", "$");
  Put("b9m", "$");
  Put("c1m", "$");

  // A slip stays as typed, named as it is left, the focus back in its box.
  QWidget* slip = W("b1m").widget();
  slip->setFocus();
  QTest::keyClicks(slip, QStringLiteral("12a4"));
  QTest::keyClick(slip, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"12a4\", Which Is No Number"))) << messages[0].text.toStdString();
  EXPECT_EQ(T("b1m"), "12a4");
  EXPECT_EQ(ws->focusWidget(), slip);
  Put("b1m", "$");
  messages.clear();

  // Typed and not left: Calculate reads it and shows what it counted.
  type("a1m", 0, "3000.49");
  EXPECT_EQ(T("a1m", 0), "3000.49");
  calculate();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(T("a1m", 0), "$ 3,000");
  EXPECT_EQ(T("f1f"), "$ 18,003");
  EXPECT_EQ(T("f1m"), "$ 3,000");
  EXPECT_EQ(T("h2f"), "$ 13");
  EXPECT_EQ(T("a1f", 0), "$ 6,001");
  EXPECT_EQ(T("a8f"), "$ 250.50");
  EXPECT_TRUE(ws->IsCalculated());

  // The paper prints the three figures the boxes show and their total.
  ws->PreviewPrintWS_Click();
  const QStringList pages = pdfpages::Read(VS().Doc());
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_EQ(pages[0].count(QStringLiteral("$ 6,001")), 3) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("$ 18,003")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("6,000")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("6000")));
  Forms::Unload<FormVS>();

  // The file keeps what the boxes show.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cents.ZPK"));
  ASSERT_TRUE(Forms::Get<Form1>().SaveData(path));
  Put("a1f", "$ 1", 0);
  Put("a16f", "$ 1");
  ASSERT_TRUE(Forms::Get<Form1>().OpenData(path));
  EXPECT_EQ(T("a1f", 0), "$ 6,001");
  EXPECT_EQ(T("a1m", 0), "$ 3,000");
  EXPECT_EQ(T("a16f"), "$ 1,234.50");
}

// The current marriage's maintenance lines are put as the court reads them
// by the calculation, whatever was typed: an amount below zero on a
// received line is paid, on a paid line received, moved to the parent's
// other line to the cent; each line 3 stays as typed lines count it. A line
// below zero beside an amount the other way on the parent's other line is
// named, nothing changed. Wages of 4,000 (father) and 3,000 (mother); each
// row worked by hand.
TEST_F(MainWindowTest, CurrentMaintenanceIsPutOnTheLinesTheCourtReads) {
  main->Show();
  ws->Show();
  Children({{"Ann", "4"}});
  struct Row {
    const char* what;
    // Lines 1d and 2g of the current marriage as typed (or, for an earlier
    // edition's sheet, as its Get Data wrote them): father's, mother's.
    bool typed;
    const char *d1f, *f2f, *d1m, *f2m;
    // As the calculation leaves them, then lines 1g, 2i and 3 of each.
    const char *d1fAfter, *f2fAfter, *d1mAfter, *f2mAfter;
    const char *f1f, *h2f, *a3f, *f1m, *h2m, *a3m;
  };
  const Row rows[] = {
      // An earlier edition's Get Data, the father (the claimant) paying
      // 2,150.40: his 1d and her 2g hold the signed figure. Nets 4,000 -
      // 2,150 = 1,850 and 3,000 + 2,150 = 5,150.
      {"an earlier edition's sheet", false, "-$ 2,150.40", "$", "$", "-$ 2,150.40", "$", "$ 2,150.40", "$ 2,150.40", "$",
       "$ 4,000", "$ 2,150", "$ 1,850", "$ 5,150", "$ 0", "$ 5,150"},
      // Typed with a minus on the mother's received line: she pays 500.
      {"typed below zero received", true, "$ 500.00", "$", "-500", "$", "$ 500", "$", "$", "$ 500.00", "$ 4,500",
       "$ 0", "$ 4,500", "$ 3,000", "$ 500", "$ 2,500"},
      // Both lines of the father below zero: each goes to the other line.
      {"both lines below zero", true, "-100", "-$ 300.50", "$", "$", "$ 300.50", "$ 100.00", "$", "$", "$ 4,301",
       "$ 100", "$ 4,201", "$ 3,000", "$ 0", "$ 3,000"},
      // A minus sign on no amount is no amount below zero: nothing moves,
      // and the line shows the no dollars it counts.
      {"a minus sign on no amount", true, "-0", "$ 300", "$", "$", "$ 0", "$ 300", "$", "$", "$ 4,000", "$ 300",
       "$ 3,700", "$ 3,000", "$ 0", "$ 3,000"},
      // Amounts above zero stay where typed, each showing the whole dollars
      // its line counts.
      {"nothing below zero", true, "$ 100", "$ 300", "$", "$ 0", "$ 100", "$ 300", "$", "$ 0", "$ 4,100", "$ 300",
       "$ 3,800", "$ 3,000", "$ 0", "$ 3,000"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Nets("4000", "3000");
    for (const auto& [box, text] : {std::pair{"d1fCM", r.d1f}, {"f2fCM", r.f2f}, {"d1mCM", r.d1m}, {"f2mCM", r.f2m}}) {
      if (r.typed) type(box, -1, text);
      else Put(box, text);
    }
    messages.clear();
    calculate();
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(T("d1fCM"), QLatin1String(r.d1fAfter));
    EXPECT_EQ(T("f2fCM"), QLatin1String(r.f2fAfter));
    EXPECT_EQ(T("d1mCM"), QLatin1String(r.d1mAfter));
    EXPECT_EQ(T("f2mCM"), QLatin1String(r.f2mAfter));
    EXPECT_EQ(T("f1f"), QLatin1String(r.f1f));
    EXPECT_EQ(T("h2f"), QLatin1String(r.h2f));
    EXPECT_EQ(T("a3f"), QLatin1String(r.a3f));
    EXPECT_EQ(T("f1m"), QLatin1String(r.f1m));
    EXPECT_EQ(T("h2m"), QLatin1String(r.h2m));
    EXPECT_EQ(T("a3m"), QLatin1String(r.a3m));
    // The calculation put the lines once: the sheet stands as calculated.
    EXPECT_TRUE(ws->IsCalculated());
  }

  // A line below zero beside an amount the other way on the same parent's
  // other line, a part of a dollar too: named, the focus on it, the case as
  // it was.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"d1mCM", "f2mCM", "$ 300"}, {"f2fCM", "d1fCM", "$ 300"}, {"d1fCM", "f2fCM", "$ .75"}, {"f2mCM", "d1mCM", "$ .75"}};
  for (const auto& [below, beside, besideText] : refused) {
    SCOPED_TRACE(below);
    Put("d1fCM", "$");
    Put("f2fCM", "$");
    Put("d1mCM", "$");
    Put("f2mCM", "$");
    type(below, -1, "-$ 2,150.40");
    type(beside, -1, besideText);
    main->CalcFlag = 0;
    const CaseState before = CaseState::Capture();
    messages.clear();
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kEntryError);
    EXPECT_EQ(messages[0].text,
              BoxOfItsWindow(W(below)) + QStringLiteral(" Holds \"-$ 2,150.40\", Which Is Below Zero, And ") +
                  BoxOfItsWindow(W(beside)) + QStringLiteral(" Holds \"%1\".").arg(QLatin1String(besideText)) +
                  QStringLiteral(" The Court's Form States Maintenance Received And Maintenance "
                                 "Paid Each As An Amount, Never Below Zero: Please Enter What Is Received As "
                                 "Maintenance Received And What Is Paid As Maintenance Paid."));
    EXPECT_EQ(main->CalcFlag, 1);
    EXPECT_EQ(ws->focusWidget(), W(below).widget());
    // The calculation's own mark of a stop aside, nothing changed.
    main->CalcFlag = 0;
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
        << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
  }
}

// Lines 8b to 9 compare each net with the reserve in the worksheet's box: a
// negative reserve there is refused before anything is computed; 0 is used.
// One child, nets 1000 / 6000 (line 5 $ 1,156): 1156 / 7 = 165.1 and
// 1156 x 6 / 7 = 990.9; with a reserve of 0 neither parent is limited.
TEST_F(MainWindowTest, ANegativeReserveIsRefusedAndZeroIsUsed) {
  Children({{"Ann", "4"}});
  Nets("1000", "6000");
  main->CalculateWS();
  ASSERT_EQ(T("a9NEWf"), "$ 50");  // below the reserve of $ 1,329
  ASSERT_EQ(SelfSupportReserve, "1329");
  for (const char* reserve : {"$ -100", "-0.01"}) {
    SCOPED_TRACE(reserve);
    Put("NeedLimit", reserve);
    Put("a4", "$ 9");
    messages.clear();
    main->CalculateWS();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kEntryError);
    EXPECT_EQ(messages[0].text,
              "The Self-Support Reserve Can Not Be Negative. Please ReEnter The Self-Support Reserve "
              "(Change Self-Support Reserve).");
    EXPECT_EQ(main->CalcFlag, 1);
    EXPECT_EQ(ws->focusWidget(), W("NeedLimit").widget());
    EXPECT_EQ(T("a4"), "$ 9");  // nothing computed
    EXPECT_EQ(T("a9NEWf"), "$ 50");
    EXPECT_EQ(SelfSupportReserve, "1329");  // the reading keeps the reserve in use
    main->AssignWSVars();
    EXPECT_EQ(SelfSupportReserve, "1329");
  }
  Put("NeedLimit", "$ 0");
  messages.clear();
  main->CalculateWS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
  EXPECT_EQ(SelfSupportReserve, "0");
  EXPECT_EQ(T("a5"), "$ 1,156");
  EXPECT_EQ(T("b8NEWf"), "");
  EXPECT_EQ(T("c8NEWf"), "");
  EXPECT_EQ(T("a9NEWf"), "$ 165");
  EXPECT_EQ(T("a9NEWm"), "$ 991");
}

TEST_F(MainWindowTest, ANetIncomeBelowZeroIsRefusedNamingTheParent) {
  // Line 3 below zero would make line 6 give shares such as 1.182 and -.182.
  struct Case {
    const char* taxBox;
    const char* tax;
    const char* parent;
    const char* focusBox;
  } cases[] = {{"a2m", "$ 700", "Mother", "a1m"}, {"a2f", "$ 3,500", "Father", "a1f"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    Children({{"Ann", "7"}});
    Nets("3000", "500");
    Put("a2f", "");
    Put("a2m", "");
    Put(c.taxBox, c.tax);
    Put("a4", "$ 9");
    messages.clear();
    main->CalculateWS();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kEntryError);
    EXPECT_EQ(messages[0].text, QStringLiteral("The %1's Deductions (Line 2) Exceed The %1's Income (Line 1): The "
                                               "Monthly Net Income (Line 3) Is Below Zero. Please Correct The Income "
                                               "Or The Deductions.")
                                    .arg(QLatin1String(c.parent)));
    EXPECT_EQ(main->CalcFlag, 1);
    EXPECT_EQ(ws->focusWidget(), W(c.focusBox, 0).widget());
    EXPECT_EQ(T("a4"), "$ 9");  // nothing computed
  }
  // A net of exactly 0 is a share of 0: calculated.
  Put("a2f", "");
  Put("a2m", "$ 500");
  messages.clear();
  main->CalculateWS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->CalcFlag, 0);
  EXPECT_EQ(T("a3m"), "$ 0");
  EXPECT_EQ(T("a4"), "$ 3,000");
}

TEST_F(MainWindowTest, ExtrapolationMarkerAndThePriorTableFrame) {
  Children({{"Ann", "4"}});
  Nets("6000", "6001");
  main->CalculateWS();
  EXPECT_FALSE(W("ExText").Visible());
  ws->C("Linear").Click();
  EXPECT_TRUE(W("ExText").Visible());
  Nets("6000", "6000");
  main->CalculateWS();
  EXPECT_FALSE(W("ExText").Visible());
  ws->C("Dont").Click();

  EXPECT_FALSE(W("Frame2").Visible());
  Forms::Get<Form1>().C("OldTable").Click();
  main->CalculateWS();
  EXPECT_TRUE(W("Frame2").Visible());
  Forms::Get<Form1>().C("Current").Click();
  main->CalculateWS();
  EXPECT_FALSE(W("Frame2").Visible());
}

// --- Clear Sheet -------------------------------------------------------------------

TEST_F(MainWindowTest, ClearSheetEmptiesTheWorksheetAfterYes) {
  Children({{"Ann", "4"}, {"Bob", "6"}});
  Nets("3000", "2000");
  Put("County", "King");
  Put("OFText", "Other factors");
  Put("NText", "Spouse", 3);
  Put("a6f", ".5");
  Put("k16m", "$ 5");
  W("ProposedOption", 2).SetValue(1);
  W("DeviationCheck", 9).SetValue(1);
  main->CalculateWS();
  W("ExText").SetVisible(true);

  answerYes = false;
  main->Clear_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Are You Sure That You Want To Delete All Entries In This Worksheet?");
  EXPECT_EQ(messages[0].title, "Warning");
  EXPECT_EQ(T("County"), "King");
  EXPECT_EQ(T("a1f", 0), "3000");

  answerYes = true;
  main->Clear_Click();
  for (const WorksheetFieldInfo& f : WorksheetFields()) {
    const bool share = QLatin1String(f.name) == QLatin1String("a6f") || QLatin1String(f.name) == QLatin1String("a6m");
    EXPECT_EQ(T(f.name, f.index), share ? QString() : QStringLiteral("$")) << f.name << f.index;
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(T("ChildText", k), "");
    EXPECT_EQ(T("Age", k), "");
    EXPECT_EQ(T("CSupport", k), "");
    EXPECT_EQ(W("ProposedOption", k).Value(), 0);
  }
  EXPECT_EQ(T("County"), "");
  EXPECT_EQ(T("OFText"), "");
  EXPECT_EQ(T("NText", 3), "");
  EXPECT_EQ(W("DeviationCheck", 9).Value(), 0);
  EXPECT_FALSE(W("ExText").Visible());
  // The reserve and the number of children stay; so do the numbers.
  EXPECT_EQ(T("NeedLimit"), "$ 1,329");
  EXPECT_EQ(T("NewNumKids"), "2");
  EXPECT_EQ(WSVars.a1f[0], 3000.0);

  messages.clear();
  main->CalculateWSCommand_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kNoChildren);
}

}  // namespace

namespace {

// Every box, choice and check box of the order summary.
std::map<QString, QString> SummaryState() {
  std::map<QString, QString> state;
  for (const auto& c : Forms::Get<Form15>().Controls()) {
    if (c->kind() == CtlKind::TextBox) state[c->Name()] = c->Text();
    if (c->kind() == CtlKind::Option || c->kind() == CtlKind::Check) state[c->Name()] = QString::number(c->Value());
  }
  return state;
}

// Something in every box, every choice and check box on.
void FillSummary() {
  for (const auto& c : Forms::Get<Form15>().Controls()) {
    if (c->kind() == CtlKind::TextBox) c->SetText(QStringLiteral("x ") + c->Name());
    if (c->kind() == CtlKind::Check) c->SetValue(1);
  }
  for (const char* option : {"FatherFiled", "SupCourt", "ModOrder", "MotherPayor", "PostYes", "DollarYes",
                             "FatherPrev", "PhaseYes"})
    Forms::Get<Form15>().C(QLatin1String(option)).SetValue(1);
}

TEST_F(MainWindowTest, SummaryGetDataFillsTheListedBoxesFromTheWorksheetAndNoOther) {
  Forms::Get<Form1>().C(QStringLiteral("NumChild")).SetText(QStringLiteral("2"));
  Forms::Get<Form1>().C(QStringLiteral("MinChild")).SetText(QStringLiteral("2"));
  Put("NameFather", "Robert Quill");
  Put("NameMother", "Anna Quill");
  Put("CaseNumber", "20-3-01234-5");
  Put("County", "King");
  Children({{"Ann", "13"}, {"Bob", "7"}});
  Nets("4000", "2000");
  // Both columns of every line 11a to 11f, with cents.
  Put("a9f", "$ 299.50");
  Put("a9m", "$ 100.50");
  Put("b9f", "$ 40.00");
  Put("b9m", "$ 60.50");
  Put("c9f", "$ 12.49");
  Put("c9m", "$ 7.50");
  Put("d9f", "$ 50");
  Put("d9m", "$ 25.25");
  Put("e9f", "$ .50");
  Put("e9m", "$ .49");
  Put("f9f", "$ 1,000.75");
  Put("f9m", "$ 333.33");
  Put("SText", "Tutoring", 1);
  Put("SText", "Camp", 2);
  Put("SText", "", 3);
  FillSummary();
  std::map<QString, QString> expected = SummaryState();

  main->GetData_Click();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? std::string() : messages[0].text.toStdString());
  // Combined 6,000 with two children: 795 for each child (the 2019 table's
  // 6,000 row). Each of lines 11a to 11f adds both columns as the worksheet
  // shows them, in whole dollars, halves away from zero: 300 + 101 = 401,
  // 40 + 61 = 101, 12 + 8 = 20, 50 + 25 = 75, 1 + 0 = 1, 1,001 + 333 = 1,334.
  const std::map<QString, QString> filled = {
      {"FatherName", "Robert Quill"}, {"MotherName", "Anna Quill"}, {"CauseNumber", "20-3-01234-5"},
      {"County", "King"},             {"NumChildren", "2"},         {"Age1", "7"},
      {"Age2", "13"},                 {"Age3", ""},                 {"Age4", ""},
      {"Age5", ""},                   {"sum5", "$ 4,000"},          {"sum6", "$ 2,000"},
      {"ob1", "$ 795"},               {"ob2", "$ 795"},             {"ob3", "$ "},
      {"ob4", "$ "},                  {"ob5", "$ "},                {"sum8", T("d8")},
      {"sum9a", "$ 401"},             {"sum9b", "$ 101"},           {"sum9c", "$ 20"},
      {"sum9d", "$ 75"},              {"sum9e", "$ 1"},             {"sum9f", "$ 1334"},
      {"sum9dtext", "Tutoring"},      {"sum9etext", "Camp"},        {"Sum9ftext", ""},
  };
  for (const auto& [name, text] : filled) {
    ASSERT_TRUE(expected.count(name)) << name.toStdString();
    expected[name] = text;
  }
  const auto state = SummaryState();
  for (const auto& [name, text] : expected)
    EXPECT_EQ(state.at(name), text) << name.toStdString();
}

TEST_F(MainWindowTest, SummaryGetDataWithoutChildrenReturnsToTheWorksheetAndCopiesNothing) {
  Form15& summary = ShowSummary();
  Children({});
  Nets("4000", "2000");
  FillSummary();
  const auto before = SummaryState();
  main->GetData_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kNoChildren);
  EXPECT_EQ(SummaryState(), before);
  EXPECT_TRUE(ws->isVisible());
  EXPECT_FALSE(summary.isVisible());
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_FALSE(Shown("Picture4"));
  EXPECT_FALSE(Shown("Picture5"));
}

// "Clear Form" gives back the blank summary as it first opened: every box
// empty, each amount box its "$", every answer and check box off. Only what
// the person chose of who filed, and a "N/A" answer, stay as they were.
TEST_F(MainWindowTest, SummaryClearFormBlanksTheListedBoxesAndKeepsWhoFiled) {
  std::map<QString, QString> expected = SummaryState();  // as opened
  FillSummary();
  // The other side of each kept choice: the mother filed, and the dollar
  // question was answered "N/A".
  Form15& summary = Forms::Get<Form15>();
  summary.C(QStringLiteral("MotherFiled")).SetValue(1);
  summary.C(QStringLiteral("Option3")).SetValue(1);
  ASSERT_NE(SummaryState(), expected);
  struct Kept {
    const char* what;
    const char* box;
    const char* value;
  };
  for (const Kept& k : {Kept{"who filed: not the father", "FatherFiled", "0"},
                        Kept{"who filed: the mother", "MotherFiled", "1"},
                        Kept{"the dollar question's N/A", "Option3", "1"},
                        Kept{"the previous order's N/A, not chosen", "Option2", "0"},
                        Kept{"the phase-in's N/A, not chosen", "Option1", "0"}})
    expected[QLatin1String(k.box)] = QLatin1String(k.value);
  main->ClearSummary_Click();
  EXPECT_TRUE(messages.empty());  // nothing is asked
  const std::map<QString, QString> after = SummaryState();
  for (const auto& [box, value] : expected) EXPECT_EQ(after.at(box), value) << box.toStdString();
  EXPECT_EQ(after.size(), expected.size());
}

TEST_F(MainWindowTest, SummaryToolbarButtonsRunTheirCommands) {
  Form15& summary = ShowSummary();
  FillSummary();
  M("ClearSummary").RunClick();
  EXPECT_EQ(summary.C(QStringLiteral("sum12")).Text(), "$");
  Children({{"Ann", "7"}});
  Nets("4000", "2000");
  M("GetData").RunClick();
  EXPECT_EQ(summary.C(QStringLiteral("sum5")).Text(), "$ 4,000");
  EXPECT_TRUE(summary.isVisible());
  M("ReturnSummary").RunClick();
  EXPECT_TRUE(ws->isVisible());
  EXPECT_FALSE(summary.isVisible());
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_FALSE(Shown("Picture5"));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
