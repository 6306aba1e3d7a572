// The pooled particle that a unit borrows to show a buff, a tick or a status. Copies share one loan, so the particle
// goes back once, however many of them ask.
#pragma once

#include <memory>
#include <string>

#include "game/Prelude.h"

namespace game {

class EffectParticle {
public:
    // Shows the pool's effect of that name on `holder`.
    static EffectParticle Borrow(const std::string& name, Ref<Object> holder);

    // Does nothing once the pool has taken the particle back by itself.
    void Return() const;
    // Whether one was lent.
    explicit operator bool() const { return loan != nullptr; }

private:
    struct Loan {
        Ref<Object> particle;
        Ref<Object> holder;
    };
    std::shared_ptr<Loan> loan;
};

}  // namespace game
