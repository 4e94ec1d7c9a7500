#include "platform/WindowPlace.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/Form.h"
#include "platform/Screen.h"

float TwipsPerPixelOnScreenX() { return static_cast<float>(1440.0 / TwipsToPixelsX(1440.0)); }
float TwipsPerPixelOnScreenY() { return static_cast<float>(1440.0 / TwipsToPixelsY(1440.0)); }

QWidget* AskingWindow(const QWidget* except) {
  auto usable = [except](QWidget* w) -> QWidget* {
    if (!w) return nullptr;
    w = w->window();  // a window hosted in the main window's frame: that frame
    if (w == except || !w->isVisible() || w->isMinimized()) return nullptr;
    return w;
  };
  if (QWidget* w = usable(Form::ActiveForm())) return w;
  if (QWidget* w = usable(QApplication::activeWindow())) return w;
  std::vector<Form*> mains;
  for (Form* f : Forms::All())
    if (f->MainWindowRank >= 0) mains.push_back(f);
  std::stable_sort(mains.begin(), mains.end(),
                   [](const Form* a, const Form* b) { return a->MainWindowRank < b->MainWindowRank; });
  for (Form* f : mains)
    if (QWidget* w = usable(f)) return w;
  for (Form* f : Forms::All())
    if (QWidget* w = usable(f)) return w;
  return nullptr;
}

void CentreOnAskingWindow(Form& f) {
  const float tppX = TwipsPerPixelOnScreenX(), tppY = TwipsPerPixelOnScreenY();
  const ScreenMetrics m = CurrentScreen();
  const float screenW = m.widthTwips / m.twipsPerPixelX * tppX;
  const float screenH = m.heightTwips / m.twipsPerPixelY * tppY;
  float cx = screenW / 2.0f, cy = screenH / 2.0f;
  if (const QWidget* owner = AskingWindow(&f)) {
    const QRect frame = owner->frameGeometry();
    cx = static_cast<float>(frame.center().x()) * tppX;
    cy = static_cast<float>(frame.center().y()) * tppY;
  }
  // Centred by its client area; kept on the screen with room for the title
  // bar and borders the desktop adds.
  const float lastLeft = screenW - f.Width() - kFrameAllowanceX / 2.0f * tppX;
  const float lastTop = screenH - f.Height() - kFrameAllowanceY / 2.0f * tppY;
  f.SetLeft(std::clamp(cx - f.Width() / 2.0f, 0.0f, std::max(0.0f, lastLeft)));
  f.SetTop(std::clamp(cy - f.Height() / 2.0f, 0.0f, std::max(0.0f, lastTop)));
}

