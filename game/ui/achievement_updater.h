#pragma once
// The 22 achievements: checked after a won campaign level and after every timer-mode game,
// each won once, paying power-ups, and announced on a sliding panel whose icon flies off
// when the player taps its button.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class AudioSoundFX;
class CanvasSlider;
class LevelManager;

class AchievementUpdater : public engine::Component {
  public:
    static constexpr int kAchievementCount = 22;
    static constexpr float kAnnounceDelay = 0.35f;

    // What an achievement pays: one power-up, or one of each (gold).
    enum class Reward { Hangry, Swollen, Freeze, Gold };

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<CanvasSlider> canvasSlider;
    engine::Ref<AudioSoundFX> audioSoundFX;
    engine::Ref<engine::UIImage> iconWon;
    engine::Ref<engine::UIText> plus1;
    engine::Sprite hangrySprite;
    engine::Sprite swollenSprite;
    engine::Sprite freezeSprite;
    engine::Sprite goldSprite;
    engine::Ref<engine::UIText> achievementName;
    engine::Ref<engine::UIButton> startAnimationGoButton;

    void Start() override;

    void CheckForNewAchievements_Campaign();
    void CheckForNewAchievements_Hangry();
    // The panel button: sends the icon off and closes the panel.
    void StartAnimation();

    // The name shown for achievement 1 to 22; empty outside.
    static std::string_view AchievementName(int number);
    // What earns achievement 1 to 22, in a line for the list screen; empty outside.
    static std::string HowToEarn(int number);
    // What achievement 1 to 22 pays (Hangry outside).
    static Reward RewardOf(int number);

  private:
    void ResetIcon();
    void AchievementCriteriaChecker_Campaign();
    void AchievementCriteriaChecker_Hangry();
    void AchievementCriteriaChecker_Generic();
    void Award(int number);
    void AwardIfNotWon(int number);
    const engine::Sprite& IconOf(Reward reward) const;
    engine::Routine ActivateCanvasAfter1();
    engine::Routine AchievementAnimation();

    float animationTimer = 1;
    engine::Vec2 originalAnchor;
};

}  // namespace snaptongue
