/*
 * Points the messages and the balance list at fixed paths, with no version or account in them.
 */
#include "game/data/databases/DBCommonStatic.h"

namespace game {

REGISTER_COMPONENT(DBCommonStatic);

void DBCommonStatic::InitDB(const std::string& suffix) {
    DBInstance::InitDB(suffix);
    MessageData = {};
    MessageData.SetPlace(PlusAddress, "/Message");
    RemoteBalanceData = {PlusAddress, "/RemoteBalance"};
}

}  // namespace game
