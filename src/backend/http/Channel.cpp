/*
 * Carries the bytes of one connection, plain or through OpenSSL, over a non-blocking socket. Each
 * Try method makes a single attempt and reports the bytes moved or, at zero, which readiness to
 * wait for; the coroutines repeat it until something moves. While a TLS handshake is followed,
 * LookAtHandshake and NoteHandshake around the attempts record how far the client's hello has come
 * and end connections that open with anything else. One timer serves both the time limit, which
 * cuts the connection, and Sleep, which it wakes.
 */
#include "backend/http/Channel.h"

#include <openssl/err.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace backend {
namespace {

using boost::system::error_code;

// A record's header, and the type and length of the handshake message that it opens.
constexpr std::size_t openingBytes = 9;
// Clients' hellos take some hundreds of bytes, or a few thousand with the largest key shares. Left to itself OpenSSL
// would wait for a hello of 128 KiB, and hold it.
constexpr std::size_t maxHelloBytes = 8 * 1024;
constexpr unsigned char handshakeRecord = 0x16;
constexpr unsigned char clientHello = 1;
// What a slow link with a lost packet may take to bring the rest of a hello.
constexpr std::chrono::nanoseconds slowestHello = std::chrono::milliseconds(500);

std::int64_t Nanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Keeps the first bytes that the socket gives OpenSSL.
long KeepOpening(BIO* bio, int operation, const char* bytes, std::size_t, int, long, int result, std::size_t* read) {
    // Runs after each read and keeps bytes only until there are nine: with 5 held and 100
    // arriving, 4 are added. The result must be handed back unchanged, as OpenSSL takes it for
    // that of the read.
    if (operation == (BIO_CB_READ | BIO_CB_RETURN) && result > 0) {
        std::string& opening = *reinterpret_cast<std::string*>(BIO_get_callback_arg(bio));
        opening.append(bytes, std::min(*read, openingBytes - opening.size()));
    }
    return result;
}

// A socket that would block counts as zero bytes, which sends the caller back to waiting; any
// other error, the end of the stream included, ends the connection.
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
    // Releasing buffers spares memory on idle connections. Partial writes let SSL_write return
    // once some of the data has gone, which Write allows for by advancing over just that much.
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE);
    // OpenSSL may now take more from the socket than one record, so data can be ready while the
    // socket shows nothing to read. That is why Read tries before it waits.
    SSL_CTX_set_read_ahead(context.get(), 1);
    SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
    return context;
}

Channel::Channel(tcp::socket accepted, SSL_CTX* context) : socket(std::move(accepted)), timer(socket.get_executor()) {
    // OpenSSL works on the descriptor itself, so without this its reads and writes would block the
    // thread.
    socket.non_blocking(true);
    socket.set_option(tcp::no_delay(true));
    if (!context) return;
    tls.reset(SSL_new(context));
    if (!tls || SSL_set_fd(tls.get(), socket.native_handle()) != 1) throw std::bad_alloc();
    SSL_set_accept_state(tls.get());
    BIO* const received = SSL_get_rbio(tls.get());
    // The callback holds the address of a member, so the Channel must not move while it is set.
    BIO_set_callback_arg(received, reinterpret_cast<char*>(&opening));
    BIO_set_callback_ex(received, KeepOpening);
}

// Starts as the time of creation. Saw later changes the stage held above the time bits, so within
// one stage an older connection has the smaller number.
HandshakeProgress::HandshakeProgress() : order(static_cast<std::uint64_t>(Nanoseconds())) {}

// Only ever raises the stage, and relies on the order of Found's values. The first part seen fixes
// `partSeen`, as the exchange succeeds only from 0. If the hello becomes whole 600 ms after that,
// it is past the 500 ms allowed and the stage stays; a hello that is whole at first sight has no
// such limit.
void HandshakeProgress::Saw(Found found) {
    const std::int64_t now = Nanoseconds();
    std::int64_t never = 0;
    if (found == Found::part) partSeen.compare_exchange_strong(never, now);
    const std::int64_t part = partSeen;
    if (found < Found::whole || (part != 0 && now - part > slowestHello.count())) return;
    const Stage stage = found == Found::whole ? helloWaiting : helloAnswered;
    // A failed exchange reloads `seen`, and the loop ends if the stage has meanwhile been reached
    // elsewhere.
    for (std::uint64_t seen = order; static_cast<Stage>(seen >> stageShift) < stage;) {
        if (order.compare_exchange_weak(seen, (seen & timeMask) | stage << stageShift)) return;
    }
}

void Channel::Allow(std::chrono::milliseconds time) {
    SetAlarm(time, &Channel::Cut);
}

void Channel::Drop() {
    // Posted so that Cut runs on the socket's executor whatever thread calls, with the Channel
    // kept alive until then.
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->Cut(); });
}

// Peeks, so that OpenSSL still finds every byte. The last two bytes of the header give the
// record's length: 0x02 0x00 is 512, and the record is whole once 5 + 512 = 517 bytes wait. An
// incomplete header or a record of another type counts as a part.
HandshakeProgress::Found Channel::RecordWaiting() {
    const int descriptor = socket.native_handle();
    unsigned char header[5];
    int waiting = 0;
    const auto peeked = recv(descriptor, header, sizeof header, MSG_PEEK | MSG_DONTWAIT);
    if (peeked <= 0 || ioctl(descriptor, FIONREAD, &waiting) != 0) return HandshakeProgress::Found::nothing;
    const bool whole = peeked == sizeof header && header[0] == handshakeRecord &&
                       std::cmp_greater_equal(waiting, sizeof header + (header[3] << 8 | header[4]));
    return whole ? HandshakeProgress::Found::whole : HandshakeProgress::Found::part;
}

