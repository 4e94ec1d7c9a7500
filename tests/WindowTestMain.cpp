// Entry point of the window tests: one application object for the run,
// the offscreen platform, and the style the program uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

// What the program installs at its start before any window is built (the
// tests of the whole program install its rules; the platform's own tests
// have none to install).
void InstallWindowTestHooks();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  InstallWindowTestHooks();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
