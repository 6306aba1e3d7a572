/*
 * Plays the network and the backend by hand to check how the client queues, resends, keeps and
 * hands over its writes. FakeTransport passes each request to Peer, which records it and answers
 * when a test says so, or at each poll once answersByItself is set. Peer also applies successful
 * writes as the store would, so a test can compare what is stored at the end as well as what was
 * sent. Time moves only through World::Run and World::Step, which makes timeouts and resends
 * exact. A restart is a new Client on the same file and the same Peer.
 */
#include "cloud/Client.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "WorldTest.h"
#include "cloud/EventStream.h"
#include "cloud/ServerAddress.h"
#include "engine/device/PrivateFile.h"

namespace cloud {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeptWrite. A failed comparison then shows a write as "/db/db/a = 1 of 'ann' at 1.2".
void PrintTo(const KeptWrite& write, std::ostream* out) {
    *out << write.target << " = " << write.body << " of '" << write.account << "' at " << write.stamp.signIn << "."
         << write.stamp.write;
}

}  // namespace cloud

namespace {

using namespace cloud;
using engine::World;
using Texts = std::vector<std::string>;

// The far side of a transport, played by the test. Like the store, it takes a write that the test answers with success
// only if no stored write of the same node, or of one within or around it, carries a later stamp.
struct Peer {
    // The handle is weak, so that the client alone keeps the watch alive and a test can see when
    // it has let go.
    struct Stream {
        Transport::OnValue onValue;
        Transport::OnResponse onEnd;
        std::weak_ptr<void> handle;
    };

    // Gives empty text for a header that was not sent, which is how tests check that a stamp is
    // missing. A call that was never made throws.
    std::string Header(size_t call, const std::string& name) const {
        for (const auto& [key, value] : requests.at(call).headers) {
            if (key == name) return value;
        }
        return "";
    }
    // Answers one request, counted from 0 in the order of sending. Success for a PUT is only an
    // offer: the store rules decide whether it is stored or turned into Stale. Any other answer
    // reaches the client as given.
    void Answer(size_t call, Response response = {200, "{}"}) {
        const Request& request = requests.at(call);
        if (response.Ok() && request.method == "PUT") {
            const std::string stamp = Header(call, "Stamp");
            if (IsPassed(request.target, stamp)) {
                response = {Response::Stale, R"({"error": "a later write has already been stored"})"};
            } else {
                // Writing a node replaces all below it, so a write of /db/db/a drops /db/db/a/b.
                // The added slash spares /db/db/ab.
                std::erase_if(stored, [&](const auto& node) { return node.first.starts_with(request.target + "/"); });
                stored[request.target] = request.body;
                if (!stamp.empty()) stamps[request.target] = stamp;
            }
        }
        // The callback is taken out before it runs. This marks the request as answered for
        // AnswerAll, and the callback may send new requests, which grow the vector, without moving
        // the function that is running.
        std::exchange(answers.at(call), {})(response);
    }
    void AnswerAll(const Response& response = {200, "{}"}) {
        // The size is read anew in each round, because an answer can make the client send its next
        // request at once. That one is appended and answered in the same pass.
        for (size_t call = 0; call < answers.size(); ++call) {
            if (answers[call]) Answer(call, response);
        }
    }

    // Compares as numbers, since as text 1.10 would come before 1.9.
    static std::pair<int, int> Ordered(const std::string& stamp) {
        const size_t dot = stamp.find('.');
        return {std::stoi(stamp.substr(0, dot)), std::stoi(stamp.substr(dot + 1))};
    }
    // Only a strictly later stamp passes a write, so the same write sent twice is accepted twice.
    // With /db/db/a/b stored at 1.2, a write of /db/db/a at 1.1 is passed, because it would wipe
    // out the newer part. A write without a stamp is never passed.
    bool IsPassed(const std::string& target, const std::string& stamp) const {
        return !stamp.empty() && std::ranges::any_of(stamps, [&](const auto& node) {
            const auto& [at, later] = node;
            const bool overlap = at.starts_with(target + "/") || target.starts_with(at + "/") || at == target;
            return overlap && Ordered(later) > Ordered(stamp);
        });
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const Request& request : requests) bodies.push_back(request.body);
        return bodies;
    }

    // Requests and answers grow together, so one index names a request and its callback. A test
    // that clears one has to clear the other.
    std::vector<Request> requests;
    std::vector<Transport::OnResponse> answers;
    std::vector<Stream> streams;
    // What the store holds of each target, and the stamp of the write that stored it.
    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> stamps;
    // While this is set, each poll gives every open request the usual answer. A client that is
    // closing needs it, as no test code runs then to answer by hand.
    bool answersByItself = false;
    Response usualAnswer{200, "{}"};
    bool reachable = true;
};

// Holds nothing but a reference to the peer, so the clients that a test starts one after another
// all write into the same record.
struct FakeTransport : Transport {
    explicit FakeTransport(Peer& peer) : peer(peer) {}

