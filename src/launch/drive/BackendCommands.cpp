// The other side: the embedded store as its operator sees it, and the network on the way there.
#include "backend/Backend.h"
#include "cloud/Database.h"
#include "engine/core/Time.h"
#include "engine/device/PrivateFile.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

const backend::Response& Answered(const backend::Response& response) {
    if (response.status != 200) throw CommandError("the store answered {}: {}", response.status, response.body);
    return response;
}

Json BodyOf(const backend::Response& response) {
    return Json::parse(Answered(response).body);
}

// "$uid" stands for the signed-in player's id.
std::string ReadPath(Driver& driver, Words& words) {
    constexpr std::string_view mark = "$uid";
    std::string path = words.Word("PATH");
    if (const size_t at = path.find(mark); at != path.npos)
        path.replace(at, mark.size(), driver.Do("record")["uid"].get<std::string>());
    return path;
}

const Command db("db", [](Driver& driver, Words& words) -> Json {
    const bool put = words.Choice({"get", "put"}) == "put";
    const std::string instance = words.Word("INSTANCE");
    const std::string path = ReadPath(driver, words);
    const Json value = put ? words.Value() : Json();
    words.End();
    backend::Backend& store = driver.Store();
    if (put) BodyOf(store.Put(instance, path, value.dump()));
    return {{"value", BodyOf(store.Get(instance, path))}};
});

// As `quarnel-server signout` does: every sign-in of the signed-in player ends, on every device.
const Command signout("signout", [](Driver& driver, Words& words) -> Json {
    words.End();
    const std::string uid = driver.Do("record")["uid"].get<std::string>();
    Answered(driver.Store().SignOut(uid));
    return {};
});

const Command net("net", [](Driver& driver, Words& words) -> Json {
    const std::string what = words.Choice({"up", "down", "fail", "clear", "delay"});
    if (what == "fail") {
        NetworkConditions::Failure failure{{}, {}, {500, R"({"error":"the script made this call fail"})"}};
        for (const char* method : {"GET", "PUT", "POST"}) {
            if (words.Accept(method)) failure.method = method;
        }
        failure.prefix = words.Word("PATH-PREFIX");
        if (!words.AtEnd()) failure.answer.status = words.Integer("STATUS");
        if (!words.AtEnd()) failure.answer.retryAfter = words.Integer("RETRY-AFTER");
        driver.network.failing.push_back(std::move(failure));
    } else if (what == "clear") {
        driver.network.failing.clear();
    } else if (what == "delay") {
        const int steps = static_cast<int>(words.Seconds() * engine::Time::StepsPerSecond);
        driver.network.delaySteps = std::max(steps, NetworkConditions::UsualDelaySteps);
    } else {
        driver.network.up = what == "up";
    }
    words.End();
    return {};
});

// The device's own room for its files, and what an older game left in them.
const Command disk("disk", [](Driver& driver, Words& words) -> Json {
    const std::string what = words.Choice({"full", "free", "old-save"});
    words.End();
    if (what == "old-save") {
        // Such a game kept the whole record, with its account and no stamp.
        const Json record = driver.Do("record");
        const std::string uid = record["uid"].get<std::string>();
        const std::string target = cloud::Database::TargetOf({"unique-static-a", "UserData/" + uid});
        driver.keptByOlderGame = {{target, record["record"].dump(), uid}};
    } else {
        engine::SetDeviceFull(what == "full");
    }
    return {};
});

}  // namespace
}  // namespace launch
