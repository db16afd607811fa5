#pragma once
// The scenery of a play scene: the background picture and the drifting cloud layer, loaded
// by biome number and time of day ("3 night", "3 cloud night").

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace snaptongue {

class BackgroundController : public engine::Component {
  public:
    enum class EDayNightMode : int32_t { day = 0, sunset = 1, night = 2, sunrise = 3 };

    static constexpr float kCloudPush = -25;  // the one push the clouds get at start
    static constexpr float kCloudExitX = -5;  // left of this they come back from the right
    static constexpr float kCloudReentryX = 19;
    static constexpr float kCloudRise = 0.1f;  // each pass re-enters this much higher
    static constexpr float kPixelsPerUnit = 100;

    // The cloud layer's body; the same entity carries the cloud sprite.
    engine::Ref<engine::RigidBody> clouds_rB2D;
    engine::Ref<engine::SpriteRenderer> backgroundImage;

    void Start() override;
    void Update() override;

    void LoadImage(int zone, EDayNightMode day_night);

    // "3 night" and "3 cloud night"; empty for a mode outside the four.
    static std::string BackgroundImageName(int zone, EDayNightMode mode);
    static std::string CloudImageName(int zone, EDayNightMode mode);

    const engine::ImageRef& CloudTexture() const { return cloudTexture; }
    const engine::ImageRef& BackgroundTexture() const { return BGTexture; }
    float PriorCloudY() const { return priorCloudY; }

  private:
    engine::ImageRef cloudTexture;
    engine::ImageRef BGTexture;
    float priorCloudY = 0;
};

}  // namespace snaptongue