    void Send(Request request, OnResponse done) override {
        peer.requests.push_back(request);
        peer.answers.push_back(done);
    }
    std::shared_ptr<void> Watch(Request, OnValue onValue, OnResponse onEnd) override {
        // The peer's copy is weak, so the returned pointer is the one strong reference once this
        // call ends.
        const auto handle = std::make_shared<int>();
        peer.streams.push_back({onValue, onEnd, handle});
        return handle;
    }
    void Poll() override {
        if (peer.answersByItself) peer.AnswerAll(peer.usualAnswer);
    }
    bool IsBusy() const override { return false; }
    bool IsReachable() const override { return peer.reachable; }

    Peer& peer;
};

class ClientTest : public WorldTest {
protected:
    // This body runs before the members are destroyed, so requests still open when the client
    // closes get an answer.
    ~ClientTest() override { peer.answersByItself = true; }

    // Each sign-in is later than the one before, as the backend numbers an account's.
    void SignIn(const std::string& token, const std::string& uid = "u") {
        // The answer goes to the newest request, so the sign-in must be sent at once. If it waited
        // behind an earlier write, that write would get the answer instead.
        client->accounts.SignInWithCode("code", [](const Response&, const std::string&) {});
        peer.Answer(peer.requests.size() - 1,
                    {200, fmt::format(R"({{"uid": "{}", "token": "{}", "signIn": {}}})", uid, token, ++signIns)});
    }

    // Ends the run while the network is down, by a quit or by a kill, which leaves the file as it was and sends nothing
    // more; then starts again on the same file with room, signs in, and sends what the file held.
    void StartAgainOn(const std::filesystem::path& file, bool killed, const std::string& uid = "u") {
        // Read before the client closes, since closing may still rewrite or remove the file, which
        // a kill would not.
        const std::optional<std::string> left = engine::ReadPrivateFile(file);
        peer.usualAnswer = {0, "no network"};
        peer.answersByItself = true;
        client.reset();
        peer.answersByItself = false;
        if (killed) {
            std::filesystem::remove(file);
            // If there was no file before the kill, there is none after it.
            if (left) std::ofstream(file) << *left;
        }
        // Room returns only after the old client is gone, so its closing cannot save what the full
        // device had refused.
        engine::SetDeviceFull(false);
        client.emplace(std::make_unique<FakeTransport>(peer), file);
        SignIn("again", uid);
    }
    void SendLeftovers() {
        // The filter accepts all, so nothing is set aside as damaged.
        client->SendLeftovers([](const KeptWrite&) { return true; });
        peer.AnswerAll();
    }
    // Sends what is due, as long as the network stays down.
    void RunWithoutNetwork(double seconds) {
        peer.usualAnswer = {0, "no network"};
        peer.answersByItself = true;
        World::Run(seconds);
        peer.answersByItself = false;
    }

    // Declared before the client and so destroyed after it, because the client's transport refers
    // to the peer to the end.
    Peer peer;
    int signIns = 0;
    std::optional<Client> client{std::make_unique<FakeTransport>(peer)};
};

TEST_F(ClientTest, AWriteWithoutAnswerIsSentAgainAndHoldsTheNextBackWhileItsLateAnswerIsIgnored) {
    std::vector<int> statuses;
    const auto note = [&](const Response& response) { statuses.push_back(response.status); };
    client->database.Put({"db", "/a//b/"}, "1", note);
    client->database.Put({"db", "../a?b"}, "2", note);

    // Just short of the timeout, the first write is still out and the second has not been sent.
    World::Run(Client::TimeOut - 1);
    ASSERT_EQ(peer.requests.size(), 1u);
    // One second completes the timeout, then comes the wait before the resend, with a little to
    // spare for rounding.
    World::Run(1 + Client::FirstResendDelay + 0.1f);
    ASSERT_EQ(peer.requests.size(), 2u);
    // The first sending was given up, so its late success must not be reported; the resend's
    // answer counts.
    peer.Answer(0);
    EXPECT_EQ(statuses, std::vector<int>());
    // This answer releases the second write, which becomes call 2.
    peer.Answer(1);
    peer.Answer(2);

    EXPECT_EQ(statuses, (std::vector{200, 200}));
    // Empty parts of the path vanish. In the other path, the dots and the question mark are
    // escaped, so they name a node and neither climb up the path nor start a query.
    EXPECT_EQ(peer.requests[1].target, "/db/db/a/b");
    EXPECT_EQ(peer.requests[2].target, "/db/db/%2E%2E/a%3Fb");
    // A resend gets a new, higher Sequence too, so two sendings of the same write can be told
    // apart.
    EXPECT_LT(std::stoi(peer.Header(0, "Sequence")), std::stoi(peer.Header(1, "Sequence")));
    EXPECT_LT(std::stoi(peer.Header(1, "Sequence")), std::stoi(peer.Header(2, "Sequence")));
    EXPECT_FALSE(Client::IsBusy());
    EXPECT_FALSE(Client::HasUnsent());
}

