#pragma once
// Case files through the real windows: the express window over a known
// screen and worksheet, no income entered, and a folder of the test's own
// for the files it writes.
#include <QString>
#include <QTemporaryDir>

#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "income/PartyIncomeBlock.h"
#include "shell/Display.h"
#include "worksheet/WorksheetGlobals.h"

class CaseFileFixture : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    NumMinors = 0;
    WorksheetSheetSize = QStringLiteral("Large");
    WorksheetZoom = 1;
    ScaleMin = 1;
    PartyIncome = PartyIncomeBlock();
    express = &Forms::Get<Form1>();
    // As the program starts: the case on the screen is the one kept, so
    // that an open asks nothing until something is entered.
    express->MarkCaseKept();
  }

  QString Path(const QString& name) const { return files_.filePath(name); }

  Form1* express = nullptr;

 private:
  QTemporaryDir files_;
};
