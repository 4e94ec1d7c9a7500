// Window fitting: the factors for injected screens, the monitor adjustment,
// the button theme and the colour scheme mapping.
#include "WindowTest.h"
#include "shell/Display.h"

namespace {

// Sizes are design units before fitting. The entries differ where the tests need it: "Title" has
// system colours and a font size, "Plain" has fixed colours, "Themed" has the tag that lets a
// button take the theme and "Plainbutton" has none, and "Rule" is a line, which fitting must leave
// alone.
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Label, .name = "Title", .left = 100, .top = 200, .width = 3000, .height = 300,
     .caption = "Title", .fontSize = 10, .foreColor = SysColor::ActiveTitleBar, .backColor = SysColor::ButtonFace},
    {.kind = CtlKind::Label, .name = "Plain", .left = 100, .top = 600, .width = 3000, .height = 300,
     .foreColor = 0, .backColor = 0xFFFFFF},
    {.kind = CtlKind::Button, .name = "Themed", .left = 100, .top = 1000, .width = 1500, .height = 400,
     .caption = "Go", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Plainbutton", .left = 1800, .top = 1000, .width = 1500, .height = 400,
     .caption = "Go"},
    {.kind = CtlKind::Line, .name = "Rule", .left = 0, .top = 1500, .width = 3000, .height = 1500},
};

class Sample : public Form {
 public:
  // ScaleForm treats some windows by name, so a test passes "FormVS" or "Form5" here to reach
  // those cases with the same controls.
  explicit Sample(const char* name = "Sample") : Form(name, "Sample", 6000, 4000, kDesign) {}
};

class ScaleFormTest : public WindowTest {};

TEST_F(ScaleFormTest, FactorsForScreens) {
  struct Case { int w, h; float tpp; double x, y, min; };
  // The factors are the screen in twips over 12000 by 9000, which is 800 by 600 at 15 twips a
  // pixel. So 1920 x 15 / 12000 gives 2.4 and 1080 x 15 / 9000 gives 1.8, and the smaller is the
  // third figure. 640 pixels give 0.8 at 15 twips but 0.64 at 12.
  const Case cases[] = {
      {800, 600, 15, 1, 1, 1},          {1024, 768, 15, 1.28, 1.28, 1.28},
      {1920, 1080, 15, 2.4, 1.8, 1.8},  {640, 480, 15, 0.8, 0.8, 0.8},
      {640, 480, 12, 0.64, 0.64, 0.64}, {1280, 960, 12, 1.28, 1.28, 1.28},
  };
  for (const Case& c : cases) {
    SetScreenOverride(ScreenOf(c.w, c.h, c.tpp));
    Sample f;
    ScaleForm(f);
    // Each ScaleForm call sets these shared factors anew, so they are read before the next window
    // is fitted.
    EXPECT_DOUBLE_EQ(ScaleX, c.x) << c.w << "x" << c.h << "@" << c.tpp;
    EXPECT_DOUBLE_EQ(ScaleY, c.y) << c.w << "x" << c.h << "@" << c.tpp;
    EXPECT_DOUBLE_EQ(ScaleMin, c.min) << c.w << "x" << c.h << "@" << c.tpp;
    EXPECT_FLOAT_EQ(ScreenWidthPx, float(c.w));
  }
}

// Here X is 2.4 and Y is 1.8. Lefts and widths take X, tops and heights take Y, and the font takes
// the smaller: 10 x 1.8 is 18. Of the window's own place only the top moves, 600 to 1080.
TEST_F(ScaleFormTest, PositionsWidthsAndFontsScaleAndTheWindowLeftStays) {
  SetScreenOverride(ScreenOf(1920, 1080, 15));
  Sample f;
  f.SetLeft(300);
  f.SetTop(600);
  ScaleForm(f);
  const Control& t = f.C("Title");
  EXPECT_FLOAT_EQ(t.Left(), 240);
  EXPECT_FLOAT_EQ(t.Top(), 360);
  EXPECT_FLOAT_EQ(t.Width(), 7200);
  EXPECT_FLOAT_EQ(t.Height(), 540);
  EXPECT_DOUBLE_EQ(t.Font().size, 18);
  EXPECT_FLOAT_EQ(f.Width(), 14400);
  EXPECT_FLOAT_EQ(f.Left(), 300);
  EXPECT_FLOAT_EQ(f.Top(), 1080);
  // A line has no position: untouched.
  EXPECT_FLOAT_EQ(f.C("Rule").X2(), 3000);
}

