// A folder that lasts as long as one test needs it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the folder's final name over the X's, so it needs a string that it may
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "quarnel-test-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // A copy's destructor would remove the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    void Write(const std::string& file, const std::string& text) const {
        // An ofstream does not make missing folders.
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file) << text;
    }

    std::filesystem::path path;
};
