#include "sandbox/Flood.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <memory>

namespace backend::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t largestRecord = 16 * 1024;
constexpr auto trickleInterval = std::chrono::milliseconds(20);

}  // namespace

std::string ClientHello() {
    static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context), SSL_free);
    BIO* const sent = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), sent);
    SSL_connect(tls.get());
    char* bytes = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(sent, &bytes));
    return {bytes, size};
}

std::string EmptyHello(std::size_t size) {
    std::string body(size + 4, '\0');
    body[0] = 1;
    for (int byte = 0; byte < 3; ++byte) body[1 + byte] = static_cast<char>(size >> (16 - 8 * byte));
    std::string records;
    for (std::size_t at = 0; at < body.size(); at += largestRecord) {
        const std::size_t length = std::min(largestRecord, body.size() - at);
        records += {0x16, 0x03, 0x01, static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
        records.append(body, at, length);
    }
    return records;
}

Flood::Flood(int port, int held, int perSecond, std::chrono::seconds longest, Sending sending)
    : port(port), held(held), sending(std::move(sending)), trickled(Clock::now()) {
    for (int first = 0; first < held; ++first) Open();
    thread = std::jthread([=, this] { Run(perSecond, longest); });
}

Flood::~Flood() {
    stop = true;
    thread.join();
}

void Flood::Open() try {
    Held& connection = open.emplace_back(port);
    if (sending.burst > 0)
        connection.sent = connection.wire.SendSome(std::string_view(sending.bytes).substr(0, sending.burst));
    ++opened;
    if (std::ssize(open) > held) open.pop_front();
} catch (const std::runtime_error&) {
    // The server's backlog is full; the next one tries again.
}

void Flood::Run(int perSecond, std::chrono::seconds longest) {
    const auto start = Clock::now();
    const auto gap = std::chrono::microseconds(1'000'000 / perSecond);
    for (int next = 1; !stop && next <= perSecond * longest.count();) {
        const auto opening = start + gap * next;
        std::this_thread::sleep_until(sending.pace > 0 ? std::min(opening, trickled + trickleInterval) : opening);
        const auto now = Clock::now();
        if (sending.pace > 0 && now >= trickled + trickleInterval) Trickle(now);
        if (now >= opening) {
            Open();
            ++next;
        }
    }
}

// Keeps to its pace, and does not catch up after a pause.
void Flood::Trickle(Clock::time_point now) {
    const std::chrono::duration<double> since = std::min<Clock::duration>(now - trickled, 2 * trickleInterval);
    const auto due = static_cast<std::size_t>(sending.pace * since.count());
    trickled = now;
    for (Held& connection : open) {
        const std::size_t size = std::min(due, sending.bytes.size() - connection.sent);
        if (size > 0)
            connection.sent += connection.wire.SendSome(std::string_view(sending.bytes).substr(connection.sent, size));
    }
}

}  // namespace backend::test
