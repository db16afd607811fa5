#include "app/autoplay/field_view.h"

#include <algorithm>
#include <cmath>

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
#include "game/bugs/bug.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/game_manager_hangry.h"
#include "game/progress/access_save_data.h"

namespace snaptongue::app {
namespace {

// A velocity that moved less than this between two frames has not changed.
constexpr float kSameVelocity = 1e-4f;
// A bug's size when its collider is neither a circle nor a box.
constexpr float kOtherShapeRadius = 0.4f;

float RadiusOf(const engine::Entity& e) {
    const float scale =
        std::max(std::abs(e.transform().LocalScale().x), std::abs(e.transform().LocalScale().y));
    if (const auto* circle = e.GetComponent<engine::CircleCollider>())
        return circle->Radius() * scale;
    if (const auto* box = e.GetComponent<engine::BoxCollider>())
        return std::min(box->Size().x, box->Size().y) / 2 * scale;
    return kOtherShapeRadius * scale;
}

ScreenProjection ProjectionOf(const engine::Camera& camera) {
    const engine::Vec2 origin = camera.WorldToScreenPoint({0, 0, 0}).xy();
    const engine::Vec2 unit = camera.WorldToScreenPoint({1, 0, 0}).xy();
    return {origin, unit.x - origin.x};
}

// The aimer (arrow and crosshairs) shows for the throw method; a scene without one plays the
// saved method.
bool ThrowMethodShown(engine::Scene& scene) {
    if (const auto* game = scene.FindObjectOfType<GameManager>()) {
        for (const auto& image : {game->angleArrow, game->crosshairs})
            if (image) return image->enabled;
    }
    const auto* save = scene.FindObjectOfType<AccessSaveData>();
    return !save || save->GetClickMethod();
}

SeenTongue LookAtTongue(engine::Scene& scene, Tongue& tongue) {
    SeenTongue seen;
    const engine::Entity& e = tongue.entity();
    seen.base = e.transform().Position().xy();
    if (const auto* rect = e.GetComponent<engine::RectTransform>())
        seen.base = rect->anchoredPosition;
    if (const auto* shape = e.GetComponent<engine::PolygonCollider>()) {
        for (const engine::Vec2 p : shape->Points()) {
            seen.length = std::max(seen.length, p.y);
            seen.width = std::max(seen.width, 2 * std::abs(p.x));
        }
    }
    seen.atRest = tongue.IsTongueRecoiled();
    seen.throwMethod = ThrowMethodShown(scene);
    seen.shootDuration = tongue.shootDurationStart;
    seen.waitTime = tongue.waitTime;
    seen.recoilDuration = tongue.recoilDurationStart;
    if (const auto* powerUps = scene.FindObjectOfType<PowerUpController>()) {
        seen.speedFactor = powerUps->tongueSpeed;
        seen.thicknessFactor = powerUps->Swollen;
    }
    return seen;
}

engine::Vec2 MarkerOnScreen(const engine::Camera& camera, const engine::RectTransform* marker) {
    const engine::Vec2 at = marker ? marker->anchoredPosition : engine::Vec2{};
    return camera.WorldToScreenPoint({at.x, at.y, 0}).xy();
}

// The buttons a player can press now: on the screen and on top at their centre.
std::map<std::string, engine::Vec2> ButtonsInView(engine::Scene& scene, engine::Vec2 screen) {
    std::map<std::string, engine::Vec2> buttons;
    const engine::Rect screenRect{0, 0, screen.x, screen.y};
    for (const engine::UiTarget& target : engine::UiSystem::ClickTargets(scene)) {
        const auto* button = dynamic_cast<const engine::UIButton*>(target.element);
        if (!button || !button->interactable) continue;
        const engine::Rect& r = target.screenRect;
        // On a whole pixel, as a mouse or a finger gives it.
        const engine::Vec2 centre{std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
        if (!screenRect.Contains(centre)) continue;
        if (engine::UiSystem::TopmostTargetAt(scene, centre) != target.element) continue;
        if (const auto* label = button->entity().GetComponentInChildren<engine::UIText>())
            buttons[label->text] = centre;
    }
    return buttons;
}

}  // namespace

FieldView FieldWatcher::Look(engine::Scene& scene) {
    FieldView view;
    view.screenSize = scene.engine().ScreenSize();
    view.frameTime = scene.engine().time().deltaTime;
    view.buttons = ButtonsInView(scene, view.screenSize);
    if (const auto* campaign = scene.FindObjectOfType<GameManager_Campaign>()) {
        const auto state = campaign->State();
        view.decided = state == GameManager_Campaign::PlayState::won ||
                       state == GameManager_Campaign::PlayState::lost;
    }
    if (const auto* timerMode = scene.FindObjectOfType<GameManager_Hangry>()) {
        view.againstTheClock = true;
        view.decided = timerMode->State() != GameManager_Hangry::PlayState::playing;
    }
    Tongue* tongue = scene.FindObjectOfType<Tongue>();
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!tongue || !camera) return view;
    view.playable = true;
    view.tongue = LookAtTongue(scene, *tongue);
    if (const auto* powerUps = scene.FindObjectOfType<PowerUpController>())
        view.bugSpeedFactor = powerUps->bugSpeed;
    view.projection = ProjectionOf(*camera);
    view.aim = {MarkerOnScreen(*camera, tongue->tonguePullHeightLimit.get()),
                MarkerOnScreen(*camera, tongue->tonguePullLeftLimit.get()),
                MarkerOnScreen(*camera, tongue->tonguePullRightLimit.get())};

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
        seen.counted = !bug->isDrone;
        if (const auto it = flights_.find(seen.id); it != flights_.end()) {
            const engine::Vec2 change = seen.velocity - it->second.velocity;
            if (change.Length() < kSameVelocity)
                seen.steadyFor = it->second.steadyFor + view.frameTime;
        }
        flights[seen.id] = {seen.velocity, seen.steadyFor};
        float& range = speedRanges_[seen.kind];
        const float fastest = std::max(std::abs(seen.velocity.x), std::abs(seen.velocity.y));
        range = std::max({range, kStandardSpeedRange, fastest / view.bugSpeedFactor});
        seen.speedRange = range * view.bugSpeedFactor;
        view.bugs.push_back(std::move(seen));
    }
    flights_ = std::move(flights);
    return view;
}

}  // namespace snaptongue::app
