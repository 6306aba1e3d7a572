#include "backend/http/Server.h"

#include <fmt/format.h>
#include <malloc.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/thread_pool.hpp>
#include <csignal>
#include <list>
#include <thread>

#include "backend/NetworkShares.h"
#include "backend/Text.h"
#include "backend/accounts/Limits.h"
#include "backend/http/Session.h"

namespace backend {
namespace {

// Workers mostly wait for the disk, and the more of them wait together the larger each group that is committed.
constexpr int workerThreads = 96;
constexpr int connectionsPerOrigin = 500;
constexpr int handshakesPerOrigin = 32;
// Glibc keeps what handshakes and watches freed for its own later use. It is given back to the system once they stop
// ending for a while, or after this many.
constexpr int endingsBetweenTrims = 256;
constexpr auto trimInterval = std::chrono::seconds(2);

// One thread and the connections that it serves.
struct Loop {
    void Start() {
        thread = std::thread([this] { context.run(); });
    }

    void Stop() {
        context.stop();
        thread.join();
    }

    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::thread thread;
};

tcp::endpoint Resolve(const std::string& listen) {
    const std::size_t colon = listen.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : WholeNumber(listen.substr(colon + 1));
    if (!port || *port > 65535 || colon == 0) throw std::runtime_error("the address to listen on is HOST:PORT");
    std::string host = listen.substr(0, colon);
    std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
    asio::io_context context;
    return *tcp::resolver(context).resolve(host, std::to_string(*port)).begin();
}

}  // namespace

class Server::Acceptor {
public:
    Acceptor(Backend& backend, const ServerOptions& options)
        : byNetwork(options.connections),
          allHandshakes(options.handshakes),
          setting{backend, workers.get_executor(), std::min(options.silence, options.patience), options.patience,
                  watchesEnded} {
        endpoint = Resolve(options.listen);
        if (!options.certificate.empty()) {
            tls = LoadTls(options.certificate, options.key);
        } else if (!endpoint.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is for loopback only; any other address needs --cert and --key");
        }
        // OpenSSL writes to its sockets without asking to be spared the signal.
        std::signal(SIGPIPE, SIG_IGN);
        listening = tcp::acceptor(door.context, endpoint);
        endpoint = listening.local_endpoint();
        Accept();
        TrimNow();
        door.Start();
        for (Loop& loop : loops) loop.Start();
    }

    // Workers refer to their sessions and post to their loops, so the loops are destroyed only once they have finished.
    ~Acceptor() {
        door.Stop();
        for (Loop& loop : loops) loop.Stop();
        workers.join();
    }

