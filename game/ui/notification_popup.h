#pragma once
// The modal message popup with its fixed messages. Every message shows the canvas, enables
// the OK button and sets the title and body; the OK button's action is RemovePopup().

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class UIButton;
class UIText;
}  // namespace engine

namespace snaptongue {

class NotificationPopup : public engine::Component {
  public:
    engine::Ref<engine::Canvas> notificationCanvas;
    engine::Ref<engine::UIButton> okButton;
    engine::Ref<engine::UIButton> adButton;  // offers a rewarded video; may be absent
    engine::Ref<engine::UIText> notificationHeader;
    engine::Ref<engine::UIText> notificationText;

    // Hidden from the moment the scene is built, so a message asked for by another
    // component's start is not hidden again afterwards.
    void Awake() override;

    void OutOfLives();
    void PurchaseFail();
    void TryPowerUps();
    void TestVersionWarning();
    void NotSignedIn();
    void SetMessage(const std::string& header, const std::string& details);
    void RemovePopup();

    bool IsShown() const;

  private:
    void Show(const std::string& header, const std::string& body);
    void AdButtonActivate(bool setTo);
};

}  // namespace snaptongue
