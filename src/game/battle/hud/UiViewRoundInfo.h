// Everything on the HUD that says who is playing and how far the run has come: emblems, names and tiers, the round, the
// player's standing and the fight's clock. A scene shows as few or as many of each as it likes.
#pragma once

#include "game/app/ui/UIView.h"
#include "game/battle/hud/UIStatus.h"

namespace engine {
class Text;
}

namespace game {

class EmblemItem;

class UiViewRoundInfo : public Singleton<UiViewRoundInfo, UIView> {
public:
    void Bind(Binder& bind) override;

    void EnableCanvas() override;
    // Shows the start of a run.
    void UpdateContent() override;
    // Moves the opponents on by one, before the round just fought is counted.
    void UpdateEnemy();
    void UpdateCurrentRoundText();
    // Shows the round during placement and the clock during a fight.
    void SetUIMode(UIStatus status);

protected:
    // It is part of the HUD, so the navigator does not learn of it.
    void OnCreated() override;

private:
    void SetRandomFakeEmblem();
    void UpdatePlayer();
    void ShowEnemyOf(int round);
    Routine EnumRefreshTimer();

    std::vector<Ref<EmblemItem>> playerEmblemItem;
    std::vector<Ref<EmblemItem>> prevEnemyEmblemItem;
    std::vector<Ref<EmblemItem>> currentEnemyEmblemItem;
    std::vector<Ref<EmblemItem>> nextEnemyEmblemItem;
    std::vector<Ref<EmblemItem>> fakeEmblems;
    std::vector<Ref<Text>> playerNickName;
    std::vector<Ref<Text>> currentEnemyNickName;
    std::vector<Ref<Image>> imagePlayerTier;
    std::vector<Ref<Image>> imageEnemyTier;

    std::vector<Ref<Text>> textsCurrentRound;
    Ref<Text> textPTopRatio;
    Ref<Text> textPRound;
    Ref<Text> textPCurrentRound;
    Ref<Text> textPTime;
    Ref<Text> textPLeftTime;
};

}  // namespace game
