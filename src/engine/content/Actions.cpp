/*
 * Runs a copy of the calls, so one may alter the list.
 */
#include "engine/content/Actions.h"

#include "engine/core/Log.h"

namespace engine {

void Actions::Invoke() const {
    for (const Call& call : std::vector(calls)) {
        if (call.target) Guard(call.run);
    }
}

}  // namespace engine
