#pragma once
// Where a small window the program puts up (a message, a notice, a prompt)
// opens: over the window that asked for it, within the screen.
class Form;
class QWidget;

// What the desktop adds around a window's client area, in pixels; every
// rule that keeps a window on the screen or fits a title takes it from here.
// The title bar alone, over a window's menu bar.
constexpr int kTitleBarPx = 30;
// The border many desktops draw below a window's client area.
constexpr int kBottomBorderPx = 8;
// The border a desktop draws on either side of a window's client area: a
// window as wide as the screen runs past it by both.
constexpr int kSideBorderPx = 1;
// The title bar's buttons and the window's icon beside the title.
constexpr int kTitleBarButtonsPx = 110;
// The title bar and the borders together with, at the screen's edge, a panel
// the desktop may keep for itself: across and down.
constexpr int kFrameAllowanceX = 40;
constexpr int kFrameAllowanceY = 80;
// A dialog that sizes itself to its prompt leaves this much of the screen's
// width free: its frame and a margin on either side.
constexpr int kDialogScreenMarginX = 80;

// Twips per pixel of the screen the widgets are placed on.
float TwipsPerPixelOnScreenX();
float TwipsPerPixelOnScreenY();

// The program's window that a dialog or message shown now belongs to: the
// window the program counts as active, else the desktop's active window,
// else the shown main window of lowest rank (Form::MainWindowRank), else
// any shown window of the program; null when none is shown. Right after
// another dialog has closed the desktop has no active window yet, so its
// answer alone would leave a box at the screen's corner.
QWidget* AskingWindow(const QWidget* except = nullptr);

// Places a window centred over `AskingWindow`, or the screen when none is
// shown, and within the screen.
void CentreOnAskingWindow(Form& f);
