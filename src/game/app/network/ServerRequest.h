// A call to the game server. A request lists its body's fields like a record, and may be a temporary: the body is
// written when it is sent.
#pragma once

#include "game/data/record/Callback.h"
#include "game/data/record/Fields.h"

namespace game {

class ServerRequest : public JsonForm {
public:
    // Gets the text of the answer, or of the error.
    using OnText = std::function<void(const std::string&)>;

protected:
    // Whether a failure opens the popup "IAPRequestFail", or "IAPRequestRefused" for a refusal that goes to
    // `onRefused`.
    enum class Failure { Silent, Shown };

    // An exception from `onAnswer` makes it a failure too. The server answers a repeated `requestId` as it did the
    // first time. A refusal that sending again would meet too goes to `onRefused` in place of `onFail`, if given.
    Task Send(const std::string& path, Failure failure, OnText onAnswer = {}, OnText onFail = {},
              const std::string& requestId = {}, OnText onRefused = {}) const;

    // The keys that many bodies share.
    static void ListGameId(Fields& field);
    static void ListDatabase(Fields& field);
    static void ListPlayerId(Fields& field);
};

}  // namespace game
