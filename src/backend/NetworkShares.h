// Places that callers hold open, shared out among their networks (a /48 of IPv6, a /24 of IPv4), within a network
// among its addresses, and within an address among its accounts. One network holds at most a sixteenth of them. When
// a place is wanted and none is free, the address that holds the most gives one up, and among those that hold as
// many, the one whose network holds the most; within the address, the account that holds the most gives up its
// newest. A place changes hands only when that leaves them more evenly spread, so that one address with many places
// gives way before many addresses with one each, and a network's many addresses still give way to a network that
// holds less.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace backend {

class NetworkShares {
public:
    explicit NetworkShares(int places);

    // A place for an origin, as `OriginOf` gives it, and an account, empty where there is none; it is given back when
    // the result goes. `end` is called, on the thread that takes it, when another caller takes this place. Refuses the
    // request when there is no place that it may take.
    std::shared_ptr<void> Take(const std::string& origin, const std::string& account, std::function<void()> end);

private:
    struct Holder;
    // A network, an address of one, or an account at one: what it holds, and its parts in the order of what they hold.
    struct Group {
        std::string key;
        Group* parent = nullptr;
        int held = 0;
        std::unordered_map<std::string, Group> parts;
        std::set<std::pair<long, Group*>> byHeld;
        // Of an account, newest last.
        std::list<Holder*> holders;
    };
    struct Holder {
        Group* account = nullptr;
        std::list<Holder*>::iterator at;
        std::function<void()> end;
    };
    // The newest place of an account.
    struct Victim {
        Group* network;
        Group* address;
        Group* account;
    };

    // The caller holds the mutex for all of these.
    long Rank(const Group& group) const;
    // Adds `change` to what the account and the groups above it hold, keeping each in its place among its siblings,
    // and drops the groups that are left holding nothing.
    void Count(Group& account, int change);
    // Of the address's account that holds the most.
    static Victim At(Group& address);
    // What taking the victim's place would change in what the newcomer's network, address and account hold, each
    // against the victim's, most telling first; null stands for one that holds nothing yet.
    static std::tuple<int, int, int> Change(const Victim& victim, const Group* network, const Group* address,
                                            const Group* account);
    void Release(Holder& holder);

    const int places;
    const int share;
    std::mutex mutex;
    Group all;
};

}  // namespace backend
