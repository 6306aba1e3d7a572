// The signed-in player behind a request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Transaction;

struct Caller {
    std::string uid;
    // Which of the account's sign-ins the token came from.
    std::int64_t signIn = 0;
    std::string banReason;
    bool banned = false;
    // False once the account has been signed in again elsewhere.
    bool newest = true;

    // An older sign-in's device only needs to learn that it is one, from this refusal or from the watch of its
    // DeviceID; and a banned player only what their game reads to show the ban.
    void RequireNewest() const;
    void RequireNotBanned() const;

    // Every transaction that writes for a player calls this, after taking its other locks. It refuses a banned player,
    // an older sign-in and a write that its successor has overtaken, and it holds the account until the transaction
    // ends.
    void AdmitWrite(Transaction& transaction, std::optional<std::int64_t> sequence = {}) const;
};

}  // namespace backend
