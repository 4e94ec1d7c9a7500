#pragma once
// Fixture of the financial declaration window tests: the declaration laid
// out as at start-up on the 800 by 600 design screen, at full size in its
// start-up font, with the main window hosting it and a fresh case.
#include <QLineEdit>
#include <QTemporaryDir>

#include "CaseGlobalsReset.h"
#include "WindowTest.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "shell/Display.h"
#include "shell/Startup.h"

class FinDecFixture : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Quitting = 0;
    ResetCaseGlobals();
    FDSheetSize = QStringLiteral("Large");
    FDZoom = 1;
    FinDecVars = FinDecFields{};
    LayoutFinDecForm();
    fd = &Forms::Get<Form12>();
    main = &Forms::Get<MDIForm1>();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    Quitting = 0;
    ResetCaseGlobals();
    FDSheetSize = QStringLiteral("Large");
    FDZoom = 1;
    WindowTest::TearDown();
  }

  Control& W(const char* name) { return fd->C(QLatin1String(name)); }
  QString T(const char* name) { return W(name).Text(); }
  void Put(const char* name, const QString& text) { W(name).SetText(text); }
  void Put(const char* name, const char* text) { Put(name, QString::fromUtf8(text)); }
  QString Path(const char* file) { return dir.filePath(QLatin1String(file)); }

  Form12* fd = nullptr;
  MDIForm1* main = nullptr;
  QTemporaryDir dir;
};
