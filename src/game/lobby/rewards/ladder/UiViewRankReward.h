// The ladder of all ranks from left to right, each with a normal and a VIP reward. Its list has one cell for each tier,
// and its background takes the colour of the tier in sight.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class QueuePoolManager;
struct SORankData;

class UiViewRankReward : public Singleton<UiViewRankReward, UIView>, public ListSource {
public:
    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void DisableCanvas() override;
    // Rebuilds the ladder and jumps to the player.
    void UpdateContent() override { LoadDatas(true); }
    void UpdateContentWithoutScroll() { LoadDatas(false); }

    void ChangeColor(Color color);
    void SetColor(Color color);

    int GetNumberOfCells() override { return static_cast<int>(mDataList.size()); }
    float GetCellViewSize(int dataIndex) override;
    Ref<CellView> GetCellView(int dataIndex) override;

private:
    struct CellViewRankRewardData {
        int TierLevel = 0;
        std::vector<const SORankData*> Data_RankRewardDatas;
    };
    // The scroll positions between which the background has one colour.
    struct TierScrollData {
        float MinValue = 0;
        float MaxValue = 0;
        Color TierColor;
    };

    void OnCreated() override;
    void LoadDatas(bool scroll);
    void GroupRanks();
    void JumpToPlayer();
    Routine DoScrollUpdate();

    Ref<ListView> scroller;
    Ref<QueuePoolManager> mPoolManager;
    Template mTemplate_RankRewardItem;
    Template mTemplate_RankRewardTier;
    Ref<Image> mImage_Background;
    Ref<Object> transformUserPicket;
    Ref<Text> textPMedal;
    Ref<Object> buttonGetVip;

    std::vector<CellViewRankRewardData> mDataList;
    std::vector<TierScrollData> tierScrollDatas;
    int currentScrollIndex = 0;
    // The cell of the player's next rank, or the last one.
    int playerCell = 0;
};

}  // namespace game
