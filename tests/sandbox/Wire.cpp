#include "sandbox/Wire.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

namespace backend::test {

Wire::Wire(int port, bool tls) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::signal(SIGPIPE, SIG_IGN);
    const timeval limit{30, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
    if (!tls) return;
    static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    ssl.reset(SSL_new(context));
    SSL_set_mode(ssl.get(), SSL_MODE_RELEASE_BUFFERS);
    SSL_set_fd(ssl.get(), descriptor);
    if (SSL_connect(ssl.get()) != 1) throw std::runtime_error("the handshake failed");
}

Wire::~Wire() {
    close(descriptor);
}

bool Wire::Send(std::string_view bytes) {
    const auto sent =
        ssl ? SSL_write(ssl.get(), bytes.data(), int(bytes.size())) : write(descriptor, bytes.data(), bytes.size());
    return sent == std::ssize(bytes);
}

std::size_t Wire::SendSome(std::string_view bytes) {
    const auto sent = send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

bool Wire::Fill() {
    char chunk[16 * 1024];
    errno = 0;
    const auto size = ssl ? SSL_read(ssl.get(), chunk, sizeof chunk) : read(descriptor, chunk, sizeof chunk);
    if (size > 0) input.append(chunk, size);
    return size > 0;
}

std::string Wire::ReadUntil(std::string_view marker) {
    std::size_t end = 0;
    while ((end = input.find(marker)) == std::string::npos) {
        if (!Fill()) return "";
    }
    const std::string text = input.substr(0, end);
    input.erase(0, end + marker.size());
    return text;
}

Wire::Answer Wire::Receive() {
    const std::string head = ReadUntil("\r\n\r\n");
    if (head.empty()) return {};
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const std::size_t at = head.find(lengthHeader);
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + lengthHeader.size()));
    while (input.size() < length) {
        if (!Fill()) return {};
    }
    Answer answer{std::stoi(head.substr(head.find(' '))), head, input.substr(0, length)};
    input.erase(0, length);
    return answer;
}

bool Wire::Ends() {
    return input.empty() && !Fill() && errno != EAGAIN;
}

bool Wire::Drains() {
    do {
        input.clear();
    } while (Fill());
    return errno != EAGAIN;
}

void Wire::SignIn(const std::string& device) {
    const auto answer = nlohmann::json::parse(
        Call("POST", "/auth/anonymous", fmt::format(R"({{"installKey": "{:.<32}"}})", device)).body);
    uid = answer.at("uid");
    token = answer.at("token");
}

Wire::Answer Wire::Call(std::string_view method, std::string_view target, std::string_view body,
                        std::string_view headers) {
    Send(fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n{}\r\n{}",
                     method, target, token, body.size(), headers, body));
    return Receive();
}

std::string Wire::Watch() {
    return Call("GET", Record() + "/DeviceID", "", "Accept: text/event-stream\r\n").status == 200 ? ReadUntil("\n\n")
                                                                                                  : "";
}

}  // namespace backend::test
