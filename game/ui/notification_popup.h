#pragma once
// The modal message popup with its fixed messages. Every message shows the canvas, enables
// the OK button and sets the title and body; the OK button's action is RemovePopup().
// A message shown with ShowWhenFree must be read: it waits while another message is up, and
// while it is up, later messages wait behind it instead of replacing it. With the scene's
// popup turns, the popup itself waits while another popup is in view.

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progress/save_messages.h"

namespace engine {
class Canvas;
class UIButton;
class UIText;
}  // namespace engine

namespace snaptongue {

class PopupTurns;

// It shows the save service's messages too (SaveMessages).
class NotificationPopup : public SaveMessages {
  public:
    engine::Ref<PopupTurns> popupTurns;  // may be absent: messages show at once
    engine::Ref<engine::Canvas> notificationCanvas;
    engine::Ref<engine::UIButton> okButton;
    engine::Ref<engine::UIButton> adButton;  // offers a rewarded video; may be absent
    // What a video from the advertisement button earns: a life when out of lives, a power-up
    // with the hint (the button's RewardedAdButton, if it has one, is set to it).
    int outOfLivesItem = 1;
    int tryPowerUpsItem = 4;
    engine::Ref<engine::UIText> notificationHeader;
    engine::Ref<engine::UIText> notificationText;

    // Hidden from the moment the scene is built, so a message asked for by another
    // component's start is not hidden again afterwards.
    void Awake() override;

    void OutOfLives();
    void PurchaseFail();
    void TryPowerUps();
    void TestVersionWarning() override;
    void NotSignedIn();
    void SetMessage(const std::string& header, const std::string& details);
    void ShowWhenFree(const std::string& header, const std::string& details) override;
    void RemovePopup();

    bool IsShown() const;

  private:
    struct Message {
        std::string header;
        std::string body;
        bool withAdButton = false;
        bool mustBeRead = false;
        int adItem = 0;  // what a video from the advertisement button earns with it
    };
    void Show(Message message);
    // Up now, or asked for and waiting its turn among the scene's popups.
    bool Busy() const;
    void Display(const Message& message);
    void AdButtonActivate(bool setTo);
    void OfferItem(int item);

    Message current_;  // up now, or the one to come up at the popup's turn
    std::deque<Message> waiting_;
    bool mustBeRead_ = false;  // the current message waits for its OK
};

}  // namespace snaptongue
