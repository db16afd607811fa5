#include "content/bank.h"

#include <functional>
#include <string>

#include "content/authoring.h"
#include "content/menu_parts.h"
#include "content/play_field.h"
#include "content/popups.h"
#include "content/power_up_pictures.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/frog/power_up_controller.h"
#include "game/progress/access_save_data.h"
#include "game/ui/ad_added_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/canvas_slider_toggle.h"
#include "game/ui/notification_popup.h"
#include "game/ui/power_up_bank.h"

namespace snaptongue::content {

using authoring::Call;
using authoring::Place;

namespace {

// Canvas units. The drawers stand at the right edge; in play, below the corner read-out and
// above the aiming box, which begins about 520 units below the top of a 16:9 screen.
constexpr float kEdgeMargin = 16;
constexpr engine::Vec2 kTabSize{84, 136};
constexpr engine::Vec2 kStockButtonSize{124, 136};
constexpr float kStockSpacing = 130;
constexpr engine::Vec2 kPlayDrawerSize{546, 156};
constexpr float kPlayDrawerTop = 146;
constexpr engine::Vec2 kShopSize{546, 176};
constexpr float kShopTop = 312;
constexpr engine::Vec2 kMenuDrawerSize{340, 440};

struct Look {
    const char* name;
    const char* picture;
};
constexpr Look kHangry{"Hangry", kPowerUpPictures.hangry};
constexpr Look kSwollen{"Swollen", kPowerUpPictures.swollen};
constexpr Look kFreeze{"Freeze", kPowerUpPictures.freeze};

// A holder as large as the canvas that a slider moves sideways, so that what stands in it at
// the right edge does so at every shape of screen.
engine::Entity& Holder(engine::Scene& scene, const std::string& name, engine::Entity& canvas,
                       float x) {
    return authoring::UiSpan(scene, name, canvas, {{0, 0}, {1, 1}, {x, 0}, {0, 0}});
}

// A button's label moved to a place of its own, in the panels' ink.
void Caption(engine::UIButton& button, engine::Vec2 at, float fontSize, engine::Color color) {
    auto* label = button.entity().GetComponentInChildren<engine::UIText>();
    label->fontSize = fontSize;
    label->color = color;
    auto* rect = label->entity().GetComponent<engine::RectTransform>();
    rect->anchoredPosition = at;
    rect->size = {button.GetComponent<engine::RectTransform>()->size.x - 8, fontSize * 2.4f};
}

// The drawer's tab: its arrow turns the way the drawer will move next.
engine::UIButton& BuildTab(engine::Scene& scene, engine::Entity& body,
                           CanvasSlider_Toggle& drawer) {
    auto& tab = authoring::UiButton(
        scene, "BankTab", body, {{0, 0.5f}, {6, 0}, kTabSize, {1, 0.5f}}, "Bank",
        Call(engine::Ref<CanvasSlider_Toggle>(drawer), &CanvasSlider_Toggle::ArrowButton));
    Caption(tab, {0, -40}, 24, engine::Color::White());
    drawer.arrowImage = &authoring::UiPicture(scene, "BankArrow", tab.entity(),
                                              {{0.5f, 0.5f}, {0, 16}, {56, 56}}, "drawer_arrow");
    return tab;
}

// The drawer that slides in from the right edge and its panel, `size` large and `top` below
// the top of the screen (or centred when `top` is negative).
struct Drawer {
    CanvasSlider_Toggle& slider;
    engine::Entity& body;
    engine::UIButton& tab;
};
Drawer BuildDrawer(engine::Scene& scene, engine::Entity& canvas, engine::Vec2 size, float top) {
    // At rest only the tab shows: the panel waits just past the right edge.
    engine::Entity& holder = Holder(scene, "BankDrawer", canvas, size.x + kEdgeMargin);
    auto& slider = holder.AddComponent<CanvasSlider_Toggle>();
    slider.startFromRightHere = true;
    const Place place = top < 0 ? Place{{1, 0.5f}, {-kEdgeMargin, 80}, size, {1, 0.5f}}
                                : Place{{1, 1}, {-kEdgeMargin, -top}, size, {1, 1}};
    engine::Entity& body =
        authoring::UiPicture(scene, "BankDrawerPanel", holder, place, "panel").entity();
    body.GetComponent<engine::UIImage>()->raycastTarget = true;  // presses on it are not throws
    engine::UIButton& tab = BuildTab(scene, body, slider);
    return {slider, body, tab};
}

// A power-up's button: its picture, its name below, and its stock on a badge at the corner.
engine::UIButton& BuildStockButton(engine::Scene& scene, engine::Entity& parent, const Place& place,
                                   const Look& look, std::function<void()> onClick,
                                   engine::Ref<engine::UIText>& count) {
    const std::string name = std::string("Bank") + look.name;
    auto& button =
        authoring::UiButton(scene, name, parent, place, look.name, std::move(onClick), "card");
    Caption(button, {0, -place.size.y / 2 + 26}, 24, kMenuInk);
    engine::Entity& e = button.entity();
    authoring::UiPicture(scene, name + "Picture", e, {{0.5f, 0.5f}, {0, 16}, {78, 78}},
                         look.picture);
    engine::Entity& badge = authoring::UiPicture(scene, name + "Badge", e,
                                                 {{1, 1}, {-14, -14}, {50, 50}}, "count_badge")
                                .entity();
    count = &authoring::UiLabel(scene, name + "Count", badge, {{0.5f, 0.5f}, {0, 2}, {50, 44}}, "",
                                {28, engine::Color::White()});
    return button;
}

Place StockPlace(int slot, float left) {
    return {{0, 0.5f}, {left + kStockButtonSize.x / 2 + kStockSpacing * slot, 0}, kStockButtonSize};
}

// A price button: the power-up's picture and its price in stars over "Buy ...".
void BuildPriceButton(engine::Scene& scene, engine::Entity& shop, int slot, const Look& look,
                      int price, std::function<void()> onClick) {
    const std::string name = std::string("Buy ") + look.name;
    auto& button = authoring::UiButton(scene, name, shop,
                                       {{0, 0.5f},
                                        {136 + kStockButtonSize.x / 2 + kStockSpacing * slot, -6},
                                        {kStockButtonSize.x, 150}},
                                       name, std::move(onClick));
    Caption(button, {0, -36}, 22, engine::Color::White());
    engine::Entity& e = button.entity();
    authoring::UiPicture(scene, name + " Picture", e, {{0.5f, 0.5f}, {-26, 34}, {62, 62}},
                         look.picture);
    authoring::UiLabel(scene, name + " Price", e, {{0.5f, 0.5f}, {18, 34}, {40, 50}},
                       std::to_string(price), {38, engine::Color::White()});
    authoring::UiPicture(scene, name + " Star", e, {{0.5f, 0.5f}, {44, 34}, {30, 30}}, "star_full");
}

// The panel that sells power-ups for stars, below the drawer: the stars to spend, a way to
// close it, and a price button for each power-up.
CanvasSlider& BuildShop(engine::Scene& scene, engine::Entity& canvas, BankController& bank) {
    engine::Entity& holder = Holder(scene, "BankShop", canvas, 0);
    auto& slider = holder.AddComponent<CanvasSlider>();  // waits far to the right
    engine::Entity& shop =
        authoring::UiPicture(scene, "BankShopPanel", holder,
                             {{1, 1}, {-kEdgeMargin, -kShopTop}, kShopSize, {1, 1}}, "panel")
            .entity();
    shop.GetComponent<engine::UIImage>()->raycastTarget = true;
    authoring::UiPicture(scene, "BankShopStar", shop, {{0, 0.5f}, {50, 44}, {52, 52}}, "star_full");
    bank.starBankCount = &authoring::UiLabel(scene, "BankShopStars", shop,
                                             {{0, 0.5f}, {98, 44}, {60, 56}}, "", {40, kMenuInk});
    authoring::UiButton(scene, "BankShopClose", shop, {{0, 0.5f}, {72, -36}, {112, 70}}, "Close",
                        Call(engine::Ref<CanvasSlider>(slider), &CanvasSlider::ExitCanvas));
    const engine::Ref<BankController> b(bank);
    BuildPriceButton(scene, shop, 0, kHangry, bank.hangry_powerUpCost,
                     Call(b, &BankController::PurchaseHangryMode));
    BuildPriceButton(scene, shop, 1, kSwollen, bank.Swollen_powerUpCost,
                     Call(b, &BankController::PurchaseSwollen));
    BuildPriceButton(scene, shop, 2, kFreeze, bank.bugFreeze_powerUpCost,
                     Call(b, &BankController::PurchaseFreezeBugs));
    return slider;
}

}  // namespace

BankController& BuildBank(engine::Scene& scene, const PlayField& field) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, "BankCanvas", kCanvasBank);
    // In play the keys aim: like the HUD, the bank is for the pointer.
    canvas.GetComponent<engine::Canvas>()->navigable = false;
    auto& bank = scene.CreateEntity("BankController").AddComponent<BankController>();
    bank.accessSaveData = field.save;
    bank.powerUpController = field.hud.powerUps;
    bank.notificationPopup = field.popup;
    bank.audioSoundFX = field.sounds;
    bank.hangry_powerUpCost = kHangryPrice;
    bank.Swollen_powerUpCost = kSwollenPrice;
    bank.bugFreeze_powerUpCost = kFreezePrice;

    const Drawer drawer = BuildDrawer(scene, canvas, kPlayDrawerSize, kPlayDrawerTop);
    bank.directActivateCanvas = &drawer.slider;
    bank.drawerButton = &drawer.tab;
    const engine::Ref<BankController> b(bank);
    BuildStockButton(scene, drawer.body, StockPlace(0, 12), kHangry,
                     Call(b, &BankController::ActivateHangryMode_FromBank), bank.hangryBankCount);
    BuildStockButton(scene, drawer.body, StockPlace(1, 12), kSwollen,
                     Call(b, &BankController::ActivateSwollen_FromBank), bank.SwollenBankCount);
    BuildStockButton(scene, drawer.body, StockPlace(2, 12), kFreeze,
                     Call(b, &BankController::ActivateFreezeBugs_FromBank),
                     bank.bugFreezeBankCount);
    CanvasSlider& shop = BuildShop(scene, canvas, bank);
    bank.purchaseStarCanvas = &shop;
    auto& open = authoring::UiButton(scene, "BankBuy", drawer.body, StockPlace(3, 12), "Buy",
                                     Call(b, &BankController::OpenPurchasePanel), "card");
    Caption(open, {0, -kStockButtonSize.y / 2 + 26}, 24, kMenuInk);
    authoring::UiPicture(scene, "BankBuyPicture", open.entity(), {{0.5f, 0.5f}, {0, 16}, {78, 78}},
                         "star_full");
    return bank;
}

