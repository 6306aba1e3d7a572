// The popup that shows a grant: a box to open, a screen for each thing in it, and a summary. The short presentation has
// only the screens. It gives nothing itself, for the record holds the grant already. In a battle it leads to the lobby.
#pragma once

#include <map>

#include "game/app/ui/UIPopup.h"
#include "game/data/player/CardData.h"
#include "game/economy/grants/IAPResponse.h"

namespace engine {
class GridLayout;
}

namespace game {

class RewardBox;
class RewardItemAnimation;
class RewardResultItemAnimation;
class UIButton;

class UiViewRewardOpen : public UIPopup {
public:
    void Bind(Binder& bind) override;

    // `cards` are the granted heads' cards as they were before the grant, by head. Call it before the first frame.
    void UpdateContent(const IAPResponse& response, bool isSummary, std::map<int, CardData> cards);
    void MoveNextStep();
    // The box has burst.
    void FadeWhite();

    const CardData& CardBefore(int head) const { return cardsBefore.at(head); }

private:
    enum class Step { Box, Items, Result, Close, Closed };

    // The two templates of one kind of thing.
    struct Kind {
        void Bind(Binder& bind);

        Template step;
        Template tile;
    };
    // How a summary of up to that many tiles is laid out.
    struct GridRow {
        void Bind(Binder& bind);

        int upTo = 0;
        // From one tile's centre to the next.
        Vec2 spacing{0};
        int columns = 0;
        float tileScale = 1;
        float gridY = 0;
    };

    void OnFirstFrame() override { MoveNextStep(); }

    template <class StepClass, class TileClass, class... Content>
    Ref<TileClass> Add(const Kind& kind, const Content&... content);
    void SetElementRatio();
    // False when every step has been passed.
    bool PlayNextItem();
    void ShowResult();
    void Close();

    Ref<RewardBox> canvasStep1BoxOpen;
    Ref<Object> canvasStep2ItemOpen;
    Ref<Object> canvasStep3Result;
    Ref<GridLayout> gridLayoutGroup;
    Ref<UIButton> btnClose;
    Ref<Image> imageFade;
    Kind wing, coin, crystal, specialCardReward, vip, royal, card, legendCard;
    std::vector<GridRow> gridRows;

    IAPResponse grant;
    std::map<int, CardData> cardsBefore;
    bool isShort = false;
    // What the next MoveNextStep does.
    Step currentStep = Step::Box;
    std::vector<Ref<RewardItemAnimation>> rewardItemAnimationList;
    std::vector<Ref<RewardResultItemAnimation>> rewardResultItemAnimationList;
};

}  // namespace game
