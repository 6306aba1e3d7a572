/*
 * Turns a path's text into checked keys, and finds which record on the map holds the node they
 * lead to. Text goes through ParsePath; Place then lengthens a prefix of the path until KindOf
 * calls it something other than a branch, and splits the path there. Because CheckSegment admits
 * so few characters, Records.cpp can join keys with '/', mark its own names with '#' and print
 * keys into JSON unescaped.
 */
#include "backend/database/Layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Refusal.h"
#include "backend/Text.h"

namespace backend {
namespace {

constexpr std::size_t maxSegments = 16;
constexpr std::size_t maxSegmentBytes = 128;

constexpr std::string_view instances[] = {
    "index", "rank", "common-static", "common-dynamic", "unique-static-a", "unique-dynamic-a"};

struct Pattern {
    Pattern(std::string_view text, RecordKind kind) : segments(Split(text, '/')), kind(kind) {}

    // "*" stands for any key and "#" for a number.
    bool Admits(Keys keys) const {
        // A shorter path is admitted too, as the beginning of one that may match. A longer one is
        // turned away first, since std::equal would read past the segments.
        return keys.size() <= segments.size() &&
               std::equal(keys.begin(), keys.end(), segments.begin(), [](const auto& key, const auto& segment) {
                   return segment == "*" || segment == key || (segment == "#" && WholeNumber(key));
               });
    }

    Path segments;
    RecordKind kind;
};

RecordKind KindOf(Keys keys) {
    static const Pattern patterns[] = {
        {"index/NewVersionData", RecordKind::Published},
        {"index/UserList/*", RecordKind::Private},
        {"rank/ranklist/*", RecordKind::RankingEntry},
        {"common-static/Message", RecordKind::Published},
        {"common-static/RemoteBalance", RecordKind::Published},
        {"common-dynamic/#/Message", RecordKind::Published},
        {"common-dynamic/#/BossData", RecordKind::BossCounters},
        {"common-dynamic/#/BossRankData/#/*", RecordKind::BossClear},
        {"unique-static-a/UserData/*", RecordKind::Player},
        {"unique-static-a/UserDataMin/*", RecordKind::Summary},
        {"unique-static-a/NewReward/RewardData/*", RecordKind::Private},
        {"unique-static-a/NewReward/PremiumRewardData/*", RecordKind::Private},
        {"unique-static-a/ShopData/*", RecordKind::Private},
        {"unique-static-a/User/*", RecordKind::Private},
    };
    // An instance is a branch even if no pattern begins with it, as with unique-dynamic-a, beneath
    // which everything is unlisted.
    if (keys.size() == 1) return RecordKind::Branch;
    for (const Pattern& pattern : patterns) {
        // No pattern here is the beginning of another, so the order of the table does not matter:
        // common-dynamic/5 is a branch whichever admits it.
        if (pattern.Admits(keys)) return keys.size() == pattern.segments.size() ? pattern.kind : RecordKind::Branch;
    }
    return RecordKind::Unlisted;
}

}  // namespace

void CheckSegment(std::string_view segment) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    if (segment.empty() || segment.size() > maxSegmentBytes || !std::ranges::all_of(segment, plain)) {
        throw Refusal(Status::Malformed, "a path's keys are made of letters, digits, _ and -");
    }
}

Path ParsePath(std::string_view text) {
    Path path = Split(text, '/');
    if (path.size() > maxSegments) throw Refusal(Status::Malformed, "the path is too deep");
    std::ranges::for_each(path, CheckSegment);
    if (path.empty() || std::ranges::count(instances, path[0]) == 0) {
        throw Refusal(Status::Forbidden, fmt::format("the instances are {}", fmt::join(instances, ", ")));
    }
    return path;
}

std::string Join(Keys keys) {
    return fmt::format("{}", fmt::join(keys, "/"));
}

// The path must have at least one key, as the loop takes one before it looks. For
// unique-static-a/UserData/u1/Gold, the first two prefixes are branches and the third is a
// player's record, so `inside` is Gold. rank/other/x stops at rank/other, unlisted, with x inside.
Place::Place(const Path& path) {
    auto end = path.begin();
    do {
        kind = KindOf({path.begin(), ++end});
    } while (kind == RecordKind::Branch && end != path.end());
    record.assign(path.begin(), end);
    inside.assign(end, path.end());
}

Path PlayerRecord(const std::string& uid) {
    return {"unique-static-a", "UserData", uid};
}

}  // namespace backend
