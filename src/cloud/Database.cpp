#include "cloud/Database.h"

#include <cctype>

#include "cloud/Client.h"
#include "engine/core/Time.h"

namespace cloud {
namespace {

using engine::Time;
using engine::Timebase;

constexpr double firstRetryDelay = 1;
constexpr double longestRetryDelay = 30;

// Without empty segments, and with nothing that could end the path or climb out of it.
std::string EncodePath(const std::string& path) {
    std::string encoded;
    for (const unsigned char c : path) {
        if (c == '/') {
            if (!encoded.empty() && encoded.back() != '/') encoded += '/';
        } else if (std::isalnum(c) || c == '_' || c == '-' || c == '$') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    if (encoded.ends_with('/')) encoded.pop_back();
    return encoded;
}

}  // namespace

std::string Database::TargetOf(const Node& node) {
    return "/db/" + EncodePath(node.instance + "/" + node.path);
}

struct Database::Watcher {
    std::string target;
    Transport::OnValue onValue;
    std::shared_ptr<void> stream;
    // While it is broken.
    std::optional<double> retryAt;
    double retryDelay = firstRetryDelay;
};

void Database::Get(const Node& node, OnResponse done) {
    client.SendInOrder({"GET", TargetOf(node)}, std::move(done));
}

void Database::GetLast10(const Node& node, const std::string& orderBy, OnResponse done) {
    client.SendInOrder({"GET", TargetOf(node) + "?orderBy=" + EncodePath(orderBy) + "&last=10"}, std::move(done));
}

void Database::Put(const Node& node, std::string json, OnResponse done, const std::string& ifMatch) {
    Request request{"PUT", TargetOf(node), {}, std::move(json)};
    // A tag belongs to one reading, so such a write is not worth keeping: it is read and changed again instead.
    if (!ifMatch.empty()) request.headers.emplace_back("If-Match", ifMatch);
    client.Write(std::move(request), std::move(done), ifMatch.empty());
}

std::vector<std::string> Database::LeftoversOf(const Node& node) const {
    std::vector<std::string> bodies;
    for (const KeptWrite& write : client.Leftovers()) {
        if (write.target == TargetOf(node)) bodies.push_back(write.body);
    }
    return bodies;
}

std::shared_ptr<void> Database::Watch(const Node& node, Transport::OnValue onValue) {
    const auto watcher = std::make_shared<Watcher>(Watcher{TargetOf(node), std::move(onValue)});
    watchers.push_back(watcher);
    Open(*watcher);
    return watcher;
}

void Database::Serve() {
    std::erase_if(watchers, [](const auto& each) { return each.expired(); });
    for (const auto& each : watchers) {
        const auto watcher = each.lock();
        if (watcher->retryAt && Time::HasReached(*watcher->retryAt, Timebase::Real)) Open(*watcher);
    }
}

// The stream is the watcher's own, so its callbacks end before the watcher does.
void Database::Open(Watcher& watcher) {
    watcher.retryAt.reset();
    watcher.stream = client.Watch(
        {"GET", watcher.target, {{"Accept", "text/event-stream"}}},
        [&watcher](const std::string& json) {
            watcher.retryDelay = firstRetryDelay;
            // A copy, as the listener may let go of the watch.
            const Transport::OnValue onValue = watcher.onValue;
            onValue(json);
        },
        [&watcher](const Response& response) {
            engine::Log::Error("the watch of {} ended: {}", watcher.target, ErrorOf(response));
            watcher.retryAt = Time::Now(Timebase::Real) + watcher.retryDelay;
            watcher.retryDelay = std::min(watcher.retryDelay * 2, longestRetryDelay);
        });
}

void Database::CloseWatches() {
    for (const auto& each : watchers) {
        if (const auto watcher = each.lock()) watcher->stream.reset();
    }
}

}  // namespace cloud
