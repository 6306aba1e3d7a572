// Holds the scene tree and tells components of their creation, first frame, showing, hiding and removal, in the
// promised order. Only the engine calls it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Lifecycle {
public:
    // The top of the tree; its children are the persistent objects' root and the scene's.
    static Object& Root();
    static Ref<Object> PersistentRoot();
    static Ref<Object> SceneRoot();
    // Removes the current scene at once, and puts `scene`, a child of Root(), in its place.
    static void ReplaceScene(Ref<Object> scene);

    // A component that is attached but not created hears nothing.
    static Ref<Component> Attach(Object& object, std::unique_ptr<Component> component);
    static void Create(const std::vector<Ref<Component>>& components);
    // Tells the components of an object and its descendants whether they are shown, if they do not know yet.
    static void TellShown(Object& object);
    static void Bury(std::unique_ptr<Object> object);

    static void RunFirstFrames();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RemoveDestroyed();
    static void Reset();

private:
    static void TellShown(Component& component);
    static void TellRemoved(Object& object);
};

}  // namespace engine
