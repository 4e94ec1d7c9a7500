#pragma once
// A printed page read back as lines: the runs of one height joined from left
// to right, a "|" where a run does not start where the one before it ended.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "printing/PrintDocument.h"

inline QStringList DocLines(const print::Document& doc, int page) {
  std::map<long, std::vector<const print::TextRun*>> rows;
  for (const print::TextRun* r : doc.Texts(page)) rows[std::lround(r->y)].push_back(r);
  QStringList out;
  for (auto& [y, runs] : rows) {
    std::stable_sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->x < b->x; });
    QString line;
    double end = -1;
    for (const print::TextRun* r : runs) {
      if (end >= 0 && std::fabs(r->x - end) > 1) line += QLatin1Char('|');
      line += r->text;
      end = r->x + r->width;
    }
    out << line;
  }
  return out;
}

// The same lines with the empty ones left out.
inline QStringList PageLines(const print::Document& doc, int page) {
  QStringList out;
  for (const QString& l : DocLines(doc, page))
    if (!l.trimmed().isEmpty()) out << l;
  return out;
}
