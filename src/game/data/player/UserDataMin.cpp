#include "game/data/player/UserDataMin.h"

#include "game/data/UserDataManager.h"
#include "game/data/databases/DBUniqueStatic.h"

namespace game {

UserDataMin::UserDataMin(const UserData& player)
    : Level(player.Level),
      NickName(player.NickName),
      Medal(player.Medal),
      EmblemData(player.EmblemData),
      Region(player.Region) {}

Task UserDataMin::UploadData(Callback onSuccess, Callback onFail) {
    SetPlace(DBUniqueStatic::Name, "/UserDataMin/" + UserDataManager::AuthUID);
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
