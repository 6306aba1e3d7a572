// The HTTP conversation on one connection: requests in turn, and perhaps in the end a watch as an event stream.
#pragma once

#include "backend/Backend.h"
#include "backend/http/Channel.h"

namespace backend {

struct SessionSetting {
    Backend& backend;
    // Where calls into the backend run, since they block.
    asio::any_io_executor workers;
    // For a caller who has sent nothing yet, and then for each request and each answer.
    std::chrono::milliseconds silence;
    std::chrono::milliseconds patience;
    // Counts the watches that have ended, so that the server can give their memory back.
    std::atomic<std::uint64_t>& watchesEnded;
};

// The channel's executor must run on one thread. Ends by throwing when the connection is lost.
awaitable<void> Converse(std::shared_ptr<Channel> channel, std::string address, const SessionSetting& setting);

}  // namespace backend
