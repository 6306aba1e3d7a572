// Gives its object back to its pool when the object is switched off.
#pragma once

#include "game/Prelude.h"

namespace game {

class QueuePoolManager;

class QueuePoolItem : public Component {
public:
    void Bind(Binder& bind) override;
    void SetManager(Ref<QueuePoolManager> manager) { mManager = manager; }
    void ReleasePoolObject();

private:
    void OnHidden() override;

    Ref<QueuePoolManager> mManager;
};

}  // namespace game
