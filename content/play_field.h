#pragma once
// What every level scene holds around its play controller: the services, the scenery with its
// night overlay, the HUD, the frog and its tongue, the kill effects and the overlays; and the
// references and bug templates a play controller takes from them. The level scenes and the
// gameplay tests build it here alike; a test tunes it through FieldSetup rather than building
// a field of its own.

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/frog/tongue.h"

namespace engine {
class Camera;
class Entity;
class Scene;
class SpriteRenderer;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {
class AccessSaveData;
class AchievementUpdater;
class AimerAnimation;
class AudioSoundFX;
class BackgroundController;
class BugStats;
class CameraController;
class GameManager;
class LeaderBoardManager;
class LevelLifeController;
class LevelManager;
class NotificationPopup;
class Popup_Beastiary;
class Popup_BossFight;
class PowerUpController;
class Tongue;
}  // namespace snaptongue

namespace snaptongue::content {

// What a corner read-out shows beside its number: a picture, or a word when no picture fits.
struct CornerTag {
    std::string icon;
    std::string word;

    static CornerTag Icon(std::string image) { return {std::move(image), {}}; }
    static CornerTag Word(std::string text) { return {{}, std::move(text)}; }
};

// The HUD's two corner read-outs, and whether the level number shows between them.
struct HudLayout {
    CornerTag left;
    CornerTag right;
    bool levelNumber = true;
};

// A tap's throw reaches the tap's distance over the screen's height above the mouth, times 1.1,
// in tongue lengths (it counts the tap's height from the screen's bottom, not from the mouth):
// a tongue of the field's height above the mouth over 1.1 reaches every tap on the field. A
// throw of the throw method then reaches the whole roaming box.
inline constexpr engine::Vec2 kMouth{9, 0.8f};
inline constexpr float kTongueLength =
    (engine::Camera::kFieldSize.y - kMouth.y) / Tongue::kTapReach;

// The field's tuning. The level scenes take the defaults; a test may make it smaller (a tongue
// too short to reach any bug, a narrow aiming box, quicker timings) or leave out the parts it
// does without.
struct FieldSetup {
    // The tongue: its base (the frog's mouth), its length at length factor 1 and its width, in
    // world units; its stretch, hold and recoil at speed factor 1, in seconds.
    engine::Vec2 tongueBase = kMouth;
    float tongueLength = kTongueLength;  // a throw reaches 1.4 times this
    float tongueWidth = 0.4f;
    float shootDuration = Tongue::kShootSeconds;
    float waitTime = Tongue::kWaitSeconds;
    float recoilDuration = Tongue::kRecoilSeconds;
    // The aiming box, press inside it: its low-left corner, its right edge and its top edge.
    engine::Vec2 aimBoxLowLeft{1.0f, 1.6f};
    float aimBoxRight = 17.0f;
    float aimBoxTop = 5.2f;
    bool bestiary = true;     // the first-meeting cards
    bool killEffects = true;  // the smoke, wings and legs a kill leaves
};

struct Hud {
    engine::Entity* canvas = nullptr;
    engine::UIText* left = nullptr;
    engine::UIText* right = nullptr;
    engine::UIText* level = nullptr;  // null without the level number
    engine::UIImage* arrow = nullptr;
    engine::UIImage* bubble = nullptr;
    engine::UIImage* crosshairs = nullptr;
    PowerUpController* powerUps = nullptr;
};

struct PlayField {
    AccessSaveData* save = nullptr;
    LevelManager* levels = nullptr;
    AudioSoundFX* sounds = nullptr;
    CameraController* camera = nullptr;
    engine::Camera* view = nullptr;
    BugStats* stats = nullptr;
    LeaderBoardManager* leaderboards = nullptr;
    BackgroundController* scenery = nullptr;
    engine::SpriteRenderer* darkness = nullptr;  // the night overlay the lighting bug switches
    Hud hud;
    Tongue* tongue = nullptr;
    AimerAnimation* aimer = nullptr;  // the tutorial switches it to always animate
    NotificationPopup* popup = nullptr;
    LevelLifeController* gate = nullptr;
    Popup_Beastiary* bestiary = nullptr;  // null without the first-meeting cards
    AchievementUpdater* achievements = nullptr;
    Popup_BossFight* bossBanner = nullptr;
};

PlayField BuildPlayField(engine::Scene& scene, const HudLayout& layout,
                         const FieldSetup& setup = {});

// The tongue alone, as `setup` says (its base, size and timings; the aiming box bounds its
// pull), without power-ups or sounds.
Tongue& BuildTongue(engine::Scene& scene, const FieldSetup& setup, AccessSaveData& save,
                    engine::Camera& view);

// The field's services, read-outs, aim arrow and boss banner, and one template of every bug
// kind. The level-complete panel is the controller's own.
void AuthorGameManager(GameManager& game, engine::Scene& scene, const PlayField& field);

}  // namespace snaptongue::content
