#pragma once
// How a scene's popups share the screen. One popup is in view at a time (the message popup,
// the first-meeting card, the achievement panel): one asked for while another is in view waits
// its turn, in the order asked, and comes in once that one has gone. While the result panel
// is in view the popup in view stands beside it, both a little smaller, the result on the left
// and the popup on the right with its dimmer off, so that every button of both can be seen and
// pressed. Once aside, the result stays there.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace snaptongue {

class LevelCompleteCanvas;

class PopupTurns : public engine::Component {
  public:
    // Where the two stand, side by side, centre from the middle of the canvas.
    static constexpr float kBesideOffset = 470;
    static constexpr float kBesideScale = 0.9f;
    static constexpr float kMoveRate = 10;  // k of the smoothing step

    // What moves when a popup stands beside the result: the part of the popup that is drawn,
    // and the dimmer it lays over the screen otherwise (may be absent).
    struct Placement {
        engine::Ref<engine::RectTransform> content;
        engine::Ref<engine::UIImage> dimmer;
    };

    engine::Ref<LevelCompleteCanvas> resultPanel;  // found at start when the scene has one

    void Place(engine::Component& popup, const Placement& placement);

    void Start() override;
    void Update() override;

    // `show` brings `popup` in: at once if no other popup is in view (or it is the one in
    // view), otherwise when its turn comes. Asked again while it waits, the later `show`
    // stands.
    void Ask(engine::Component& popup, std::function<void()> show);
    // `popup` has gone (or will not come after all): the next one waiting comes in.
    void Gone(engine::Component& popup);

    bool InView(const engine::Component& popup) const { return inView.get() == &popup; }
    bool Waiting(const engine::Component& popup) const;
    bool ResultInView() const;

  private:
    struct Turn {
        engine::Ref<engine::Component> popup;
        std::function<void()> show;
    };
    struct Placed {
        engine::Ref<engine::Component> popup;
        Placement placement;
    };

    engine::Ref<engine::Component> inView;
    std::deque<Turn> waiting;
    std::vector<Placed> placed;
    bool resultAside = false;  // the result has stood beside a popup
};

}  // namespace snaptongue
