#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>
#include <cmath>

namespace {

// Bounded: a long session that types into many boxes may measure many texts,
// and a full table simply starts again.
constexpr qsizetype kMaxEntries = 50000;

// Fonts compare whole (family, size, weight, style, kerning, spacing, ...).
struct WidthKey {
  QFont font;
  QString text;
  bool operator==(const WidthKey& o) const { return text == o.text && font == o.font; }
};
size_t qHash(const WidthKey& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.text); }

struct BoxKey {
  QFont font;
  QRect rect;
  int flags;
  QString text;
  bool operator==(const BoxKey& o) const {
    return flags == o.flags && rect == o.rect && text == o.text && font == o.font;
  }
};
size_t qHash(const BoxKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.font, k.rect.x(), k.rect.y(), k.rect.width(), k.rect.height(), k.flags, k.text);
}

template <typename Key, typename Value, typename Measure>
Value Remembered(QHash<Key, Value>& table, Key key, Measure measure) {
  if (const auto it = table.constFind(key); it != table.constEnd()) return *it;
  const Value v = measure();
  if (table.size() >= kMaxEntries) table.clear();
  table.insert(std::move(key), v);
  return v;
}

}  // namespace

int ScreenTextWidth(const QFont& font, const QString& text) {
  static QHash<WidthKey, int> widths;
  return Remembered(widths, WidthKey{font, text}, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QRect ScreenTextBox(const QFont& font, const QRect& rect, int flags, const QString& text) {
  static QHash<BoxKey, QRect> boxes;
  return Remembered(boxes, BoxKey{font, rect, flags, text},
                    [&] { return QFontMetrics(font).boundingRect(rect, flags, text); });
}

double WrappedTextHeightPx(const QFont& font, const QString& text, int width) {
  double height = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      height += std::ceil(line.height());
    }
    layout.endLayout();
  }
  return height;
}
