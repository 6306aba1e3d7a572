// The map of the database: where in the JSON tree the records lie, and what each kind of record is to a player.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// The instance, then the keys that lead to a node.
using Path = std::vector<std::string>;
using Keys = std::span<const std::string>;

// Drops empty segments, and refuses any that is not a plain name.
Path ParsePath(std::string_view text);
void CheckSegment(std::string_view segment);
std::string Join(Keys keys);

enum class RecordKind {
    // Lies above the records: it has no row, and is whatever lies beneath it.
    Branch,
    // Not on the map, so only operators reach it.
    Unlisted,
    Published,
    Private,
    Player,
    Summary,
    RankingEntry,
    BossCounters,
    BossClear,
};

// A node, as the record that holds it and the way from there.
struct Place {
    explicit Place(const Path& path);

    RecordKind kind = RecordKind::Unlisted;
    Path record;
    Path inside;

    // For the records of one player, their uid.
    const std::string& Key() const { return record.back(); }
};

Path PlayerRecord(const std::string& uid);

}  // namespace backend
