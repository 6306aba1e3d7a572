/*
 * Fills a popup with one tile for each row of the reward table that stageRewardList names. The
 * tiles are built once, on creation, and take no later updates.
 */
#include "game/lobby/arena/UIPopupArenaReward.h"

#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/battle/stage/reward/StageReward.h"

namespace game {
namespace {

class ArenaRewardTile : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("textWins", textWins);
        bind.Field("textCoins", textCoins);
        bind.Field("textCardReward", textCardReward);
        bind.Field("picture", picture);
    }

    void Show(int wins, const StageReward& reward) {
        textWins->text = Localize("SCENE_ARENA_Wins", wins);
        textCoins->text = std::to_string(reward.Gold);
        textCardReward->text = std::to_string(reward.CardReward);
        // Without an item the picture keeps whatever the template put there. With one, that is
        // cleared first, so that the two do not overlap.
        if (!reward.item) return;
        picture->DestroyChildren();
        reward.item->GetItemImage().Instantiate(picture);
    }

private:
    Ref<Text> textWins;
    Ref<Text> textCoins;
    Ref<Text> textCardReward;
    Ref<Object> picture;
};

}  // namespace

REGISTER_COMPONENT(ArenaRewardTile);
REGISTER_COMPONENT(UIPopupArenaReward);

void UIPopupArenaReward::Open() {
    if (!UIPopupNavigation::CheckIsActive("ArenaReward")) UIPopupNavigation::Push("ArenaReward");
}

void UIPopupArenaReward::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Required("stageRewardList", stageRewardList);
    bind.Required("tileTemplate", tileTemplate);
    bind.Field("tiles", tiles);
}

void UIPopupArenaReward::OnCreated() {
    // A row's place in the table is its number of wins, so the first row is what a run without a
    // win pays, and the order of the rows matters.
    int wins = 0;
    for (const StageReward& reward : Content::Load(stageRewardList).As<std::vector<StageReward>>())
        tileTemplate.Instantiate<ArenaRewardTile>(tiles)->Show(wins++, reward);
}

}  // namespace game