TEST_F(ClientTest, OnlyARefusalForGoodEndsAKeptWriteAndWhatCannotWaitFailsWithIt) {
    for (const int status : {0, 429, 500, 503, 400, 403, 409, 413, 423}) {
        // No answer, too many requests and server errors may pass with time; the other statuses
        // refuse the write for good.
        const bool passing = status == 0 || status == 429 || status >= 500;
        std::string heard;
        const size_t first = peer.requests.size();
        client->database.Put({"db", "a"}, "1",
                             [&](const Response& response) { heard += fmt::format("w{} ", response.status); });
        client->database.Get({"db", "b"},
                             [&](const Response& response) { heard += fmt::format("r{} ", response.status); });
        // The tag makes this write conditional. It fails at once like a read when the network
        // does, while the plain write stays queued.
        client->database.Put(
            {"db", "1/BossData/2"}, "2",
            [&](const Response& response) { heard += fmt::format("t{}", response.status); }, "\"tag\"");
        peer.Answer(first, {status});

        if (passing) {
            EXPECT_EQ(heard, fmt::format("r{0} t{0}", status));
            World::Run(Client::FirstResendDelay + 0.1f);
            // Only the first sending and its resend are on record: the read and the tagged write
            // failed without ever being sent.
            ASSERT_EQ(peer.requests.size(), first + 2) << status;
            EXPECT_EQ(peer.requests.back().body, "1");
            peer.Answer(first + 1);
            EXPECT_EQ(heard, fmt::format("r{0} t{0}w200 ", status));
        } else {
            // A final refusal ends just the write it was given for. The read and the tagged write
            // behind it are then sent in turn.
            EXPECT_EQ(heard, fmt::format("w{} ", status));
            peer.Answer(first + 1);
            peer.Answer(first + 2);
            EXPECT_EQ(heard, fmt::format("w{} r200 t200", status));
        }
        EXPECT_FALSE(Client::HasUnsent()) << status;
    }
}

TEST_F(ClientTest, ALaterWriteTakesThePlaceOfWaitingOnesWithinItAndAnswersForThem) {
    std::string heard;
    const auto note = [&](const char* name) {
        return [&heard, name](const Response& r) { heard += fmt::format("{}{} ", name, r.status); };
    };
    client->database.Put({"db", "a"}, "1", note("a"));
    // After this the first write waits for its resend, so the ones that follow queue up behind it.
    peer.Answer(0, {503});
    client->database.Put({"db", "a/x"}, "2", note("a/x"));
    client->database.Put({"db", "ab"}, "3", note("ab"));
    // Takes the place of both "1" and "2", as a/x lies within a, but not of "3", since ab is a
    // different node. It stands where it was queued, behind ab.
    client->database.Put({"db", "a"}, "4", note("a"));
    World::Run(Client::FirstResendDelay + 0.1f);
    peer.Answer(1);
    peer.Answer(2);

    EXPECT_EQ(peer.Bodies(), (std::vector<std::string>{"1", "3", "4"}));
    // The answer to "4" also goes to the two writes it replaced, in the order in which they were
    // made: a, a/x, a.
    EXPECT_EQ(heard, "ab200 a200 a/x200 a200 ");
}

TEST_F(ClientTest, UnsentWritesOutliveTheClientAndWaitForTheNextRunToSendThem) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    const auto run = [&] {
        // The old client closes before the new one opens the file, so the two never hold it
        // together.
        client.reset();
        client.emplace(std::make_unique<FakeTransport>(peer), file);
        SignIn("token");
        // Forgets the sign-in and all before it, so a test counts calls from 0 in each run.
        peer.requests.clear();
        peer.answers.clear();
    };
    run();
    // These callbacks belong to the first run. Neither its closing nor the next run may call them.
    for (const char* node : {"a", "c"}) client->database.Put({"db", node}, node, [](const Response&) { FAIL(); });
    peer.usualAnswer = {0, "no network"};
    peer.answersByItself = true;
    run();
    peer.answersByItself = false;

    EXPECT_TRUE(Client::HasUnsent());
    EXPECT_EQ(client->database.LeftoversOf({"db", "c"}), std::vector<std::string>{"c"});
    // Leftovers wait to be asked for; signing in does not send them.
    EXPECT_TRUE(peer.requests.empty());
    // What this run wrote since is later, and the store keeps it.
    client->database.Put({"db", "a/b"}, "b", {});
    client->SendLeftovers([](const KeptWrite&) { return true; });
    peer.AnswerAll();
    peer.AnswerAll();
    EXPECT_EQ(peer.Bodies(), (std::vector<std::string>{"b", "a", "c"}));
    // The leftover "a" was stamped in the first sign-in and "a/b" in the second. The store
    // therefore refuses "a", which would have wiped out "b", and takes "c", which nothing
    // overlaps.
    EXPECT_EQ(peer.stored, (std::map<std::string, std::string>{{"/db/db/a/b", "b"}, {"/db/db/c", "c"}}));
    run();
    EXPECT_FALSE(Client::HasUnsent());

    client->database.Put({"db", "a"}, "a", {});
    peer.answersByItself = true;
    run();
    EXPECT_TRUE(Client::HasUnsent());
    // Dropping reaches the file as well, so the next run finds nothing.
    client->DropLeftovers();
    run();
    EXPECT_FALSE(Client::HasUnsent());
}

