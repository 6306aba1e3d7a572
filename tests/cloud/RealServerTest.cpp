// The game's own client against the real quarnel-server, over TLS.

#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>

#include "WorldTest.h"
#include "cloud/Client.h"
#include "cloud/HttpsTransport.h"
#include "engine/device/PrivateFile.h"
#include "sandbox/Sandbox.h"

namespace cloud {
namespace {

using namespace backend::test;

class RealServerTest : public WorldTest {
protected:
    void Serve(const std::string& validFor, const std::vector<std::string>& options = {}) {
        MakeCertificate(folder.path / "server", validFor);
        ServeAgain(options);
    }
    // A new server on the same store, and the same certificate.
    void ServeAgain(std::vector<std::string> options = {}) {
        server.reset();
        options.insert(options.end(), {"--cert", File("server.crt"), "--key", File("server.key")});
        server.emplace(folder.path, options);
    }

    // The answer to signing in, which leaves the uid.
    Response Join(const std::string& host, const std::string& trusted, const std::filesystem::path& keptFile = {}) {
        client.reset();
        client.emplace(MakeHttpsTransport(fmt::format("https://{}:{}", host, server->port), trusted), keptFile);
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

// On both stores, as each judges a write's stamp in its own SQL.
class RealStoreTest : public RealServerTest, public testing::WithParamInterface<std::string> {
protected:
    std::vector<std::string> StoreOptions() {
        if (GetParam() != "postgres") return {};
        static Cluster cluster;
        if (postgres.empty()) postgres = cluster.NewDatabase();
        return {"--postgres", postgres};
    }

    std::string postgres;
};

INSTANTIATE_TEST_SUITE_P(, RealStoreTest, testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// The won final's save waits, the device fills, and the class-up's save takes its place in memory: the file keeps the
// first until the run is killed. Sent again at the next start, it is stored; sent again after a later save, it is not.
TEST_P(RealStoreTest, AKeptSaveOutlivesAKillOnAFullDeviceAndNeverUndoesALaterOne) {
    Serve("IP:127.0.0.1", StoreOptions());
    const std::filesystem::path file = folder.path / "unsent.json";
    const auto join = [&] { ASSERT_EQ(Join("127.0.0.1", File("server.crt"), file).status, 200); };
    const auto idle = [] { return !Client::IsBusy() && !Client::HasUnsent(); };
    const auto sendLeftovers = [&] {
        client->SendLeftovers([](const KeptWrite&) { return true; });
        ServeUntil(idle);
    };
    join();
    const Node record{"unique-static-a", "/UserData/" + uid};
    const auto stored = [&] { return Await([&](auto done) { client->database.Get(record, done); }).body; };
    client->database.Put(record, R"({"Coin":100})", {});
    ASSERT_EQ(stored(), R"({"Coin":100})");

    server->Stop(SIGKILL);
    const std::string won = R"({"Coin":400,"FinalWinCount":1})";
    client->database.Put(record, won, {});
    ServeUntil([] { return !Client::IsBusy(); });
    engine::SetDeviceFull(true);
    client->database.Put(record, R"({"Coin":300,"FinalWinCount":1,"Class":2})", {});
    const std::optional<std::string> left = engine::ReadPrivateFile(file);
    ASSERT_TRUE(left);
    const auto killed = [&](const std::string& kept) {
        client.reset();
        engine::SetDeviceFull(false);
        std::ofstream(file) << kept;
    };
    killed(*left);
    ServeAgain(StoreOptions());
    join();
    sendLeftovers();
    EXPECT_EQ(stored(), won);

    client->database.Put({record.instance, record.path + "/Coin"}, "450", {});
    ServeUntil(idle);
    killed(*left);
    join();
    sendLeftovers();
    EXPECT_EQ(stored(), R"({"Coin":450,"FinalWinCount":1})");

    // A file of the build before has no stamps, and is sent as it always was; but never over what the sign-in that
    // sends it has saved.
    nlohmann::json older = nlohmann::json::parse(*left);
    for (nlohmann::json& write : older.at("writes")) write.erase("stamp");
    killed(older.dump());
    join();
    sendLeftovers();
    EXPECT_EQ(stored(), won);
    killed(older.dump());
    join();
    client->database.Put({record.instance, record.path + "/Coin"}, "460", {});
    sendLeftovers();
    EXPECT_EQ(stored(), R"({"Coin":460,"FinalWinCount":1})");
}

}  // namespace
}  // namespace cloud
