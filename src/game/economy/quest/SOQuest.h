// One of the quests of content/tables/quests.yaml, from which each day's three are drawn.
#pragma once

#include "engine/render/Sprite.h"
#include "game/economy/quest/QuestCondition.h"
#include "game/economy/quest/QuestEventPoint.h"

namespace game {

enum class QuestDifficulty { Easy, Normal, Hard, VeryHard };

struct SOQuest {
    void Bind(Binder& bind);

    bool CheckQuestCanAppear() const;
    bool CheckQuestConditionComplete() const;
    bool CheckHasRelateDataType(game::QuestEventPoint point) const { return point == QuestEventPoint; }

    // In the player's language.
    std::string Name() const;
    std::string Description() const;

    Sprite QuestIcon;
    int QuestIndex = 0;
    // The goal.
    int SuccessCount = 1;
    game::QuestDifficulty QuestDifficulty = QuestDifficulty::Easy;
    game::QuestEventPoint QuestEventPoint{};
    // All of these must hold for it to be drawn.
    std::vector<QuestCondition> ListAppearCondition;
    // One of these, if there are any, must hold for an event to count.
    std::vector<QuestCondition> ListCompleteCondition;
};

}  // namespace game
