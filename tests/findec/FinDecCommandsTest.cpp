// The financial declaration's commands: Calculate, Clear, the file commands,
// Get Data and Estimate Taxes from the express case, the preview, showing the
// declaration and closing it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>
#include <cfloat>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CaseEntry.h"
#include "FinDecFixture.h"
#include "MemoryStops.h"
#include "NonRegularFiles.h"
#include "StoppedSave.h"
#include "case/CaseState.h"
#include "case/Form1.h"
#include "findec/FinDecFile.h"
#include "findec/PrintFinDec.h"
#include "platform/SafeFile.h"
#include "platform/SafeFileSeams.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "PdfPages.h"
#include "courtforms/FinDecForm.h"
#include "platform/Settings.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "shell/BoxNames.h"
#include "shell/SettingNames.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form9.h"

namespace {

// The declarant's name line (page 1) and monthly wage line (page 2) of a
// written declaration, as its pages read.
std::pair<QString, QString> NameAndWages(const QStringList& pages) {
  QString name, wages;
  for (const QString& l : pages[0].split(QLatin1Char('\n')))
    if (l.contains(QStringLiteral("Name:"))) name = l.simplified();
  for (const QString& l : pages[1].split(QLatin1Char('\n')))
    if (l.contains(QStringLiteral("Monthly wage / salary"))) wages = l.simplified();
  return {name, wages};
}

class FinDecCommandsTest : public FinDecFixture {
 protected:
  // Every box's text and both check boxes' values.
  std::map<QString, QString> Sheet() {
    std::map<QString, QString> s;
    for (const auto& c : fd->Controls()) {
      if (c->kind() == CtlKind::TextBox) s[c->Name()] = c->Text();
      if (c->kind() == CtlKind::Check || c->kind() == CtlKind::Option) s[c->Name()] = QString::number(c->Value());
    }
    return s;
  }
  // A different text in every box, the check boxes ticked.
  void FillEverything() {
    int k = 0;
    for (const char* n : Form12::TextBoxes()) Put(n, QStringLiteral("Text %1 of %2, caf\u00E9").arg(++k).arg(n));
    for (const char* n : Form12::AmountBoxes()) {
      ++k;
      Put(n, QStringLiteral("$ %1,%2.25").arg(k).arg(k % 1000, 3, 10, QLatin1Char('0')));
    }
    W("X23a").SetValue(1);
    W("X23b").SetValue(1);
  }
  QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

// --- Calculate --------------------------------------------------------------------------

TEST_F(FinDecCommandsTest, CalculateReadsEveryAmountBoxAndWritesTheTotals) {
  struct Entry {
    const char* box;
    const char* typed;
    const char* after;  // the box's text after the read
    double field;
  };
  const Entry entries[] = {
      {"a31p", "$ 1,234.56", "$ 1,234.56", 1234.56}, {"b31p", "1,000", "1,000", 1000}, {"c31p", " 12 ", " 12 ", 12},
      {"e31p", "-250", "-250", -250},                {"d31p", "", "$", 0},      {"a31r", "", "$", 0},
      {"d31rCurrent", "10.50", "10.50", 10.5},       {"e31r", "10.25", "10.25", 10.25},
      {"a32p", "$ 3,000", "$ 3,000", 3000},          {"h32p", "500", "$ 3,000", 3000},  // a typed total is overwritten
      {"a51", "100.40", "100.40", 100.4},            {"a52", "100.40", "100.40", 100.4},
      {"a511m", "0.5", "0.5", 0.5},                  {"a511b", "9,000", "9,000", 9000},
      {"d23", "", "$", 0},                           {"a61", "2.5", "2.5", 2.5},
  };
  for (const Entry& e : entries) Put(e.box, e.typed);
  main->CalculateFD_Click();
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.box);
    EXPECT_EQ(T(e.box), e.after);
    ASSERT_NE(FinDecVars.Find(e.box), nullptr);
    EXPECT_NEAR(FinDecVars.Find(e.box)->value_or(-1), e.field, 1e-9);
  }
  struct Shown {
    const char* box;
    const char* text;
  };
  const Shown totals[] = {
      {"f31p", "$ 1,997"},  {"b33p", "$ 1,997"},    {"f31r", "$ 21"},  {"b33r", "$ 21"},   {"h32p", "$ 3,000"},
      {"c33p", "$ 3,000"},  {"h32r", "$ 0"},      {"c33r", "$ 0"},   {"a33p", "-$ 1,003"}, {"a33r", "$ 21"},
      {"a1", "-$ 1,003"},   {"d51", "$ 100"},     {"g52", "$ 100"},  {"a59", "$ 200"},   {"b1", "$ 200"},
      {"h511", "$ 1"},      {"c1", "$ 1"},        {"d1", "$ 201"},   {"e1", "$ 21"},     {"b63", "$ 3"},
      {"a45", "$ 0"},       {"f34p", "$ 0"},      {"c35r", "$ 0"},
  };
  // Each total adds the figures as they print: 1,235 + 1,000 + 12 - 250 less
  // 3,000 is -1,003; 100 + 100 is 200, and 200 + 1 on line 4 is 201.
  for (const Shown& s : totals) EXPECT_EQ(T(s.box), s.text) << s.box;
  EXPECT_EQ(*FinDecVars.a33p, -1003);
  // The 3C copies show the totals but have no field.
  EXPECT_EQ(FinDecVars.Find("b33p"), nullptr);

  // A total read back from its box is its whole-dollar amount.
  main->AssignFDVars();
  EXPECT_EQ(*FinDecVars.a33p, -1003);
  EXPECT_EQ(*FinDecVars.a59, 200);
}

// The current marriage's maintenance is put as the court reads it, on every
// road that opens or reads the declaration: an earlier edition's Get Data
// wrote the express window's signed figure on the declarant's received line
// and the other party's paid line. The claimant declares, earns 2,500 a
// month and pays 2,150.40 ($2,150); the other party earns 4,000. By hand:
// the declarant's gross $2,500, deductions $2,150, net $350; the other
// party's gross 4,000 + 2,150 = $6,150, net $6,150 (the nets the earlier
// lines gave). A line below zero beside an amount the other way on the same
// party's other line is named, and the declaration is not totalled.
TEST_F(FinDecCommandsTest, CurrentMaintenanceIsPutOnTheLinesTheCourtReads) {
  Put("a31p", "$ 2,500");
  Put("a31r", "$ 4,000");
  Put("d31pCurrent", "-$ 2,150.40");
  Put("f32rCurrent", "-$ 2,150.40");
  const QString path = Path("Earlier.FIN");
  ASSERT_TRUE(fd->SaveFinDec(path));
  const QByteArray bytes = Bytes(path);
  ASSERT_EQ(bytes.count("-$ 2,150.40"), 2);
  main->ClearFDEntries();
  messages.clear();
  ASSERT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(T("d31pCurrent"), "$");
  EXPECT_EQ(T("f32pCurrent"), "$ 2,150.40");
  EXPECT_EQ(T("d31rCurrent"), "$ 2,150.40");
  EXPECT_EQ(T("f32rCurrent"), "$");
  EXPECT_FALSE(fd->HasUnsavedEntries());
  EXPECT_EQ(Bytes(path), bytes) << "the file is as it was";
  main->CalculateFD_Click();
  EXPECT_TRUE(messages.empty());
  for (const auto& [box, text] : {std::pair{"f31p", "$ 2,500"}, {"h32p", "$ 2,150"}, {"a33p", "$ 350"},
                                  {"f31r", "$ 6,150"}, {"h32r", "$ 0"}, {"a33r", "$ 6,150"}})
    EXPECT_EQ(T(box), text) << box;

  // Typed below zero on the other party's paid line beside what it receives.
  Put("f32rCurrent", "-$ 100");
  const auto before = Sheet();
  main->CalculateFD_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            BoxOfItsWindow(W("f32rCurrent")) + QStringLiteral(" Holds \"-$ 100\", Which Is Below Zero, And ") +
                BoxOfItsWindow(W("d31rCurrent")) +
                QStringLiteral(" Holds \"$ 2,150.40\". The Court's Form States Maintenance Received And Maintenance "
                               "Paid Each As An Amount, Never Below Zero: Please Enter What Is Received As "
                               "Maintenance Received And What Is Paid As Maintenance Paid."));
  EXPECT_EQ(Sheet(), before);
  EXPECT_EQ(fd->focusWidget(), W("f32rCurrent").widget());
}

// An amount no box can carry ("3e38", which the old reading took past the
// float range) is named, and no total is worked out from it.
TEST_F(FinDecCommandsTest, AmountsBeyondTheFloatRangeAreNamedNotTotalled) {
  for (const char* b : {"a31p", "b31p", "c31p", "a51", "b51"}) Put(b, "3e38");
  const FinDecFields kept = FinDecVars;
  messages.clear();
  main->CalculateFD_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Holds \"3e38\", Which Is No Number")) << messages[0].text.toStdString();
  EXPECT_EQ(FinDecVars.f31p, kept.f31p);
  EXPECT_EQ(T("a31p"), "3e38");
}

// A declaration file keeps the words of an amount box as they were saved (an
// open puts them in without a word). The first command that reads the
// declaration names the box and stops: no box, figure or other part of the
// case changes, and the words are never counted as $0 nor turned into "$".
// A box the user cannot type in (here one hidden) is named the same way, by
// the reading itself, whoever calls it.
TEST_F(FinDecCommandsTest, WordsAnOpenPutInAnAmountBoxAreNamedByTheFirstCommandThatReadsThem) {
  Put("a31p", "$ 1,200");
  Put("a51", "$ 100");
  main->CalculateFD_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(T("f31p"), "$ 1,200");
  struct Row {
    const char* box;
    const char* words;
    bool hidden;
  };
  const Row rows[] = {{"b31p", "three hundred", false}, {"a51", "1o", false}, {"c31p", "abc", true}};
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Calculate", [this] { main->CalculateFD_Click(); }},
      {"the petitioner choice", [this] { fd->FDPetit_Click(); }},
      {"Preview", [this] { fd->PreviewFinDec_Click(); }},
      {"the reading itself", [this] { EXPECT_FALSE(main->AssignFDVars()); }},
  };
  for (const Row& r : rows) {
    const QString kept = T(r.box);
    {
      const Form::HandlerSuspension quiet(*fd);  // as an open fills the boxes
      Put(r.box, r.words);
    }
    W(r.box).SetVisible(!r.hidden);
    for (const Command& c : commands) {
      if (!r.hidden && QLatin1String(c.name) == QLatin1String("the reading itself")) continue;
      SCOPED_TRACE(std::string(r.box) + " by " + c.name);
      QStringList before;
      for (const auto& o : fd->Controls())
        if (o->kind() == CtlKind::TextBox) before << o->Text();
      const FinDecFields figures = FinDecVars;
      const CaseState state = CaseState::Capture();
      const QString previewKind = PreviewKind;
      messages.clear();
      c.run();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].title, "Entry Error");
      EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(" Of The Financial Declaration Holds \"%1\", Which Is No "
                                                          "Number. Please ReEnter It.")
                                                .arg(QLatin1String(r.words))))
          << messages[0].text.toStdString();
      QStringList after;
      for (const auto& o : fd->Controls())
        if (o->kind() == CtlKind::TextBox) after << o->Text();
      EXPECT_EQ(after, before);
      EXPECT_EQ(T(r.box), r.words);
      EXPECT_EQ(FinDecVars, figures);
      EXPECT_TRUE(CaseState::Differences(state, CaseState::Capture()).isEmpty());
      EXPECT_EQ(PreviewKind, previewKind);
    }
    W(r.box).SetVisible(true);
    Put(r.box, kept);
  }
  // Mended, the declaration is read and totalled again; words a file left in
  // a total's box are worked over, not named.
  {
    const Form::HandlerSuspension quiet(*fd);
    Put("f31p", "lots");
  }
  messages.clear();
  main->CalculateFD_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(T("f31p"), "$ 1,200");
}

