#include "shell/MouseScroll.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/Form.h"

std::vector<WheelHook> WheelHooks;
int32_t WheelHookCount = 0;

namespace {

// The one filter that serves every hooked window.
class WheelFilter : public QObject {
  static constexpr int kNotch = 120;
  int partial_ = 0;  // the fine-grained steps not yet making a notch

 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Wheel) return false;
    auto* window = qobject_cast<Form*>(watched);
    const int32_t i = FindHookedWindow(window);
    if (!window || i == 0) return false;
    auto* we = static_cast<QWheelEvent*>(e);
    const QPoint delta = we->angleDelta();
    // A sideways tilt is not a turn of the wheel.
    if (delta.y() == 0 && delta.x() != 0) return false;
    // Touchpad gestures announce their start and end with empty events: no notch.
    if (delta.isNull() && (we->phase() == Qt::ScrollBegin || we->phase() == Qt::ScrollEnd)) return true;
    // A notch is 120 (eighths of a degree). A fine-grained wheel reports a
    // notch in smaller steps, which add up to one; a message of a whole notch
    // or more, or without a delta, is one notch by itself.
    const int dy = delta.y();
    if (dy != 0 && std::abs(dy) < kNotch) {
      if ((partial_ > 0) != (dy > 0)) partial_ = 0;  // the wheel turned the other way
      partial_ += dy;
      if (std::abs(partial_) < kNotch) return true;
      partial_ -= partial_ > 0 ? kNotch : -kNotch;
    } else {
      partial_ = 0;
    }
    WheelHooks[i - 1].direction = dy > 0 ? 1 : -1;
    // The window sees a mouse move at the cursor instead of the wheel event
    // and takes the direction in its own handler before this returns. The
    // move goes to the window's client area, whose moves without a button
    // reach the window's handler.
    QWidget* area = window->client();
    const QPointF global = we->globalPosition();
    QMouseEvent move(QEvent::MouseMove, area->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    return true;
  }
};

WheelFilter* wheelFilter() {
  static WheelFilter* f = new WheelFilter;  // lives for the whole run
  return f;
}

}  // namespace

void HookMouseWheel(Form* window) {
  ++WheelHookCount;
  WheelHooks.resize(static_cast<size_t>(WheelHookCount));
  WheelHooks.back().window = window;
  // Installing the filter again keeps it once.
  if (window) window->installEventFilter(wheelFilter());
}

void UnhookMouseWheel(Form* window) {
  if (FindHookedWindow(window) == 0) return;
  // However often the window was hooked, this gives it back its own handling.
  if (window) window->removeEventFilter(wheelFilter());
}

int16_t TakeWheelDirection(Form* window) {
  const int32_t i = FindHookedWindow(window);
  if (i == 0) return 0;
  const int16_t d = WheelHooks[i - 1].direction;
  WheelHooks[i - 1].direction = 0;
  return d;
}

int32_t FindHookedWindow(Form* window) {
  for (int32_t i = 1; i <= WheelHookCount; ++i)
    if (WheelHooks[i - 1].window == window) return i;
  return 0;
}
