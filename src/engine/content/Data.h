// A piece of authored YAML that remembers its file and line, so that whoever reads it can say where it is wrong. It is
// immutable and cheap to copy.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Its message starts with "file:line: ".
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Data {
public:
    using Entry = std::pair<std::string, Data>;

    // Absent: what a map answers for a key that it lacks.
    Data() = default;
    static Data Parse(const std::string& yaml, std::string file);

    // False when absent or written as null.
    explicit operator bool() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsMap() const;

    // Each of these fails on data of another kind. Absent data has no items and no entries.
    const std::string& Text() const;
    double Number() const;
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;
    // A list's items; anything else but absent data is a list of itself.
    std::vector<Data> OneOrMany() const;

    const Data& operator[](std::string_view key) const;
    // Fails when the key is absent.
    const Data& Need(std::string_view key) const;
    // Fails when this map has any other key.
    void Allow(std::initializer_list<std::string_view> keys) const;

    // Through the `Read` overload for T (see Read.h).
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Or(T fallback) const {
        if (*this) Read(*this, fallback);
        return fallback;
    }

    // "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    // New data that stands at this one's place.
    Data WithText(std::string text) const;
    Data WithItems(std::vector<Data> items) const;
    Data WithEntries(std::vector<Entry> entries) const;

private:
    struct Node;
    friend class DataParser;
    explicit Data(Node node);
    Node SamePlace() const;

    std::shared_ptr<const Node> node;
};

// What a key that both maps of an Overlay have comes to.
using Merge = std::function<Data(std::string_view key, const Data& under, const Data& over)>;

// The map `over` laid on `under`, at the place of `over`: a key of both takes what `both` makes of its two values (the
// one of `over` without it), and the keys that only `over` has follow the others. Either map alone, when the other is
// absent.
Data Overlay(const Data& under, const Data& over, const Merge& both = {});

}  // namespace engine