// The hidden petitioner and respondent options read and total the declaration
// when chosen; the declarant options do nothing by themselves.
TEST_F(FinDecCommandsTest, TheHiddenPartyOptionsRecalculate) {
  Put("a31p", "1,000");
  W("FDFather").SetValue(1);
  EXPECT_EQ(T("f31p"), "$");
  W("FDRespond").SetValue(1);
  EXPECT_EQ(T("f31p"), "$ 1,000");
  EXPECT_EQ(*FinDecVars.a31p, 1000);
}

// --- Clear ---------------------------------------------------------------------------------

TEST_F(FinDecCommandsTest, ClearEmptiesTheDeclarationOnlyAfterYes) {
  FillEverything();
  W("FDFather").SetValue(1);
  const auto filled = Sheet();

  answerYes = false;
  main->ClearFinDec_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Are You Sure That You Want To Delete All Entries In This Financial Declaration?");
  EXPECT_EQ(messages[0].title, "Warning");
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(Sheet(), filled);

  // Closing the question without an answer keeps everything too.
  SetMsgBoxAutoAnswer([](Box& box) { Forms::UnloadForm(&box); });
  main->ClearFinDec_Click();
  EXPECT_EQ(Sheet(), filled);
  SetMsgBoxAutoAnswer([](Box& box) { box.Command1_Click(); });

  main->ClearFinDec_Click();
  for (const char* n : Form12::AmountBoxes()) EXPECT_EQ(T(n), qstrcmp(n, "d23") == 0 ? "" : "$") << n;
  for (const char* n : Form12::TextBoxes()) EXPECT_EQ(T(n), "") << n;
  EXPECT_EQ(W("X23a").Value(), 0);
  EXPECT_EQ(W("X23b").Value(), 0);
  EXPECT_EQ(W("FDFather").Value(), 1);  // the declarant choice stays
  EXPECT_EQ(W("FDPetit").Value(), 1);
  // A calculation after it shows $ 0 in every total.
  main->CalculateFD_Click();
  for (const char* n : Form12::TotalBoxes()) EXPECT_EQ(T(n), "$ 0") << n;
  EXPECT_EQ(T("d23"), "$");
}

// --- The file -------------------------------------------------------------------------------

TEST_F(FinDecCommandsTest, ADeclarationSavedAndOpenedComesBackBoxForBox) {
  FillEverything();
  FDPrintFont.name = QStringLiteral("Verdana");
  FDPrintFont.size = 9;
  FDPrintFontSize = 9.75;
  const auto saved = Sheet();
  const QString path = Path("Smith.FIN");
  ASSERT_TRUE(fd->SaveFinDec(path));
  const QByteArray bytes = Bytes(path);
  EXPECT_EQ(bytes.count('\n'), 1);
  EXPECT_TRUE(bytes.endsWith("\r\n"));

  main->ClearFDEntries();
  Put("b33p", "kept");
  W("FDFather").SetValue(1);
  FDPrintFont = CanvasFont{};
  FDPrintFontSize = 10;
  ASSERT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty());
  auto now = Sheet();
  EXPECT_EQ(now["b33p"], "kept");  // not in the file
  // The file keeps its declarant, the claimant, whatever was chosen since.
  EXPECT_EQ(now["FDMother"], "1");
  for (const char* n : {"b33p", "b33r", "c33p", "c33r"}) now[n] = saved.at(n);
  EXPECT_EQ(now, saved);
  EXPECT_EQ(FDPrintFont.name, "Verdana");
  EXPECT_DOUBLE_EQ(FDPrintFont.size, 9);
  EXPECT_DOUBLE_EQ(FDPrintFontSize, 9.75);
  EXPECT_EQ(W("a31p").Font().name, "Verdana");
  EXPECT_DOUBLE_EQ(fd->C(QStringLiteral("Label3"), 0).Font().size, 9);
  // Totals come back as they were stored, not recomputed.
  EXPECT_EQ(T("f31p"), saved.at("f31p"));

  // Saving again writes the same bytes.
  const QString again = Path("again.FIN");
  ASSERT_TRUE(fd->SaveFinDec(again));
  EXPECT_EQ(Bytes(again), bytes);
}

