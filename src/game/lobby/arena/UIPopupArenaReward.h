// What an arena run pays for each number of wins.
#pragma once

#include "game/app/ui/UIPopup.h"

namespace game {

class UIPopupArenaReward : public UIPopup {
public:
    // Unless it is open already.
    static void Open();

    void Bind(Binder& bind) override;

private:
    void OnCreated() override;

    // The table that the arena's stage pays by.
    std::string stageRewardList;
    Template tileTemplate;
    Ref<Object> tiles;
};

}  // namespace game
