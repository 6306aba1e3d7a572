/*
 * Builds, rearranges and destroys nodes of the scene tree by passing on their unique_ptr:
 * LeaveParent takes it out of one child list, and Adopt puts it into another or Lifecycle::Bury
 * receives it. Adopt also brings the child's cached place and shown state into line with its new
 * parent. Destroying marks the whole subtree first and then unlinks its top; after that, Destroy,
 * SetParent and SetSiblingIndex return at once.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}
// Stands here because the header only declares Component, and unique_ptr needs the complete type
// to delete one.
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    const Ref<Object> created = *object;
    (parent == Ref<Object>() ? Lifecycle::SceneRoot() : parent)->Adopt(std::move(object));
    return created;
}

void Object::Destroy() {
    // A destroyed object may have left its parent's list already, and LeaveParent would then read
    // past the end of it.
    if (IsGone()) return;
    MarkTreeGone();
    Lifecycle::Bury(LeaveParent());
}

void Object::DestroyChildren() {
    // Walks a snapshot, since each Destroy erases from the list of children.
    for (const Ref<Object>& child : Children()) child->Destroy();
}

void Object::MakePersistent() {
    SetParent(Lifecycle::PersistentRoot());
}

void Object::MarkTreeGone() {
    MarkGone();
    for (const auto& component : components) component->MarkGone();
    for (const auto& child : children) child->MarkTreeGone();
}

void Object::SetActive(bool value) {
    active = value;
    if (RefreshShown()) Lifecycle::TellShown(*this);
}

// Returns whether this object's own state changed. An unchanged child ends the descent there,
// because what lies below depends only on its own switches and on that child.
bool Object::RefreshShown() {
    const bool now = active && (!parent || parent->shown);
    if (now == shown) return false;
    shown = now;
    for (const auto& child : children) child->RefreshShown();
    return true;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (IsGone()) return;
    Object& target = *(newParent == Ref<Object>() ? Lifecycle::SceneRoot() : newParent);
    // Checked before anything is unlinked, so that a throw leaves the tree as it was.
    if (target.IsInside(*this)) throw std::logic_error(Path() + " cannot become a child of itself");

    const auto worldScale = [](const Object* object) {
        Vec3 product(1);
        for (; object; object = object->parent) product *= object->scale;
        return product;
    };
    const Vec3 oldPosition = Position();
    const Quat oldRotation = Rotation();
    const Vec3 oldScale = worldScale(this);
    const bool wasShown = shown;

    target.Adopt(LeaveParent());
    if (keep == Keep::World) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // By now `parent` is the new one. A world scale of 2 under a parent of 4 becomes 0.5
        // locally; if the parent is zero on some axis, the division is impossible and the local
        // scale stays.
        const Vec3 inherited = worldScale(parent);
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(oldScale / inherited);
    }
    if (shown != wasShown) Lifecycle::TellShown(*this);
}

void Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->Moved();
    child->RefreshShown();
    // MarkTreeGone has already passed over this parent, so a child that arrives late must be
    // marked here.
    if (IsGone()) child->MarkTreeGone();
    children.push_back(std::move(child));
}

// The parent pointer stays, so that a destroyed object still knows where it stood.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

int Object::SiblingIndex() const {
    int index = 0;
    while (parent && index < parent->ChildCount() && parent->children[index].get() != this) ++index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    if (IsGone()) return;
    std::unique_ptr<Object> self = LeaveParent();
    // LeaveParent kept the parent pointer. The index counts places after the removal: in a, b, c,
    // moving a to 2 makes it last.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return *child;
    }
    return nullptr;
}

// Goes breadth first, with `queue` growing while it is walked. When a match lacks the rest of the
// path, the search goes on to other objects of that name.
Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == first) {
                if (slash == std::string_view::npos) return *child;
                if (const Ref<Object> rest = child->Find(path.substr(slash + 1))) return rest;
            }
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Object::Path() const {
    // The topmost ancestor is left out of the paths below it: Arm in Unit under the root gives
    // Unit/Arm.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Object::AddCreated(std::unique_ptr<Component> component) {
    Lifecycle::Create({Lifecycle::Attach(*this, std::move(component))});
}

}  // namespace engine
