// One rank of the ladder: the stretch of track that leads to it, its badge, and its two reward boxes.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonRewardBox;
class QueuePoolManager;
struct SORankData;

class RankRewardItem : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateLocalContent(const SORankData& rank);
    void TakeBoxes(const SORankData& rank, QueuePoolManager& pool);
    // The player's marker follows this row until it is released.
    void SetUserObject(Ref<Object> marker);
    void ReleaseObject(QueuePoolManager& pool);

private:
    void LateUpdate() override;

    Ref<Image> imageExpGauge;
    // The track beyond its badge.
    Ref<Object> whenReached;
    Ref<Image> imageRank;
    Ref<Text> textPLevel;
    Ref<Text> textPEXP;
    Ref<Object> TransformRewardBox;
    Ref<Object> TransformPremiumRewardBox;
    // Where on the gauge the player stands.
    Ref<Object> objectUser;

    Ref<ButtonRewardBox> Icon_NormalReward;
    Ref<ButtonRewardBox> Icon_PremiumReward;
    Ref<Object> moveObjectUser;
};

}  // namespace game