// Returns once the client has sent something, which over TLS may be well before the handshake is
// done; SSL_read carries on with it in Read.
awaitable<void> Channel::Hear() {
    if (!tls) {
        co_await socket.async_wait(tcp::socket::wait_read, asio::use_awaitable);
        co_return;
    }
    for (Attempt attempt; (attempt = TryHandshake()).bytes == 0;)
        co_await socket.async_wait(attempt.await, asio::use_awaitable);
}

awaitable<void> Channel::Read(std::string& buffer) {
    for (Attempt attempt; (attempt = TryRead(buffer)).bytes == 0;)
        co_await socket.async_wait(attempt.await, asio::use_awaitable);
}

awaitable<void> Channel::Write(std::string_view bytes) {
    // The memory behind `bytes` must outlive the coroutine. An attempt that moves nothing leaves
    // the view unchanged, as OpenSSL wants a blocked SSL_write repeated with the same arguments.
    while (!bytes.empty()) {
        const Attempt attempt = TryWrite(bytes);
        bytes.remove_prefix(attempt.bytes);
        if (attempt.bytes == 0) co_await socket.async_wait(attempt.await, asio::use_awaitable);
    }
}

void Channel::EndSending() {
    // Sends the closing alert, which has to go out before the sending side is shut. Receiving
    // stays open.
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
    // The wait ended without an error, so the socket became readable: data or a closed connection
    // is a loss here, while a TLS record that carries no data merely ends the sleep early.
    if (std::string unexpected; !woken && TryRead(unexpected).bytes > 0) throw ConnectionLost();
}

void Channel::Wake() {
    error_code ignored;
    // The alarm can outlast the sleep, and must not then cancel some other wait.
    if (sleeping) socket.cancel(ignored);
}

Channel::Attempt Channel::TryHandshake() {
    LookAtHandshake();
    // SSL_get_error also consults the thread's error queue, where a leftover from another
    // connection would pass for a failure of this one.
    ERR_clear_error();
    const int result = SSL_do_handshake(tls.get());
    NoteHandshake();
    Attempt attempt = result == 1 ? Attempt() : TlsOutcome(result);
    // Replaces the outcome with the count of all bytes received so far, which is what Hear waits
    // for.
    attempt.bytes = BIO_number_read(SSL_get_rbio(tls.get()));
    return attempt;
}

Channel::Attempt Channel::TryRead(std::string& buffer) {
    char chunk[16 * 1024];
    Attempt attempt;
    if (tls) {
        LookAtHandshake();
        ERR_clear_error();
        const int result = SSL_read(tls.get(), chunk, sizeof chunk);
        NoteHandshake();
        attempt = TlsOutcome(result);
    } else {
        error_code error;
        const std::size_t bytes = socket.read_some(asio::buffer(chunk), error);
        attempt.bytes = PlainOutcome(bytes, error);
    }
    buffer.append(chunk, attempt.bytes);
    return attempt;
}

void Channel::LookAtHandshake() {
    // Once OpenSSL has taken the first bytes, a peek would no longer see the start of the record.
    if (handshake && handshake->Reached() == HandshakeProgress::waitingForHello && !handshake->read)
        handshake->Saw(RecordWaiting());
}

void Channel::NoteHandshake() {
    if (!handshake) return;
    if (BIO_number_read(SSL_get_rbio(tls.get())) > 0) handshake->read = true;
    if (SSL_is_init_finished(tls.get())) {
        handshake.reset();
        return;
    }
    if (opening.size() == openingBytes) {
        BIO_set_callback_ex(SSL_get_rbio(tls.get()), nullptr);
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(opening[at]); };
        // The length of a handshake message has three bytes: 00 20 00 is 8192 and just passes, 00
        // 20 01 is refused. The check needs only the first nine bytes, so it comes before a large
        // hello has been gathered.
        const std::size_t claimed = byte(6) << 16 | byte(7) << 8 | byte(8);
        if (byte(0) != handshakeRecord || byte(5) != clientHello || claimed > maxHelloBytes) throw ConnectionLost();
    }
    // The server sends its first handshake bytes only after reading a whole hello.
    if (BIO_number_written(SSL_get_wbio(tls.get())) > 0) {
        handshake->Saw(HandshakeProgress::Found::answered);
    } else if (handshake->read) {
        handshake->Saw(HandshakeProgress::Found::part);
    }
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

// A read can have to wait for writing and a write for reading, so the direction comes from OpenSSL
// and not from the caller. An orderly close by the client also ends in ConnectionLost.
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
    // With the timer due in 10 s, an alarm moved to 15 s leaves it alone, and one moved to 3 s
    // sets it anew.
    if (!std::exchange(alarmAction, action) || alarmTime < timer.expiry()) AwaitAlarm();
}

void Channel::AwaitAlarm() {
    timer.expires_at(alarmTime);
    // The weak pointer keeps a waiting timer from holding the Channel alive. Setting a new expiry
    // cancels the earlier wait, whose handler then returns at once.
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
    // Ends a wait in progress, so that the coroutine resumes instead of staying suspended.
    socket.cancel(ignored);
}

}  // namespace backend
