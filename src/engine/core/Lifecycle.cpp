/*
 * Owns the tree's root and carries components through their life. Create binds and creates them,
 * and TellShown reports changes of visibility and queues newly shown ones for their first frame.
 * RunFirstFrames then enters them in the two update lists. Destroyed objects wait in a list of
 * their own until RemoveDestroyed tells and frees them. The lists hold Refs, which are tested
 * before use because any callback may destroy objects.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

Object* root = nullptr;
Ref<Object> persistentRoot;
Ref<Object> sceneRoot;
std::vector<std::unique_ptr<Object>> destroyed;
std::vector<Ref<Component>> awaitingFirstFrame;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;

void RunEach(std::vector<Ref<Component>>& list, bool Component::*wants, void (Component::*update)()) {
    // The base Update clears its flag when called, so a class without an override runs once and is
    // dropped on the next pass.
    std::erase_if(list, [wants](const Ref<Component>& each) { return !each || !((*each).*wants); });
    for (const Ref<Component>& each : list) {
        if (each && each->object->IsShown()) Guard([&] { ((*each).*update)(); });
    }
}

}  // namespace

Object& Lifecycle::Root() {
    if (!root) {
        root = new Object("");
        persistentRoot = Object::Create("Persistent", root);
        sceneRoot = Object::Create("", root);
    }
    return *root;
}

Ref<Object> Lifecycle::PersistentRoot() {
    Root();
    return persistentRoot;
}

Ref<Object> Lifecycle::SceneRoot() {
    Root();
    return sceneRoot;
}

void Lifecycle::ReplaceScene(Ref<Object> scene) {
    // The old scene is told and freed while SceneRoot() still answers with it.
    sceneRoot->Destroy();
    RemoveDestroyed();
    sceneRoot = scene;
}

Ref<Component> Lifecycle::Attach(Object& object, std::unique_ptr<Component> component) {
    component->object = object;
    if (object.IsGone()) component->MarkGone();
    return *object.components.emplace_back(std::move(component));
}

void Lifecycle::Create(const std::vector<Ref<Component>>& components) {
    // A separate pass, so that every OnBound has run before the first OnCreated.
    for (const Ref<Component>& component : components) {
        if (component) Guard([&] { component->OnBound(); });
    }
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        // A refused copy never counts as created, so it hears neither OnShown nor OnRemoved.
        if (!component->ClaimInstance()) {
            component->object->Destroy();
            continue;
        }
        Guard([&] { component->OnCreated(); });
        // Set only after OnCreated, so a change of visibility inside it is not told until the next
        // line.
        component->created = true;
        TellShown(*component);
    }
}

void Lifecycle::TellShown(Object& object) {
    // By index, since a callback may attach components and so move the vector's storage.
    for (size_t i = 0; i < object.components.size(); ++i) TellShown(*object.components[i]);
    for (const Ref<Object>& child : object.Children()) {
        if (child && child->active) TellShown(*child);
    }
}

void Lifecycle::TellShown(Component& component) {
    const bool shown = component.object->IsShown();
    // Comes before the early return, so routines stop even on a component that is not yet created.
    if (!shown) component.StopAllRoutines();
    if (!component.created || component.toldShown == shown) return;
    // Recorded before the callback, so a nested call does not tell the same state twice.
    component.toldShown = shown;
    if (shown && !component.started) awaitingFirstFrame.emplace_back(component);
    Guard([&] { shown ? component.OnShown() : component.OnHidden(); });
}

void Lifecycle::RunFirstFrames() {
    // By index, because OnFirstFrame may show new components, which join the end and get their
    // first frame in this same run.
    for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        // Shown, hidden and shown again before this run makes two entries, and started skips the
        // second. A component hidden now loses its entry but is queued again when next shown.
        if (!component || component->started || !component->object->IsShown()) continue;
        component->started = true;
        updating.emplace_back(component);
        lateUpdating.emplace_back(component);
        Guard([&] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void Lifecycle::RunUpdates() {
    RunEach(updating, &Component::wantsUpdate, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    RunEach(lateUpdating, &Component::wantsLateUpdate, &Component::LateUpdate);
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    destroyed.push_back(std::move(object));
}

void Lifecycle::TellRemoved(Object& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Gives OnHidden, if it is due, before OnRemoved.
        TellShown(component);
        if (component.created) Guard([&] { component.OnRemoved(); });
    }
    for (size_t i = 0; i < object.children.size(); ++i) TellRemoved(*object.children[i]);
}

// Everything is told before anything is freed, and being told may destroy more.
void Lifecycle::RemoveDestroyed() {
    for (size_t i = 0; i < destroyed.size(); ++i) TellRemoved(*destroyed[i]);
    destroyed.clear();
}

void Lifecycle::Reset() {
    if (!root) return;
    // The scene goes first, so its components can still reach persistent objects while they are
    // being told.
    for (const Ref<Object>& top : {sceneRoot, persistentRoot}) {
        top->Destroy();
        RemoveDestroyed();
    }
    // With root null again, the next Root() builds a fresh tree.
    delete std::exchange(root, nullptr);
    awaitingFirstFrame.clear();
    updating.clear();
    lateUpdating.clear();
}

}  // namespace engine
