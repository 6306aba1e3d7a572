// The database of what the operators publish for every version of the game.
#pragma once

#include "game/data/databases/DBInstance.h"
#include "game/data/messages/MessageData.h"
#include "game/data/shared/RemoteBalance.h"

namespace game {

class DBCommonStatic : public Singleton<DBCommonStatic, DBInstance> {
public:
    void InitDB(const std::string& suffix) override;
    Task DownloadMessageData() { return MessageData.DownloadData(); }

    game::MessageData MessageData;
    NetworkDataList<RemoteBalance> RemoteBalanceData;
};

}  // namespace game
