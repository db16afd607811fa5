#pragma once
// The autoplayer at the bank drawer: it opens the drawer by its tab and presses a stocked
// power-up's button, or, with none in stock, opens the purchase panel, presses the power-up's
// price button and closes the drawer again. Each button is pressed once it shows and has
// stopped moving (the drawer and the panel slide in); one that does not show in time ends the
// visit.

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

// The bank's power-ups, in the drawer's order.
enum class BankPowerUp { Hangry, Swollen, Freeze };

// The power-up's name on its buttons, and its price in stars.
std::string NameOf(BankPowerUp powerUp);
int PriceOf(BankPowerUp powerUp);
// In stock, or affordable with the stars to spend.
bool CanGet(BankPowerUp powerUp, const SeenBank& bank);

class BankShopper {
  public:
    // A visit for `powerUp`, from stock if there is one, else bought; false if neither can be.
    bool Start(BankPowerUp powerUp, const SeenBank& bank);
    bool Busy() const { return !steps_.empty(); }

    // The button to press now, if the next one shows and stands still; `spent` tells that
    // this press uses or buys the power-up.
    struct Press {
        engine::Vec2 at;
        bool spent = false;
    };
    std::optional<Press> Next(const FieldView& view);

  private:
    static constexpr float kSecondsForAButton = 3;
    static constexpr int kSteadyLooks = 4;  // in the same place, to have stopped moving

    std::vector<std::string> steps_;  // labels still to press, the next last
    std::string spending_;            // the label whose press spends
    std::optional<engine::Vec2> seenAt_;
    int seenFor_ = 0;  // looks in that place
    float waited_ = 0;
};

}  // namespace snaptongue::app
