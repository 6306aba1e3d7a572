/*
 * Keeps each player's place in the calendar as a string of digits, one for each day claimed,
 * beside the number of the day last claimed. The length of that string picks the next pair of
 * rewards. A claim rolls the chosen reward, stores the longer string and remembers the answer in
 * one transaction. Listing and claiming both go through LoadProgress, which starts a finished
 * calendar over, so they agree on where the player stands.
 */
#include "backend/game/Calendar.h"

#include "backend/Refusal.h"
#include "backend/game/AnsweredRequests.h"
#include "backend/game/League.h"
#include "backend/game/Shop.h"
#include "rules/TableFile.h"

namespace backend {
namespace {

constexpr std::string_view claimKind = "reward/daily/get";

// The game's numbers for the types of reward; the first four are those of rules::SingleType.
constexpr int cardReward = 4;
constexpr int itemReward = 5;

// The order of the choices gives each type its number: "Wing" is read as 2 and cast straight to a
// SingleType, while "Card" and "Item" must match the two constants above. A row that names an
// unknown box or an uncollectable head stops the loading with its place in the file.
rules::Item ReadReward(const YAML::Node& row, const rules::HeadTable& heads, const rules::Catalogue& catalogue) {
    const int type = rules::ReadChoice(row["type"], {"Coin", "Crystal", "Wing", "SpecialCardReward", "Card", "Item"});
    if (type == itemReward) {
        const rules::Item* item = catalogue.Find(row["product"].as<std::string>());
        if (!item || item->ItemType != rules::ItemType::Item) throw YAML::Exception(row.Mark(), "no such box");
        return *item;
    }
    const int amount = row["amount"].as<int>();
    if (type == cardReward) {
        const rules::HeadInfo* head = heads.Find(row["head"].as<int>());
        if (!head || !head->IsCollectable) throw YAML::Exception(row.Mark(), "no such collectable head");
        return {.ItemType = rules::ItemType::Card, .CardIndex = head->Index, .CardAmount = amount};
    }
    return {.ItemType = rules::ItemType::Single,
            .SingleType = static_cast<rules::SingleType>(type),
            .SingleAmount = amount};
}

Json Describe(const rules::Item& item) {
    const auto entry = [&](int type, int amount) {
        return Json{{"type", type}, {"amount", amount}, {"index", item.CardIndex}, {"productId", item.ProductID}};
    };
    switch (item.ItemType) {
        case rules::ItemType::Single: return entry(static_cast<int>(item.SingleType), item.SingleAmount);
        case rules::ItemType::Card: return entry(cardReward, item.CardAmount);
        // ReadReward yields only three kinds of item, so what is left is a box, given singly and
        // named by its product id.
        default: return entry(itemReward, 1);
    }
}

}  // namespace

struct Calendar::Progress {
    // One digit for each day claimed: which of its rewards was taken.
    std::string history;
    bool claimedToday = false;
};

Calendar::Calendar(Store& store, const Clock& clock, const rules::HeadTable& heads, const rules::Catalogue& catalogue,
                   const std::filesystem::path& file)
    : store(store), clock(clock), heads(heads) {
    rules::ReadTableFile(file, [&](const YAML::Node& rows) {
        for (const YAML::Node& row : rows) {
            days.push_back({ReadReward(row[0], heads, catalogue), ReadReward(row[1], heads, catalogue)});
        }
        // Claim takes an entry of `days` without a check of its own, so an empty table must fail
        // here.
        if (days.empty()) throw std::runtime_error("the calendar has no days");
    });
}

Json Calendar::List(const Caller& caller) {
    // Integer division gives every moment between two midnights UTC the same number.
    const std::int64_t today = clock() / day;
    Progress progress;
    store.Read([&](Sql& sql) { progress = LoadProgress(sql, caller, today); });

    Json answer;
    for (const auto& rewards : days)
        answer["rewards"].push_back(Json::array({Describe(rewards[0]), Describe(rewards[1])}));
    // Points at today's pair whether or not it has been claimed. With three digits, the last added
    // today, it is 3 - 1 = 2; tomorrow the same three digits give 3.
    answer["index"] = progress.history.size() - progress.claimedToday;
    answer["history"] = Json::array();
    for (const char choice : progress.history) answer["history"].push_back(choice - '0');
    return answer;
}

Json Calendar::Claim(const Caller& caller, const Json& body, std::string_view requestId, rules::Dice dice) {
    const int choice = IntField(body, "kind", 0, 1);
    const std::int64_t today = clock() / day;
    const int level = StandingOf(store, caller).level;

    std::string answer;
    store.Write([&](Transaction& transaction) {
        caller.AdmitWrite(transaction);
        // Looked for before the day is checked, since the repeat of a claim that succeeded would
        // otherwise meet the conflict below instead of its reward.
        if (auto earlier = EarlierAnswer(transaction, caller, claimKind, requestId)) {
            answer = std::move(*earlier);
            return;
        }
        // A device's kept claim that this no longer remembers, or never had, would otherwise be granted as today's.
        if (FlagField(body, "again")) throw Refusal(Status::NotFound, "that claim has no answer to give again");
        const Progress progress = LoadProgress(transaction, caller, today);
        if (progress.claimedToday) throw Refusal(Status::Conflict, "today's reward has been claimed");

        // In range because, with today unclaimed, LoadProgress returns a history shorter than the
        // calendar, and IntField keeps `choice` to 0 or 1.
        const rules::Item& item = days[progress.history.size()][choice];
        answer = GrantAnswer(item, rules::Open(item, level, heads, dice)).dump();
        transaction.Run(
            "INSERT INTO calendars VALUES ($1, $2, $3) ON CONFLICT (uid) DO UPDATE SET history = excluded.history, "
            "last_day = excluded.last_day",
            {caller.uid, progress.history + std::to_string(choice), today});
        RememberAnswer(transaction, caller, claimKind, requestId, answer);
    });
    return ParseStored(answer);
}

// A history longer than the table is cut to its length, so a shortened calendar cannot lead past
// its end. A full history stays visible for the rest of the day that completed it and reads as
// empty afterwards, though the stored row changes only with the next claim. A stored day later
// than today counts as claimed, so a clock set back opens no second claim.
Calendar::Progress Calendar::LoadProgress(Sql& sql, const Caller& caller, std::int64_t today) const {
    const auto row = sql.One("SELECT history, last_day FROM calendars WHERE uid = $1", {caller.uid});
    if (!row) return {};
    Progress progress{row->Text(0).substr(0, days.size()), row->Number(1) >= today};
    if (!progress.claimedToday && progress.history.size() == days.size()) progress.history.clear();
    return progress;
}

}  // namespace backend
