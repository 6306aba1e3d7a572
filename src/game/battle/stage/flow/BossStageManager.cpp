// A boss run: eight fights against boards from the tables, the last with the boss itself. There is no verdict: when the
// time is up, the enemy gets reinforcements. Only a cleared run pays, and nothing of it goes to the game server.
#include "engine/content/Content.h"
#include "game/app/sound/SoundManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/hud/UiViewRoundInfo.h"
#include "game/battle/hud/boss/BossUIAnimationManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/battle/stage/spawn/EnemySpawnManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

// Plugs into StageManager's round loop by overriding its hooks: the table's board replaces the
// recorded opponent, reinforcements replace the verdict, and the reward waits for the last round.
class BossStageManager : public StageManager {
public:
    void Bind(Binder& bind) override {
        StageManager::Bind(bind);
        BindRewards(bind, "goodStageRewardList", goodStageRewardList);
        BindRewards(bind, "badStageRewardList", badStageRewardList);
        bind.Required("reinforcementHead1", reinforcementHead1);
        bind.Required("reinforcementHead2", reinforcementHead2);
        bind.Field("transformReinforcementArrive", transformReinforcementArrive);
    }

    // BeginResult lets only the first call through. The win must move RoundCount on before
    // ShowResult, since IsRunOver and SetStageReward count from the moved value: with eight
    // rounds, winning the last leaves RoundCount at 9.
    void EndBattle(bool isWin) override {
        if (!BeginResult()) return;
        DisableUnitColliders();
        SendResultEvent(isWin, BossIndex(), false);
        UiViewRoundInfo::instance->UpdateEnemy();
        if (isWin) IncreaseRoundCount();
        ShowResult(isWin);
        SendRoundQuestEvents(isWin);
    }

    std::string GetTimerString() const override {
        if (SecondsLeft() == 0) return Localize("SCENE_BOSS_ReinforcementArrived");
        return Localize("SCENE_GAME_ReinforcementAlert", StageManager::GetTimerString());
    }

private:
    static constexpr int reinforcementLevel = 9;

    static int BossIndex() { return GameModeManager::instance->SOBossStage->BossIndex; }

    // The bound field holds only the name of a table; its rows are read when the binder is filling
    // the component and at no other time.
    static void BindRewards(Binder& bind, std::string_view name, std::vector<StageReward>& rewards) {
        std::string table;
        bind.Required(name, table);
        if (bind.IsFilling()) Read(Content::Load(table), rewards);
    }

    void InitGameMode() override {
        PlayerSpawnManager::instance->KingHeadBuff = Player().GetKingHeadBuffResult();
        // So that the intro plays over a manned board.
        SpawnEnemy();
        // These units only dress the intro: EndWave clears the enemy side and spawns the round's
        // board again.
        for (const auto& unit : EnemySpawnManager::instance->SpawnManagerObjectList) SpawnManager::PopIn(*unit);
    }

    // The rounds between the first and the last start no track of their own.
    void PlayBGM() override {
        if (RoundCount == 1) SoundManager::PlayBGM("BGM_Ingame_Boss1", true, true, 0.5f);
        if (RoundCount == BossStage::Rounds) SoundManager::PlayBGM("BGM_Ingame_Boss3", true, true, 0.5f);
    }

    void SetNextWave() override {
        StageManager::SetNextWave();
        if (RoundCount != BossStage::Rounds) return;
        UIAnimationManager::instance.As<BossUIAnimationManager>()->PlayBossAppearAnimation();
    }

    // Replaces the base version entirely, so no balance factor is set on a boss's heads. Rows with
    // GroupIndex 0 are skipped.
    void SpawnEnemy() override {
        const auto tables = LocalDataBase::instance;
        const auto enemy = EnemySpawnManager::instance;
        std::map<int, const Head*> drawn;
        for (const BossStage& row : tables->BossStageList) {
            if (row.StageIndex != BossIndex() || row.RoundCount != RoundCount || row.GroupIndex == 0) continue;
            // One head is drawn per group and round, and the reference stores it in the map. Three
            // rows of group 5 thus place three copies of the same random head, while a row of
            // group 6 draws its own.
            const Head*& head = drawn[row.GroupIndex];
            if (!head) head = tables->FindHead(Random::Pick(tables->HeadGroupList.at(row.GroupIndex)));
            enemy->KingHeadBuff = row.KingHeadBuff;
            enemy->SpawnHead(*head, row.Pos.x, row.Pos.y, row.MergeLv, row.PowerLv, row.ClassLv);
        }
    }

    // The round goes on after this. The timer routine calls it once and then finishes, so a fight
    // gets one set of reinforcements.
    void DrawVerdict() override { SpawnReinforcement(); }

    void SpawnReinforcement() {
        const Vec3 gate = transformReinforcementArrive->Position();
        // Four units arrive, two of each kind in turn.
        for (const int index : {reinforcementHead1, reinforcementHead2, reinforcementHead1, reinforcementHead2}) {
            EnemySpawnManager::instance->SummonLifeObject(*LocalDataBase::instance->FindHead(index), gate,
                                                          reinforcementLevel, reinforcementLevel, reinforcementLevel);
        }
        PlayEffect("BossReinforcement", gate, 2);
        PlaySound("Skill_Summon");
        // Both timer routines have run out by now, so only the double speed is left to undo.
        StopFastMode();
    }

    // Counts by the boss's own number of rounds instead of the league's.
    bool IsRunOver(bool isWin) const override { return !isWin || RoundCount > BossStage::Rounds; }

    void SetStageReward() override {
        if (RoundCount <= BossStage::Rounds) return;
        // Must be read before the level goes up below. With CurrentBossLevel at 3, clearing boss 3
        // pays from goodStageRewardList and raises the level to 4; clearing boss 3 again pays from
        // badStageRewardList and leaves the level alone. Both lists need a row for each BossIndex
        // that can be played.
        const bool isFirstClear = Player().CurrentBossLevel == BossIndex();
        const auto& rewards = isFirstClear ? goodStageRewardList : badStageRewardList;
        StageRewardManager::instance->SetReward(rewards.at(BossIndex()));
        if (isFirstClear) ++Player().CurrentBossLevel;
    }

    // By BossIndex: for a first clear, and for any other.
    std::vector<StageReward> goodStageRewardList;
    std::vector<StageReward> badStageRewardList;
    int reinforcementHead1 = 0;
    int reinforcementHead2 = 0;
    Ref<Object> transformReinforcementArrive;
};

REGISTER_COMPONENT(BossStageManager);

}  // namespace game
