// One behaviour of an object. Content makes components and fills their fields; the world tells them what happens to
// their object. Routines and delayed calls belong to the component that starts them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Binder;

class Component : public Tracked {
public:
    Component();
    ~Component() override;

    // Lists the fields that content fills and the actions that it may call. It does nothing else: it also runs
    // whenever an action is looked up.
    virtual void Bind(Binder&) {}

    // The class's name, without its namespace.
    std::string TypeName() const;

    // Runs the routine to its first wait. Routines end when the object is hidden, and none starts while it is.
    void StartRoutine(Routine routine);
    void StartRoutine(std::string name, Routine routine);
    // Stops every routine of that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Delayed calls go on while the object is hidden. Even a delay of 0 runs later, not inline.
    void CallLater(float delay, std::function<void()> call, Timebase base = Timebase::Scaled);
    void CallLater(std::string name, float delay, std::function<void()> call, Timebase base = Timebase::Scaled);
    void CancelCall(std::string_view name);

    Ref<Object> object;

protected:
    // The fields of everything made together with this are filled, and none of it is created yet. For the engine's own
    // components, which must be usable from anybody's OnCreated.
    virtual void OnBound() {}
    // Once, in authored order (parents first), hidden or not.
    virtual void OnCreated() {}
    // Once, after everything made together with this was created and this object is shown.
    virtual void OnFirstFrame() {}
    // Each time the object becomes shown, its creation included.
    virtual void OnShown() {}
    // Each time it stops being shown, its removal included.
    virtual void OnHidden() {}
    // At the end of the step in which the object was destroyed.
    virtual void OnRemoved() {}

    // Every step while shown, from the first frame on. A class that does not override these is not asked again, so an
    // override must not call them.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    // False for a second copy of a Singleton, whose object is then destroyed without being created.
    virtual bool ClaimInstance() { return true; }

private:
    friend class Lifecycle;
    friend class Object;

    std::vector<std::shared_ptr<RoutineRun>> routines;
    bool created = false;
    bool started = false;
    bool toldShown = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

// `class Shop : public Singleton<Shop, View>`: the first one created is `instance` from before its OnCreated until it
// is gone, and a later copy destroys its own object.
template <class Self, class Base = Component>
class Singleton : public Base {
public:
    static inline Ref<Self> instance;

protected:
    bool ClaimInstance() override {
        if (instance || !Base::ClaimInstance()) return false;
        instance = static_cast<Self*>(this);
        return true;
    }
};

}  // namespace engine
