/*
 * Places the shared records under the major version, so each major version has its own messages,
 * counters and clears. Clears lie below the boss's index, one child per clear, and BossRankData
 * holds those of one boss at a time.
 */
#include "game/data/databases/DBCommonDynamic.h"

#include "game/app/network/NetworkManager.h"
#include "game/app/text/Format.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

namespace {

std::string PathOf(std::string_view node) {
    return fmt::format("/{}/{}", LocalDataBase::GetMajorVersion(), node);
}

std::string ClearsPath(int bossIndex) {
    return PathOf(fmt::format("BossRankData/{}", bossIndex));
}

// The key is the present time, so the last keys are the newest clears, which the read of the last
// ten relies on.
std::string ClearKey() {
    return Format::Fixed(Util::GetCurrentTimeStamp());
}

BossRankData OwnClear() {
    BossRankData entry;
    entry.RefreshData(Player());
    return entry;
}

}  // namespace

REGISTER_COMPONENT(DBCommonDynamic);

void DBCommonDynamic::InitDB(const std::string& suffix) {
    DBInstance::InitDB(suffix);
    MessageData = {};
    MessageData.SetPlace(PlusAddress, PathOf("Message"));
    BossData = {PlusAddress, PathOf("BossData")};
    BossRankData = {};
}

void DBCommonDynamic::UpdateBossData(int bossIndex, std::function<void(game::BossData&)> update) {
    const auto record = BossData.Find(&game::BossData::BossIndex, bossIndex);
    if (!record) return Log::Error("boss {} has no shared record", bossIndex);
    // The change is made within a download and upload of the record, not on the values already in
    // memory.
    NetworkManager::instance->AddTask(record->DownloadAndUploadData(std::move(update)));
}

void DBCommonDynamic::DownloadBossRankData(int bossIndex, Callback action) {
    // Emptied, so that a boss whom nobody has beaten never shows another's winners.
    BossRankData = {PlusAddress, ClearsPath(bossIndex)};
    NetworkManager::instance->AddTask(BossRankData.DownloadDataLastKey10(), false, std::move(action));
}

void DBCommonDynamic::UploadBossRankData(int bossIndex) {
    game::BossRankData entry = OwnClear();
    entry.SetPlace(PlusAddress, ClearsPath(bossIndex) + "/" + ClearKey());
    NetworkManager::instance->AddTask(entry.UploadData());
}

void DBCommonDynamic::AddBossRankData() {
    // Does not look at which boss the list was last read for; the caller has to have read the
    // right one.
    BossRankData.AddItem(ClearKey(), OwnClear());
}

}  // namespace game