BankControllerStartScreen& BuildMenuBank(engine::Scene& scene, const MenuScreen& menu,
                                         bool startOpen) {
    // On the menu's own canvas: the keyboard focus starts among the menu's buttons, and reaches
    // the drawer's from them.
    const Drawer drawer = BuildDrawer(scene, *menu.canvas, kMenuDrawerSize, -1);
    auto& bank = drawer.slider.entity().AddComponent<BankControllerStartScreen>();
    bank.accessSaveData = menu.save;
    bank.notificationPopup = menu.popup;
    bank.startOpen = startOpen;
    // A reward for a video pauses the stocks while its icon flies to them.
    if (AdAddedUpdater* rewards = menu.rewards.updater) rewards->bankControllerStartScreen = &bank;
    authoring::UiLabel(scene, "BankHeading", drawer.body, {{0.5f, 1}, {0, -50}, {300, 60}},
                       "Power-ups", {40, kMenuInk});
    // Each row tells what its power-up does when pressed.
    const engine::Ref<BankControllerStartScreen> b(bank);
    const struct {
        const Look& look;
        void (BankControllerStartScreen::*info)();
        engine::Ref<engine::UIText>& count;
    } rows[] = {{kHangry, &BankControllerStartScreen::InfoHangry, bank.hangryBankCount},
                {kSwollen, &BankControllerStartScreen::InfoSwollen, bank.SwollenBankCount},
                {kFreeze, &BankControllerStartScreen::InfoFreeze, bank.bugFreezeBankCount}};
    for (int i = 0; i < 3; ++i) {
        const Place place{{0.5f, 1}, {0, -160.0f - 116 * i}, {300, 106}};
        engine::UIButton& row = BuildStockButton(scene, drawer.body, place, rows[i].look,
                                                 Call(b, rows[i].info), rows[i].count);
        engine::Entity& e = row.entity();
        // Picture on the left, the name beside it, the badge on the picture, a sign on the right.
        Caption(row, {22, 0}, 30, kMenuInk);
        e.FindChild(std::string("Bank") + rows[i].look.name + "Picture")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition = {-96, 0};
        e.FindChild(std::string("Bank") + rows[i].look.name + "Badge")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition = {-216, -18};
        authoring::UiPicture(scene, std::string("BankInfo") + rows[i].look.name, e,
                             {{1, 0.5f}, {-36, 0}, {48, 48}}, "info_mark");
    }
    return bank;
}

}  // namespace snaptongue::content
