// Asks the backend what time it is. All game time counts from that answer.
#pragma once

#include "game/data/record/Callback.h"

namespace game {

class CloudFunction {
public:
    // Sets LocalDataBase's time fields, or fails and changes none.
    static Task DownloadDateData(Callback onFail = {});
};

}  // namespace game
