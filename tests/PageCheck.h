#pragma once
// What keeps a printed page clean, read off the document model: no text runs
// into another text, no rule runs through a text, no text leaves the
// printable area of the paper, on a framed form (a page with vertical
// rules) no text stands outside the frame, and no text the fitting printed
// smaller, cut or moved left had the room on its line to print as given. Each fault is one line naming the
// page, the text and what it meets, so a failing check says where to look.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "printing/Fitting.h"
#include "printing/PrintDocument.h"

namespace pagecheck {

// What a printer can reach on Letter paper: a quarter inch in from each edge.
constexpr double kUnprintable = 360;

struct Ink {
  double x0, y0, x1, y1;
  const print::TextRun* run;
};

// The part of a run that carries ink: blanks at either end do not (unless
// underlined), and a line's ink lies between the tops of its capitals and a
// little below its base line, not across the font's whole line height.
inline Ink InkOf(const print::TextRun& r) {
  double x0 = r.x, x1 = r.x + r.width;
  if (!r.font.underline) {
    const QString t = r.text;
    int a = 0, b = static_cast<int>(t.size());
    while (a < b && t[a].isSpace()) ++a;
    while (b > a && t[b - 1].isSpace()) --b;
    x0 = r.x + print::TextWidthTwips(r.font, t.left(a));
    x1 = x0 + print::TextWidthTwips(r.font, t.mid(a, b - a));
  }
  return {x0, r.y + 0.25 * r.height, x1, r.y + 0.85 * r.height, &r};
}

inline QString Describe(const Ink& k) {
  return QStringLiteral("\"%1\" (%2..%3, y %4)")
      .arg(k.run->text.trimmed().left(40))
      .arg(k.x0, 0, 'f', 0)
      .arg(k.x1, 0, 'f', 0)
      .arg(k.run->y, 0, 'f', 0);
}

struct Segment {
  double x1, y1, x2, y2, half;  // half the pen's width
};

inline std::vector<Segment> Rules(const print::Page& page) {
  std::vector<Segment> out;
  auto add = [&](double x1, double y1, double x2, double y2, double pen, int style) {
    if (style == 5) return;
    out.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), std::max(pen, 2.0) / 2});
  };
  for (const print::Item& it : page.items) {
    if (const auto* l = std::get_if<print::LineItem>(&it)) {
      add(l->x1, l->y1, l->x2, l->y2, l->penWidth, l->penStyle);
    } else if (const auto* r = std::get_if<print::RectItem>(&it)) {
      add(r->x1, r->y1, r->x2, r->y1, r->penWidth, r->penStyle);
      add(r->x1, r->y2, r->x2, r->y2, r->penWidth, r->penStyle);
      add(r->x1, r->y1, r->x1, r->y2, r->penWidth, r->penStyle);
      add(r->x2, r->y1, r->x2, r->y2, r->penWidth, r->penStyle);
    }
  }
  return out;
}

