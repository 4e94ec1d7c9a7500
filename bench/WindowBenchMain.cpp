// Entry point of the benchmarks that drive windows: the offscreen platform, a
// private settings folder, and the style the program uses. A benchmark that
// stopped with an error (what it times was refused) makes the program fail.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include "shell/Helpers.h"

namespace {

// The console's report, remembering whether any run stopped with an error.
// Coloured on a terminal only, as the library's own report is, so that the
// scripts that read the lines through a pipe see plain names.
class ErrorNotingReporter : public benchmark::ConsoleReporter {
 public:
  ErrorNotingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
  bool failed = false;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) failed = failed || r.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  InstallAmountEntryRule();
  benchmark::Initialize(&argc, argv);
  ErrorNotingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
