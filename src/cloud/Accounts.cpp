#include "cloud/Accounts.h"

#include "cloud/Client.h"
#include "cloud/Wire.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"

namespace cloud {
namespace {

using engine::Settings;

// The bodies of these answers hold secrets, so callers get the status alone.
Response Outcome(const Response& response, bool understood) {
    if (!response.Ok()) return response;
    return understood ? Response{response.status} : Response{0, "the answer is not understood"};
}

}  // namespace

void Accounts::SignInAnonymously(bool newGuestIfLinked, Done done) {
    const std::optional<std::string> key = engine::Device::InstallKey();
    if (!key) return done({Response::NoRoom, "the device has no room to keep its install key"}, "");
    SignIn("/auth/anonymous",
           fmt::format(R"({{"installKey":{},"newGuestIfLinked":{}}})", Quote(*key), newGuestIfLinked), done);
}

void Accounts::SignInWithCode(const std::string& code, Done done) {
    SignIn("/auth/signin", fmt::format(R"({{"code":{}}})", Quote(code)), done);
}

void Accounts::Link(const std::string& code, Transport::OnResponse done) {
    client.Send({"POST", "/auth/link", {}, fmt::format(R"({{"code":{}}})", Quote(code))}, std::move(done));
}

void Accounts::Authenticate(const std::string& name, const std::string& password, bool create, Done done) {
    AskForCode(fmt::format(R"({{"name":{},"password":{},"create":{}}})", Quote(name), Quote(password), create), done);
}

void Accounts::AuthenticateAgain(Done done) {
    AskForCode(fmt::format(R"({{"deviceKey":{}}})", Quote(Settings::GetString(deviceKeySetting))), done);
}

void Accounts::SignOutOfGameServices() {
    Settings::Delete(deviceKeySetting);
}

// In order with the database's calls, since a new sign-in makes the backend refuse the writes of the last. The writes
// that wait for the store do not hold it up: they wait for their own account in the file.
void Accounts::SignIn(std::string path, std::string body, Done done) {
    client.SetAsideKept();
    client.SendInOrder({"POST", std::move(path), {}, std::move(body)}, [this, done](const Response& response) {
        const std::string newUid = TextOf(response, "uid");
        const std::string newToken = TextOf(response, "token");
        if (newUid.empty() || newToken.empty()) return done(Outcome(response, false), "");
        token = newToken;
        uid = newUid;
        signIn = NumberOf(response, "signIn");
        writesStamped = 0;
        done(Outcome(response, true), uid);
    });
}

WriteStamp Accounts::NextStamp() {
    if (signIn <= 0) return {};
    return {signIn, ++writesStamped};
}

void Accounts::AskForCode(std::string body, Done done) {
    client.Send({"POST", "/auth/code", {}, std::move(body)}, [done](const Response& response) {
        const std::string code = TextOf(response, "code");
        const std::string deviceKey = TextOf(response, "deviceKey");
        if (!deviceKey.empty()) Settings::SetString(deviceKeySetting, deviceKey);
        done(Outcome(response, !code.empty()), code);
    });
}

}  // namespace cloud