TEST_F(FinDecCommandsTest, TheFileCommandsUseTheDialogsAndTheDataFolder) {
  Set("Paxwold_2020_Wa", "DataLoc", dir.path());
  Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Smith"));
  Put("County", "King");
  dialogAnswer = Path("menu.FIN");
  fd->SaveFinDec_Click();
  ASSERT_TRUE(QFile::exists(Path("menu.FIN")));
  // The unsaved "Pierce" is asked about before the file is chosen.
  Put("County", "Pierce");
  fd->OpenFinDec_Click();
  EXPECT_EQ(T("County"), "King");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Financial Declaration");
  // Cancel does nothing.
  messages.clear();
  dialogAnswer = std::nullopt;
  Put("County", "Pierce");
  fd->OpenFinDec_Click();
  fd->SaveFinDec_Click();
  EXPECT_EQ(T("County"), "Pierce");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(FinDecCommandsTest, ShorterFilesOfEarlierEditionsLoad) {
  FillEverything();
  ASSERT_TRUE(fd->SaveFinDec(Path("whole.FIN")));
  const QByteArray whole = Bytes(Path("whole.FIN"));
  const FinDecReadResult r = ReadFinDecFile(whole);
  ASSERT_TRUE(r.ok());
  auto cut = [&](int n, double fontSize) {
    FinDecFileData d = r.data;
    d.fontSize = fontSize;
    QByteArray b = WriteFinDecFile(d);
    int commas = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
      if (b[i] == '"') i = b.indexOf('"', i + 1);
      else if (b[i] == ',' && ++commas == n) return b.left(i) + "\r\n";
    }
    return b;
  };
  struct Case {
    int items;
    double fontSize;
    double printSize;
  };
  const Case cases[] = {{197, 9, 9}, {197, 9.4, 10}, {197, 9.75, 10}, {211, 9, 9}, {212, 9.75, 10}, {213, 9, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    FillEverything();
    Write(Path("short.FIN"), cut(c.items, c.fontSize));
    ASSERT_TRUE(fd->OpenFinDec(Path("short.FIN")));
    EXPECT_DOUBLE_EQ(FDPrintFontSize, c.printSize);
    EXPECT_EQ(T("Other2").isEmpty(), c.items < 206);
    EXPECT_EQ(T("d31").isEmpty(), c.items < 212);
    for (const char* n : {"e132p", "a45", "b35r", "Name1", "f32rCurrent"}) EXPECT_EQ(T(n), "") << n;
    EXPECT_EQ(T("County"), r.data.texts[0]);
  }
}

TEST_F(FinDecCommandsTest, AFileThatIsNotASoundDeclarationChangesNothing) {
  FillEverything();
  FDPrintFont.name = QStringLiteral("Verdana");
  FDPrintFont.size = 9;
  FDPrintFontSize = 9;
  ASSERT_TRUE(fd->SaveFinDec(Path("good.FIN")));
  const QByteArray whole = Bytes(Path("good.FIN"));
  const QByteArray a31p = '"' + T("a31p").toLatin1() + '"';
  ASSERT_TRUE(whole.contains(a31p));
  const QByteArray a51 = '"' + T("a51").toLatin1() + '"';
  ASSERT_EQ(whole.count(a51), 1);
  Put("County", "On the screen");
  const auto before = Sheet();
  QByteArray nul = whole;
  nul[30] = '\0';
  // Each refusal says what is wrong, in the program's words: which box and
  // what it holds, that the file ends early, or that it is no such file.
  const QString wage = QStringLiteral("The \"Monthly wage / salary\" Box (You) Of The Financial Declaration");
  const QString notOne = QStringLiteral("It Is Not A Financial Declaration File: ");
  struct Hostile {
    QByteArray bytes;
    QString reason;
  };
  const Hostile hostile[] = {
      {QByteArray(), "It Is Empty"},
      {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       notOne + "It Holds Characters That No Financial Declaration File Holds"},
      {QByteArray(5 * 1024 * 1024, 'A'), notOne + "It Is Larger Than Any Financial Declaration File Can Be"},
      {QByteArray(4096, '\0'), notOne + "It Holds Characters That No Financial Declaration File Holds"},
      {QByteArray("Dear Ann, see you Monday.\r\n"),
       notOne + "It Holds Only 2 Values, Where A Financial Declaration File Holds 239"},
      {whole.left(whole.indexOf(a31p)) + "\"unbalanced", "It Ends Early: It Stops Inside The Text Of " + wage},
      {nul, notOne + "It Holds Characters That No Financial Declaration File Holds"},
      {whole.left(whole.indexOf(",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",") + 6),  // ends inside a segment
       "It Ends Early: It Stops After 199 Of The 239 Values Of A Financial Declaration File, So Part Of The "
       "Declaration Is Missing"},
      {QByteArray(whole).replace(",\"Verdana\",", ",\"\","),
       "The Declaration's Font Is Empty, Where The File Keeps The Name Of A Font"},
      {QByteArray(whole).replace(",9,\"Verdana\",", ",96,\"Verdana\","),
       "The Declaration's Font Size Holds \"96\", Which Is No Font Size Of The Declaration (9 To 10 Points)"},
      {QByteArray(whole).replace(a31p, "\"$ 1e39\""),
       wage + " Holds \"$ 1e39\", Which Is Beyond Any Amount The Program Can Carry"},
      {QByteArray(whole).replace(a31p, "NaN"), wage + " Holds \"NaN\", Which Is Not A Number"},
      // Lines of words are no declaration cut short, nor values of other
      // kinds where a declaration's heading stands.
      {QByteArray("Hello, this is not a case file\r\n").repeated(20),
       notOne + "It Holds 40 Values On 20 Lines, Where A Financial Declaration File Holds Its 239 Values On One "
                "Line"},
      {QByteArray("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w\r\n"),
       notOne + "Its Value 19 Is \"s\", Where A Financial Declaration File Holds A Check Mark"},
      // Whatever its length, a file that is no declaration is told so before
      // any box is judged: a long letter, a case file, a line of numbers.
      {[] {
         QByteArray letter;
         for (int i = 1; i <= 700; ++i) letter += "Line " + QByteArray::number(i) + " of a long letter\r\n";
         return letter;
       }(),
       notOne + "It Holds 700 Values On 700 Lines, Where A Financial Declaration File Holds Its 239 Values On One "
                "Line"},
      {"\"Smith v. Jones\",\"2\",\"2\",\"41\",\"12\",\"4\",#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,"
       "#FALSE#,\"50\",\"50\",\"50\",#TRUE#,#FALSE#,,#FALSE#,#TRUE#,," + QByteArray("\"0\",").repeated(577) + "\"0\"\r\n",
       notOne + "Its Value 7 Is \"#FALSE#\", Where A Financial Declaration File Holds A Value Of Another Kind"},
      {[] {
         QByteArrayList numbers;
         for (int i = 1; i <= 700; ++i) numbers << QByteArray::number(i);
         return numbers.join(',') + "\r\n";
       }(),
       notOne + "Its Value 19 Is \"19\", Where A Financial Declaration File Holds A Check Mark"},
      {QByteArray(whole).replace(a31p, "#NULL#"), wage + " Holds \"#NULL#\", Which No Box Can Hold"},
      {QByteArray(whole).replace(a31p, "\"12\"x"), wage + " Holds \"\"12\"x\", Which Has More After The End Of Its Text"},
      // Beyond the largest amount in a box only the user fills, though
      // within what a total or a box Get Data fills may hold.
      {QByteArray(whole).replace(a51, "\"$ 10,000,000\""),
       "The \"Rent / Mortgage Payment\" Box Of The Financial Declaration Holds \"$ 10,000,000\", Which Is Beyond "
       "Any Amount The Program Can Carry"},
  };
  int k = 0;
  for (const Hostile& h : hostile) {
    SCOPED_TRACE(k);
    const QString path = Path("bad.FIN");
    Write(path, h.bytes);
    messages.clear();
    EXPECT_FALSE(fd->OpenFinDec(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(path) +
                                    QStringLiteral(" Was Not Opened: ") + h.reason +
                                    QStringLiteral(". The Financial Declaration On The Screen Has Not Been Changed."))
        << messages[0].text.toStdString();
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(FDPrintFont.name, "Verdana");
    EXPECT_DOUBLE_EQ(FDPrintFontSize, 9);
    ++k;
  }
  // The 238 and 240 item files: one short of a record, one over.
  FinDecFileData d = ReadFinDecFile(whole).data;
  const QByteArray full = WriteFinDecFile(d);
  Write(Path("238.FIN"), full.left(full.lastIndexOf(',')) + "\r\n");
  messages.clear();
  EXPECT_FALSE(fd->OpenFinDec(Path("238.FIN")));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Sheet(), before);
  Write(Path("240.FIN"), full.left(full.size() - 2) + ",\"extra\"\r\n");
  EXPECT_TRUE(fd->OpenFinDec(Path("240.FIN")));
  EXPECT_EQ(T("County"), d.texts[0]);
  // A file that cannot be read at all.
  messages.clear();
  EXPECT_FALSE(fd->OpenFinDec(Path("missing.FIN")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Could Not Be Opened"));
}

// An amount no amount can be would make a file that never opens again: the
// save names the box and writes nothing; corrected, the declaration saves
// and opens. Words typed in an amount box are saved and open as typed.
// A declaration Open stopped for want of memory at any step of putting the
// file into the window leaves one whole declaration and says which: the one
// it was to replace (typed over, not saved) put back as it was, still
// unsaved; where putting that back runs out of memory too, the declaration
// cleared; where both tries at clearing run out as well, the notice says
// that the window holds part of each. With no room for the file's
// declaration the Open stops before it changes anything. The Open is the
// user's (File > Open on the declaration's menu, delivered through the
// application object); once memory is there again the file opens whole.
TEST_F(FinDecCommandsTest, AnOpenStoppedForWantOfMemoryLeavesOneWholeDeclarationAndSaysWhich) {
  using memory_seams::Step;
  main->ClearFDEntries();
  const auto cleared = Sheet();
  // The file's declaration, in a font of its own.
  FillEverything();
  Put("a51", "$ 4,321.00");
  FDPrintFont.name = QStringLiteral("Verdana");
  const QString file = Path("file.FIN");
  ASSERT_TRUE(fd->SaveFinDec(file));
  const auto inTheFile = Sheet();
  const QString opened = QStringLiteral("There Was Not Enough Memory To Open The File, So ");
  const QString tryAgain = QStringLiteral("Close Other Programs And Try Again.");
  const QString unchanged =
      opened + QStringLiteral("It Was Not Opened: The Financial Declaration On The Screen Has Not Been Changed. ") +
      tryAgain;
  const QString putBack = opened +
                          QStringLiteral("The Open Was Stopped And The Financial Declaration You Were Working On Was "
                                         "Put Back As It Was. ") +
                          tryAgain;
  const QString clearedNotice = opened +
                                QStringLiteral("The Open Was Stopped, And The Financial Declaration You Were Working "
                                               "On Could Not Be Put Back, So It Was Cleared. ") +
                                tryAgain;
  const QString partOfEach =
      opened + QStringLiteral("The Open Was Stopped, And The Financial Declaration On The Screen Could Be Neither Put "
                              "Back Nor Cleared: It Holds Part Of Each. Close Other Programs, Then Open A Financial "
                              "Declaration Again Before You Work On It Or Save It.");
  enum class Leaves { TheEarlierDeclaration, ACleared, PartOfEach };
  struct Stop {
    const char* where;
    std::vector<MemoryRunsOutAt::At> at;
    Leaves leaves;
    const QString& notice;
  };
  // The Open's steps: 0 the fonts set, then each item of the record once
  // it is in, then 1, 2 and 3 past the last item: the check boxes, the
  // font shown, the declaration kept and the file noted.
  const int last = FinDecFileRecord::ItemCount;
  const Stop stops[] = {
      {"no room for the file's declaration", {{Step::Room, 0}}, Leaves::TheEarlierDeclaration, unchanged},
      {"the fonts set", {{Step::OpenDeclaration, 0}}, Leaves::TheEarlierDeclaration, putBack},
      {"the first item in", {{Step::OpenDeclaration, 1}}, Leaves::TheEarlierDeclaration, putBack},
      {"half the items in", {{Step::OpenDeclaration, last / 2}}, Leaves::TheEarlierDeclaration, putBack},
      {"the last item in", {{Step::OpenDeclaration, last}}, Leaves::TheEarlierDeclaration, putBack},
      {"the check boxes in", {{Step::OpenDeclaration, last + 1}}, Leaves::TheEarlierDeclaration, putBack},
      {"the font shown", {{Step::OpenDeclaration, last + 2}}, Leaves::TheEarlierDeclaration, putBack},
      {"the declaration kept", {{Step::OpenDeclaration, last + 3}}, Leaves::TheEarlierDeclaration, putBack},
      {"putting back stopped too",
       {{Step::OpenDeclaration, last / 2}, {Step::PuttingBack, 0}},
       Leaves::ACleared,
       clearedNotice},
      {"the first clearing stopped as well",
       {{Step::OpenDeclaration, last + 2}, {Step::PuttingBack, 1}, {Step::Clearing, 0}},
       Leaves::ACleared,
       clearedNotice},
      {"both clearings stopped as well",
       {{Step::OpenDeclaration, last / 2}, {Step::PuttingBack, 0}, {Step::Clearing, 0}, {Step::Clearing, 1}},
       Leaves::PartOfEach,
       partOfEach},
  };
  dialogAnswer = file;
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.where);
    main->ClearFDEntries();
    FDPrintFont = CanvasFont{};
    fd->ApplyFDFont();
    Put("County", "Typed over, not saved");
    Put("a51", "$ 1,850");
    const CaseState earlier = CaseState::Capture();
    const auto typed = Sheet();
    messages.clear();
    {
      const MemoryRunsOutAt runsOut(stop.at);
      RunAsCommand([this] { W("OpenFinDec").action()->trigger(); });
      EXPECT_TRUE(runsOut.NotReached().empty());
    }
    EXPECT_FALSE(programEnded);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Financial Declaration"));
    EXPECT_EQ(messages[1].title, QStringLiteral("Warning"));
    EXPECT_EQ(messages[1].text, stop.notice);
    switch (stop.leaves) {
      case Leaves::TheEarlierDeclaration:
        EXPECT_EQ(CaseState::Differences(earlier, CaseState::Capture()), QStringList());
        EXPECT_TRUE(fd->HasUnsavedEntries());
        break;
      case Leaves::ACleared:
        EXPECT_EQ(Sheet(), cleared);
        EXPECT_FALSE(fd->HasUnsavedEntries());
        // in the font it had
        EXPECT_EQ(FDPrintFont.name, CanvasFont{}.name);
        break;
      case Leaves::PartOfEach:
        EXPECT_NE(Sheet(), typed);
        EXPECT_NE(Sheet(), cleared);
        EXPECT_NE(Sheet(), inTheFile);
        break;
    }
    // The window shows the font the declaration has.
    if (stop.leaves != Leaves::PartOfEach) {
      EXPECT_EQ(W("a31p").Font().name, FDPrintFont.name);
    }
  }
  // Memory enough: the same Open opens the file, and says nothing more.
  main->ClearFDEntries();
  messages.clear();
  RunAsCommand([this] { W("OpenFinDec").action()->trigger(); });
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(T("a51"), QStringLiteral("$ 4,321.00"));
  EXPECT_EQ(T("County"), inTheFile.at("County"));
  EXPECT_EQ(W("a31p").Font().name, QStringLiteral("Verdana"));
}

TEST_F(FinDecCommandsTest, ASaveNeverWritesAFileItsOwnReaderRefuses) {
  const QString path = Path("words.FIN");
  QWidget* box = fd->C("a31p").widget();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QStringLiteral("abc"));
  ASSERT_EQ(T("a31p"), "abc");
  messages.clear();
  ASSERT_TRUE(fd->SaveFinDec(path));
  EXPECT_TRUE(messages.empty());
  Put("a31p", "5");
  EXPECT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(T("a31p"), "abc");
  ASSERT_TRUE(QFile::remove(path));

  fd->C("a31p").SetText(QStringLiteral("$ 1e39"));
  EXPECT_FALSE(fd->SaveFinDec(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The Financial Declaration Was Not Saved: The \"Monthly wage / salary\" "
                                             "Box (You) Of The Financial Declaration Holds \"$ 1e39\", Which Is Beyond "
                                             "Any Amount The Program Can Carry. Please Correct It And Save Again. Any "
                                             "Earlier File Of That Name Is Unchanged."));
  EXPECT_FALSE(QFile::exists(path));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QStringLiteral("1200"));
  messages.clear();
  ASSERT_TRUE(fd->SaveFinDec(path));
  EXPECT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(AmountValue(T("a31p")), 1200.0);
}

// A named pipe is not waited on: opening one says it could not be opened.
TEST_F(FinDecCommandsTest, ANamedPipeCannotBeOpenedAndIsNotWaitedOn) {
  Put("County", "King");
  const auto before = Sheet();
  const QString fifo = Path("x.FIN");
  ASSERT_TRUE(MakeFifo(fifo));
  bool opened = true;
  {
    const PipeRelease release(fifo, std::chrono::seconds(3));
    opened = fd->OpenFinDec(fifo);
    EXPECT_FALSE(release.released()) << "the open waited for a writer";
  }
  EXPECT_FALSE(opened);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Could Not Be Opened")) << messages[0].text.toStdString();
  EXPECT_EQ(Sheet(), before);
}

// A name the program cannot read is told by its cause, and opening it
// changes neither the declaration on the screen nor anything in its folder.
TEST_F(FinDecCommandsTest, ANameThatCannotBeReadIsToldByItsCause) {
  Put("County", "King");
  const auto before = Sheet();
  const UnreadableNames unreadable(dir.path(), QStringLiteral(".FIN"));
  ASSERT_TRUE(unreadable.whole());
  std::vector<UnreadableNames::Name> names = unreadable.names();
  const QString locked = Path("locked.FIN");
  Write(locked, QByteArray("\"King\"\r\n"));
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
  names.push_back({"a file its user may not read", locked, QStringLiteral("You Are Not Allowed To Read It")});
  const QStringList listed = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
  for (const UnreadableNames::Name& n : names) {
    SCOPED_TRACE(n.what);
    messages.clear();
    bool opened = true;
    {
      const AsAnotherUser other(dir.path());
      ASSERT_TRUE(other.active());
      const PipeRelease release(Path("pipe.FIN"), std::chrono::seconds(3));
      opened = fd->OpenFinDec(n.path);
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(n.path) +
                                    QStringLiteral(" Could Not Be Opened: ") + n.cause +
                                    QStringLiteral(". The Financial Declaration On The Screen Has Not Been Changed."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), listed);
    EXPECT_EQ(Sheet(), before);
  }
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0644), 0);
  EXPECT_EQ(Bytes(locked), QByteArray("\"King\"\r\n"));
}

