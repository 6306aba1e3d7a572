#include "cloud/Client.h"

#include <nlohmann/json.hpp>

#include "WorldTest.h"
#include "cloud/EventStream.h"
#include "cloud/ServerAddress.h"

namespace {

using namespace cloud;
using engine::World;
using Texts = std::vector<std::string>;

// The far side of a transport, played by the test.
struct Peer {
    struct Stream {
        Transport::OnValue onValue;
        Transport::OnResponse onEnd;
        std::weak_ptr<void> handle;
    };

    std::string Header(size_t call, const std::string& name) const {
        for (const auto& [key, value] : requests.at(call).headers) {
            if (key == name) return value;
        }
        return "";
    }
    void Answer(size_t call, const Response& response = {200, "{}"}) { std::exchange(answers.at(call), {})(response); }

    std::vector<Request> requests;
    std::vector<Transport::OnResponse> answers;
    std::vector<Stream> streams;
    bool answersByItself = false;
    bool reachable = true;
};

struct FakeTransport : Transport {
    explicit FakeTransport(Peer& peer) : peer(peer) {}

    void Send(Request request, OnResponse done) override {
        peer.requests.push_back(request);
        peer.answers.push_back(done);
    }
    std::shared_ptr<void> Watch(Request, OnValue onValue, OnResponse onEnd) override {
        const auto handle = std::make_shared<int>();
        peer.streams.push_back({onValue, onEnd, handle});
        return handle;
    }
    void Poll() override {
        for (size_t call = 0; peer.answersByItself && call < peer.answers.size(); ++call) {
            if (peer.answers[call]) peer.Answer(call);
        }
    }
    bool IsBusy() const override { return false; }
    bool IsReachable() const override { return peer.reachable; }

    Peer& peer;
};

class ClientTest : public WorldTest {
protected:
    ~ClientTest() override { peer.answersByItself = true; }

    void SignIn(const std::string& token) {
        client->accounts.SignInWithCode("code", [](const Response&, const std::string&) {});
        peer.Answer(peer.requests.size() - 1, {200, R"({"uid": "u", "token": ")" + token + "\"}"});
    }

    Peer peer;
    std::optional<Client> client{std::make_unique<FakeTransport>(peer)};
};

TEST_F(ClientTest, AStalledWriteHoldsTheNextBackUntilItTimesOutAndItsLateAnswerIsIgnored) {
    std::vector<int> statuses;
    const auto note = [&](const Response& response) { statuses.push_back(response.status); };
    client->database.Put({"db", "/a//b/"}, "1", note);
    client->database.Put({"db", "../a?b"}, "2", note);

    World::Run(Client::TimeOut - 1);
    ASSERT_EQ(peer.requests.size(), 1u);
    World::Run(2);
    ASSERT_EQ(peer.requests.size(), 2u);
    peer.Answer(0);
    peer.Answer(1);

    EXPECT_EQ(statuses, (std::vector{0, 200}));
    EXPECT_EQ(peer.requests[0].target, "/db/db/a/b");
    EXPECT_EQ(peer.requests[1].target, "/db/db/%2E%2E/a%3Fb");
    EXPECT_LT(std::stoi(peer.Header(0, "Sequence")), std::stoi(peer.Header(1, "Sequence")));
    EXPECT_FALSE(Client::IsBusy());
}

TEST_F(ClientTest, ASignInWaitsForEarlierWritesAndLaterOnesCarryItsToken) {
    SignIn("first");
    client->database.Put({"db", "a"}, "1", {});
    client->accounts.SignInWithCode("code", [](const Response&, const std::string&) {});
    client->database.Put({"db", "a"}, "2", {});
    peer.Answer(1);
    peer.Answer(2, {200, R"({"uid": "u", "token": "second"})"});

    EXPECT_EQ(peer.Header(1, "Authorization"), "Bearer first");
    EXPECT_EQ(peer.Header(3, "Authorization"), "Bearer second");
}

TEST_F(ClientTest, QuittingSendsWhatIsQueuedButCallsNobodyBack) {
    SignIn("token");
    for (const char* value : {"1", "2", "3"}) client->database.Put({"db", "a"}, value, [](const Response&) { FAIL(); });
    client->analytics.Log("ses_end", {});
    peer.answersByItself = true;
    client.reset();

    ASSERT_EQ(peer.requests.size(), 5u);
    EXPECT_EQ(peer.requests[2].target, "/analytics");
    EXPECT_EQ(peer.requests.back().body, "3");
}

TEST_F(ClientTest, ABrokenWatchIsOpenedAgainEverMoreSlowlyUntilItIsLetGo) {
    Texts values;
    auto watch = client->database.Watch({"db", "a"}, [&](const std::string& json) { values.push_back(json); });
    peer.streams[0].onEnd({});
    World::Run(1.1f);
    peer.streams.at(1).onEnd({503});
    World::Run(1.1f);
    EXPECT_EQ(peer.streams.size(), 2u);
    World::Run(1);
    peer.streams.at(2).onValue("7");
    EXPECT_EQ(values, Texts{"7"});

    peer.streams[2].onEnd({});
    watch.reset();
    World::Run(60);
    EXPECT_EQ(peer.streams.size(), 3u);
    EXPECT_TRUE(peer.streams[2].handle.expired());
}

TEST_F(ClientTest, AnalyticsGoInBatchesAndOnlyTheNewestWaitForANetwork) {
    SignIn("token");
    peer.answersByItself = true;
    client->analytics.Log("one", {{"param1", "a\"b"}});
    client->analytics.Log("two", {});
    World::Run(Analytics::BatchDelay - 1);
    EXPECT_EQ(peer.requests.size(), 1u);
    World::Run(2);
    EXPECT_EQ(peer.requests.at(1).body, R"([{"name":"one","params":{"param1":"a\"b"}},{"name":"two","params":{}}])");

    peer.reachable = false;
    for (size_t i = 0; i < Analytics::Capacity + 5; ++i) client->analytics.Log(std::to_string(i), {});
    World::Run(30);
    EXPECT_EQ(peer.requests.size(), 2u);
    peer.reachable = true;
    World::Step();
    EXPECT_EQ(peer.requests.size(), 2 + Analytics::Capacity / Analytics::BatchSize);
    EXPECT_EQ(nlohmann::json::parse(peer.requests.at(2).body)[0]["name"], "5");
}

TEST(EventStreamTest, FindsTheSameEventsHoweverTheBytesAreCut) {
    const std::string stream = "data: \"a\"\n\n: ping\n\ndata:null\r\n\r\ndata: half";
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        std::string received = stream.substr(0, cut);
        Texts events = TakeEvents(received);
        for (const std::string& event : TakeEvents(received += stream.substr(cut))) events.push_back(event);
        EXPECT_EQ(events, (Texts{"\"a\"", "null"})) << cut;
        EXPECT_EQ(received, "data: half");
    }
}

TEST(ServerAddressTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://game.example", "http://localhost:8080", "http://127.0.0.2", "http://[::1]:1"}) {
        EXPECT_EQ(ServerAddress(url + std::string("/")).Base(), url);
    }
    for (const char* url : {"http://game.example", "http://127.0.0.1.game.example", "http://localhost@game.example",
                            "http://10.0.0.1", "file:///etc/passwd", "game.example", ""}) {
        EXPECT_THROW(ServerAddress{url}, std::invalid_argument) << url;
    }
}

}  // namespace
