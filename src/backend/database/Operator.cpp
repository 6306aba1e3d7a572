/*
 * Reads and writes any node for an operator. A path that reaches a record is one load or one
 * rewrite; a path above the records is gathered from the rows beneath it, or cleared and written
 * anew record by record. Both kinds of write end in WriteRecord, which also carries a player
 * record's ban into the accounts, all in the caller's transaction.
 */
#include "backend/database/Operator.h"

#include <fstream>
#include <sstream>

#include "backend/Refusal.h"
#include "backend/database/Records.h"
#include "backend/database/Tree.h"
#include "backend/database/Watches.h"

namespace backend {
namespace {

void ApplyBan(Transaction& transaction, const std::string& uid, const Json& record) {
    const bool banned = FlagField(record, "Banned");
    const std::string reason = record.contains("BanReason") ? TextField(record, "BanReason", 0, 1024) : "";
    transaction.Run("UPDATE accounts SET banned = $2, ban_reason = $3 WHERE uid = $1", {uid, int{banned}, reason});
    // A pardon ends here: what a ban deleted is not put back.
    if (!banned) return;
    EndWatches(transaction, uid);
    transaction.Run("DELETE FROM boards WHERE uid = $1", {uid});
    // The newest sign-in stays, so that the game can read the record and show the ban.
    transaction.Run("DELETE FROM tokens WHERE uid = $1 AND sign_in < (SELECT sign_ins FROM accounts WHERE uid = $1)",
                    {uid});
}

void WriteRecord(Transaction& transaction, const Place& place, Json value) {
    // The lock comes before the load because the whole record is saved again: two writers of
    // different fields could otherwise each undo the other's change.
    LockRecord(transaction, place.record);
    const Json record = Rewritten(LoadRecord(transaction, place.record), place, std::move(value));
    PackedRecord(place, record).Save(transaction);
    if (place.kind == RecordKind::Player) ApplyBan(transaction, place.Key(), record);
}

void WriteBeneath(Transaction& transaction, const Path& path, Json value) {
    const Place place(path);
    if (place.kind != RecordKind::Branch) return WriteRecord(transaction, place, std::move(value));
    if (value.is_null()) return;
    if (!value.is_structured())
        throw Refusal(Status::Malformed, Join(path) + " holds records, so it must be an object");
    // An array is split too, with its indices as keys. Member names have not been through
    // ParsePath, so each is checked here.
    for (auto& member : value.items()) {
        CheckSegment(member.key());
        Path child = path;
        child.push_back(member.key());
        WriteBeneath(transaction, child, std::move(member.value()));
    }
}

}  // namespace

Json OperatorRead(Sql& sql, const Path& path) {
    const Place place(path);
    if (place.kind != RecordKind::Branch) return NodeAt(LoadRecord(sql, place.record), place.inside);
    Json branch;
    for (auto& [record, value] : LoadAllBeneath(sql, path)) {
        Json* node = &branch;
        for (const std::string& key : Keys(record).subspan(path.size())) node = &(*node)[key];
        *node = std::move(value);
    }
    return branch;
}

void OperatorWrite(Transaction& transaction, const Path& path, Json value) {
    // The old records go first, each by writing null, so that those the new value leaves out do
    // not survive. A null value therefore empties the branch.
    if (Place(path).kind == RecordKind::Branch) {
        for (const auto& [record, old] : LoadAllBeneath(transaction, path))
            WriteRecord(transaction, Place(record), nullptr);
    }
    WriteBeneath(transaction, path, std::move(value));
}

void Seed(Transaction& transaction, const std::filesystem::path& file) {
    std::ostringstream text;
    // An empty file fails here too, since inserting no characters sets the stream's failbit.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    const Json seeds = ParseStored(text.str());
    for (const auto& seed : seeds.items()) OperatorWrite(transaction, ParsePath(seed.key()), seed.value());
}

}  // namespace backend
