// The real quarnel-server under many connections.

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <future>
#include <latch>
#include <thread>

#include "Measures.h"
#include "RawDatabase.h"
#include "sandbox/Flood.h"
#include "sandbox/Relay.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Wire.h"

namespace backend::test {
namespace {

constexpr int connections = 64;
constexpr double seconds = 3;

std::vector<std::string> TlsOptions(const TempFolder& folder) {
    MakeCertificate(folder.path / "server", "IP:127.0.0.1");
    return {"--cert", folder.path / "server.crt", "--key", folder.path / "server.key"};
}

double BareCommitsPerSecond() {
    const TempFolder folder;
    RawDatabase database(folder.path / "bare.db");
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = FULL");
    database.Run("CREATE TABLE records (name TEXT PRIMARY KEY, value TEXT)");
    const Stopwatch watch;
    int commits = 0;
    for (; watch.Seconds() < seconds; ++commits) {
        database.Run("INSERT INTO records VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = ?2",
                     {std::to_string(commits % connections), PlayerRecordText(commits)});
    }
    return commits / watch.Seconds();
}

// The milliseconds that each acknowledged save took.
std::vector<double> SaveRepeatedly(Wire& wire, std::latch& ready) {
    std::vector<double> times;
    ready.arrive_and_wait();
    for (const Stopwatch run; run.Seconds() < seconds;) {
        const int number = static_cast<int>(times.size());
        const Stopwatch save;
        // Stamped as the game stamps them; each wire is its account's first sign-in.
        const int status = wire.Call("PUT", wire.Record(), PlayerRecordText(number),
                                     fmt::format("Sequence: {0}\r\nStamp: 1.{0}\r\n", number))
                               .status;
        if (status != 200) throw std::runtime_error(fmt::format("a save was answered {}", status));
        times.push_back(save.Seconds() * 1000);
    }
    return times;
}

// A connection that sends its hello and never answers the server's.
class HalfOpen {
public:
    explicit HalfOpen(int port) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The server closes those that are too many.
        std::signal(SIGPIPE, SIG_IGN);
        static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
        tls.reset(SSL_new(context));
        SSL_set_fd(tls.get(), descriptor);
        SSL_connect(tls.get());
    }
    HalfOpen(const HalfOpen&) = delete;
    ~HalfOpen() { close(descriptor); }

private:
    int descriptor;
    std::unique_ptr<SSL, void (*)(SSL*)> tls{nullptr, SSL_free};
};

void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int ResidentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    int kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes / 1000;
}

}  // namespace

void MeasureSaves() {
    const double bare = BareCommitsPerSecond();
    fmt::print("bare loop, one durable commit for each record of {} bytes: {:.0f} writes/s\n",
               PlayerRecordText(0).size(), bare);
    for (const bool tls : {false, true}) {
        const TempFolder folder;
        const ServerProcess server(folder.path, tls ? TlsOptions(folder) : std::vector<std::string>());
        std::deque<Wire> wires;
        for (int i = 0; i < connections; ++i) wires.emplace_back(server.port, tls).SignIn(std::to_string(i));

        std::latch ready(connections + 1);
        std::vector<std::future<std::vector<double>>> players;
        for (Wire& wire : wires)
            players.push_back(std::async(std::launch::async, SaveRepeatedly, std::ref(wire), std::ref(ready)));
        const Stopwatch run;
        ready.arrive_and_wait();
        std::vector<double> times;
        for (auto& player : players) std::ranges::copy(player.get(), std::back_inserter(times));
        const double rate = times.size() / run.Seconds();
        fmt::print(
            "{} connections over {}: {:.0f} writes/s ({:.2f} times the bare loop), median {:.1f} ms, p99 {:.1f} ms\n",
            connections, tls ? "HTTPS" : "HTTP", rate, rate / bare, Percentile(times, 50), Percentile(times, 99));
    }
}

