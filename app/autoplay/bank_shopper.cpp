/*
 * Turns a bank visit into a stack of button labels and hands the presses out one at a time. Start
 * fills the stack once CanGet agrees; Next, given each new view, pops a label when its button has
 * held still, or drops the whole stack after too long a wait. Busy is simply whether labels
 * remain.
 */
#include "app/autoplay/bank_shopper.h"

#include "content/bank.h"

namespace snaptongue::app {
namespace {

// The drawer's tab and the purchase panel's button in it.
constexpr const char* kTab = "Bank";
constexpr const char* kShop = "Buy";

// By BankPowerUp: the name on its buttons and its price.
struct PowerUpLabel {
    const char* name;
    int price;
};
// Indexed by the enum's value, so the order must stay that of BankPowerUp.
constexpr PowerUpLabel kPowerUps[] = {{"Hangry", content::kHangryPrice},
                                      {"Swollen", content::kSwollenPrice},
                                      {"Freeze", content::kFreezePrice}};

}  // namespace

std::string NameOf(BankPowerUp powerUp) {
    return kPowerUps[static_cast<int>(powerUp)].name;
}

int PriceOf(BankPowerUp powerUp) {
    return kPowerUps[static_cast<int>(powerUp)].price;
}

bool CanGet(BankPowerUp powerUp, const SeenBank& bank) {
    return bank.stock[static_cast<int>(powerUp)] > 0 || bank.stars >= PriceOf(powerUp);
}

bool BankShopper::Start(BankPowerUp powerUp, const SeenBank& bank) {
    if (!CanGet(powerUp, bank)) return false;
    const std::string name = NameOf(powerUp);
    // Using a stock closes the drawer by itself; a purchase closes only its panel.
    if (bank.stock[static_cast<int>(powerUp)] > 0) {
        steps_ = {name, kTab};
        spending_ = name;
    } else {
        // Pressed from the back: the tab, "Buy", then "Buy Hangry", say, and the tab again.
        steps_ = {kTab, "Buy " + name, kShop, kTab};
        spending_ = "Buy " + name;
    }
    seenAt_.reset();
    seenFor_ = 0;
    waited_ = 0;
    return true;
}

std::optional<BankShopper::Press> BankShopper::Next(const FieldView& view) {
    if (steps_.empty()) return std::nullopt;
    const auto it = view.buttons.find(steps_.back());
    const std::optional<engine::Vec2> at =
        it == view.buttons.end() ? std::nullopt : std::optional<engine::Vec2>(it->second);
    seenFor_ = at && seenAt_ && *at == *seenAt_ ? seenFor_ + 1 : 0;
    seenAt_ = at;
    // The first look at a place leaves seenFor_ at 0, so the fourth equal one passes with 3 + 1. A
    // button out of view resets it to 0, so `at` holds a value past this block.
    if (seenFor_ + 1 < kSteadyLooks) {
        waited_ += view.frameTime;
        if (waited_ > kSecondsForAButton) steps_.clear();
        return std::nullopt;
    }
    const Press press{*at, steps_.back() == spending_};
    steps_.pop_back();
    seenAt_.reset();
    seenFor_ = 0;
    waited_ = 0;
    return press;
}

}  // namespace snaptongue::app
