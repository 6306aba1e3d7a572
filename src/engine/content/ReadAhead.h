// Parses all content on a thread of its own, so that a popup, a unit or an effect made for the first time does not wait
// for its files.
#pragma once

#include <thread>

namespace engine {

// The content's root must stay as it is until the thread has ended.
[[nodiscard]] std::jthread ReadAhead();

}  // namespace engine
