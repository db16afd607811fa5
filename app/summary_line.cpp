/*
 * Joins the summary's JSON by hand, which fixes the order of the keys; text values go through
 * JsonQuoted for their quotes and escapes, and the hash is quoted here.
 */
#include "app/summary_line.h"

#include <cstdio>

#include "game/services/json_text.h"

namespace snaptongue::app {

std::string SummaryLine(const PlaySummary& play, int64_t frames, double seconds) {
    char numbers[96];
    // Formatted apart from the rest because seconds needs exactly three decimals: 600 frames in 10
    // seconds give "frames":600,"seconds":10.000, with the comma that leads to the next key.
    std::snprintf(numbers, sizeof numbers, "\"frames\":%lld,\"seconds\":%.3f,",
                  static_cast<long long>(frames), seconds);
    return "{\"scene\":" + JsonQuoted(play.scene) + ",\"level\":" + std::to_string(play.level) +
           "," + numbers + "\"spawned\":" + std::to_string(play.spawned) +
           ",\"alive\":" + std::to_string(play.alive) +
           ",\"killed\":" + std::to_string(play.killed) +
           ",\"throws\":" + std::to_string(play.throws) +
           ",\"allowance\":" + std::to_string(play.allowance) +
           ",\"state\":" + JsonQuoted(play.state) + ",\"stars\":" + std::to_string(play.stars) +
           ",\"lives\":" + std::to_string(play.lives) +
           ",\"current_level\":" + std::to_string(play.currentLevel) +
           ",\"star_bank\":" + std::to_string(play.starBank) + ",\"hash\":\"" + HashHex(play.hash) +
           "\"}";
}

}  // namespace snaptongue::app
