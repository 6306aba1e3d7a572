// One row of the quest view: what to do, how far it has come, its reward, and the buttons to claim or to swap it.
#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Plate;
class Text;
}  // namespace engine

namespace game {

class Quest;
class UIButton;
enum class QuestDifficulty;
struct SOItem;
struct SOQuest;

class QuestSlot : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<Quest> quest, const SOQuest& soQuest, const SOItem& questReward);

private:
    // The time until the next quests.
    void Update() override;
    void ShowStatus();
    void Claim();

    std::shared_ptr<Quest> injectedQuest;

    Ref<Object> TransformEnableOnInProgress;
    Ref<Object> TransformEnableOnDone;
    Ref<Object> whileClaimable;
    Ref<Image> imageIcon;
    Ref<Plate> plateDifficulty;
    std::map<QuestDifficulty, std::string> difficultyStyles;
    Ref<Text> textPDifficulty;
    Ref<Text> textPQuestName;
    Ref<Text> textPQuestDesc2;
    Ref<Text> textPProgress;
    Ref<Image> imageProgressGauge;
    Ref<Object> targetTransformItemImage;
    Ref<Text> textPRewardAmount;
    Ref<Text> textPQuestResetLeftTime;
    Ref<UIButton> buttonGetReward;
    Ref<UIButton> buttonDismissQuest;
};

}  // namespace game
