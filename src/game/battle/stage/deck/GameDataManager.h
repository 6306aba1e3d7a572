// A side's deck for one battle, with the class level that each of its heads brought and the power level that it has
// been given since.
#pragma once

#include <map>
#include <vector>

#include "game/Prelude.h"

namespace game {

class BattleData;
class Head;
class SpawnManager;
class UserDataMin;

class GameDataManager : public Component {
public:
    // Replaces the deck with the heads of those numbers, and gives each its levels.
    void SetDeck(const std::vector<int>& heads);
    void InitPowerLevel();
    virtual void InitClassLevel();
    void ClearSpawnList() { SpawnList.clear(); }
    void AddHeadToSpawnList(const Head& head);

    int GetHeadPowerByIndex(const Head& head) const;
    int GetHeadClassByIndex(const Head& head) const;
    bool CheckHasHeadData(const Head& head) const;
    void HeadPowerUp(const Head& head);

    std::vector<const Head*> GetSuperHeadList() const;
    std::vector<const Head*> GetHeadList() const;

    // What the daily quests ask about.
    int GetHeadMaxPowerLevel() const;
    int GetSuperHeadMaxPowerLevel() const;
    int RarityNormalCount() const;
    int RarityMagicCount() const;
    int RarityEpicCount() const;

    // The side's board as it stands, in the form in which other players will meet it.
    BattleData ExportData(const SpawnManager& side, const UserDataMin& player) const;

    // The super head first.
    std::vector<const Head*> SpawnList;
    Event<> EventOnStatDataModified;

protected:
    // By head number.
    std::map<int, int> dictionaryHeadPower;
    std::map<int, int> dictionaryHeadClass;

private:
    int MaxPowerLevel(const std::vector<const Head*>& heads) const;
};

}  // namespace game
