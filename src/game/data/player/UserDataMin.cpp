/*
 * Keeps a player's public summary, copied out of the full record, at one database node per player
 * id. Reads and writes first set the place for the id in question and then hand over to
 * NetworkData, so one object can serve different players in turn.
 */
#include "game/data/player/UserDataMin.h"

#include "game/data/UserDataManager.h"
#include "game/data/databases/DBUniqueStatic.h"

namespace game {

namespace {

std::string PathOf(const std::string& id) {
    return "/UserDataMin/" + id;
}

}  // namespace

void UserDataMin::RefreshData(const UserData& player) {
    Level = player.Level;
    NickName = player.NickName;
    Medal = player.Medal;
    EmblemData = player.EmblemData;
    Region = player.Region;
}

Task UserDataMin::DownloadData(Callback onSuccess, Callback onFail, Callback onNullable) {
    return DownloadDataOf(UserDataManager::AuthUID, onSuccess, onFail, onNullable);
}

Task UserDataMin::DownloadDataOf(const std::string& id, Callback onSuccess, Callback onFail, Callback onNullable) {
    SetPlace(DBUniqueStatic::Name, PathOf(id));
    return NetworkData::DownloadData(onSuccess, onFail, onNullable);
}

Task UserDataMin::UploadData(Callback onSuccess, Callback onFail) {
    Log::Info("Upload UserDataMin");
    // After DownloadDataOf the place may still be another player's node, and without this line the
    // upload would go there.
    SetPlace(DBUniqueStatic::Name, PathOf(UserDataManager::AuthUID));
    return NetworkData::UploadData(onSuccess, onFail);
}

void UserDataMin::List(Fields& field) {
    field("ID", ID);
    field("Level", Level);
    field("NickName", NickName);
    field("Medal", Medal);
    field("EmblemData", EmblemData);
    field("Region", Region);
}

}  // namespace game
