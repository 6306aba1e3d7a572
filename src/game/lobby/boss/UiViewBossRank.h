// One boss, its counters, and the last ten players who beat it.
#pragma once

#include "engine/ui/Text.h"
#include "game/app/ui/UIView.h"

namespace game {

class BossData;
class BossRankItem;
struct SOBossStage;

class UiViewBossRank : public Singleton<UiViewBossRank, UIView> {
public:
    void Bind(Binder& bind) override;

    using UIView::UpdateContent;
    void UpdateContent(const SOBossStage& boss, const BossData& counters);

private:
    void OnCreated() override;
    void UpdateLocalContent(const SOBossStage& boss);
    void UpdateNetworkContent(const SOBossStage& boss, const BossData& counters);
    void ShowWinners();

    Ref<Image> imageBoss;
    Ref<Text> textPBossName;
    Ref<Text> textPWorldProgressStatus;
    // Stands in for the list while it is empty.
    Ref<Object> noWinners;
    Template rankItem;
    Ref<Object> rankItemHolder;
    std::vector<Ref<BossRankItem>> RankItemList;
    // Counts the downloads, so that a late answer for the boss before is dropped.
    int latestRequest = 0;
};

}  // namespace game
