// Reading and writing one full case record (601 values).
#include "case/CaseFileCodec.h"

#include "BenchRefusal.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<CaseFileValue> SampleRecord()
{
    std::vector<CaseFileValue> r(size_t(CaseFileRecord::FieldCount));
    for (const CaseField& f : CaseFileRecord::Fields()) {
        CaseFileValue& v = r[size_t(f.position - 1)];
        switch (f.kind) {
        case CaseFieldKind::Text:
            v = f.position == 219
                ? CaseFileValue::Text(QStringLiteral("Other factors, first line\r\nsecond line"))
                : CaseFileValue::Text(QStringLiteral("$ %1,250").arg(f.position));
            break;
        case CaseFieldKind::Option:
            v = CaseFileValue::Boolean(f.position % 2 == 0);
            break;
        case CaseFieldKind::Check:
            v = CaseFileValue::Number(f.position % 2);
            break;
        case CaseFieldKind::Number:
            v = CaseFileValue::Single(9.75f);
            break;
        case CaseFieldKind::Choice:  // the group's last item by its name; a reserve, a check box's digit
            if (qstrcmp(f.control, "NeedLimit") == 0) v = CaseFileValue::Text(QStringLiteral("$ 1,329"));
            else if (!QByteArray(f.control).contains(' ')) v = CaseFileValue::Text(QStringLiteral("1"));
            else v = CaseFileValue::Text(QString::fromLatin1(f.control).section(QLatin1Char(' '), -1));
            break;
        case CaseFieldKind::Spare:
        case CaseFieldKind::Empty:
            break;
        }
    }
    return r;
}

void BM_WriteCaseFile(benchmark::State& state)
{
    const std::vector<CaseFileValue> record = SampleRecord();
    for (auto _ : state) {
        CaseFileWriteResult w = WriteCaseFile(record);
        if (!Done(state, w.ok(), "the record was not written")) break;
        benchmark::DoNotOptimize(w.bytes.data());
    }
}
BENCHMARK(BM_WriteCaseFile);

void BM_ReadCaseFile(benchmark::State& state)
{
    const QByteArray bytes = WriteCaseFile(SampleRecord()).bytes;
    for (auto _ : state) {
        CaseFileReadResult r = ReadCaseFile(bytes);
        if (!Done(state, r.ok(), "the record was not read")) break;
        benchmark::DoNotOptimize(r.values.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadCaseFile);

void BM_ReadAndWriteCaseFile(benchmark::State& state)
{
    const QByteArray bytes = WriteCaseFile(SampleRecord()).bytes;
    for (auto _ : state) {
        CaseFileReadResult r = ReadCaseFile(bytes);
        CaseFileWriteResult w = WriteCaseFile(r.values);
        if (!Done(state, r.ok() && w.ok(), "the record was not read and written again")) break;
        benchmark::DoNotOptimize(w.bytes.data());
    }
}
BENCHMARK(BM_ReadAndWriteCaseFile);

}  // namespace

BENCHMARK_MAIN();
