/*
 * Fills the payment view for one item and holds the callback that carries out the purchase.
 * `SetDelegate` works out the contents, switches on one of three panels (box, single resource or
 * default) and stores the callback. `PayCrystal` takes that callback out, closes the view and runs
 * it.
 */
#include "game/economy/purchase/UiViewPayCheck.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/SOItem.h"
#include "rules/Box.h"

namespace game {
namespace {

// Empty for a product that has no name of its own, such as a pack.
std::string NameOf(const SOItem& item) {
    // Cards are looked up under a prefix: the ID "7" becomes "HEAD_NAME_7". Other items use their
    // ID as the key.
    const std::string key = (item.ItemType == ItemType::Card ? "HEAD_NAME_" : "") + item.GetProductID();
    return LocalizationManager::HasText(key) ? Localize(key) : "";
}

// Switches the label's parent, not the label, so that whatever shares the cell disappears with it.
void ShowAmount(Text& label, int amount) {
    label.text = std::to_string(amount);
    label.object->Parent()->SetActive(amount > 0);
}

}  // namespace

REGISTER_COMPONENT(UiViewPayCheck);

void UiViewPayCheck::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("textPTitle", textPTitle);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("textPPrice", textPPrice);
    bind.Field("enableOnBox", enableOnBox);
    bind.Field("textPNormal", textPNormal);
    bind.Field("textPMagic", textPMagic);
    bind.Field("textPEpic", textPEpic);
    bind.Field("textPLegend", textPLegend);
    bind.Field("textPCoin", textPCoin);
    bind.Field("textPCrystal", textPCrystal);
    bind.Field("textPWing", textPWing);
    bind.Field("enableOnSingle", enableOnSingle);
    bind.Field("textPContentOnSingle", textPContentOnSingle);
    bind.Field("imageSingleIcon", imageSingleIcon);
    bind.Field("iconCoin", iconCoin);
    bind.Field("iconCrystal", iconCrystal);
    bind.Field("iconWing", iconWing);
    bind.Field("enableOnDefault", enableOnDefault);
    bind.Field("textPContentOnDefault", textPContentOnDefault);
    bind.Action("PayCrystal", &UiViewPayCheck::PayCrystal);
}

void UiViewPayCheck::SetDelegate(const SOItem& item, Callback confirm) {
    // The box rules are asked only about items of type Item; the rest start from empty contents.
    const rules::BoxContents contents =
        item.ItemType == ItemType::Item ? rules::ContentsOf(item, Player().Level) : rules::BoxContents{};
    const int amount = contents.coins + contents.crystals + contents.wings;
    const bool isBox = contents.HasCards();
    // A cardless item with 500 coins is a single and shows 500. One that also grants VIP or royal
    // goes to the default panel instead.
    const bool isSingle = !isBox && amount > 0 && !item.GrantsVip && !item.GrantsRoyal;
    const std::string name = NameOf(item);

    // All three are set on each call, so a panel left on by an earlier item is switched off.
    // Exactly one stays active.
    enableOnBox->SetActive(isBox);
    enableOnSingle->SetActive(isSingle);
    enableOnDefault->SetActive(!isBox && !isSingle);
    if (isBox) {
        ShowBox(contents);
    } else if (isSingle) {
        ShowSingle(item, amount);
    } else {
        textPContentOnDefault->text = Localize("SCENE_PAYCHECK_Content", item.PriceCrystal, name);
    }

    textPTitle->text = name.empty() ? Localize("SCENE_PAYCHECK_Title") : name;
    // Clears the picture of the previous item, which would otherwise stay beside the new one.
    targetTransformItemImage->DestroyChildren();
    item.GetItemImage().Instantiate(targetTransformItemImage);
    textPPrice->text = std::to_string(item.PriceCrystal);
    // Replaces a callback left from an item that was shown but not paid for.
    action = std::move(confirm);
}

void UiViewPayCheck::ShowBox(const rules::BoxContents& contents) {
    ShowAmount(*textPNormal, contents.normal);
    ShowAmount(*textPMagic, contents.magic);
    ShowAmount(*textPEpic, contents.epic);
    // The upper bound decides whether the cell is visible, so a box with 0 to 1 legendaries still
    // shows it. The range must be written after this call, which sets the plain number.
    ShowAmount(*textPLegend, contents.legendMax);
    if (contents.legendMin != contents.legendMax) {
        textPLegend->text = fmt::format("X{}~{}", contents.legendMin, contents.legendMax);
    }
    ShowAmount(*textPCoin, contents.coins);
    ShowAmount(*textPCrystal, contents.crystals);
    ShowAmount(*textPWing, contents.wings);
}

void UiViewPayCheck::ShowSingle(const SOItem& item, int amount) {
    textPContentOnSingle->text = std::to_string(amount);
    // A type other than these three leaves the sprite as it was.
    if (item.SingleType == SingleType::Coin) imageSingleIcon->sprite = iconCoin;
    if (item.SingleType == SingleType::Crystal) imageSingleIcon->sprite = iconCrystal;
    if (item.SingleType == SingleType::Wing) imageSingleIcon->sprite = iconWing;
}

void UiViewPayCheck::PayCrystal() {
    // Emptied before anything else runs, so a second press finds no callback and cannot buy twice.
    // It also leaves `action` free for `confirm` to set anew.
    const Callback confirm = std::exchange(action, {});
    if (!confirm) return;
    // Popped first, so that a view opened by `confirm` is not the one that gets closed.
    Pop();
    confirm();
}

}  // namespace game
