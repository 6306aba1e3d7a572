// The rows behind the JSON tree, one for each record, so that no call costs more as the players grow in number.
#pragma once

#include "backend/Json.h"
#include "backend/database/Layout.h"
#include "backend/store/Store.h"

namespace backend {

// The one node that can be watched: it tells a device that another has taken the account over.
inline constexpr std::string_view watchedKey = "DeviceID";
// The game's own are 32 characters.
inline constexpr std::size_t maxDeviceIdBytes = 128;
// What rankings can be ordered by, besides their keys.
inline const Path scoreKeys{"UserDataMin", "Medal"};

// Where a write stands among its account's writes, as its device stamped it: the sign-in that made it, then its place
// among that sign-in's writes. Each row of a player's own record keeps the stamp of the write that last changed it, so
// that a write the device kept and sent again after a later one was stored changes nothing.
struct RowStamp {
    std::int64_t signIn = 0;
    std::int64_t write = 0;
    // A write that carries no stamp is not judged; it raises the row's stamp to its own, and is taken.
    bool judged = false;
};

// A record made ready for its row.
class PackedRecord {
public:
    // The value has been pruned; null removes the record.
    PackedRecord(const Place& place, const Json& value) : PackedRecord(place, value, value.dump()) {}
    // Stores the text as it is, to be pruned when it is loaded. The outline need only hold the watched and scored
    // nodes.
    PackedRecord(const Place& place, const Json& outline, std::string json);

    // The caller holds the record's lock. The row's stamp ends as the greater of its own and `stamp`, which by default
    // leaves it as it was. False, with nothing changed, when the write is judged and the row holds a later one.
    bool Save(Transaction& transaction, const RowStamp& stamp = {}) const;

private:
    Path path;
    std::string text;
    std::optional<std::int64_t> score;
    // Empty for the kinds that cannot be watched.
    std::string watched;
};

void LockRecord(Transaction& transaction, const Path& record);

// A missing record is null.

Json LoadRecord(Sql& sql, const Path& record);
std::string LoadWatched(Sql& sql, const Path& record);

// The record as it would be with the node at the place replaced. Refuses to start a record by writing beneath it,
// since the stub could never be read as a whole record.
Json Rewritten(Json record, const Place& place, Json value);

// A boss's clears keep one entry for each player, the newest, so that they are bounded by the players, and no player's
// clear makes way for another's. The caller has saved the new entry and holds the lock of the boss's branch.
void KeepNewestClearEach(Transaction& transaction, const Path& record, const std::string& uid);

enum class Order { ByKey, ByScore };
// Children of a branch that are not stored, by key.
using StandIns = std::vector<std::pair<std::string, Json>>;
// The greatest children of a branch, as the text of [[key, value], ...] in ascending order. Where the branch holds
// fewer than `count`, the greatest of the stand-ins make up the number; they never push a stored child out.
std::string LoadLast(Sql& sql, const Path& branch, Order order, int count, const StandIns& standIns = {});

std::vector<std::pair<Path, Json>> LoadAllBeneath(Sql& sql, const Path& branch);

}  // namespace backend
