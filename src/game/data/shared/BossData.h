// How all players together have fared against one boss. Change it with DownloadAndUploadData.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class BossData : public Record<BossData> {
public:
    // The share of the tries that were won, in per cent; 0 before the first.
    double WinRate() const { return TryCount == 0 ? 0 : 100.0 * SuccessCount / TryCount; }

    int BossIndex = 0;
    int TryCount = 0;
    int SuccessCount = 0;
    bool Beat = false;

private:
    void List(Fields& field) override {
        field("BossIndex", BossIndex);
        field("TryCount", TryCount);
        field("SuccessCount", SuccessCount);
        field("Beat", Beat);
    }
};

}  // namespace game
