// Cold start-up of the whole program, up to the splash window painted with
// its buttons: the steps of the program's main() in a fresh process, which
// then reports and ends. Google Benchmark's repetitions run in one warm
// process, so this is its own program; tools/bench-startup.sh starts it many
// times and takes the median.
//
// Reported, in milliseconds: from the launcher's clock just before it started
// the process (PAX_T0, microseconds since the epoch; when given) and from
// main() to the first paint of the splash's "Enter Case Data" button, the
// processor time used by then, and the time spent in Main().
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Form.h"
#include "shell/Startup.h"

namespace {

double nowMicros() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

double cpuMillis() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Notes the first paint of a widget.
class PaintWatch : public QObject {
 public:
  QObject* target = nullptr;
  bool painted = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == target && e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const double atMain = nowMicros();
  const char* t0 = std::getenv("PAX_T0");
  const bool pause = argc > 1 && std::strcmp(argv[1], "--pause") == 0;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Paxwold 2020"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  const double atApp = nowMicros();
  if (!pause) StartupPaintPauseMs = 0;
  if (!Main()) return 1;
  const double afterMain = nowMicros();

  PaintWatch watch;
  watch.target = Forms::Get<frmSplash>().C(QStringLiteral("Command3")).widget();
  app.installEventFilter(&watch);
  while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double painted = nowMicros();
  const double cpu = cpuMillis();

  std::printf("start_to_paint_ms %.1f main_to_paint_ms %.1f cpu_ms %.1f app_ms %.1f Main_ms %.1f\n",
              t0 ? (painted - std::atof(t0)) / 1e3 : -1.0, (painted - atMain) / 1e3, cpu,
              (atApp - atMain) / 1e3, (afterMain - atApp) / 1e3);
  std::fflush(stdout);
  _exit(0);  // the windows' teardown is not part of the start
}
