// The attendance calendar. A player takes one of the day's two rewards and moves on to the next day at 00:00 UTC; a
// missed day is not lost, and after the last one the calendar starts over.
#pragma once

#include "backend/Clock.h"
#include "backend/Json.h"
#include "backend/accounts/Caller.h"
#include "backend/store/Store.h"
#include "rules/Box.h"

namespace backend {

class Calendar {
public:
    Calendar(Store& store, const Clock& clock, const rules::HeadTable& heads, const rules::Catalogue& catalogue,
             const std::filesystem::path& file);

    Json List(const Caller& caller);
    // A claim repeated under its request id gets the first answer again, so that a lost answer loses no reward.
    Json Claim(const Caller& caller, const Json& body, std::string_view requestId, rules::Dice dice);

private:
    struct Progress;
    Progress LoadProgress(Sql& sql, const Caller& caller, std::int64_t today) const;

    Store& store;
    const Clock& clock;
    const rules::HeadTable& heads;
    std::vector<std::array<rules::Item, 2>> days;
};

}  // namespace backend