TEST_F(FinDecCommandsTest, AFailedSaveSaysSoAndKeepsTheEarlierFile) {
  Put("County", "First");
  ASSERT_TRUE(fd->SaveFinDec(Path("Smith.FIN")));
  const QByteArray first = Bytes(Path("Smith.FIN"));
  Put("County", "Second");
  // A folder of that name cannot be replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder.FIN")));
  EXPECT_FALSE(fd->SaveFinDec(Path("Folder.FIN")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("The Financial Declaration Could Not Be Saved To"));
  // A folder that does not exist.
  EXPECT_FALSE(fd->SaveFinDec(Path("nowhere/Smith.FIN")));
  EXPECT_EQ(messages.size(), 2u);
  // A link at a name never opened, to no file in another folder: named, and
  // no declaration made where it leads.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
  ASSERT_TRUE(QFile::link(Path("elsewhere/Jones.FIN"), Path("Jones.FIN")));
  EXPECT_FALSE(fd->SaveFinDec(Path("Jones.FIN")));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].text, QStringLiteral("The Financial Declaration Could Not Be Saved To ") +
                                  QDir::toNativeSeparators(Path("Jones.FIN")) + QStringLiteral(": Its Name Is A Link To ") +
                                  QDir::toNativeSeparators(Path("elsewhere/Jones.FIN")) +
                                  QStringLiteral(", And A Save Writes Nothing Through A Link. Any Earlier File Of That "
                                                 "Name Is Unchanged, And The Financial Declaration Is Still On The "
                                                 "Screen."));
  EXPECT_FALSE(QFileInfo::exists(Path("elsewhere/Jones.FIN")));
  messages.erase(messages.begin() + 2);
  EXPECT_EQ(Bytes(Path("Smith.FIN")), first);
  EXPECT_EQ(T("County"), "Second");
  // A save over the earlier file itself that fails leaves it as it was,
  // byte for byte; once it can be written the same save replaces it.
  QFile earlier(Path("Smith.FIN"));
  const QFileDevice::Permissions writable = earlier.permissions();
  ASSERT_TRUE(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  EXPECT_FALSE(fd->SaveFinDec(Path("Smith.FIN")));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_TRUE(messages[2].text.startsWith("The Financial Declaration Could Not Be Saved To"));
  EXPECT_EQ(Bytes(Path("Smith.FIN")), first);
  ASSERT_TRUE(earlier.setPermissions(writable));
  EXPECT_TRUE(fd->SaveFinDec(Path("Smith.FIN")));
  EXPECT_NE(Bytes(Path("Smith.FIN")), first);
  // Written in place (the file has a second name), a save whose write and
  // then the put-back of the earlier bytes a full disk refuses never says the
  // earlier file is unchanged: it may be damaged, and the whole of it is
  // kept beside it, named by its folder and hidden name.
  const QByteArray second = Bytes(Path("Smith.FIN"));
  ASSERT_EQ(::link(QFile::encodeName(Path("Smith.FIN")).constData(),
                   QFile::encodeName(Path("Smith, second name.FIN")).constData()),
            0);
  Put("County", "Third");
  safe_file_seams::SetStepHook([](safe_file_seams::Step s) {
    return s == safe_file_seams::Step::SyncInPlace || s == safe_file_seams::Step::SyncPutBack ? ENOSPC : 0;
  });
  EXPECT_FALSE(fd->SaveFinDec(Path("Smith.FIN")));
  safe_file_seams::SetStepHook(nullptr);
  ASSERT_EQ(messages.size(), 4u);
  const QStringList hidden =
      QDir(dir.path()).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(hidden.size(), 1);
  EXPECT_EQ(messages[3].text,
            QStringLiteral("The Financial Declaration Could Not Be Saved To ") +
                QDir::toNativeSeparators(Path("Smith.FIN")) + QStringLiteral(": ") +
                QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                QStringLiteral(". The File Could Not Be Put Back As It Was Either, So It May Be Damaged: The Whole "
                               "Earlier File Is Kept In The Folder ") +
                QDir::toNativeSeparators(dir.path()) + QStringLiteral(" As The Hidden File \"") + hidden[0] +
                QStringLiteral("\", Which The Next Open Of The File Names And Offers. The Financial Declaration Is "
                               "Still On The Screen."));
  EXPECT_EQ(Bytes(dir.filePath(hidden[0])), second);
  EXPECT_EQ(T("County"), "Third");
}

// Saved over by the superuser, another user's declaration stays theirs; as
// an ordinary user, one's own file stays as it was made.
TEST_F(FinDecCommandsTest, SavingOverAnotherUsersFileLeavesItTheirs) {
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? 65534 : ::geteuid();
  const gid_t group = root ? 65534 : ::getegid();
  const QString path = Path("Theirs.FIN");
  Write(path, "earlier");
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), owner, group), 0);
  ASSERT_EQ(::chmod(name.constData(), 0600), 0);
  Put("County", "King");
  ASSERT_TRUE(fd->SaveFinDec(path));
  struct stat st {};
  ASSERT_EQ(::stat(name.constData(), &st), 0);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadFinDecFileAt(path).data.texts[0], "King");
}

// Another copy of the program saved the declaration since it was saved
// here: it is not replaced unless the user says so.
TEST_F(FinDecCommandsTest, ADeclarationSavedByAnotherCopyMeanwhileIsNotLostUnasked) {
  const QString path = Path("Shared.FIN");
  Put("County", "Ours");
  ASSERT_TRUE(fd->SaveFinDec(path));
  const pid_t child = ::fork();
  if (child == 0) ::_exit(WriteFileAt(path, "theirs").ok() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // One question in the program's words; No offers a new name that does
  // not exist yet, and Cancel there saves nothing.
  messages.clear();
  answers = {false};
  dialogAnswer = std::nullopt;
  EXPECT_FALSE(fd->SaveFinDec(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "This Financial Declaration Was Changed On Disk By Another Copy Of The Program Or Another User Since "
            "You Opened It Or Last Saved It (" + path + "). Do You Want To Replace Those Changes With The Financial "
            "Declaration On The Screen? Choose No To Save The Financial Declaration Under A New Name Instead, Or To "
            "Save Nothing.");
  EXPECT_EQ(LastSaveDialogOptions().fileName, "Shared (2).FIN");
  EXPECT_EQ(Bytes(path), QByteArray("theirs"));
  // Through the save command: its dialog asks nothing of its own about the
  // changed file. The user picks it, says No, and cancels the new name.
  std::deque<std::optional<QString>> picked = {path, std::nullopt};
  AnswerSaveDialogsFrom(picked);
  messages.clear();
  answers = {false};
  fd->SaveFinDec_Click();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(Bytes(path), QByteArray("theirs"));
  SetDialogAnswers(std::nullopt);
  answers = {true};
  EXPECT_TRUE(fd->SaveFinDec(path));
  EXPECT_EQ(ReadFinDecFileAt(path).data.texts[0], "Ours");
}

// A name that was free when the user chose it, saved by another copy a
// moment before this save: asked about, in the program's words, and not
// replaced unless the user says so.
TEST_F(FinDecCommandsTest, ANameAnotherCopySavedFirstIsNotReplacedUnasked) {
  const QString path = Path("New.FIN");
  Put("County", "Ours");
  const pid_t child = ::fork();
  if (child == 0) ::_exit(WriteFileAt(path, "theirs").ok() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  messages.clear();
  answers = {false};
  dialogAnswer = std::nullopt;
  EXPECT_FALSE(fd->SaveFinDec(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Another Copy Of The Program Or Another User Saved A File Named " + path +
                " After You Chose That Name. Do You Want To Replace That File With The Financial Declaration On The "
                "Screen? Choose No To Save The Financial Declaration Under A New Name Instead, Or To Save Nothing.");
  EXPECT_EQ(Bytes(path), QByteArray("theirs"));
  answers = {true};
  EXPECT_TRUE(fd->SaveFinDec(path));
  EXPECT_EQ(ReadFinDecFileAt(path).data.texts[0], "Ours");
}

// A save written in place that was stopped before its write: the
// declaration is whole and opens, and the user is told where the copy kept by
// that save is: a file beside it under a name the user sees, the hidden copy
// gone. The next open says nothing more.
TEST_F(FinDecCommandsTest, TheOpenOfADeclarationWhoseSaveWasStoppedNamesTheCopyKept) {
  const QString path = Path("Shared.FIN");
  Put("County", "Kept");
  ASSERT_TRUE(fd->SaveFinDec(path));
  const QByteArray earlier = Bytes(path);
  KillASaveBetweenItsCopyAndItsWrite(path, QByteArray("never written"));
  if (HasFatalFailure()) return;
  auto copies = [&] {
    return QDir(QFileInfo(path).path()).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden);
  };
  ASSERT_EQ(copies().size(), 1);
  Put("County", "Other");
  messages.clear();
  EXPECT_TRUE(fd->OpenFinDec(path));
  EXPECT_EQ(W("County").Text(), "Kept");
  ASSERT_EQ(messages.size(), 1u);
  const QString kept = Path("Shared (Kept From A Stopped Save).FIN");
  EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral(": A Save Of This File Was Stopped Before It Ended. The File As It "
                                                 "Was Before That Save Is Kept As ") +
                                  QDir::toNativeSeparators(kept) + QLatin1Char('.'));
  EXPECT_EQ(Bytes(kept), earlier);
  EXPECT_TRUE(copies().isEmpty());
  messages.clear();
  EXPECT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty());
  // Torn so that it still reads (other bytes written over part of it):
  // every open, not only the first, says it is not what its last whole save
  // wrote and names the copy.
  ASSERT_EQ(earlier.count("\"Kept\""), 1);
  Write(path, QByteArray(earlier).replace("\"Kept\"", "\"Tore\""));
  for (const char* open : {"first", "second"}) {
    SCOPED_TRACE(open);
    messages.clear();
    EXPECT_TRUE(fd->OpenFinDec(path));
    EXPECT_EQ(W("County").Text(), "Tore");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(path) +
                                    QStringLiteral(": It Is Not What Its Last Whole Save Wrote: A Save Of It Was "
                                                   "Stopped Since. The Last Whole Save Of It Is Kept As ") +
                                    QDir::toNativeSeparators(kept) + QLatin1Char('.'));
  }
}

