/*
 * Gives one card three uses, each with its own Init method that runs BaseInit and then sets what
 * differs. BaseInit stores the head and its ownership, from which RefreshContent derives the
 * level, the gauge and the choice of buttons. A tap runs onTap, which leads back to the deck view
 * in the collection and deck uses, while the detail and equip actions go through DeckManager.
 */
#include "game/lobby/deck/ButtonDeckItem.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/HeadCard.h"
#include "game/economy/cards/MaterialGauge.h"
#include "game/lobby/deck/DeckManager.h"
#include "game/lobby/deck/UiViewDeck.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ButtonDeckItem);

void ButtonDeckItem::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("card", card);
    bind.Field("equippedBorder", equippedBorder);
    bind.Field("imageWhiteBGBig", imageWhiteBGBig);
    bind.Field("imageWhiteBGSmall", imageWhiteBGSmall);
    bind.Field("btnClassUP", btnClassUP);
    bind.Field("btnInfo", btnInfo);
    bind.Field("btnEquip", btnEquip);
    bind.Field("textPUpgradePrice", textPUpgradePrice);
    bind.Field("ActivateOnFocus", ActivateOnFocus);
    bind.Action("TapCard", [this] { onTap(); });
    bind.Action("ShowHeadDetail", [this] { DeckManager::ShowHeadDetail(*injectedHead, isOwned); });
    bind.Action("ReadyEquip", [this] { DeckManager::ReadyEquip(this); });
}

void ButtonDeckItem::InitCardItem(const Head& head, bool owned) {
    BaseInit(head, owned);
    object->name = fmt::format("card{}", head.Index);
    onTap = [this] { UiViewDeck::instance->ClickCardItem(this); };
}

void ButtonDeckItem::InitMyDeckItem(const Head& head, int deckIndex, Ref<ButtonDeckItem> targetMatchButton) {
    BaseInit(head, true);
    object->name = fmt::format("position{}", deckIndex);
    // Capturing by value keeps the index and the matching card usable after this call has
    // returned, which is when taps come.
    onTap = [=, this] { UiViewDeck::instance->ClickDeckItem(deckIndex, targetMatchButton, this); };
}

void ButtonDeckItem::InitBrokenItem(const Head& head, bool owned) {
    BaseInit(head, owned);
    DisableRayCastTarget();
    // BaseInit has just shown both parts through RefreshContent, so hiding them has to come after
    // it.
    card->cardClass->object->Parent()->Hide();
    card->cardGauge->object->Hide();
}

void ButtonDeckItem::BaseInit(const Head& head, bool owned) {
    injectedHead = &head;
    isOwned = owned;
    // The price is asked for only below the highest class.
    textPUpgradePrice->text = head.CheckNotMaxClass() ? std::to_string(head.GetUpgradePrice()) : "MAX";
    card->Show(head, owned);
    RefreshContent();
}

void ButtonDeckItem::RefreshContent() {
    // The player needs a record for this head even when it is not owned, because the result is
    // dereferenced at once.
    const CardData& record = *Player().FindCard(injectedHead->Index);
    const bool canGrow = isOwned && injectedHead->CheckNotMaxClass();
    // The collection gives these for the heads that are not owned too.
    card->cardClass->object->Parent()->Show();
    card->cardClass->text = Localize("SCENE_HEADDETAIL_Class", record.lv);
    card->cardGauge->object->Show();
    card->cardGauge->Show(*injectedHead, record.mt, canGrow);

    // With 20 materials required, mt 19 leaves the info button and mt 20 brings the upgrade button
    // in its place. Testing canGrow first means the requirement is not looked up for a head at its
    // highest class.
    const bool upgradable = canGrow && record.mt >= injectedHead->GetUpgradeMat();
    btnClassUP->object->SetActive(upgradable);
    btnInfo->object->SetActive(!upgradable);
    btnEquip->object->SetActive(isOwned);
    imageWhiteBGBig->SetActive(isOwned);
    imageWhiteBGSmall->SetActive(!isOwned);
}

void ButtonDeckItem::ShowBorder(float opacity, bool isImmediate) {
    if (isImmediate) {
        // The immediate form sets the starting point from which a following fade runs.
        equippedBorder->opacity = opacity;
    } else if (equippedBorder->opacity != opacity) {
        // A border already at the wanted opacity starts no tween.
        Tween::Opacity(equippedBorder, opacity, FadeSeconds);
    }
}

void ButtonDeckItem::Focus() {
    for (const Ref<Object>& part : ActivateOnFocus) part->Show();
    // Later siblings are drawn over earlier ones, so the card and then its parent go to the last
    // place: among 8 siblings that is index 7. Raising the card alone would leave it beneath
    // whatever follows its parent.
    for (const Ref<Object>& raised : {object, object->Parent()})
        raised->SetSiblingIndex(raised->Parent()->ChildCount() - 1);
}

void ButtonDeckItem::CancelFocus() {
    for (const Ref<Object>& part : ActivateOnFocus) part->Hide();
}

void ButtonDeckItem::FadeOut() {
    Tween::Opacity(this, 0, FadeSeconds);
}

void ButtonDeckItem::FadeIn() {
    Tween::Opacity(this, 1, FadeSeconds);
}

void ButtonDeckItem::MoveCharSpriteUpDown() {
    card->MoveCharSpriteUpDown();
}

}  // namespace game
