// The game's own client against the real quarnel-server, over TLS.

#include <nlohmann/json.hpp>

#include <csignal>

#include "WorldTest.h"
#include "cloud/Client.h"
#include "cloud/HttpsTransport.h"
#include "sandbox/Sandbox.h"

namespace cloud {
namespace {

using namespace backend::test;

class RealServerTest : public WorldTest {
protected:
    void Serve(const std::string& validFor) {
        MakeCertificate(folder.path / "server", validFor);
        server.emplace(folder.path,
                       std::vector<std::string>{"--cert", File("server.crt"), "--key", File("server.key")});
    }

    // The answer to signing in, which leaves the uid.
    Response Join(const std::string& host, const std::string& trusted) {
        client.reset();
        client.emplace(MakeHttpsTransport(fmt::format("https://{}:{}", host, server->port), trusted));
        return Await([&](Transport::OnResponse done) {
            client->accounts.SignInAnonymously(true, [this, done](const Response& response, const std::string& id) {
                uid = id;
                done(response);
            });
        });
    }

    Response Await(const std::function<void(Transport::OnResponse)>& call) {
        const auto answer = std::make_shared<std::optional<Response>>();
        call([answer](const Response& response) { *answer = response; });
        ServeUntil([&] { return answer->has_value(); });
        return answer->value();
    }

    // The world's time stands still, so no call times out however busy the machine is.
    void ServeUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(Eventually([&] {
            client->Serve();
            return condition();
        }));
    }

    std::string File(const char* name) const { return folder.path / name; }

    TempFolder folder;
    std::optional<ServerProcess> server;
    std::optional<Client> client;
    std::string uid;
};

TEST_F(RealServerTest, TheClientSavesReadsAndWatches) {
    Serve("IP:127.0.0.1");
    ASSERT_EQ(Join("127.0.0.1", File("server.crt")).status, 200);
    Database& database = client->database;
    const Node record{"unique-static-a", "/UserData/" + uid + "/"};
    const Node device{record.instance, record.path + "DeviceID"};

    std::vector<std::string> seen;
    const auto watch = database.Watch(device, [&](const std::string& json) { seen.push_back(json); });
    ServeUntil([&] { return !seen.empty(); });
    for (int coins = 1; coins <= 20; ++coins)
        database.Put(record, fmt::format(R"({{"DeviceID":"사령관","Coin":{}}})", coins), {});
    const Response read = Await([&](auto done) { database.Get(record, done); });
    EXPECT_EQ(read.body, R"({"Coin":20,"DeviceID":"사령관"})");
    ServeUntil([&] { return seen.size() > 1; });
    EXPECT_EQ(seen, (std::vector<std::string>{"null", R"("사령관")"}));

    for (const int status : {200, 412}) {
        EXPECT_EQ(Await([&](auto done) { database.Put(record, R"({"Coin":0})", done, read.etag); }).status, status);
    }
    // A new server's ranking is the league's bots.
    const Response ranking = Await([&](auto done) {
        database.GetLast10({"rank", "ranklist"}, "/UserDataMin/Medal", done);
    });
    EXPECT_EQ(nlohmann::json::parse(ranking.body).size(), 10) << ranking.body;

    server->Stop(SIGKILL);
    EXPECT_EQ(Await([&](auto done) { database.Get(record, done); }).status, 0);
}

TEST_F(RealServerTest, TheClientRefusesAWrongCertificate) {
    Serve("DNS:localhost");
    MakeCertificate(folder.path / "other", "DNS:localhost");
    EXPECT_EQ(Join("localhost", File("other.crt")).status, 0) << "another authority";
    EXPECT_EQ(Join("localhost", "").status, 0) << "the system's authorities";
    EXPECT_EQ(Join("127.0.0.1", File("server.crt")).status, 0) << "another name";
    EXPECT_EQ(Join("localhost", File("server.crt")).status, 200);
}

}  // namespace
}  // namespace cloud
