/*
 * Boils a running scene down to a plain FieldView that the autoplayer can plan from. The free
 * helpers each read one aspect of the scene, and Look gathers their answers, filling in menus and
 * buttons before it needs a frog. FieldWatcher carries state from look to look: each bug's last
 * velocity, the longest course per kind and a ring of recent turns. Each look adds one frame's
 * time to a steady bug's course, so Look has to run once per frame for those times to be right.
 */
#include "app/autoplay/field_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_system.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bosses.h"
#include "game/bugs/bug.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/play/game_manager_tutorial.h"
#include "game/progress/access_save_data.h"
#include "game/ui/notification_popup.h"

namespace snaptongue::app {
namespace {

// A velocity that moved less than this between two frames has not changed.
constexpr float kSameVelocity = 1e-4f;
// Turns kept per kind: enough to tell its ways of flying, recent enough to follow a change.
constexpr size_t kTurnsKept = 64;
// A bug's size when its collider is neither a circle nor a box.
constexpr float kOtherShapeRadius = 0.4f;

// The collider's radius times the larger local scale. A box counts as a circle of half its shorter
// side: 2 by 1 at scale 1.5 gives 0.75.
float RadiusOf(const engine::Entity& e) {
    // Magnitudes, so that an entity mirrored by a negative scale keeps a positive radius.
    const float scale =
        std::max(std::abs(e.transform().LocalScale().x), std::abs(e.transform().LocalScale().y));
    if (const auto* circle = e.GetComponent<engine::CircleCollider>())
        return circle->Radius() * scale;
    if (const auto* box = e.GetComponent<engine::BoxCollider>())
        return std::min(box->Size().x, box->Size().y) / 2 * scale;
    return kOtherShapeRadius * scale;
}

// Projects two world points one unit apart along x and takes their distance as the scale for both
// axes, which holds for an unrotated orthographic view. With the origin at pixel 400 and x = 1 at
// pixel 450, a unit is 50 pixels.
ScreenProjection ProjectionOf(const engine::Camera& camera) {
    const engine::Vec2 origin = camera.WorldToScreenPoint({0, 0, 0}).xy();
    const engine::Vec2 unit = camera.WorldToScreenPoint({1, 0, 0}).xy();
    return {origin, unit.x - origin.x};
}

// The aimer (arrow and crosshairs) shows for the throw method; a scene without one plays the
// saved method.
bool ThrowMethodShown(const GameManager* game, const AccessSaveData* save) {
    if (game) {
        // The first image that exists decides: the crosshairs are asked only when there is no
        // arrow.
        for (const auto& image : {game->angleArrow, game->crosshairs})
            if (image) return image->enabled;
    }
    return !save || save->GetClickMethod();
}

SeenTongue LookAtTongue(const Tongue& tongue, const PowerUpController* powerUps) {
    SeenTongue seen;
    const engine::Entity& e = tongue.entity();
    seen.base = e.transform().Position().xy();
    if (const auto* rect = e.GetComponent<engine::RectTransform>())
        seen.base = rect->anchoredPosition;
    if (const auto* shape = e.GetComponent<engine::PolygonCollider>()) {
        // The outline is read as starting at y = 0, pointing along +y and centred on x = 0. Points
        // (-0.2, 0), (0.2, 0) and (0, 3) give length 3 and width 0.4. Without a polygon the length
        // stays 0, and ShotPlanner::Plan then plans no throw.
        for (const engine::Vec2 p : shape->Points()) {
            seen.length = std::max(seen.length, p.y);
            seen.width = std::max(seen.width, 2 * std::abs(p.x));
        }
    }
    seen.atRest = tongue.IsTongueRecoiled();
    seen.timing = tongue.Timing();
    seen.motion = tongue.Motion();
    if (powerUps) {
        seen.speedFactor = powerUps->tongueSpeed;
        seen.thicknessFactor = powerUps->Swollen;
    }
    return seen;
}

SeenModes ModesOf(const PowerUpController& powerUps) {
    const PowerUpController::ModeClocks clocks = powerUps.Clocks();
    // A clock counts only while its factor differs from 1, so whatever it holds when the mode is
    // off reads as 0.
    auto left = [](float factor, float clock) { return factor != 1 ? clock : 0.0f; };
    return {left(powerUps.tongueSpeed, clocks.tongueSpeed), left(powerUps.Swollen, clocks.swollen),
            left(powerUps.bugSpeed, clocks.bugSpeed)};
}

// A missing marker is taken to be at the world origin.
engine::Vec2 MarkerOnScreen(const engine::Camera& camera, const engine::RectTransform* marker) {
    const engine::Vec2 at = marker ? marker->anchoredPosition : engine::Vec2{};
    return camera.WorldToScreenPoint({at.x, at.y, 0}).xy();
}

// The buttons on the screen and on top at their centre: those a player can press now, and
// the labels of those that cannot be pressed yet.
void ButtonsInView(engine::Scene& scene, engine::Vec2 screen, FieldView& view) {
    std::map<std::string, engine::Vec2>& buttons = view.buttons;
    const engine::Rect screenRect{0, 0, screen.x, screen.y};
    const std::vector<engine::UiTarget> targets = engine::UiSystem::ClickTargets(scene);
    // Targets that are not buttons are skipped as candidates but still count as covers in the test
    // below.
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        const auto* button = dynamic_cast<const engine::UIButton*>(it->element);
        if (!button) continue;
        const engine::Rect& r = it->screenRect;
        // On a whole pixel, as a mouse or a finger gives it.
        const engine::Vec2 centre{std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
        if (!screenRect.Contains(centre)) continue;
        // Drawn later is on top.
        if (std::any_of(std::next(it), targets.end(), [&](const engine::UiTarget& above) {
                return above.screenRect.Contains(centre);
            }))
            continue;
        const auto* label = button->entity().GetComponentInChildren<engine::UIText>();
        if (!label) continue;
        // The label is the key: of two pressable buttons with the same text, the later target's
        // centre replaces the earlier one's.
        if (button->interactable)
            buttons[label->text] = centre;
        else
            view.waitingButtons.insert(label->text);
    }
}

struct KindModes {
    std::string_view kind;
    BugModes modes;
    bool byKill;  // a bee starts its mode by its hit, not by a kill
};
constexpr KindModes kKindModes[] = {{"bug_Hangry", {true, false, false}, true},
                                    {"bug_Freeze", {false, false, true}, true},
                                    {"bug_Gold", {true, true, true}, true},
                                    {"bug_Bee", {false, true, false}, false}};

// Matches the whole name exactly; a kind without a row starts no mode.
const KindModes* KindModesOf(const SeenBug& bug) {
    for (const KindModes& row : kKindModes)
        if (row.kind == bug.kind) return &row;
    return nullptr;
}

}  // namespace

// Adds up hits, not bugs: counted bugs with 2 and 1 hits left need 3, and drones add none. An
// unknown number of throws becomes 0, for which the shot planner's Weigh settles on single
// catches.
Needs NeedsOf(const FieldView& view) {
    Needs needs;
    for (const SeenBug& bug : view.bugs)
        if (bug.counted) needs.hits += bug.hitsLeft;
    needs.throws = view.throwsLeft.value_or(0);
    return needs;
}

BugModes ModesOf(const SeenBug& bug) {
    const KindModes* row = KindModesOf(bug);
    return row ? row->modes : BugModes{};
}

// False for a bee although ModesOf lists a mode for it, because its row is not started by a kill.
bool StartsAPowerUp(const SeenBug& bug) {
    const KindModes* row = KindModesOf(bug);
    return row && row->byKill;
}

// The span points into this view's own map, so it must not outlive the view.
std::span<const engine::Vec2> FieldView::TurnsOf(const std::string& kind) const {
    const auto it = turns.find(kind);
    return it == turns.end() ? std::span<const engine::Vec2>() : std::span(it->second);
}

// A ring per kind: the slot index also advances while the list fills, so after the 64th turn it
// wraps to 0 and the 65th overwrites the oldest.
void FieldWatcher::KeepTurn(const std::string& kind, engine::Vec2 velocity) {
    std::vector<engine::Vec2>& turns = turns_[kind];
    size_t& next = nextTurn_[kind];
    if (turns.size() < kTurnsKept) {
        turns.push_back(velocity);
    } else {
        turns[next] = velocity;
    }
    next = (next + 1) % kTurnsKept;
}

void FieldWatcher::FindParts(engine::Scene& scene) {
    parts_.tongue = scene.FindObjectOfType<Tongue>();
    parts_.camera = engine::Camera::Main(scene);
    parts_.powerUps = scene.FindObjectOfType<PowerUpController>();
    parts_.game = scene.FindObjectOfType<GameManager>();
    parts_.campaign = scene.FindObjectOfType<GameManager_Campaign>();
    parts_.timerMode = scene.FindObjectOfType<GameManager_Hangry>();
    parts_.tutorial = scene.FindObjectOfType<GameManager_Tutorial>();
    parts_.save = scene.FindObjectOfType<AccessSaveData>();
    parts_.popup = scene.FindObjectOfType<NotificationPopup>();
}

FieldView FieldWatcher::Look(engine::Scene& scene, bool withButtons) {
    // While a scene has no tongue or no camera, as a menu may not, the search is repeated on each
    // look.
    if (!parts_.tongue || !parts_.camera) FindParts(scene);
    FieldView view;
    view.screenSize = scene.engine().ScreenSize();
    view.frameTime = scene.engine().time().deltaTime;
    view.buttonsSeen = withButtons;
    if (withButtons) ButtonsInView(scene, view.screenSize, view);
    if (const auto* save = parts_.save.get()) {
        view.lives = save->GetLifeCountRegular();
        view.maxLives = save->GetMaxRegularCount();
        view.bank = {
            {save->GetPowerUp_Hangry(), save->GetPowerUp_Swollen(), save->GetPowerUp_Freeze()},
            save->GetStarBank()};
    }
    if (const auto* popup = parts_.popup.get(); popup && popup->IsShown())
        view.message = popup->notificationHeader ? popup->notificationHeader->text : "";
    if (const auto* campaign = parts_.campaign.get()) {
        const auto state = campaign->State();
        view.decided = state == GameManager_Campaign::PlayState::won ||
                       state == GameManager_Campaign::PlayState::lost;
        // Outside play the throws stay unset rather than 0. An allowance of 13 with 4 attempts
        // made leaves 9.
        if (state == GameManager_Campaign::PlayState::playing)
            view.throwsLeft = campaign->Allowance() - campaign->TongueAttempts();
    }
    if (const auto* timerMode = parts_.timerMode.get()) {
        view.againstTheClock = true;
        // Any state but playing counts as decided here, whereas the campaign asks for won or lost.
        view.decided = timerMode->State() != GameManager_Hangry::PlayState::playing;
    }
    if (const auto* tutorial = parts_.tutorial.get())
        view.decided = tutorial->State() == GameManager_Tutorial::PlayState::won;
    const Tongue* tongue = parts_.tongue.get();
    const engine::Camera* camera = parts_.camera.get();
    // What was filled in above still serves the menus; bugs and turns stay empty and the
    // remembered flights are left as they are.
    if (!tongue || !camera) return view;
    view.playable = true;
    view.tongue = LookAtTongue(*tongue, parts_.powerUps.get());
    view.tongue.throwMethod = ThrowMethodShown(parts_.game.get(), parts_.save.get());
    if (const auto* powerUps = parts_.powerUps.get()) {
        view.bugSpeedFactor = powerUps->bugSpeed;
        view.modes = ModesOf(*powerUps);
    }
    view.projection = ProjectionOf(*camera);
    view.aim = {MarkerOnScreen(*camera, tongue->tonguePullHeightLimit.get()),
                MarkerOnScreen(*camera, tongue->tonguePullLeftLimit.get()),
                MarkerOnScreen(*camera, tongue->tonguePullRightLimit.get())};

    // Built afresh from the bugs present now and swapped in at the end, so a bug that is gone
    // leaves no entry behind.
    std::map<uint64_t, Flight> flights;
    for (const Bug* bug : scene.FindObjectsOfType<Bug>()) {
        const engine::Entity& e = bug->entity();
        const auto* body = e.GetComponent<engine::RigidBody>();
        if (!body) continue;
        SeenBug seen;
        seen.id = e.Serial();
        seen.kind = e.name;
        seen.position = body->Position();
        seen.velocity = body->Velocity();
        seen.radius = RadiusOf(e);
        seen.edible = e.CompareTag("Breakable");
        // A dragonfly breathing fire (its flame shows) takes no hit: a touch only calls its fire.
        if (const auto* dragonfly = dynamic_cast<const Bug_BOSS_Dragonfly*>(bug))
            seen.edible = !dragonfly->IsBreathingFire();
        seen.counted = !bug->isDrone;
        seen.hitsLeft = bug->HitsLeft();
        // A kind's first bug creates the entry at 0. The reference lets a course that ends below
        // raise the record directly.
        float& longest = longestCourses_[seen.kind];
        // A bug seen for the first time has no earlier velocity to compare, so it starts at 0
        // seconds and records no turn.
        if (const auto it = flights_.find(seen.id); it != flights_.end()) {
            const engine::Vec2 change = seen.velocity - it->second.velocity;
            if (change.Length() < kSameVelocity) {
                seen.steadyFor = it->second.steadyFor + view.frameTime;
            } else {
                // The ended course is credited with this frame too: 0.48 s steady plus a 0.02 s
                // frame makes 0.5 s.
                longest = std::max(longest, it->second.steadyFor + view.frameTime);
                // Dividing by the speed factor stores the turn as at factor 1: a speed of 1 seen
                // at factor 0.5 is kept as 2.
                KeepTurn(seen.kind, seen.velocity / view.bugSpeedFactor);
            }
        }
        // Only finished courses raise the record, so a bug's steadyFor can pass this value while
        // it flies on; KeepsCourse in the shot planner answers 1 for that. A record of 0.3 reads
        // as 0.5, one of 0.7 stays.
        seen.longestCourse = std::max(longest, kStandardLongestCourse);
        flights[seen.id] = {seen.velocity, seen.steadyFor};
        // Moves the bug out, so it has to come after the last use of its id and velocity.
        view.bugs.push_back(std::move(seen));
    }
    flights_ = std::move(flights);
    // Copied after the loop, so the view includes the turns seen in this very frame and later
    // looks do not alter it.
    view.turns = turns_;
    return view;
}

}  // namespace snaptongue::app
