/*
 * Drives a Backend in-process for tests, with no network between them. Player calls build a
 * request through Signed and pass it to Send, which hands it to the backend and parses the JSON
 * reply. A Watcher collects pushed values under a mutex, and tests poll it until the expected
 * state appears. The fixture runs on SQLite or PostgreSQL, chosen by the test parameter.
 */
#include "backend/BackendTest.h"

namespace backend::test {

Player Player::SignIn(Backend& backend, const std::string& device) {
    // This temporary player has no token, so Signed adds no authorization header. The padding
    // makes even a one-letter device a 33-character key.
    const json answer = Player{&backend}.Post("/auth/anonymous", {{"installKey", device + std::string(32, '.')}}).body;
    return {&backend, answer.at("uid"), answer.at("token")};
}

Request Player::Signed(std::string method, std::string target, std::string body, Headers headers) const {
    if (!token.empty()) headers.emplace_back("authorization", "Bearer " + token);
    return {method, target, headers, body};
}

Reply Player::Send(const Request& request) const {
    const Response response = backend->Handle(request);
    const json body = json::parse(response.body);
    // Checks on each reply that an error field is present exactly when the status is 400 or above.
    EXPECT_EQ(response.status >= 400, body.contains("error")) << response.body;
    return {response.status, body, response.etag, response.retryAfter};
}

Reply Player::Post(const std::string& target, const json& body, Headers headers) const {
    return Send(Signed("POST", target, body.dump(), headers));
}

Reply Player::Get(const std::string& node) const {
    return Send(Signed("GET", "/db/" + node));
}

int Player::Put(const std::string& node, const json& value, Headers headers) const {
    return Send(Signed("PUT", "/db/" + node, value.dump(), headers)).status;
}

Reply Player::Call(const std::string& call, json body, Headers headers) const {
    // emplace keeps a playerId already in the body, so a test can send a different one.
    body.emplace("playerId", uid);
    return Post("/api/v1/" + call, body, headers);
}

Watcher::Watcher(const Player& player, const std::string& node, Headers headers) {
    // The callback captures this, so the Watcher must stay at the same address while the watch is
    // open.
    watch = player.backend->OpenWatch(player.Signed("GET", "/db/" + node, "", headers), [this](const auto& value) {
        const std::lock_guard lock(mutex);
        if (value) {
            reports.push_back(json::parse(*value));
        } else {
            ended = true;
        }
    });
}

json Watcher::ReportsUntilEnd() {
    // Stays a string if the end is never seen, so it can't pass for a list of reports.
    json seen = "not ended";
    Eventually([&] {
        const std::lock_guard lock(mutex);
        if (ended) seen = reports;
        return ended;
    });
    return seen;
}

bool Watcher::Ended() {
    const std::lock_guard lock(mutex);
    return ended;
}

json Watcher::ReportsUpTo(const json& last) {
    json seen;
    Eventually([&] {
        const std::lock_guard lock(mutex);
        seen = reports;
        // Compares only the newest report; one already followed by another is missed.
        return !seen.empty() && seen.back() == last;
    });
    return seen;
}

// Open() reads postgres, so that member must be declared before backend.
BackendTest::BackendTest() : postgres(GetParam() == "postgres" ? SharedCluster().NewDatabase() : ""), backend(Open()) {}

std::unique_ptr<Backend> BackendTest::Open(int watches) {
    // The clock lambda reads now on every call, so later changes to it reach an open backend.
    return std::make_unique<Backend>(
        Options{BuildFolder() / "content", folder.path, postgres, [this] { return now.load(); }, 1, true, watches});
}

std::unique_ptr<Store> BackendTest::OpenStore() {
    return postgres.empty() ? OpenSqlite(folder.path / "quarnel.db") : OpenPostgres(postgres);
}

std::int64_t BackendTest::CountRows(Statement count) {
    std::int64_t rows = 0;
    OpenStore()->Read([&](Sql& sql) { rows = sql.One(count)->Number(0); });
    return rows;
}

void BackendTest::RunInStore(Statement statement, Params params) {
    OpenStore()->Write([&](Transaction& transaction) { transaction.Run(statement, params); });
}

Cluster& BackendTest::SharedCluster() {
    // Built on first use, then shared by later tests.
    static Cluster cluster;
    return cluster;
}

}  // namespace backend::test
