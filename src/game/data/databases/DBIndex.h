// The database that holds the published version, and says on which shard each player lives.
#pragma once

#include "game/data/databases/DBInstance.h"
#include "game/data/record/NetworkData.h"

namespace game {

class VersionData : public Record<VersionData> {
public:
    std::string LatestVersion;

private:
    void List(Fields& field) override { field("LatestVersion", LatestVersion); }
};

class UserIndex : public Record<UserIndex> {
public:
    std::string DBName;

private:
    void List(Fields& field) override { field("DBName", DBName); }
};

class DBIndex : public Singleton<DBIndex, DBInstance> {
public:
    // The one shard there is.
    static std::string GetOpenedDB() { return "a"; }

    void InitDB(const std::string& suffix) override;

    // False when a newer version than this one is published.
    bool CheckVersion() const;
    Task SignUp();
    Task DownloadVersionData(Callback onFail = {}) { return VersionData.DownloadData({}, std::move(onFail)); }
    // Signs the player up if there is no entry.
    Task DownloadUserIndex();

    game::VersionData VersionData;
    game::UserIndex UserIndex;
};

}  // namespace game
