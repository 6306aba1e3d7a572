/*
 * Compares two JSON records and tells whether the stored one has gone further. Counters come
 * first, then the box lists, the daily claim, the cards and the wing time, and the first sign of
 * progress settles the answer. The small readers turn a missing or mistyped entry into zero, an
 * empty list or no time.
 */
#include "game/app/network/RecordProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/data/Util.h"

namespace game {
namespace {

// The record must be a JSON object, as value() throws on anything else; IsBehind checks that
// before it calls a helper.
int Count(const Json& record, const char* key) {
    const Json& value = record.value(key, Json());
    return value.is_number_integer() ? value.get<int>() : 0;
}

std::vector<Json> Items(const Json& record, const char* key) {
    const Json& value = record.value(key, Json());
    return value.is_array() ? value.get<std::vector<Json>>() : std::vector<Json>();
}

bool Holds(const std::vector<Json>& items, const Json& item) {
    return std::ranges::find(items, item) != items.end();
}

// Looks one way only: a record with 1 and 2 is behind a stored list of 2 and 3, because of the 3,
// but not behind one that holds just 2.
bool HasMore(const Json& record, const Json& stored, const char* list) {
    const std::vector<Json> own = Items(record, list);
    return std::ranges::any_of(Items(stored, list), [&](const Json& item) { return !Holds(own, item); });
}

// The latest claim that the store holds is one that the record never heard of.
bool ClaimedSince(const Json& record, const Json& stored) {
    const Json& latest = stored.value("DailyRewardClaim", Json());
    if (!latest.is_string()) return false;
    std::vector<Json> own = Items(record, "EarlierDailyRewardClaims");
    // The record's own latest claim joins the earlier ones, so a store that still stands at that
    // claim is not ahead.
    own.push_back(record.value("DailyRewardClaim", Json()));
    return !Holds(own, latest);
}

// A card is owned, and raised a class, for good.
bool ClassedUpSince(const Json& record, const Json& stored) {
    const std::vector<Json> own = Items(record, "CardData");
    return std::ranges::any_of(Items(stored, "CardData"), [&](const Json& card) {
        // The two defaults differ so that cards without "i" never match each other.
        const auto same = [&](const Json& each) { return each.value("i", -1) == card.value("i", -2); };
        const auto found = std::ranges::find_if(own, same);
        // A stored card with no counterpart in the record does not count as progress here.
        if (found == own.end()) return false;
        return card.value("lv", 0) > found->value("lv", 0) || (card.value("own", false) && !found->value("own", false));
    });
}

std::optional<double> WingDue(const Json& record) {
    const Json& due = record.value("WingPayTimeStamp", Json());
    return due.is_string() ? Util::ParseTimeStamp(due.get<std::string>()) : std::nullopt;
}

// A wing spent from a full count is due a wing's time later, which a faster pace may bring before the one due earlier.
bool WingsPaidSince(const Json& record, const Json& stored) {
    // Due times are compared only while both records agree on this flag, and so on one pace.
    if (record.value("Royal", false) != stored.value("Royal", false)) return false;
    const std::optional<double> own = WingDue(record);
    const std::optional<double> since = WingDue(stored);
    // Both times must be readable, and equal ones are no progress.
    return own && since && *since > *own;
}

}  // namespace

bool IsBehind(const Json& record, const Json& stored) {
    if (!record.is_object() || !stored.is_object()) return false;
    for (const char* counter : {"WinCount", "LoseCount", "FinalWinCount", "MaxLevel"}) {
        if (Count(stored, counter) > Count(record, counter)) return true;
    }
    return HasMore(record, stored, "OpenedRankBoxes") || HasMore(record, stored, "OpenedPremiumRankBoxes") ||
           ClaimedSince(record, stored) || ClassedUpSince(record, stored) || WingsPaidSince(record, stored);
}

}  // namespace game
