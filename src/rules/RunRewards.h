// What the rewards of runs pay at most, which bounds what the game may report of them in one call and the backend
// takes.
#pragma once

#include <filesystem>

namespace rules {

// The most medals that any one run's reward pays, from the content folder's tables.
int MostMedalsOfARun(const std::filesystem::path& content);

}  // namespace rules
