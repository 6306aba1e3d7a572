/*
 * Animates the screens that show a picture over a text, and picks that picture and text for the
 * ones with an amount. The kinds add no code of their own: the resources inherit UpdateContent
 * with an amount, while VIP and the royal pass take only the popup. Each is registered as a
 * component of its own.
 */
#include "game/economy/opening/steps/SimpleSteps.h"

#include "engine/ui/Text.h"
#include "game/economy/opening/RewardEffects.h"

namespace game {

REGISTER_COMPONENT(RewardItemAnimationCoin);
REGISTER_COMPONENT(RewardItemAnimationCrystal);
REGISTER_COMPONENT(RewardItemAnimationSpecialCardReward);
REGISTER_COMPONENT(RewardItemAnimationWing);
REGISTER_COMPONENT(RewardItemAnimationVIP);
REGISTER_COMPONENT(RewardItemAnimationRoyalRoader);

void RewardItemAnimationSimple::Bind(Binder& bind) {
    RewardItemAnimation::Bind(bind);
    bind.Field("itemTransform", itemTransform);
    bind.Field("textPValue", textPValue);
    bind.Field("animatesItem", animatesItem);
}

void RewardItemAnimationSimple::RewardStartAnimation() {
    if (animatesItem) PopIn(itemTransform, Vec3(2.5f), 0.4f);
    PopIn(textPValue, NoWidth, 0.5f);
    img_bg_blurStar->color.a = 0;
    Tween::Fade(img_bg_blurStar, 1, 0.5f);
    // Starts from the normal glow at full alpha, so only the alpha settles, from 1 to 116 / 255.
    Kindle(color_glow_normal.WithAlpha(1), 0.5f);
}

void RewardItemAnimationSimple::RewardEndAnimation() {
    const Tween idle = IdleLoop().Join(Tween::Scale(textPValue, 0.98f, idleSeconds));
    // The text and the background idle even when the picture stands still.
    if (!animatesItem) return;
    idle.Join(Tween::LocalMoveY(itemTransform, 10, idleSeconds))
        .Join(Tween::Scale(itemTransform, Vec3(0.99f, 1.02f, 1), idleSeconds));
}

void RewardItemAnimationAmount::Bind(Binder& bind) {
    RewardItemAnimationSimple::Bind(bind);
    bind.Field("dictionarySprite", dictionarySprite);
    bind.Field("valuePrefix", valuePrefix);
}

void RewardItemAnimationAmount::UpdateContent(UiViewRewardOpen* popup, int amount) {
    RewardItemAnimation::UpdateContent(popup);
    // The map runs in ascending order, so the last match is the highest threshold reached: with 1,
    // 100 and 500, an amount of 250 ends on the picture for 100. Below the lowest threshold the
    // picture stays as it was.
    for (const auto& [threshold, sprite] : dictionarySprite) {
        if (threshold <= amount) itemTransform->sprite = sprite;
    }
    textPValue->text = valuePrefix + std::to_string(amount);
}

}  // namespace game
