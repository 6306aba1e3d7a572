// The heads of content/tables/heads, reduced to what boxes, bots and the checking of boards need to know.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "rules/Rarity.h"

namespace rules {

struct HeadInfo {
    int Index = 0;
    rules::Rarity Rarity = Rarity::Normal;
    bool IsSuperHead = false;
    bool IsCollectable = false;
    float AttackRange = 0;
    float HPPowerUpIncrement = 0;
};

class HeadTable {
public:
    explicit HeadTable(const std::vector<HeadInfo>& list);
    // Throws, naming the file, when one cannot be read.
    static HeadTable Load(const std::filesystem::path& content);

    const HeadInfo* Find(int index) const;
    // In order of their numbers.
    std::vector<const HeadInfo*> Collectable(Rarity rarity) const;

private:
    std::map<int, HeadInfo> heads;
};

}  // namespace rules
