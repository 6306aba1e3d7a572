#include "game/data/databases/DBInstance.h"

#include "engine/core/World.h"

namespace game {

namespace {

// The cloud's name of each open database, by the name that records know.
std::map<std::string, std::string> DBDictionary;

const PhaseHook forget(Phase::WorldEnd, DBInstance::CloseAll);

}  // namespace

void DBInstance::Bind(Binder& bind) {
    bind.Required("PlusAddress", PlusAddress);
}

void DBInstance::InitDB(const std::string& suffix) {
    DBDictionary[PlusAddress] = PlusAddress + suffix;
}

void DBInstance::CloseAll() {
    DBDictionary.clear();
}

std::string DBInstance::Find(const std::string& dbRefName) {
    const auto found = DBDictionary.find(dbRefName);
    return found == DBDictionary.end() ? std::string() : found->second;
}

}  // namespace game
