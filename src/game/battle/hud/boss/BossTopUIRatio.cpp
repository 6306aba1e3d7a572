/*
 * Draws the progress of a boss run from the player's deck, the boss stage and the round.
 * UpdateContent sets the heads, which UpdateStage leaves alone, and then calls it to place the
 * marker, the stage text and the gauge; UpdateStage is enough when just the round has changed.
 */
#include "game/battle/hud/boss/BossTopUIRatio.h"

#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/data/tables/SOBossStage.h"

namespace game {
namespace {

constexpr float firstFill = 0.075f;
constexpr float fillPerFight = 0.123f;

}  // namespace

REGISTER_COMPONENT(BossTopUIRatio);

void BossTopUIRatio::Bind(Binder& bind) {
    bind.Required("imageHeads", imageHeads);
    bind.Field("imageHeadBoss", imageHeadBoss);
    bind.Field("transformHeadGroup", transformHeadGroup);
    bind.Field("headGroupTargetList", headGroupTargetList);
    bind.Field("textPCurrentStage", textPCurrentStage);
    bind.Field("imageCurrentStageGauge", imageCurrentStageGauge);
}

void BossTopUIRatio::UpdateContent() {
    for (size_t slot = 0; const int index : Player().GetCurrentDeckData().GetDeck()) {
        // The scene needs an image for every head in the deck, as at() throws beyond the last.
        imageHeads.at(slot++)->sprite = LocalDataBase::instance->FindHead(index)->SpriteHead();
    }
    imageHeadBoss->sprite = GameModeManager::instance->SOBossStage->bossHead->SpriteHead();
    UpdateStage();
}

void BossTopUIRatio::UpdateStage() {
    const int round = StageManager::instance->RoundCount;
    // Rounds count from 1 and the list from 0, so each round needs an entry here. Only x is taken
    // from it; the marker keeps its own height.
    const float x = headGroupTargetList.at(round - 1)->AnchoredPosition().x;
    transformHeadGroup->SetAnchoredPosition({x, transformHeadGroup->AnchoredPosition().y});
    textPCurrentStage->text = fmt::format("{}-{}", GameModeManager::instance->SOBossStage->BossIndex + 1, round);
    // Round 3 gives 0.075 + 2 * 0.123 = 0.321.
    imageCurrentStageGauge->fillAmount = firstFill + fillPerFight * static_cast<float>(round - 1);
}

}  // namespace game
