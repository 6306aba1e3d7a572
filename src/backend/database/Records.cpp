/*
 * Maps records to rows and back: a row is found by its parent, which is the joined keys above it,
 * and its name, which is the last key in a form that sorts. A change to part of a record goes
 * through LockRecord, LoadRecord and Rewritten, then into a PackedRecord, whose Save stores the
 * text. An absent row and a JSON null mean the same: loading the one gives null, and saving null
 * deletes the row.
 */
#include "backend/database/Records.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Message.h"
#include "backend/Refusal.h"
#include "backend/Text.h"
#include "backend/database/Tree.h"

namespace backend {
namespace {

std::string ParentOf(const Path& record) {
    return Join(Keys(record).first(record.size() - 1));
}

// Numbers are padded behind a mark that precedes every other key, so that the index sorts them as numbers.
std::string NameOf(const Path& record) {
    const auto number = WholeNumber(record.back());
    // 12 becomes #0000000000000000012, so that 9 sorts before it and not after. CheckSegment
    // admits no '#', so KeyOf can tell such a name by its first character.
    return number ? fmt::format("#{:019}", *number) : record.back();
}

std::string KeyOf(const std::string& name) {
    return name.starts_with('#') ? std::to_string(std::stoll(name.substr(1))) : name;
}

Json Unpacked(const std::string& text) {
    Json record = ParseStored(text);
    // An everyday player save is stored as it came, so its pruning waits until it is loaded.
    Prune(record);
    return record;
}

std::string TextOrNull(std::optional<Row> row) {
    return row ? std::move(row->columns[0]) : "null";
}

}  // namespace

// The outline needs to hold only the fields read here, as AsEverydaySave passes a skimmed one;
// `json` is the whole record that gets stored.
PackedRecord::PackedRecord(const Place& place, const Json& outline, std::string json)
    : path(place.record), text(std::move(json)) {
    if (text.size() > maxBodyBytes) throw Refusal(Status::TooLarge, "the record would be over 256 KiB");
    if (place.kind == RecordKind::Player) {
        // Dumped text is never empty, so an empty `watched` tells Save that this kind of record
        // has nothing to announce. The 2 in the limit below is for the quotes that dumping adds.
        watched = NodeAt(outline, Path{std::string(watchedKey)}).dump();
        // Every watcher may hold a few of these unsent, and every server reads it afresh at each change.
        if (watched.size() > maxDeviceIdBytes + 2) throw Refusal(Status::Malformed, "a DeviceID is a short text");
    }
    if (place.kind == RecordKind::RankingEntry || place.kind == RecordKind::BossClear) {
        const Json& medals = NodeAt(outline, scoreKeys);
        score = medals.is_number_integer() ? medals.get<std::int64_t>() : 0;
    }
}

bool PackedRecord::Save(Transaction& transaction, const RowStamp& stamp) const {
    if (!watched.empty() && LoadWatched(transaction, path) != watched) transaction.Announce(Join(path));
    const std::string parent = ParentOf(path);
    const std::string name = NameOf(path);
    if (text == "null") {
        if (transaction.Change("DELETE FROM records WHERE parent = $1 AND name = $2 AND "
                               "($3 = 0 OR (stamp_sign_in, stamp_write) <= ($4, $5))",
                               {parent, name, stamp.judged ? 1 : 0, stamp.signIn, stamp.write})) {
            return true;
        }
        // Nothing was deleted: that is success if there was no row, and a refusal if one is still
        // there.
        return !transaction.One("SELECT 1 FROM records WHERE parent = $1 AND name = $2", {parent, name});
    }
    // A single statement, so that the everyday save costs no look at the row before it.
    return transaction.Change(
        "INSERT INTO records (parent, name, score, watched, value, stamp_sign_in, stamp_write) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (parent, name) DO UPDATE SET score = excluded.score, "
        "watched = excluded.watched, value = excluded.value, "
        "stamp_sign_in = CASE WHEN (records.stamp_sign_in, records.stamp_write) < "
        "(excluded.stamp_sign_in, excluded.stamp_write) THEN excluded.stamp_sign_in ELSE records.stamp_sign_in END, "
        "stamp_write = CASE WHEN (records.stamp_sign_in, records.stamp_write) < "
        "(excluded.stamp_sign_in, excluded.stamp_write) THEN excluded.stamp_write ELSE records.stamp_write END "
        "WHERE $8 = 0 OR (records.stamp_sign_in, records.stamp_write) <= (excluded.stamp_sign_in, "
        "excluded.stamp_write)",
        {parent, name, score, watched, text, stamp.signIn, stamp.write, stamp.judged ? 1 : 0});
}

// The lock is on the path's text, so it also covers a record that has no row yet, or a whole
// branch, as Database::Write does for boss clears.
void LockRecord(Transaction& transaction, const Path& record) {
    transaction.Lock(Join(record));
}

Json LoadRecord(Sql& sql, const Path& record) {
    return Unpacked(TextOrNull(
        sql.One("SELECT value FROM records WHERE parent = $1 AND name = $2", {ParentOf(record), NameOf(record)})));
}

std::string LoadWatched(Sql& sql, const Path& record) {
    return TextOrNull(
        sql.One("SELECT watched FROM records WHERE parent = $1 AND name = $2", {ParentOf(record), NameOf(record)}));
}

Json Rewritten(Json record, const Place& place, Json value) {
    if (record.is_null() && !place.inside.empty()) {
        throw Refusal(Status::Conflict, fmt::format("{} does not exist; write it whole", Join(place.record)));
    }
    Replace(record, place.inside, std::move(value));
    Prune(record);
    return record;
}

// To be called after the new clear is saved under a name the player has not used: if boss_clears
// already held this name, the DELETE would remove the record just saved. CheckBossClear ensures
// that by refusing an existing entry, and the lock on the branch keeps two clears from replacing
// the same earlier one. The last one written stays, even if its key is the smaller.
void KeepNewestClearEach(Transaction& transaction, const Path& record, const std::string& uid) {
    const std::string parent = ParentOf(record);
    if (const auto earlier =
            transaction.One("SELECT name FROM boss_clears WHERE parent = $1 AND uid = $2", {parent, uid})) {
        transaction.Run("DELETE FROM records WHERE parent = $1 AND name = $2", {parent, earlier->Text(0)});
    }
    transaction.Run(
        "INSERT INTO boss_clears VALUES ($1, $2, $3) ON CONFLICT (parent, uid) DO UPDATE SET name = excluded.name",
        {parent, uid, NameOf(record)});
}

std::string LoadLast(Sql& sql, const Path& branch, Order order, int count, const StandIns& standIns) {
    constexpr Statement byKey = "SELECT name, score, value FROM records WHERE parent = $1 ORDER BY name DESC LIMIT $2";
    constexpr Statement byScore =
        "SELECT name, score, value FROM records WHERE parent = $1 AND score IS NOT NULL "
        "ORDER BY score DESC, name DESC LIMIT $2";
    struct Child {
        std::string name;
        std::int64_t score = 0;
        std::string value;
    };
    const auto greater = [order](const Child& a, const Child& b) {
        return order == Order::ByScore ? std::tie(a.score, a.name) > std::tie(b.score, b.name) : a.name > b.name;
    };

    std::vector<Child> children;
    for (Row& row : sql.Run(order == Order::ByKey ? byKey : byScore, {Join(branch), count})) {
        children.push_back({std::move(row.columns[0]), row.Number(1), std::move(row.columns[2])});
    }
    std::vector<Child> extra;
    for (const auto& [key, value] : standIns) {
        // One that is stored under the same key is itself.
        const std::string name = NameOf({key});
        if (std::ranges::count(children, name, &Child::name)) continue;
        const Json& score = NodeAt(value, scoreKeys);
        extra.push_back({name, score.is_number_integer() ? score.get<std::int64_t>() : 0, value.dump()});
    }
    std::ranges::sort(extra, greater);
    extra.resize(std::min(extra.size(), static_cast<std::size_t>(count) - children.size()));
    children.insert(children.end(), extra.begin(), extra.end());
    std::ranges::sort(children, greater);

    std::vector<std::string> pairs;
    // The lists run from the greatest down, and the answer from the least up, as pairs of key and
    // value.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        pairs.push_back(fmt::format("[\"{}\",{}]", KeyOf(child->name), child->value));
    }
    return fmt::format("[{}]", fmt::join(pairs, ","));
}

std::vector<std::pair<Path, Json>> LoadAllBeneath(Sql& sql, const Path& branch) {
    // For rank, the equality finds records directly beneath it, and the range finds deeper parents
    // such as rank/ranklist, but not a neighbour such as ranks.
    const std::string prefix = Join(branch);
    std::vector<std::pair<Path, Json>> records;
    // '0' is the character after '/'.
    for (const Row& row :
         sql.Run("SELECT parent, name, value FROM records WHERE parent = $1 OR (parent > $2 AND parent < $3)",
                 {prefix, prefix + '/', prefix + '0'})) {
        Path path = Split(row.Text(0), '/');
        path.push_back(KeyOf(row.Text(1)));
        records.emplace_back(std::move(path), Unpacked(row.Text(2)));
    }
    return records;
}

}  // namespace backend
