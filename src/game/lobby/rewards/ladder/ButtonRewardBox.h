// One reward of the rank ladder. It is locked until the player has reached its rank, and a premium one also until they
// are a VIP; then a tap opens it, once.
#pragma once

#include "game/app/ui/UIButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class HeadCard;
class QueuePoolManager;
struct SOItem;
struct SORankData;

class ButtonRewardBox : public UIButton {
public:
    void Bind(Binder& bind) override;

    // Its look and its reward, whose picture it borrows from the pool.
    void UpdateLocalContent(const SORankData& rank, bool premium, QueuePoolManager& pool);
    // Its state, from the player's stored boxes.
    void UpdateNetworkContent();
    // Gives the picture back.
    void ResetObject(QueuePoolManager& pool);

private:
    enum class State { Locked, Unlocked, Opened };

    const SOItem& Reward() const;
    void Tap();
    void RewardBoxUnlocked();

    const SORankData* rankData = nullptr;
    bool isPremiumBox = false;
    State state = State::Locked;

    Ref<Object> spriteBackground;
    Ref<Object> spritePremiumBackground;
    Ref<Object> spriteLocked;
    Ref<Object> spritePremiumLocked;
    Ref<Object> spriteCheckMark;
    Ref<Object> whileUnlocked;
    Ref<HeadCard> cardReward;
    Ref<Object> targetTransformItemImage;
    Ref<Text> textPName;
    Ref<Text> textPContent;
    Ref<Object> object_ItemImage;
};

}  // namespace game
