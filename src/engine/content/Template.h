// A file of content from which objects are made at run time: a popup, a unit, a list's row, an effect.
#pragma once

#include <string>

#include "engine/content/Data.h"
#include "engine/core/Object.h"

namespace engine {

class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;
    const std::string& Path() const { return path; }
    // What its objects are called: its `name`, or else the file's.
    const std::string& Name() const;

    // Makes its objects below `parent`, or else in the current scene, and runs their OnCreated. Throws ContentError.
    Ref<Object> Instantiate(Ref<Object> parent = nullptr) const;
    // The same, answering with a component of the top object.
    template <class T>
    Ref<T> Instantiate(Ref<Object> parent = nullptr) const {
        return Instantiate(parent)->Get<T>();
    }

private:
    std::string path;
};

void Read(const Data& data, Template& value);

// Makes the objects that one node of content describes.
Ref<Object> Instantiate(const Data& node, Ref<Object> parent = nullptr);

}  // namespace engine
