// Where the other side's jumpers land on a board.
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"

namespace game {
namespace {

// One cell apart, and in the same row, with room for rounding.
constexpr float nextTo = 3.1f;
constexpr float inLine = 0.1f;

Vec3 Apart(const Panel& a, const Panel& b) {
    return glm::abs(a.object->Position() - b.object->Position());
}

}  // namespace

std::optional<Vec3> PanelManager::ReserveJumpPosition(JumpType type, const Panel& from) {
    if (type == JumpType::None) {
        Log::Warning("경고 : 점프 캐릭터인데 점프 타입이 None임");
        return std::nullopt;
    }
    if (type == JumpType::Center) return GetCenterJumpPosition();
    const auto cell = FindLandingPanel(type, from);
    if (!cell) {
        Log::Error("심각한 버그 : ({}, {}) 점프할 블록이 없습니다!", from.Pos.x, from.Pos.y);
        return std::nullopt;
    }
    cell->isJumpAllocated = true;
    return cell->object->Position();
}

// A Back jumper lands by the rearmost head of its row and a Front jumper by the foremost, in that row if there is room.
Ref<Panel> PanelManager::FindLandingPanel(JumpType type, const Panel& from) const {
    Panels cells = jumpPanels;
    std::erase_if(cells, [&](const auto& cell) { return Apart(*cell, from).z > nextTo; });
    const float order = type == JumpType::Back ? -1 : 1;
    std::ranges::stable_sort(cells, {}, [&](const auto& cell) { return order * Apart(*cell, from).x; });

    const auto inRow = std::ranges::find_if(
        cells, [&](const auto& cell) { return cell->IsAllocated() && Apart(*cell, from).z <= inLine; });
    const Ref<Panel> victim = inRow == cells.end() ? nullptr : *inRow;

    std::erase_if(cells, [](const auto& cell) { return cell->IsAllocated() || cell->isJumpAllocated; });
    std::ranges::stable_sort(cells, {}, [&](const auto& cell) { return Apart(*cell, from).z; });
    for (const auto& cell : cells) {
        if (victim && Apart(*cell, *victim).x <= nextTo) return cell;
    }
    return cells.empty() ? nullptr : cells.front();
}

// The middle of its heads, or of the board when it has none.
Vec3 PanelManager::GetCenterJumpPosition() const {
    Panels cells = headPanels;
    std::erase_if(cells, [](const auto& cell) { return !cell->IsAllocated(); });
    if (cells.empty()) cells = headPanels;
    Vec3 sum{0};
    for (const auto& cell : cells) sum += cell->object->Position();
    return sum / static_cast<float>(cells.size());
}

void PanelManager::RefreshJumpPanel() {
    for (const auto& cell : jumpPanels) cell->isJumpAllocated = false;
}

}  // namespace game
