// The cloud's trees of JSON. Reads and writes reach it strictly in the order they were made, so nobody needs to wait
// for a save, and a save that cannot be made now is made later. A missing node reads as the text "null".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/Transport.h"

namespace cloud {

class Client;

struct Node {
    std::string instance;
    // Empty segments do not count.
    std::string path;
};

class Database {
public:
    using OnResponse = Transport::OnResponse;

    explicit Database(Client& client) : client(client) {}

    void Get(const Node& node, OnResponse done);
    // The ten children that sort last, by "$key" or by the value at a child path, as [[key, value], ...] ascending.
    void GetLast10(const Node& node, const std::string& orderBy, OnResponse done);
    // Replaces the node. A write that the store cannot take just now is kept, also across runs, and sent again until
    // it is stored or refused for good; `done` hears only that (Client::Write). With the tag of an earlier read, the
    // answer is Stale if the node has changed since, and any failure is final.
    void Put(const Node& node, std::string json, OnResponse done, const std::string& ifMatch = {});
    // What an earlier run left unsent for this node, oldest first (Client::Leftovers).
    std::vector<std::string> LeftoversOf(const Node& node) const;
    // The node as a request names it, and as a kept write does.
    static std::string TargetOf(const Node& node);

    // Reports the node now and at each change, for as long as the result is held. A broken watch is opened again.
    std::shared_ptr<void> Watch(const Node& node, Transport::OnValue onValue);

private:
    friend class Client;
    struct Watcher;

    void Serve();
    void Open(Watcher& watcher);
    void CloseWatches();

    Client& client;
    std::vector<std::weak_ptr<Watcher>> watchers;
};

}  // namespace cloud
