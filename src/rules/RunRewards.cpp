/*
 * Goes through every row of the reward tables for the largest Medal, counting 0 for a row without
 * one.
 */
#include "rules/RunRewards.h"

#include "rules/TableFile.h"

namespace rules {

int MostMedalsOfARun(const std::filesystem::path& content) {
    int most = 0;
    ReadTableFolder(content / "tables/rewards", [&](const YAML::Node& rows) {
        for (const YAML::Node& row : rows) most = std::max(most, row["Medal"] ? row["Medal"].as<int>() : 0);
    });
    return most;
}

}  // namespace rules