// A save written in place that was stopped and tore the declaration: every
// open of the torn file through the window's Open command names the kept
// copy as the last whole save, the user's second open too, and in an office
// folder (setgid, sticky) where a colleague's save of the owner's file tore
// it, every open by either of them, whichever opened it first.
TEST_F(FinDecCommandsTest, EveryOpenOfATornDeclarationNamesTheKeptCopy) {
  Put("County", "Kept");
  Put("a31p", "$ 1,234.56");
  // What the reader found (the file cut in two), then the kept copy as the
  // remedy.
  auto said = [](const QString& path, const QString& kept, const QString& told) {
    const QString head = QStringLiteral("The File ") + QDir::toNativeSeparators(path) +
                         QStringLiteral(" Was Not Opened: It Ends Early: It Stops ");
    const QString tail =
        QStringLiteral(". A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It Is Kept As ") +
        QDir::toNativeSeparators(kept) +
        QStringLiteral(": Open That File Instead. The Financial Declaration On The Screen Has Not Been Changed.");
    return told.startsWith(head) && told.endsWith(tail) && !told.contains(QLatin1Char('\n'));
  };
  {
    const QString path = Path("Torn.FIN");
    const QString kept = Path("Torn (Kept From A Stopped Save).FIN");
    ASSERT_TRUE(fd->SaveFinDec(path));
    const QByteArray earlier = Bytes(path);
    KillASaveBetweenItsCopyAndItsWrite(path, QByteArray("never written"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::resize(path, earlier.size() / 2));
    Put("County", "On the screen");
    fd->MarkEntriesKept();  // saved elsewhere: the open asks nothing of it
    dialogAnswer = path;
    for (const char* open : {"first", "second"}) {
      SCOPED_TRACE(open);
      messages.clear();
      fd->OpenFinDec_Click();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(said(path, kept, messages[0].text)) << messages[0].text.toStdString();
      EXPECT_EQ(W("County").Text(), "On the screen");
    }
    EXPECT_EQ(Bytes(kept), earlier);

    // Saved whole again with another amount, then damaged (with the time
    // the disk stamps, whatever it is): the open says what is wrong, and
    // that the copy is older.
    const QByteArray amount = "\"$ 1,234.56\"";
    ASSERT_EQ(earlier.count(amount), 1);
    ASSERT_TRUE(WriteFileAt(path, QByteArray(earlier).replace(amount, "\"$ 2,000.00\""), IfChangedOnDisk::Replace).ok());
    const QString wage = QStringLiteral("The \"Monthly wage / salary\" Box (You) Of The Financial Declaration");
    const std::pair<QByteArray, QString> damaged[] = {
        {QByteArray(earlier).replace(amount, "NaN"), wage + " Holds \"NaN\", Which Is Not A Number"},
        {QByteArray(earlier).replace(amount, "\"nan\""), wage + " Holds \"nan\", Which Is Not A Number"},
        {QByteArray(earlier).replace(amount, "\"$ 1e39\""),
         wage + " Holds \"$ 1e39\", Which Is Beyond Any Amount The Program Can Carry"},
    };
    for (const auto& [bytes, reason] : damaged) {
      SCOPED_TRACE(reason.toStdString());
      Write(path, bytes);
      messages.clear();
      fd->OpenFinDec_Click();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text,
                QStringLiteral("The File ") + QDir::toNativeSeparators(path) + QStringLiteral(" Was Not Opened: ") +
                    reason +
                    QStringLiteral(". The Financial Declaration On The Screen Has Not Been Changed. A Stopped Save "
                                   "Kept A Copy Of It As ") +
                    QDir::toNativeSeparators(kept) +
                    QStringLiteral(", But The File Was Written Again Since, So That Copy Is Older."));
      EXPECT_EQ(W("County").Text(), "On the screen");
    }
    EXPECT_EQ(Bytes(kept), earlier);
  }

  if (::geteuid() != 0) GTEST_SKIP() << "a colleague needs the superuser";
  const QByteArray earlier = Bytes(Path("Torn (Kept From A Stopped Save).FIN"));
  const OfficeFolder office(dir.path());
  ASSERT_FALSE(office.path.isEmpty());
  for (const bool colleagueFirst : {true, false}) {
    SCOPED_TRACE(colleagueFirst ? "the colleague opens it first" : "the owner opens it first");
    const QString name = colleagueFirst ? QStringLiteral("Smith") : QStringLiteral("Jones");
    const QString path = office.path + QLatin1Char('/') + name + QStringLiteral(".FIN");
    ASSERT_TRUE(office.OwnersFile(path, earlier));
    ASSERT_TRUE(office.ColleaguesSaveTore(path, "never written"));
    const QString kept = office.path + QLatin1Char('/') + name + QStringLiteral(" (Kept From A Stopped Save).FIN");
    for (const bool owner : {!colleagueFirst, colleagueFirst, !colleagueFirst, colleagueFirst}) {
      SCOPED_TRACE(owner ? "the owner" : "the colleague");
      const QByteArray told = OfficeFolder::As(owner, [&] {
        dialogAnswer = path;
        messages.clear();
        fd->OpenFinDec_Click();
        QStringList texts;
        for (const ShownMessage& m : messages) texts << m.text;
        return texts.join(QStringLiteral("\n--\n")).toUtf8();
      });
      EXPECT_TRUE(said(path, kept, QString::fromUtf8(told))) << told.toStdString();
    }
    EXPECT_EQ(Bytes(kept), earlier);
  }
}

// A file of an earlier edition keeps no declarant: its name tells it only
// as the save proposes it, its party ending the name after a dash or alone,
// in any case of letters, and no other party named in it; any other name
// tells nothing, the options stay as they were, and the file is proposed
// under its own name.
TEST_F(FinDecCommandsTest, AnEarlierEditionsFileNameTellsItsDeclarantOnlyAsTheSaveProposesIt) {
  struct Row {
    const char* file;
    const char* before;  // the declarant option chosen before the open
    const char* after;   // the one shown once it is open
    const char* fin;     // what Save Financial Declaration To File proposes
  };
  const Row rows[] = {
      {"Claimant.FIN", "FDFather", "FDMother", "Financial Declaration - Claimant.FIN"},
      {"smith - other party.FIN", "FDMother", "FDFather", "Financial Declaration - Other Party.FIN"},
      {"NonClaimant.FIN", "FDFather", "FDFather", "NonClaimant.FIN"},
      {"Claimant v. Other Party, draft.FIN", "FDMother", "FDMother", "Claimant v. Other Party, draft.FIN"},
      // Both parties named: whose case, not whose declaration.
      {"Smith - Claimant v Jones - Other Party.FIN", "FDMother", "FDMother",
       "Smith - Claimant v Jones - Other Party.FIN"},
      {"Jones - Other Party v Smith - Claimant.FIN", "FDFather", "FDFather",
       "Jones - Other Party v Smith - Claimant.FIN"},
  };
  ASSERT_TRUE(fd->SaveFinDec(Path("saved.FIN")));
  // As an earlier edition wrote it: nothing where the declarant now stands.
  QByteArray earlier = Bytes(Path("saved.FIN"));
  ASSERT_EQ(earlier.count("\"Claimant\""), 1);
  earlier.replace("\"Claimant\"", "\"\"");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    Write(Path(r.file), earlier);
    W(r.before).SetValue(1);
    dialogAnswer = Path(r.file);
    fd->OpenFinDec_Click();
    EXPECT_EQ(W(r.after).Value(), 1);
    dialogAnswer = std::nullopt;
    fd->SaveFinDec_Click();
    EXPECT_EQ(LastSaveDialogOptions().fileName.toStdString(), r.fin);
  }
}

TEST_F(FinDecCommandsTest, OpeningWhileReducedReturnsToFullSizeInTheFilesFont) {
  ASSERT_TRUE(fd->SaveFinDec(Path("a.FIN")));
  const float width = W("a31p").Width();
  fd->ZoomIn_Click();
  ASSERT_TRUE(fd->OpenFinDec(Path("a.FIN")));
  EXPECT_EQ(FDSheetSize, "Large");
  EXPECT_NEAR(W("a31p").Width(), width, 0.01);
  EXPECT_DOUBLE_EQ(W("a31p").Font().size, 9.75);
}

// --- Get Data and Estimate Taxes -----------------------------------------------------------

class FinDecExpressTest : public FinDecCommandsTest, protected CaseEntry {
 protected:
  void SetUp() override {
    FinDecCommandsTest::SetUp();
    OpenCaseWindows();
    claim->Yearly_Click();
    other->Yearly_Click();
  }
  // A custodial case with two children, typed yearly.
  void ExpressCase() {
    TwoChildrenInCustody("FParentOption");
    X("ClaimDayCare").SetText(QStringLiteral("$0"));
    X("OtherDayCare").SetText(QStringLiteral("$0"));
    X("ClaimSpecial").SetText(QStringLiteral("$0"));
    X("OtherSpecial").SetText(QStringLiteral("$0"));
    X("ClaimHealthCare").SetText(QStringLiteral("$0"));
    X("OtherHealthCare").SetText(QStringLiteral("$0"));
    X("ClaimNumCare").SetText(QStringLiteral("0"));
    X("OtherNumCare").SetText(QStringLiteral("0"));
    X("CurrentMaintTransfer").SetText(QStringLiteral("$500"));
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    X("ClaimDepend17").SetText(QStringLiteral("2"));
    X("PayerDepend17").SetText(QStringLiteral("0"));
    X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("ClaimStateTax").SetText(QStringLiteral(".00"));
    X("PayerStateTax").SetText(QStringLiteral(".00"));
    Type(*claim, "Earned", "36000");
    Type(*claim, "EarnedExempt", "3000");
    Type(*claim, "ST", "1200");
    Type(*claim, "StIndus", "240");
    Type(*claim, "PriorMaintPaid", "1200");
    Type(*claim, "PriorMaintPaid2", "600");
    Type(*other, "Earned", "60000");
    TakeIncomes();
  }
  // The case "Smith v. Jones" in the data folder, and both parties'
  // declarations of it made by Get Data, each with its declarant's name,
  // saved under the names proposed.
  void SaveBothPartysDeclarations() {
    SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), dir.path());
    ExpressCase();
    X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
    express->FinDec_Click();
    for (const auto& [option, name] : {std::pair{"FDMother", "Anna Quill"}, std::pair{"FDFather", "Robert Quill"}}) {
      W(option).SetValue(1);
      main->Testing_Click();
      Put("Nameof", name);
      dialogAnswer = std::nullopt;
      fd->SaveFinDec_Click();
      const FileDialogOptions o = LastSaveDialogOptions();
      dialogAnswer = QDir(o.initialFolder).filePath(o.fileName);
      fd->SaveFinDec_Click();
    }
  }
};

