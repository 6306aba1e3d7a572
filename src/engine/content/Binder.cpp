/*
 * Matches the keys in content with what a Bind method lists, in one of two modes. While filling,
 * Take hands out values and marks their keys, and RefuseUntaken then fails on the leftovers. While
 * an action is looked up, `wantedAction` is set: the same Bind runs, but fields stay as they are
 * and a matching Action leaves its call in `foundAction`. Nodes and actions are searched for from
 * a starting object outward, no farther than `top`.
 */
#include "engine/content/Binder.h"

namespace engine {
namespace {

// Depth first, a node before what lies below it. The search goes on below a match too.
void CollectNamed(const Object& parent, std::string_view name, std::vector<Ref<Object>>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Ref<Object> child = parent.Child(i);
        if (child->name == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

Object* Outward(const Object& object, const Object* top) {
    return &object == top ? nullptr : object.Parent().Get();
}

}  // namespace

Binder::Binder(const Data& properties, Object* object, Object* top) : properties(properties), object(object), top(top) {
    if (properties.IsMap()) taken.resize(properties.Entries().size());
}

const Data& Binder::Take(std::string_view name) {
    static const Data absent;
    if (!IsFilling()) return absent;
    const auto& entries = properties.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first != name) continue;
        taken[i] = true;
        return entries[i].second;
    }
    return absent;
}

void Binder::RefuseUntaken() const {
    for (size_t i = 0; i < taken.size(); ++i) {
        const auto& [key, value] = properties.Entries()[i];
        // A key with a null value passes even if nothing took it.
        if (!taken[i] && value) value.Fail(fmt::format("unknown field '{}'", key));
    }
}

Ref<Object> Binder::FindBelow(std::string_view name) const {
    if (!IsFilling() || !object) return nullptr;
    const Ref<Object> found = object->Find(name);
    return !found && object->name == name ? object : found;
}

std::vector<Ref<Object>> Binder::FindAllBelow(std::string_view name) const {
    std::vector<Ref<Object>> found;
    if (IsFilling() && object) CollectNamed(*object, name, found);
    return found;
}

Ref<Object> Binder::FindNamed(const Data& name) const {
    if (object && name.Text() == ".") return object;
    // Each step searches below the scope, then tries the scope itself, so a near match wins over
    // one farther out.
    for (Object* scope = object; scope; scope = Outward(*scope, top)) {
        if (const Ref<Object> found = scope->Find(name.Text())) return found;
        if (scope->name == name.Text()) return scope;
    }
    name.Fail(fmt::format("no node named '{}'", name.Text()));
}

void Binder::Action(std::string_view name, std::function<void()> call) {
    if (name == wantedAction) foundAction = std::move(call);
}

void Binder::Fill(const Data& data, Actions& value) const {
    if (!object) data.Fail("a table cannot call actions");
    value = FindActions(data, *object, *top);
}

Actions Binder::FindActions(const Data& data, Object& from, Object& top) {
    const Binder search(data, &from, &top);
    Actions actions;
    for (const Data& item : data.OneOrMany()) {
        if (!item.IsMap()) {
            actions.calls.push_back(search.FindAction(item, {}));
            continue;
        }
        for (const auto& [name, argument] : item.Entries()) {
            actions.calls.push_back(search.FindAction(item.WithText(name), argument));
        }
    }
    return actions;
}

Actions::Call Binder::FindAction(const Data& name, const Data& actionArgument) const {
    // `menu.Open` splits at the last dot into node and action. Without a dot, npos + 1 wraps to 0
    // and the whole name is the action.
    const size_t dot = name.Text().rfind('.');
    const std::string action = name.Text().substr(dot + 1);
    if (action.empty()) name.Fail("an action needs a name");
    Object* scope = dot == std::string::npos ? object : FindNamed(name.WithText(name.Text().substr(0, dot))).Get();

    for (; scope; scope = Outward(*scope, top)) {
        for (const auto& candidate : scope->Components()) {
            // Each candidate gets a fresh binder with the argument whole again. It keeps the
            // original `object`, so a node named in the argument is searched for from where the
            // action is written, not from the candidate.
            Binder lookUp(name, object, top);
            lookUp.component = candidate.get();
            lookUp.wantedAction = action;
            lookUp.argument = actionArgument;
            candidate->Bind(lookUp);
            if (!lookUp.foundAction) continue;
            // ReadArgument empties `argument`, so anything left here was given to an action that
            // takes none.
            if (lookUp.argument) name.Fail(fmt::format("action '{}' takes no argument", action));
            return {action, candidate.get(), std::move(lookUp.foundAction)};
        }
    }
    name.Fail(fmt::format("unknown action '{}'", name.Text()));
}

}  // namespace engine
