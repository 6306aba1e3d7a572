#include "game/app/network/LeftoverSaves.h"

#include <nlohmann/json.hpp>
#include <set>

#include "cloud/Client.h"
#include "engine/device/Settings.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBInstance.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/record/Json.h"

namespace game {
namespace {

constexpr const char* storedLoginSetting = "StoredLogin";

// Whose record, and which login it carries.
std::string LoginOf(const Json& stamp) {
    return UserDataManager::AuthUID + " " + (stamp.is_string() ? stamp.get<std::string>() : "");
}

}  // namespace

Task LeftoverSaves::Settle() {
    cloud::Client& client = cloud::Client::Current();
    if (client.Leftovers().empty()) return Task::Completed(true);

    const cloud::Node record{DBInstance::Find(DBUniqueStatic::Name), DBUniqueStatic::PlayerPath()};
    // A save of the record that was stored though its answer was lost is this device's own login too.
    std::set<std::string> ownLogins{Settings::GetString(storedLoginSetting)};
    for (const std::string& body : client.database.LeftoversOf(record)) {
        const Json save = Json::parse(body, nullptr, false);
        if (save.is_object()) ownLogins.insert(LoginOf(save.value("LastLoginTimeStamp", Json())));
    }
    const Task task;
    client.database.Get({record.instance, record.path + "/LastLoginTimeStamp"}, [task, ownLogins](const auto& answer) {
        if (!answer.Ok()) return task.Complete(false);
        cloud::Client& client = cloud::Client::Current();
        if (ownLogins.contains(LoginOf(Json::parse(answer.body, nullptr, false)))) {
            client.SendLeftovers();
        } else {
            Log::Warning("another device has signed in since, so {} saves of an earlier run are dropped",
                         client.Leftovers().size());
            client.DropLeftovers();
        }
        task.Complete(true);
    });
    return task;
}

void LeftoverSaves::NoteStoredLogin(const std::string& stamp) {
    Settings::SetString(storedLoginSetting, LoginOf(stamp));
}

}  // namespace game
