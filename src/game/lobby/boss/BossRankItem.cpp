/*
 * Fills one row of a boss's winners with a player's emblem, tier picture and name. The tier
 * picture is looked up by the player's level, and filling the row again simply replaces the
 * earlier winner.
 */
#include "game/lobby/boss/BossRankItem.h"

#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/emblem/EmblemItem.h"

namespace game {

REGISTER_COMPONENT(BossRankItem);

void BossRankItem::Bind(Binder& bind) {
    bind.Field("ImageBackground", ImageBackground);
    bind.Field("EmblemItem", EmblemItem);
    bind.Field("userTier", userTier);
    bind.Field("TextNickName", TextNickName);
}

void BossRankItem::UpdateNetworkContent(const BossRankData& bossRankData) {
    const UserDataMin& winner = bossRankData.UserDataMin;
    EmblemItem->SetEmblem(winner.EmblemData);
    userTier->sprite = LocalDataBase::instance->GetUserTierSprite(winner.Level);
    TextNickName->text = winner.NickName;
}

}  // namespace game
