#include "game/bugs/ordinary_bugs.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/power_up_controller.h"

namespace snaptongue {
namespace {

void PlayBugSound(const Bug& bug, const std::string& key) {
    if (auto* fx = bug.FindObjectOfType<AudioSoundFX>()) fx->PlayBugFX(key);
}

// The light's flicker in its last second: on below the first edge, then off and on by turns.
constexpr float kFlickerEdges[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

bool LightIsOnAt(float lightTimer) {
    int edgesPassed = 0;
    for (float edge : kFlickerEdges) edgesPassed += lightTimer >= edge ? 1 : 0;
    return edgesPassed % 2 == 0;
}

}  // namespace

void Bug_Regular::ActivateOnKillAbility() {
    PlayBugSound(*this, "regular");
}

void Bug_Mosquito::ActivateOnKillAbility() {
    PlayBugSound(*this, "mosquito");
}

void Bug_Hangry::ActivateOnKillAbility() {
    PlayBugSound(*this, "hangryfly");
    if (powerUpController) powerUpController->SetTongueSpeed(PowerUpController::kHangryTongueSpeed);
}

void Bug_Lighting::Start() {
    xRangeMin = 6;
    xRangeMax = 12;
    yRangeMin = 9;
    yRangeMax = 9.5f;
    StandardStart(1, 0.5f);
    useSecondary = true;  // the lit look
    lightTimer = lightTimer_ResetValue;
}

void Bug_Lighting::Update() {
    TickTimers();
    lightTimer -= DeltaTime();
    if (lightRaysLit) {
        const engine::Vec3 at = transform().Position();
        lightRaysLit->transform().SetPosition({at.x, at.y, -1});
    }
    Control_Light();
    Control_Wing_Flap();
}

void Bug_Lighting::Control_Light() {
    if (lightTimer < 0) {
        BugLightOff(0.99f);
        useSecondary = false;
    } else if (LightIsOnAt(lightTimer)) {
        BugLightOn(0.9f);
    } else {
        BugLightOff(0.99f);
    }
}

void Bug_Lighting::Control_Wing_Flap() {
    ChangeDirectionWhenDue();
    FlapWingsWhenDue();
}

void Bug_Lighting::BugLightOn(float lit_transparency) {
    if (lightRaysDarkBackground) lightRaysDarkBackground->color = {1, 1, 1, 0};
    if (lightRaysLit) lightRaysLit->color = {1, 1, 1, lit_transparency};
}

void Bug_Lighting::BugLightOff(float darkness_transparency) {
    if (lightRaysDarkBackground) lightRaysDarkBackground->color = {1, 1, 1, darkness_transparency};
    if (lightRaysLit) lightRaysLit->color = {1, 1, 1, 0};
}

void Bug_Lighting::OnTriggerEnter(engine::Collider& /*other*/) {
    PlayBugSound(*this, "lighting");
    engine().Vibrate();
    if (lightTimer > 0) {
        lightTimer = 0;  // out on the next frame
    } else {
        useSecondary = true;
        lightTimer = lightTimer_ResetValue;
    }
}

}  // namespace snaptongue
