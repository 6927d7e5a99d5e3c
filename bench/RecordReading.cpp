// The record reader against memcpy of the same bytes, both in 16 KiB arrivals.

#include "bench/Ratio.h"
#include "stream/wire/RecordReader.h"

#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

using namespace orvelin;

namespace {

// A record of 320,000 bytes spans about 19.5 arrivals, so the reader has to carry partial records
// from one call to the next.
constexpr qsizetype kArrivalSize = 16 << 10;
/// One batch of a 2.5 Mbit/s stream.
constexpr int kRecords = 9;
constexpr int kRecordLength = 320'000;

QByteArray response()
{
    // The length written at offset 4 is that of the whole record, its first bytes and the closing
    // four included.
    QByteArray record(kRecordLength, 1);
    qToLittleEndian<qint32>(kRecordLength, record.data() + 4);
    qToLittleEndian<quint32>(0xF0F0F0F0, record.end() - 4);
    return record.repeated(kRecords);
}

template <typename Take>
void forEachArrival(QByteArrayView bytes, Take take)
{
    // The last arrival is whatever remains: 2,880,000 bytes make 175 full arrivals and one of
    // 12,800.
    for (qsizetype at = 0; at < bytes.size(); at += kArrivalSize)
        take(at, bytes.sliced(at, std::min(kArrivalSize, bytes.size() - at)));
}

void reader(benchmark::State &state)
{
    const QByteArray bytes = response();
    for (auto _ : state) {
        // A fresh reader for each iteration, so nothing is carried over; its construction is part
        // of the measured time.
        RecordReader reader(kMessageDrivenVariant);
        std::size_t count = 0;
        forEachArrival(bytes, [&](qsizetype, QByteArrayView arrival) {
            count += reader.read(arrival).sequences.size();
        });
        // Turns a reader that loses records into an error instead of a good time.
        if (count != kRecords)
            state.SkipWithError("records were lost");
    }
}
BENCHMARK(reader);

void copy(benchmark::State &state)
{
    const QByteArray bytes = response();
    QByteArray target(bytes.size(), 0);
    for (auto _ : state) {
        forEachArrival(bytes, [&](qsizetype at, QByteArrayView arrival) {
            std::memcpy(target.data() + at, arrival.data(), arrival.size());
        });
        // Makes the compiler treat the copied bytes as read, so that it cannot drop the copying.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copy);

// Prints results as usual and also keeps each benchmark's CPU time per iteration, by name, for the
// ratio in main.
struct Reporter final : benchmark::ConsoleReporter
{
    Reporter()
        : ConsoleReporter(OO_None)
    {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The keys are the function names given to BENCHMARK, so renaming a function means changing
    // them here. Dividing by 1000 turns nanoseconds into microseconds.
    bench::printRatio("record-reader", {"reader", reporter.nanoseconds["reader"] / 1000, "us"},
                      {"memcpy", reporter.nanoseconds["copy"] / 1000, "us"});
}
