/*
 * Fills a row in two passes: name and head from the local table, then the counters, which can be
 * refreshed again on their own. Each pass also hands its data to the rank button, so the view
 * opened from there shows the same boss and the same figures as the row.
 */
#include "game/lobby/boss/WorldProgressItem.h"

#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/Head.h"
#include "game/data/tables/SOBossStage.h"
#include "game/lobby/boss/ButtonBossRank.h"

namespace game {

REGISTER_COMPONENT(WorldProgressItem);

void WorldProgressItem::Bind(Binder& bind) {
    bind.Field("imageGauge", imageGauge);
    bind.Field("imageBoss", imageBoss);
    bind.Field("textPBossName", textPBossName);
    bind.Field("textPTryCount", textPTryCount);
    bind.Field("textPKillCount", textPKillCount);
    bind.Field("btnBossRank", btnBossRank);
}

void WorldProgressItem::UpdateLocalContent(const SOBossStage& localData) {
    textPBossName->text = localData.BossName();
    imageBoss->sprite = localData.bossHead->SpriteHead();
    btnBossRank->InitLocalContent(localData);
}

void WorldProgressItem::UpdateNetworkContent(const BossData& networkData) {
    btnBossRank->InitNetworkContent(networkData);
    // The gauge knows two states, empty and full; the win rate appears only in the text below.
    imageGauge->fillAmount = networkData.Beat ? 1 : 0;
    textPTryCount->text = Localize("SCENE_BOSSCHALLENGE_Try", networkData.TryCount);
    textPKillCount->text =
        Localize("SCENE_BOSSCHALLENGE_Kill", networkData.SuccessCount, Format::Fixed(networkData.WinRate()));
}

}  // namespace game