// An older game kept its writes without stamps. Sent at last, such a one is older than whatever the sign-in that sends
// it has written; a backend that does not number sign-ins gets no stamps at all.
TEST_F(ClientTest, AnOlderGamesKeptWriteGoesAsTheFirstOfTheSignInThatSendsIt) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    std::ofstream(file) << R"({"writes": [{"target": "/db/db/UserData/u", "body": "old", "account": "u"},
                                          {"target": "/db/db/RewardData/u", "body": "[1]", "account": "u"}]})";
    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    SignIn("token");
    client->database.Put({"db", "UserData/u/Coin"}, "5", {});
    peer.AnswerAll();
    SendLeftovers();
    // A sign-in's own writes count from 1, so 1.0 comes before all of them. The old whole record
    // loses to the Coin stored at 1.1, while the reward, which nothing overlaps, is stored.
    EXPECT_EQ(peer.Header(peer.requests.size() - 1, "Stamp"), "1.0");
    EXPECT_EQ(peer.stored,
              (std::map<std::string, std::string>{{"/db/db/UserData/u/Coin", "5"}, {"/db/db/RewardData/u", "[1]"}}));

    client->accounts.SignInWithCode("code", [](const Response&, const std::string&) {});
    // This answer has no sign-in number, so the next write goes without a stamp but still has its
    // Sequence.
    peer.Answer(peer.requests.size() - 1, {200, R"({"uid": "u", "token": "older server's"})"});
    client->database.Put({"db", "UserData/u"}, "new", {});
    EXPECT_EQ(peer.Header(peer.requests.size() - 1, "Stamp"), "");
    EXPECT_FALSE(peer.Header(peer.requests.size() - 1, "Sequence").empty());
}

TEST_F(ClientTest, ASignInWaitsForEarlierWritesAndLaterOnesCarryItsToken) {
    SignIn("first");
    client->database.Put({"db", "a"}, "1", {});
    client->accounts.SignInWithCode("code", [](const Response&, const std::string&) {});
    // Queued behind the sign-in, so it must leave with the second token even though it was made
    // before that token existed.
    client->database.Put({"db", "a"}, "2", {});
    // Call 0 was the first sign-in and call 1 the write of "1". Its answer lets the second sign-in
    // go as call 2, and that one lets the write of "2" go as call 3.
    peer.Answer(1);
    peer.Answer(2, {200, R"({"uid": "u", "token": "second"})"});

    EXPECT_EQ(peer.Header(1, "Authorization"), "Bearer first");
    EXPECT_EQ(peer.Header(3, "Authorization"), "Bearer second");
}

TEST_F(ClientTest, AKeptWriteWaitsForItsOwnAccountWhoeverSignsInBetween) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    // An older game kept its writes without their account.
    std::ofstream(file) << R"({"writes": [{"target": "/db/db/UserData/ann/Coin", "body": "5"},
                                          {"target": "/db/db/UserData/annie", "body": "6"}]})";
    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    SignIn("ann's", "ann");
    // The account is read from the path: the first write is ann's. The other is not, although
    // annie begins with the same letters.
    EXPECT_EQ(client->Leftovers().size(), 1u);
    client->DropLeftovers();
    client->database.Put({"db", "UserData/ann"}, "1", {});
    client->database.Put({"db", "UserData/ann/Medal"}, "2", {});
    // The first of the two writes fails for now and the second is queued behind it, so both are
    // unsent when the account changes.
    peer.Answer(peer.requests.size() - 1, {503});

    // The sign-in does not wait behind them, and they are sent with no other token.
    SignIn("bea's", "bea");
    // What is held for ann does not count as unsent while bea is signed in, nor is it among her
    // leftovers.
    EXPECT_FALSE(Client::HasUnsent());
    EXPECT_TRUE(client->Leftovers().empty());
    client->database.Put({"db", "UserData/bea"}, "3", {});
    peer.Answer(peer.requests.size() - 1);
    // Long enough for any resend to come due, yet the last thing sent is still bea's own write.
    World::Run(Client::LongestResendDelay);
    EXPECT_EQ(peer.Bodies().back(), "3");

    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    SignIn("bea's", "bea");
    EXPECT_TRUE(client->Leftovers().empty());
    SignIn("ann's again", "ann");
    const auto leftovers = client->Leftovers();
    ASSERT_EQ(leftovers.size(), 2u);
    EXPECT_EQ(leftovers[0].account, "ann");
    // A write that the filter turns down is not sent but moved to the file for damaged ones.
    client->SendLeftovers([](const KeptWrite& write) { return write.body != "2"; });
    peer.Answer(peer.requests.size() - 1);
    EXPECT_EQ(peer.requests.back().body, "1");
    // The write keeps its place in the file across sign-ins but goes out with the token of the
    // current one.
    EXPECT_EQ(peer.Header(peer.requests.size() - 1, "Authorization"), "Bearer ann's again");
    // The stamp {1, 2} is the second write of the first sign-in. The three sign-ins since have not
    // changed it.
    EXPECT_EQ(ReadKeptWrites(file.string() + ".damaged"),
              (std::vector<KeptWrite>{{"/db/db/UserData/ann/Medal", "2", "ann", {1, 2}}}));
    // The older one of another name waits still.
    client.reset();
    // No one called annie has signed in, so the write stays, its account still empty.
    EXPECT_EQ(ReadKeptWrites(file), (std::vector<KeptWrite>{{"/db/db/UserData/annie", "6", ""}}));
}

