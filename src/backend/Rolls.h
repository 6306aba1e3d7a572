// The backend's source of luck. Each request takes dice of its own, so that threads share nothing while they roll.
#pragma once

#include <mutex>

#include "rules/Dice.h"

namespace backend {

class Rolls {
public:
    explicit Rolls(std::uint64_t seed) : master(seed) {}

    rules::Dice Take() {
        const std::lock_guard lock(mutex);
        return rules::Dice(master.Next());
    }

private:
    std::mutex mutex;
    rules::Dice master;
};

}  // namespace backend
