// Fuzz target of the declaration file reader: any bytes must give either a
// whole, checked record or an error, never a crash, a hang or a record that
// breaks the reader's promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "case/CaseFileCodec.h"
#include "findec/FinDecFile.h"
#include "platform/Convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const FinDecReadResult r = ReadFinDecFile(bytes);
  if (!r.ok()) {
    if (r.item < 0 || r.item > FinDecFileRecord::ItemCount) std::abort();
    return 0;
  }
  const FinDecFileData& d = r.data;
  if (!FinDecFileRecord::IsValidLength(d.itemCount) || d.itemCount > FinDecFileRecord::ItemCount) std::abort();
  if ((d.x23a != 0 && d.x23a != 1) || (d.x23b != 0 && d.x23b != 1)) std::abort();
  if (!(d.fontSize >= 9 && d.fontSize <= 10) || d.fontName.isEmpty()) std::abort();
  if (d.printSize.has_value() != (d.itemCount >= FinDecFileRecord::PrintSizeItem)) std::abort();
  for (int i = d.itemCount + 1; i <= FinDecFileRecord::ItemCount; ++i)
    if (!d.texts[size_t(i - 1)].isEmpty()) std::abort();
  for (const QString& t : d.texts)
    if (t.contains(QLatin1Char('"'))) std::abort();
  for (int i = 1; i <= d.itemCount; ++i) {
    // An amount or total is within its item's largest figure: the largest
    // amount, or for a total and a box the program fills the largest figure.
    const FinDecItemKind kind = FinDecFileRecord::Item(i).kind;
    if (kind != FinDecItemKind::Amount && kind != FinDecItemKind::Total) continue;
    const CaseFileValue v = CaseFileValue::Text(d.texts[size_t(i - 1)]);
    if (StoredFigureUnfit(v, kLargestFigure)) std::abort();
    if (FinDecFileRecord::Largest(i) == kLargestAmount && StoredAmountUnfit(v)) std::abort();
  }
  // What was read writes again, reads back whole and writes the same bytes.
  const QByteArray written = WriteFinDecFile(d);
  const FinDecReadResult again = ReadFinDecFile(written);
  if (!again.ok() || again.data.itemCount != FinDecFileRecord::ItemCount) std::abort();
  if (WriteFinDecFile(again.data) != written) std::abort();
  return 0;
}