TEST_F(ClientTest, AWriteThatTheDeviceHasNoRoomToKeepIsSentAllTheSameAndGoesIntoTheFileOnceThereIsRoom) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    const engine::Tracked listener;
    int toldFull = 0;
    client->deviceFull.Subscribe(&listener, [&] { ++toldFull; });
    std::vector<int> heard;
    const auto note = [&](const Response& response) { heard.push_back(response.status); };

    engine::SetDeviceFull(true);
    client->database.Put({"db", "a"}, "1", note);
    client->database.Put({"db", "b"}, "2", note);
    peer.Answer(0, {0, "no answer"});
    World::Run(Client::FirstResendDelay + 0.1f);
    // A lack of room holds up neither the first sending nor the resend. The "2" waits only because
    // "1" has no answer yet.
    ASSERT_EQ(peer.Bodies(), (std::vector<std::string>{"1", "1"}));
    EXPECT_TRUE(ReadKeptWrites(file).empty());
    engine::SetDeviceFull(false);
    // The client tries the file again after this delay by itself, with no new write to prompt it.
    World::Run(Client::KeepAgainDelay);
    EXPECT_EQ(ReadKeptWrites(file), (std::vector<KeptWrite>{{"/db/db/a", "1", ""}, {"/db/db/b", "2", ""}}));
    peer.Answer(1);
    peer.Answer(2);
    World::Step();
    EXPECT_EQ(heard, (std::vector{200, 200}));
    // With nothing left to send, the file is removed, not left empty.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Two writes found no room, but it was one spell, so the listener heard of it once.
    EXPECT_EQ(toldFull, 1);

    // Each spell without room is told once.
    engine::SetDeviceFull(true);
    client->database.Put({"db", "c"}, "3", note);
    client->database.Put({"db", "d"}, "4", note);
    engine::SetDeviceFull(false);
    EXPECT_EQ(toldFull, 2);
}

// At the next start, the file may speak only for writes that nothing sent since has undone: those that still wait, and
// those stored that nothing has overtaken.
TEST_F(ClientTest, AFileThatTheDeviceHasNoRoomToRewriteNeverSendsAgainWhatLaterStoredWritesReplaced) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    const std::string record = "/db/db/UserData/u";
    const auto restart = [&](bool killed) {
        // A server error leaves everything unsent, so the closing client can store nothing more.
        peer.usualAnswer = {500};
        peer.answersByItself = true;
        // A kill leaves the file as it is, with no last try and no closing save.
        const auto left = folder.path / "left.json";
        // Copied before the client closes and put back afterwards, so the new client sees the file
        // as a kill would have left it.
        if (killed && std::filesystem::exists(file)) std::filesystem::copy_file(file, left);
        client.reset();
        engine::SetDeviceFull(false);
        if (killed) std::filesystem::remove(file);
        if (killed && std::filesystem::exists(left)) std::filesystem::rename(left, file);
        peer.answersByItself = false;
        client.emplace(std::make_unique<FakeTransport>(peer), file);
        client->SendLeftovers([](const KeptWrite&) { return true; });
        peer.AnswerAll();
    };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        client.reset();
        std::filesystem::remove(file);
        client.emplace(std::make_unique<FakeTransport>(peer), file);
        peer.requests.clear();
        peer.answers.clear();
        peer.stored.clear();

        // Fails with the device still having room, so the file holds "111" from here on.
        client->database.Put({"db", "UserData/u"}, "111", {});
        peer.Answer(0, {500});
        engine::SetDeviceFull(true);
        // Replaces "111" in memory, but the file cannot follow.
        client->database.Put({"db", "UserData/u"}, "222", {});
        World::Run(Client::FirstResendDelay + 0.1f);
        // Call 1 is the resend and carries "222", not "111". Once it is stored, "333" goes out as
        // call 2 and is stored too.
        peer.Answer(1);
        client->database.Put({"db", "UserData/u"}, "333", {});
        peer.Answer(2);
        client->database.Put({"db", "RewardData/u"}, "[1]", {});
        // This one fails and stays queued, so the queue is not empty when the run ends.
        peer.Answer(3, {500});
        // Stored, while the file that could not follow still holds the first.
        EXPECT_EQ(peer.stored[record], "333");
        restart(killed);
        // If the new run sent the file's "111" again, the record would go back to it.
        EXPECT_EQ(peer.stored[record], "333");
        EXPECT_FALSE(Client::HasUnsent());

        // A stored write that nothing has overtaken undoes nothing, so the unrelated one beside it stays kept.
        client->database.Put({"db", "UserData/u"}, "444", {});
        client->database.Put({"db", "RewardData/u"}, "[2]", {});
        engine::SetDeviceFull(true);
        // Stores "444", which releases the reward write; that one is then the newest request and
        // fails.
        peer.Answer(peer.requests.size() - 1);
        peer.Answer(peer.requests.size() - 1, {500});
        restart(killed);
        EXPECT_EQ(peer.stored, (std::map<std::string, std::string>{{record, "444"}, {"/db/db/RewardData/u", "[2]"}}));
    }
}

