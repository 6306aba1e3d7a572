// The odds of every box that holds cards, worked out for the player's level by the rules that the server rolls by.
#pragma once

#include "game/app/ui/UIPopup.h"
#include "game/data/tables/SOItem.h"

namespace game {

class UIPopupBoxProb : public UIPopup {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreated() override;

    std::vector<SOItem> boxes;
    Template rowTemplate;
    Ref<Object> rowParent;
};

}  // namespace game
