#pragma once
// The three-star read-outs of the result panels: the level's saved best and the result just
// played, and the next-level button that opens once a result has a star. The campaign's
// StarScoreDisplayer shows the saved best by itself when its scene starts; its twin
// HighWaveScoreDisplayer only dims the button and waits to be told.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class UIButton;
class UIImage;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;

class StarRowDisplayer : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::UIImage> highScoreStar1;
    engine::Ref<engine::UIImage> highScoreStar2;
    engine::Ref<engine::UIImage> highScoreStar3;
    engine::Ref<engine::UIImage> newScoreStar1;
    engine::Ref<engine::UIImage> newScoreStar2;
    engine::Ref<engine::UIImage> newScoreStar3;
    engine::Sprite emptyStar;
    engine::Sprite fullStar;
    engine::Ref<engine::UIButton> nextLevel;

    // The saved stars of the current level.
    void LoadHighScore();
    void LoadNewScore(int newStars);

  protected:
    // Half-transparent and not pressable until a result with a star is shown.
    void DimNextLevel();

  private:
    void ShowStars(int stars, engine::UIImage* first, engine::UIImage* second,
                   engine::UIImage* third);
    void SetNextLevelOpen(bool open);
};

class StarScoreDisplayer : public StarRowDisplayer {
  public:
    void Start() override;
};

class HighWaveScoreDisplayer : public StarRowDisplayer {
  public:
    void Start() override;
};

}  // namespace snaptongue
