#include "backend/NetworkShares.h"

#include <algorithm>
#include <utility>

#include "backend/Refusal.h"

namespace backend {
namespace {

constexpr int networksSharing = 16;
// Seconds: a place may be given back at any moment.
constexpr int placeWait = 5;

}  // namespace

NetworkShares::NetworkShares(int places) : places(places), share(std::max(1, places / networksSharing)) {}

std::shared_ptr<void> NetworkShares::Take(const std::string& network, std::function<void()> end) {
    auto holder = std::make_unique<Holder>(Holder{network, std::move(end)});
    std::function<void()> ending;
    {
        const std::lock_guard lock(mutex);
        const auto own = byNetwork.find(network);
        const std::size_t holds = own == byNetwork.end() ? 0 : own->second.size();
        if (std::cmp_greater_equal(holds, share)) {
            throw Refusal(Status::TooManyTries, "your network holds too many already", placeWait);
        }
        if (held >= places) {
            const auto most =
                std::ranges::max_element(byNetwork, {}, [](const auto& each) { return each.second.size(); });
            if (most->second.size() <= holds + 1) {
                throw Refusal(Status::TooManyTries, "the server holds all that it can", placeWait);
            }
            Holder& taken = *most->second.back();
            ending = std::move(taken.end);
            Release(taken);
        }
        Holders& holders = byNetwork[network];
        holder->at = holders.insert(holders.end(), holder.get());
        ++held;
    }
    if (ending) ending();
    return {holder.release(), [this](Holder* given) {
                {
                    const std::lock_guard lock(mutex);
                    if (given->at) Release(*given);
                }
                delete given;
            }};
}

void NetworkShares::Release(Holder& holder) {
    const auto network = byNetwork.find(holder.network);
    network->second.erase(*std::exchange(holder.at, std::nullopt));
    if (network->second.empty()) byNetwork.erase(network);
    --held;
}

}  // namespace backend
