// One of the cloud's databases, with the records that the game keeps from it.
#pragma once

#include "game/Prelude.h"

namespace game {

class DBInstance : public Component {
public:
    void Bind(Binder& bind) override;

    // Opens it, for the shard that the suffix names ("" or "-a"), and makes its records anew.
    virtual void InitDB(const std::string& suffix);

    // The cloud's name for the open database that records know by `dbRefName`; empty when there is none.
    static std::string Find(const std::string& dbRefName);
    // From now on every read and write fails at once, until the databases are opened again.
    static void CloseAll();

    // The name by which records know it.
    std::string PlusAddress;
};

}  // namespace game
