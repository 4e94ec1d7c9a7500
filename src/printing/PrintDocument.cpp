#include "printing/PrintDocument.h"

#include "platform/SafeFile.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <cmath>

namespace print {

QFont TwipFont(const CanvasFont& f) {
  QFont q(f.name);
  // Pixel sizes are whole numbers; at 20 twips a point every size the forms
  // use (8.25, 9.75, 10.5 ...) is exact.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(false);
  // No shaping for scripts that do not need it: no "fi" or "ffi" ligature
  // glyph, which a PDF reader would give back as one foreign character.
  q.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferNoShaping));
  return q;
}

namespace {
// The bold face that inks bold runs of a face whose installed bold is only
// its regular letters spaced wider (the Tahoma of the Debian wine fonts):
// DejaVu Sans Condensed Bold has Tahoma's x-height and cap height and is
// within a few percent of Tahoma Bold's widths. Empty when the face needs
// none or the stand-in is not installed.
QString boldStandIn(const QString& face) {
  static QHash<QString, QString> cache;
  const QString key = face.toLower();
  const auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QString standIn;
  if (key == QLatin1String("tahoma")) {
    const QString candidate = QStringLiteral("DejaVu Sans Condensed");
    QFont probe(candidate);
    probe.setBold(true);
    const QFontInfo info(probe);
    if (info.family().compare(candidate, Qt::CaseInsensitive) == 0 && info.bold()) standIn = candidate;
  }
  cache.insert(key, standIn);
  return standIn;
}
}  // namespace

QFont InkFont(const CanvasFont& f) {
  QFont q = TwipFont(f);
  if (f.bold) {
    const QString standIn = boldStandIn(f.name);
    if (!standIn.isEmpty()) q.setFamily(standIn);
  }
  return q;
}

namespace {
using FontKey = std::tuple<QString, long, bool, bool, bool>;
FontKey keyOf(const CanvasFont& f) { return {f.name, std::lround(f.size * 20.0), f.bold, f.italic, f.underline}; }

// The twip font of each font in use, made once: a font keeps the font engine
// it looked up, where a font made afresh for every run or measurement looks
// it up in the font database again. Never freed (it lives as long as the
// program); a document uses a handful of fonts, and the cache starts over
// should an unusual one use hundreds.
const QFont& cachedFont(const CanvasFont& f) {
  static auto* cache = new std::map<FontKey, QFont>;
  FontKey key = keyOf(f);
  auto it = cache->find(key);
  if (it == cache->end()) {
    if (cache->size() >= 256) cache->clear();
    it = cache->emplace(std::move(key), TwipFont(f)).first;
  }
  return it->second;
}
}  // namespace

double TextWidthTwips(const CanvasFont& f, const QString& text) {
  const QFontMetricsF fm(cachedFont(f));
  return fm.horizontalAdvance(text);
}

TextMeasure::TextMeasure(const CanvasFont& f) : fm_(cachedFont(f)) {}

double TextMeasure::Width(QStringView text) const {
  // The toolkit measures a whole string: hand it the view's characters
  // without copying them.
  return fm_.horizontalAdvance(QString::fromRawData(text.constData(), text.size()));
}

const TextMeasure& TextMeasures::For(const CanvasFont& f) {
  Key key = keyOf(f);
  auto it = byFont_.find(key);
  if (it == byFont_.end()) it = byFont_.try_emplace(std::move(key), f).first;
  return it->second;
}