// Every fault of every page; empty when the document is clean.
inline QStringList Faults(const print::Document& doc) {
  QStringList out;
  for (int p = 1; p <= doc.PageCount(); ++p) {
    const print::Page& page = doc.pages[p - 1];
    std::vector<Ink> inks;
    for (const print::TextRun* r : doc.Texts(p))
      if (!r->text.trimmed().isEmpty() || r->font.underline) inks.push_back(InkOf(*r));
    const std::vector<Segment> rules = Rules(page);
    const QString where = QStringLiteral("page %1: ").arg(p);

    // Text against text.
    for (size_t i = 0; i < inks.size(); ++i)
      for (size_t j = i + 1; j < inks.size(); ++j) {
        const Ink& a = inks[i];
        const Ink& b = inks[j];
        // The same text drawn again in the same place (over a shading) is
        // one text on paper.
        if (a.run->text == b.run->text && a.run->x == b.run->x && a.run->y == b.run->y) continue;
        if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1)
          out << where + Describe(a) + QStringLiteral(" runs into ") + Describe(b);
      }

    // Rules through a text.
    for (const Ink& k : inks)
      for (const Segment& s : rules) {
        const bool horizontal = s.y2 - s.y1 < 1;
        const bool vertical = s.x2 - s.x1 < 1;
        bool crosses = false;
        if (horizontal)
          crosses = s.y1 + s.half > k.y0 && s.y1 - s.half < k.y1 && std::min(s.x2, k.x1) - std::max(s.x1, k.x0) > 1;
        else if (vertical)
          crosses = s.x1 + s.half > k.x0 + 0.5 && s.x1 - s.half < k.x1 - 0.5 &&
                    std::min(s.y2, k.y1) - std::max(s.y1, k.y0) > 1;
        if (crosses)
          out << where + Describe(k) +
                     QStringLiteral(" crossed by the rule %1,%2-%3,%4")
                         .arg(s.x1, 0, 'f', 0)
                         .arg(s.y1, 0, 'f', 0)
                         .arg(s.x2, 0, 'f', 0)
                         .arg(s.y2, 0, 'f', 0);
      }

    // The paper, and the frame of a framed form.
    double frameLeft = print::kPageWidth, frameRight = 0;
    bool framed = false;
    for (const Segment& s : rules) {
      frameLeft = std::min(frameLeft, s.x1 - s.half);
      frameRight = std::max(frameRight, s.x2 + s.half);
      framed = framed || (s.x2 - s.x1 < 1 && s.y2 - s.y1 > 0);
    }
    // A document laid out from the printable area's corner is shifted by at
    // least the standard unprintable margin when it is printed.
    const double shift = doc.origin == print::Origin::PrintableArea ? print::kStandardUnprintableTwips : 0;
    for (const Ink& k : inks) {
      const print::TextRun& r = *k.run;
      if (k.x0 + shift < kUnprintable - 0.5 || k.x1 + shift > print::kPageWidth - kUnprintable + 0.5 ||
          r.y + shift < kUnprintable - 0.5 || r.y + r.height + shift > print::kPageHeight - kUnprintable + 0.5)
        out << where + Describe(k) + QStringLiteral(" leaves the printable area");
      else if (framed && (k.x0 < frameLeft - 0.5 || k.x1 > frameRight + 0.5))
        out << where + Describe(k) +
                   QStringLiteral(" stands outside the form's frame %1..%2").arg(frameLeft, 0, 'f', 0).arg(frameRight, 0, 'f', 0);
    }

    // A fitted text that had room. The line is free from where the text was
    // to start to the first text or vertical rule after it, and no further
    // than the page's content reaches; what follows the text at once (its
    // age, a closing mark) moves with it and needs room too.
    double contentRight = 0;
    for (const Segment& sg : rules) contentRight = std::max(contentRight, sg.x2);
    for (const Ink& k : inks) contentRight = std::max(contentRight, k.x1);
    for (const Ink& k : inks) {
      const print::TextRun& r = *k.run;
      if (r.given.isEmpty()) continue;
      // A text moved or made smaller for what stands before it on its line
      // (its label) had no room where it was to start.
      bool crowded = false;
      for (const Ink& o : inks)
        crowded = crowded || (o.run != k.run && o.x1 > r.givenX + 0.5 && o.x0 < k.x0 - 0.5 &&
                              std::min(o.y1, k.y1) - std::max(o.y0, k.y0) > 1);
      if (crowded) continue;
      CanvasFont own = r.font;
      own.size = r.givenSize;
      double need = print::TextWidthTwips(own, r.given);
      double tailEnd = k.x1;
      bool grew = true;
      while (grew) {
        grew = false;
        for (const Ink& o : inks)
          if (o.run != k.run && o.x0 >= tailEnd - 0.5 && o.x0 <= tailEnd + print::kCellPad &&
              std::min(o.y1, k.y1) - std::max(o.y0, k.y0) > 1) {
            need += o.x1 - tailEnd;
            tailEnd = o.x1;
            grew = true;
          }
      }
      double limit = contentRight;
      for (const Ink& o : inks)
        if (o.run != k.run && o.x0 > tailEnd - 0.5 && std::min(o.y1, k.y1) - std::max(o.y0, k.y0) > 1)
          limit = std::min(limit, o.x0);
      for (const Segment& sg : rules)
        if (sg.x2 - sg.x1 < 1 && sg.x1 > r.givenX + 0.5 && std::min(sg.y2, k.y1) - std::max(sg.y1, k.y0) > 1)
          limit = std::min(limit, sg.x1 - sg.half);
      if (r.givenX + need + print::kCellPad <= limit - 0.5)
        out << where + Describe(k) +
                   QStringLiteral(" printed smaller, cut or moved though its line had room to %1 for \"%2\"")
                       .arg(limit, 0, 'f', 0)
                       .arg(r.given.left(40));
    }
  }
  return out;
}

// What the paper-edge and frame checks above cannot see on a page without a
// frame: its text held to its own column. On the pages `first` to `last`,
// every text above `bottom` (the footer stands below it) lies between `left`
// and `right`, the text area the form laid it out in; and every numbered
// heading of an attachment ("3." at `left`) has the first line of its text
// at the indent `textX` on the line below it, on its own page.
inline QStringList ColumnFaults(const print::Document& doc, int first, int last, double left, double right,
                                double bottom, double textX) {
  QStringList out;
  for (int p = first; p <= last && p <= doc.PageCount(); ++p) {
    const QString where = QStringLiteral("page %1: ").arg(p);
    const std::vector<const print::TextRun*> runs = doc.Texts(p);
    for (const print::TextRun* r : runs) {
      if (r->text.trimmed().isEmpty() || r->y >= bottom - 0.5) continue;
      const Ink k = InkOf(*r);
      if (k.x0 < left - 0.5 || k.x1 > right + 0.5)
        out << where + Describe(k) +
                   QStringLiteral(" leaves its column %1..%2").arg(left, 0, 'f', 0).arg(right, 0, 'f', 0);
      if (r->y + r->height > bottom + 0.5) out << where + Describe(k) + QStringLiteral(" runs below the text area");
      bool heading = std::abs(r->x - left) < 0.5 && r->font.bold && r->text.size() >= 2 &&
                     r->text.endsWith(QLatin1Char('.'));
      for (const QChar c : r->text.chopped(std::min<qsizetype>(1, r->text.size()))) heading = heading && c.isDigit();
      if (!heading) continue;
      bool firstLine = false;
      for (const print::TextRun* o : runs)
        firstLine = firstLine || (std::abs(o->x - textX) < 0.5 && o->y > r->y + 0.5 && o->y < r->y + 1.5 * r->height &&
                                  o->y + o->height <= bottom + 0.5);
      if (!firstLine) out << where + Describe(k) + QStringLiteral(" stands without the first line of its text");
    }
  }
  return out;
}

}  // namespace pagecheck