// The tabbed and business windows move their controls' lefts by the smaller
// factor, and grow their widths by it too: grown by the width's factor, a
// box ran over the next one on every screen wider than 4:3. Up and down
// they follow the height's factor; the window itself grows as any does.
TEST_F(ScaleFormTest, TabbedWindowsGrowAcrossByTheFactorTheirLeftsMoveBy) {
  struct Case { int w, h; double across, down; };
  // The last screen is narrower than 4:3, so there the width's factor, 1.6, is the smaller one and
  // the heights grow by more than the widths.
  const Case cases[] = {{1920, 1080, 1.8, 1.8}, {1366, 768, 1.28, 1.28}, {1280, 1024, 1.6, 1024.0 / 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    SetScreenOverride(ScreenOf(c.w, c.h, 15));
    Sample f;
    ScaleTabbedForm(f);
    const Control& t = f.C("Title");
    EXPECT_FLOAT_EQ(t.Left(), float(100 * c.across));
    EXPECT_FLOAT_EQ(t.Width(), float(3000 * c.across));
    EXPECT_FLOAT_EQ(t.Top(), float(200 * c.down));
    EXPECT_FLOAT_EQ(t.Height(), float(300 * c.down));
    // Two buttons side by side stay apart.
    const Control& a = f.C("Themed");
    const Control& b = f.C("Plainbutton");
    // At 1920 by 1080 the left button ends at 180 + 2700 = 2880 and the right one starts at 3240,
    // so the design gap of 200 becomes 360. With widths grown by 2.4 the left one would end at
    // 3780, past that start.
    EXPECT_FLOAT_EQ(b.Left() - (a.Left() + a.Width()), float(200 * c.across));
    EXPECT_FLOAT_EQ(f.Width(), float(6000 * c.w / 800.0));
  }
}

TEST_F(ScaleFormTest, MonitorAdjustmentRange) {
  struct Case { const char* adj; double factor; };
  // Both ends of the range, 0.5 and 1, are accepted. A value outside it is not moved to the nearer
  // end: 0.49 counts as 1, as do text and an empty setting.
  const Case cases[] = {{"0.8", 0.8}, {"0.49", 1}, {"1.2", 1}, {"0.5", 0.5}, {"1", 1}, {"x", 1}, {"", 1}};
  for (const Case& c : cases) {
    Set("Paxwold_Wa", "MonAdj", c.adj);
    Sample f;
    ScaleForm(f);
    EXPECT_DOUBLE_EQ(ScaleX, c.factor) << c.adj;
    EXPECT_DOUBLE_EQ(ScaleMin, c.factor) << c.adj;
  }
}

TEST_F(ScaleFormTest, ThePreviewWindowIsFittedWithoutTheAdjustment) {
  Set("Paxwold_Wa", "MonAdj", "0.8");
  Sample f("FormVS");
  ScaleForm(f);
  EXPECT_DOUBLE_EQ(ScaleX, 1.0);
}

TEST_F(ScaleFormTest, ResultsWindowFontFactorOn1280By960) {
  struct Case { float tpp; const char* adj; double font; double minAfter; };
  // "Form5" has a font factor slightly below the screen's: 1.24 against 1.28, and 1.58 against
  // 1.6. The adjustment multiplies the font factor, 1.24 x 0.8 = 0.992, yet ScaleMin is 1.28
  // afterwards, without the adjustment.
  const Case cases[] = {{12, "1", 1.24, 1.28}, {15, "1", 1.58, 1.6}, {12, "0.8", 0.992, 1.28}};
  for (const Case& c : cases) {
    SetScreenOverride(ScreenOf(1280, 960, c.tpp));
    Set("Paxwold_Wa", "MonAdj", c.adj);
    Sample f("Form5");
    ScaleForm(f);
    EXPECT_NEAR(f.C("Title").Font().size, 10 * c.font, 1e-4) << c.tpp << " " << c.adj;
    EXPECT_NEAR(ScaleMin, c.minAfter, 1e-9) << c.tpp << " " << c.adj;
  }
}

TEST_F(ScaleFormTest, SchemeMappingBothWaysAndAZeroTextColourStays) {
  Set("Quorvantel2020", "ScreenDefault", "QV");
  Sample qv;
  ScaleForm(qv);
  EXPECT_EQ(qv.C("Title").ForeColor(), 0xC00001u);
  EXPECT_EQ(qv.C("Title").BackColor(), QvBackColor);
  EXPECT_EQ(qv.C("Plain").ForeColor(), 0u);
  EXPECT_EQ(qv.C("Plainbutton").ForeColor(), 1u);  // button text maps to 1, not 0

  // A new window is needed, as the first one already carries the mapped colours. This one starts
  // from the design's system colours, which "Sys" keeps.
  Set("Quorvantel2020", "ScreenDefault", "Sys");
  Sample sys;
  ScaleForm(sys);
  EXPECT_EQ(sys.C("Title").ForeColor(), SysColor::ActiveTitleBar);
  EXPECT_EQ(sys.C("Title").BackColor(), SysColor::ButtonFace);
  EXPECT_EQ(sys.C("Plain").ForeColor(), 0u);

  // The way back: 1 stands for button text under "QV", so it can be told from a fixed black of 0,
  // which neither scheme changes.
  EXPECT_EQ(MapSchemeForeColor("Sys", 1), SysColor::ButtonText);
  EXPECT_EQ(MapSchemeBackColor("other", SysColor::ButtonFace), SysColor::ButtonFace);
}

TEST_F(ScaleFormTest, ButtonThemeFromSettingsThenSchemeAndBadValuesKeepTheDesign) {
  Set("Quorvantel2020", "BackColor", "14215661");  // 0xD8E9ED
  Set("Quorvantel2020", "ThemeColor", "255");
  Set("Quorvantel2020", "VisualStyle", "True");
  Set("Quorvantel2020", "BorderStyle", "3");
  Set("Quorvantel2020", "ScreenDefault", "Sys");
  Sample f;
  ScaleForm(f);
  const Control& b = f.C("Themed");
  EXPECT_EQ(b.BackColor(), SysColor::ButtonFace);  // the scheme runs after the theme
  EXPECT_EQ(b.ThemeColor(), 255u);
  EXPECT_TRUE(b.UseVisualStyles());
  EXPECT_EQ(b.BorderStyle(), 3);
  EXPECT_EQ(f.C("Plainbutton").ThemeColor(), 0x808080u);  // untagged: not themed

  // Each unusable value falls back by itself to what an unthemed button has. A new window is
  // fitted because the first already holds 255 and style 3.
  Set("Quorvantel2020", "ThemeColor", "abc");
  Set("Quorvantel2020", "BorderStyle", "x");
  Set("Quorvantel2020", "VisualStyle", "maybe");
  Sample g;
  ScaleForm(g);
  EXPECT_EQ(g.C("Themed").ThemeColor(), 0x808080u);
  EXPECT_EQ(g.C("Themed").BorderStyle(), 5);
  EXPECT_FALSE(g.C("Themed").UseVisualStyles());

  // A border style outside the picker's styles is the default, 5.
  for (const char* border : {"-3", "2", "6", "40000", "99999999999", "1e400", "4", "3"}) {
    Set("Quorvantel2020", "BorderStyle", border);
    Sample h;
    ScaleForm(h);
    const int expected = QByteArray(border) == "4" ? 4 : QByteArray(border) == "3" ? 3 : 5;
    EXPECT_EQ(h.C("Themed").BorderStyle(), expected) << border;
  }
}

// ScaleForm multiplies the sizes it finds and does not remember an earlier fitting: 3000 becomes
// 3840, then 4915.2. Code that shows a window again must therefore not fit it again.
TEST_F(ScaleFormTest, FittingTwiceScalesTwice) {
  SetScreenOverride(ScreenOf(1024, 768, 15));
  Sample f;
  ScaleForm(f);
  ScaleForm(f);
  EXPECT_NEAR(f.C("Title").Width(), 3000 * 1.28 * 1.28, 0.01);
}

}  // namespace
