// Everything that lies beyond the player's device: accounts, the database and the game server. The game embeds one
// over a file in its data folder, and quarnel-server puts the same one behind HTTPS.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "backend/Message.h"

namespace backend {

struct Options {
    // The content/ folder; tables/heads, tables/items and server/ are read.
    std::filesystem::path content;
    // Holds the analytics log and, unless `postgres` is set, the SQLite file.
    std::filesystem::path data;
    // A PostgreSQL connection URL.
    std::string postgres;
    // Epoch milliseconds, asked from whichever thread calls in. The system's clock when empty.
    std::function<std::int64_t()> clock;
    // Makes boxes, bots and account ids repeatable. Secrets never come from it.
    std::optional<std::uint64_t> seed;
    // Whether a store that is not there yet is made and seeded; otherwise opening one throws.
    bool create = true;
    // How many watches the callers that are counted may hold together. Each holds a connection and some 24 kB.
    int watches = 8'192;
    // New accounts and logins wait while the store has less room left than this, so that the players that it has can
    // go on saving. A store that cannot tell its room never refuses them for it.
    std::uintmax_t signUpRoom = 0;
};

// The answer to a watch request. The listener is called for as long as `subscription` is held, and never once it has
// been let go, which must happen before the backend goes.
struct Watch {
    Response response;
    std::shared_ptr<void> subscription;
};

// Gets the watched node as JSON text, which all watchers of the node share, or null once the backend has ended the
// watch, as when the player's sign-in has ended. It must be quick and must not call the backend or end its own watch.
using Listener = std::function<void(const std::shared_ptr<const std::string>& json)>;

// Every call may come from any thread, and blocks until what it wrote is on disk.
class Backend {
public:
    // Opens the store and seeds it when it is empty. Throws when the content or the store cannot be read.
    explicit Backend(Options options);
    ~Backend();

    // Never throws.
    Response Handle(const Request& request);

    // A database GET that stays open. When it is allowed, the listener gets the present value before this returns, and
    // then each change: on SQLite before the Handle or Put that made it returns, otherwise on another thread.
    Watch OpenWatch(const Request& request, Listener listener);

    // The operator's way in, past every access rule. A missing node reads as null, and writing null removes one.
    Response Get(std::string_view instance, std::string_view path);
    Response Put(std::string_view instance, std::string_view path, std::string_view json);
    // Ends every sign-in of the player with that uid.
    Response SignOut(const std::string& uid);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace backend
