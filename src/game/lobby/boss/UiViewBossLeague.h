// Where a boss ticket is spent: a card for each boss on one tab, and on the other how all players have fared.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class BossStageItem;
class WorldProgressItem;

class UiViewBossLeague : public Singleton<UiViewBossLeague, UIView> {
public:
    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void UpdateContent() override { UpdateNetworkContent(); }
    // Gives each row of the world's progress its boss.
    void UpdateLocalContent();
    // From the counters as this client last saw them.
    void UpdateNetworkContent();

    void FlipToFrontExcept(const BossStageItem& card);
    void ShowBGBodyBoss() { ShowBody(true); }
    void ShowBGBodyWorldProgress() { ShowBody(false); }

private:
    void InitItems();
    void UpdateSummaries();
    void ShowBody(bool bosses);

    bool initialized = false;
    Ref<Object> BGBodyBoss;
    Ref<Object> BGBodyWorldProgress;
    // Each marks its tab as the chosen one.
    Ref<Object> selectedBoss;
    Ref<Object> selectedWorldProgress;
    Ref<Text> textPWorldProgress;

    Template bossStageItem;
    Template worldProgressItem;
    Ref<Object> bossStageHolder;
    Ref<Object> worldProgressHolder;
    // Both in the order of the bosses.
    std::vector<Ref<BossStageItem>> bossStageItemList;
    std::vector<Ref<WorldProgressItem>> worldProgressItemList;
};

}  // namespace game
