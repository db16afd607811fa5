#pragma once
// What every level scene holds around its play controller: the services, the scenery with its
// night overlay, the HUD, the frog and its tongue, the kill effects and the overlays; and the
// references and bug templates a play controller takes from them.

#include <string>
#include <utility>

namespace engine {
class Camera;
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

struct Hud {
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
    Popup_Beastiary* bestiary = nullptr;
    AchievementUpdater* achievements = nullptr;
    Popup_BossFight* bossBanner = nullptr;
};

PlayField BuildPlayField(engine::Scene& scene, const HudLayout& layout);

// The field's services, read-outs, aim arrow and boss banner, and one template of every bug
// kind. The level-complete panel is the controller's own.
void AuthorGameManager(GameManager& game, engine::Scene& scene, const PlayField& field);

}  // namespace snaptongue::content
