/*
 * Shows one message at a time on a shared canvas and queues others when one of them must be read.
 * The named messages all go through Show, which either queues a message or makes it the current
 * one and displays it, at once or when the popup turns call back. RemovePopup clears the panel and
 * brings up the next queued message, or gives the turn back when none is left. Showing and waiting
 * for a turn both count as busy, so a message that must be read is protected before it is visible
 * too.
 */
#include "game/ui/notification_popup.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/services/apple_platform.h"
#include "game/ui/popup_turns.h"
#include "game/ui/rewarded_ad_button.h"

namespace snaptongue {
namespace {

void SetTextsEnabled(engine::Entity& e, bool enabled) {
    if (auto* text = e.GetComponent<engine::UIText>()) text->enabled = enabled;
    for (engine::Entity* child : e.transform().Children()) SetTextsEnabled(*child, enabled);
}

}  // namespace

void NotificationPopup::Awake() {
    if (notificationCanvas) notificationCanvas->enabled = false;
    AdButtonActivate(false);
}

bool NotificationPopup::Busy() const {
    return IsShown() || (popupTurns && popupTurns->Waiting(*this));
}

void NotificationPopup::Show(Message message) {
    // Two plain messages do not queue: the later one replaces the current one, even while a
    // message that must be read is waiting. If either the current or the new message must be read,
    // the new one goes to the back of the queue.
    if (Busy() && (mustBeRead_ || message.mustBeRead)) {
        waiting_.push_back(std::move(message));
        return;
    }
    current_ = std::move(message);
    mustBeRead_ = current_.mustBeRead;
    if (popupTurns) {
        // The callback reads current_ when the turn comes, so a plain message replaced during the
        // wait does not appear; its replacement does.
        popupTurns->Ask(*this, [this] { Display(current_); });
    } else {
        Display(current_);
    }
}

void NotificationPopup::Display(const Message& message) {
    if (notificationCanvas) notificationCanvas->enabled = true;
    if (okButton) okButton->enabled = true;
    if (notificationHeader) notificationHeader->text = message.header;
    if (notificationText) notificationText->text = message.body;
    if (message.withAdButton) {  // the others leave it as it is
        // The reward is set before the button is turned on, so the button does not come up with
        // the item of an earlier message.
        OfferItem(message.adItem);
        AdButtonActivate(true);
    }
}

void NotificationPopup::AdButtonActivate(bool setTo) {
    if (!adButton) return;
    adButton->enabled = setTo;
    if (auto* image = adButton->entity().GetComponent<engine::UIImage>()) image->enabled = setTo;
    // Its label and status go with it: left on, they would float over the popup's panel.
    SetTextsEnabled(adButton->entity(), setTo);
}

void NotificationPopup::OfferItem(int item) {
    if (!adButton) return;
    if (auto* video = adButton->entity().GetComponent<RewardedAdButton>()) video->itemWonNum = item;
}

void NotificationPopup::OutOfLives() {
    Show({"Out of lives", "Wait for the life timer or watch an ad!", true, false, outOfLivesItem});
}

void NotificationPopup::PurchaseFail() {
    Show({"Oh no, redemption failed", "Appears you do not have enough stars.  Go get some!"});
}

void NotificationPopup::TryPowerUps() {
    Show({"Try using a Power Up",
          "Power Ups can be very helpful!  Get free power ups from watching an ad.", true, false,
          tryPowerUpsItem});
}

void NotificationPopup::TestVersionWarning() {
    Show({"TEST Warning", "This is a development build utilizing test versioning!"});
}

void NotificationPopup::NotSignedIn() {
    Show({"Not Signed in!", IsApplePlatform(engine().platform())
                                ? "Enable Apple GameCenter to view Leaderboard"
                                : "Please Sign in to Google Play Services"});
}

void NotificationPopup::SetMessage(const std::string& header, const std::string& details) {
    Show({header, details});
}

void NotificationPopup::ShowWhenFree(const std::string& header, const std::string& details) {
    // The two flags are withAdButton and mustBeRead, in the order of Message's fields.
    Show({header, details, false, true});
}

void NotificationPopup::RemovePopup() {
    if (notificationHeader) notificationHeader->text.clear();
    if (notificationText) notificationText->text.clear();
    if (notificationCanvas) notificationCanvas->enabled = false;
    if (okButton) okButton->enabled = false;
    // The button goes off before the next message is displayed, because Display turns it on but
    // not off; otherwise a message without an offer would inherit it.
    AdButtonActivate(false);
    mustBeRead_ = false;
    if (!waiting_.empty()) {
        // Still its turn: the next message comes up in its place.
        current_ = std::move(waiting_.front());
        waiting_.pop_front();
        mustBeRead_ = current_.mustBeRead;
        Display(current_);
        return;
    }
    // The turn is given back only once the queue is empty, so queued messages follow one another
    // without asking for a new turn.
    if (popupTurns) popupTurns->Gone(*this);
}

bool NotificationPopup::IsShown() const {
    return notificationCanvas && notificationCanvas->enabled;
}

}  // namespace snaptongue
