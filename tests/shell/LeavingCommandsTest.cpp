// Every command that ends or replaces the work asks about every document the
// user can lose, as the command table holds every command: each leaving
// command (every "Quit Program" item of every window, found in the windows
// themselves; the close of the windows that end the program; both case
// Opens, Clear All Data; the declaration's Open) × each document unsaved or
// not (the case: Quit and Clear All Data ask every time, the Opens when it
// changed since it was saved; the financial declaration when it holds
// entries no file keeps) × each answer
// to each question. A No anywhere changes nothing, and the declaration it
// kept is saved after it and read back from its file; only when every
// answer lets the work go does the command go on. The files saved before
// are read afterwards: no leaving writes or damages them.
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "CaseEntry.h"
#include "CaseGlobalsReset.h"
#include "TextPrinting.h"
#include "EveryWindow.h"
#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/CaseState.h"
#include "findec/FinDecFile.h"
#include "maintenance/Form3.h"
#include "reports/Form15.h"
#include "mainwindow/MDIForm1.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

namespace {

const QString kQuitQuestion = QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?");
const QString kOpenQuestion = QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Open Another Case?");
const QString kClearQuestion =
    QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?");
QString DeclarationQuestion(const char* becomes) {
  return QStringLiteral("The Financial Declaration Holds Entries That Have Not Been Saved To A Financial Declaration "
                        "File. %1 Click No To Keep Everything As It Is, So That You Can Save The Declaration First.")
      .arg(QLatin1String(becomes));
}

enum class Kind { Quit, ClearCase, OpenCase, OpenDeclaration };

struct LeavingCommand {
  QString key;  // "Window.Control", or "Window.(close box)"
  Kind kind;
  std::function<void()> run;  // run on the program just started
  std::function<void()> open = {};  // brings its window up first, as the user does
};

class LeavingCommandsTest : public WindowTest, protected CaseEntry {
 protected:
  void TearDown() override {
    Forms::Reset();
    ResetCaseGlobals();
    WindowTest::TearDown();
  }

  // The program as the user starts it, the case "Smith v. Jones" saved to
  // its file and the declaration (County "King") saved to its own; another
  // case and another declaration saved too, for the Opens to open. Smith v.
  // Jones is a case every computation computes: two children of 4 and 9 in
  // the claimant's custody, both parties earning wages (by default $4,000
  // and $3,000 a month).
  void Start(const char* claimEarned = "4000", const char* otherEarned = "3000",
             const std::function<void()>& alsoEntered = {}) {
    Forms::Reset();
    ResetCaseGlobals();
    Quitting = 0;  // an earlier scenario's Quit ended its program
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    Form1& express = Forms::Get<Form1>();
    if (!QFile::exists(Path("other.ZPK"))) {
      express.C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Brown v. Green"));
      ASSERT_TRUE(express.SaveData(Path("other.ZPK")));
      express.FinDec_Click();
      Forms::Get<Form12>().C(QStringLiteral("County")).SetText(QStringLiteral("Thurston"));
      ASSERT_TRUE(Forms::Get<Form12>().SaveFinDec(Path("other.FIN")));
      Forms::Reset();
      ResetCaseGlobals();
      ASSERT_TRUE(Main());
      Forms::Get<frmSplash>().Command3_Click();
    }
    Form1& f1 = Forms::Get<Form1>();
    OpenCaseWindows();
    TwoChildrenInCustody("MParentOption");
    NoChildExpenses();
    X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
    for (const auto& [box, text] : {std::pair{"ClaimDepend17", "2"}, {"PayerDepend17", "0"}, {"ClaimStateTax", ".00"},
                                    {"PayerStateTax", ".00"}, {"ClaimAge", "40"}, {"YrsMarriage", "15"},
                                    {"EdSkillScore", "8"}})
      X(box).SetText(QLatin1String(text));
    for (const char* option : {"ClaimHeadHouse", "PayerSingle", "CharOption1"}) X(option).SetValue(1);
    Type(*claim, "Earned", claimEarned);
    Forms::UnloadForm(claim);
    Type(*other, "Earned", otherEarned);
    Forms::UnloadForm(other);
    if (alsoEntered) alsoEntered();
    ASSERT_TRUE(f1.SaveData(Path("case.ZPK")));
    f1.FinDec_Click();
    Form12& fd = Forms::Get<Form12>();
    fd.C(QStringLiteral("County")).SetText(QStringLiteral("King"));
    ASSERT_TRUE(fd.SaveFinDec(Path("case.FIN")));
    messages.clear();
    dialogs.clear();
    programEnded = false;
  }

