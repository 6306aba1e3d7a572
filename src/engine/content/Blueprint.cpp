/*
 * Works templates, parameters, conditions and repeats into a plain tree of blueprints. For each
 * node, Expand first builds the template that `use` names, then applies the node's own keys on
 * top. Multiply turns one child entry into zero or more nodes, and each of those is expanded in
 * turn. Load keeps finished trees in `blueprints` until ForgetAll.
 */
#include "engine/content/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/content/ComponentType.h"
#include "engine/content/Content.h"
#include "engine/content/Read.h"

namespace engine {
namespace {

using Entries = std::vector<Data::Entry>;

// A map leaves its elements in place as it grows, so references that Load has returned stay good
// until ForgetAll.
std::map<std::string, Blueprint, std::less<>> blueprints;

template <class List>
auto FindEntry(List& entries, std::string_view key) {
    return std::ranges::find(entries, key, &Data::Entry::first);
}

void SetEntry(Entries& entries, const std::string& key, const Data& value) {
    const auto entry = FindEntry(entries, key);
    if (entry == entries.end()) {
        entries.emplace_back(key, value);
    } else {
        entry->second = value;
    }
}

Data Without(const Data& node, std::string_view key) {
    Entries entries = node.Entries();
    std::erase_if(entries, [&](const Data::Entry& entry) { return entry.first == key; });
    return node.WithEntries(std::move(entries));
}

// "$name" becomes the value itself and "${name}" its text. Other names are left for an inner `repeat` to fill.
Data Substitute(const Data& data, const Entries& values) {
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) items.push_back(Substitute(item, values));
        return data.WithItems(std::move(items));
    }
    if (data.IsMap()) {
        Entries entries;
        for (const auto& [key, value] : data.Entries()) {
            // A parameter without a value leaves its field unwritten.
            if (Data filled = Substitute(value, values); filled || !value) entries.emplace_back(key, std::move(filled));
        }
        return data.WithEntries(std::move(entries));
    }
    if (!data || data.Text().find('$') == std::string::npos) return data;

    std::string text = data.Text();
    for (const auto& [name, value] : values) {
        // Compares the original text, so that `$size` can hand over a list or map whole. Within
        // longer text `$size` is left as it is; only `${size}` is filled there.
        if (data.Text() == "$" + name) return value;
        const std::string marker = "${" + name + "}";
        // Goes on behind the inserted text, so a value that contains its own marker is not filled
        // again. `row${n}` with n = 2 becomes `row2`.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.Text().size())) {
            if (!value) return value;
            text.replace(at, marker.size(), value.Text());
        }
    }
    return data.WithText(std::move(text));
}

// The nodes that one entry of `children` stands for.
std::vector<Data> Multiply(const Data& node) {
    // Judged once, before any counter is filled in. If its parameter has no value, Substitute has
    // already dropped the `if`, and the node stays.
    if (const Data& condition = node["if"]; condition && !condition.As<bool>()) return {};
    std::vector<Data> copies;
    if (const Data& count = node["repeat"]) {
        // `repeat: 3` gives `i` as 0, 1, 2 and `n` as 1, 2, 3; zero or less gives no nodes. The
        // counters are filled in the node's children too.
        for (int i = 0; i < count.As<int>(); ++i) {
            const Entries counters{{"i", count.WithText(std::to_string(i))},
                                   {"n", count.WithText(std::to_string(i + 1))}};
            copies.push_back(Substitute(Without(node, "repeat"), counters));
        }
    } else if (const Data& variants = node["each"]) {
        for (const Data& variant : variants.Items()) copies.push_back(Overlay(Without(node, "each"), variant));
    } else {
        copies.push_back(node);
    }
    return copies;
}

// The same search as Object::Find.
Blueprint* Find(Blueprint& top, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Blueprint*> queue{&top};
    // Breadth first, so the nearest match wins; by index, because the queue grows during the walk.
    // For `a/b`, an `a` with no `b` below it is passed over.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            queue.push_back(&child);
            if (child.name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            if (Blueprint* rest = Find(child, path.substr(slash + 1))) return rest;
        }
    }
    return nullptr;
}

Blueprint& Need(Blueprint& top, const std::string& path, const Data& where) {
    Blueprint* found = Find(top, path);
    if (!found) where.Fail(fmt::format("no node named '{}'", path));
    return *found;
}

// A class takes the place of the one it derives from, so that a template's button can become a special one.
void AddComponent(Blueprint& blueprint, const Data& typeName) {
    const ComponentType* type = ComponentType::Find(typeName.Text());
    if (!type) typeName.Fail(fmt::format("unknown component '{}'", typeName.Text()));
    for (const ComponentType*& present : blueprint.components) {
        // A class also derives from itself, so naming it twice adds it once. The new type keeps
        // the position of the old one.
        if (type->DerivesFrom(*present)) {
            present = type;
            return;
        }
    }
    blueprint.components.push_back(type);
}

