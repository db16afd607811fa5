#pragma once
// The three-star read-out of the level-complete panel: the level's saved best and the result
// just played, and the next-level button that opens once a result has a star.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class UIButton;
class UIImage;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;

class StarScoreDisplayer : public engine::Component {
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

    void Start() override;

    void LoadHighScore();
    void LoadNewScore(int newStars);

  private:
    void ShowStars(int stars, engine::UIImage* first, engine::UIImage* second,
                   engine::UIImage* third);
    void SetNextLevelOpen(bool open);
};

}  // namespace snaptongue
