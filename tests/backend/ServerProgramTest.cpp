// The real quarnel-server, as a process that can be commanded, starved and killed.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <fstream>
#include <thread>

#include "sandbox/Sandbox.h"
#include "sandbox/Wire.h"

namespace backend::test {
namespace {

// Drives the built server binary as child processes and checks what crosses the process border:
// exit codes, printed text, HTTP answers and what the store holds afterwards. ServerProcess keeps
// a server running on the test's temporary folder, while Command runs one short command to its
// end, by default on the same data folder, so the two meet only through the store. Wire plays a
// signed-in client of the running server. Each test has a folder of its own, and a server started
// again on it goes on from what the last one left.
class ServerProgram : public testing::Test {
protected:
    // The exit status and the output.
    std::pair<int, std::string> Command(std::vector<std::string> words, const std::string& data = "data") {
        // The program goes first and the data folder last, so a test lists only the words between
        // them.
        words.insert(words.begin(), BuildFolder() / "quarnel-server");
        words.insert(words.end(), {"--data", folder.path / data});
        Process process(words, folder.path / "command.log");
        const int status = process.Wait();
        return {status, process.Output()};
    }

    // The empty text is padded with x to 4000 characters, so each save takes more than 4000 bytes
    // whatever its number.
    static std::string Save(int number) { return fmt::format(R"({{"Coin":{},"Pad":"{:x<4000}"}})", number, ""); }

    TempFolder folder;
};

TEST_F(ServerProgram, AnOperatorReadsAndWritesBesideARunningServer) {
    ServerProcess server(folder.path);
    Wire wire(server.port);
    wire.SignIn("ann");
    ASSERT_EQ(wire.Watch(), "data: null");

    const std::string file = folder.path / "value.json";
    std::ofstream(file) << R"({"DeviceID": "desk"})";
    EXPECT_EQ(Command({"put", "unique-static-a", "UserData/" + wire.uid, file}).first, 0);
    // The write came from another process, yet the open watch has to report it.
    EXPECT_EQ(wire.ReadUntil("\n\n"), R"(data: "desk")");
    EXPECT_EQ(Command({"get", "index", "NewVersionData"}),
              std::pair(0, std::string("{\"LatestVersion\":\"1.0.21\"}\n")));

    EXPECT_EQ(Command({"signout", wire.uid}).first, 0);
    EXPECT_TRUE(wire.Ends());
    Wire reader(server.port);
    // The old token is used again without a sign-in, since a new sign-in would bring a new token
    // and prove nothing about the old one.
    reader.token = wire.token;
    EXPECT_EQ(reader.Call("GET", wire.Record()).status, 401);
    EXPECT_EQ(Command({"signout", "nobody"}).first, 1);
    EXPECT_EQ(Command({"put", "indecks", "NewVersionData", file}).first, 1);
    EXPECT_EQ(Command({"put", "index", "NewVersionData", file + ".missing"}).first, 1);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, AnOperatorsCommandOnAFolderWithoutAStoreMakesNone) {
    const std::string file = folder.path / "value.json";
    std::ofstream(file) << R"("1.1.0")";
    for (const auto& words :
         std::vector<std::vector<std::string>>{{"put", "index", "NewVersionData/LatestVersion", file},
                                               {"get", "index", "NewVersionData"},
                                               {"signout", "u1"}}) {
        const auto [status, output] = Command(words, "mistyped");
        EXPECT_EQ(status, 1) << words[0];
        EXPECT_NE(output.find("holds no store"), std::string::npos) << output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path / "mistyped"));
}

TEST_F(ServerProgram, UnsafeSettingsAreRefusedWithoutShowingSecrets) {
    EXPECT_NE(Command({"serve", "--listen", "0.0.0.0:0"}).second.find("loopback only"), std::string::npos);
    // The unclosed bracket makes the address unreadable, and the complaint about it must not quote
    // the password.
    const auto [status, output] = Command({"serve", "--postgres", "postgresql://me:hunter2%zz@[oops/db"});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output.find("hunter2"), std::string::npos) << output;
}

TEST_F(ServerProgram, BeingKilledUnderLoadLosesNoAcknowledgedWrite) {
    std::array<int, 8> acknowledged{};
    for (int kills = 0; kills <= 20; ++kills) {
        ServerProcess server(folder.path);
        // The threads hold references to their wires, and a deque leaves those valid while it
        // grows at its end, as a vector would not.
        std::deque<Wire> wires;
        std::atomic<int> writes = 0;
        // Declared last, so the threads are joined before the counter and the wires they use are
        // destroyed.
        std::vector<std::jthread> players;
        for (int& last : acknowledged) {
            Wire& wire = wires.emplace_back(server.port);
            wire.SignIn(std::to_string(wires.size()));
            // The write that was under way may have landed too.
            const int stored = std::atoi(wire.Call("GET", wire.Record() + "/Coin").body.c_str());
            // With 7 acknowledged, 8 may have been stored just before the kill cut off its answer,
            // so 7 and 8 both pass, while 6 is a lost write.
            EXPECT_TRUE(stored == last || stored == last + 1) << stored << " after " << last;
            last = stored;
            players.emplace_back([&] {
                for (; wire.Call("PUT", wire.Record(), Save(last + 1)).status == 200; ++writes) ++last;
            });
        }
        // The kill waits for more than 50 writes in the first round and more than 310 in the last,
        // so it falls at a different point each time.
        EXPECT_TRUE(Eventually([&] { return writes > 50 + 13 * kills; }));
        server.Stop(SIGKILL);
    }
}

TEST_F(ServerProgram, AFullDiskGivesUnavailableUntilThereIsRoomAgain) {
    ServerProcess server(folder.path);
    Wire wire(server.port);
    wire.SignIn("ann");
    ASSERT_EQ(wire.Call("PUT", wire.Record(), Save(1)).status, 200);

    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // There is room for 1000 more bytes, less than one save needs. The hard limit stays as it was,
    // so that the soft one can be raised again below.
    const rlimit full{std::filesystem::file_size(folder.path / "data/quarnel.db-wal") + 1000, room.rlim_max};
    ASSERT_EQ(prlimit(server.id, RLIMIT_FSIZE, &full, nullptr), 0);
    EXPECT_EQ(wire.Call("PUT", wire.Record(), Save(2)).status, 503);
    EXPECT_EQ(wire.Call("GET", wire.Record() + "/Coin").body, "1");
    EXPECT_EQ(wire.Call("GET", "/healthz").status, 503);

    ASSERT_EQ(prlimit(server.id, RLIMIT_FSIZE, &room, nullptr), 0);
    EXPECT_EQ(wire.Call("GET", "/healthz").status, 200);
    EXPECT_EQ(wire.Call("PUT", wire.Record(), Save(3)).status, 200);
    EXPECT_EQ(wire.Call("GET", wire.Record() + "/Coin").body, "3");
}

}  // namespace
}  // namespace backend::test
