#pragma once
// A printed page read back as lines (PageLines.h), and the line that holds a
// text.
#include <QString>
#include <ostream>

#include "PageLines.h"
#include "TextPrinting.h"

// The first line of the page that contains `part`, or "<none>".
inline QString LineWith(const print::Document& doc, int page, const QString& part) {
  for (const QString& l : DocLines(doc, page))
    if (l.contains(part)) return l;
  return QStringLiteral("<none>");
}

inline bool HasLine(const print::Document& doc, int page, const QString& part) {
  return LineWith(doc, page, part) != QLatin1String("<none>");
}