  QString Path(const char* name) const { return files.filePath(QLatin1String(name)); }
  // Types over what a box holds, as the user does.
  static void TypeOver(Control& box, const char* text) {
    box.SetFocus();
    QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
    if (!*text) QTest::keyClick(box.widget(), Qt::Key_Delete);
    QTest::keyClicks(box.widget(), QLatin1String(text));
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QString CountyIn(const QString& path) {
    const FinDecReadResult read = ReadFinDecFileAt(path);
    for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i)
      if (qstrcmp(FinDecFileRecord::Item(i).box, "County") == 0) return read.data.texts[size_t(i - 1)];
    return QStringLiteral("(no County item)");
  }

  // The leaving commands, read from the program: every "Quit Program" item
  // of every window, then the close boxes of the windows that end the
  // program, the Opens and Clear All Data.
  std::vector<LeavingCommand> Commands() {
    std::vector<LeavingCommand> out;
    for (const WindowRow& row : EveryWindow()) {
      Form& f = row.open();
      for (const auto& cp : f.Controls()) {
        if (cp->Caption() != QLatin1String("Quit Program")) continue;
        const QString window = QLatin1String(row.name), name = cp->Name();
        const std::function<Form&()> open = row.open;
        out.push_back({window + QLatin1Char('.') + name, Kind::Quit, [open, name] { open().C(name).RunClick(); },
                       [open] { open().Show(); }});
      }
    }
    for (const char* w : {"Form1", "Form9", "Form12", "Form15", "MDIForm1"}) {
      const QString window = QLatin1String(w);
      out.push_back({window + QStringLiteral(".(close box)"), Kind::Quit, [window] {
                       for (const WindowRow& row : EveryWindow())
                         if (window == QLatin1String(row.name)) {
                           Form& f = row.open();
                           f.Show();
                           f.close();
                         }
                     }});
    }
    const QString other = Path("other.ZPK"), otherFin = Path("other.FIN");
    out.push_back({"Form1.Clear", Kind::ClearCase, [] { Forms::Get<Form1>().Clear_Click(); }});
    out.push_back({"Form1.Open", Kind::OpenCase, [this, other] {
                     dialogAnswer = other;
                     Forms::Get<Form1>().Open_Click();
                   }});
    out.push_back({"Form9.OpenWorksheet", Kind::OpenCase, [this, other] {
                     dialogAnswer = other;
                     Forms::Get<Form9>().OpenWorksheet_Click();
                   }});
    out.push_back({"Form12.OpenFinDec", Kind::OpenDeclaration, [this, otherFin] {
                     dialogAnswer = otherFin;
                     Forms::Get<Form12>().OpenFinDec_Click();
                   }});
    return out;
  }

