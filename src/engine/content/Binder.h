// Joins a component, or a table's row, to what content says about it. The class lists its fields and actions once, in
// its Bind, and the binder fills or finds them.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Actions.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Read.h"
#include "engine/core/Component.h"

namespace engine {

// A plain record with a Bind of its own can be a field, a list's item or a table's row.
template <class T>
concept Bindable = requires(T& record, Binder& bind) {
    record.Bind(bind);
};

class Binder {
public:
    // A value: anything with a `Read` overload, a Bindable record, Actions, or a list of these. It keeps its default
    // when content is silent.
    template <class T>
    void Field(std::string_view name, T& field) {
        if (const Data& data = Take(name)) Fill(data, field);
    }
    // A node, or a component on it: the one that content names, or else the one below that has the field's name.
    template <class T>
    void Field(std::string_view name, Ref<T>& field) {
        Optional(name, field);
        if (IsFilling() && !field) Fail(fmt::format("no node named '{}'", name));
    }
    template <class T>
    void Optional(std::string_view name, Ref<T>& field) {
        if (const Data& data = Take(name)) {
            Fill(data, field);
        } else if (const Ref<Object> node = FindBelow(name)) {
            field = Pick<T>(node, properties);
        }
    }
    // The nodes that content lists, or else all below that have the field's name, in authored order.
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& field) {
        if (const Data& data = Take(name)) return Fill(data, field);
        for (const Ref<Object>& node : FindAllBelow(name)) field.push_back(Pick<T>(node, properties));
    }
    // A value that content must give.
    template <class T>
    void Required(std::string_view name, T& field) {
        if (IsFilling()) properties.Need(name);
        Field(name, field);
    }

    // A method that content may call, with no argument or with one of any type that a field can have.
    template <class Class, class Result, class... Argument>
    void Action(std::string_view name, Result (Class::*method)(Argument...)) {
        if (name != wantedAction) return;
        Class* self = static_cast<Class*>(component);
        foundAction = [self, method, ... arguments = ReadArgument<std::decay_t<Argument>>()] {
            (self->*method)(arguments...);
        };
    }
    // A call that needs no method of its own.
    void Action(std::string_view name, std::function<void()> call);

    // False while only an action is being looked up.
    bool IsFilling() const { return wantedAction.empty(); }
    // An error at the place where content describes this.
    [[noreturn]] void Fail(std::string_view message) const { properties.Fail(message); }

    // Fills a record from a map, and fails on a key that it does not list.
    template <Bindable T>
    static void FillRecord(const Data& data, T& record, Object* object = nullptr, Object* top = nullptr) {
        Binder bind(data, object, top);
        record.Bind(bind);
        bind.RefuseUntaken();
    }

    // Reads `Name`, `{Name: argument}` or a list of these. Each goes to the nearest component, on `from` or above it as
    // far as `top`, that lists it; `node.Name` starts at that node instead.
    static Actions FindActions(const Data& data, Object& from, Object& top);

private:
    friend class Assembly;
    Binder(const Data& properties, Object* object, Object* top);

    template <class T>
    void Fill(const Data& data, T& value) const {
        if constexpr (Bindable<T>) {
            FillRecord(data, value, object, top);
        } else {
            Read(data, value);
        }
    }
    template <class T>
    void Fill(const Data& data, Ref<T>& value) const {
        value = Pick<T>(FindNamed(data), data);
    }
    template <class T>
    void Fill(const Data& data, std::vector<T>& values) const {
        values.clear();
        for (const Data& item : data.OneOrMany()) Fill(item, values.emplace_back());
    }
    void Fill(const Data& data, Actions& value) const;

    template <class T>
    T ReadArgument() {
        if (!argument) Fail(fmt::format("action '{}' needs an argument", wantedAction));
        T value{};
        Fill(std::exchange(argument, {}), value);
        return value;
    }

    template <class T>
    static Ref<T> Pick(Ref<Object> node, const Data& where) {
        if constexpr (std::is_same_v<T, Object>) {
            return node;
        } else {
            const Ref<T> found = node->Get<T>();
            if (!found) where.Fail(fmt::format("'{}' lacks the component that is wanted of it", node->name));
            return found;
        }
    }

    const Data& Take(std::string_view name);
    void RefuseUntaken() const;
    Ref<Object> FindBelow(std::string_view name) const;
    std::vector<Ref<Object>> FindAllBelow(std::string_view name) const;
    Ref<Object> FindNamed(const Data& name) const;
    Actions::Call FindAction(const Data& name, const Data& actionArgument) const;

    Data properties;
    std::vector<bool> taken;
    // Null for a table's row.
    Object* object;
    // The top of what was made together with the object: names are not looked for beyond it.
    Object* top;

    Component* component = nullptr;
    std::string_view wantedAction;
    Data argument;
    std::function<void()> foundAction;
};

// `Content::Load("tables/ranks").As<std::vector<Rank>>()` reads a table of Bindable rows.
template <Bindable T>
void Read(const Data& data, T& record) {
    Binder::FillRecord(data, record);
}

}  // namespace engine
