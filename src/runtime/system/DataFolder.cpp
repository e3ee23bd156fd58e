/*
 * Works out the data folder's path from the override, the application name and the environment,
 * and creates folders on request. path() only builds text; ensure() is the one that touches the
 * disk, so it has to succeed before files are written there.
 */
#include "runtime/system/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/system/AppIdentity.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::string& overridePath() {
    static constinit ServiceSlot<std::string> slot;
    return slot.get();
}
}  // namespace

std::string DataFolder::path() {
    if (!overridePath().empty()) return overridePath();
    const std::string& name = AppIdentity::current().dataFolderName;
    if (name.empty()) return "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + name;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/" + name;
    return "";
}

void DataFolder::setPath(const std::string& folder) {
    overridePath() = folder;
}

bool DataFolder::ensure(const std::string& folder) {
    if (folder.empty() || folder[0] != '/') {
        Log::write("data folder unknown: no home folder or no application name");
        return false;
    }
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Each turn takes in one more level: "/a/b" makes "/a", then pos is npos and substr yields
        // the whole path. Searching from pos + 1 skips the leading slash.
        pos = folder.find('/', pos + 1);
        partial = folder.substr(0, pos);
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::write("cannot create folder " + partial + ": " + std::strerror(errno));
            return false;
        }
    }
    // mkdir reports EEXIST for a plain file too, so the result is checked here. stat follows
    // links, so a link to a folder passes.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Log::write("data folder " + folder + " is not a folder");
        return false;
    }
    return true;
}

}  // namespace rt
