#include "backend/database/Database.h"

#include <algorithm>
#include <climits>

#include "backend/Refusal.h"
#include "backend/accounts/Secrets.h"
#include "backend/database/Records.h"
#include "backend/database/Summary.h"
#include "backend/database/Tree.h"

namespace backend {
namespace {

constexpr int maxQueryCount = 10;
// The game keys a clear by the server's time, as it learnt it at sign-in and carried it forward since; a save that
// waited on the device may come later.
constexpr Millis clearAtMostBehind = 5 * minute;
constexpr Millis clearAtMostAhead = 10'000;

void Require(bool allowed, const char* otherwise = "that is not yours") {
    if (!allowed) throw Refusal(Status::Forbidden, otherwise);
}

bool Owns(const Caller& caller, const Place& place) {
    using enum RecordKind;
    const bool personal =
        place.kind == Private || place.kind == Player || place.kind == Summary || place.kind == RankingEntry;
    return personal && place.Key() == caller.uid;
}

// A banned player's game reads only what it needs to show the ban.
bool MayRead(const Caller& caller, const Place& place) {
    using enum RecordKind;
    return Owns(caller, place) || place.kind == Published || place.kind == BossCounters ||
           (place.kind == Summary && !caller.banned);
}

bool MayWrite(const Caller& caller, const Place& place) {
    return Owns(caller, place) || (place.kind == RecordKind::BossCounters && place.inside.size() == 1) ||
           (place.kind == RecordKind::BossClear && place.inside.empty());
}

std::string ETagOf(std::string_view text) {
    return '"' + Digest(text) + '"';
}

std::optional<std::int64_t> SequenceOf(const Request& request) {
    const std::string_view header = request.Header("Sequence");
    if (header.empty()) return {};
    if (const auto sequence = WholeNumber(header)) return sequence;
    throw Refusal(Status::Malformed, "Sequence must be a whole number");
}

// "Stamp: 12.3" is the third write of the account's twelfth sign-in. A device may send a write again under a later
// sign-in than the one that made it, but never under an earlier one.
std::optional<RowStamp> StampOf(const Request& request, const Caller& caller) {
    const std::string_view header = request.Header("Stamp");
    if (header.empty()) return {};
    const std::size_t dot = header.find('.');
    const auto signIn = WholeNumber(header.substr(0, dot));
    const auto write = dot == header.npos ? std::nullopt : WholeNumber(header.substr(dot + 1));
    if (!signIn || !write || *signIn < 1) throw Refusal(Status::Malformed, "Stamp is a sign-in and a write: 12.3");
    if (*signIn > caller.signIn) throw Refusal(Status::Malformed, "Stamp names a later sign-in than the token's");
    return RowStamp{*signIn, *write, true};
}

// What the row's stamp becomes. A write without a stamp comes from a device that gives none, and is taken; it still
// raises the stamp to its sign-in's, so that no stamped write that an earlier sign-in kept undoes it.
RowStamp StampFor(const Caller& caller, const Place& place, const std::optional<RowStamp>& stamp) {
    if (!Owns(caller, place)) return {};
    return stamp ? *stamp : RowStamp{caller.signIn, 0, false};
}

// Only a player who is not banned gets to write, so these are the stored values.
void KeepBanFields(Json& record, const Caller& caller) {
    if (!record.is_object()) throw Refusal(Status::Malformed, "a player record is an object");
    if (record.contains("Banned")) record["Banned"] = false;
    if (record.contains("BanReason") || !caller.banReason.empty()) record["BanReason"] = caller.banReason;
}

// The record as it is to be stored.
Json Vetted(const Place& place, Json record, const Caller& caller) {
    if (record.is_null() && place.kind != RecordKind::BossClear) return record;
    switch (place.kind) {
        case RecordKind::Player: KeepBanFields(record, caller); return record;
        case RecordKind::Summary: return CheckedSummary(record, caller.uid);
        case RecordKind::RankingEntry:
        case RecordKind::BossClear:
            return Json::object({{"UserDataMin", CheckedSummary(Field(record, "UserDataMin"), caller.uid)}});
        default: return record;
    }
}

// Nearly all writes are a whole player record that needs no correcting. Such a one is stored as it came, without being
// taken apart and without a look at the one before.
std::optional<PackedRecord> AsEverydaySave(const Place& place, const std::string& body, const Caller& caller) {
    if (place.kind != RecordKind::Player || !place.inside.empty()) return {};
    const Json outline = SkimUntrusted(body, {watchedKey, "Banned", "BanReason"});
    if (!outline.value(watchedKey, Json()).is_string() || Vetted(place, outline, caller) != outline) return {};
    return PackedRecord(place, outline, body);
}

constexpr std::string_view bossCounters[] = {"BossIndex", "TryCount", "SuccessCount", "Beat"};

// The counters as they are to be stored. Only these are guarded; whatever else an operator keeps beside them stays as
// it was, whatever the player sent in its place.
Json CountedBoss(const Json& before, const Json& after) {
    Require(before.is_object(), "there is no such boss");
    Require(after.is_object(), "a write counts one try or one success");
    Json tried = before;
    tried["TryCount"] = IntField(before, "TryCount", 0, INT_MAX - 1) + 1;
    Json beaten = before;
    beaten["SuccessCount"] = IntField(before, "SuccessCount", 0, INT_MAX - 1) + 1;
    beaten["Beat"] = true;
    const auto sameCounters = [&](const Json& expected) {
        return std::ranges::all_of(bossCounters, [&](std::string_view key) {
            return NodeAt(after, Path{std::string(key)}) == NodeAt(expected, Path{std::string(key)});
        });
    };
    if (sameCounters(tried)) return tried;
    Require(sameCounters(beaten), "a write counts one try or one success");
    return beaten;
}

// The record's path is common-dynamic/{major}/BossRankData/{boss}/{time}.
void CheckBossClear(Sql& sql, const Path& record, const Json& stored, Millis now) {
    const auto time = WholeNumber(record[4]);
    Require(time && *time >= now - clearAtMostBehind && *time <= now + clearAtMostAhead,
            "the key must be the present time");
    const Json bosses = LoadRecord(sql, {record[0], record[1], "BossData"});
    const Json index = *WholeNumber(record[3]);
    Require(std::any_of(bosses.begin(), bosses.end(),
                        [&](const Json& boss) { return NodeAt(boss, Path{"BossIndex"}) == index; }),
            "there is no such boss");
    Require(stored.is_null(), "that entry exists");
}

}  // namespace

Response Database::Read(const Caller& caller, const Path& path) {
    const Place place(path);
    Require(MayRead(caller, place));
    Json record;
    store.Read([&](Sql& sql) { record = LoadRecord(sql, place.record); });
    const std::string text = NodeAt(record, place.inside).dump();
    return {.body = text, .etag = ETagOf(text)};
}

Response Database::Query(const Path& path, const Target& target) {
    const auto parameter = [&](const char* name) { return target.query.contains(name) ? target.query.at(name) : ""; };
    const auto count = WholeNumber(parameter("last"));
    if (!count || *count == 0 || parameter("orderBy").empty()) {
        throw Refusal(Status::Malformed, "a query has orderBy and last");
    }

    Path anyChild = path;
    anyChild.push_back("0");
    const Place child(anyChild);
    Require(child.inside.empty() && (child.kind == RecordKind::RankingEntry || child.kind == RecordKind::BossClear));
    const bool byKey = parameter("orderBy") == "$key";
    Require(*count <= maxQueryCount && (byKey || Split(parameter("orderBy"), '/') == scoreKeys),
            "only the last ten by key or by medals can be read");

    // Bots have medals, but no keys that mean anything.
    const StandIns standIns = child.kind == RecordKind::RankingEntry && !byKey ? rankingStandIns(clock()) : StandIns();
    Response response;
    store.Read([&](Sql& sql) {
        response.body = LoadLast(sql, path, byKey ? Order::ByKey : Order::ByScore, int(*count), standIns);
    });
    return response;
}

void Database::Write(const Caller& caller, const Path& path, const Request& request) {
    const Place place(path);
    Require(MayWrite(caller, place));
    const auto sequence = SequenceOf(request);
    const RowStamp stamp = StampFor(caller, place, StampOf(request, caller));
    const std::string_view ifMatch = request.Header("If-Match");
    Require(place.kind != RecordKind::BossCounters || !ifMatch.empty(), "boss counters are written with If-Match");
    const Millis now = clock();
    const bool shared = place.kind == RecordKind::BossCounters || place.kind == RecordKind::BossClear;
    if (const std::string origin = OriginOf(request); !origin.empty())
        (shared ? sharedWrites : ownWrites).Spend(caller.uid, now);

    std::optional<PackedRecord> packed;
    if (ifMatch.empty()) packed = AsEverydaySave(place, request.body, caller);
    Json value = packed ? Json() : ParseUntrusted(request.body);

    store.Write([&](Transaction& transaction) {
        if (place.kind == RecordKind::BossClear)
            LockRecord(transaction, Path(place.record.begin(), place.record.end() - 1));
        LockRecord(transaction, place.record);
        caller.AdmitWrite(transaction, sequence);
        if (!packed) {
            Json stored = LoadRecord(transaction, place.record);
            const Json& node = NodeAt(stored, place.inside);
            if (!ifMatch.empty() && ifMatch != ETagOf(node.dump()))
                throw Refusal(Status::Stale, "the node has changed");
            if (place.kind == RecordKind::BossCounters) value = CountedBoss(node, value);
            if (place.kind == RecordKind::BossClear) CheckBossClear(transaction, place.record, stored, now);
            packed.emplace(place, Vetted(place, Rewritten(std::move(stored), place, std::move(value)), caller));
        }
        if (!packed->Save(transaction, stamp)) throw Refusal(Status::Stale, "a later write has already been stored");
        if (place.kind == RecordKind::BossClear) KeepNewestClearEach(transaction, place.record, caller.uid);
    });
}

}  // namespace backend
