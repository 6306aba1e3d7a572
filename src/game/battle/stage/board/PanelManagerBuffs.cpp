// The buff cells of a Buff run.
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/economy/quest/QuestManager.h"

namespace game {
namespace {

// The same list decides which buffs SetRandomPanelBuff hands out, which markers
// DisableBuffParticle hides and how many occupied cells ActivatePanelBuff needs for the quest.
constexpr PanelBuffStatus kinds[] = {PanelBuffStatus::AttackPower, PanelBuffStatus::AttackSpeed,
                                     PanelBuffStatus::Health};
// A share of the unit's original value: an OriginAttackPower of 100 gains 30.
constexpr float bonus = 0.3f;

// Gives the bonus for a sign of 1, and takes it away again for -1.
std::function<void(float sign)> Bonus(PanelBuffStatus status, Ref<LifeObjectBase> unit) {
    if (status == PanelBuffStatus::AttackPower) {
        return [unit](float sign) { unit->attackPower += sign * bonus * unit->OriginAttackPower; };
    }
    if (status == PanelBuffStatus::AttackSpeed) {
        return
            [unit](float sign) { unit->SetAttackSpeed(unit->AttackSpeed() + sign * bonus * unit->OriginAttackSpeed); };
    }
    // The amount is fixed when the function is made, because the function changes OriginHP itself.
    // With OriginHP 100 it goes to 130 and back to 100; working it out again at 130 would take off
    // 39 and leave 91.
    return [unit, amount = bonus * unit->OriginHP](float sign) {
        unit->OriginHP += sign * amount;
        unit->IncreaseHealth(nullptr, sign > 0 ? amount : 0);
    };
}

}  // namespace

// Draws from a local copy and strikes out each drawn cell, so no two kinds share a place. The old
// entries must be cleared first, since AddPanelBuff refuses a kind that is still listed. The board
// needs at least as many head cells as there are kinds.
void PanelManager::SetRandomPanelBuff() {
    Panels cells = headPanels;
    DictionaryBuffPanels.clear();
    for (const PanelBuffStatus kind : kinds) {
        const auto cell = Random::Pick(cells);
        std::erase(cells, cell);
        AddPanelBuff(cell->Pos, kind);
    }
}

void PanelManager::AddPanelBuff(Int2 pos, PanelBuffStatus status) {
    const auto repeats = [&](const auto& entry) { return entry.first == pos || entry.second == status; };
    // A status without a name is refused too, because ActivatePanelBuff builds the buff's
    // StatusName from it.
    if (!FindHeadPanel(pos) || EnumName(status).empty() || std::ranges::any_of(DictionaryBuffPanels, repeats)) return;
    DictionaryBuffPanels.emplace_back(pos, status);
}

Ref<Object> PanelManager::BuffMarker(PanelBuffStatus status) const {
    if (status == PanelBuffStatus::AttackPower) return ParticlePanelBuffAttackPower;
    return status == PanelBuffStatus::AttackSpeed ? ParticlePanelBuffAttackSpeed : ParticlePanelBuffHealth;
}

void PanelManager::SetPanelBuffParticlePosition() {
    for (const auto& [pos, status] : DictionaryBuffPanels) {
        // AddPanelBuff lists only positions where FindHeadPanel finds a cell, so the result is
        // used here without a test.
        BuffMarker(status)->SetPosition(FindHeadPanel(pos)->object->Position());
    }
}

void PanelManager::EnableBuffParticle() {
    for (const auto& [pos, status] : DictionaryBuffPanels) BuffMarker(status)->Show();
}

void PanelManager::DisableBuffParticle() {
    // Goes through every kind and not just the listed ones, so a marker whose entry has since been
    // cleared is hidden as well.
    for (const PanelBuffStatus kind : kinds) BuffMarker(kind)->Hide();
}

void PanelManager::ActivatePanelBuff() {
    size_t taken = 0;
    for (const auto& [pos, status] : DictionaryBuffPanels) {
        const auto unit = FindHeadPanel(pos)->allocatedHead;
        if (!unit) continue;
        ++taken;
        // Both callbacks hold copies of this one function, so the health amount taken away is
        // exactly the one that was given.
        const auto apply = Bonus(status, unit);
        unit->AddBuff({.StatusName = fmt::format("PrefabParticlePanelBuff{}", EnumName(status)),
                       .ActionActivate = std::bind_front(apply, 1.0f),
                       .ActionInActivate = std::bind_front(apply, -1.0f)});
    }
    // Counts only for the player's board, and only when a head stands on all three buff cells.
    if (!isEnemy && taken == std::size(kinds)) QuestManager::SendQuestEvent(QuestEventPoint::GameHas3Buff);
}

}  // namespace game
