/*
 * Turns records into JSON and back by walking the one field list that a record gives. ReadFrom and
 * WriteTo make a Fields with either a source or a target and pass it to List, where the operators
 * pick the direction by IsReading. Plain values go through Take, which mostly forgives a wrong
 * kind, while a missing key or a broken structure ends in Fail, which throws.
 */
#include "game/data/record/Fields.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Math.h"

namespace game {
namespace {

// Each answers false when the value cannot stand for that field at all.
bool Take(const Json& json, int& value) {
    value = json.is_number() ? engine::ToInt(json.get<double>()) : 0;
    return true;
}

bool Take(const Json& json, float& value) {
    value = json.is_number() ? json.get<float>() : 0;
    return true;
}

bool Take(const Json& json, bool& value) {
    value = json.is_boolean() && json.get<bool>();
    return true;
}

bool Take(const Json& json, std::string& value) {
    value = json.is_string() ? json.get<std::string>() : std::string();
    return true;
}

template <class T>
bool Take(const Json& json, std::vector<T>& values) {
    // The only refusal among these: null or a single value makes Plain throw. Inside an array a
    // wrong kind still keeps its position, so [1, "x", 3] reads into integers as 1, 0, 3.
    if (!json.is_array()) return false;
    values.clear();
    for (const Json& element : json) {
        T value;
        Take(element, value);
        values.push_back(value);
    }
    return true;
}

bool Take(const Json& json, std::map<std::string, std::string>& values) {
    values.clear();
    // Unlike a list, anything but an object, null included, is accepted and gives an empty map.
    if (!json.is_object()) return true;
    for (const auto& [key, element] : json.items()) Take(element, values[key]);
    return true;
}

}  // namespace

Json JsonForm::ToJSONObject() const {
    Json json;
    WriteTo(json);
    return json;
}

std::string JsonForm::ToJSON() const {
    // The default handler throws on text that is not valid UTF-8; this one writes a replacement
    // character, so such a string cannot stop an upload.
    return ToJSONObject().dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonForm::ReadFrom(const Json& json) {
    if (!json.is_object()) Fields::Fail("a record", "is not an object");
    Fields reader(&json, nullptr);
    List(reader);
}

void JsonForm::ReadJSON(std::string_view text) {
    ReadFrom(Json::parse(text));
}

void JsonForm::WriteTo(Json& json) const {
    // Set first, so that a record without listed fields is written as {} and not as null.
    json = Json::object();
    Fields writer(nullptr, &json);
    // One list serves both ways, and a writer changes nothing.
    const_cast<JsonForm*>(this)->List(writer);
}

template <class T>
void Fields::Plain(const char* key, T& value) {
    if (!IsReading()) {
        (*target)[key] = value;
    } else if (!Take(Need(key), value)) {
        Fail(key, "is of the wrong kind");
    }
}

void Fields::operator()(const char* key, int& value) {
    Plain(key, value);
}

void Fields::operator()(const char* key, float& value) {
    Plain(key, value);
}

void Fields::operator()(const char* key, bool& value) {
    Plain(key, value);
}

void Fields::operator()(const char* key, std::string& value) {
    Plain(key, value);
}

void Fields::operator()(const char* key, std::vector<int>& values) {
    Plain(key, values);
}

void Fields::operator()(const char* key, std::vector<bool>& values) {
    Plain(key, values);
}

void Fields::operator()(const char* key, std::vector<std::string>& values) {
    Plain(key, values);
}

void Fields::operator()(const char* key, std::map<std::string, std::string>& values) {
    Plain(key, values);
}

void Fields::operator()(const char* key, JsonForm& value) {
    if (IsReading()) {
        value.ReadFrom(Need(key));
    } else {
        (*target)[key] = value.ToJSONObject();
    }
}

bool Fields::HoldsObject(const char* key) const {
    return Need(key).is_object();
}

void Fields::Fail(std::string_view key, std::string_view what) {
    throw std::runtime_error(fmt::format("{} {}", key, what));
}

bool Fields::Has(const char* key) const {
    const auto member = source->find(key);
    // A null counts as absent here, so Optional gives a new value, whereas Need accepts it: a
    // required int then reads as 0 and a required list throws.
    return member != source->end() && !member->is_null();
}

const Json& Fields::Need(const char* key) const {
    const auto member = source->find(key);
    if (member == source->end()) Fail(key, "is missing");
    return *member;
}

}  // namespace game
