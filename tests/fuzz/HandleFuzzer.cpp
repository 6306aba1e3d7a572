// Feeds the backend requests from a signed-in attacker. An input is lines of text: the method, the target, one header
// as "Name: value", and then the body. "@me", "@victim" and "@etag" stand for what a fuzzer could never guess.
//
// Besides crashing, it is a failure to answer with a 5xx or with anything but JSON, or to show or change the victim's
// record. The victim keeps a secret that no input has held: the fuzzer learns what it is compared with, and once an
// input holds it, the attacker may have kept it in its own data, so the victim takes another.

#include <fmt/format.h>

#include "backend/Backend.h"
#include "sandbox/Samples.h"
#include "sandbox/Sandbox.h"

namespace backend::test {
namespace {

void Substitute(std::string& text, std::string_view name, std::string_view value) {
    for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
        text.replace(at, name.size(), value);
}

std::string TakeUpTo(std::string& text, std::string_view separator) {
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string taken = text.substr(0, end);
    text.erase(0, end + separator.size());
    return taken;
}

void Check(bool holds, const Response& response) {
    if (holds) return;
    fmt::print(stderr, "answered {} {}\n", response.status, response.body);
    std::abort();
}

class Siege {
public:
    Siege() : victim(SignIn('v').at("uid")) { KeepNewSecret(); }

    void Try(std::string input) {
        Substitute(input, "@me", attacker.at("uid").get<std::string>());
        Substitute(input, "@victim", victim);
        if (input.find(secret) != std::string::npos) KeepNewSecret();
        if (input.find("@etag") != std::string::npos) {
            Substitute(input, "@etag", backend.Handle(Signed({"GET", "/db/common-dynamic/1/BossData/0"})).etag);
        }
        Request request{TakeUpTo(input, "\n"), TakeUpTo(input, "\n")};
        std::string header = TakeUpTo(input, "\n");
        const std::string name = TakeUpTo(header, ": ");
        request.headers.emplace_back(name, header);
        request.body = input;
        request = Signed(request);

        const Response response = request.method == "WATCH" ? Watch(request) : backend.Handle(request);
        Check(response.status < 500 && json::accept(response.body), response);
        Check(response.body.find(secret) == std::string::npos || response.status >= 400, response);
        Check(backend.Get("unique-static-a", "UserData/" + victim).body == VictimsRecord(), response);
        // A huge Sequence or another sign-in would lock every later input out.
        if (response.status == 409 || response.status == 423) attacker = SignIn('a');
    }

private:
    void KeepNewSecret() {
        secret = fmt::format("victims-own-{:016x}", ++secrets * 0x9e3779b97f4a7c15);
        backend.Put("unique-static-a", "UserData/" + victim, VictimsRecord());
    }

    std::string VictimsRecord() const { return json{{"DeviceID", secret}}.dump(); }

    json SignIn(char device) {
        return json::parse(
            backend.Handle({"POST", "/auth/anonymous", {}, json{{"installKey", std::string(32, device)}}.dump()}).body);
    }

    Request Signed(Request request) const {
        request.headers.emplace(request.headers.begin(), "Authorization",
                                "Bearer " + attacker.at("token").get<std::string>());
        return request;
    }

    Response Watch(Request request) {
        request.method = "GET";
        const auto listener = [this](const std::shared_ptr<const std::string>& value) {
            Check(!value || value->find(secret) == std::string::npos, {});
        };
        return backend.OpenWatch(request, listener).response;
    }

    TempFolder folder;
    Backend backend{{BuildFolder() / "content", folder.path, "", [] { return 1'800'000'000'000; }, 1}};
    std::string victim;
    std::string secret;
    std::uint64_t secrets = 0;
    json attacker = SignIn('a');
};

}  // namespace
}  // namespace backend::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static backend::test::Siege siege;
    siege.Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
