/*
 * Fills a ranking row from a player's public summary and position. The stripe comes from a flag
 * that all rows share, so it follows the order in which rows are initialised and not the position.
 */
#include "game/lobby/ranking/RankItem.h"

#include "engine/core/World.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/player/UserDataMin.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/emblem/EmblemItem.h"

namespace game {
namespace {

bool backgroundEnabled = false;

// The flag outlives the rows, so it is put back when the world ends.
const PhaseHook forget(Phase::WorldEnd, [] { backgroundEnabled = false; });

}  // namespace

REGISTER_COMPONENT(RankItem);

void RankItem::Bind(Binder& bind) {
    bind.Field("ImageBackground", ImageBackground);
    bind.Field("Emblem", Emblem);
    bind.Field("TextPRank", TextPRank);
    bind.Field("imageTier", imageTier);
    bind.Field("TextNickName", TextNickName);
    bind.Field("TextMedal", TextMedal);
    bind.Field("podium", podium);
}

void RankItem::Init(const UserDataMin& userDataMin, int index) {
    // Takes the flag and flips it for the next row: from false, the first row is plain, the second
    // striped, the third plain.
    ImageBackground->enabled = std::exchange(backgroundEnabled, !backgroundEnabled);
    TextPRank->text = Localize("SCENE_RANK_Nst", index);
    // Position 1 shows podium[0]; positions beyond the list show none.
    for (int i = 0; i < std::ssize(podium); ++i) podium[i]->SetActive(i + 1 == index);
    Emblem->SetEmblem(userDataMin.EmblemData);
    imageTier->sprite = LocalDataBase::instance->GetUserTierSprite(userDataMin.Level);
    TextNickName->text = userDataMin.NickName;
    TextMedal->text = std::to_string(userDataMin.Medal);
}

}  // namespace game
