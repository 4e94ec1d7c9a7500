#pragma once
// Seed inputs of the case file reader's fuzz target, made from the record
// table: a whole record with a value of its kind at every position (texts
// with commas, a line break, Windows-1252 letters, empty texts), the record
// cut after every block, and a few damaged files.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"

inline std::vector<CaseFileValue> CaseFileSeedRecord() {
  std::vector<CaseFileValue> r(static_cast<size_t>(CaseFileRecord::FieldCount));
  for (const CaseField& f : CaseFileRecord::Fields()) {
    CaseFileValue& v = r[size_t(f.position - 1)];
    const int p = f.position;
    switch (f.kind) {
      case CaseFieldKind::Text:
        if (p == 219) v = CaseFileValue::Text(QStringLiteral("Line one, with a comma\r\nLine two"));
        else if (p % 11 == 0) v = CaseFileValue::Text(QString());
        else if (p % 7 == 0) v = CaseFileValue::Text(QStringLiteral("$ %1,250").arg(p));
        else if (p % 5 == 0) v = CaseFileValue::Text(QStringLiteral("Caf\u00E9 %1").arg(p));
        else v = CaseFileValue::Text(QString::number(p));
        break;
      case CaseFieldKind::Option: v = CaseFileValue::Boolean(p % 2 == 0); break;
      case CaseFieldKind::Check: v = CaseFileValue::Number(p % 3); break;
      case CaseFieldKind::Number: v = p == 278 ? CaseFileValue::Single(9.75f) : CaseFileValue::Number(10); break;
      case CaseFieldKind::Spare: v = CaseFileValue::Text(QString()); break;
      case CaseFieldKind::Choice:
        // The last item of a group; a choice of one control holds its state:
        // the reserve its figure, a check box a digit.
        if (p == 230) v = CaseFileValue::Text(QStringLiteral("$ 1,400"));
        else if (p == 271) v = CaseFileValue::Text(QStringLiteral("0"));
        else v = CaseFileValue::Text(QString::fromLatin1(f.control).section(QLatin1Char(' '), -1));
        break;
      case CaseFieldKind::Empty: break;
    }
  }
  return r;
}

// Named seed files.
inline std::vector<std::pair<QString, QByteArray>> CaseFileSeeds() {
  const std::vector<CaseFileValue> record = CaseFileSeedRecord();
  std::vector<std::pair<QString, QByteArray>> seeds;
  for (int n : CaseFileRecord::ValidLengths) {
    const auto line = WriteCaseFileLine(std::span<const CaseFileValue>(record.data(), size_t(n)));
    if (line) seeds.emplace_back(QStringLiteral("record-%1.ZPK").arg(n), *line);
  }
  const QByteArray whole = seeds.back().second;
  // An earlier edition's record: every choice position empty, as it wrote
  // its spares.
  std::vector<CaseFileValue> earlier = record;
  for (const CaseField& f : CaseFileRecord::Fields())
    if (f.kind == CaseFieldKind::Choice) earlier[size_t(f.position - 1)] = CaseFileValue::Text(QString());
  if (const auto line = WriteCaseFileLine(earlier)) seeds.emplace_back(QStringLiteral("choices-not-kept.ZPK"), *line);
  seeds.emplace_back(QStringLiteral("cut-inside-a-block.ZPK"), whole.left(whole.size() / 2));
  seeds.emplace_back(QStringLiteral("unbalanced-quote.ZPK"), whole.left(200) + "\"never closed");
  seeds.emplace_back(QStringLiteral("bare-line-feeds.ZPK"), QByteArray(whole).replace("\r\n", "\n"));
  seeds.emplace_back(QStringLiteral("empty.ZPK"), QByteArray());
  return seeds;
}
