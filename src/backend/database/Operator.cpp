#include "backend/database/Operator.h"

#include <fstream>
#include <sstream>

#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/database/Records.h"
#include "backend/database/Tree.h"

namespace backend {
namespace {

void ApplyBan(Transaction& transaction, const std::string& uid, const Json& record) {
    const bool banned = FlagField(record, "Banned");
    const std::string reason = record.contains("BanReason") ? TextField(record, "BanReason", 0, 1024) : "";
    transaction.Run("UPDATE accounts SET banned = $2, ban_reason = $3 WHERE uid = $1", {uid, int{banned}, reason});
    if (!banned) return;
    transaction.Run("DELETE FROM boards WHERE uid = $1", {uid});
    EndSignIns(transaction, uid, Ending::Ban);
}

// A ban must hold for a player who never stored a record too. It is then kept with the account alone, since the game
// could not read a record that held nothing else.
bool BansWithoutRecord(Transaction& transaction, const Place& place, const Json& stored, Json value) {
    if (place.kind != RecordKind::Player || !stored.is_null() || place.inside.size() != 1 ||
        (place.inside[0] != "Banned" && place.inside[0] != "BanReason")) {
        return false;
    }
    const auto account = transaction.One("SELECT banned, ban_reason FROM accounts WHERE uid = $1", {place.Key()});
    Json fields{{"Banned", account && account->Number(0) != 0}, {"BanReason", account ? account->Text(1) : ""}};
    Replace(fields, place.inside, std::move(value));
    Prune(fields);
    ApplyBan(transaction, place.Key(), fields);
    return true;
}

void WriteRecord(Transaction& transaction, const Place& place, Json value) {
    LockRecord(transaction, place.record);
    Json stored = LoadRecord(transaction, place.record);
    if (BansWithoutRecord(transaction, place, stored, value)) return;
    const Json record = Rewritten(std::move(stored), place, std::move(value));
    PackedRecord(place, record).Save(transaction);
    if (place.kind == RecordKind::Player) ApplyBan(transaction, place.Key(), record);
}

void WriteBeneath(Transaction& transaction, const Path& path, Json value) {
    const Place place(path);
    if (place.kind != RecordKind::Branch) return WriteRecord(transaction, place, std::move(value));
    if (value.is_null()) return;
    if (!value.is_structured())
        throw Refusal(Status::Malformed, Join(path) + " holds records, so it must be an object");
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
    if (Place(path).kind == RecordKind::Branch) {
        for (const auto& [record, old] : LoadAllBeneath(transaction, path))
            WriteRecord(transaction, Place(record), nullptr);
    }
    WriteBeneath(transaction, path, std::move(value));
}

void Seed(Transaction& transaction, const std::filesystem::path& file) {
    std::ostringstream text;
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    const Json seeds = ParseStored(text.str());
    for (const auto& seed : seeds.items()) OperatorWrite(transaction, ParsePath(seed.key()), seed.value());
}

}  // namespace backend