    tcp::endpoint endpoint;
    TlsContext tls{nullptr, SSL_CTX_free};

private:
    void Accept() {
        const asio::any_io_executor home = loops[accepted++ % loops.size()].context.get_executor();
        listening.async_accept(home, [this](boost::system::error_code error, tcp::socket socket) {
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            // Most likely there are no descriptors left, and trying again at once would only spin.
            pause.expires_after(std::chrono::milliseconds(100));
            pause.async_wait([this](boost::system::error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) try {
        const std::string address = socket.remote_endpoint().address().to_string();
        const std::string origin = OriginOf({.address = address});
        const auto home = socket.get_executor();
        auto channel = std::make_shared<Channel>(std::move(socket), tls.get());
        std::vector<std::shared_ptr<void>> places;
        if (!origin.empty()) {
            const auto end = [weak = std::weak_ptr(channel)] {
                if (const auto ended = weak.lock()) ended->Drop();
            };
            places = {connections.Take(origin), byNetwork.Take(origin, "", end)};
        }
        if (tls) {
            auto progress = HandshakePlace(origin, channel);
            progress->Saw(channel->RecordWaiting());
            channel->HoldDuringHandshake(std::move(progress));
        }
        asio::co_spawn(home, Converse(std::move(channel), address, setting), [places](std::exception_ptr) {});
    } catch (const std::exception&) {
        // The caller has gone already, or has too many connections or handshakes; either way this one closes.
    }

    std::shared_ptr<HandshakeProgress> HandshakePlace(const std::string& origin,
                                                      const std::shared_ptr<Channel>& channel) {
        auto place = origin.empty() ? nullptr : handshakesByOrigin.Take(origin);
        // Let go only once the mutex is, since the last hold on a channel ends its handshake too.
        std::vector<std::shared_ptr<Channel>> looked;
        const std::lock_guard lock(handshakesMutex);
        if (handshakesUnderWay >= allHandshakes) looked = DropFirstToGo();
        ++handshakesUnderWay;
        const auto entry = handshakes.emplace(handshakes.end(), channel);
        const std::shared_ptr<void> places(new auto(std::move(place)), [this, entry](auto* ended) {
            delete ended;
            const std::lock_guard lock(handshakesMutex);
            if (!entry->dropped) --handshakesUnderWay;
            handshakes.erase(entry);
            ++endings;
        });
        return {places, &entry->progress};
    }

    // The caller holds the mutex, and lets go of the channels after it. A handshake is judged by what its caller has
    // sent, never by how soon the server got to it, so a flood that sends no whole hello closes only its own places,
    // however far the loops have fallen behind.
    std::vector<std::shared_ptr<Channel>> DropFirstToGo() {
        std::vector<std::shared_ptr<Channel>> looked;
        while (true) {
            const auto first = std::ranges::min_element(handshakes, {}, [](const Handshake& handshake) {
                return handshake.dropped ? std::numeric_limits<std::uint64_t>::max() : handshake.progress.Order();
            });
            auto& channel = looked.emplace_back(first->channel.lock());
            HandshakeProgress& progress = first->progress;
            const std::uint64_t order = progress.Order();
            // Until OpenSSL has read from the socket, what waits there is what the caller has sent.
            if (channel && progress.Reached() == HandshakeProgress::waitingForHello && !progress.read)
                progress.Saw(channel->RecordWaiting());
            // Its own loop may have judged it too in the meantime.
            if (progress.Order() != order) continue;
            first->dropped = true;
            --handshakesUnderWay;
            if (channel) channel->Drop();
            return looked;
        }
    }

    // Runs on the door's loop.
    void TrimNow() {
        const std::uint64_t ended = endings + watchesEnded;
        if (ended != endedAtTrim && (ended - endedAtTrim >= endingsBetweenTrims || ended == endedAtLastLook)) {
            endedAtTrim = ended;
            malloc_trim(0);
        }
        endedAtLastLook = ended;
        trim.expires_after(trimInterval);
        trim.async_wait([this](boost::system::error_code error) {
            if (!error) TrimNow();
        });
    }

    struct Handshake {
        // Made in its place in the list, since the progress it holds cannot move.
        explicit Handshake(std::weak_ptr<Channel> channel) : channel(std::move(channel)) {}

        std::weak_ptr<Channel> channel;
        HandshakeProgress progress;
        // Closing, and no longer counted.
        bool dropped = false;
    };

    OpenLimit connections{connectionsPerOrigin};
    NetworkShares byNetwork;
    OpenLimit handshakesByOrigin{handshakesPerOrigin};
    const int allHandshakes;
    std::mutex handshakesMutex;
    std::list<Handshake> handshakes;
    int handshakesUnderWay = 0;
    // Of handshakes and of watches.
    std::atomic<std::uint64_t> endings = 0;
    std::atomic<std::uint64_t> watchesEnded = 0;
    std::uint64_t endedAtTrim = 0;
    std::uint64_t endedAtLastLook = 0;
    asio::thread_pool workers{workerThreads};
    const SessionSetting setting;
    std::array<Loop, 3> loops;
    // Last, because a pending accept holds a socket of one of the other loops.
    Loop door;
    tcp::acceptor listening{door.context};
    asio::steady_timer pause{door.context};
    asio::steady_timer trim{door.context};
    std::size_t accepted = 0;
};

Server::Server(Backend& backend, const ServerOptions& options)
    : acceptor(std::make_unique<Acceptor>(backend, options)) {}

Server::~Server() = default;

int Server::Port() const {
    return acceptor->endpoint.port();
}

std::string Server::Url() const {
    const auto address = acceptor->endpoint.address();
    const std::string host = address.is_v6() ? '[' + address.to_string() + ']' : address.to_string();
    return fmt::format("{}://{}:{}", acceptor->tls ? "https" : "http", host, Port());
}

}  // namespace backend
