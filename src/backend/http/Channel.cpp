#include "backend/http/Channel.h"

#include <openssl/err.h>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace backend {
namespace {

using boost::system::error_code;

std::size_t PlainOutcome(std::size_t bytes, error_code error) {
    if (error && error != asio::error::would_block) throw ConnectionLost();
    return bytes;
}

}  // namespace

TlsContext LoadTls(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1) {
        throw std::runtime_error("cannot read the certificate " + certificate.string());
    }
    if (SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(key.string() + " is not the certificate's key");
    }
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE);
    SSL_CTX_set_read_ahead(context.get(), 1);
    SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
    return context;
}

Channel::Channel(tcp::socket accepted, SSL_CTX* context) : socket(std::move(accepted)), timer(socket.get_executor()) {
    socket.non_blocking(true);
    socket.set_option(tcp::no_delay(true));
    if (!context) return;
    tls.reset(SSL_new(context));
    if (!tls || SSL_set_fd(tls.get(), socket.native_handle()) != 1) throw std::bad_alloc();
    SSL_set_accept_state(tls.get());
}

void Channel::Allow(std::chrono::milliseconds time) {
    SetAlarm(time, &Channel::Cut);
}

void Channel::Drop() {
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->Cut(); });
}

awaitable<void> Channel::Hear() {
    co_await socket.async_wait(tcp::socket::wait_read, asio::use_awaitable);
}

awaitable<void> Channel::Read(std::string& buffer) {
    for (Attempt attempt; (attempt = TryRead(buffer)).bytes == 0;)
        co_await socket.async_wait(attempt.await, asio::use_awaitable);
}

awaitable<void> Channel::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const Attempt attempt = TryWrite(bytes);
        bytes.remove_prefix(attempt.bytes);
        if (attempt.bytes == 0) co_await socket.async_wait(attempt.await, asio::use_awaitable);
    }
}

void Channel::EndSending() {
    if (tls) SSL_shutdown(tls.get());
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
}

awaitable<void> Channel::Sleep(std::chrono::milliseconds time) {
    SetAlarm(time, &Channel::Wake);
    sleeping = true;
    error_code woken;
    co_await socket.async_wait(tcp::socket::wait_read, asio::redirect_error(asio::use_awaitable, woken));
    sleeping = false;
    if (std::string unexpected; !woken && TryRead(unexpected).bytes > 0) throw ConnectionLost();
}

void Channel::Wake() {
    error_code ignored;
    if (sleeping) socket.cancel(ignored);
}

Channel::Attempt Channel::TryRead(std::string& buffer) {
    char chunk[16 * 1024];
    Attempt attempt;
    if (tls) {
        ERR_clear_error();
        const int result = SSL_read(tls.get(), chunk, sizeof chunk);
        if (handshake) *handshake = BIO_number_read(SSL_get_rbio(tls.get()));
        if (handshake && SSL_is_init_finished(tls.get())) handshake.reset();
        attempt = TlsOutcome(result);
    } else {
        error_code error;
        const std::size_t bytes = socket.read_some(asio::buffer(chunk), error);
        attempt.bytes = PlainOutcome(bytes, error);
    }
    buffer.append(chunk, attempt.bytes);
    return attempt;
}

Channel::Attempt Channel::TryWrite(std::string_view bytes) {
    if (tls) {
        ERR_clear_error();
        return TlsOutcome(SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())));
    }
    error_code error;
    const std::size_t written = socket.write_some(asio::buffer(bytes), error);
    return {PlainOutcome(written, error), tcp::socket::wait_write};
}

Channel::Attempt Channel::TlsOutcome(int result) {
    if (result > 0) return {static_cast<std::size_t>(result)};
    switch (SSL_get_error(tls.get(), result)) {
        case SSL_ERROR_WANT_READ: return {0, tcp::socket::wait_read};
        case SSL_ERROR_WANT_WRITE: return {0, tcp::socket::wait_write};
        default: throw ConnectionLost();
    }
}

// Each request moves the alarm several times, so the timer is only ever brought forward, and is set again if it fires
// early.
void Channel::SetAlarm(std::chrono::milliseconds time, void (Channel::*action)()) {
    alarmTime = std::chrono::steady_clock::now() + time;
    if (!std::exchange(alarmAction, action) || alarmTime < timer.expiry()) AwaitAlarm();
}

void Channel::AwaitAlarm() {
    timer.expires_at(alarmTime);
    timer.async_wait([weak = weak_from_this()](error_code cancelled) {
        const auto self = weak.lock();
        if (cancelled || !self || !self->alarmAction) return;
        if (std::chrono::steady_clock::now() < self->alarmTime) return self->AwaitAlarm();
        (*self.*std::exchange(self->alarmAction, nullptr))();
    });
}

// The descriptor stays open, since OpenSSL holds its number and another connection could be given it.
void Channel::Cut() {
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.cancel(ignored);
}

}  // namespace backend
