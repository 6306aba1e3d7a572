// How plain values are written in content. A type of any namespace joins in by having its own `Read` overload, which
// should fail on a name that nothing answers to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Data.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

void Read(const Data& data, Data& value);
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, double& value);
void Read(const Data& data, std::string& value);
// A vector is a list, or one number for every axis. A shorter list leaves the remaining axes as they were.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
void Read(const Data& data, Int2& value);
// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], or a name from content/palette.yaml.
void Read(const Data& data, Color& value);

template <class E>
requires std::is_enum_v<E>
void Read(const Data& data, E& value) {
    const std::optional<E> named = ParseEnum<E>(data.Text());
    if (!named) data.Fail("unknown value '" + data.Text() + "'");
    value = *named;
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    value = data.As<T>();
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.OneOrMany()) values.push_back(item.As<T>());
}

template <class Key, class T, class Order>
void Read(const Data& data, std::map<Key, T, Order>& values) {
    values.clear();
    for (const auto& [key, item] : data.Entries())
        values[item.WithText(key).template As<Key>()] = item.template As<T>();
}

}  // namespace engine
