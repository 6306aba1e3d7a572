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
    DailyRewardReceiveRequest(const DailyRewardData& today, int kind)
        : DailyRewardReceiveRequest(kind, today.Datas.at(kind)->Type) {}

    // The grant goes into the player's record, and is shown. It is refused while an earlier day's claim is unsettled.
    Task SendRequest() const;
    // With the calendar, of which `claimedDays` days are claimed: a claim kept from before is forgotten if the server
    // never had it or no longer answers it, or else sent again under its id to be answered as it was, so that its grant
    // is applied once, and on its own day only marks that day claimed. It is never made anew.
    static void SettlePendingClaim(int claimedDays);

private:
    DailyRewardReceiveRequest(int kind, RewardType type) : type(type), kind(kind) {}

    // Made under the id `id` on the game day `day`.
    Task Claim(const std::string& id, int day) const;
    void List(Fields& field) override;

    RewardType type;
    int kind;
    // A kept claim sent again is to be answered as it was, or refused; never made anew, as today's.
    bool answeredOnly = false;
};

}  // namespace game
