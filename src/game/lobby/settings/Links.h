// The places outside the game that the settings lead to, from content/tables/links.yaml. Any may be empty.
#pragma once

#include "game/Prelude.h"

namespace game {

struct Links {
    static Links Load();
    void Bind(Binder& bind);

    // A mail to the support address, with what they need to know about this player and device filled in.
    std::string SupportMailUrl() const;

    std::string supportAddress;
    std::string webAddress;
    std::string storeId;
};

}  // namespace game