qsizetype TextMeasure::FittingHead(QStringView text, double width, qsizetype hint) const {
  const qsizetype n = text.size();
  if (n == 0) return 0;
  // A step never reaches further than this past a head that fits: the
  // extents measured stay within a few million twips whatever the font.
  constexpr qsizetype kMaxStep = 2048;
  const auto fits = [&](qsizetype k) { return Width(text.left(k)) <= width; };
  // Bracket the answer between a head that fits (`good`) and one that does
  // not (`bad`), galloping from the hint, then halve the bracket.
  qsizetype good = 0;
  qsizetype bad = n + 1;
  qsizetype probe = std::clamp<qsizetype>(hint > 0 ? hint : 256, 1, std::min(n, kMaxStep));
  qsizetype step = 8;
  if (fits(probe)) {
    good = probe;
    while (good < n) {
      probe = std::min(n, good + step);
      if (!fits(probe)) {
        bad = probe;
        break;
      }
      good = probe;
      step = std::min(step * 2, kMaxStep);
    }
    if (good == n) return n;
  } else {
    bad = probe;
    while (bad > 1) {
      probe = std::max<qsizetype>(1, bad - step);
      if (fits(probe)) {
        good = probe;
        break;
      }
      bad = probe;
      step *= 2;
    }
  }
  while (bad - good > 1) {
    const qsizetype mid = good + (bad - good) / 2;
    if (fits(mid)) good = mid;
    else bad = mid;
  }
  return good;
}

namespace {
// Ascent and descent as the classic desktop measures text: by the font's
// Windows metrics (OS/2 usWinAscent and usWinDescent), which the forms' line
// steps were laid out with; some fonts tell other toolkits a tighter line.
struct Vertical {
  double ascent, descent;
};
Vertical verticalMetrics(const CanvasFont& f) {
  static std::map<std::tuple<QString, bool, bool>, std::pair<double, double>> cache;  // per em
  std::tuple<QString, bool, bool> key{f.name, f.bold, f.italic};
  auto it = cache.find(key);
  if (it == cache.end()) {
    const QFont q = TwipFont(CanvasFont{f.name, 100, f.bold, f.italic, false});
    const QRawFont raw = QRawFont::fromFont(q);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    double a = 0, d = 0;
    if (os2.size() >= 78 && raw.unitsPerEm() > 0) {
      const auto u16 = [&](int at) {
        return static_cast<unsigned>(static_cast<unsigned char>(os2[at])) << 8 |
               static_cast<unsigned char>(os2[at + 1]);
      };
      a = u16(74) / raw.unitsPerEm();
      d = u16(76) / raw.unitsPerEm();
    }
    if (a <= 0) {
      const QFontMetricsF fm(q);
      a = fm.ascent() / 2000.0;
      d = fm.descent() / 2000.0;
    }
    it = cache.emplace(std::move(key), std::pair{a, d}).first;
  }
  const double em = std::max(1L, std::lround(f.size * 20.0));
  return {it->second.first * em, it->second.second * em};
}
}  // namespace

double LineHeightTwips(const CanvasFont& f) {
  const Vertical v = verticalMetrics(f);
  return v.ascent + v.descent;
}

double AscentTwips(const CanvasFont& f) { return verticalMetrics(f).ascent; }

std::vector<const TextRun*> Document::Texts(int page) const {
  std::vector<const TextRun*> out;
  if (page < 1 || page > PageCount()) return out;
  for (const Item& it : pages[page - 1].items)
    if (const auto* t = std::get_if<TextRun>(&it)) out.push_back(t);
  return out;
}

QString Document::PageText(int page) const {
  QStringList lines;
  for (const TextRun* t : Texts(page)) lines << t->text;
  return lines.join(QLatin1Char('\n'));
}

const TextRun* Document::FindRun(const QString& needle, int* pageOut) const {
  for (int p = 1; p <= PageCount(); ++p)
    for (const TextRun* t : Texts(p))
      if (t->text.contains(needle)) {
        if (pageOut) *pageOut = p;
        return t;
      }
  return nullptr;
}

