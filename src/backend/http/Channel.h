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

class Channel : public std::enable_shared_from_this<Channel> {
public:
    // The handshake, if there is a context, happens within the first read.
    Channel(tcp::socket socket, SSL_CTX* context);

    // Held until the handshake is over, or the connection, and kept at the number of bytes that the peer has sent.
    void HoldDuringHandshake(std::shared_ptr<std::atomic<std::uint64_t>> shown) { handshake = std::move(shown); }

    // The connection is cut when this time is up, unless a new one has been set by then.
    void Allow(std::chrono::milliseconds time);
    // Cuts the connection soon, from any thread.
    void Drop();

    // Returns once the peer has sent something, or hung up.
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

    Attempt TryRead(std::string& buffer);
    Attempt TryWrite(std::string_view bytes);
    Attempt TlsOutcome(int result);
    void SetAlarm(std::chrono::milliseconds time, void (Channel::*action)());
    void AwaitAlarm();
    void Cut();

    tcp::socket socket;
    std::unique_ptr<SSL, void (*)(SSL*)> tls{nullptr, SSL_free};
    std::shared_ptr<std::atomic<std::uint64_t>> handshake;
    asio::steady_timer timer;
    std::chrono::steady_clock::time_point alarmTime;
    // Null once the alarm has gone off.
    void (Channel::*alarmAction)() = nullptr;
    bool sleeping = false;
};

}  // namespace backend
