// The current deck, standing on the home screen's stage.
#include "engine/animation/Animator.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/lobby/deck/ButtonPreset.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {
namespace {

Quat Turn(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

void UiViewMain::RefreshPresetModel(int index) {
    // An index that matches no tab leaves them all inactive.
    for (int i = 0; i < std::ssize(btnPreset); ++i)
        i == index ? btnPreset[i]->PresetActivate() : btnPreset[i]->PresetInActivate();
    RefreshPresetModel();
}

void UiViewMain::RefreshPresetModel() {
    // Only the models go. The anchors stay, and with them any rotation a drag has given them.
    for (const PresetModel& place : presetModels) place.anchor->DestroyChildren();
    auto place = presetModels.begin();
    for (const int index : Player().GetCurrentDeckData().GetDeck()) {
        const Head* head = LocalDataBase::instance->FindHead(index);
        // A deck entry without a known head takes no place, so the models close up: with the
        // second of three unknown, the third stands on the second place. Heads beyond the last
        // place are left out.
        if (!head || place == presetModels.end()) continue;
        const auto model = head->PrefabModel.Instantiate<LifeObjectModel>(place->anchor);
        // The tilt sits on the model and the drag turns its anchor, so neither overwrites the
        // other.
        model->object->SetLocalRotation(Turn(-20, {1, 0, 0}));
        model->SetColor(TeamColor);
        place->animator = model->animator;
        place->animator->Play("Armature|Player_spawn");
        ++place;
    }
}

UiViewMain::PresetModel* UiViewMain::PlacedModel(int index) {
    return index >= 0 && index < std::ssize(presetModels) && presetModels[index].animator ? &presetModels[index]
                                                                                          : nullptr;
}

void UiViewMain::PlayAttackAnimation(int index) {
    if (const PresetModel* model = PlacedModel(index)) model->animator->SetTrigger("DP_Attack");
}

void UiViewMain::RotatePresetModel(int index, float amount) {
    const PresetModel* model = PlacedModel(index);
    if (!model) return;
    // A turn back still running from the last release would write the rotation too and work
    // against the drag.
    model->turningBack.Kill();
    model->anchor->SetLocalRotation(model->anchor->LocalRotation() * Turn(-amount, {0, 1, 0}));
}

void UiViewMain::ResetPresetModelRotation(int index) {
    PresetModel* model = PlacedModel(index);
    if (!model) return;
    // Anchor and both rotations are copied, so the tween does not depend on the model or on this
    // method's locals. It starts from the angle at release, and slerp takes the shorter way: after
    // a drag of 270 degrees it turns 90.
    const auto turn = [anchor = model->anchor, from = model->anchor->LocalRotation(), to = model->rest](float share) {
        anchor->SetLocalRotation(glm::slerp(from, to, share));
    };
    model->turningBack = Tween::Value(model->anchor, 0, 1, 1, turn).Ease(Ease::OutCubic);
}

}  // namespace game
