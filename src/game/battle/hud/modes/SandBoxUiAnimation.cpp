#include "game/battle/hud/modes/SandBoxUiAnimation.h"

#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/effects/JobManager.h"

namespace game {

REGISTER_COMPONENT(SandBoxUiAnimation);

void SandBoxUiAnimation::OnFirstFrame() {
    JobManager::instance->ClearBuffJobs();
    StatUIManager::instance->Refresh();
    ParticleManager::instance->ClearParticles();
    ObjectPoolManager::instance->DisablePoolObject();
    for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->Clear();
    for (const auto& board : PanelManager::All()) {
        board->EnablePanelCollider();
        board->ResetPanelAlpha();
        board->RefreshJumpPanel();
    }
}

}  // namespace game