  QTemporaryDir files;
};

TEST_F(LeavingCommandsTest, EveryLeavingAsksAboutEveryDocumentItLosesAndANoChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::vector<LeavingCommand> commands = Commands();
  int quits = 0;
  for (const LeavingCommand& c : commands) quits += c.kind == Kind::Quit;
  EXPECT_GE(quits, 12) << "every Quit Program item and close box";
  for (const LeavingCommand& command : commands) {
    // The case as saved, changed since (asked about by the Opens), or
    // changed and saved again (a case file keeps it: nothing asked).
    for (const int edit : {0, 1, 2}) {
      if (edit > 0 && command.kind != Kind::OpenCase) continue;
      for (const bool unsaved : {false, true}) {
        // The questions the command must put, in turn.
        QStringList questions;
        if (command.kind == Kind::Quit) questions << kQuitQuestion;
        if (command.kind == Kind::ClearCase) questions << kClearQuestion;
        if (command.kind == Kind::OpenCase && edit == 1) questions << kOpenQuestion;
        if (unsaved)
          questions << DeclarationQuestion(command.kind == Kind::Quit              ? "Quit The Program All The Same?"
                                           : command.kind == Kind::OpenDeclaration ? "Replace Them With The File You Choose?"
                                                                                   : "Clear Them With This Case?");
        // Each way of answering them: No at each question in turn, then Yes to all.
        for (qsizetype no = 0; no <= questions.size(); ++no) {
          SCOPED_TRACE((command.key + QStringList{"", ", case changed", ", case changed and saved"}[edit] +
                        (unsaved ? QStringLiteral(", declaration unsaved") : QStringLiteral(", all saved")) +
                        (no < questions.size() ? QStringLiteral(", No at question %1").arg(no + 1)
                                               : QStringLiteral(", Yes to all")))
                           .toStdString());
          ASSERT_NO_FATAL_FAILURE(Start());
          const QByteArray caseFile = Bytes(Path("case.ZPK")), finFile = Bytes(Path("case.FIN"));
          if (edit > 0)
            Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Smith v. Jones II"));
          if (edit == 2) {
            ASSERT_TRUE(Forms::Get<Form1>().SaveData(Path("changed.ZPK")));
          }
          if (unsaved) Forms::Get<Form12>().C(QStringLiteral("County")).SetText(QStringLiteral("Pierce"));
          if (command.open) command.open();
          const CaseState before = CaseState::Capture();
          messages.clear();
          dialogs.clear();
          answers.clear();
          for (qsizetype i = 0; i < questions.size(); ++i) answers.push_back(i != no);
          answerYes = true;
          command.run();

          QStringList asked;
          for (const ShownMessage& m : messages) asked << m.text;
          EXPECT_EQ(asked, questions.mid(0, std::min(no + 1, questions.size())));
          // The files saved before are as they were.
          EXPECT_EQ(Bytes(Path("case.ZPK")), caseFile);
          EXPECT_EQ(Bytes(Path("case.FIN")), finFile);
          const bool goesOn = no == questions.size();
          if (!goesOn) {
            // Nothing changed, no file dialog came; the declaration the No
            // kept is saved and read back from its file.
            EXPECT_FALSE(programEnded);
            EXPECT_TRUE(dialogs.empty());
            EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
            ASSERT_TRUE(Forms::Get<Form12>().SaveFinDec(Path("kept.FIN")));
            EXPECT_EQ(CountyIn(Path("kept.FIN")), unsaved ? QStringLiteral("Pierce") : QStringLiteral("King"));
            EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(),
                      edit > 0 ? QStringLiteral("Smith v. Jones II") : QStringLiteral("Smith v. Jones"));
            continue;
          }
          switch (command.kind) {
            case Kind::Quit: EXPECT_TRUE(programEnded); break;
            case Kind::ClearCase:
              EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(), QString());
              EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("County")).Text(), QString());
              break;
            case Kind::OpenCase:
              EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(), QStringLiteral("Brown v. Green"));
              EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("County")).Text(), QString());
              break;
            case Kind::OpenDeclaration:
              EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("County")).Text(), QStringLiteral("Thurston"));
              EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(), QStringLiteral("Smith v. Jones"));
              break;
          }
        }
      }
    }
  }
}

