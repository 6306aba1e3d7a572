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
};

struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& what) : std::runtime_error(what), status(status) {}

    Status status;
};

}  // namespace backend
