// What the game server has granted the player.
#pragma once

#include "game/data/player/CardRewardData.h"
#include "game/data/record/NetworkDataList.h"
#include "rules/Catalogue.h"

namespace game {

class IAPResponse : public Record<IAPResponse> {
public:
    rules::ItemType ItemType = rules::ItemType::Package;
    std::string ProductID;
    bool ShowPopupOnReceive = false;
    // Shown briefly, with no box to open.
    bool IsSummary = false;
    int Coin = 0;
    int Crystal = 0;
    int Wing = 0;
    bool Vip = false;
    bool Royal = false;
    int SpecialCardReward = 0;
    NetworkDataList<CardRewardData> Card;

private:
    // Reading also refuses a head that the player can have no card of.
    void List(Fields& field) override;
};

}  // namespace game