// An Open asks about the case when what the user entered or chose differs
// from what the case file holds, never because the program wrote its own
// figures into the case: the child support request's transfer, the
// maintenance recommendation handed back to the express window, the
// worksheet's lines got from the case, calculated and given estimated
// taxes, raised to the $50 floor or extrapolated, the order summary got from
// the worksheet. Each computation, then nothing typed, a change typed after
// it (over the figure it wrote where the user can reach that box), a change
// typed before it, a change typed into the very box it then writes over, or
// a change typed and saved; each answer to the question. An award the user
// types on the maintenance window is the user's, and asked about.
TEST_F(LeavingCommandsTest, AnOpenAsksAboutWhatTheUserEnteredNotAboutTheProgramsFigures) {
  struct Work {
    const char* what;
    std::function<void()> run;
    std::function<Control&()> box;  // where the user types a change
    const char* typed;
    bool asks;  // the user entered something on the way
    // A box the computation writes that the user can type in first (the
    // worksheet's lines it works out are locked).
    std::function<Control&()> writes = {};
    std::pair<const char*, const char*> earned = {"4000", "3000"};  // the parties' monthly wages
    std::function<void()> alsoEntered = {};                          // more of the case as saved
  };
  const auto onExpress = [](const char* name) {
    return [name]() -> Control& { return Forms::Get<Form1>().C(QLatin1String(name)); };
  };
  // What the computation writes, as a check that it ran.
  const auto changes = [](Control& box, const std::function<void()>& run) {
    const QString was = box.Text();
    run();
    EXPECT_NE(box.Text(), was) << box.Name().toStdString();
  };
  const auto maintenance = [this](const char* award) {
    Forms::Get<Form1>().AlimonyButton_Click();
    ASSERT_TRUE(Forms::Loaded<Form3>());
    Form3& window = Forms::Get<Form3>();
    if (award) {
      TypeOver(window.C(QStringLiteral("NewAward")), award);
      window.ChangeAward_Click();
    }
    window.ReturnToDataCommand_Click();
  };
  // The parenting-time window is modal: what the user types there is typed
  // while it is up.
  const auto parentingTime = [](const char* nights) {
    QTimer::singleShot(0, [nights] {
      Form16& window = Forms::Get<Form16>();
      if (nights) TypeEntry(window.C(QStringLiteral("ClaimDays"), 0), QLatin1String(nights));
      window.close();
    });
    Forms::Get<Form1>().SharedCalc_Click();
  };
  const auto worksheetBox = [](const char* name, int index = -1) {
    return [name, index]() -> Control& {
      Forms::Get<Form1>().RunWaWs_Click();
      return Forms::Get<Form9>().C(QLatin1String(name), index);
    };
  };
  // The worksheet got from the case, then `then`, which calculates it and
  // changes the figures of `box`.
  const auto onWorksheet = [&](const std::function<Control&()>& box, const std::function<void()>& then) {
    return [&changes, box, then] {
      Forms::Get<Form1>().RunWaWs_Click();
      MDIForm1& main = Forms::Get<MDIForm1>();
      main.GetDataFromCommand_Click();
      changes(box(), then);
      main.Return_Click();
    };
  };
  // The order summary over the worksheet, under its toolbar.
  const auto summaryBox = [](const char* name) {
    return [name]() -> Control& {
      Forms::Get<Form1>().RunWaWs_Click();
      Form15& summary = Forms::Get<Form15>();
      summary.Show();
      Forms::Get<Form9>().Hide();
      Forms::Get<MDIForm1>().ShowToolbar(MDIForm1::Toolbar::Summary);
      return summary.C(QLatin1String(name));
    };
  };
  const std::vector<Work> works = {
      {"nothing computed", [] {}, onExpress("ClaimantName"), "Smith v. Jones II", false},
      {"the child support requested and its window left",
       [&] {
         changes(Forms::Get<Form1>().C(QStringLiteral("ChildSupport")), [] {
           Forms::Get<Form1>().ChildSupportButton_Click();
           ASSERT_TRUE(Forms::Loaded<Form5>());
           Forms::Get<Form5>().ApplyLimits_Click();
           Forms::Get<Form5>().ReturnToDataCommand_Click();
         });
       },
       onExpress("ClaimDayCare"), "125", false, onExpress("ChildSupport")},
      {"the maintenance requested and its recommendation taken back",
       [&] { changes(Forms::Get<Form1>().C(QStringLiteral("CurrentMaintTransfer")), [&] { maintenance(nullptr); }); },
       onExpress("CurrentMaintTransfer"), "900", false, onExpress("CurrentMaintTransfer")},
      {"the worksheet got from the case, calculated and its taxes estimated",
       [&] {
         Forms::Get<Form1>().RunWaWs_Click();
         MDIForm1& main = Forms::Get<MDIForm1>();
         changes(Forms::Get<Form9>().C(QStringLiteral("a1f"), 0), [&] {
           main.GetDataFromCommand_Click();
           main.CalculateWSCommand_Click();
           main.EstimateTaxes_Click();
         });
         main.Return_Click();
       },
       [] () -> Control& { return Forms::Get<Form9>().C(QStringLiteral("a1f"), 0); }, "4100", false,
       worksheetBox("a1f", 0)},
      // The other party, below the self-support reserve, pays the day care:
      // line 17 comes below $50 a child.
      {"the worksheet's line 17 raised to the $50 floor",
       onWorksheet(worksheetBox("a17NEWf"), [] { Forms::Get<Form9>().ButtonPlus1_Click(); }), worksheetBox("a1f", 0),
       "4100", false, {}, {"4000", "500"},
       [this] { X("OtherDayCare").SetText(QStringLiteral("$200")); }},
      // Combined incomes above the economic table's last row, extrapolated:
      // the lines worked out again are the program's, the extrapolation
      // chosen is the user's, which the case file keeps.
      {"the worksheet extrapolated",
       onWorksheet(worksheetBox("a7f"), [] { Forms::Get<Form9>().Linear_Click(); }), worksheetBox("a1f", 0), "4100",
       true, {}, {"15000", "12000"}},
      // The summary's boxes are no part of a case file; the worksheet's lines
      // it calculates are.
      {"the order summary got from the worksheet",
       [&] {
         Forms::Get<Form1>().RunWaWs_Click();
         Forms::Get<MDIForm1>().GetDataFromCommand_Click();
         changes(summaryBox("sum5")(), [] { Forms::Get<MDIForm1>().GetData_Click(); });
         Forms::Get<MDIForm1>().ReturnSummary_Click();
       },
       worksheetBox("a1f", 0), "4100", false},
      {"an award typed on the maintenance window and taken back", [&] { maintenance("800"); },
       onExpress("CurrentMaintTransfer"), "900", true},
      {"the parenting-time window looked at",
       [&] {
         changes(Forms::Get<Form1>().C(QStringLiteral("PercentOfTimeValue")), [&] { parentingTime(nullptr); });
       },
       onExpress("ClaimDayCare"), "125", false},
      {"nights typed on the parenting-time window", [&] { parentingTime("200"); }, onExpress("ClaimDayCare"), "125",
       true},
  };
  const std::vector<LeavingCommand> commands = Commands();
  for (const LeavingCommand& command : commands) {
    if (command.kind != Kind::OpenCase) continue;
    for (const Work& work : works) {
      // Nothing typed, typed after the computation, the case name typed
      // before it, typed after it and saved, typed before it into the box
      // it writes; typed back as the file holds it after the computation:
      // the case name changed before it, or the box it writes changed
      // before it (a save would write the file's record again).
      for (const int edit : {0, 1, 2, 3, 4, 5, 6}) {
        if ((edit == 4 || edit == 6) && !work.writes) continue;
        const bool asks = (work.asks || edit == 1 || edit == 2 || edit == 4) && edit != 3;
        for (const bool yes : {false, true}) {
          if (!asks && !yes) continue;  // no question to answer
          const char* const edits[] = {"", ", then a change typed", ", a change typed before",
                                       ", then a change typed and saved", ", a change typed before into the box it writes",
                                       ", the case name changed before and typed back after",
                                       ", the box it writes changed before and typed back after"};
          SCOPED_TRACE(command.key.toStdString() + ", " + work.what + edits[edit] +
                       (asks ? (yes ? ", Yes" : ", No") : ""));
          ASSERT_NO_FATAL_FAILURE(Start(work.earned.first, work.earned.second, work.alsoEntered));
          Control& typedBefore =
              edit == 4 || edit == 6 ? work.writes() : Forms::Get<Form1>().C(QStringLiteral("ClaimantName"));
          const QByteArray asSaved = typedBefore.Text().toLatin1();
          if (edit == 2 || edit == 5) TypeOver(typedBefore, "Smith v. Jones II");
          if (edit == 4 || edit == 6) TypeOver(typedBefore, "777");
          ASSERT_NO_FATAL_FAILURE(work.run());
          if (edit >= 5) TypeOver(typedBefore, asSaved.constData());
          if (edit == 1 || edit == 3) TypeOver(work.box(), work.typed);
          if (edit == 3) {
            ASSERT_TRUE(Forms::Get<Form1>().SaveData(Path("changed.ZPK")));
          }
          Control& typed = edit == 2 || edit >= 4 ? typedBefore : work.box();
          const QString onScreen = typed.Text();

          const CaseState before = CaseState::Capture();
          messages.clear();
          dialogs.clear();
          answers.clear();
          answers.push_back(yes);
          command.run();

          QStringList asked;
          for (const ShownMessage& m : messages) asked << m.text;
          EXPECT_EQ(asked, asks ? QStringList{kOpenQuestion} : QStringList());
          if (asks && !yes) {
            EXPECT_TRUE(dialogs.empty());
            EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
            EXPECT_EQ(typed.Text(), onScreen);
            continue;
          }
          EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(), QStringLiteral("Brown v. Green"));
        }
      }
    }
  }
}

}  // namespace
