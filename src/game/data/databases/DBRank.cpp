/*
 * Points the ranking at its node; an upload builds a fresh entry from Player() and writes it under
 * the account's id, leaving RankData untouched.
 */
#include "game/data/databases/DBRank.h"

#include "game/data/Player.h"
#include "game/data/UserDataManager.h"

namespace game {

REGISTER_COMPONENT(DBRank);

void DBRank::InitDB(const std::string& suffix) {
    DBInstance::InitDB(suffix);
    RankData = {PlusAddress, "/ranklist"};
}

void DBRank::UploadRankData() {
    game::RankData entry;
    entry.RefreshData(Player());
    entry.SetPlace(PlusAddress, "/ranklist/" + UserDataManager::AuthUID);
    entry.UploadData();
}

}  // namespace game
