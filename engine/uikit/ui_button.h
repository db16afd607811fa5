#pragma once
// UIButton: clicked when the primary pointer is pressed and then released inside its
// rectangle, with no other click target above it. A button that is not interactable takes
// the click (and does nothing) and dims its entity's UIImage.

#include <functional>

#include "engine/core/component.h"

namespace engine {

class UIButton final : public Component {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    // The keyboard and pad focus can land on it (not a hidden hit area, nor a button with a
    // key of its own in play).
    bool navigable = true;
};

}  // namespace engine
