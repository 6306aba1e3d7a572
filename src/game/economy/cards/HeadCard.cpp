/*
 * Sets the card's parts anew on each Show, so the same card can be given another head. Ownership
 * picks the plate's colour, the portrait and the frame, while class and gauge also depend on the
 * player's card being found.
 */
#include "game/economy/cards/HeadCard.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/MaterialGauge.h"

namespace game {

REGISTER_COMPONENT(HeadCard);

void HeadCard::Bind(Binder& bind) {
    bind.Field("cardPlate", cardPlate);
    bind.Field("cardPortrait", cardPortrait);
    bind.Optional("cardClass", cardClass);
    bind.Optional("cardGauge", cardGauge);
    bind.Field("cardLegendFrame", cardLegendFrame);
    bind.Field("colorNotOwned", colorNotOwned);
}

void HeadCard::Show(const Head& head, bool owned) {
    cardPlate->color = owned ? head.GetRarityColor() : colorNotOwned;
    cardPortrait->sprite = owned ? head.SpriteHead() : head.SpriteHeadGray();
    cardLegendFrame->SetActive(owned && head.Rarity == Rarity::Legendary);

    const auto card = owned ? Player().FindCard(head.Index) : nullptr;
    if (cardClass) {
        // The parent is switched, so what surrounds the text goes with it.
        cardClass->object->Parent()->SetActive(card != nullptr);
        if (card) cardClass->text = Localize("SCENE_HEADDETAIL_Class", card->lv);
    }
    if (cardGauge) {
        cardGauge->object->SetActive(card != nullptr);
        // At the top class the last argument is false, so the gauge keeps its plain look however
        // many cards there are.
        if (card) cardGauge->Show(head, card->mt, head.CheckNotMaxClass());
    }
}

void HeadCard::MoveCharSpriteUpDown() {
    cardPortrait->object->Get<Animator>()->Play("bob");
}

}  // namespace game
