#pragma once
// Colours as the program stores them: 0x00BBGGRR for a fixed colour, and
// 0x800000nn for the system colour with index nn.
#include <QColor>
#include <cstdint>

using OleColor = uint32_t;

namespace SysColor {
constexpr OleColor ActiveTitleBar = 0x80000002;
constexpr OleColor WindowBackground = 0x80000005;
constexpr OleColor WindowText = 0x80000008;
constexpr OleColor ButtonFace = 0x8000000F;
constexpr OleColor ButtonText = 0x80000012;
constexpr OleColor GrayText = 0x80000011;  // the text of disabled controls
}  // namespace SysColor

constexpr OleColor QvBackColor = 0xD8E9ED;  // the program's own window background

// The colour a widget should show for an OLE colour value.
QColor ToQColor(OleColor c);
// Parses a stored colour ("12632319", "-2147483633"); false when the text is
// not a number or not a colour (a fixed colour up to 0xFFFFFF, or a system
// colour 0x80000000 to 0x80000018).
bool ParseOleColor(const QString& text, OleColor& out);
