#pragma once
// Where a small window the program puts up (a message, a notice, a prompt)
// opens: over the window that asked for it, within the screen.
class Form;
class QWidget;

// What the desktop adds around a window's client area: the title bar and the
// borders, and at the screen's edge a panel it may keep for itself.
constexpr int kFrameAllowanceX = 40;
constexpr int kFrameAllowanceY = 80;

// Twips per pixel of the screen the widgets are placed on.
float TwipsPerPixelOnScreenX();
float TwipsPerPixelOnScreenY();

// The program's window that a dialog or message shown now belongs to: the
// window the program counts as active, else the desktop's active window,
// else the main window (the worksheet frame, then the express window), else
// any shown window of the program; null when none is shown. Right after
// another dialog has closed the desktop has no active window yet, so its
// answer alone would leave a box at the screen's corner.
QWidget* AskingWindow(const QWidget* except = nullptr);

// Places a window centred over `AskingWindow`, or the screen when none is
// shown, and within the screen.
void CentreOnAskingWindow(Form& f);
