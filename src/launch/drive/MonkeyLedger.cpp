/*
 * Keeps, for each account, the saves of its record that reached the device's file and were not yet
 * settled by the store, and turns them at the end of a run into the record that the account is
 * owed. Kept adds saves as they appear in the file, and Answered takes them out as the store takes
 * or refuses them. RunEnded lays what is left over the stored record. CheckRead and CheckWaiting
 * then compare that debt with what a later start reads, or with what the store and the file still
 * hold, and throw at a loss.
 */
#include "launch/drive/MonkeyLedger.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <optional>

#include "backend/Backend.h"
#include "backend/Text.h"
#include "backend/database/Tree.h"
#include "launch/drive/Words.h"

namespace launch {
namespace {

using nlohmann::json;

constexpr const char* recordInstance = "unique-static-a";

// Empty keys stand for the whole record: the segments db, unique-static-a, UserData, u1, CardData,
// 3 give uid u1 and keys CardData and 3, while a path that stops at u1 gives no keys.
struct RecordNode {
    std::string uid;
    std::vector<std::string> keys;
};

// For a save of a player's record: whose it is, and the keys of the node within it.
std::optional<RecordNode> RecordNodeOf(const std::string& target) {
    std::vector<std::string> segments;
    try {
        segments = backend::Split(backend::Target(target).path, '/');
    } catch (const std::exception&) {
        return {};
    }
    if (segments.size() < 4 || segments[0] != "db" || segments[1] != recordInstance || segments[2] != "UserData")
        return {};
    return RecordNode{segments[3], {segments.begin() + 4, segments.end()}};
}

// Saves are matched by target and body, so a query that differs between the sent and the kept form
// must not count. Without a '?' the whole target is returned.
std::string WithoutQuery(const std::string& target) {
    return target.substr(0, target.find('?'));
}

// As "Stamp: 12.3" gives it; none for a save without one, or one that does not read.
cloud::WriteStamp StampOf(const cloud::Request& request) {
    const auto header = std::ranges::find(request.headers, "Stamp", &std::pair<std::string, std::string>::first);
    if (header == request.headers.end()) return {};
    cloud::WriteStamp stamp;
    // Both numbers must be read: "12.3" gives signIn 12 and write 3, but "12" would fill signIn
    // alone, so a fresh stamp is returned instead of the half-filled one.
    if (std::sscanf(header->second.c_str(), "%" SCNd64 ".%" SCNd64, &stamp.signIn, &stamp.write) != 2) return {};
    return stamp;
}

// What a player would call a loss: the balances, what runs and purchases have paid, and each card's class.
std::vector<std::string> Losses(const json& owed, const json& record) {
    // A null record, as of an account with nothing stored, counts as an empty one, since value()
    // throws on anything but an object.
    const json& now = record.is_object() ? record : json::object();
    std::vector<std::string> lost;
    for (const char* amount : {"Coin", "Crystal", "Wing", "Medal", "MMR", "FinalWinCount", "WinCount"}) {
        // Only a fall is a loss: 30 Coin where 50 were owed gives "Coin 30 of 50", while 60
        // passes.
        if (now.value(amount, 0) < owed.value(amount, 0))
            lost.push_back(fmt::format("{} {} of {}", amount, now.value(amount, 0), owed.value(amount, 0)));
    }
    for (const char* flag : {"Vip", "HasBossTicket"}) {
        if (owed.value(flag, false) && !now.value(flag, false)) lost.push_back(flag);
    }
    const json noCards = json::array();
    const json& cards = now.contains("CardData") ? now["CardData"] : noCards;
    for (const json& card : owed.contains("CardData") ? owed["CardData"] : noCards) {
        // The two defaults differ so that cards without an "i" never match each other.
        const auto same =
            std::ranges::find_if(cards, [&](const json& other) { return other.value("i", -1) == card.value("i", -2); });
        // A missing card is judged as level 0 and not owned, so it is a loss only if the owed one
        // had more than that.
        const json found = same == cards.end() ? json::object() : *same;
        if (found.value("lv", 0) < card.value("lv", 0) || found.value("mt", 0) < card.value("mt", 0) ||
            (card.value("own", false) && !found.value("own", false))) {
            lost.push_back(fmt::format("card {} of {}", found.dump(), card.dump()));
        }
    }
    return lost;
}

}  // namespace

bool MonkeyLedger::Save::IsWithin(const Save& outer) const {
    // The size is compared first, as std::equal would otherwise read past the end of the shorter
    // keys. An outer save of the whole record has no keys and so contains every other.
    return keys.size() >= outer.keys.size() && std::equal(outer.keys.begin(), outer.keys.end(), keys.begin());
}

// The store refuses a stamped save once it has taken a later one of the record, and taking it again changes nothing.
bool MonkeyLedger::Save::IsPassedBy(const cloud::WriteStamp& stored) const {
    return stamp.IsSet() && stamp <= stored;
}

void MonkeyLedger::Answered(const cloud::Request& request, const cloud::Response& response) {
    const std::optional<RecordNode> node = request.method == "PUT" ? RecordNodeOf(request.target) : std::nullopt;
    if (!node) return;
    const bool stored = response.Ok();
    // As the game drops a save whose refusal no sending again can cure.
    const bool refused = !stored && !response.IsPassing() && response.status != cloud::Response::Unauthorized;
    // Any other failure leaves the save waiting, because it may still be sent again.
    if (!stored && !refused) return;
    const Save answered{WithoutQuery(request.target), request.body, node->keys, StampOf(request)};
    std::vector<Save>& saves = unstored[node->uid];
    cloud::WriteStamp& passed = storedUpTo[node->uid];
    if (stored) passed = std::max(passed, answered.stamp);
    const auto same = std::ranges::find_if(
        saves, [&](const Save& save) { return save.target == answered.target && save.body == answered.body; });
    // Without a match this is the number of saves, so a stored answer then clears every waiting
    // save within its node. With Coin, CardData/3 and CardData waiting, storing the last leaves
    // only Coin.
    const auto at = same - saves.begin();
    std::vector<Save> left;
    for (std::ptrdiff_t i = 0; i < std::ssize(saves); ++i) {
        // Saves leave in order, so a stored one has taken the place of every older one of its node that still waits.
        if (i == at || (stored && i < at && saves[i].IsWithin(answered)) || saves[i].IsPassedBy(passed)) continue;
        left.push_back(std::move(saves[i]));
    }
    saves = std::move(left);
}

void MonkeyLedger::Kept(const std::vector<cloud::KeptWrite>& file) {
    // Each entry of the last file cancels one equal entry of this one, so only new arrivals go on.
    // Otherwise a save already answered, but still listed in the file, would be owed again.
    std::vector<cloud::KeptWrite> seen = lastFile;
    for (const cloud::KeptWrite& write : file) {
        if (const auto before = std::ranges::find(seen, write); before != seen.end()) {
            seen.erase(before);
            continue;
        }
        const std::optional<RecordNode> node = RecordNodeOf(write.target);
        if (!node) continue;
        Save save{WithoutQuery(write.target), write.body, node->keys, write.stamp};
        // A file that a full device could not rewrite still holds saves that the store has taken since.
        if (save.IsPassedBy(storedUpTo[node->uid])) continue;
        std::vector<Save>& saves = unstored[node->uid];
        if (std::ranges::none_of(
                saves, [&](const Save& each) { return each.target == save.target && each.body == save.body; })) {
            saves.push_back(std::move(save));
        }
    }
    lastFile = file;
}

void MonkeyLedger::RunEnded(backend::Backend& store, const std::string& how) {
    const std::string when = fmt::format("run {} ended in a {}", ++runsEnded, how);
    // An account whose saves have all been stored still has an entry here, with an empty list, and
    // is owed its stored record.
    for (const auto& [uid, saves] : unstored) {
        json record = StoredWith(store, uid, saves);
        if (!record.is_null()) owed[uid] = {std::move(record), when};
    }
}

bool MonkeyLedger::Owes(const std::string& uid) const {
    return owed.contains(uid);
}

void MonkeyLedger::CheckRead(const std::string& uid, const json& record) {
    const auto found = owed.find(uid);
    if (found == owed.end()) return;
    // The debt is taken out before it is judged, so one read settles it even when the check
    // throws.
    const Owed due = std::move(found->second);
    owed.erase(found);
    ThrowAtLosses(due, record, "the record read at the next start");
}

void MonkeyLedger::CheckWaiting(backend::Backend& store, const std::vector<cloud::KeptWrite>& file,
                                const std::string& signedIn) {
    for (const auto& [uid, due] : owed) {
        // The signed-in account is left to CheckRead, which judges the record that the boot read.
        if (uid == signedIn) continue;
        std::vector<Save> waiting;
        // Of the saves still unsettled, only those the file holds now count; one that is in
        // neither the file nor the store shows up as a loss. The debt itself stays until the
        // account's record is read.
        std::ranges::copy_if(unstored[uid], std::back_inserter(waiting), [&](const Save& save) {
            return std::ranges::any_of(file, [&](const cloud::KeptWrite& write) {
                return WithoutQuery(write.target) == save.target && write.body == save.body;
            });
        });
        ThrowAtLosses(due, StoredWith(store, uid, waiting), fmt::format("the store and the file, for {},", uid));
    }
}

json MonkeyLedger::StoredWith(backend::Backend& store, const std::string& uid, const std::vector<Save>& saves) {
    const backend::Response stored = store.Get(recordInstance, "UserData/" + uid);
    // A failed read must not pass for an empty record, which would look like the loss of
    // everything.
    if (stored.status != 200) throw CommandError("the store answered {}: {}", stored.status, stored.body);
    backend::Json record = backend::ParseStored(stored.body);
    // Oldest first, so the latest save of a node wins: 10 Coin stored, with saves of 20 and then
    // 30 waiting, gives 30.
    for (const Save& save : saves) backend::Replace(record, save.keys, backend::ParseStored(save.body));
    backend::Prune(record);
    return json::parse(record.dump());
}

void MonkeyLedger::ThrowAtLosses(const Owed& owed, const json& record, const std::string& what) {
    if (const std::vector<std::string> lost = Losses(owed.record, record); !lost.empty())
        throw CommandError("{} lost what was owed when {}: {}", what, owed.when, fmt::join(lost, ", "));
}

}  // namespace launch
