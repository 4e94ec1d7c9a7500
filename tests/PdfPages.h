#pragma once
// What a printed document says on paper: the document written as the PDF file
// the user gets and read back with pdftotext, one text a page, so a test sees
// what a reader of the page would see, not the model that drew it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "printing/PrintDocument.h"

namespace pdfpages {

// The text of each page of a PDF file; empty when it could not be read.
// `layout` keeps the page's columns on their lines.
// PAX_KEEP_PDF_DIR keeps every PDF read, numbered, to be looked at.
inline void KeepToLookAt(const QString& path) {
  if (!qEnvironmentVariableIsSet("PAX_KEEP_PDF_DIR")) return;
  static int kept = 0;
  QFile::copy(path, QStringLiteral("%1/read-%2.pdf").arg(qEnvironmentVariable("PAX_KEEP_PDF_DIR")).arg(++kept, 3, 10, QLatin1Char('0')));
}

inline QStringList ReadFile(const QString& path, bool layout = false) {
  KeepToLookAt(path);
  QProcess p;
  QStringList args;
  if (layout) args << QStringLiteral("-layout");
  args << path << QStringLiteral("-");
  p.start(QStringLiteral("pdftotext"), args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The text of each page of the written PDF; empty when it could not be
// written or read.
inline QStringList Read(const print::Document& doc, bool layout = false) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.pdf"));
  if (!dir.isValid() || !print::WritePdf(doc, path)) return {};
  return ReadFile(path, layout);
}

// A word as the written PDF places it, in points from the sheet's top-left
// corner (pdftotext -bbox).
struct Word {
  QString text;
  double xMin, yMin, xMax, yMax;
};

// The words of each page of the written PDF.
inline std::vector<std::vector<Word>> Words(const print::Document& doc) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.pdf"));
  if (!dir.isValid() || !print::WritePdf(doc, path)) return {};
  KeepToLookAt(path);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<std::vector<Word>> pages;
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  for (auto it = tag.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(5).isNull() && m.captured(1).isNull()) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      QString text = m.captured(5);
      for (const auto& [entity, letter] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                           {"&#39;", "'"}, {"&amp;", "&"}})
        text.replace(QLatin1String(entity), QLatin1String(letter));
      pages.back().push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                              m.captured(4).toDouble()});
    }
  }
  return pages;
}

// A page's text with its line ends and runs of blanks as single blanks.
inline QString Flat(const QString& page) { return QString(page).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }

}  // namespace pdfpages
