#include <gtest/gtest.h>

#include <thread>

#include "backend/Backend.h"
#include "backend/http/Server.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Wire.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;

// The parameter says whether the server speaks TLS.
class Http : public testing::TestWithParam<bool> {
protected:
    void Start(ServerOptions options = {}) {
        options.listen = "127.0.0.1:0";
        if (GetParam()) {
            MakeCertificate(folder.path / "server", "IP:127.0.0.1");
            options.certificate = folder.path / "server.crt";
            options.key = folder.path / "server.key";
        }
        server.emplace(backend, options);
    }

    Wire Connect() { return Wire(server->Port(), GetParam()); }

    TempFolder folder;
    Backend backend{{BuildFolder() / "content", folder.path}};
    std::optional<Server> server;
};

INSTANTIATE_TEST_SUITE_P(, Http, testing::Bool(), [](const auto& info) { return info.param ? "tls" : "plain"; });

TEST_P(Http, OneConnectionCarriesLargePipelinedAndChunkedRequests) {
    Start();
    Wire wire = Connect();
    wire.SignIn("ann");
    const std::string record = R"({"a":")" + std::string(maxBodyBytes - 8, 'a') + "\"}";
    EXPECT_EQ(wire.Call("PUT", wire.Record(), record).status, 200);
    EXPECT_TRUE(wire.Call("GET", wire.Record()).body == record);

    wire.Send("PUT " + wire.Record() + "/a HTTP/1.1\r\nAuthorization: Bearer " + wire.token +
              "\r\nExpect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n");
    EXPECT_EQ(wire.Receive().status, 100);
    wire.Send("1\r\n4\r\n1\r\n2\r\n0\r\n\r\nGET /healthz HTTP/1.1\r\n\r\nGET /db/index HTTP/1.1\r\n\r\n");
    for (const int status : {200, 200, 401}) EXPECT_EQ(wire.Receive().status, status);
    EXPECT_EQ(wire.Call("GET", wire.Record() + "/a", "", "Connection: close\r\n").body, "42");
    EXPECT_TRUE(wire.Ends());
}

TEST_P(Http, AWatchIsAnEventStreamThatEndsWithTheServer) {
    Start();
    Wire watch = Connect();
    Wire writer = Connect();
    EXPECT_EQ(watch.Call("GET", "/db/index/NewVersionData", "", "Accept: text/event-stream\r\n").status, 401);
    watch.SignIn("ann");
    writer.SignIn("ann");
    EXPECT_EQ(watch.Watch(), "data: null");
    writer.Call("PUT", writer.Record(), R"({"DeviceID": "a\n\nb"})");
    EXPECT_EQ(watch.ReadUntil("\n\n"), R"(data: "a\n\nb")");
    server.reset();
    EXPECT_TRUE(watch.Ends());
}

TEST_P(Http, AWatchThatHangsUpGivesItsPlaceBack) {
    Start();
    Wire owner = Connect();
    owner.SignIn("ann");
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Eventually([&] {
            Wire watch = Connect();
            watch.token = owner.token;
            return watch
                       .Call("GET", owner.Record() + "/DeviceID", "",
                             "Accept: text/event-stream\r\nX-Forwarded-For: 192.0.2.1\r\n")
                       .status == 200;
        }));
    }
}

TEST_P(Http, HostileRequestsGetAClearAnswer) {
    Start();
    const std::string post = "POST /auth/anonymous HTTP/1.1\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const std::pair<std::string, int> requests[] = {
        {"\x01\x02 nonsense\r\n\r\n", 400},
        {post + "Content-Length: -1\r\n\r\n", 400},
        {post + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {post + "Content-Length: 99999999999\r\n\r\n", 413},
        {post + "Content-Length: 1000000\r\n\r\n" + std::string(1'000'000, ' '), 413},
        {chunked + "40001\r\n" + std::string(0x40001, ' '), 413},
        {chunked + "1;" + std::string(100'000, 'x'), 431},
        {post + "Cookie: " + std::string(100'000, 'x') + "\r\n\r\n", 431},
    };
    for (const auto& [bytes, status] : requests) {
        Wire wire = Connect();
        wire.Send(bytes);
        EXPECT_EQ(wire.Receive().status, status) << bytes.substr(0, 80);
        EXPECT_TRUE(wire.Ends());
    }
    EXPECT_EQ(Connect().Call("GET", "/healthz").status, 200);
}

TEST_P(Http, OnlySoManyHandshakesAreUnderWayAtOnce) {
    Start({.handshakes = 2});
    // To a TLS server, a connection that says nothing is a handshake that has not finished.
    std::array<std::optional<Wire>, 2> silent;
    for (auto& wire : silent) wire.emplace(server->Port());
    const auto healthy = [&] {
        try {
            return Connect().Call("GET", "/healthz").status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    EXPECT_EQ(healthy(), !GetParam());
    silent[0].reset();
    EXPECT_TRUE(Eventually(healthy));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(healthy());
}

TEST_P(Http, SilentAndDrippingCallersAreCutOff) {
    Start({.patience = 500ms});
    Wire silent(server->Port());
    Wire dripping = Connect();
    dripping.Send("POST /auth/anonymous HTTP/1.1\r\nContent-Length: 200000\r\n\r\n");
    EXPECT_TRUE(Eventually([&] { return !dripping.Send(" "); }));
    EXPECT_TRUE(silent.Ends());
}

}  // namespace
}  // namespace backend::test
