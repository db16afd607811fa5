// snaptongue-save-random SEED: prints a seeded random save record as JSON (the fixtures' form),
// for cross-checks with other serializers. Its NaN is the quiet NaN, so the JSON is exact.
#include <charconv>
#include <cstring>
#include <iostream>

#include "game/save/save_json.h"
#include "tools/save_tool/random_record.h"

int main(int argc, char** argv) {
    uint64_t seed = 0;
    const char* end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 2 || std::from_chars(argv[1], end, seed).ptr != end) {
        std::cerr << "usage: snaptongue-save-random SEED\n";
        return 1;
    }
    std::cout << snaptongue::SaveDataToJson(
        snaptongue::RandomSaveRecord(seed, {.anyFloatBits = false}));
    return 0;
}