TEST_F(FinDecExpressTest, GetDataFillsSectionThreeByTheDeclarantChoice) {
  ExpressCase();
  Put("g32p", "$ 75");
  Put("a32p", "$ 410");
  main->Testing_Click();
  // The claimant is "You": monthly amounts, "$ ###,###".
  EXPECT_EQ(T("a31p"), "$ 3,250");
  EXPECT_EQ(T("b31p"), "$ 100");
  EXPECT_EQ(T("c32p"), "$ 20");
  EXPECT_EQ(T("f32p"), "$ 150");
  // The current maintenance the claimant receives, to the cent in the form
  // of every amount box.
  EXPECT_EQ(T("d31pCurrent"), "$ 500.00");
  EXPECT_EQ(T("f32rCurrent"), "$ 500.00");
  EXPECT_EQ(T("d31rCurrent"), "$");
  EXPECT_EQ(T("f32pCurrent"), "$");
  EXPECT_EQ(T("a31r"), "$ 5,000");
  EXPECT_EQ(T("c31p"), "$");  // no business income: no digits, then "$"
  EXPECT_EQ(T("g32p"), "$");  // always emptied
  EXPECT_EQ(T("a32p"), "$ 410");  // taxes are Estimate Taxes' work
  // Read and totalled again.
  EXPECT_EQ(T("f31p"), "$ 3,850");
  EXPECT_EQ(T("e1"), "$ 5,000");
  EXPECT_EQ(T("h32p"), "$ 580");
  // The income windows are yearly again.
  EXPECT_EQ(claim->Box("Earned").Text().remove(QRegularExpression("[^0-9.]")).toDouble(), 36000);

  // The other party as the declarant swaps the columns.
  W("FDFather").SetValue(1);
  main->Testing_Click();
  EXPECT_EQ(T("a31p"), "$ 5,000");
  EXPECT_EQ(T("a31r"), "$ 3,250");
  EXPECT_EQ(T("d31rCurrent"), "$ 500.00");
  EXPECT_EQ(T("f32pCurrent"), "$ 500.00");
  EXPECT_EQ(T("d31pCurrent"), "$");
  EXPECT_EQ(W("FDPetit").Value(), 1);

  // However the express window's box was typed, the maintenance the claimant
  // receives stands as every amount box shows it, in whichever column the
  // claimant stands; the gross counts its whole dollars.
  struct Typed {
    const char* typed;
    const char* shown;
    const char* gross;  // the claimant's: 3,250 + 100 + the maintenance's dollars
  };
  for (const Typed& t : {Typed{"395985.20", "$ 395,985.20", "$ 399,335"}, Typed{"$1,200", "$ 1,200.00", "$ 4,550"},
                         Typed{"$ 75.5", "$ 75.50", "$ 3,426"}}) {
    for (const char* option : {"FDMother", "FDFather"}) {
      SCOPED_TRACE(std::string(t.typed) + " " + option);
      const bool claimantYou = qstrcmp(option, "FDMother") == 0;
      X("CurrentMaintTransfer").SetText(QString::fromLatin1(t.typed));
      W(option).SetValue(1);
      main->Testing_Click();
      EXPECT_EQ(T(claimantYou ? "d31pCurrent" : "d31rCurrent"), t.shown);
      EXPECT_EQ(T(claimantYou ? "f32rCurrent" : "f32pCurrent"), t.shown);
      EXPECT_EQ(T(claimantYou ? "d31rCurrent" : "d31pCurrent"), "$");
      EXPECT_EQ(T(claimantYou ? "f32pCurrent" : "f32rCurrent"), "$");
      EXPECT_EQ(T(claimantYou ? "f31p" : "f31r"), t.gross);
    }
  }
  X("CurrentMaintTransfer").SetText(QStringLiteral("$500"));

  // A slip in what Get Data takes (the other party's wages as a case file
  // keeps them, the express window's current maintenance) is named before
  // the declaration or an income window changes.
  for (Control* box : {&other->Box("Earned"), &X("CurrentMaintTransfer")}) {
    const QString kept = box->Text();
    {
      const Form::HandlerSuspension quiet(*box->form());
      box->SetText(QStringLiteral("379o"));
    }
    QStringList before;
    for (const auto& o : fd->Controls())
      if (o->kind() == CtlKind::TextBox) before << o->Text();
    const CaseState state = CaseState::Capture();
    messages.clear();
    main->Testing_Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"379o\", Which Is No Number")))
        << messages[0].text.toStdString();
    QStringList after;
    for (const auto& o : fd->Controls())
      if (o->kind() == CtlKind::TextBox) after << o->Text();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(CaseState::Differences(state, CaseState::Capture()).isEmpty());
    box->SetText(kept);
  }

  // The claimant pays the current maintenance (its figure below zero on the
  // express window): $412.50 on the claimant's paid line and the other
  // party's received line, in whichever column each party stands, never
  // below zero; the totals count its whole dollars, 413. The claimant's
  // gross is 3,250 + 100 = 3,350 and deductions 20 + 150 + 413 = 583 (no
  // taxes estimated); the other party's gross 5,000 + 413 = 5,413.
  X("CurrentMaintTransfer").SetText(QStringLiteral("-412.50"));
  Put("a32p", "$");
  Put("a32r", "$");
  struct Paying {
    const char* option;
    const char *claimantPaid, *otherReceived, *claimantReceived, *otherPaid;
    const char *claimantGross, *claimantDeductions, *otherGross;
  };
  for (const Paying& p : {Paying{"FDMother", "f32pCurrent", "d31rCurrent", "d31pCurrent", "f32rCurrent", "f31p", "h32p",
                                 "f31r"},
                          Paying{"FDFather", "f32rCurrent", "d31pCurrent", "d31rCurrent", "f32pCurrent", "f31r", "h32r",
                                 "f31p"}}) {
    SCOPED_TRACE(p.option);
    W(p.option).SetValue(1);
    messages.clear();
    main->Testing_Click();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    EXPECT_EQ(T(p.claimantPaid), "$ 412.50");
    EXPECT_EQ(T(p.otherReceived), "$ 412.50");
    EXPECT_EQ(T(p.claimantReceived), "$");
    EXPECT_EQ(T(p.otherPaid), "$");
    EXPECT_EQ(T(p.claimantGross), "$ 3,350");
    EXPECT_EQ(T(p.claimantDeductions), "$ 583");
    EXPECT_EQ(T(p.otherGross), "$ 5,413");
  }
}

TEST_F(FinDecExpressTest, EstimateTaxesWritesLineThreeBsTaxesAndRecalculates) {
  ExpressCase();
  Put("a31p", "$ 4,000");
  messages.clear();
  main->EstimateTaxesFD_Click();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].title, "Tax Estimate");
  EXPECT_EQ(messages[0].text,
            "A tax estimate will be based on the income data that you entered on the Express Data Entry Screen and "
            "not the income data on this Financial Declaration. You may want to transfer income data directly to "
            "this Financial Declaration from the Express Data Entry Screen by clicking on the Get Data Command "
            "Button located at the top of this Form.");
  ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();
  const PartyTaxResults& t = TaxResults;
  const QString pattern = QStringLiteral("$ ###,##0");
  const float claimTax = (t.ClaimFederalTax - t.ClaimTaxCredits) / 12.0f + t.ClaimStateTax / 12.0f;
  const float otherTax = (t.OtherFederalTax - t.OtherTaxCredits) / 12.0f + t.OtherStateTax / 12.0f;
  // The claimant's wages of 39,000 carry 2,983.50 of payroll tax a year.
  EXPECT_EQ(T("b32p"), "$ 249");
  EXPECT_EQ(T("a32p"), Format(claimTax, pattern));
  EXPECT_EQ(T("a32r"), Format(otherTax, pattern));
  EXPECT_EQ(T("b32r"), Format(t.OtherFICA / 12.0f, pattern));
  EXPECT_EQ(T("h32p"), FormatFinDecAmount(*FinDecVars.a32p + 249));
  EXPECT_EQ(T("f31p"), "$ 4,000");
  EXPECT_EQ(main->EstimatingTaxes, 0);

  // The other party as the declarant: its figures in the p boxes.
  W("FDFather").SetValue(1);
  main->EstimateTaxesFD_Click();
  EXPECT_EQ(T("a32p"), Format(otherTax, pattern));
  EXPECT_EQ(T("b32r"), "$ 249");

  // A refused entry leaves the taxes as they are.
  X("NumChild").SetText(QStringLiteral("x"));
  Put("a32p", "$ 1");
  messages.clear();
  main->EstimateTaxesFD_Click();
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(T("a32p"), "$ 1");
  EXPECT_EQ(TaxEstimateRunning, 0);
  EXPECT_EQ(main->EstimatingTaxes, 0);
}

// Both parties' declarations of one case printed to PDF as proposed: each
// proposes a file of its own, so the second print neither asks to replace
// nor loses the first, and each file holds its own party's sworn paper (the
// declarant's figures in the first column).
TEST_F(FinDecExpressTest, EachPartysDeclarationProposesAPdfOfItsOwn) {
  InstallPrintFileProposal();
  courtforms::InstallFinDecForm();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), dir.path());
  ExpressCase();
  X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  struct Party {
    const char* option;
    const char* file;
    const char* name;
    const char* wages;  // the declarant's, then the other party's, a month
  };
  const Party parties[] = {
      {"FDMother", "Smith v. Jones - Financial Declaration - Claimant.pdf", "Anna Quill", "$ 3,250 $ 5,000"},
      {"FDFather", "Smith v. Jones - Financial Declaration - Other Party.pdf", "Robert Quill", "$ 5,000 $ 3,250"},
  };
  Forms::Get<Form1>().FinDec_Click();
  for (const Party& p : parties) {
    SCOPED_TRACE(p.option);
    W(p.option).SetValue(1);
    main->Testing_Click();
    Put("Nameof", p.name);
    messages.clear();
    fd->PreviewFinDec_Click();
    FormVS& preview = Forms::Get<FormVS>();
    const FileDialogOptions o = preview.SaveAsPdfOptions();
    EXPECT_EQ(o.fileName.toStdString(), p.file);
    dialogAnswer = QDir(o.initialFolder).filePath(o.fileName);
    preview.SaveAsPDFile_Click();
    if (Forms::Loaded<Form17>()) Forms::Get<Form17>().OK_Click();
    for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
    preview.Exit_Click();
  }
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.join(QStringLiteral(" | ")).toStdString(),
            std::string(parties[0].file) + " | " + parties[1].file);
  for (const Party& p : parties) {
    SCOPED_TRACE(p.file);
    const QStringList pages = pdfpages::ReadFile(dir.filePath(QString::fromUtf8(p.file)), true);
    ASSERT_GE(pages.size(), 2);
    const auto [name, wages] = NameAndWages(pages);
    EXPECT_EQ(name.toStdString(), std::string("Name: ") + p.name);
    EXPECT_TRUE(wages.endsWith(QString::fromUtf8(p.wages))) << wages.toStdString();
  }
  SetPrintFileProposal(nullptr);
}

