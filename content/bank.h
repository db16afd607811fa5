#pragma once
// The power-up bank's drawer at the right edge of the screen: in play the three stocks to use
// and a panel that buys a power-up for stars, on the title menu the stocks with what each
// power-up does. The buttons carry the power-ups' names ("Hangry", "Buy Hangry", "Bank"), so a
// player and the autoplayer find them by their labels.

namespace engine {
class Scene;
}

namespace snaptongue {
class BankController;
class BankControllerStartScreen;
}  // namespace snaptongue

namespace snaptongue::content {

struct MenuScreen;
struct PlayField;

// The prices in stars. A campaign level pays about a star and a half the first time it is
// won (see docs/campaign-report.md): a power-up every two to four levels, the strongest dearest.
inline constexpr int kHangryPrice = 3;
inline constexpr int kSwollenPrice = 4;
inline constexpr int kFreezePrice = 5;

BankController& BuildBank(engine::Scene& scene, const PlayField& field);
BankControllerStartScreen& BuildMenuBank(engine::Scene& scene, const MenuScreen& menu,
                                         bool startOpen);

}  // namespace snaptongue::content
