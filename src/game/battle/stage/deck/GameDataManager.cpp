/*
 * Holds a side's deck as pointers to table heads, with power and class levels kept apart in maps
 * by head number. SetDeck fills the list first and then the levels, because both Init methods walk
 * SpawnList. Power levels then rise through HeadPowerUp, which raises an event for whoever depends
 * on the stats. ExportData joins the deck with the side's board, run and player data into one
 * BattleData.
 */
#include "game/battle/stage/deck/GameDataManager.h"

#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/deck/PlayerGameDataManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/battle/BattleData.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

// Takes the list by value, so the filtering leaves the caller's SpawnList whole. The order of the
// deck is kept.
std::vector<const Head*> Only(std::vector<const Head*> heads, bool superHeads) {
    std::erase_if(heads, [&](const Head* head) { return head->IsSuperHead != superHeads; });
    return heads;
}

int CountRarity(const std::vector<const Head*>& heads, Rarity rarity) {
    return static_cast<int>(std::ranges::count(heads, rarity, &Head::Rarity));
}

// A slot that the deck cannot fill holds 0.
DeckData GetDeckData(const std::vector<const Head*>& superHeads, const std::vector<const Head*>& heads) {
    DeckData deck;
    if (!superHeads.empty()) deck._h = superHeads.front()->Index;
    // Card slots count from 1, as the super head has its own field. Heads beyond deckHeads are
    // left out.
    for (int i = 0; i < rules::deckHeads && i < std::ssize(heads); ++i) deck.SetCard(i + 1, heads[i]->Index);
    return deck;
}

}  // namespace

void GameDataManager::InitPowerLevel() {
    // emplace leaves an existing entry alone, so calling this again doesn't reset a level that was
    // already raised.
    for (const Head* head : SpawnList) dictionaryHeadPower.emplace(head->Index, 1);
}

void GameDataManager::InitClassLevel() {
    // Outside the Arena this sets nothing; the player's override takes the levels from the cards
    // instead.
    if (GameModeManager::instance->gameMode != GameMode::Arena) return;
    for (const Head* head : SpawnList) dictionaryHeadClass[head->Index] = rules::arenaClassLevel;
}

void GameDataManager::AddHeadToSpawnList(const Head& head) {
    // Compares pointers, which works as long as a head is always passed as the same table object.
    // The added head has no levels until the Init methods run.
    if (std::ranges::count(SpawnList, &head) == 0) SpawnList.push_back(&head);
}

void GameDataManager::SetDeck(const std::vector<int>& heads) {
    ClearSpawnList();
    for (const int index : heads) {
        // A number that the table doesn't know is dropped, so the deck can end up shorter than the
        // list given.
        if (const Head* head = LocalDataBase::instance->FindHead(index)) SpawnList.push_back(head);
    }
    InitPowerLevel();
    // A virtual call, so a derived class's own rule for class levels applies here.
    InitClassLevel();
}

int GameDataManager::GetHeadPowerByIndex(const Head& head) const {
    if (CheckHasHeadData(head)) return dictionaryHeadPower.at(head.Index);
    Log::Warning("{} HeadPowerUp 미니언 없는데 파워업 하려고 함", head.EntityName);
    return 0;
}

int GameDataManager::GetHeadClassByIndex(const Head& head) const {
    if (dictionaryHeadClass.contains(head.Index)) return dictionaryHeadClass.at(head.Index);
    Log::Warning("{} 미니언 클래스 데이터 없음", head.EntityName);
    return 1;
}

bool GameDataManager::CheckHasHeadData(const Head& head) const {
    // Answers from the power levels and not from SpawnList. ClearSpawnList leaves the levels in
    // place, so a head of an earlier deck still counts as known.
    return dictionaryHeadPower.contains(head.Index);
}

void GameDataManager::HeadPowerUp(const Head& head) {
    // The head must have a power level already, as at() throws otherwise. No upper limit is
    // applied here; PowerUpButton checks it before it calls.
    ++dictionaryHeadPower.at(head.Index);
    EventOnStatDataModified.Raise();
}

std::vector<const Head*> GameDataManager::GetSuperHeadList() const {
    return Only(SpawnList, true);
}

std::vector<const Head*> GameDataManager::GetHeadList() const {
    return Only(SpawnList, false);
}

int GameDataManager::MaxPowerLevel(const std::vector<const Head*>& heads) const {
    // Also the result for an empty list, for instance a deck without a super head.
    int highest = 0;
    for (const Head* head : heads) highest = std::max(highest, GetHeadPowerByIndex(*head));
    return highest;
}

int GameDataManager::GetHeadMaxPowerLevel() const {
    return MaxPowerLevel(GetHeadList());
}

int GameDataManager::GetSuperHeadMaxPowerLevel() const {
    return MaxPowerLevel(GetSuperHeadList());
}

int GameDataManager::RarityNormalCount() const {
    return CountRarity(SpawnList, Rarity::Normal);
}

int GameDataManager::RarityMagicCount() const {
    return CountRarity(SpawnList, Rarity::Magic);
}

int GameDataManager::RarityEpicCount() const {
    return CountRarity(SpawnList, Rarity::Epic);
}

BattleData GameDataManager::ExportData(const SpawnManager& side, const UserDataMin& player) const {
    BattleData board;
    board.TIMESTAMP = Util::TimeStampText(Util::GetCurrentTimeStamp());
    board.RC = StageManager::instance->RoundCount;
    board.MOD = GameModeManager::instance->gameMode;
    board.ID = UserDataManager::AuthUID;
    board.MMR = static_cast<float>(PlayerGameDataManager::GetMMR());
    board.DD = GetDeckData(GetSuperHeadList(), GetHeadList());
    board.UserDataMin = player;
    for (const auto& cell : side.panelManager->headPanels) {
        // Only occupied cells are exported, each with its position, head number and merge, class
        // and power levels.
        if (const auto unit = cell->allocatedHead) {
            board.PD.AddItem(
                {cell->Pos.x, cell->Pos.y, unit->Index, unit->MergeLevel, unit->ClassLevel(), unit->PowerLevel()});
        }
    }
    // Buff cells are exported whether or not a head stands on them.
    for (const auto& [pos, status] : side.panelManager->DictionaryBuffPanels) board.BPD.AddItem({pos.x, pos.y, status});
    return board;
}

}  // namespace game
