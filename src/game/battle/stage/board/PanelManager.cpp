// The grid, and the switches that work on all of it.
#include "game/battle/stage/board/PanelManager.h"

#include "game/battle/stage/board/JumpPanel.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/data/Util.h"

namespace game {

REGISTER_COMPONENT(PanelManager);

namespace {

constexpr float pitch = 3;
// Local position of the cell in column 0 and row 0 on a board that is not mirrored.
constexpr Vec3 firstCell{-7.5f, 0, -6};

}  // namespace

// Reaches each board through its spawn manager, so both managers must exist before this is called.
std::vector<Ref<PanelManager>> PanelManager::All() {
    return {SpawnManager::GetSpawnManager(false)->panelManager, SpawnManager::GetSpawnManager(true)->panelManager};
}

void PanelManager::Bind(Binder& bind) {
    bind.Required("headPanel", headPanel);
    bind.Field("transformPanelHolder", transformPanelHolder);
    bind.Field("ParticlePanelBuffAttackPower", ParticlePanelBuffAttackPower);
    bind.Field("ParticlePanelBuffAttackSpeed", ParticlePanelBuffAttackSpeed);
    bind.Field("ParticlePanelBuffHealth", ParticlePanelBuffHealth);
    bind.Field("isEnemy", isEnemy);
    bind.Field("oppsiteXAxis", oppsiteXAxis);
}

// Builds the grid column by column. The inner cells go into both lists, while those of the outer
// ring go into jumpPanels alone, so the switches below never touch the ring.
void PanelManager::OnCreated() {
    for (int x = 0; x < XNum; ++x) {
        for (int y = 0; y < YNum; ++y) {
            // The remainder is 0 only at the two ends. If XNum were 6, columns 0 and 5 would be
            // ring, and 1 to 4 could carry heads.
            const bool carriesHeads = x % (XNum - 1) != 0 && y % (YNum - 1) != 0;
            const Ref<Panel> cell =
                carriesHeads ? headPanel.Instantiate<Panel>(transformPanelHolder)
                             : Ref<Panel>(Object::Create("JumpPanel", transformPanelHolder)->Add<JumpPanel>());
            if (carriesHeads) headPanels.push_back(cell);
            jumpPanels.push_back(cell);
            cell->Init({x, y}, *this, !isEnemy);
            // Mirroring changes only where a cell stands, not its Pos. With 6 columns, column 1
            // stands at x -4.5, or at 4.5 when mirrored.
            cell->object->SetLocalPosition(firstCell + pitch * Vec3(oppsiteXAxis ? XNum - 1 - x : x, 0, y));
        }
    }
}

bool PanelManager::CheckHasEmptyPanel() const {
    return std::ranges::any_of(headPanels, [](const auto& cell) { return !cell->IsAllocated(); });
}

// Picks at random from a copy, so headPanels keeps its order. A full board gives null, which the
// caller must expect.
Ref<Panel> PanelManager::GetEmptyPanel() const {
    Panels empty = headPanels;
    std::erase_if(empty, [](const auto& cell) { return cell->IsAllocated(); });
    return empty.empty() ? nullptr : Random::Pick(empty);
}

// Searches by Pos because swaps make a cell's index in the list unreliable. A position on the ring
// gives null.
Ref<Panel> PanelManager::FindHeadPanel(Int2 pos) const {
    const auto found = std::ranges::find_if(headPanels, [&](const auto& cell) { return cell->Pos == pos; });
    return found == headPanels.end() ? nullptr : *found;
}

PanelManager::Panels PanelManager::GetAroundPanels(const Panel& target) const {
    Panels around = headPanels;
    std::erase_if(around, [&](const auto& cell) {
        // Only a step of one along a single axis counts: (1, 0) adds up to 1, a diagonal (1, 1) to
        // 2, and the target itself to 0.
        const Int2 apart = glm::abs(cell->Pos - target.Pos);
        return !cell->IsAllocated() || apart.x + apart.y != 1;
    });
    return around;
}

// The cells themselves trade places, each taking its head along, so allocatedHead needs no change.
// Pos and the object's position must be swapped together, or lookups by Pos would find the wrong
// square.
void PanelManager::SwapPanelPosition(Panel& a, Panel& b) {
    std::swap(a.Pos, b.Pos);
    Util::SwapPosition(*a.object, *b.object);
}

void PanelManager::LockPanels() {
    for (const auto& cell : headPanels) cell->LockPanel();
}

void PanelManager::UnlockPanels() {
    for (const auto& cell : headPanels) cell->UnlockPanel();
}

void PanelManager::EnablePanelCollider() {
    for (const auto& cell : headPanels) cell->EnablePanelCollider();
}

// A head being dragged is put back as its cell is switched off.
void PanelManager::DisablePanelCollider() {
    for (const auto& cell : headPanels) cell->DisablePanelCollider();
}

void PanelManager::SetPanelAlphaZero() {
    for (const auto& cell : headPanels) cell->SetPanelAlphaZero();
}

void PanelManager::ResetPanelAlpha() {
    for (const auto& cell : headPanels) cell->ResetPanelAlpha();
}

void PanelManager::ResetPanelColor() {
    for (const auto& cell : headPanels) cell->ResetPanelColor();
}

// The answers are not needed here: each cell lights or resets itself.
void PanelManager::CheckPanelMergableColor(const LifeObjectBase& picked) {
    for (const auto& cell : headPanels) cell->CheckMergableColor(picked);
}

}  // namespace game
