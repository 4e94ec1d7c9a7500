// The peer of startup_cold: an empty Qt Widgets program that starts the same
// way (application object, Fusion style) and shows one window with one
// button, reporting the same figures when the button is first painted.
// tools/bench-startup.sh starts both in turn, so their ratio is measured on
// the same machine in the same minutes.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const double atApp = nowMicros();
  QWidget window;
  window.resize(400, 300);
  QPushButton button(QStringLiteral("Enter"), &window);
  button.move(100, 100);
  PaintWatch watch;
  watch.target = &button;
  app.installEventFilter(&watch);
  window.show();
  const double shown = nowMicros();
  while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double painted = nowMicros();
  const double cpu = cpuMillis();
  std::printf("start_to_paint_ms %.1f main_to_paint_ms %.1f cpu_ms %.1f app_ms %.1f Main_ms %.1f\n",
              t0 ? (painted - std::atof(t0)) / 1e3 : -1.0, (painted - atMain) / 1e3, cpu,
              (atApp - atMain) / 1e3, (shown - atApp) / 1e3);
  std::fflush(stdout);
  _exit(0);
}
