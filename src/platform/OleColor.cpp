#include "platform/OleColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QString>

QColor ToQColor(OleColor c) {
  if (c & 0x80000000u) {
    const QPalette pal = QGuiApplication::palette();
    switch (c & 0xFFu) {
      case 0x02: return pal.color(QPalette::Active, QPalette::Highlight);
      case 0x05: return pal.color(QPalette::Base);
      case 0x08: return pal.color(QPalette::Text);
      case 0x0F: return pal.color(QPalette::Button);
      case 0x12: return pal.color(QPalette::ButtonText);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
      default: return pal.color(QPalette::Window);
    }
  }
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool ParseOleColor(const QString& text, OleColor& out) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok);
  if (!ok || v < INT32_MIN || v > UINT32_MAX) return false;
  // A fixed colour has no bits above blue; a system colour is one of the 25
  // the desktop names. Anything else was never stored by the program.
  const auto c = static_cast<OleColor>(v);
  if (c > 0xFFFFFFu && (c < 0x80000000u || c > 0x80000018u)) return false;
  out = c;
  return true;
}
