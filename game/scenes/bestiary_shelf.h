#pragma once
// The bestiary screen: a shelf of the twenty bug cards. A kind the player has met shows its
// picture and name and opens its card when pressed; one not met yet is a dark shape with "???".
// A kind is met once its first-meeting card has been shown, a boss once its first level is
// won; in a build that treats every trophy as won, every kind is shown.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class Popup_Beastiary;

class BestiaryShelf : public engine::Component {
  public:
    struct Slot {
        engine::Ref<engine::UIImage> picture;
        engine::Ref<engine::UIText> name;
        engine::Ref<engine::UIButton> button;
        std::string displayName;
    };

    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<Popup_Beastiary> popupBeastiary;
    engine::Ref<engine::UIText> tally;  // "7 of 20 bugs met"
    std::array<Slot, 20> slots;         // in card order

    void Start() override;

    // Opens the card of a met kind (1-based card number).
    void ShowCard(int card);
    bool Met(int card) const;

  private:
    bool KindMet(int card) const;

    std::array<bool, 20> met_{};
};

}  // namespace snaptongue
