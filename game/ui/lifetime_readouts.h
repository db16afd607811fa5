#pragma once
// The player's lifetime read-outs on the menus: the stars won over the campaign (its tutorial
// left out, the spendable bank not shown) and the bugs eaten, with the digits grouped as the
// player's locale writes them ("12,345" where the locale has no grouping of its own).

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class UIText;
}

namespace snaptongue {

class AccessSaveData;

// How a locale groups the digits of a whole number: the separator and the group sizes from
// the right, as std::numpunct gives them.
struct DigitGrouping {
    char separator = ',';
    std::string sizes = "\3";

    // The player's locale; "," every three digits where it gives no grouping.
    static DigitGrouping OfPlayersLocale();
};

class PanelDisplayer_Star : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    bool keepRefreshing = true;
    engine::Ref<engine::UIText> starCountText;

    void Start() override;
    void CalcualteStarTotal();

  private:
    engine::Routine RefreshTenthSecond();
};

class PanelDisplayer_Kill : public engine::Component {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    bool keepRefreshing = true;
    engine::Ref<engine::UIText> killCountText;

    void Start() override;
    void CalculateKillTotal();

  private:
    engine::Routine RefreshTenthSecond();

    std::string temp;  // the text last shown
    DigitGrouping grouping;
};

// A whole number with its digits grouped (the standard "N0" format).
std::string GroupedNumber(int64_t value, const DigitGrouping& grouping);

}  // namespace snaptongue
