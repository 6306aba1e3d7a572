/*
 * Writes the amount, or the head and its card count, on the reward tiles. Each UpdateContent hands
 * the popup to the base tile, which handles fading and taps, and then fills its own labels. VIP
 * and the royal pass have nothing to write and use the base as it is.
 */
#include "game/economy/opening/tiles/RewardTiles.h"

#include "engine/ui/Text.h"
#include "game/economy/cards/HeadCard.h"

namespace game {

REGISTER_COMPONENT(RewardResultItemAnimationCoin);
REGISTER_COMPONENT(RewardResultItemAnimationCrystal);
REGISTER_COMPONENT(RewardResultItemAnimationSpecialCardReward);
REGISTER_COMPONENT(RewardResultItemAnimationWing);
REGISTER_COMPONENT(RewardResultItemAnimationVIP);
REGISTER_COMPONENT(RewardResultItemAnimationRoyalRoader);
REGISTER_COMPONENT(RewardResultItemAnimationCard);

void RewardResultItemAnimationAmount::Bind(Binder& bind) {
    RewardResultItemAnimation::Bind(bind);
    bind.Field("textPValue", textPValue);
}

void RewardResultItemAnimationAmount::UpdateContent(UiViewRewardOpen* popup, int amount) {
    // The base call has to be qualified, because this overload hides the one that takes only a
    // popup.
    RewardResultItemAnimation::UpdateContent(popup);
    textPValue->text = std::to_string(amount);
}

void RewardResultItemAnimationCard::Bind(Binder& bind) {
    RewardResultItemAnimation::Bind(bind);
    bind.Field("deckItem", deckItem);
    bind.Field("textPMaterial", textPMaterial);
    bind.Field("newMark", newMark);
}

void RewardResultItemAnimationCard::UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount) {
    UpdateRewardContent(popup, head, amount);
    // The movement is the one difference from UpdateRewardContent, and starts after the head has
    // been shown.
    deckItem->MoveCharSpriteUpDown();
}

void RewardResultItemAnimationCard::UpdateRewardContent(UiViewRewardOpen* popup, const Head& head, int amount) {
    RewardResultItemAnimation::UpdateContent(popup);
    deckItem->Show(head);
    // An amount of 12 reads "X 12".
    textPMaterial->text = fmt::format("X {}", amount);
}

}  // namespace game
