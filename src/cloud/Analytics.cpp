/*
 * Events become JSON text as they are logged, wait in a queue, and are posted in batches once
 * enough have gathered or the delay has run out.
 */
#include "cloud/Analytics.h"

#include "cloud/Client.h"
#include "cloud/Wire.h"
#include "engine/core/Time.h"

namespace cloud {

using engine::Time;
using engine::Timebase;

void Analytics::Log(const std::string& name, const Params& params) {
    std::vector<std::string> members;
    for (const auto& [key, value] : params) members.push_back(Quote(key) + ":" + Quote(value));

    // Later events leave this time alone, so a steady trickle cannot put off the sending.
    if (waiting.empty()) sendAt = Time::Now(Timebase::Real) + BatchDelay;
    if (waiting.size() == Capacity) waiting.pop_front();
    waiting.push_back(fmt::format(R"({{"name":{},"params":{{{}}}}})", Quote(name), fmt::join(members, ",")));
}

void Analytics::Flush() {
    if (!client.accounts.IsSignedIn() || !Client::IsReachable()) return;
    while (!waiting.empty()) {
        // 45 waiting events go as 20, 20 and 5.
        const auto end = waiting.begin() + static_cast<int>(std::min(BatchSize, waiting.size()));
        client.Send({"POST", "/analytics", {}, fmt::format("[{}]", fmt::join(waiting.begin(), end, ","))}, {});
        // No answer is awaited, so a batch that fails is lost.
        waiting.erase(waiting.begin(), end);
    }
}

void Analytics::Serve() {
    if (waiting.size() >= BatchSize || (!waiting.empty() && Time::HasReached(sendAt, Timebase::Real))) Flush();
}

}  // namespace cloud
