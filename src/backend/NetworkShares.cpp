/*
 * Hands out a limited number of places, counted in a tree of networks, addresses and accounts
 * under `all`. Take finds where the caller stands and, when its network or the whole is full,
 * picks a place to take over, releases it and then adds the new holder. Count keeps the totals and
 * the ordered sets in step on every level, for taking and releasing alike. The tree is touched
 * only under the mutex, while the `end` callbacks run outside it.
 */
#include "backend/NetworkShares.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "backend/Refusal.h"
#include "backend/accounts/Limits.h"

namespace backend {
namespace {

constexpr int networksSharing = 16;
// Seconds: a place may be given back at any moment.
constexpr int placeWait = 5;

template <typename Group>
Group* Find(Group* in, const std::string& key) {
    if (!in) return nullptr;
    const auto found = in->parts.find(key);
    return found == in->parts.end() ? nullptr : &found->second;
}

template <typename Group>
Group& Top(Group& group) {
    return *group.byHeld.rbegin()->second;
}

int Held(const auto* group) {
    return group ? group->held : 0;
}

}  // namespace

// 8192 places give each network 512; with fewer than 16 places the share is still one.
NetworkShares::NetworkShares(int places) : places(places), share(std::max(1, places / networksSharing)) {}

std::shared_ptr<void> NetworkShares::Take(const std::string& origin, const std::string& account,
                                          std::function<void()> end) {
    auto holder = std::make_unique<Holder>();
    holder->end = std::move(end);
    const std::string network = NetworkOf(origin);
    std::function<void()> ending;
    {
        const std::lock_guard lock(mutex);
        Group* const ownNetwork = Find(&all, network);
        Group* const ownAddress = Find(ownNetwork, origin);
        Group* const ownAccount = Find(ownAddress, account);
        const bool networkFull = Held(ownNetwork) >= share;
        if (networkFull || all.held >= places) {
            std::vector<Victim> candidates;
            if (ownNetwork) candidates.push_back(At(Top(*ownNetwork)));
            if (ownAddress) candidates.push_back(At(*ownAddress));
            // A full network may only trade places within itself, since taking one from elsewhere
            // would put it over its share.
            if (!networkFull) candidates.push_back(At(Top(Top(all))));
            const auto change = [&](const Victim& victim) {
                return Change(victim, ownNetwork, ownAddress, ownAccount);
            };
            const auto best = std::ranges::min_element(candidates, {}, change);
            // A newcomer holding nothing gets -2 against an address with 3 places, and takes one.
            // Against a lone place in another network it gets (0, 0, 0) and is refused.
            if (change(*best) >= std::tuple(0, 0, 0)) {
                throw Refusal(Status::TooManyTries,
                              networkFull ? "your network holds too many already" : "the server holds all that it can",
                              placeWait);
            }
            Holder& taken = *best->account->holders.back();
            ending = std::move(taken.end);
            Release(taken);
        }
        // Groups that are not there yet are made here. An unordered_map never moves its elements,
        // so the pointers in `parent` and `byHeld` stay valid as it grows.
        Group& own = all.parts[network];
        own.key = network;
        own.parent = &all;
        Group& address = own.parts[origin];
        address.key = origin;
        address.parent = &own;
        Group& mine = address.parts[account];
        mine.key = account;
        mine.parent = &address;
        holder->account = &mine;
        holder->at = mine.holders.insert(mine.holders.end(), holder.get());
        Count(mine, 1);
    }
    // Called after the lock is gone, since a callback that let a place go would lock the same
    // mutex again.
    if (ending) ending();
    // A place that was taken over has no account any more, so letting it go only frees the holder.
    // The result must go before this object does.
    return {holder.release(), [this](Holder* given) {
                {
                    const std::lock_guard lock(mutex);
                    if (given->account) Release(*given);
                }
                delete given;
            }};
}

// A network is ranked first by the most that one of its addresses holds, and then by what it holds in all.
long NetworkShares::Rank(const Group& group) const {
    if (group.parent != &all) return group.held;
    const long most = group.byHeld.empty() ? 0 : group.byHeld.rbegin()->first;
    // No total exceeds `places`, so it cannot outweigh the first term. With 8192 places, one
    // address holding 3 ranks 24582, above five addresses holding 2 each at 16396.
    return most * (places + 1L) + group.held;
}

void NetworkShares::Count(Group& account, int change) {
    Group* const chain[] = {&account, account.parent, account.parent->parent};
    // Taken out of their parents' orders while they change, the network first, since its rank reads its addresses.
    for (auto group = std::rbegin(chain); group != std::rend(chain); ++group)
        (*group)->parent->byHeld.erase({Rank(**group), *group});
    for (Group* group : chain) group->held += change;
    all.held += change;
    // Upwards from the account, since a network's rank reads the order of its addresses, which
    // must be complete by then. It also means that a group is dropped before its parent.
    for (Group* group : chain) {
        Group& parent = *group->parent;
        if (group->held > 0) {
            parent.byHeld.emplace(Rank(*group), group);
        } else {
            parent.parts.erase(group->key);
        }
    }
}

NetworkShares::Victim NetworkShares::At(Group& address) {
    return {address.parent, &address, &Top(address)};
}

// A place changes hands only when this is below nothing, so that every change leaves what addresses hold, then
// networks, then accounts, more even than before, and no two callers can take a place back and forth.
std::tuple<int, int, int> NetworkShares::Change(const Victim& victim, const Group* network, const Group* address,
                                                const Group* account) {
    const auto against = [](const Group* victims, const Group* own) {
        // What the newcomer's group would hold afterwards, less what the victim's holds now.
        // Within one shared group nothing changes.
        return victims == own ? 0 : Held(own) + 1 - victims->held;
    };
    return {against(victim.address, address), against(victim.network, network), against(victim.account, account)};
}

void NetworkShares::Release(Holder& holder) {
    Group& account = *std::exchange(holder.account, nullptr);
    account.holders.erase(holder.at);
    // Comes last, because it destroys the account's group when nothing is left in it.
    Count(account, -1);
}

}  // namespace backend
