// Thrown wherever a request turns out to be unacceptable. It undoes the transaction and becomes the error answer.
#pragma once

#include <stdexcept>
#include <string>

namespace backend {

enum class Status {
    Malformed = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    Conflict = 409,
    Stale = 412,
    TooLarge = 413,
    SignedInElsewhere = 423,
    TooManyTries = 429,
    Unavailable = 503,
};

struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& what, int retryAfter = 0)
        : std::runtime_error(what), status(status), retryAfter(retryAfter) {}

    Status status;
    // For a limit on tries: the seconds until the caller may try again, 0 when that is not known.
    int retryAfter;
};

}  // namespace backend
