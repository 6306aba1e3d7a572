// What other players see of a player, in rankings and across the board.
#pragma once

#include "game/data/player/EmblemData.h"
#include "game/data/player/Region.h"

namespace game {

class UserData;

class UserDataMin : public Record<UserDataMin> {
public:
    // A bot's.
    UserDataMin() = default;
    explicit UserDataMin(const UserData& player) { RefreshData(player); }

    // Takes everything but the id from the record.
    void RefreshData(const UserData& player);
    // These two read and store it as the signed-in player's own.
    Task DownloadData(Callback onSuccess = {}, Callback onFail = {}, Callback onNullable = {});
    Task UploadData(Callback onSuccess = {}, Callback onFail = {}) override;
    // Reads another player's.
    Task DownloadDataOf(const std::string& id, Callback onSuccess, Callback onFail = {}, Callback onNullable = {});

    // Empty for a bot, and in a summary made on this device.
    std::string ID;
    int Level = 1;
    std::string NickName = "Bot";
    int Medal = 0;
    game::EmblemData EmblemData;
    game::Region Region = Region::None;

private:
    void List(Fields& field) override;
};

}  // namespace game