// Both parties' declarations of one case saved to file as proposed: each
// proposes a name of its own with the declarant's role in it, so the second
// save asks nothing and the first party's sworn declaration stays; each file
// opens as its own party's declaration, its declarant chosen again.
TEST_F(FinDecExpressTest, EachPartysDeclarationFileProposesANameOfItsOwn) {
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), dir.path());
  ExpressCase();
  X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  struct Party {
    const char* option;
    const char* file;
    const char* name;
    const char* wages;  // the declarant's a month, 36,000 + 3,000 or 60,000 a year
  };
  const Party parties[] = {
      {"FDMother", "Smith v. Jones - Financial Declaration - Claimant.FIN", "Anna Quill", "$ 3,250"},
      {"FDFather", "Smith v. Jones - Financial Declaration - Other Party.FIN", "Robert Quill", "$ 5,000"},
  };
  Forms::Get<Form1>().FinDec_Click();
  for (const Party& p : parties) {
    SCOPED_TRACE(p.option);
    W(p.option).SetValue(1);
    main->Testing_Click();
    Put("Nameof", p.name);
    ASSERT_EQ(T("a31p"), p.wages);
    // The dialog shows the proposal; the user takes it.
    dialogAnswer = std::nullopt;
    fd->SaveFinDec_Click();
    const FileDialogOptions o = LastSaveDialogOptions();
    EXPECT_EQ(o.fileName.toStdString(), p.file);
    dialogAnswer = QDir(o.initialFolder).filePath(o.fileName);
    messages.clear();
    fd->SaveFinDec_Click();
    for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
  }
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.FIN")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.join(QStringLiteral(" | ")).toStdString(),
            std::string(parties[0].file) + " | " + parties[1].file);
  for (const Party& p : parties) {
    SCOPED_TRACE(p.file);
    ASSERT_TRUE(fd->OpenFinDec(dir.filePath(QString::fromUtf8(p.file))));
    EXPECT_EQ(T("Nameof"), p.name);
    EXPECT_EQ(T("a31p"), p.wages);
    EXPECT_EQ(W(p.option).Value(), 1);  // its declarant, whoever was chosen before
  }
}

// Each declaration file opened in a new copy of the program, after its case:
// the party whose declaration the file keeps is shown as the declarant,
// whatever the file's name, and the names the save and Save As PDF propose
// are its own. A file whose name tells no party (named by the user, or by the
// case alone as an earlier edition proposed it, or naming both parties) is
// proposed under its own name; one whose name tells a party, by the party
// whose declaration it is: never the other party's file and sworn
// declaration.
struct ReopenedDeclaration {
  const char* file;    // the file opened, in the data folder
  const char* option;  // the declarant option shown once it is open
  const char* fin;     // what Save Financial Declaration To File proposes
  const char* pdf;     // what the preview's Save As PDF proposes
  const char* name;    // the declarant's name on page 1
  const char* wages;   // the wage row's figures: the declarant's, then the other party's
};
const ReopenedDeclaration kReopened[] = {
    {"Smith v. Jones - Financial Declaration - Other Party.FIN", "FDFather",
     "Smith v. Jones - Financial Declaration - Other Party.FIN",
     "Smith v. Jones - Financial Declaration - Other Party.pdf", "Robert Quill", "$ 5,000 $ 3,250"},
    {"Smith v. Jones - Financial Declaration - Claimant.FIN", "FDMother",
     "Smith v. Jones - Financial Declaration - Claimant.FIN", "Smith v. Jones - Financial Declaration - Claimant.pdf",
     "Anna Quill", "$ 3,250 $ 5,000"},
    {"Robert Quill.FIN", "FDFather", "Robert Quill.FIN", "Smith v. Jones - Robert Quill.pdf", "Robert Quill",
     "$ 5,000 $ 3,250"},
    {"Smith v. Jones.FIN", "FDMother", "Smith v. Jones.FIN", "Smith v. Jones - Financial Declaration.pdf",
     "Anna Quill", "$ 3,250 $ 5,000"},
    // Saved by the user under names that tell both parties, or the other one.
    {"Anna Quill - Claimant v Robert Quill - Other Party.FIN", "FDMother",
     "Anna Quill - Claimant v Robert Quill - Other Party.FIN",
     "Smith v. Jones - Anna Quill - Claimant v Robert Quill - Other Party.pdf", "Anna Quill", "$ 3,250 $ 5,000"},
    {"Anna Quill - Other Party.FIN", "FDMother", "Smith v. Jones - Financial Declaration - Claimant.FIN",
     "Smith v. Jones - Financial Declaration - Claimant.pdf", "Anna Quill", "$ 3,250 $ 5,000"},
    {"Robert Quill - Claimant.FIN", "FDFather", "Smith v. Jones - Financial Declaration - Other Party.FIN",
     "Smith v. Jones - Financial Declaration - Other Party.pdf", "Robert Quill", "$ 5,000 $ 3,250"},
};

// The new copy of the program, run by the test below for one row: it opens
// the case, then the declaration through the menu, and uses the names
// proposed as the user takes them. Skipped when not run for that.
TEST_F(FinDecExpressTest, ANewCopyReopensADeclaration) {
  const QString folder = qEnvironmentVariable("PAX_REOPENED_FOLDER");
  if (folder.isEmpty()) GTEST_SKIP() << "run by the test of reopened declarations as a new copy of the program";
  const ReopenedDeclaration& row = kReopened[qEnvironmentVariable("PAX_REOPENED_ROW").toInt()];
  SCOPED_TRACE(row.file);
  InstallPrintFileProposal();
  courtforms::InstallFinDecForm();
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), folder);
  QDir data(folder);
  ASSERT_TRUE(express->OpenData(data.filePath(QStringLiteral("Smith v. Jones.ZPK")), true));
  express->FinDec_Click();
  messages.clear();
  dialogAnswer = data.filePath(QString::fromUtf8(row.file));
  fd->OpenFinDec_Click();
  for (const ShownMessage& m : messages) ADD_FAILURE() << "opening: " << m.text.toStdString();
  EXPECT_EQ(T("Nameof").toStdString(), row.name);
  for (const char* option : {"FDMother", "FDFather"})
    EXPECT_EQ(W(option).Value(), qstrcmp(option, row.option) == 0 ? 1 : 0) << option;

  // Every file of the folder but the one proposed stays as it was.
  auto others = [&](const QString& own) {
    std::map<QString, QByteArray> files;
    for (const QString& f : data.entryList(QDir::Files))
      if (f != own) files[f] = Bytes(data.filePath(f));
    return files;
  };
  dialogAnswer = std::nullopt;
  fd->SaveFinDec_Click();
  const FileDialogOptions save = LastSaveDialogOptions();
  EXPECT_EQ(save.fileName.toStdString(), row.fin);
  std::map<QString, QByteArray> before = others(save.fileName);
  dialogAnswer = QDir(save.initialFolder).filePath(save.fileName);
  messages.clear();
  fd->SaveFinDec_Click();
  // Its own file, which the dialog asks to replace.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The File %1 Already Exists. Do You Want To Replace It With The "
                                             "Financial Declaration On The Screen?")
                                  .arg(QDir::toNativeSeparators(*dialogAnswer)));
  EXPECT_EQ(others(save.fileName), before);

  fd->PreviewFinDec_Click();
  FormVS& preview = Forms::Get<FormVS>();
  const FileDialogOptions pdf = preview.SaveAsPdfOptions();
  EXPECT_EQ(pdf.fileName.toStdString(), row.pdf);
  before = others(pdf.fileName);
  dialogAnswer = QDir(pdf.initialFolder).filePath(pdf.fileName);
  // The party's paper printed by an earlier row is its own, asked about.
  const bool printedBefore = QFile::exists(*dialogAnswer);
  messages.clear();
  preview.SaveAsPDFile_Click();
  if (Forms::Loaded<Form17>()) Forms::Get<Form17>().OK_Click();
  for (const ShownMessage& m : messages)
    if (!printedBefore || !m.text.contains(QLatin1String("Already Exists")))
      ADD_FAILURE() << "saving the PDF: " << m.text.toStdString();
  preview.Exit_Click();
  EXPECT_EQ(others(pdf.fileName), before);
  const QStringList pages = pdfpages::ReadFile(*dialogAnswer, true);
  ASSERT_GE(pages.size(), 2);
  const auto [name, wages] = NameAndWages(pages);
  EXPECT_EQ(name.toStdString(), std::string("Name: ") + row.name);
  EXPECT_TRUE(wages.endsWith(QString::fromUtf8(row.wages))) << wages.toStdString();
}

// Both parties' declarations of a case saved as proposed, copies of them
// named by the user, and the case saved; then each file opened in a new
// copy of the program (a process of its own) after the case.
TEST_F(FinDecExpressTest, EachDeclarationReopenedInANewCopyProposesItsOwnNames) {
  SaveBothPartysDeclarations();
  ASSERT_TRUE(QFile::copy(Path("Smith v. Jones - Financial Declaration - Other Party.FIN"), Path("Robert Quill.FIN")));
  ASSERT_TRUE(QFile::copy(Path("Smith v. Jones - Financial Declaration - Claimant.FIN"), Path("Smith v. Jones.FIN")));
  // Each party's declaration saved again under names the user types: the
  // claimant's under both parties' names and under the other party's, the
  // other party's under the claimant's.
  const std::pair<const char*, const char*> savedAs[] = {
      {"FDMother", "Anna Quill - Claimant v Robert Quill - Other Party.FIN"},
      {"FDMother", "Anna Quill - Other Party.FIN"},
      {"FDFather", "Robert Quill - Claimant.FIN"},
  };
  for (const auto& [party, file] : savedAs) {
    ASSERT_TRUE(fd->OpenFinDec(Path(qstrcmp(party, "FDMother") == 0
                                        ? "Smith v. Jones - Financial Declaration - Claimant.FIN"
                                        : "Smith v. Jones - Financial Declaration - Other Party.FIN")));
    dialogAnswer = Path(file);
    fd->SaveFinDec_Click();
    ASSERT_TRUE(QFile::exists(Path(file)));
  }
  messages.clear();
  ASSERT_TRUE(express->SaveData(Path("Smith v. Jones.ZPK")));
  for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
  for (size_t i = 0; i < std::size(kReopened); ++i) {
    SCOPED_TRACE(kReopened[i].file);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAX_REOPENED_FOLDER"), dir.path());
    env.insert(QStringLiteral("PAX_REOPENED_ROW"), QString::number(i));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=FinDecExpressTest.ANewCopyReopensADeclaration")});
    EXPECT_TRUE(p.waitForFinished(300000));
    const QByteArray out = p.readAll();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
  }
  // Each copy saved its declaration over its own file and its PDF beside it.
  QStringList proposed;
  for (const ReopenedDeclaration& r : kReopened) proposed << QString::fromUtf8(r.pdf);
  proposed.removeDuplicates();
  proposed.sort();
  const QStringList pdfs = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  EXPECT_EQ(pdfs, proposed) << pdfs.join(QStringLiteral(" | ")).toStdString();
}

