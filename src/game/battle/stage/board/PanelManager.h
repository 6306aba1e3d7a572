// One side's board: a grid whose inner cells carry heads and whose outer ring is only a landing place for the other
// side's jumpers. In a Buff run three of its cells strengthen whoever stands on them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/Prelude.h"
#include "game/data/battle/PanelBuffStatus.h"
#include "game/data/tables/JumpType.h"

namespace game {

class LifeObjectBase;
class Panel;

class PanelManager : public Component {
public:
    using Panels = std::vector<Ref<Panel>>;

    // The boards of the scene.
    static std::vector<Ref<PanelManager>> All();

    void Bind(Binder& bind) override;

    bool CheckHasEmptyPanel() const;
    // A random one; none on a full board.
    Ref<Panel> GetEmptyPanel() const;
    // None for a landing cell or a place off the board.
    Ref<Panel> FindHeadPanel(Int2 pos) const;
    // The occupied cells that share an edge with this one.
    Panels GetAroundPanels(const Panel& target) const;
    // Each cell takes its head along.
    void SwapPanelPosition(Panel& a, Panel& b);

    // Finds and reserves a landing place for a jumper that stands on `from`, a cell of the other board.
    std::optional<Vec3> ReserveJumpPosition(JumpType type, const Panel& from);
    void RefreshJumpPanel();

    void SetRandomPanelBuff();
    // Skips a place that is no head cell or has a buff already, and a kind that the board has already.
    void AddPanelBuff(Int2 pos, PanelBuffStatus status);
    void SetPanelBuffParticlePosition();
    void EnableBuffParticle();
    void DisableBuffParticle();
    void ActivatePanelBuff();

    void LockPanels();
    void UnlockPanels();
    void EnablePanelCollider();
    void DisablePanelCollider();
    void SetPanelAlphaZero();
    void ResetPanelAlpha();
    void ResetPanelColor();
    void CheckPanelMergableColor(const LifeObjectBase& picked);

    std::vector<std::pair<Int2, PanelBuffStatus>> DictionaryBuffPanels;
    // Every cell, of either kind.
    Panels jumpPanels;
    Panels headPanels;
    bool isEnemy = false;

protected:
    void OnCreated() override;

private:
    static constexpr int XNum = 6;
    static constexpr int YNum = 6;

    Ref<Panel> FindLandingPanel(JumpType type, const Panel& from) const;
    Vec3 GetCenterJumpPosition() const;
    Ref<Object> BuffMarker(PanelBuffStatus status) const;

    Template headPanel;
    Ref<Object> transformPanelHolder;
    Ref<Object> ParticlePanelBuffAttackPower;
    Ref<Object> ParticlePanelBuffAttackSpeed;
    Ref<Object> ParticlePanelBuffHealth;
    bool oppsiteXAxis = false;
};

}  // namespace game
