/*
 * The OpenBossRank action dereferences the stored boss pointer, so InitLocalContent must have run
 * first; until InitNetworkContent runs, the counters are a default record.
 */
#include "game/lobby/boss/ButtonBossRank.h"

#include "game/lobby/boss/UiViewBossRank.h"

namespace game {

REGISTER_COMPONENT(ButtonBossRank);

void ButtonBossRank::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Action("OpenBossRank", [this] {
        UIViewNavigation::Push<UiViewBossRank>("BossRank")->UpdateContent(*injectedBossRankData, injectedBossData);
    });
}

}  // namespace game
