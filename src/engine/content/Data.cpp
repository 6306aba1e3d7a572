/*
 * Holds parsed YAML as a tree whose nodes do not change once made, so copies of a Data can share
 * one node. DataParser converts yaml-cpp's nodes and marks each with its file and line. The With
 * functions build new nodes at the same place, so an error in content that templates have
 * rewritten can still name a line. A null Data stands for absence: it reads as an empty list or
 * map, but fails as a text or number.
 */
#include "engine/content/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {

struct Data::Node {
    enum class Kind { Null, Scalar, List, Map };

    std::shared_ptr<const std::string> file;
    int line = 0;
    Kind kind = Kind::Null;
    std::string text;
    std::optional<double> number;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

class DataParser {
public:
    explicit DataParser(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {}

    Data Parse(const std::string& yaml) const {
        try {
            return Convert(YAML::Load(yaml), 0);
        } catch (const YAML::Exception& error) {
            At(error.mark).Fail(error.msg);
        }
    }

private:
    // An alias can make a node contain itself.
    static constexpr int MaxDepth = 100;

    Data At(const YAML::Mark& mark) const { return Data(Data::Node{file, std::max(mark.line, 0) + 1}); }

    Data Convert(const YAML::Node& yaml, int depth) const {
        const Data place = At(yaml.Mark());
        if (depth > MaxDepth) place.Fail("nested too deeply");
        if (yaml.IsScalar()) return place.WithText(yaml.Scalar());
        if (yaml.IsSequence()) {
            std::vector<Data> items;
            for (const YAML::Node& item : yaml) items.push_back(Convert(item, depth + 1));
            return place.WithItems(std::move(items));
        }
        // A null value counts as absent, yet it keeps its line for messages.
        if (!yaml.IsMap()) return place;

        std::vector<Data::Entry> entries;
        for (const auto& entry : yaml) {
            const std::string& key = entry.first.Scalar();
            // Lookups stop at the first match, so a second entry with the same key would go
            // unseen.
            if (std::ranges::count(entries, key, &Data::Entry::first)) {
                At(entry.first.Mark()).Fail(fmt::format("'{}' is written twice", key));
            }
            entries.emplace_back(key, Convert(entry.second, depth + 1));
        }
        return place.WithEntries(std::move(entries));
    }

    std::shared_ptr<const std::string> file;
};

Data::Data(Node node) : node(std::make_shared<const Node>(std::move(node))) {}

Data Data::Parse(const std::string& yaml, std::string file) {
    return DataParser(std::move(file)).Parse(yaml);
}

Data::operator bool() const {
    // Only null is false: an empty text, the number 0 and an empty list are all true.
    return node && node->kind != Node::Kind::Null;
}

bool Data::IsScalar() const {
    return node && node->kind == Node::Kind::Scalar;
}

bool Data::IsNumber() const {
    return node && node->number;
}

bool Data::IsList() const {
    return node && node->kind == Node::Kind::List;
}

bool Data::IsMap() const {
    return node && node->kind == Node::Kind::Map;
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a text");
    return node->text;
}

double Data::Number() const {
    if (!IsNumber()) Fail("expected a number");
    return *node->number;
}

const std::vector<Data>& Data::Items() const {
    static const std::vector<Data> none;
    if (*this && !IsList()) Fail("expected a list");
    return node ? node->items : none;
}

const std::vector<Data::Entry>& Data::Entries() const {
    static const std::vector<Entry> none;
    if (*this && !IsMap()) Fail("expected a map");
    return node ? node->entries : none;
}

std::vector<Data> Data::OneOrMany() const {
    // Null yields no items; a single text or map yields itself as the only one.
    return *this && !IsList() ? std::vector<Data>{*this} : Items();
}

// On null this answers another null, so lookups can be chained; on a text or a list it fails.
const Data& Data::operator[](std::string_view key) const {
    static const Data absent;
    for (const auto& [name, value] : Entries()) {
        if (name == key) return value;
    }
    return absent;
}

const Data& Data::Need(std::string_view key) const {
    const Data& value = (*this)[key];
    // A key written without a value counts as missing too.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Data::Allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Entries()) {
        if (!std::ranges::count(keys, name)) value.Fail(fmt::format("unknown field '{}'", name));
    }
}

std::string Data::Where() const {
    return node && node->file ? fmt::format("{}:{}", *node->file, node->line) : "content";
}

void Data::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

Data::Node Data::SamePlace() const {
    return node ? Node{node->file, node->line} : Node{};
}

Data Data::WithText(std::string text) const {
    Node made = SamePlace();
    made.kind = Node::Kind::Scalar;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only text that is a number to its last character counts: `12` and `1e3` do, `12px` does not.
    // Quotes in the YAML make no difference, since just the text arrives here.
    if (error == std::errc() && end == text.data() + text.size()) made.number = number;
    // Moved only now, because the check above compares pointers into `text`.
    made.text = std::move(text);
    return Data(std::move(made));
}

Data Data::WithItems(std::vector<Data> items) const {
    Node made = SamePlace();
    made.kind = Node::Kind::List;
    made.items = std::move(items);
    return Data(std::move(made));
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    Node made = SamePlace();
    made.kind = Node::Kind::Map;
    made.entries = std::move(entries);
    return Data(std::move(made));
}

// Keys keep the order of `under`, with new ones at the end: {a: 1, b: 2} under {b: 3, c: 4} gives
// {a: 1, b: 3, c: 4} when `both` is empty. A null value in `over` then replaces the old one as
// well. The merged map takes the place of `over` in the file, so errors point there.
Data Overlay(const Data& under, const Data& over, const Merge& both) {
    if (!under || !over) return over ? over : under;
    std::vector<Data::Entry> entries = under.Entries();
    for (const auto& [key, value] : over.Entries()) {
        const auto old = std::ranges::find(entries, key, &Data::Entry::first);
        if (old == entries.end()) {
            entries.emplace_back(key, value);
        } else {
            old->second = both ? both(key, old->second, value) : value;
        }
    }
    return over.WithEntries(std::move(entries));
}

}  // namespace engine
