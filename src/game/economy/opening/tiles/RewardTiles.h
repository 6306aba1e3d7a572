// The kinds of reward tile. They differ only in what they write on themselves.
#pragma once

#include "game/economy/opening/tiles/RewardResultItemAnimation.h"

namespace engine {
class Text;
}

namespace game {

class Head;
class HeadCard;

// What the tiles of the four resources share.
class RewardResultItemAnimationAmount : public RewardResultItemAnimation {
public:
    void Bind(Binder& bind) override;
    void UpdateContent(UiViewRewardOpen* popup, int amount);

private:
    Ref<Text> textPValue;
};

class RewardResultItemAnimationCoin : public RewardResultItemAnimationAmount {};
class RewardResultItemAnimationCrystal : public RewardResultItemAnimationAmount {};
class RewardResultItemAnimationSpecialCardReward : public RewardResultItemAnimationAmount {};
class RewardResultItemAnimationWing : public RewardResultItemAnimationAmount {};
class RewardResultItemAnimationVIP : public RewardResultItemAnimation {};
class RewardResultItemAnimationRoyalRoader : public RewardResultItemAnimation {};

class RewardResultItemAnimationCard : public RewardResultItemAnimation {
public:
    void Bind(Binder& bind) override;
    // With a bobbing portrait, and with a still one.
    void UpdateContent(UiViewRewardOpen* popup, const Head& head, int amount);
    void UpdateRewardContent(UiViewRewardOpen* popup, const Head& head, int amount);
    void MarkNew() { newMark->Show(); }

private:
    Ref<HeadCard> deckItem;
    Ref<Text> textPMaterial;
    Ref<Object> newMark;
};

}  // namespace game
