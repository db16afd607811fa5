// libFuzzer target for the save-file reader (game/save/save_codec.h).
// Any input: refused with a reason and an offset within reach, or accepted; an accepted record
// must survive encode + decode and its JSON form exactly. A refused input that salvage takes
// must give a record that encodes to a valid file. Built by fuzz/build-and-run; replayed
// over fuzz/corpus in ctest by save_reader_fuzz_replay.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "game/save/save_codec.h"
#include "game/save/save_json.h"

namespace {

bool SameBits(const snaptongue::SaveData& a, const snaptongue::SaveData& b, bool nanAsOne) {
    snaptongue::SaveData x = a;
    snaptongue::SaveData y = b;
    const bool bothNan = x.highScore != x.highScore && y.highScore != y.highScore;
    const bool sameFloat =
        std::bit_cast<uint32_t>(x.highScore) == std::bit_cast<uint32_t>(y.highScore) ||
        (nanAsOne && bothNan);
    x.highScore = y.highScore = 0;
    return sameFloat && x == y;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace snaptongue;
    const std::span<const uint8_t> bytes(data, size);
    DecodedSave decoded;
    SaveDecodeError error;
    if (!DecodeSaveData(bytes, decoded, error)) {
        Check(!error.reason.empty());
        Check(error.offset <= (size > kMaxSaveFileBytes ? kMaxSaveFileBytes : size));
        DecodedSave salvaged;
        std::vector<ResizedArray> resized;
        if (SalvageSaveData(bytes, salvaged, resized, error)) {
            Check(!resized.empty());
            DecodedSave again;
            Check(DecodeSaveData(EncodeSaveData(salvaged.data), again, error));
        }
        return 0;
    }
    const std::vector<uint8_t> again = EncodeSaveData(decoded.data, decoded.libraryName);
    Check(again.size() == EncodedSaveSize(decoded.libraryName));
    DecodedSave second;
    Check(DecodeSaveData(again, second, error));
    Check(second.libraryName == decoded.libraryName);
    Check(SameBits(second.data, decoded.data, false));

    SaveData fromJson;
    SaveJsonError jsonError;
    Check(SaveDataFromJson(SaveDataToJson(decoded.data), fromJson, jsonError));
    Check(SameBits(fromJson, decoded.data, true));  // "NaN" is one NaN
    return 0;
}
