// Fuzz target of the case file reader: any bytes must give either a whole,
// checked record or an error, never a crash, a hang or a record that breaks
// the reader's promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const CaseFileReadResult r = ReadCaseFile(bytes);
  if (!r.ok()) {
    if (!r.values.empty()) std::abort();
    return 0;
  }
  if (!CaseFileRecord::IsValidLength(r.valueCount)) std::abort();
  if (r.values.size() != size_t(CaseFileRecord::FieldCount)) std::abort();
  for (int p = 1; p <= CaseFileRecord::FieldCount; ++p) {
    const CaseFileValue& v = r.values[size_t(p - 1)];
    if (p <= r.valueCount ? !CaseFileValueFits(CaseFileRecord::Field(p).kind, v) : !v.isEmpty()) std::abort();
  }
  // What was read writes again, and the written record reads back whole.
  std::vector<CaseFileValue> record = r.values;
  for (const CaseField& f : CaseFileRecord::Fields()) {
    CaseFileValue& v = record[size_t(f.position - 1)];
    switch (f.kind) {
      case CaseFieldKind::Text:
      case CaseFieldKind::Choice: v = CaseFileValue::Text(v.toText()); break;
      case CaseFieldKind::Option: v = CaseFileValue::Boolean(v.toOption().value_or(false)); break;
      case CaseFieldKind::Check: v = CaseFileValue::Number(v.toCheck().value_or(0)); break;
      case CaseFieldKind::Number: v = CaseFileValue::Number(v.toNumber().value_or(0)); break;
      default: break;
    }
  }
  const CaseFileWriteResult w = WriteCaseFile(record);
  if (!w.ok()) std::abort();
  const CaseFileReadResult again = ReadCaseFile(w.bytes);
  if (!again.ok() || again.valueCount != CaseFileRecord::FieldCount) std::abort();
  return 0;
}
