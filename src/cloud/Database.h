// The cloud's trees of JSON. Reads and writes reach it strictly in the order they were made, so nobody needs to wait
// for a save. A missing node reads as the text "null".
#pragma once

#include <cstdint>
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
    // Replaces the node. With the tag of an earlier read, the answer is Stale if it has changed since.
    void Put(const Node& node, std::string json, OnResponse done, const std::string& ifMatch = {});

    // Reports the node now and at each change, for as long as the result is held. A broken watch is opened again.
    std::shared_ptr<void> Watch(const Node& node, Transport::OnValue onValue);

private:
    friend class Client;
    struct Watcher;

    void Serve();
    void Open(Watcher& watcher);
    void CloseWatches();

    Client& client;
    int64_t sequence = 0;
    std::vector<std::weak_ptr<Watcher>> watchers;
};

}  // namespace cloud