// A save waits, the device fills, and a later save of the record takes its place: the file keeps the first, the only
// one that can outlive the run, whenever the run ends. Once the later one is stored, the first is older than what the
// store holds, and sending it again changes nothing.
TEST_F(ClientTest, AFullDeviceKeepsWhatWaitedBeforeItFilledAndTheStoreRefusesItOnceALaterOneIsStored) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    const std::string record = "/db/db/UserData/u";
    // Each row ends the run by a kill or a quit, some seconds after the second save. The waits
    // reach past the first resend, past the next try at the file and past several of the longest
    // resend delays.
    const struct {
        bool killed;
        double after;
    } ends[] = {{true, 0},
                {true, Client::FirstResendDelay + 0.1},
                {true, Client::KeepAgainDelay + 0.1},
                {true, Client::LongestResendDelay * 3},
                {false, 0},
                {false, Client::KeepAgainDelay + 0.1}};
    for (const bool stored : {false, true}) {
        for (const auto& end : ends) {
            SCOPED_TRACE(fmt::format("{} {}s later, {}", end.killed ? "killed" : "quit", end.after,
                                     stored ? "the later one stored" : "nothing stored"));
            client.reset();
            std::filesystem::remove(file);
            client.emplace(std::make_unique<FakeTransport>(peer), file);
            peer.stored.clear();
            // Stamps are forgotten along with the values, so each case starts on an empty store.
            peer.stamps.clear();
            SignIn("first");

            client->database.Put({"db", "UserData/u"}, R"({"Coin": 400, "FinalWinCount": 1})", {});
            // No answer came, so this save waits and is in the file before the device fills.
            peer.Answer(peer.requests.size() - 1, {0, "no network"});
            engine::SetDeviceFull(true);
            // Replaces the waiting save in memory alone. From here, memory holds 300 coins and the
            // file 400.
            client->database.Put({"db", "UserData/u"}, R"({"Coin": 300, "FinalWinCount": 1, "Class": 2})", {});
            if (stored) {
                // The resend carries the later save, and answering it stores the 300 coins.
                World::Run(Client::FirstResendDelay + 0.1);
                peer.AnswerAll();
            }
            RunWithoutNetwork(end.after);
            StartAgainOn(file, end.killed);
            SendLeftovers();

            // In both cases the new run sends the file's save of 400 coins. Where 300 is stored,
            // that save has the earlier stamp and is refused. Where nothing is stored, it is
            // accepted, as the 300 went with the memory of the old run.
            EXPECT_EQ(peer.stored[record], stored ? R"({"Coin": 300, "FinalWinCount": 1, "Class": 2})"
                                                  : R"({"Coin": 400, "FinalWinCount": 1})");
            EXPECT_FALSE(Client::HasUnsent());
        }
    }
}

// A save of an account whose sign-in ended waits in the file for that account, whatever the next one writes while the
// device is full.
TEST_F(ClientTest, AnotherAccountsHeldSaveOutlivesTheGuestsSavesOnAFullDevice) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        client.reset();
        std::filesystem::remove(file);
        client.emplace(std::make_unique<FakeTransport>(peer), file);
        SignIn("ann's", "ann");
        client->database.Put({"db", "UserData/ann"}, "final", {});
        // This ends ann's sign-in, and her save is now held until she signs in again.
        peer.Answer(peer.requests.size() - 1, {Response::Unauthorized});
        SignIn("guest's", "bea");
        World::Step();
        client->database.Put({"db", "UserData/bea"}, "1", {});
        peer.Answer(peer.requests.size() - 1, {500});
        engine::SetDeviceFull(true);
        // Takes the place of bea's waiting "1" while the file cannot change. The resend then
        // stores it, and "3" follows with no network to carry it.
        client->database.Put({"db", "UserData/bea"}, "2", {});
        World::Run(Client::FirstResendDelay + 0.1);
        peer.Answer(peer.requests.size() - 1);
        client->database.Put({"db", "UserData/bea"}, "3", {});
        RunWithoutNetwork(Client::KeepAgainDelay + 0.1);

        StartAgainOn(file, killed, "ann");
        // The file had to keep ann's save through all this, although bea's writes around it were
        // replaced and stored.
        EXPECT_EQ(client->database.LeftoversOf({"db", "UserData/ann"}), std::vector<std::string>{"final"});
    }
}

