/*
 * Sets the sprite's alpha from its world x on each update. Start saves the authored alpha first,
 * so that repeated fades multiply that and not each other.
 */
#include "engine/render/edge_fade.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

float EdgeFade::Opacity(float x) const {
    // `stretch` must be above zero. With leftGone -4 and stretch 2, x -3 gives 0.5.
    const float left = (x - leftGone) / stretch;
    const float right = (rightGone - x) / stretch;
    return std::clamp(std::min(left, right), 0.0f, 1.0f);
}

void EdgeFade::Start() {
    if (const auto* renderer = GetComponent<SpriteRenderer>()) authoredAlpha_ = renderer->color.a;
}

void EdgeFade::Update() {
    if (auto* renderer = GetComponent<SpriteRenderer>())
        renderer->color.a = authoredAlpha_ * Opacity(transform().Position().x);
}

}  // namespace engine
