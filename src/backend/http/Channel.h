// The bytes of one connection, in the clear or through TLS, under a deadline. OpenSSL works straight on the socket:
// Asio's own TLS stream keeps some 70 KB of buffers for each connection, and most connections are idle watches.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

namespace asio = boost::asio;
using asio::awaitable;
using asio::ip::tcp;

using TlsContext = std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)>;
TlsContext LoadTls(const std::filesystem::path& certificate, const std::filesystem::path& key);

// The peer has gone or has run out of time; nothing more can be said to it.
struct ConnectionLost {};

// How far a TLS handshake has come. Its channel writes it, and the server reads it from another thread when it must
// close one.
class HandshakeProgress {
public:
    // In the order in which handshakes are closed. A caller's hello comes with its connection, so one without it is a
    // trickle or nothing at all. One whose hello waits to be read is worth little more until it is answered, as it
    // costs its caller nothing; one answered waits on a round trip, and has cost its caller a key exchange.
    enum Stage : std::uint64_t { waitingForHello, helloWaiting, helloAnswered };
    // What a look at the connection found of the hello: nothing, a part of it, all of it, or an answer to it.
    enum class Found { nothing, part, whole, answered };

    HandshakeProgress();
    // A hello that is whole long after a part of it was seen has come slower than any real link brings one.
    void Saw(Found found);
    Stage Reached() const { return static_cast<Stage>(order >> stageShift); }
    // The lowest is closed first: by stage, and within one the oldest.
    std::uint64_t Order() const { return order; }

    // Set once OpenSSL has read from the socket. Until then, what waits there is what the caller has sent.
    std::atomic<bool> read = false;

private:
    static constexpr int stageShift = 62;
    static constexpr std::uint64_t timeMask = (std::uint64_t{1} << stageShift) - 1;
    std::atomic<std::uint64_t> order;
    // In nanoseconds of the steady clock, 0 until then.
    std::atomic<std::int64_t> partSeen = 0;
};

class Channel : public std::enable_shared_from_this<Channel> {
public:
    // The handshake, if there is a context, happens within the first read.
    Channel(tcp::socket socket, SSL_CTX* context);

    // Held until the handshake is over, or the connection, and kept up to date.
    void HoldDuringHandshake(std::shared_ptr<HandshakeProgress> progress) { handshake = std::move(progress); }

    // The connection is cut when this time is up, unless a new one has been set by then.
    void Allow(std::chrono::milliseconds time);
    // Cuts the connection soon, from any thread.
    void Drop();
    // What of a TLS record waits to be read, from any thread.
    HandshakeProgress::Found RecordWaiting();

    // Returns once the peer has sent something, or hung up. What it sent with its connection is answered at once.
    awaitable<void> Hear();

    // Appends at least one byte.
    awaitable<void> Read(std::string& buffer);
    awaitable<void> Write(std::string_view bytes);
    void EndSending();

    // Returns when Wake is called, or at the latest after the time. Throws if the peer hangs up, or sends anything.
    awaitable<void> Sleep(std::chrono::milliseconds time);
    void Wake();

private:
    // What one try on the socket came to: the bytes moved, or with none, what to wait for.
    struct Attempt {
        std::size_t bytes = 0;
        tcp::socket::wait_type await = tcp::socket::wait_read;
    };

    Attempt TryHandshake();
    Attempt TryRead(std::string& buffer);
    // Before and after each read of OpenSSL's while the handshake is under way. The second throws once the peer's
    // opening bytes are none that a client sends.
    void LookAtHandshake();
    void NoteHandshake();
    Attempt TryWrite(std::string_view bytes);
    Attempt TlsOutcome(int result);
    void SetAlarm(std::chrono::milliseconds time, void (Channel::*action)());
    void AwaitAlarm();
    void Cut();

    tcp::socket socket;
    std::unique_ptr<SSL, void (*)(SSL*)> tls{nullptr, SSL_free};
    std::shared_ptr<HandshakeProgress> handshake;
    // The first bytes that the peer sent: the header of a record and of the hello in it.
    std::string opening;
    asio::steady_timer timer;
    std::chrono::steady_clock::time_point alarmTime;
    // Null once the alarm has gone off.
    void (Channel::*alarmAction)() = nullptr;
    bool sleeping = false;
};

}  // namespace backend
