// libFuzzer target for the JSON readers: the save record's JSON (game/save/save_json.h)
// and the local leaderboard record's lines (game/services/score_log.h). Any text: refused with
// a place and a reason, or accepted; what is accepted writes back to a text that reads as the
// same. Built by fuzz/build-and-run; replayed over fuzz/corpus-json in ctest by
// json_readers_fuzz_replay.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save/save_json.h"
#include "game/services/score_log.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace snaptongue;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    SaveData record;
    SaveJsonError error;
    if (SaveDataFromJson(text, record, error)) {
        const std::string json = SaveDataToJson(record);
        SaveData again;
        Check(SaveDataFromJson(json, again, error));
        Check(SaveDataToJson(again) == json);
    } else {
        Check(!error.reason.empty() && error.line >= 1 && error.column >= 1);
    }

    // Each line as the leaderboard file holds them.
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (const std::optional<ScoreReport> report = ParseScoreReportLine(rest.substr(0, end)))
            Check(ParseScoreReportLine(ScoreReportLine(*report)) == report);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return 0;
}
