/*
 * Reads one head from each YAML file and keeps them in a map by Index. Find and Collectable return
 * pointers into that map, so the table must outlive them.
 */
#include "rules/HeadTable.h"

#include "rules/TableFile.h"

namespace rules {

HeadTable::HeadTable(const std::vector<HeadInfo>& list) {
    // When two heads share an Index, emplace keeps the first.
    for (const HeadInfo& head : list) heads.emplace(head.Index, head);
}

HeadTable HeadTable::Load(const std::filesystem::path& content) {
    std::vector<HeadInfo> list;
    ReadTableFolder(content / "tables/heads", [&](const YAML::Node& row) {
        HeadInfo& head = list.emplace_back();
        // The one field that a file must have: as<int> throws when it is missing.
        head.Index = row["Index"].as<int>();
        if (row["Rarity"]) head.Rarity = ReadRarity(row["Rarity"]);
        ReadField(row, "IsSuperHead", head.IsSuperHead);
        ReadField(row, "IsCollectable", head.IsCollectable);
        ReadField(row, "AttackRange", head.AttackRange);
        ReadField(row, "HPPowerUpIncrement", head.HPPowerUpIncrement);
    });
    return HeadTable(list);
}

const HeadInfo* HeadTable::Find(int index) const {
    const auto found = heads.find(index);
    return found == heads.end() ? nullptr : &found->second;
}

std::vector<const HeadInfo*> HeadTable::Collectable(Rarity rarity) const {
    std::vector<const HeadInfo*> result;
    // The map's fixed order matters to Deal, whose shuffle repeats for a seed only from the same
    // starting order.
    for (const auto& [index, head] : heads) {
        if (head.IsCollectable && head.Rarity == rarity) result.push_back(&head);
    }
    return result;
}

}  // namespace rules
