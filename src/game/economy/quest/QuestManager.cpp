#include "game/economy/quest/QuestManager.h"

#include "engine/device/Settings.h"
#include "game/data/Player.h"

namespace game {

namespace {

std::string ProgressKey(size_t slot) {
    return fmt::format("Quest/{}/SuccessCount", slot);
}

}  // namespace

REGISTER_COMPONENT(QuestManager);

void QuestManager::Count(QuestEventPoint point) {
    Log::Info("quest event {}", EnumName(point));
}

void QuestManager::ResetQuest() {
    for (size_t slot = 0; const auto& quest : Player().QuestList) {
        quest->QuestStatus = QuestStatus::InProgress;
        quest->QuestRolled = false;
        quest->SuccessCount = 0;
        Settings::SetInt(ProgressKey(slot++), 0);
    }
}

void QuestManager::DownloadLocalData() {
    for (size_t slot = 0; const auto& quest : Player().QuestList)
        quest->SuccessCount = Settings::GetInt(ProgressKey(slot++));
}

}  // namespace game
