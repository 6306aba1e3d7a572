#include "backend/http/Session.h"

#include <fmt/format.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "backend/Text.h"

namespace backend {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;

constexpr auto idleTime = 60s;
constexpr auto lingerTime = 2s;
// Keeps proxies from closing a quiet watch, and lets both ends notice a dead one.
constexpr auto pingInterval = 15s;
constexpr std::size_t maxHeaderBytes = 8 * 1024;
// A watch that has this much to send and does not take it is closed, as its caller is not reading.
constexpr std::size_t maxUnsentBytes = 64 * 1024;
// What a caller may still send after its answer, so that the answer arrives before the connection closes: the whole
// body of a request refused for its size, for one.
constexpr std::size_t maxDrainedBytes = 32 << 20;

// A request that is not HTTP, or too much of it.
struct Unreadable {
    Response answer;
};

Unreadable Explain(boost::system::error_code error) {
    if (error == http::error::body_limit) return {Response::Error(413, "the body is over 256 KiB")};
    if (error == http::error::header_limit) return {Response::Error(431, "the headers are over 8 KiB")};
    return {Response::Error(400, "the request is not HTTP: " + error.message())};
}

std::string Format(const Response& response, bool keepAlive) {
    const std::string_view reason = http::obsolete_reason(static_cast<http::status>(response.status));
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nCache-Control: no-store\r\nContent-Length: {}\r\n"
        "Connection: {}\r\n{}{}\r\n{}",
        response.status, reason, response.body.size(), keepAlive ? "keep-alive" : "close",
        response.etag.empty() ? "" : "ETag: " + response.etag + "\r\n",
        response.retryAfter > 0 ? fmt::format("Retry-After: {}\r\n", response.retryAfter) : "", response.body);
}

awaitable<Response> Handle(Backend& backend, const Request& request) {
    co_return backend.Handle(request);
}

awaitable<Watch> OpenWatch(Backend& backend, const Request& request, const Listener& listener) {
    co_return backend.OpenWatch(request, listener);
}

// What a watch has yet to send. The values are those that the backend shares among all watchers of the node.
struct Unsent {
    std::vector<std::shared_ptr<const std::string>> values;
    std::size_t bytes = 0;
    // By the backend, or for want of a reader.
    bool ended = false;
};

class Session {
public:
    Session(std::shared_ptr<Channel> channel, std::string address, const SessionSetting& setting)
        : channel(std::move(channel)), address(std::move(address)), setting(setting) {}

    awaitable<void> Run() {
        channel->Allow(setting.silence);
        co_await channel->Hear();
        channel->Allow(setting.patience);
        while (keepAlive) {
            Request request;
            Response response;
            try {
                request = co_await Receive();
                channel->Allow(idleTime);
                if (request.Header("Accept").find("text/event-stream") != std::string_view::npos) {
                    response = co_await Stream(request);
                } else {
                    response =
                        co_await asio::co_spawn(setting.workers, Handle(setting.backend, request), asio::use_awaitable);
                }
            } catch (const Unreadable& unreadable) {
                response = unreadable.answer;
                keepAlive = false;
            }
            std::string bytes = Format(response, keepAlive);
            if (request.method == "HEAD") bytes.resize(bytes.size() - response.body.size());
            co_await Send(bytes);
            channel->Allow(idleTime);
        }
        co_await Linger();
    }

private:
    awaitable<Request> Receive() {
        if (input.empty()) co_await channel->Read(input);
        channel->Allow(setting.patience);

        const auto parser = std::make_unique<http::request_parser<http::string_body>>();
        parser->header_limit(maxHeaderBytes);
        parser->body_limit(maxBodyBytes);
        while (!parser->is_header_done()) co_await Feed(*parser);
        auto& message = parser->get();
        keepAlive = message.keep_alive();
        // Copied before the body is read, or its trailers could pass for headers that a proxy has vouched for.
        Request request{message.method_string(), message.target(), {}, {}, address};
        for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());

        if (LowerCase(request.Header("Expect")) == "100-continue")
            co_await channel->Write("HTTP/1.1 100 Continue\r\n\r\n");
        while (!parser->is_done()) co_await Feed(*parser);
        request.body = std::move(message.body());
        input.shrink_to_fit();
        co_return request;
    }

    awaitable<void> Feed(http::basic_parser<true>& parser) {
        boost::system::error_code error = http::error::need_more;
        if (!input.empty()) input.erase(0, parser.put(asio::buffer(input), error));
        if (error && error != http::error::need_more) throw Explain(error);
        if (!error) co_return;
        // The parser sets no limit to the line that opens a chunk.
        if (input.size() > maxHeaderBytes) throw Explain(http::error::header_limit);
        co_await channel->Read(input);
    }

    awaitable<void> Send(std::string_view bytes) {
        channel->Allow(setting.patience);
        co_await channel->Write(bytes);
    }

    // Returns only when the watch is refused.
    awaitable<Response> Stream(const Request& request) {
        const auto unsent = std::make_shared<Unsent>();
        const Listener listener = Forwarder(co_await asio::this_coro::executor, unsent);
        const Watch watch = co_await asio::co_spawn(setting.workers, OpenWatch(setting.backend, request, listener),
                                                    asio::use_awaitable);
        if (!watch.subscription) co_return watch.response;
        const std::shared_ptr<void> ending(nullptr, [this](void*) { ++setting.watchesEnded; });

        co_await Send(
            "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
            "X-Accel-Buffering: no\r\nConnection: close\r\n\r\n");
        while (true) {
            if (unsent->values.empty() && !unsent->ended) co_await channel->Sleep(pingInterval);
            if (unsent->ended) throw ConnectionLost();
            std::string next = unsent->values.empty() ? ": ping\n\n" : "";
            for (const auto& value : unsent->values) next += fmt::format("data: {}\n\n", *value);
            unsent->values.clear();
            unsent->bytes = 0;
            co_await Send(next);
        }
    }

    // The listener is called on the store's threads, and hands each value over to the connection's.
    Listener Forwarder(asio::any_io_executor home, std::shared_ptr<Unsent> unsent) const {
        return [home, unsent, weak = std::weak_ptr(channel)](const std::shared_ptr<const std::string>& json) {
            asio::post(home, [unsent, weak, json] {
                if (!json || unsent->bytes > maxUnsentBytes) {
                    unsent->ended = true;
                } else {
                    unsent->values.push_back(json);
                    unsent->bytes += json->size();
                }
                if (const auto channel = weak.lock()) channel->Wake();
            });
        };
    }

    // Closing with bytes unread resets the connection, which could destroy the answer before the caller has seen it.
    awaitable<void> Linger() {
        channel->EndSending();
        channel->Allow(lingerTime);
        for (std::size_t drained = 0; drained < maxDrainedBytes; drained += input.size()) {
            input.clear();
            co_await channel->Read(input);
        }
    }

    const std::shared_ptr<Channel> channel;
    const std::string address;
    const SessionSetting& setting;
    std::string input;
    bool keepAlive = true;
};

}  // namespace

awaitable<void> Converse(std::shared_ptr<Channel> channel, std::string address, const SessionSetting& setting) {
    Session session(std::move(channel), std::move(address), setting);
    co_await session.Run();
}

}  // namespace backend
