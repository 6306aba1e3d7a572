// The progress bar of a boss run, along which the player's deck travels towards the boss.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class BossTopUIRatio : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateContent();
    void UpdateStage();

private:
    void OnFirstFrame() override { UpdateContent(); }

    // In the deck's order, the leader first.
    std::vector<Ref<Image>> imageHeads;
    Ref<Image> imageHeadBoss;
    Ref<Object> transformHeadGroup;
    // Where that marker stands in each fight.
    std::vector<Ref<Object>> headGroupTargetList;
    Ref<Text> textPCurrentStage;
    Ref<Image> imageCurrentStageGauge;
};

}  // namespace game