// No road proposes the other party's declaration file. The claimant's
// declaration of an earlier edition, opened from a name that tells no party
// and saved by the user under the other party's name, stays the claimant's:
// the next save and its PDF propose the claimant's names, and reopened it is
// the claimant's. A declaration opened from a name of its own whose
// declarant the user then changes is proposed by its new declarant, never
// under the file it came from, which is the first party's; Get Data fills
// "You" with the declarant's figures.
TEST_F(FinDecExpressTest, NoRoadProposesTheOtherPartysDeclarationFile) {
  InstallPrintFileProposal();
  SaveBothPartysDeclarations();
  const QString claimantFile = QStringLiteral("Smith v. Jones - Financial Declaration - Claimant");
  const QString otherFile = QStringLiteral("Smith v. Jones - Financial Declaration - Other Party");
  auto at = [&](const QString& file) { return dir.filePath(file); };
  const QByteArray otherSworn = Bytes(at(otherFile + ".FIN"));
  ASSERT_FALSE(otherSworn.isEmpty());
  // What each save and Save As PDF propose.
  auto proposed = [&] {
    dialogAnswer = std::nullopt;
    fd->SaveFinDec_Click();
    fd->PreviewFinDec_Click();
    FormVS& preview = Forms::Get<FormVS>();
    const QString pdf = preview.SaveAsPdfOptions().fileName;
    preview.Exit_Click();
    return LastSaveDialogOptions().fileName + " | " + pdf;
  };

  // The claimant's declaration as an earlier edition kept it, named by the user.
  QByteArray earlier = Bytes(at(claimantFile + ".FIN"));
  earlier.replace("\"Claimant\"", "\"\"");
  Write(Path("Anna.FIN"), earlier);
  W("FDMother").SetValue(1);
  ASSERT_TRUE(fd->OpenFinDec(Path("Anna.FIN")));
  EXPECT_EQ(proposed(), "Anna.FIN | Smith v. Jones - Anna.pdf");
  dialogAnswer = Path("Anna - Other Party.FIN");  // Save As, typed
  fd->SaveFinDec_Click();
  EXPECT_EQ(W("FDMother").Value(), 1);
  EXPECT_EQ(proposed(), claimantFile + ".FIN | " + claimantFile + ".pdf");
  W("FDFather").SetValue(1);
  ASSERT_TRUE(fd->OpenFinDec(Path("Anna - Other Party.FIN")));
  EXPECT_EQ(W("FDMother").Value(), 1);
  EXPECT_EQ(T("Nameof"), "Anna Quill");
  EXPECT_EQ(proposed(), claimantFile + ".FIN | " + claimantFile + ".pdf");

  // The other party's declaration under a name of its own, then the
  // declarant changed: the names follow the declarant, not that file.
  ASSERT_TRUE(QFile::copy(at(otherFile + ".FIN"), Path("Robert.FIN")));
  ASSERT_TRUE(fd->OpenFinDec(Path("Robert.FIN")));
  EXPECT_EQ(W("FDFather").Value(), 1);
  EXPECT_EQ(proposed(), "Robert.FIN | Smith v. Jones - Robert.pdf");
  W("FDMother").SetValue(1);
  main->Testing_Click();
  EXPECT_EQ(T("a31p"), "$ 3,250");
  EXPECT_EQ(proposed(), claimantFile + ".FIN | " + claimantFile + ".pdf");
  W("FDFather").SetValue(1);
  EXPECT_EQ(proposed(), "Robert.FIN | Smith v. Jones - Robert.pdf");

  // The other party's declaration saved under the claimant's name opens as
  // the other party's, Get Data puts the other party's wages in "You", and
  // the names proposed are the other party's own.
  W("FDMother").SetValue(1);
  main->Testing_Click();
  ASSERT_TRUE(fd->OpenFinDec(Path("Robert.FIN")));
  dialogAnswer = Path("Robert - Claimant.FIN");
  fd->SaveFinDec_Click();
  W("FDMother").SetValue(1);
  ASSERT_TRUE(fd->OpenFinDec(Path("Robert - Claimant.FIN")));
  EXPECT_EQ(W("FDFather").Value(), 1);
  main->Testing_Click();
  EXPECT_EQ(T("a31p"), "$ 5,000");
  EXPECT_EQ(proposed(), otherFile + ".FIN | " + otherFile + ".pdf");
  EXPECT_EQ(Bytes(at(otherFile + ".FIN")), otherSworn);
}

// A declaration whose file would be larger than any declaration file the
// reader opens is not saved: each box holds at most 32,767 characters, but
// some 130 boxes filled so pass 4 MiB. The longest text is named, and the
// earlier file stays.
TEST_F(FinDecCommandsTest, ADeclarationTooLargeToOpenAgainIsNamedAndNotSaved) {
  const QString path = Path("large.FIN");
  ASSERT_TRUE(fd->SaveFinDec(path));
  const QByteArray earlier = Bytes(path);
  for (const auto& boxes : {Form12::TextBoxes(), Form12::AmountBoxes()})
    for (const char* n : boxes) Put(n, QStringLiteral("Notes ") + QString(32760, QLatin1Char('y')));
  const QString longest = QStringLiteral("County ") + QString(32760, QLatin1Char('y'));
  Put("County", longest);
  ASSERT_EQ(T("County"), longest);
  messages.clear();
  EXPECT_FALSE(fd->SaveFinDec(path));
  ASSERT_EQ(messages.size(), 1u);
  const QString want =
      QStringLiteral("The Financial Declaration Was Not Saved: The County Holds \"County ") +
      QString(33, QLatin1Char('y')) +
      QStringLiteral("...\" (32,767 Characters), Which Makes The File Larger Than Any Financial Declaration File Can Be "
                     "(4,194,304 Characters In All), So It Would Never Open Again. Please Shorten It And Save Again. Any "
                     "Earlier File Of That Name Is Unchanged.");
  EXPECT_EQ(messages[0].text.toStdString(), want.toStdString());
  EXPECT_EQ(Bytes(path), earlier);
  EXPECT_EQ(T("County"), longest);
  // Forty boxes of text, some 1.3 million characters, fit: saved, the
  // declaration opens again whole however much room its texts take.
  fd->ClearEntries();
  const std::span<const char* const> texts = Form12::TextBoxes();
  ASSERT_GE(texts.size(), 40u);
  for (size_t i = 0; i < 40; ++i) Put(texts[i], QStringLiteral("Notes %1 ").arg(i) + QString(32750, QLatin1Char('y')));
  messages.clear();
  ASSERT_TRUE(fd->SaveFinDec(path));
  fd->ClearEntries();
  EXPECT_TRUE(fd->OpenFinDec(path));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  for (size_t i = 0; i < 40; ++i)
    EXPECT_EQ(T(texts[i]), QStringLiteral("Notes %1 ").arg(i) + QString(32750, QLatin1Char('y'))) << texts[i];
}

// --- Preview, showing and closing -------------------------------------------------------------

TEST_F(FinDecCommandsTest, PreviewCalculatesHidesTheScreensAndDrawsAllPages) {
  int calls = 0, first = 0, last = 0;
  QString a31pSeen;
  PrintFinDec = [&](VSPrinter&, int& from, int& to) {
    ++calls;
    first = from;
    last = to;
    a31pSeen = T("f31p");
  };
  Forms::Get<Form1>().FinDec_Click();
  Put("a31p", "1200.5");
  fd->PreviewFinDec_Click();
  PrintFinDec = nullptr;
  EXPECT_EQ(PreviewKind, "FD");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 6);
  EXPECT_EQ(a31pSeen, "$ 1,201");  // the totals were computed before drawing
  EXPECT_FALSE(fd->isVisible());
  EXPECT_FALSE(Forms::Get<Form9>().isVisible());
  for (const char* strip : {"Picture1", "Picture4", "Picture5"})
    EXPECT_FALSE(main->C(QLatin1String(strip)).Visible()) << strip;
}

TEST_F(FinDecCommandsTest, RunAFinancialDeclarationShowsItUnderItsToolbar) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  express.FinDec_Click();
  EXPECT_TRUE(fd->isVisible());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(express.isVisible());
  EXPECT_FLOAT_EQ(fd->Top(), 0);
  EXPECT_TRUE(main->C(QStringLiteral("Picture4")).Visible());
  EXPECT_FALSE(main->C(QStringLiteral("Picture1")).Visible());
  EXPECT_FALSE(main->C(QStringLiteral("Picture5")).Visible());
}

TEST_F(FinDecCommandsTest, ClosingAsksTheQuitQuestion) {
  Forms::Get<Form1>().FinDec_Click();
  answerYes = false;
  int cancel = 0;
  fd->Form_Unload(cancel);
  EXPECT_EQ(cancel, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_FALSE(programEnded);
  EXPECT_TRUE(fd->isVisible());
  answerYes = true;
  fd->Form_Unload(cancel);
  EXPECT_TRUE(programEnded);
  EXPECT_EQ(Quitting, 1);
  // While the program ends nothing more is asked.
  messages.clear();
  fd->Form_Unload(cancel);
  EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

// Letters the declaration file cannot keep are named before it is saved;
// No saves nothing, Yes saves them as "?"; Western European letters are
// kept without a word.
TEST_F(FinDecCommandsTest, LettersTheFileCannotKeepAreNamedBeforeSaving) {
  const QString path = Path("letters.FIN");
  Put("Petit", "Renée Muñoz, Åsa Øberg, Straße");
  ASSERT_TRUE(fd->SaveFinDec(path));
  EXPECT_TRUE(messages.empty());
  const QByteArray before = Bytes(path);

  Put("Respond", "Łukasz Dvořák");
  messages.clear();
  answers = {false};
  EXPECT_FALSE(fd->SaveFinDec(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("The Financial Declaration File Keeps Its Text In The Western European "
                                          "Code Page"))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("\nThe Respondent's Name (\"Łukasz Dvořák\"): Ł ř\n")))
      << messages[0].text.toStdString();
  EXPECT_FALSE(messages[0].text.contains(QStringLiteral("Petitioner")));
  EXPECT_EQ(Bytes(path), before);

  answers = {true};
  EXPECT_TRUE(fd->SaveFinDec(path));
  ASSERT_TRUE(fd->OpenFinDec(path));
  EXPECT_EQ(W("Respond").Text(), "?ukasz Dvo?ák");
  EXPECT_EQ(W("Petit").Text(), QStringLiteral("Renée Muñoz, Åsa Øberg, Straße"));
}

}  // namespace