namespace {
Qt::PenStyle penStyle(int s) {
  switch (s) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QPen makePen(double width, QRgb color, int style) {
  QPen pen(QColor::fromRgba(color));
  pen.setStyle(penStyle(style));
  if (width <= 0) {
    pen.setWidth(0);
    pen.setCosmetic(true);
  } else {
    pen.setWidthF(width);
  }
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// What the painter was last given for text: runs in a row mostly share a
// font and colour, and setting a font on a painter resolves it for the
// device anew, so it is set only when it changes.
struct TextState {
  const CanvasFont* font = nullptr;
  QFont ink;             // the face the run is drawn in
  bool standIn = false;  // a bold stand-in drawn to the width the run was laid out with
  double ascent = 0;
  QRgb color = 0;
  bool penIsText = false;  // the pen is the text colour, not a line's pen
};

bool sameFont(const CanvasFont& a, const CanvasFont& b) { return keyOf(a) == keyOf(b); }

void paintItem(QPainter& p, const Item& item, TextState& ts) {
  if (const auto* t = std::get_if<TextRun>(&item)) {
    if (!ts.font || !sameFont(*ts.font, t->font)) {
      ts.ink = InkFont(t->font);
      ts.standIn = ts.ink.family() != cachedFont(t->font).family();
      p.setFont(ts.ink);
      ts.ascent = verticalMetrics(t->font).ascent;
    }
    ts.font = &t->font;
    if (!ts.penIsText || ts.color != t->color) {
      p.setPen(QColor::fromRgba(t->color));
      ts.color = t->color;
      ts.penIsText = true;
    }
    const QPointF baseline(t->x, t->y + ts.ascent);
    if (ts.standIn) {
      // The stand-in fills the extent the run was measured and laid out with.
      const double laidOut = TextWidthTwips(t->font, t->text);
      const double inked = QFontMetricsF(ts.ink).horizontalAdvance(t->text);
      if (laidOut > 0 && inked > 0) {
        p.save();
        p.translate(baseline);
        p.scale(laidOut / inked, 1);
        p.drawText(QPointF(0, 0), t->text);
        p.restore();
        return;
      }
    }
    p.drawText(baseline, t->text);
    return;
  }
  ts.penIsText = false;
  if (const auto* l = std::get_if<LineItem>(&item)) {
    p.setPen(makePen(l->penWidth, l->penColor, l->penStyle));
    p.drawLine(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2));
  } else if (const auto* r = std::get_if<RectItem>(&item)) {
    p.setPen(makePen(r->penWidth, r->penColor, r->penStyle));
    p.setBrush(r->filled ? QBrush(QColor::fromRgba(r->brushColor)) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(QPointF(r->x1, r->y1), QPointF(r->x2, r->y2)).normalized());
    p.setBrush(Qt::NoBrush);
  }
}
}  // namespace

void RenderPage(QPainter& p, const Document& doc, int page) {
  if (page < 1 || page > doc.PageCount()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const Page& pg = doc.pages[page - 1];
  TextState ts;
  for (const Item& it : pg.items) paintItem(p, it, ts);
  for (const Item& it : pg.overlay) paintItem(p, it, ts);
  p.restore();
}

QByteArray PdfBytes(const Document& doc) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&out);
    w.setResolution(1440);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    w.setCreator(QStringLiteral("Paxwold 2020"));
    QPainter p;
    if (!p.begin(&w)) return QByteArray();
    const double inset = doc.origin == Origin::PrintableArea ? kStandardUnprintableTwips : 0;
    for (int i = 1; i <= std::max(1, doc.PageCount()); ++i) {
      if (i > 1) w.newPage();
      p.save();
      p.translate(inset, inset);
      RenderPage(p, doc, i);
      p.restore();
    }
    if (!p.end()) return QByteArray();
  }
  return out.data();
}

bool WritePdf(const Document& doc, const QString& path, QString* error) {
  const QByteArray bytes = PdfBytes(doc);
  if (bytes.isEmpty()) {
    if (error) *error = QStringLiteral("The file \"%1\" could not be completed.").arg(path);
    return false;
  }
  // Whoever asks writes a file no user chose.
  const FileWriteResult r = WriteFileAt(path, bytes, IfChangedOnDisk::Replace, 0);
  if (!r.ok()) {
    if (error) *error = QStringLiteral("The file \"%1\" cannot be written: %2.").arg(path, r.problem);
    return false;
  }
  return true;
}

}  // namespace print