// Whether a template that this one starts from has the parameter. A broken chain is reported when it is worked in.
bool InheritsParameter(Data body, std::string_view name) {
    // Ends the walk when templates use each other in a circle. The walk starts at the first base;
    // the body's own parameters are the caller's to check.
    std::vector<std::string> seen;
    while (body["use"] && !std::ranges::count(seen, body["use"].Text()) &&
           Content::Exists(body["use"].Text() + ".yaml")) {
        body = Content::Load(seen.emplace_back(body["use"].Text()));
        const Entries& parameters = body["params"].Entries();
        if (FindEntry(parameters, name) != parameters.end()) return true;
    }
    return false;
}

// Expand, ExpandTemplate and Apply call each other down the tree, with `open` as the stack that
// catches a template inside itself. From makes a new Expander each time, so an error leaves no
// stale stack behind.
class Expander {
public:
    Blueprint Expand(const Data& node) {
        if (!node.IsMap()) node.Fail("expected an object");
        Blueprint blueprint;
        const Data& use = node["use"];
        Apply(blueprint, use ? ExpandTemplate(blueprint, use, node) : node);
        return blueprint;
    }

private:
    // Answers what is left of `user` once the template has taken its parameters.
    Data ExpandTemplate(Blueprint& blueprint, const Data& use, const Data& user) {
        const std::string& path = use.Text();
        if (std::ranges::count(open, path)) use.Fail(fmt::format("template '{}' includes itself", path));
        if (!Content::Exists(path + ".yaml")) use.Fail(fmt::format("unknown template '{}'", path));
        const Data& body = Content::Load(path);

        Entries parameters = body["params"].Entries();
        Entries passedOn;
        Entries rest;
        for (const auto& [key, value] : user.Entries()) {
            if (key == "use") continue;
            const bool own = FindEntry(parameters, key) != parameters.end();
            // An own parameter replaces its default, one that only a base template knows is passed
            // on, and the rest is applied on top of the finished template. With `params: {text:
            // OK}` and no base, a user's `text: Quit` fills `$text`, while `at` lands in `rest`.
            SetEntry(own ? parameters : InheritsParameter(body, key) ? passedOn : rest, key, value);
        }
        Entries filled = (parameters.empty() ? body : Substitute(Without(body, "params"), parameters)).Entries();
        // As keys of the body, these become arguments of its own `use` when Expand reaches it.
        for (const auto& [key, value] : passedOn) SetEntry(filled, key, value);
        open.push_back(path);
        blueprint = Expand(body.WithEntries(std::move(filled)));
        // Closed before the user's own children are expanded, so a panel may hold another panel.
        open.pop_back();
        // Without a name in its body, the template `ui/button` makes a node `button`, whatever its
        // base was called.
        if (!body["name"]) blueprint.name = path.substr(path.rfind('/') + 1);
        return user.WithEntries(std::move(rest));
    }

    void Apply(Blueprint& blueprint, const Data& node) {
        Entries properties = blueprint.properties.Entries();
        for (const auto& [key, value] : node.Entries()) {
            if (key == "name") {
                blueprint.name = value.Text();
            } else if (key == "with") {
                for (const Data& typeName : value.OneOrMany()) AddComponent(blueprint, typeName);
            } else if (key != "children" && key != "set" && key != "slot" && key != "if") {
                SetEntry(properties, key, value);
            }
        }
        blueprint.properties = node.WithEntries(std::move(properties));

        // Comes before the children are added, so `set` does not see this node's own `children`.
        for (const auto& [path, changes] : node["set"].Entries()) Apply(Need(blueprint, path, changes), changes);
        Blueprint& holder = blueprint.slot.empty() ? blueprint : Need(blueprint, blueprint.slot, node);
        for (const Data& child : node["children"].Items()) {
            for (const Data& copy : Multiply(child)) holder.children.push_back(Expand(copy));
        }
        // Set last, because this node's children go into the template's slot, while its own slot
        // is for whoever uses this node.
        blueprint.slot = node["slot"].Or(blueprint.slot);
    }

    // The templates being worked in, outermost first.
    std::vector<std::string> open;
};

}  // namespace

const Blueprint& Blueprint::Load(std::string_view path) {
    if (const auto found = blueprints.find(path); found != blueprints.end()) return found->second;
    // Going through `use` gives the file its default parameters and its fallback name, as for any
    // template.
    const Data& file = Content::Load(path);
    return blueprints.emplace(path, From(file.WithEntries({{"use", file.WithText(std::string(path))}}))).first->second;
}

Blueprint Blueprint::From(const Data& node) {
    return Expander().Expand(node);
}

void Blueprint::ForgetAll() {
    blueprints.clear();
}

}  // namespace engine
