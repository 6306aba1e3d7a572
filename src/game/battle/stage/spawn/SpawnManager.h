// One side of a battle: it turns heads into units on its board, merges them, brings them back between rounds and
// totals their health. It also keeps the registry of every unit of both sides.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/Prelude.h"

namespace game {

class GameDataManager;
class Head;
class LifeObjectBase;
class Panel;
class PanelManager;
class TopHPBar;
enum class JumpType;
enum class Region;

class SpawnManager : public Component {
public:
    using Units = std::vector<Ref<LifeObjectBase>>;

    // Every unit of both sides in spawn order, the dead included. A unit takes itself out when it is destroyed. A hit
    // can summon or destroy units, so a loop that harms walks a copy.
    static inline Units LifeObjectList;
    // Where a new unit waits until it is placed.
    static constexpr Vec3 ParkingPosition{-500, -500, -500};

    static Ref<SpawnManager> GetSpawnManager(bool isEnemy);
    // Ends the round when a side has nobody left alive.
    static void CheckRemainingHead();
    static int GameHeadMaxMergeLevel();
    // The heads on the cells beside this one.
    static Units GetAroundHead(const Panel& target);
    // Equal heads of one level merge, and the wildcard head merges with any of its level; super heads never do.
    static bool CanMerge(const LifeObjectBase& a, const LifeObjectBase& b);

    // Brings a unit that was made during placement onto its cell, with a bounce.
    static void PopIn(LifeObjectBase& unit);

    void Bind(Binder& bind) override;

    // Levels go merge, power, class; where the last two are left out they are the deck's. Without a cell the head takes
    // a random empty one, and on a full board nothing is spawned.
    Ref<LifeObjectBase> SpawnHead(const Head& head, int ml);
    Ref<LifeObjectBase> SpawnHead(const Head& head, int ml, int pl, int cl);
    Ref<LifeObjectBase> SpawnHead(const Head& head, Panel& panel, int ml);
    // Spawns nothing on a cell that is taken or off the board.
    Ref<LifeObjectBase> SpawnHead(const Head& head, int x, int y, int ml, int pl, int cl);
    // The deck's, twice in a Tween run.
    void SpawnSuperHead(int ml);
    Ref<LifeObjectBase> SpawnSuperHead(const Head& head, int x, int y, int ml);
    Ref<LifeObjectBase> SpawnRandom(int ml);
    Ref<LifeObjectBase> SpawnIndex(int deckPosition, int ml);
    Ref<LifeObjectBase> SpawnRandom(const Head& head, int ml, int pl, int cl);
    Ref<LifeObjectBase> SpawnRandom(Panel& cell, int ml);
    // A unit with no cell, which lasts until the round ends.
    Ref<LifeObjectBase> SummonLifeObject(const Head& head, Vec3 position, int ml, int pl, int cl);

    void Merge(LifeObjectBase& picked, LifeObjectBase& target);
    // Replaces the unit with a random head of the deck, one level higher.
    Ref<LifeObjectBase> LevelUpHead(LifeObjectBase& unit);
    void HeadPowerUp(const Head& head);
    void RefreshStat();

    // True when a unit wants a moment before the fight.
    bool LifeObjectStartWave();
    void EnableCollider();
    void DisableCollider();
    // These work through the heads one after another, `group` of them every `step` / `group` seconds.
    void ReloadHead(float step, int group);
    void DisableEveryHead(float step, int group);
    void CheerHeads();
    void Clear();
    void LockPanels();
    void UnlockPanels();
    // Reserves a place on this side's board for a jumper that stands on `from`.
    std::optional<Vec3> GetJumpPosition(JumpType type, const Panel& from);

    void RecordTopHPBar();
    void RefreshTopHPBar();
    // What is left of the health with which the side began the fight, rounded up.
    int GetHPPercent() const;
    // The share of their full health that all its units have, the dead included.
    float GetHealthBarValue() const;
    // These two are about its live units. The second is the place of the one furthest along +x, or else the origin.
    float GetTotalAttackPower() const;
    Vec3 GetHeadCameraPoint() const;

    bool IsEnemy = false;
    // Multiplies the health and attack power of new units.
    float KingHeadBuff = 1;
    game::Region Region{};
    Color TeamColor;
    // The side's own units in spawn order. One that changes sides in a fight stays here.
    Units SpawnManagerObjectList;
    Ref<game::GameDataManager> GameDataManager;
    Ref<PanelManager> panelManager;
    Event<> EventOnMerge;
    Event<> EventOnSpawn;

protected:
    void OnCreated() override;
    void OnRemoved() override;

    Ref<LifeObjectBase> InstantiateLifeObject(const Head& head, int ml, int pl, int cl);

private:
    Ref<LifeObjectBase> SpawnOn(Ref<Panel> cell, const Head& head, int ml, int pl, int cl);
    Ref<LifeObjectBase> SpawnBought(const Head& head, int ml);
    Ref<Panel> EmptyPanel() const;
    void Remove(LifeObjectBase& unit);

    std::vector<Ref<TopHPBar>> topHPBarList;
    Template spawnEffect;
    Template powerUpEffect;
    float originTotalHP = 0;
};

}  // namespace game
