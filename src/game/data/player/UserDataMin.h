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
    explicit UserDataMin(const UserData& player);

    // Stores it as the signed-in player's own.
    Task UploadData(Callback onSuccess = {}, Callback onFail = {}) override;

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
