/*
 * Binds a quest's table entry, checks its conditions and builds its localized texts.
 */
#include "game/economy/quest/SOQuest.h"

#include "game/app/text/LocalizationManager.h"

namespace game {

void SOQuest::Bind(Binder& bind) {
    bind.Required("index", QuestIndex);
    bind.Required("difficulty", QuestDifficulty);
    bind.Required("icon", QuestIcon);
    bind.Required("event", QuestEventPoint);
    bind.Field("goal", SuccessCount);
    bind.Field("appearIf", ListAppearCondition);
    bind.Field("countIf", ListCompleteCondition);
}

bool SOQuest::CheckQuestCanAppear() const {
    // Also true for an empty list, so a quest without conditions can always appear.
    return std::ranges::all_of(ListAppearCondition, &QuestCondition::CalculateCondition);
}

bool SOQuest::CheckQuestConditionComplete() const {
    // `any_of` is false for an empty list, so that case needs its own test.
    return ListCompleteCondition.empty() ||
           std::ranges::any_of(ListCompleteCondition, &QuestCondition::CalculateCondition);
}

std::string SOQuest::Name() const {
    return Localize(fmt::format("QUEST_NAME_{}", QuestIndex));
}

std::string SOQuest::Description() const {
    // Only the first condition's target reaches the text: a goal of 3 with `[UserLevel, Greater,
    // 4]` passes 3 and "4".
    const std::string target = ListCompleteCondition.empty() ? "" : ListCompleteCondition.front().targetValue;
    return Localize(fmt::format("QUEST_DESC_{}", QuestIndex), SuccessCount, target);
}

}  // namespace game
