// What goes into the backend and what comes out: HTTP's vocabulary, whether or not a network lies between.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

inline constexpr std::size_t maxBodyBytes = 256 * 1024;

struct Request {
    std::string method;
    // Path and query, percent-encoded as on the wire: "/db/rank/ranklist?orderBy=UserDataMin/Medal&last=10".
    std::string target;
    // Authorization, If-Match, Sequence, Stamp, Request-Id and X-Forwarded-For are read.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The peer's IP address; empty for a caller in this process.
    std::string address;

    // The last header of that name, whatever its case; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct Response {
    int status = 200;
    // Always JSON: {"error": "what is wrong"} when the status is 400 or more.
    std::string body = "{}";
    // Set by database reads, quotes included; send it back unchanged as If-Match.
    std::string etag;
    // Seconds until a refused caller may try again (HTTP's Retry-After); 0 when not said.
    int retryAfter = 0;

    static Response Error(int status, std::string_view what);
};

}  // namespace backend
