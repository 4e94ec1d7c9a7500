// Entry point of the window tests: one application object for the run,
// the offscreen platform, and the style the program uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "WindowTest.h"
#include "platform/CommandApplication.h"

// What the program installs at its start before any window is built (the
// tests of the whole program install its rules; the platform's own tests
// have none to install).
void InstallWindowTestHooks();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's own application object: commands are delivered as in the program.
  CommandApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // No test depends on the clock: every window test, and a copy of the
  // program a test starts to compare with, reads this one moment.
  SetClockOverride(kWindowTestClock);
  InstallWindowTestHooks();
  // The tests begin where the program's start-up ends; a copy a test runs
  // to stand for a start-up under way (PAX_STARTING_UP) begins before.
  if (!qEnvironmentVariableIsSet("PAX_STARTING_UP")) CommandApplication::StartUpDone();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
