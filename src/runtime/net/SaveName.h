#pragma once
#include <string>

namespace rt {

// Turns a save object's (path, name) into one plain file name. Every byte outside
// [A-Za-z0-9._-] is written as %XX and the two parts are joined by '@' (which is always
// escaped inside them), so distinct pairs give distinct names and no name can leave the folder
// ("../../x", absolute paths, NUL bytes). Over-long results are cut and end in a hash.
class SaveName {
public:
    // "" for an empty name, which no save object may have.
    static std::string fileName(const std::string& path, const std::string& name);

private:
    static std::string escape(const std::string& part);
};

}  // namespace rt