TEST_F(ClientTest, AKeptWriteThatAnEndedSignInCannotSendWaitsForItsAccountsNextSignIn) {
    const engine::Tracked listener;
    int signedOut = 0;
    client->signedOut.Subscribe(&listener, [&] { ++signedOut; });
    SignIn("ended", "ann");
    std::string heard;
    client->database.Put({"db", "UserData/ann"}, "1",
                         [&](const Response& r) { heard += fmt::format("w{} ", r.status); });
    client->database.Get({"db", "x"}, [&](const Response& r) { heard += fmt::format("r{} ", r.status); });
    // Call 0 was the sign-in, so this answers the write. The write stays kept and its callback is
    // not told, but the read behind it cannot wait and fails with the same status.
    peer.Answer(1, {Response::Unauthorized});
    World::Run(Client::LongestResendDelay * 2);
    EXPECT_EQ(heard, "r401 ");
    // However long it waits, the client does not resend with a token that was refused.
    EXPECT_EQ(peer.requests.size(), 2u);
    EXPECT_TRUE(Client::HasUnsent());
    EXPECT_EQ(signedOut, 1);

    // A watch that the ending closes tells it too, as a wrong password at a sign-in does not.
    auto watch = client->database.Watch({"db", "UserData/ann/DeviceID"}, [](const std::string&) {});
    peer.streams.at(0).onEnd({Response::Unauthorized});
    client->accounts.SignInWithCode("wrong", [](const Response&, const std::string&) {});
    peer.Answer(peer.requests.size() - 1, {Response::Unauthorized});
    // The closed watch raised the count from 1 to 2; the refused sign-in code added nothing.
    EXPECT_EQ(signedOut, 2);

    SignIn("again", "ann");
    const auto leftovers = client->Leftovers();
    ASSERT_EQ(leftovers.size(), 1u);
    // The write keeps the stamp of the sign-in that made it, so the store can still tell its age
    // when the second sign-in sends it.
    EXPECT_EQ(leftovers[0], (KeptWrite{"/db/db/UserData/ann", "1", "ann", {1, 1}}));
    client->SendLeftovers([](const KeptWrite&) { return true; });
    EXPECT_EQ(peer.Header(peer.requests.size() - 1, "Authorization"), "Bearer again");
    peer.Answer(peer.requests.size() - 1);
    EXPECT_FALSE(Client::HasUnsent());
}

// A real restart would find the file as it was when the device filled; a new start in the same process is given what
// memory held, and keeps it in the file once there is room.
TEST_F(ClientTest, WhatTheDeviceHadNoRoomToKeepGoesOverToANewStartInTheSameProcess) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    const auto startAgain = [&] {
        peer.usualAnswer = {Response::Unauthorized};
        peer.answersByItself = true;
        // Close has to come before the client is destroyed, as it hands over what the file has no
        // room for.
        std::vector<KeptWrite> unkept = client->Close();
        client.reset();
        peer.answersByItself = false;
        // The file and the handed-over writes together make up what the new client starts with.
        client.emplace(std::make_unique<FakeTransport>(peer), file, unkept);
        return unkept;
    };
    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    SignIn("ended", "ann");
    client->database.Put({"db", "UserData/ann"}, "1", {});
    peer.Answer(1, {Response::Unauthorized});
    engine::SetDeviceFull(true);
    client->database.Put({"db", "UserData/ann"}, "2", {});
    // Only "2" is handed over, since it took the place of "1". The file still holds "1" at this
    // point.
    EXPECT_EQ(startAgain(), (std::vector<KeptWrite>{{"/db/db/UserData/ann", "2", "ann", {1, 2}}}));
    engine::SetDeviceFull(false);

    SignIn("again", "ann");
    // The handed-over "2" wins over the "1" that the file still had.
    EXPECT_EQ(client->database.LeftoversOf({"db", "UserData/ann"}), std::vector<std::string>{"2"});
    World::Step();
    EXPECT_EQ(ReadKeptWrites(file), (std::vector<KeptWrite>{{"/db/db/UserData/ann", "2", "ann", {1, 2}}}));
    // Now that the file holds the write, there is nothing to hand over, and the next client reads
    // it from there.
    EXPECT_TRUE(startAgain().empty());
    SignIn("again", "ann");
    EXPECT_EQ(client->database.LeftoversOf({"db", "UserData/ann"}), std::vector<std::string>{"2"});
}

// After a new start in the same process on a full device, the file still holds the whole record that the ended sign-in
// kept first, and the new start stores it and the part saved behind it; a kill while another save waits must not let
// it undo the part.
TEST_F(ClientTest, AKillAfterANewStartInTheSameProcessOnAFullDeviceUndoesNothingStoredSince) {
    const TempFolder folder;
    const auto file = folder.path / "unsent.json";
    const std::string record = "/db/db/UserData/ann";
    client.reset();
    client.emplace(std::make_unique<FakeTransport>(peer), file);
    SignIn("ended", "ann");
    client->database.Put({"db", "UserData/ann"}, R"({"Coin": 1000})", {});
    peer.Answer(peer.requests.size() - 1, {Response::Unauthorized});
    engine::SetDeviceFull(true);
    // A part of the record, made after it and held in memory only, since the device is full by
    // now.
    client->database.Put({"db", "UserData/ann/Crystal"}, "10", {});
    peer.usualAnswer = {Response::Unauthorized};
    peer.answersByItself = true;
    std::vector<KeptWrite> unkept = client->Close();
    client.reset();
    peer.answersByItself = false;
    client.emplace(std::make_unique<FakeTransport>(peer), file, std::move(unkept));

    SignIn("again", "ann");
    client->SendLeftovers([](const KeptWrite&) { return true; });
    // Something else waits behind them, so the file cannot simply go once they are stored.
    client->database.Put({"db", "RewardData/ann"}, "[1]", {});
    // The size is read anew, because each answer can release the next write. The reward write gets
    // an error and stays queued.
    for (size_t call = 0; call < peer.answers.size(); ++call) {
        const bool rewards = peer.requests[call].target.find("RewardData") != std::string::npos;
        if (peer.answers[call]) peer.Answer(call, rewards ? Response{500} : Response{200, "{}"});
    }
    const std::map<std::string, std::string> stored{{record, R"({"Coin": 1000})"}, {record + "/Crystal", "10"}};
    ASSERT_EQ(peer.stored, stored);
    // The device was full to the end, so the reward write was in memory only and is lost with the
    // kill. That is why it is missing from the expected store.
    StartAgainOn(file, true, "ann");
    SendLeftovers();
    // Sending the whole record again would wipe out Crystal below it. Made at 1.1, it is older
    // than the part made at 1.2, so the store would refuse it.
    EXPECT_EQ(peer.stored, stored);
}

