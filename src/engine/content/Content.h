// The folder of authored files. Paths are relative to it; a YAML file is named without its ending and parsed once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Data.h"

namespace engine {

class Content {
public:
    // "content" beside the running program, unless another was set.
    static const std::string& Root();
    // Also forgets everything loaded. Empty returns to the usual folder.
    static void SetRoot(std::string folder);

    static const Data& Load(std::string_view path);
    // Every file below a folder with that ending, sorted, as paths without the ending.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");

    // These take a path with its ending.
    static bool Exists(std::string_view file);
    static std::string ReadFile(std::string_view file);
};

}  // namespace engine
