/*
 * Plays a replay in a headless session and carries the outcome between processes as one line of
 * JSON. RunChecker reads the replay, PlayReplay plays it and copies the session's outcome into a
 * PlayedGame, and PlayedGameLine writes that out; ParsePlayedGameLine is the way back. The keys in
 * the two line functions must match, as one missing key makes the parse fail.
 */
#include "server/played_game.h"

#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/session.h"

namespace snaptongue::boards {

PlayedGame PlayReplay(const app::Replay& replay, int64_t frameLimit) {
    app::SessionPlan plan;
    plan.config.backend = engine::BackendKind::Headless;
    plan.config.logToStderr = false;
    plan.replay = &replay;
    plan.frames = frameLimit;
    plan.stopAtDecision = true;
    const app::SessionResult session = app::RunSession(plan);
    PlayedGame game;
    game.scene = session.play.scene;
    game.level = session.play.level;
    game.state = session.play.state;
    game.result = session.play.result;
    game.stars = session.play.stars;
    game.frames = session.frames;
    if (session.firstDifference) game.divergedAt = session.firstDifference->frame;
    game.seed = session.seed;
    return game;
}

std::string PlayedGameLine(const PlayedGame& game) {
    return nlohmann::json{{"scene", game.scene},
                          {"level", game.level},
                          {"state", game.state},
                          {"result", game.result},
                          {"stars", game.stars},
                          {"frames", game.frames},
                          {"diverged_at", game.divergedAt},
                          {"seed", game.seed}}
        .dump();
}

std::optional<PlayedGame> ParsePlayedGameLine(std::string_view line) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends at the next check.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        // The values fill PlayedGame by position, so their order must follow its fields. A missing
        // key or a string where a number belongs throws, and is caught below.
        return PlayedGame{json.at("scene").get<std::string>(),   json.at("level").get<int>(),
                          json.at("state").get<std::string>(),   json.at("result").get<int>(),
                          json.at("stars").get<int>(),           json.at("frames").get<int64_t>(),
                          json.at("diverged_at").get<int64_t>(), json.at("seed").get<uint64_t>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

int RunChecker(int64_t frameLimit) {
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    const app::ReplayReadResult read = app::ReadReplay(text);
    if (!read.replay) {
        std::cerr << "snaptongue-boards: " << read.error << "\n";
        return 1;
    }
    // A lost or diverged game still exits 0; the line itself carries the verdict.
    std::cout << PlayedGameLine(PlayReplay(*read.replay, frameLimit)) << std::endl;
    return 0;
}

}  // namespace snaptongue::boards
