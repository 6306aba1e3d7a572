/*
 * Lends each Tracked object a counter by which Refs can tell whether it still lives, and takes the
 * counter back for the next object.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

struct Counters {
    // A deque, because growing at the end leaves the addresses of the existing counters valid.
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

// Never freed, because a static Ref may be tested at any point of the program's exit.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

}  // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        generation = &counters.all.emplace_back(0);
    } else {
        generation = counters.unused.back();
        counters.unused.pop_back();
    }
}

// A live 4 and a marked 5 both become 6, so Refs born at 4 stay dead when the counter is reused.
Tracked::~Tracked() {
    *generation = (*generation | 1) + 1;
    TheCounters().unused.push_back(generation);
}

void ThrowBadRef(const char* function, bool empty) {
    std::string_view type = function;
    // The signature ends like "T = Type]"; this keeps what follows the last "= ", without the
    // bracket.
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("{} Ref<{}> was used", empty ? "an empty" : "a dead", type));
}

}  // namespace engine
