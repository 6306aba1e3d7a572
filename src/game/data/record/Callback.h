// What network work reports to. A request outlives the screen that made it, so a callback that touches a screen is
// wrapped: `WhileAlive(this, [this] { Redraw(); })`.
#pragma once

#include <functional>

#include "cloud/Task.h"
#include "engine/core/Ref.h"

namespace game {

using cloud::Task;
// May be empty.
using Callback = std::function<void()>;

template <class Call>
auto WhileAlive(engine::Owner owner, Call call) {
    return [owner, call](auto&&... arguments) {
        if (owner) call(arguments...);
    };
}

}  // namespace game