void MeasureWatches() {
    RaiseFileLimit();
    const TempFolder folder;
    const ServerProcess server(folder.path, TlsOptions(folder));
    const int idle = ResidentMegabytes(server.id);
    std::deque<Wire> wires;
    for (const Stopwatch opening; wires.size() < 10'000 && opening.Seconds() < 120;) {
        Wire& wire = wires.emplace_back(server.port, true);
        wire.SignIn(std::to_string(wires.size()));
        if (wire.Watch().empty()) throw std::runtime_error("a watch was refused");
    }
    const std::size_t watching = wires.size();
    const int open = ResidentMegabytes(server.id);
    wires.clear();
    // The server gives memory back once watches have stopped ending for a while.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    fmt::print("{} players watching over HTTPS: {} MB resident, {} MB once they have closed ({} MB with none)\n",
               watching, open, ResidentMegabytes(server.id), idle);
}

void MeasureHandshakes() {
    RaiseFileLimit();
    const TempFolder folder;
    const ServerProcess server(folder.path, TlsOptions(folder));
    const int idle = ResidentMegabytes(server.id);
    std::vector<int> peaks, afterwards;
    for (int round = 0; round < 3; ++round) {
        {
            std::deque<HalfOpen> halfOpen;
            while (halfOpen.size() < 12'000) halfOpen.emplace_back(server.port);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            peaks.push_back(ResidentMegabytes(server.id));
        }
        std::this_thread::sleep_for(std::chrono::seconds(3));
        afterwards.push_back(ResidentMegabytes(server.id));
    }
    fmt::print(
        "12000 half-open TLS handshakes, three times: {} MB resident at the peaks, {} MB after ({} MB with none)\n",
        fmt::join(peaks, " "), fmt::join(afterwards, " "), idle);
}

void MeasureFlood() {
    RaiseFileLimit();
    constexpr int tries = 6;
    constexpr auto longest = std::chrono::seconds(60);
    const std::string endless = EmptyHello(128 * 1024);
    const struct {
        std::string kind;
        int held;
        int perSecond;
        Sending sending;
    } floods[] = {
        {"one-byte", 1'100, 8'000, {"\x16"}},
        {"silent", 1'100, 8'000, {""}},
        {"hello-only", 1'100, 8'000, {ClientHello()}},
        // A hello that never ends: 1 kB at once, then a steady trickle, and at twice the figures.
        {"2 kB/s trickling", 1'100, 200, {endless, 1'000, 2'000}},
        {"4 kB/s trickling", 1'100, 200, {endless, 1'000, 4'000}},
        {"8 kB/s trickling", 1'100, 200, {endless, 1'000, 8'000}},
        {"16 kB/s trickling", 2'200, 400, {endless, 2'000, 16'000}},
        // The same, of a hello no larger than a client's.
        {"8 kB/s trickling of 4 kB", 1'100, 200, {EmptyHello(4'000), 1'000, 8'000}},
        {"16 kB/s trickling of 4 kB", 2'200, 400, {EmptyHello(4'000), 2'000, 16'000}},
        // A burst of a hello, then nothing.
        {"16 kB burst", 1'100, 100, {endless, 16 * 1024}},
        {"32 kB burst", 2'200, 200, {endless, 32 * 1024}},
    };
    for (const auto& [kind, held, perSecond, sending] : floods) {
        const TempFolder folder;
        const ServerProcess server(folder.path, TlsOptions(folder));
        const Flood flood(server.port, held, perSecond, longest, sending);
        const Stopwatch run;
        std::vector<std::string> served;
        for (const int roundTrip : {0, 150, 300}) {
            const Relay far(server.port, std::chrono::milliseconds(roundTrip));
            int times = 0;
            for (int i = 0; i < tries; ++i) {
                try {
                    times += Wire(roundTrip == 0 ? server.port : far.port, true).Call("GET", "/healthz").status == 200;
                } catch (const std::runtime_error&) {
                    // Closed before its handshake ended.
                }
            }
            served.push_back(fmt::format("{} of {} at {} ms", times, tries, roundTrip));
        }
        fmt::print("{} {} connections held and {} more a second ({:.0f} reached): honest callers served {}\n", held,
                   kind, perSecond, (flood.Opened() - held) / run.Seconds(), fmt::join(served, ", "));
    }
}

}  // namespace backend::test
