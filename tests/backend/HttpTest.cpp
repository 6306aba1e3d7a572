#include <gtest/gtest.h>

#include <thread>

#include "backend/Backend.h"
#include "backend/accounts/Limits.h"
#include "backend/http/Server.h"
#include "sandbox/Flood.h"
#include "sandbox/Relay.h"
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
        {post + "Content-Length: 10485760\r\n\r\n" + std::string(10 << 20, ' '), 413},
        {chunked + "1;" + std::string(100'000, 'x'), 431},
        {post + "Cookie: " + std::string(100'000, 'x') + "\r\n\r\n", 431},
    };
    for (const auto& [bytes, status] : requests) {
        Wire wire = Connect();
        EXPECT_TRUE(wire.Send(bytes)) << bytes.substr(0, 80);
        EXPECT_EQ(wire.Receive().status, status) << bytes.substr(0, 80);
        EXPECT_TRUE(wire.Ends());
    }
    EXPECT_EQ(Connect().Call("GET", "/healthz").status, 200);
}

TEST_P(Http, AFullHouseOfHandshakesMakesRoomByClosingTheOldest) {
    Start({.handshakes = 2});
    // To a TLS server, a connection that says nothing is a handshake that has not finished.
    std::array<std::optional<Wire>, 2> silent;
    for (auto& wire : silent) wire.emplace(server->Port());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Connect().Call("GET", "/healthz").status, 200);
    EXPECT_TRUE(silent[0]->Ends());
}

TEST_P(Http, AHelloThatComesSlowlyGoesBeforeOneThatCameWhole) {
    if (!GetParam()) GTEST_SKIP() << "plain HTTP has no handshakes";
    // Longer than the wire waits for an answer, so that only a fuller house can close either.
    Start({.patience = 60s, .handshakes = 2});
    const std::string hello = ClientHello();
    // The first bytes of the server's answer: a handshake record, under the version number that every answer carries.
    const auto answered = [](Wire& wire) { return wire.ReadUntil("\x03\x03") == "\x16"; };
    Wire whole(server->Port());
    whole.Send(hello);
    ASSERT_TRUE(answered(whole));
    Wire slow(server->Port());
    slow.Send(hello.substr(0, 10));
    // Far longer than a slow link would take, and long enough for a busy server to have seen the first part.
    std::this_thread::sleep_for(2s);
    slow.Send(hello.substr(10));
    ASSERT_TRUE(answered(slow));
    // A full house closes one of the two, and the one that came whole is the older.
    EXPECT_EQ(Connect().Call("GET", "/healthz").status, 200);
    EXPECT_TRUE(slow.Drains());
}

TEST_P(Http, AFloodOfHandshakesThatNeverFinishTheirHelloLeavesNearAndFarCallersTheirPlace) {
    if (!GetParam()) GTEST_SKIP() << "plain HTTP has no handshakes";
    Start({.handshakes = 256});
    // The flood turns the places over several times while a far caller's handshake is under way, however busy the
    // machine: a caller is judged by what it has sent, never by how soon the server got to it.
    const Relay far(server->Port(), 300ms);
    const auto served = [](int port) {
        try {
            return Wire(port, true).Call("GET", "/healthz").status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    const struct {
        const char* kind;
        Sending sending;
    } floods[] = {
        {"one byte", {"\x16"}},
        {"silent", {""}},
        // Each sends more than a far caller's hello for its age, and the hello it claims is one that clients send.
        {"trickling", {EmptyHello(8'000), 1'000, 4'000}},
        // More than any client's hello.
        {"oversized", {EmptyHello(128 * 1024), 16 * 1024}},
    };
    for (const auto& [kind, sending] : floods) {
        const Flood flood(server->Port(), 300, 2'000, 30s, sending);
        int near = 0;
        int farAway = 0;
        for (int i = 0; i < 4; ++i) {
            near += served(server->Port());
            farAway += served(far.port);
        }
        EXPECT_EQ(near, 4) << kind << ", with " << flood.Opened() << " opened by the flood";
        EXPECT_EQ(farAway, 4) << kind << ", with " << flood.Opened() << " opened by the flood";
    }
}

TEST_P(Http, AHelloLargerThanAnyClientsIsClosedAtOnce) {
    if (!GetParam()) GTEST_SKIP() << "plain HTTP has no handshakes";
    // Longer than the wire waits for an answer, so that only the hello's size can close it.
    Start({.patience = 60s});
    Wire oversized(server->Port());
    oversized.Send(EmptyHello(64 * 1024).substr(0, 1'000));
    EXPECT_TRUE(oversized.Ends());
    EXPECT_EQ(Connect().Call("GET", "/healthz").status, 200);
}

TEST_P(Http, SilentAndDrippingCallersAreCutOff) {
    Start({.patience = 500ms});
    Wire silent(server->Port());
    Wire dripping = Connect();
    dripping.Send("POST /auth/anonymous HTTP/1.1\r\nContent-Length: 200000\r\n\r\n");
    EXPECT_TRUE(Eventually([&] { return !dripping.Send(" "); }));
    EXPECT_TRUE(silent.Ends());
}

TEST_P(Http, ACallerThatHasSentNothingIsCutOffSooner) {
    Start({.patience = 60s, .silence = 300ms});
    Wire silent(server->Port());
    Wire speaking = Connect();
    const std::string request = "GET /healthz HTTP/1.1\r\n\r\n";
    speaking.Send(request.substr(0, 1));
    EXPECT_TRUE(silent.Ends());
    speaking.Send(request.substr(1));
    EXPECT_EQ(speaking.Receive().status, 200);
}

TEST_P(Http, HeadAsksForTheHealthWithoutABody) {
    Start();
    Wire wire = Connect();
    wire.Send("HEAD /healthz HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(wire.ReadUntil("\r\n").ends_with(" 200 OK"));
    EXPECT_NE(wire.ReadUntil("\r\n\r\n").find("Content-Length: 2"), std::string::npos);
    EXPECT_TRUE(wire.Ends());
}

TEST_P(Http, ARefusedCallerIsToldHowLongToWait) {
    Start();
    Wire wire = Connect();
    const auto signUp = [&](int device) {
        return wire.Call("POST", "/auth/anonymous", fmt::format(R"({{"installKey": "{:.<32}"}})", device),
                         "X-Forwarded-For: 198.51.100.1\r\n");
    };
    for (int device = 0; device < 30; ++device) ASSERT_EQ(signUp(device).status, 200);
    const Wire::Answer refused = signUp(30);
    EXPECT_EQ(refused.status, 429);
    constexpr std::string_view header = "\r\nRetry-After: ";
    const std::size_t at = refused.head.find(header);
    ASSERT_NE(at, std::string::npos) << refused.head;
    // What is left of the hour that began with the first of them.
    const int wait = std::stoi(refused.head.substr(at + header.size()));
    EXPECT_GT(wait, 50 * 60);
    EXPECT_LE(wait, 60 * 60);
}

// What a proxy on this machine says of its caller, in the forms that proxies write.
TEST(ForwardedAddress, IsReadWithPortsAndBracketsAndRefusedWhenUnreadable) {
    const TempFolder folder;
    Backend backend({BuildFolder() / "content", folder.path});
    const auto signUp = [&](const std::string& forwarded, int device) {
        const std::string body = fmt::format(R"({{"installKey": "{:.<32}"}})", device);
        return backend.Handle({"POST", "/auth/anonymous", {{"X-Forwarded-For", forwarded}}, body, "127.0.0.1"}).status;
    };
    for (int device = 0; device < 30; ++device) ASSERT_EQ(signUp("10.0.0.1, 198.51.100.11:4433", device), 200);
    EXPECT_EQ(signUp("198.51.100.11", 30), 429);
    EXPECT_EQ(signUp("198.51.100.12:4433", 31), 200);
    for (const char* unreadable : {"unknown", "198.51.100.11:x", "[198.51.100.11]", "[2001:db8::1"}) {
        EXPECT_EQ(signUp(unreadable, 32), 400) << unreadable;
    }

    const auto origin = [](std::string forwarded) {
        return OriginOf({"GET", "/", {{"X-Forwarded-For", std::move(forwarded)}}, "", "::1"});
    };
    for (const char* same : {"[2001:db8::1]", "[2001:db8::1]:443", "2001:db8::1:2", "for-me, 2001:db8::7"}) {
        EXPECT_EQ(origin(same), origin("2001:db8::1")) << same;
    }
    EXPECT_NE(origin("[2001:db8:0:1::1]:443"), origin("2001:db8::1"));
    EXPECT_EQ(origin("127.0.0.1:80"), origin("[::1]"));
}

}  // namespace
}  // namespace backend::test
