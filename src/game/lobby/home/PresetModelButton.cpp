#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {

// Lies over one head of the home screen: dragging turns the head, and now and then it shows off its attack.
class PresetModelButton : public Component, public PointerHandler {
public:
    void Bind(Binder& bind) override { bind.Required("modelIndex", modelIndex); }

    void OnPointerDown(const PointerEvent& event) override { prevMouseX = event.position.x; }
    void OnPointerUp(const PointerEvent&) override {
        prevMouseX.reset();
        UiViewMain::instance->ResetPresetModelRotation(modelIndex);
    }

private:
    static constexpr float PixelsPerDegree = 10;

    void OnCreated() override { ScheduleAttack(); }

    void Update() override {
        if (!prevMouseX) return;
        const float x = Input::PointerPosition().x;
        UiViewMain::instance->RotatePresetModel(modelIndex, (x - *prevMouseX) / PixelsPerDegree);
        prevMouseX = x;
    }

    void ScheduleAttack() {
        CallLater(VisualRandom::Range(60.0f, 90.0f), [this] {
            UiViewMain::instance->PlayAttackAnimation(modelIndex);
            ScheduleAttack();
        });
    }

    int modelIndex = 0;
    // While it is held.
    std::optional<float> prevMouseX;
};

REGISTER_COMPONENT(PresetModelButton);

}  // namespace game
