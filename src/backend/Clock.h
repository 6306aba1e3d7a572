// The backend's time, in milliseconds since 1970.
#pragma once

#include <cstdint>
#include <functional>

namespace backend {

using Millis = std::int64_t;
using Clock = std::function<Millis()>;

inline constexpr Millis minute = 60'000;
inline constexpr Millis hour = 60 * minute;
inline constexpr Millis day = 24 * hour;

}  // namespace backend
