/*
 * Ties the version record and the player's shard entry to their paths. AuthUID must be set before
 * InitDB, because the entry's path is built from it there.
 */
#include "game/data/databases/DBIndex.h"

#include "game/data/UserDataManager.h"
#include "game/data/Util.h"

namespace game {

REGISTER_COMPONENT(DBIndex);

void DBIndex::InitDB(const std::string& suffix) {
    DBInstance::InitDB(suffix);
    VersionData = {};
    VersionData.SetPlace(PlusAddress, "/NewVersionData");
    UserIndex = {};
    UserIndex.SetPlace(PlusAddress, "/UserList/" + UserDataManager::AuthUID);
}

bool DBIndex::CheckVersion() const {
    Log::Info("{}", VersionData.LatestVersion);
    // A published version that cannot be parsed does not count as newer, so the check passes.
    return !Util::CheckVersionHigher(VersionData.LatestVersion);
}

Task DBIndex::SignUp() {
    UserIndex.DBName = GetOpenedDB();
    return UserIndex.UploadData();
}

Task DBIndex::DownloadUserIndex() {
    return UserIndex.DownloadData({}, {}, [this] { SignUp(); });
}

}  // namespace game
