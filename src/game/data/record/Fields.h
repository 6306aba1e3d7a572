// A record names its JSON keys once, in the order they are written, and this walks that list to write or to read it:
//
//     void List(Fields& field) override { field("Index", Index); field.Optional("Note", Note); }
//
// Reading throws on a missing key, an unknown enumeration name and a nested value of the wrong kind. A plain value of
// the wrong kind reads as 0, false or empty.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "game/data/record/Json.h"

namespace game {

class Fields;

// Anything with a JSON form. It is an object of the listed fields, unless WriteTo and ReadFrom say otherwise.
class JsonForm {
public:
    virtual ~JsonForm() = default;

    Json ToJSONObject() const;
    // The compact text of that.
    std::string ToJSON() const;
    // These throw, and may by then have changed some fields.
    virtual void ReadFrom(const Json& json);
    void ReadJSON(std::string_view text);

protected:
    virtual void List(Fields&) {}
    virtual void WriteTo(Json& json) const;
};

class Fields {
public:
    bool IsReading() const { return source != nullptr; }

    void operator()(const char* key, int& value);
    void operator()(const char* key, float& value);
    void operator()(const char* key, bool& value);
    void operator()(const char* key, std::string& value);
    void operator()(const char* key, std::vector<int>& values);
    void operator()(const char* key, std::vector<bool>& values);
    void operator()(const char* key, std::vector<std::string>& values);
    void operator()(const char* key, std::map<std::string, std::string>& values);
    void operator()(const char* key, JsonForm& value);

    // By name.
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* key, E& value) {
        std::string name(engine::EnumName(value));
        (*this)(key, name);
        const std::optional<E> named = engine::ParseEnum<E>(name);
        if (!named) Fail(key, "is not a known name");
        value = *named;
    }
    template <class E>
    void AsNumber(const char* key, E& value) {
        int number = static_cast<int>(value);
        (*this)(key, number);
        value = static_cast<E>(number);
        if (engine::EnumName(value).empty()) Fail(key, "is not a known number");
    }
    // Absent, it reads as a newly made value.
    template <class T>
    void Optional(const char* key, T& value) {
        if (IsReading() && !Has(key)) {
            value = T();
        } else {
            (*this)(key, value);
        }
    }
    // Written, and never read back.
    template <class T>
    void Constant(const char* key, T value) {
        if (!IsReading()) (*this)(key, value);
    }

    // For reading only.
    bool HoldsObject(const char* key) const;
    [[noreturn]] static void Fail(std::string_view key, std::string_view what);

private:
    friend class JsonForm;
    Fields(const Json* source, Json* target) : source(source), target(target) {}

    bool Has(const char* key) const;
    const Json& Need(const char* key) const;
    template <class T>
    void Plain(const char* key, T& value);

    const Json* source;
    Json* target;
};

}  // namespace game
