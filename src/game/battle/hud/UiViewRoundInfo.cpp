/*
 * Fills the labels, emblems and tiers of the HUD from the player's data, the opponent list and the
 * stage's round. UpdateContent sets everything for round 1, both when the canvas is enabled and
 * when loading reports that the opponents are known. After that, UpdateEnemy moves the opponents
 * on and UpdateCurrentRoundText rewrites the round and the standing. SetUIMode is separate from
 * these: it swaps the round labels for the clock labels and runs the routine that keeps the clock
 * current.
 */
#include "game/battle/hud/UiViewRoundInfo.h"

#include "engine/ui/Text.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/data/Player.h"
#include "game/data/battle/BattleData.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/emblem/DecorationDataManager.h"
#include "game/lobby/emblem/EmblemItem.h"

namespace game {

REGISTER_COMPONENT(UiViewRoundInfo);

namespace {

// The share of all entrants, in per cent, that gets as far as the second round, the third, and so on.
constexpr const char* topRatios[] = {"50.0", "25.0", "12.5", "6.2", "3.1", "1.5", "0.7", "0.4", "0.2", "0.1"};

void ShowText(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (const auto& label : labels) label->text = text;
}

void ShowEmblem(const std::vector<Ref<EmblemItem>>& items, const EmblemData& emblem) {
    for (const auto& item : items) item->SetEmblem(emblem);
}

void ShowTier(const std::vector<Ref<Image>>& images, int level) {
    for (const auto& image : images) image->sprite = LocalDataBase::instance->GetUserTierSprite(level);
}

// Nobody comes after the final's opponent, and a boss run has none at all.
const UserDataMin* OpponentOf(int round) {
    // Rounds past leagueRounds are brought back to it, so asking for the one after the final gives
    // the final's opponent again. Callers have to test the result for null.
    const BattleData* opponent = GameModeManager::instance->OpponentOf(std::min(round, rules::leagueRounds));
    return opponent ? &opponent->UserDataMin : nullptr;
}

}  // namespace

void UiViewRoundInfo::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("playerEmblemItem", playerEmblemItem);
    bind.Field("prevEnemyEmblemItem", prevEnemyEmblemItem);
    bind.Field("currentEnemyEmblemItem", currentEnemyEmblemItem);
    bind.Field("nextEnemyEmblemItem", nextEnemyEmblemItem);
    bind.Field("fakeEmblems", fakeEmblems);
    bind.Field("playerNickName", playerNickName);
    bind.Field("currentEnemyNickName", currentEnemyNickName);
    bind.Field("imagePlayerTier", imagePlayerTier);
    bind.Field("imageEnemyTier", imageEnemyTier);
    bind.Field("textsCurrentRound", textsCurrentRound);
    bind.Optional("textPTopRatio", textPTopRatio);
    bind.Field("textPRound", textPRound);
    bind.Field("textPCurrentRound", textPCurrentRound);
    bind.Field("textPTime", textPTime);
    bind.Field("textPLeftTime", textPLeftTime);
    bind.Action("SetRandomFakeEmblem", &UiViewRoundInfo::SetRandomFakeEmblem);
}

void UiViewRoundInfo::OnCreated() {
    // Without a LoadingManager nothing is subscribed, and the content is filled when the canvas is
    // enabled.
    if (const auto loading = LoadingManager::instance) {
        loading->EventOnOpponentsKnown.Subscribe(this, [this] { UpdateContent(); });
    }
}

void UiViewRoundInfo::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewRoundInfo::UpdateContent() {
    SetRandomFakeEmblem();
    UpdatePlayer();
    // The start of a run is always round 1, whatever RoundCount says, and the previous opponent's
    // emblem is left as it is.
    ShowEnemyOf(1);
    UpdateCurrentRoundText();
}

void UiViewRoundInfo::SetRandomFakeEmblem() {
    for (const auto& item : fakeEmblems) item->SetEmblem(DecorationDataManager::instance->GetRandomEmblemData());
}

void UiViewRoundInfo::UpdatePlayer() {
    ShowEmblem(playerEmblemItem, Player().EmblemData);
    ShowText(playerNickName, Player().NickName);
    ShowTier(imagePlayerTier, Player().Level);
}

// RoundCount must still be the round just fought. At 3, opponent 3 becomes the previous one, 4 the
// current and 5 the next; if the count had already gone up, the view would skip an opponent.
void UiViewRoundInfo::UpdateEnemy() {
    const int round = StageManager::instance->RoundCount;
    if (const UserDataMin* fought = OpponentOf(round)) ShowEmblem(prevEnemyEmblemItem, fought->EmblemData);
    ShowEnemyOf(round + 1);
}

// Where a round has no opponent, the items keep what they last showed.
void UiViewRoundInfo::ShowEnemyOf(int round) {
    if (const UserDataMin* enemy = OpponentOf(round)) {
        ShowEmblem(currentEnemyEmblemItem, enemy->EmblemData);
        ShowText(currentEnemyNickName, enemy->NickName);
        ShowTier(imageEnemyTier, enemy->Level);
    }
    if (const UserDataMin* next = OpponentOf(round + 1)) ShowEmblem(nextEnemyEmblemItem, next->EmblemData);
}

void UiViewRoundInfo::UpdateCurrentRoundText() {
    ShowText(textsCurrentRound, Localize("SCENE_GAME_RoundN", StageManager::instance->RoundLabel()));
    // This label is bound as optional, so a scene may leave it out.
    if (!textPTopRatio) return;
    // In round 4 three rounds are won, which picks topRatios[2], "12.5". In round 1 nothing is won
    // yet, so there is no ratio and a text of its own is used. With more wins than the table has
    // entries, the label keeps its last text.
    const int roundsWon = StageManager::instance->RoundCount - 1;
    if (roundsWon == 0) {
        textPTopRatio->text = Localize("SCENE_GAME_Lose");
    } else if (roundsWon <= std::ssize(topRatios)) {
        textPTopRatio->text = Localize("SCENE_GAME_TopRatio", topRatios[roundsWon - 1]);
    }
}

void UiViewRoundInfo::SetUIMode(UIStatus status) {
    // The clock is stopped before anything else, so that changing to InWave twice does not leave
    // two routines writing the same label. For End nothing more happens, and the labels stay as
    // the last mode left them.
    StopRoutine("EnumRefreshTimer");
    if (status == UIStatus::End) return;

    const bool fighting = status == UIStatus::InWave;
    for (const auto& label : {textPRound, textPCurrentRound}) label->object->SetActive(!fighting);
    for (const auto& label : {textPTime, textPLeftTime}) label->object->SetActive(fighting);
    if (fighting) {
        StartRoutine("EnumRefreshTimer", EnumRefreshTimer());
    } else {
        textPCurrentRound->text = std::to_string(StageManager::instance->RoundLabel());
    }
}

Routine UiViewRoundInfo::EnumRefreshTimer() {
    // The instance is fetched anew each frame, so the routine ends by itself once the stage is
    // gone.
    while (const auto stage = StageManager::instance) {
        textPLeftTime->text = stage->GetTimerString();
        co_await NextFrame();
    }
}

}  // namespace game
