// What content has bound to a button or a clip's event: calls of actions that components list in their Bind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Actions {
public:
    struct Call {
        std::string name;
        Owner target;
        std::function<void()> run;
    };

    // Calls each in order, skipping those whose component is gone.
    void Invoke() const;

    std::vector<Call> calls;
};

}  // namespace engine
