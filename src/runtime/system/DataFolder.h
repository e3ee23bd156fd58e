#pragma once
#include <string>

namespace rt {

// The per-user folder for save files and the local stand-ins' records: $XDG_DATA_HOME/NAME, or
// ~/.local/share/NAME when that is unset or not absolute, NAME being the application's
// AppIdentity::dataFolderName.
class DataFolder {
public:
    // "" when no home folder can be found or the application gave no name.
    static std::string path();
    // Replaces the folder (tests, portable installs); "" goes back to the default.
    static void setPath(const std::string& folder);
    // Creates the folder and its parents (mode 0700); false, with a log line, on failure.
    static bool ensure(const std::string& folder);
};

}  // namespace rt
