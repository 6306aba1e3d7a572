// The public summary of a player, which other players' games read and draw.
#pragma once

#include "backend/Json.h"

namespace backend {

inline constexpr std::string_view regionNames[] = {"None", "Red", "Blue", "Green"};

// Refuses a malformed summary, or one that claims to be somebody else's. The copy holds only the known fields.
Json CheckedSummary(const Json& summary, const std::string& uid);

}  // namespace backend
