/*
 * Fills and animates the screen for some cards of one head. UpdateContent takes the count before
 * the grant from the popup and draws the gauge with it; the entrance then pops the parts in one
 * after another, and the idling sets off the little cards and the count up to the new total. The
 * head, the amount and the earlier count are kept between these stages, so the Head must outlive
 * the animations.
 */
#include "game/economy/opening/steps/RewardItemAnimationCard.h"

#include "engine/ui/Text.h"
#include "game/app/sound/SoundManager.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/HeadTexts.h"
#include "game/economy/cards/MaterialGauge.h"
#include "game/economy/opening/RewardEffects.h"
#include "game/economy/opening/UiViewRewardOpen.h"

namespace game {
namespace {

// From the burst to the first little card's arrival.
constexpr float FlightSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(RewardItemAnimationCard);

// Kept apart from Bind because the legendary screen binds these fields but not the card's pictures
// and gauge.
void RewardItemAnimationCard::BindLabels(Binder& bind) {
    RewardItemAnimation::Bind(bind);
    bind.Field("tmp_cardType", tmp_cardType);
    bind.Field("tmp_cardName", tmp_cardName);
    bind.Field("tmp_cardCount", tmp_cardCount);
    bind.Field("rt_newText", rt_newText);
    bind.Field("isNew", isNew);
}

void RewardItemAnimationCard::Bind(Binder& bind) {
    BindLabels(bind);
    bind.Field("img_cardChar", img_cardChar);
    bind.Field("img_cardBG", img_cardBG);
    bind.Field("rt_progressBarGroup", rt_progressBarGroup);
    bind.Field("textPUpgradeAvailable", textPUpgradeAvailable);
    bind.Field("ProgressiveLeftIcons", ProgressiveLeftIcons);
    bind.Field("rt_arrow", rt_arrow);
    bind.Field("rt_cardIcon", rt_cardIcon);
    bind.Field("tr_parent_cardIcon", tr_parent_cardIcon);
    bind.Field("rarityTinted", rarityTinted);
    bind.Field("rarityColor", rarityColor);
    bind.Field("burstSound", burstSound);
    bind.Field("iconSound", iconSound);
    bind.Field("popSeconds", popSeconds);
    bind.Field("popInterval", popInterval);
    bind.Field("iconDelay", iconDelay);
    bind.Field("iconInterval", iconInterval);
}

void RewardItemAnimationCard::FillLabels(UiViewRewardOpen* popup, const Head& head, int amount) {
    RewardItemAnimation::UpdateContent(popup);
    injectedHead = &head;
    cardAmount = amount;
    // The popup must not be null here, as both the earlier count and the ownership come from it.
    have = popup->CardBefore(head.Index).mt;
    isNew = !popup->CardBefore(head.Index).own;
    tmp_cardType->text = RarityName(head);
    tmp_cardName->text = HeadName(head);
    tmp_cardCount->text = std::to_string(amount);
}

void RewardItemAnimationCard::UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount) {
    FillLabels(popup, head, amount);
    rarityColor = head.GetRarityColor();
    img_cardChar->sprite = head.SpriteHead();
    rt_progressBarGroup->Show(head, have);
}

void RewardItemAnimationCard::RewardStartAnimation() {
    // Each light keeps its own alpha, so faint ones stay faint in the new colour.
    for (const Ref<Visual>& light : rarityTinted) light->color = rarityColor.WithAlpha(light->color.a);
    Kindle(Color::White(), 0.5f);
    // The parts start in steps of popInterval. With 0.04 and 0.28 seconds the portrait starts at
    // 0.2, and the count, which is last, starts at 0.24 and is done at 0.52.
    PopIn(tmp_cardType, NoWidth, popSeconds);
    PopIn(tmp_cardName, NoWidth, popSeconds, popInterval);
    PopIn(img_cardBG, NoWidth, popSeconds, 2 * popInterval);
    Tween::Color(img_cardBG, rarityColor, 0.25f).Delay(3 * popInterval);
    PopIn(rt_progressBarGroup, NoWidth, popSeconds, 4 * popInterval);
    PopIn(img_cardChar, Vec3(0), popSeconds, 5 * popInterval);
    PopIn(tmp_cardCount->object->Parent(), NoWidth, popSeconds, 6 * popInterval);
    rt_newText->SetActive(isNew);
    PopIn(rt_newText, Vec3(0), popSeconds);
}

void RewardItemAnimationCard::RewardEndAnimation() {
    IdleLoop()
        .Join(Tween::LocalMoveY(img_cardChar, 50, idleSeconds))
        .Join(Tween::Scale(img_cardChar, Vec3(1, 0.96f, 1), idleSeconds))
        .Join(Tween::Scale(ProgressiveLeftIcons, Vec3(1, 0.92f, 1), idleSeconds))
        .Join(Tween::LocalMoveY(rt_arrow, 7, idleSeconds));
    // Without a head there is no gauge to fill, so the screen just idles.
    if (!injectedHead) return;
    PlayMaterialBurst(cardAmount);
    // When this check fails the little cards still fly, but the gauge keeps its first count.
    if (injectedHead->CheckNotMaxClass()) CountUp();
}

void RewardItemAnimationCard::PlayMaterialBurst(int icons) {
    SoundManager::PlaySFX(burstSound);
    // The little cards are children that already exist, so 500 icons with 20 children fly 20. With
    // the default delays the one at index 10 leaves at 0.2 + 10 * 0.011 = 0.31 seconds.
    for (int i = 0; i < std::min(icons, tr_parent_cardIcon->ChildCount()); ++i) {
        FlyIcon(tr_parent_cardIcon->Child(i), rt_cardIcon->Position(), ProgressiveLeftIcons->Position(),
                iconDelay + iconInterval * static_cast<float>(i), [this] {
                    // Little cards still on their way when the screen is passed arrive without a
                    // sound.
                    if (!Disabled) SoundManager::PlaySFX(iconSound);
                });
    }
    for (const TweenTarget& part : std::initializer_list<TweenTarget>{tmp_cardType, tmp_cardName, img_cardBG,
                                                                      rt_progressBarGroup, img_cardChar}) {
        part.object->SetLocalScale(Vec3(0.93f, 0.96f, 1));
        Tween::Scale(part, 1, 0.45f);
    }
    Kindle(Color::White(), 0.45f);
    // The icon swells as the first little card arrives at 0.4 seconds, is largest at 0.45, and
    // shrinks back from 0.55 to 0.75.
    Tween::Scale(ProgressiveLeftIcons, 1.2f, 0.05f).Delay(FlightSeconds);
    Tween::Scale(ProgressiveLeftIcons, 1, 0.2f).Delay(FlightSeconds + 0.15f);
}

void RewardItemAnimationCard::CountUp() {
    // Judged by the final total, so it is settled before the count starts: 7 cards and 5 more
    // against a need of 10 show it at once.
    textPUpgradeAvailable->SetActive(have + cardAmount >= injectedHead->GetUpgradeMat());
    // The time grows with the digits of the amount: 10 cards take 1 second, 1 card gives 0 and is
    // raised to 0.2, and 100 give 2 and are cut to 1.5.
    const float seconds = std::clamp(std::log10(static_cast<float>(cardAmount)), 0.2f, 1.5f);
    Tween::Count(this, have, have + cardAmount, seconds, [this](int count) {
        rt_progressBarGroup->Show(*injectedHead, count);
    }).Delay(FlightSeconds);
}

}  // namespace game
