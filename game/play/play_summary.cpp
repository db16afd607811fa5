/*
 * Gathers the numbers that describe a scene's play and folds the game state into one 64-bit hash.
 * SummarizePlay looks up the counters, the mode controllers, the tongue, the power-ups and the
 * timers in the scene; whatever is absent leaves its fields at their defaults and adds nothing to
 * the hash, except that the bug count is mixed in even when it is zero. The helpers feed a single
 * StateHash in turn, and since each byte depends on those before it, the order of the calls is
 * part of the result.
 */
#include "game/play/play_summary.h"

#include <bit>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "game/bugs/bug.h"
#include "game/bugs/timer.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/play/game_manager_tutorial.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {
namespace {

// FNV-1a over little-endian bytes, floats by their bit pattern: the same on every platform.
class StateHash {
  public:
    // Takes the low byte first by shifting, so the byte order of the machine plays no part.
    // Add(258, 4) mixes in 2, 1, 0, 0. The XOR comes before the multiplication; swapping the two
    // gives a different hash.
    void Add(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= kPrime;
        }
    }
    void Add(int32_t value) { Add(static_cast<uint32_t>(value), 4); }
    // The exact bits count, with no rounding: 0.0f and -0.0f compare equal but hash differently.
    void Add(float value) { Add(std::bit_cast<uint32_t>(value), 4); }
    void Add(double value) { Add(std::bit_cast<uint64_t>(value), 8); }
    void Add(engine::Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    uint64_t Value() const { return hash_; }

  private:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash_ = kOffset;
};

// These words go into the hash as well as the summary, so rewording one changes the hash of a game
// in that state. The return after the switch covers a value outside the listed states.
const char* StateName(GameManager_Campaign::PlayState state) {
    switch (state) {
        case GameManager_Campaign::PlayState::spawning:
            return "spawning";
        case GameManager_Campaign::PlayState::playing:
            return "playing";
        case GameManager_Campaign::PlayState::won:
            return "won";
        case GameManager_Campaign::PlayState::lost:
            return "lost";
    }
    return "none";
}

const char* StateName(GameManager_Hangry::PlayState state) {
    switch (state) {
        case GameManager_Hangry::PlayState::playing:
            return "playing";
        case GameManager_Hangry::PlayState::won:
            return "won";
        case GameManager_Hangry::PlayState::lost:
            return "lost";
    }
    return "none";
}

const char* StateName(GameManager_Tutorial::PlayState state) {
    switch (state) {
        case GameManager_Tutorial::PlayState::waiting:
            return "waiting";
        case GameManager_Tutorial::PlayState::playing:
            return "playing";
        case GameManager_Tutorial::PlayState::won:
            return "won";
    }
    return "none";
}

// The count goes in first, so a bug without a body still shows in the hash. The bodies follow in
// the order the scene lists them, and another order gives another hash.
void AddBugs(StateHash& hash, engine::Scene& scene) {
    const std::vector<Bug*> bugs = scene.FindObjectsOfType<Bug>();
    hash.Add(static_cast<int32_t>(bugs.size()));
    for (const Bug* bug : bugs) {
        if (const auto* body = bug->GetComponent<engine::RigidBody>()) {
            hash.Add(body->Position());
            hash.Add(body->Velocity());
        }
    }
}

void AddTongue(StateHash& hash, const Tongue& tongue) {
    // The state is hashed by its number, so reordering the enumerators changes the hash.
    hash.Add(static_cast<int32_t>(tongue.TongueState()));
    hash.Add(tongue.transform().LocalScale().xy());
    hash.Add(tongue.transform().Rotation());
    hash.Add(tongue.ShootClock());
    hash.Add(tongue.RecoilClock());
}

void AddPowerUps(StateHash& hash, const PowerUpController& powerUps) {
    hash.Add(powerUps.tongueSpeed);
    hash.Add(powerUps.Swollen);
    hash.Add(powerUps.bugSpeed);
    const PowerUpController::ModeClocks clocks = powerUps.Clocks();
    hash.Add(clocks.tongueSpeed);
    hash.Add(clocks.swollen);
    hash.Add(clocks.bugSpeed);
}

}  // namespace

PlaySummary SummarizePlay(engine::Scene& scene) {
    PlaySummary summary;
    summary.scene = scene.name();
    if (const auto* stats = scene.FindObjectOfType<BugStats>(true)) {
        summary.spawned = stats->GetTotalBugsSpawned();
        summary.alive = stats->GetBugCount();
        summary.killed = stats->GetBugsKilled();
    }
    if (const auto* controller = scene.FindObjectOfType<GameManager>(true)) {
        summary.level = controller->CurrentLevel();
    }
    // The mode blocks share the state field and run in turn: the last controller found sets it,
    // and with none of them it stays "none".
    if (const auto* campaign = scene.FindObjectOfType<GameManager_Campaign>(true)) {
        summary.throws = campaign->TongueAttempts();
        summary.allowance = campaign->Allowance();
        summary.state = StateName(campaign->State());
        summary.stars = campaign->StarsWon();
    }
    // The timer mode: "won" is a new best, "lost" any other ending. Once it has ended, its
    // result is what was eaten as the clock ran out, as saved and shown; the hash goes on
    // reading the live counter, part of the game's state.
    const int liveKills = summary.killed;
    if (const auto* hangry = scene.FindObjectOfType<GameManager_Hangry>(true)) {
        summary.state = StateName(hangry->State());
        summary.result = hangry->Result();
        // If 40 bugs were eaten when the clock ran out and the live counter then reaches 41,
        // killed reports 40 while the hash takes 41.
        if (hangry->State() != GameManager_Hangry::PlayState::playing)
            summary.killed = hangry->Result();
    }
    if (const auto* tutorial = scene.FindObjectOfType<GameManager_Tutorial>(true)) {
        summary.throws = tutorial->TongueAttempts();
        summary.allowance = tutorial->Allowance();
        summary.state = StateName(tutorial->State());
        summary.stars = tutorial->StarsWon();
    }
    const SaveData& saved = AccessSaveData::SharedCopy();
    summary.lives = saved.life_count_regular;
    summary.currentLevel = saved.current_level;
    summary.starBank = saved.starBank;

    StateHash hash;
    // The order of this list is fixed by the hash. It takes liveKills in place of summary.killed,
    // which may have been replaced above.
    for (int value : {summary.level, summary.spawned, summary.alive, liveKills, summary.throws,
                      summary.allowance, summary.stars}) {
        hash.Add(static_cast<int32_t>(value));
    }
    for (char c : summary.state) hash.Add(static_cast<uint8_t>(c), 1);
    AddBugs(hash, scene);
    if (const auto* tongue = scene.FindObjectOfType<Tongue>(true)) AddTongue(hash, *tongue);
    if (const auto* powerUps = scene.FindObjectOfType<PowerUpController>(true)) {
        AddPowerUps(hash, *powerUps);
    }
    for (const Timer* timer : scene.FindObjectsOfType<Timer>()) hash.Add(timer->timeLeft);
    // With the time in the hash, the same positions and counters reached at a different moment
    // give a different value.
    hash.Add(scene.engine().time().SinceSceneStart());
    summary.hash = hash.Value();
    return summary;
}

}  // namespace snaptongue
