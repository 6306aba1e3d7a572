/*
 * Runs the daily quests on top of the player's record, the quest tables and the device settings.
 * Events raise the count of each matching quest in progress, store it on the device and upload the
 * quest when it reaches its goal. Beside each count the device keeps a note of the quest number
 * and draw time, by which `DownloadLocalData` decides whether the count still applies. Draw times
 * must therefore be set before the notes are written, as `ResetQuest` and `ChangeQuest` do.
 */
#include "game/economy/quest/QuestManager.h"

#include "engine/content/Content.h"
#include "engine/device/Settings.h"
#include "game/data/Player.h"
#include "game/data/Util.h"

namespace game {
namespace {

constexpr int rewardTypeCount = 4;

std::string ProgressKey(size_t slot) {
    return fmt::format("Quest/{}/SuccessCount", slot);
}

// Which quest a slot's count was noted for.
std::string CountedForKey(size_t slot) {
    return fmt::format("Quest/{}/CountedFor", slot);
}

// Where an older game noted when the quests that all three counts are for were drawn.
constexpr const char* drawnKey = "Quest/Drawn";

std::string DrawnAt(const Quest& quest) {
    // A quest without a draw time of its own is taken to be as old as the record's mark.
    return quest.Drawn.empty() ? Player().QuestsDrawn : quest.Drawn;
}

std::string CountedFor(const Quest& quest) {
    // The draw time tells apart two draws of the same quest number on different days.
    return fmt::format("{} {}", quest.QuestIndex, DrawnAt(quest));
}

void NoteCountedFor() {
    for (size_t slot = 0; const auto& quest : Player().QuestList)
        Settings::SetString(CountedForKey(slot++), CountedFor(*quest));
}

// The record's own mark of the draw is renewed at a swap as well, for an older game, which judges all three counts by
// it; the quests that stay keep when they were drawn.
std::string NoteDrawn() {
    // Must come before the mark is renewed: a quest with no time of its own would otherwise take
    // the new one, and its stored count would no longer match.
    for (const auto& quest : Player().QuestList) quest->Drawn = DrawnAt(*quest);
    return Player().QuestsDrawn = Util::TimeStampText(Util::GetCurrentTimeStamp());
}

void FinishIfReached(Quest& quest, const SOQuest& soQuest) {
    // Only a quest in progress can pass, so repeated calls upload the change once.
    if (quest.QuestStatus != QuestStatus::InProgress || quest.SuccessCount < soQuest.SuccessCount) return;
    Log::Info("{} 달성", quest.QuestIndex);
    quest.QuestStatus = QuestStatus::Done;
    quest.UploadData();
}

// By identity: tomorrow may bring a quest of the same number.
std::shared_ptr<Quest> FindHeld(const Quest& quest) {
    // Compares addresses, so a copy of a held quest is not found; callers must pass the held
    // object itself.
    const auto found = std::ranges::find(Player().QuestList, &quest, &std::shared_ptr<Quest>::get);
    return found == Player().QuestList.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(QuestManager);

void QuestManager::OnCreated() {
    const Data& table = Content::Load("tables/quests");
    Read(table.Need("slots"), slotOdds);
    Read(table.Need("rewards"), QuestRewardDctionary);
    ListSOQuest = table.Need("quests").As<std::vector<SOQuest>>();
}

void QuestManager::SendQuestEvent(std::optional<QuestEventPoint> point) {
    if (!instance) return;
    for (const auto& quest : Player().QuestList) {
        const SOQuest* soQuest = instance->GetSOQuest(*quest);
        if (!soQuest || quest->QuestStatus != QuestStatus::InProgress) continue;
        // Without a point the kind of event is not checked, but the quest's own conditions still
        // are.
        if ((point && !soQuest->CheckHasRelateDataType(*point)) || !soQuest->CheckQuestConditionComplete()) continue;
        // With a goal of 3, the third matching event makes the count 3, which is no longer below
        // the goal, and the quest is done.
        ++quest->SuccessCount;
        instance->UploadLocalData();
        FinishIfReached(*quest, *soQuest);
    }
}

void QuestManager::ResetQuest() {
    // Cleared first, so that yesterday's quests can be drawn again. Each new quest joins the list
    // before the next draw, which keeps the three different.
    Player().QuestList.clear();
    for (int slot = 0; slot < SlotCount; ++slot) Player().QuestList.AddItem(PickRandomQuest(slot));
    const std::string drawn = NoteDrawn();
    // `NoteDrawn` gives quests without a time the earlier mark, so the new one is written over it
    // here, before `ResetLocalData` notes it.
    for (const auto& quest : Player().QuestList) quest->Drawn = drawn;
    ResetLocalData();
}

void QuestManager::RefreshQuestStatus() {
    for (const auto& quest : Player().QuestList) {
        if (const SOQuest* soQuest = GetSOQuest(*quest)) FinishIfReached(*quest, *soQuest);
    }
}

// The pointer leads into `ListSOQuest` and holds only while that list is unchanged.
const SOQuest* QuestManager::GetSOQuest(const Quest& quest) const {
    const auto found = std::ranges::find(ListSOQuest, quest.QuestIndex, &SOQuest::QuestIndex);
    return found == ListSOQuest.end() ? nullptr : &*found;
}

// Needs a quest that is still in the table and a reward list long enough for its reward type; `at`
// throws if the list is too short.
SOItem QuestManager::GetQuestReward(const Quest& quest) const {
    const auto& rewards = QuestRewardDctionary.at(GetSOQuest(quest)->QuestDifficulty);
    return rewards.at(static_cast<size_t>(quest.QuestRewardType)).AsGift();
}

Quest QuestManager::PickRandomQuest(int slotIndex) const {
    const float draw = Random::Value();
    if (slotIndex >= 0 && slotIndex < std::ssize(slotOdds)) {
        // The bounds are cumulative and tried from easy to hard. With Easy at 0.5 and Normal at
        // 0.8, a draw of 0.6 gives Normal. A draw above the last bound, or a slot without odds,
        // gives VeryHard.
        for (const auto& [difficulty, upTo] : slotOdds[slotIndex]) {
            if (draw <= upTo) return PickBetween(difficulty, difficulty);
        }
    }
    return PickBetween(QuestDifficulty::VeryHard, QuestDifficulty::VeryHard);
}

Quest QuestManager::PickRandomQuest(const Quest& quest) const {
    const int own = static_cast<int>(GetSOQuest(quest)->QuestDifficulty);
    // A Hard quest (2) is swapped for Easy or Normal. An Easy one stays at Easy, since the bound
    // is kept from falling below 0.
    return PickBetween(QuestDifficulty::Easy, static_cast<QuestDifficulty>(std::max(own - 1, 0)));
}

QuestRewardType QuestManager::PickRandomQuestRewardType() {
    return static_cast<QuestRewardType>(Random::Range(0, rewardTypeCount));
}

Quest QuestManager::PickBetween(QuestDifficulty easiest, QuestDifficulty hardest) const {
    std::vector<int> candidates;
    for (const SOQuest& each : ListSOQuest) {
        const bool fits = each.QuestDifficulty >= easiest && each.QuestDifficulty <= hardest;
        // During a swap the old quest is still in the list, so it cannot be drawn as its own
        // replacement.
        const bool held = Player().QuestList.Find(&Quest::QuestIndex, each.QuestIndex) != nullptr;
        if (fits && !held && each.CheckQuestCanAppear()) candidates.push_back(each.QuestIndex);
    }
    const int index = Random::Pick(candidates);
    return {index, PickRandomQuestRewardType()};
}

bool QuestManager::CanChangeQuest(const Quest& quest) const {
    return FindHeld(quest) && quest.QuestStatus == QuestStatus::InProgress && !quest.QuestRolled;
}

void QuestManager::ChangeQuest(const Quest& quest) {
    if (!CanChangeQuest(quest)) return;
    Quest replacement = PickRandomQuest(quest);
    replacement.QuestRolled = true;
    // `quest` is the held object itself, so whatever is needed from it must be read before the
    // assignment below overwrites it.
    replacement.SetPlace(quest.DBRefName, quest.DataURL);
    replacement.Drawn = NoteDrawn();
    *FindHeld(quest) = replacement;
    Player().UploadData();
    UploadLocalData();
}

// Clears the counts on the device only; `SuccessCount` in the quests is not touched.
void QuestManager::ResetLocalData() {
    for (size_t slot = 0; slot < Player().QuestList.size(); ++slot) Settings::SetInt(ProgressKey(slot), 0);
    NoteCountedFor();
}

void QuestManager::UploadLocalData() {
    for (size_t slot = 0; const auto& quest : Player().QuestList)
        Settings::SetInt(ProgressKey(slot++), quest->SuccessCount);
    NoteCountedFor();
}

// A count kept for another quest than the record's, by a device that could not rewrite it or by another device, is not
// believed: that quest starts from nothing.
void QuestManager::DownloadLocalData() {
    const std::string olderDraw = Settings::GetString(drawnKey);
    for (size_t slot = 0; const auto& quest : Player().QuestList) {
        const std::string countedFor = Settings::GetString(CountedForKey(slot));
        // A slot without a note is judged by the older game's mark, one with a note by the note
        // alone. If neither matches, the quest keeps the count it has.
        if (countedFor.empty() ? olderDraw == DrawnAt(*quest) : countedFor == CountedFor(*quest))
            quest->SuccessCount = Settings::GetInt(ProgressKey(slot), quest->SuccessCount);
        ++slot;
    }
}

}  // namespace game
