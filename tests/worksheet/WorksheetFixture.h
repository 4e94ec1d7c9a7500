#pragma once
// Fixture of the worksheet and main window tests: the worksheet and the main
// window laid out as at start-up on the 800 by 600 design screen, the
// worksheet state of a fresh run, and a few helpers to fill the worksheet.
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest/QTest>
#include <deque>

#include "CaseGlobalsReset.h"
#include "WindowTest.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/BusinessItems.h"
#include "income/PartyIncomeBlock.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "shell/Display.h"
#include "shell/Startup.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

class WorksheetFixture : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Quitting = 0;
    ResetCase();
    LayoutWorksheetForm();
    WorksheetSheetSize = QStringLiteral("Large");
    WorksheetZoom = 1;
    ws = &Forms::Get<Form9>();
    main = &Forms::Get<MDIForm1>();
    ws->C("NeedLimit").SetText(QStringLiteral("$ 1,329"));
  }
  void TearDown() override {
    Quitting = 0;
    ResetCase();
    WindowTest::TearDown();
  }

  // The case globals of a fresh run: no incomes, no results, no switches.
  static void ResetCase() {
    ResetCaseGlobals();
    ApplyMaintToCSFlag = 0;
  }

  Control& W(const char* name, int index = -1) { return ws->C(QLatin1String(name), index); }
  QString T(const char* name, int index = -1) { return W(name, index).Text(); }
  void Put(const char* name, const QString& text, int index = -1) { W(name, index).SetText(text); }
  void Put(const char* name, const char* text, int index = -1) { Put(name, QString::fromUtf8(text), index); }
  // Children's names and ages, row by row; the other rows emptied.
  void Children(std::initializer_list<std::pair<const char*, const char*>> rows) {
    int k = 0;
    for (const auto& [name, age] : rows) {
      Put("ChildText", name, k);
      Put("Age", age, k++);
    }
    for (; k < 5; ++k) {
      Put("ChildText", "", k);
      Put("Age", "", k);
    }
  }
  // Both parents' monthly net incomes as wages.
  void Nets(const char* f, const char* m) {
    Put("a1f", f, 0);
    Put("a1m", m, 0);
  }
  // Parent 1 (column 1) earns 6,000 a month and pays 700 of income tax and
  // 459 of payroll tax: a net of 4,841; Parent 2 earns 3,000 and pays 150
  // and 230: 2,620. Combined 7,461, the economic table's 7,500 row.
  void NetsOf4841And2620() {
    Nets("$ 6,000.00", "$ 3,000.00");
    Put("a2f", "$ 700");
    Put("b2f", "$ 459");
    Put("a2m", "$ 150");
    Put("b2m", "$ 230");
  }

  Form9* ws = nullptr;
  MDIForm1* main = nullptr;
};
