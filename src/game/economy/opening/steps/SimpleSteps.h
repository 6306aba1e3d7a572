// The reward screens that show a picture over a line of text: the four resources, VIP and the royal pass.
#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "game/economy/opening/steps/RewardItemAnimation.h"

namespace engine {
class Text;
}

namespace game {

class RewardItemAnimationSimple : public RewardItemAnimation {
public:
    void Bind(Binder& bind) override;

protected:
    void RewardStartAnimation() override;
    void RewardEndAnimation() override;

    Ref<Image> itemTransform;
    Ref<Text> textPValue;
    // Without it the picture stands still, and only the text pops in.
    bool animatesItem = true;
};

class RewardItemAnimationAmount : public RewardItemAnimationSimple {
public:
    void Bind(Binder& bind) override;
    void UpdateContent(UiViewRewardOpen* popup, int amount);

private:
    // The picture for each amount and above.
    std::map<int, Sprite> dictionarySprite;
    std::string valuePrefix;
};

class RewardItemAnimationCoin : public RewardItemAnimationAmount {};
class RewardItemAnimationCrystal : public RewardItemAnimationAmount {};
class RewardItemAnimationSpecialCardReward : public RewardItemAnimationAmount {};
class RewardItemAnimationWing : public RewardItemAnimationAmount {};
class RewardItemAnimationVIP : public RewardItemAnimationSimple {};
class RewardItemAnimationRoyalRoader : public RewardItemAnimationSimple {};

}  // namespace game
