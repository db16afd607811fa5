#pragma once
// The level-select pages, one per biome: each level button shows the stars won on its level or
// a lock while the level before it has none; each biome button opens once the level before its
// biome has stars; the strip of biome buttons opens at the furthest biome reached. All of it is
// worked out once, when the page starts; the saved current level plays no part.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class LevelManager;

// On a level button: its picture and button, a label holding the level number (the first text
// on the button or below it), a child "Text" hidden when locked, and the children "star1",
// "star2", "star3".
class LevelStarController : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<LevelManager> levelManager;  // not used here: the button's action is authored
    engine::Ref<engine::UIImage> star1;
    engine::Ref<engine::UIImage> star2;
    engine::Ref<engine::UIImage> star3;
    engine::Sprite completedStarImage;
    engine::Sprite lockImage;
    int32_t levelRequest = 0;  // read from the label when the page starts

    void Start() override;

    bool Locked() const { return locked_; }

  private:
    void Lock();
    bool locked_ = false;
};

// On a biome button: usable once the level before the biome has stars.
class BiomeSelectControl : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    int32_t thisBiomeStartsAtLvl = 1;  // 1, 21, 41, 61 or 81

    void Start() override;
};

// The horizontal strip of biome buttons, placed at once at the furthest biome reached.
class Biome_Slider : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<engine::RectTransform> biome1;  // only their distance is used
    engine::Ref<engine::RectTransform> biome2;
    engine::Ref<engine::RectTransform> panel;  // the strip
    float canvasDistance = 0;
    float position = 0;
    int biomeNum = 0;  // 0-based page shown

    void Start() override;
};

}  // namespace snaptongue
