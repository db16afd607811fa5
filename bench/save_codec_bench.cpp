// Encode and decode of one save record (8934 bytes). For scale: Mono's BinaryFormatter takes
// about 25 us per serialization of the same record (nrbfref bench).

#include <benchmark/benchmark.h>

#include <vector>

#include "game/save/save_codec.h"
#include "game/save/save_json.h"
#include "tools/save_tool/random_record.h"

namespace {

using namespace snaptongue;

// Measures what one save costs to encode, to decode and to turn into JSON. The benchmarks here
// build their input before the timed loop, and the fixed seed 42 gives them the same record, so
// their times can be compared with each other. The codec benchmarks also report throughput.
SaveData Record() {
    return RandomSaveRecord(42);
}

void BM_EncodeSaveData(benchmark::State& state) {
    const SaveData data = Record();
    for (auto _ : state) {
        std::vector<uint8_t> bytes = EncodeSaveData(data);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Set after the loop, when iterations() holds the final count; the library divides the total
    // by the elapsed time to give bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EncodedSaveSize()));
}
BENCHMARK(BM_EncodeSaveData);

// Into a kept buffer: no allocation.
void BM_EncodeSaveDataInto(benchmark::State& state) {
    const SaveData data = Record();
    // Declared outside the loop so that its storage survives from one iteration to the next.
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        EncodeSaveDataInto(data, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EncodedSaveSize()));
}
BENCHMARK(BM_EncodeSaveDataInto);

void BM_DecodeSaveData(benchmark::State& state) {
    const std::vector<uint8_t> bytes = EncodeSaveData(Record());
    for (auto _ : state) {
        // A fresh result for each pass, so constructing and destroying it is part of the measured
        // time.
        DecodedSave decoded;
        SaveDecodeError error;
        const bool ok = DecodeSaveData(bytes, decoded, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(decoded.data.bugKills);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSaveData);

void BM_SaveDataToJson(benchmark::State& state) {
    const SaveData data = Record();
    for (auto _ : state) {
        std::string json = SaveDataToJson(data);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_SaveDataToJson);

}  // namespace

BENCHMARK_MAIN();
