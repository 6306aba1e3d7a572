/*
 * Keeps a list of labels, each tying a text object to the entity it follows. BuildText adds to the
 * list, and a routine, started at creation only in debug mode, goes over it again and again. Each
 * pass first drops the labels whose entity is gone, then moves and rewrites the rest.
 */
#include "game/debug/battle/DebugTextManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

REGISTER_COMPONENT(DebugTextManager);

void DebugTextManager::Bind(Binder& bind) {
    bind.Field("ShowDebugText", ShowDebugText);
    bind.Field("ShowBulletDebugText", ShowBulletDebugText);
    bind.Required("labelTemplate", labelTemplate);
}

void DebugTextManager::OnCreated() {
    object->MakePersistent();
    if (GameManager::instance->IsDebugMode) StartRoutine(CycleDiction());
}

void DebugTextManager::BuildText(Ref<GameEntity> entity, std::string text) {
    const auto made = labelTemplate.Instantiate(object);
    const Label label{made, made->GetInChildren<Text>(), entity};
    label.text->text = std::move(text);
    // Placed at once, so that it need not wait for the routine's next pass to be over its entity.
    SetPosition(label);
    DictionTextObjectGameEntity.push_back(label);
}

bool DebugTextManager::HasLabel(Ref<GameEntity> entity) const {
    return std::ranges::any_of(DictionTextObjectGameEntity, [&](const Label& label) { return label.entity == entity; });
}

Routine DebugTextManager::CycleDiction() {
    while (true) {
        // Must come before the loop, since SetPosition and SetDebugText use the entity without
        // checking it.
        CheckDiction();
        for (const Label& label : DictionTextObjectGameEntity) {
            SetPosition(label);
            SetDebugText(label);
        }
        co_await Wait(0.01f);
    }
}

void DebugTextManager::CheckDiction() {
    for (const Label& label : DictionTextObjectGameEntity) {
        if (!label.entity) label.object->Destroy();
    }
    // Testing the label's object rather than its entity also drops a label that was destroyed
    // elsewhere.
    std::erase_if(DictionTextObjectGameEntity, [](const Label& label) { return !label.object; });
}

void DebugTextManager::SetPosition(const Label& label) {
    label.object->SetPosition(Canvas::FromWindow(Camera::Main()->WorldToScreen(label.entity->Position())));
}

void DebugTextManager::SetDebugText(const Label& label) const {
    // A unit needs the first flag alone, a projectile both.
    const bool wanted = ShowDebugText && (ShowBulletDebugText || !label.entity.As<BulletBase>());
    // A projectile that is back in its pool still exists.
    label.text->text = wanted && label.entity->object->IsShown() ? label.entity->GetDebugText() : "";
}

}  // namespace game
