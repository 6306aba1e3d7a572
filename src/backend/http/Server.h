// Puts a backend behind HTTPS. A few threads move the bytes of every connection, and a larger pool waits on the store,
// so an open watch or a slow caller holds no thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class Backend;

struct ServerOptions {
    // HOST:PORT, with an IPv6 host in brackets. Port 0 takes any that is free.
    std::string listen = "127.0.0.1:8080";
    // PEM files. Without them the server speaks plain HTTP, and listens on loopback only.
    std::filesystem::path certificate;
    std::filesystem::path key;
    // How long a caller may take over a handshake, over a whole request, or over taking an answer.
    std::chrono::milliseconds patience{10'000};
    // How long a new connection may stay silent.
    std::chrono::milliseconds silence{2'000};
    // How many TLS handshakes may be under way at once. Each holds some 50 KB until it ends. A connection beyond a
    // share of them for one address is closed at once; one beyond all of them closes another, one without a whole
    // hello before any whose hello was answered.
    int handshakes = 1024;
    // How many connections callers other than this machine may hold together, shared out among their networks. One
    // that is refused is closed at once.
    int connections = 16'384;
};

class Server {
public:
    // Serves until it is destroyed. Throws when it cannot listen.
    Server(Backend& backend, const ServerOptions& options);
    ~Server();

    int Port() const;
    std::string Url() const;

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor;
};

}  // namespace backend
