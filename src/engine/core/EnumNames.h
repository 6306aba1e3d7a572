// The names of an enumeration's values, as content and stored records spell them. Works for scoped enumerations whose
// values lie between 0 and 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

// The compiler spells a named value as "Type::Name" and any other as "(Type)7".
template <auto Value>
constexpr auto SpellValue() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.rfind("= ") + 2);
    text.remove_suffix(1);
    return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class E, size_t... Values>
constexpr auto SpellValues(std::index_sequence<Values...>) {
    return std::array{SpellValue<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto valueNames = SpellValues<E>(std::make_index_sequence<64>());

}  // namespace detail

// Empty for a value without a name.
template <class E>
requires std::is_enum_v<E> std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::valueNames<E>.size() ? detail::valueNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (size_t index = 0; !name.empty() && index < detail::valueNames<E>.size(); ++index) {
        if (detail::valueNames<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace engine
