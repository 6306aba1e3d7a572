// Fetching the daily-reward calendar from the game server, and claiming today's reward.
#pragma once

#include "game/app/network/DailyRewardData.h"
#include "game/app/network/ServerRequest.h"

namespace game {

class DailyRewardListRequest : public ServerRequest {
public:
    using OnCalendar = std::function<void(const NetworkDataList<DailyRewardData>& days, int today)>;

    Task SendRequest(OnCalendar actionSuccess, OnText actionFail) const;

private:
    void List(Fields& field) override;
};

class DailyRewardReceiveRequest : public ServerRequest {
public:
    // `kind` is the position of the chosen reward among today's.
    DailyRewardReceiveRequest(const DailyRewardData& today, int kind) : type(today.Datas.at(kind)->Type), kind(kind) {}

    // The grant goes into the player's record, and is shown.
    Task SendRequest() const;

private:
    void List(Fields& field) override;

    RewardType type;
    int kind;
};

}  // namespace game
