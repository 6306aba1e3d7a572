// A node of the scene tree: a name, a place, children and components. The tree owns every object. Widgets and things in
// the world are the same kind of node; a widget also has a rectangle, anchored in its parent's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

class Object final : public Tracked {
public:
    // An empty object, as the last child of `parent` or else of the current scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    ~Object() override;

    // It and all below it test false from now on, and are removed at the end of the step.
    void Destroy();
    void DestroyChildren();
    // Takes it out of its scene, so that it outlives it.
    void MakePersistent();

    std::string name;
    // Which cameras see it; empty for the same as its parent.
    std::string layer;
    // Multiplies the alpha of all that is drawn for it and below it.
    float opacity = 1;

    // Active is its own switch; it is shown when it and all above it are active.
    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return active; }
    bool IsShown() const { return shown && !IsGone(); }

    // The tree. Destroyed objects are no longer anybody's children.
    enum class Keep { Local, World };
    Ref<Object> Parent() const { return parent; }
    // Makes it the last child; no parent means the current scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    bool IsInside(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const { return *children.at(index); }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The direct child of that name.
    Ref<Object> FindChild(std::string_view childName) const;
    // The shallowest object of that name below this one; "a/b" looks for b below a.
    Ref<Object> Find(std::string_view path) const;
    // Its ancestors' names and its own, for messages.
    std::string Path() const;

    // Components. Searches include this object and hidden ones, and go in authored order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = *component;
        AddCreated(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // Its place in its parent.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // Its place in the world.
    const Mat4& Matrix() const;
    Vec3 Position() const { return Matrix()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Its rectangle. Anchors are fractions of the parent's rectangle from its bottom left; apart, they stretch this
    // one. The pivot is the fraction of its own rectangle at which its position lies.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(Rect value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - Size()); }
    // The rectangle in its own space.
    Rect LocalRect() const;

private:
    friend class Lifecycle;
    explicit Object(std::string name);

    void AddCreated(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> LeaveParent();
    void MarkTreeGone();
    bool RefreshShown();
    Vec2 AnchorPoint() const;
    void Moved();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) child->Collect(found);
    }

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool shown = true;

    // From the anchor point, which for anything but a widget is the parent's origin.
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    // Both kept until the object or one of its ancestors moves: a bone deep in a model is asked for its rotation often.
    mutable Mat4 matrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool matrixStale = true;
};

}  // namespace engine
