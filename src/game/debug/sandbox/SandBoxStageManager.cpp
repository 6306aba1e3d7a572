// The sandbox's stage: one fight at a time, with no rounds, clock or rewards, and an empty field after each. The keys
// Y, T and R shield, heal and hurt every unit.
#include "engine/ui/Input.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/effects/JobManager.h"

namespace game {

class SandBoxStageManager : public StageManager {
public:
    void StartWave() override {
        if (!CanStartWave()) return;
        RefreshJumpHeadSetting();
        BeginFight();
        StatUIManager::instance->SetUIModeStartWave();
        UIAnimationBase::instance->SetUIInWave();
    }

    void EndBattle(bool isWin) override {
        phase = StagePhase::Result;
        GameManager::instance->isInPiece = true;
        // The fatal hit must finish before its units are destroyed.
        CallLater(0, [isWin] { UIAnimationBase::instance->ShowRoundResultPopup(isWin); });
    }

    // Also breaks off a fight.
    void EndWave() override {
        phase = StagePhase::Placement;
        CancelCall("StartBattle");
        GameManager::instance->isInPiece = true;
        JobManager::instance->ClearBuffJobs();
        DisablePoolObject();
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->Clear();
        StatUIManager::instance->Refresh();
        ResetPanelManager();
        UIAnimationBase::instance->SetUIReadyWave();
    }

private:
    static constexpr float keyShare = 0.1f;

    void StartBattle() override {
        GameManager::instance->isInPiece = false;
        MoveNonJumpHead();
        MoveJumpHead();
    }

    void Update() override {
        OnKey(Key::Y, [](LifeObjectBase& unit, float amount) { unit.IncreaseShield(amount); });
        OnKey(Key::T, [](LifeObjectBase& unit, float amount) { unit.IncreaseHealth(nullptr, amount); });
        OnKey(Key::R, [](LifeObjectBase& unit, float amount) { unit.DecreaseHealth(nullptr, amount); });
    }

    static void OnKey(Key key, void (*apply)(LifeObjectBase&, float)) {
        if (!Input::WentDown(key)) return;
        for (const UnitList units = SpawnManager::LifeObjectList; const auto& unit : units) {
            if (unit) apply(*unit, keyShare * unit->OriginHP);
        }
    }
};

REGISTER_COMPONENT(SandBoxStageManager);

}  // namespace game
