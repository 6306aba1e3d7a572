#include "game/app/network/LeftoverSaves.h"

#include <nlohmann/json.hpp>
#include <set>

#include "cloud/Client.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/app/network/RecordProgress.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBInstance.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/record/Json.h"

namespace game {
namespace {

constexpr const char* storedLoginPrefix = "StoredLogin/";
// An older game noted one account's login alone, as "uid stamp".
constexpr const char* olderStoredLoginSetting = "StoredLogin";

bool droppedThisRun = false;
const PhaseHook forget(Phase::WorldEnd, [] { droppedThisRun = false; });

std::string TextAt(const Json& record, const char* key) {
    const Json value = record.is_object() ? record.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : "";
}

std::string StoredLogin(const std::string& uid) {
    const std::string key = storedLoginPrefix + uid;
    if (Settings::Has(key)) return Settings::GetString(key);
    const std::string older = Settings::GetString(olderStoredLoginSetting);
    return older.starts_with(uid + " ") ? older.substr(uid.size() + 1) : "";
}

cloud::Node PlayerNode() {
    return {DBInstance::Find(DBUniqueStatic::Name), DBUniqueStatic::PlayerPath()};
}

// An older game's save that the stored record has moved on from would undo what was stored since: it is set aside.
// Stamped ones the store judges itself.
bool IsBehindStored(const cloud::KeptWrite& write, const Json& stored) {
    if (write.stamp.IsSet() || !stored.is_object()) return false;
    const std::string record = cloud::Database::TargetOf(PlayerNode());
    if (!write.target.starts_with(record)) return false;
    const std::string inside = write.target.substr(record.size());
    if (!inside.empty() && inside.front() != '/') return false;
    Json laid = stored;
    try {
        laid[Json::json_pointer(inside)] = Json::parse(write.body);
    } catch (const std::exception&) {
        return false;
    }
    if (!IsBehind(laid, stored)) return false;
    Log::Warning("a save of {} that an older game kept is older than the stored record, and is set aside",
                 write.target);
    return true;
}

}  // namespace

Task LeftoverSaves::Settle() {
    cloud::Client& client = cloud::Client::Current();
    if (client.Leftovers().empty()) return Task::Completed(true);

    const cloud::Node record = PlayerNode();
    // A save of the record that was stored though its answer was lost is this device's own login too.
    std::set<std::string> ownLogins{StoredLogin(UserDataManager::AuthUID)};
    for (const std::string& body : client.database.LeftoversOf(record)) {
        const Json save = Json::parse(body, nullptr, false);
        if (save.is_object()) ownLogins.insert(TextAt(save, "LastLoginTimeStamp"));
    }
    const Task task;
    client.database.Get(record, [task, ownLogins](const auto& answer) {
        if (!answer.Ok()) return task.Complete(false);
        cloud::Client& client = cloud::Client::Current();
        const Json stored = Json::parse(answer.body, nullptr, false);
        // Another device's sign-in stores its own id with its login, so the id knows this device's own sign-in also
        // where a full device could not note its login.
        if (TextAt(stored, "DeviceID") == Device::Id() || ownLogins.contains(TextAt(stored, "LastLoginTimeStamp"))) {
            client.SendLeftovers([stored](const cloud::KeptWrite& write) {
                return IsOwnWrite(write) && !IsBehindStored(write, stored);
            });
        } else {
            Log::Warning("another device has signed in since, so {} saves of an earlier run are dropped",
                         client.Leftovers().size());
            client.DropLeftovers();
            droppedThisRun = true;
        }
        task.Complete(true);
    });
    return task;
}

void LeftoverSaves::NoteStoredLogin(const std::string& uid, const std::string& stamp) {
    Settings::SetString(storedLoginPrefix + uid, stamp);
}

bool LeftoverSaves::IsOwnWrite(const cloud::KeptWrite& write) {
    const Json body = Json::parse(write.body, nullptr, false);
    if (body.is_discarded()) {
        Log::Error("{} is not a save that the game makes: {}", write.target, write.body);
        return false;
    }
    const std::string record = cloud::Database::TargetOf(PlayerNode());
    if (!write.target.starts_with(record)) return true;
    const std::string inside = write.target.substr(record.size());
    if (!inside.empty() && inside.front() != '/') return true;
    // Laid into a record that reads, it must leave one that reads.
    Json whole = Json::parse(Player().ToJSON());
    try {
        whole[Json::json_pointer(inside)] = body;
        UserData::FromJSON(whole.dump());
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} would not leave a player's record: {}", write.target, error.what());
        return false;
    }
}

bool LeftoverSaves::TakeDroppedNotice() {
    return std::exchange(droppedThisRun, false);
}

}  // namespace game
