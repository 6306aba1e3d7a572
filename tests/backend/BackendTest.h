// A fresh backend with a clock that the test moves. Every test of this fixture runs on both stores.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "backend/Backend.h"
#include "backend/Clock.h"
#include "backend/store/Store.h"
#include "sandbox/Samples.h"
#include "sandbox/Sandbox.h"

namespace backend::test {

using Headers = decltype(Request::headers);

struct Reply {
    int status = 0;
    json body;
    std::string etag;
    int retryAfter = 0;
};

// One device's dealings with one backend.
struct Player {
    static Player SignIn(Backend& backend, const std::string& device);

    Request Signed(std::string method, std::string target, std::string body = "", Headers headers = {}) const;
    Reply Send(const Request& request) const;
    Reply Post(const std::string& target, const json& body, Headers headers = {}) const;
    Reply Get(const std::string& node) const;
    // Gives the status.
    int Put(const std::string& node, const json& value, Headers headers = {}) const;
    // A call of the game server, as this player.
    Reply Call(const std::string& call, json body = json::object(), Headers headers = {}) const;

    std::string Record() const { return "unique-static-a/UserData/" + uid; }

    Backend* backend = nullptr;
    std::string uid;
    std::string token;
};

// Collects what a watch reports.
class Watcher {
public:
    Watcher(const Player& player, const std::string& node, Headers headers = {});

    int Status() const { return watch.response.status; }
    // Waits until the last report is this value, then gives them all.
    json ReportsUpTo(const json& last);
    // Waits until the backend has ended the watch, then gives every report.
    json ReportsUntilEnd();
    // Whether the backend has ended the watch by now.
    bool Ended();

private:
    std::mutex mutex;
    json reports = json::array();
    bool ended = false;
    Watch watch;
};

class BackendTest : public testing::TestWithParam<std::string> {
protected:
    BackendTest();

    // Another server on the same store.
    std::unique_ptr<Backend> Open(int watches = Options().watches);
    Player SignIn(const std::string& device) { return Player::SignIn(*backend, device); }
    Player Stranger() { return {backend.get()}; }
    // Looks into the store past the backend, for what no call shows.
    std::int64_t CountRows(Statement count);
    // Changes the store past the backend, as an older server may have left it.
    void RunInStore(Statement statement, Params params = {});

    static Cluster& SharedCluster();
    std::unique_ptr<Store> OpenStore();

    // Noon, UTC.
    std::atomic<Millis> now = 20'000 * day + 12 * hour;
    TempFolder folder;
    std::string postgres;
    std::unique_ptr<Backend> backend;
};

}  // namespace backend::test

#define SUITE_ON_BOTH_STORES(Suite)                                          \
    using Suite = BackendTest;                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("sqlite", "postgres"), \
                             [](const auto& info) { return info.param; })
