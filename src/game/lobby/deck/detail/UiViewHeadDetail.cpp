/*
 * Shows one head of the collection with its upgrade offer and passes it to the deck editor for
 * equipping. The three-argument UpdateContent does the drawing and remembers the head's number;
 * the plain one looks that head up again and redraws it without touching the model. The class-up
 * button calls back into this view after an upgrade, first to redraw and then to celebrate.
 */
#include "game/lobby/deck/detail/UiViewHeadDetail.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/cards/MaterialGauge.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/deck/detail/ButtonClassUpgrade.h"

namespace game {

REGISTER_COMPONENT(UiViewHeadDetail);

void UiViewHeadDetail::Bind(Binder& bind) {
    HeadSheetView::Bind(bind);
    bind.Field("btnClassUpgrade", btnClassUpgrade);
    bind.Field("transformEnableOnOwned", transformEnableOnOwned);
    bind.Field("transformEnableOnUnOwned", transformEnableOnUnOwned);
    bind.Field("transformCardHolder", transformCardHolder);
    bind.Field("materialGauge", materialGauge);
    bind.Field("textPKingHeadBuffPercent", textPKingHeadBuffPercent);
    bind.Field("textPUpgradePrice", textPUpgradePrice);
    bind.Field("textPClassUp", textPClassUp);
    bind.Field("ParticleClassUp", ParticleClassUp);
    bind.Field("showcase", showcase);
    bind.Action("Equip", &UiViewHeadDetail::Equip);
}

void UiViewHeadDetail::OnCreated() {
    HeadSheetView::OnCreated();
    // Read once, before ShowClassUpOffer can move the label; later the position might be the one
    // used at the highest class.
    labelOverPrice = textPClassUp->object->LocalPosition();
    RewardOpenDataManager::instance->RedrawWhenPaid(this);
}

void UiViewHeadDetail::UpdateContent() {
    UpdateContent(*LocalDataBase::instance->FindHead(shownHead), Player().FindCard(shownHead)->own, false);
}

void UiViewHeadDetail::UpdateContent(const Head& head, bool owned, bool refreshModel) {
    // The card is read for unowned heads too, so the player's data must hold an entry for each
    // head shown here.
    const CardData& card = *Player().FindCard(head.Index);
    shownHead = head.Index;
    if (refreshModel) SpawnModel(head);
    // A class gain is promised only where it can be had: on an owned head below its highest class.
    ShowHead(head, card.lv, owned && head.CheckNotMaxClass());
    transformEnableOnOwned->SetActive(owned);
    transformEnableOnUnOwned->SetActive(!owned);

    // The small card is made anew on each redraw, so the former one has to go first.
    transformCardHolder->DestroyChildren();
    const auto smallCard = UiViewDeck::instance->MakeBrokenCardItem(head, owned, transformCardHolder);
    if (owned) smallCard->MoveCharSpriteUpDown();

    // An unowned head is given 0 whatever its card says.
    materialGauge->Show(head, owned ? card.mt : 0, owned);
    ShowClassUpOffer(head);
    // Passes on the head and ownership just drawn, so that the button judges the same card as the
    // page shows.
    btnClassUpgrade->Init(head, owned);
}

void UiViewHeadDetail::ShowClassUpOffer(const Head& head) {
    const bool canGrow = head.CheckNotMaxClass();
    // The parent is switched rather than the text, so whatever else it holds disappears with the
    // price.
    textPUpgradePrice->object->Parent()->SetActive(canGrow);
    textPUpgradePrice->text = std::to_string(head.GetUpgradePrice());
    textPClassUp->text = Localize(canGrow ? "SCENE_HEADDETAIL_BtnClassUp" : "SCENE_HEADDETAIL_BtnClassUpMax");
    // At the highest class there is no price beneath, and the label moves to its parent's origin.
    textPClassUp->object->SetLocalPosition(canGrow ? labelOverPrice : Vec3(0));

    const auto percent = [](double share) { return Format::Fixed(share * 100, 3); };
    // The buff result is a factor, so 1 is taken off before it becomes a percentage: 1.25 gives
    // 0.25 and is written as 25 percent. The increment is already a share and is used as it is.
    textPKingHeadBuffPercent->text =
        Localize("SCENE_HEADDETAIL_KingHeadBuffDesc", percent(Player().GetKingHeadBuffResult() - 1.0),
                 percent(Player().GetClassUpKingHeadBuffIncrement()));
}

void UiViewHeadDetail::PlayClassUp() {
    ParticleClassUp->Play();
    showcase->Play("ClassUp");
    // Needs a model from an earlier SpawnModel; the redraw before this keeps it by passing false
    // for refreshModel.
    model->animator->SetTrigger("DP_Attack");
}

void UiViewHeadDetail::Equip() {
    // ReadyEquip lifts a card out of its grid, so it must get the collection's own card and not
    // the small copy shown here.
    UiViewDeck::instance->ReadyEquip(UiViewDeck::instance->FindCardItem(shownHead));
    Pop();
}

}  // namespace game
