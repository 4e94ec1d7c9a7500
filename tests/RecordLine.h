#pragma once
// A stored record line split by the tests' own reading of the layout, not by
// the program's reader: the values at the commas outside double quotes,
// each as stored (quotes kept), the line end dropped.
#include <QByteArray>
#include <vector>

inline std::vector<QByteArray> SplitRecordLine(QByteArray line) {
  if (line.endsWith("\r\n")) line.chop(2);
  std::vector<QByteArray> out(1);
  bool quoted = false;
  for (char ch : line) {
    if (ch == '"') quoted = !quoted;
    if (ch == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}
