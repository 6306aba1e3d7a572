/*
 * Raises a head by one class when its conditions are met, then redraws the views that show the
 * result. Init supplies the head and its ownership; ClassUp checks them again, changes the
 * player's card, uploads the data and only then sends the event and refreshes the deck, the detail
 * and the main view.
 */
#include "game/lobby/deck/detail/ButtonClassUpgrade.h"

#include "game/app/analytics/EventManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/deck/detail/UiViewHeadDetail.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {

REGISTER_COMPONENT(ButtonClassUpgrade);

void ButtonClassUpgrade::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Action("ClassUp", &ButtonClassUpgrade::ClassUp);
}

void ButtonClassUpgrade::Init(const Head& head, bool owned) {
    injectedHead = &head;
    isOwned = owned;
    RefreshButton();
}

bool ButtonClassUpgrade::CheckCondition() {
    // The order matters: before Init isOwned is false, which ends the test before the null head is
    // read. Having exactly the price or the needed material is enough.
    return isOwned && injectedHead->CheckNotMaxClass() && Player().Coin >= injectedHead->GetUpgradePrice() &&
           Player().FindCard(injectedHead->Index)->mt >= injectedHead->GetUpgradeMat();
}

void ButtonClassUpgrade::ClassUp() {
    // The tutorial presses the button whether or not it is switched on.
    if (!CheckCondition()) return;
    CardData& card = *Player().FindCard(injectedHead->Index);
    card.ClassUpgrade();
    Player().UploadData();
    EventManager::instance->SendAnalyticsEvent(injectedHead->IsSuperHead ? "upg_super" : "upg_normal",
                                               {std::to_string(card.i), std::to_string(card.lv)});

    SoundManager::PlaySFX("Quarnel_HeadInfo_ClassUp_Button");
    UiViewDeck::instance->UpdateContent();
    // The model is kept, so that PlayClassUp can animate it. This call also runs Init on the
    // detail's upgrade button, which tests the conditions against the new class.
    UiViewHeadDetail::instance->UpdateContent(*injectedHead, isOwned, false);
    UiViewHeadDetail::instance->PlayClassUp();
    UiViewMain::instance->RefreshKingHeadBuff();
}

}  // namespace game