TEST_F(ClientTest, QuittingSendsWhatIsQueuedButCallsNobodyBack) {
    SignIn("token");
    // "1" is sent at once, "2" waits behind it, and "3" replaces "2". None of the callbacks may
    // run while the client closes.
    for (const char* value : {"1", "2", "3"}) client->database.Put({"db", "a"}, value, [](const Response&) { FAIL(); });
    client->analytics.Log("ses_end", {});
    peer.answersByItself = true;
    client.reset();

    // The second waited, and the third took its place.
    ASSERT_EQ(peer.requests.size(), 4u);
    EXPECT_EQ(peer.requests[2].target, "/analytics");
    EXPECT_EQ(peer.requests.back().body, "3");
}

TEST_F(ClientTest, ABrokenWatchIsOpenedAgainEverMoreSlowlyUntilItIsLetGo) {
    Texts values;
    auto watch = client->database.Watch({"db", "a"}, [&](const std::string& json) { values.push_back(json); });
    // The stream ends without an error status, and the watch is still opened again, after about a
    // second.
    peer.streams[0].onEnd({});
    World::Run(1.1f);
    peer.streams.at(1).onEnd({503});
    World::Run(1.1f);
    // The second wait is longer: 1.1 seconds are not enough for it, but 2.1 are.
    EXPECT_EQ(peer.streams.size(), 2u);
    World::Run(1);
    peer.streams.at(2).onValue("7");
    EXPECT_EQ(values, Texts{"7"});

    peer.streams[2].onEnd({});
    // Let go while the next opening is pending, which must cancel it: a minute later there is
    // still no fourth stream.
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
    // Only the sign-in so far, as the batch is one second short of its delay.
    EXPECT_EQ(peer.requests.size(), 1u);
    World::Run(2);
    EXPECT_EQ(peer.requests.at(1).body, R"([{"name":"one","params":{"param1":"a\"b"}},{"name":"two","params":{}}])");

    peer.reachable = false;
    // Five more than the queue holds, so the events named 0 to 4 are pushed out and the oldest one
    // left is "5".
    for (size_t i = 0; i < Analytics::Capacity + 5; ++i) client->analytics.Log(std::to_string(i), {});
    World::Run(30);
    EXPECT_EQ(peer.requests.size(), 2u);
    peer.reachable = true;
    World::Step();
    // One step after the network returns, the whole backlog goes out in full batches, without the
    // usual delay between them.
    EXPECT_EQ(peer.requests.size(), 2 + Analytics::Capacity / Analytics::BatchSize);
    EXPECT_EQ(nlohmann::json::parse(peer.requests.at(2).body)[0]["name"], "5");
}

TEST(EventStreamTest, FindsTheSameEventsHoweverTheBytesAreCut) {
    // Holds two whole events with different line ends, a comment that must give no event, and an
    // event whose end has not arrived.
    const std::string stream = "data: \"a\"\n\n: ping\n\ndata:null\r\n\r\ndata: half";
    // Both ends are included, so one of the two pieces is empty in the first and last rounds.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        std::string received = stream.substr(0, cut);
        Texts events = TakeEvents(received);
        // The first call removed what it used up from received, so the second piece joins on to
        // the unfinished rest.
        for (const std::string& event : TakeEvents(received += stream.substr(cut))) events.push_back(event);
        EXPECT_EQ(events, (Texts{"\"a\"", "null"})) << cut;
        EXPECT_EQ(received, "data: half");
    }
}

TEST(ServerAddressTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://game.example", "http://localhost:8080", "http://127.0.0.2", "http://[::1]:1"}) {
        // The slash at the end is dropped, so a path can be added to Base without doubling it.
        EXPECT_EQ(ServerAddress(url + std::string("/")).Base(), url);
    }
    for (const char* url : {"http://game.example", "http://127.0.0.1.game.example", "http://localhost@game.example",
                            "http://10.0.0.1", "file:///etc/passwd", "game.example", ""}) {
        EXPECT_THROW(ServerAddress{url}, std::invalid_argument) << url;
    }
}

}  // namespace
