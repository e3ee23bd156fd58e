#pragma once
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

// The one place that decides where tests write files: $TONVEX_TEST_OUT (CTest sets it to a
// folder in the build tree), else a folder in the system's temp folder. Never the working
// folder, so a test program run by hand from the source tree leaves the tree clean.
namespace testsupport {

inline std::filesystem::path outputRoot() {
    const char* dir = std::getenv("TONVEX_TEST_OUT");
    std::filesystem::path root = dir && *dir
                                     ? std::filesystem::path(dir)
                                     : std::filesystem::temp_directory_path() / "tonvex-tests";
    if (root.is_relative())
        throw std::runtime_error("TONVEX_TEST_OUT must be an absolute path: " + root.string());
    std::filesystem::create_directories(root);
    return root;
}

// A file path under the output folder; the folders on the way are created.
inline std::filesystem::path outputPath(const std::string& relative) {
    std::filesystem::path path = outputRoot() / relative;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

// A new empty folder under the output folder, named prefix-XXXXXX; the caller removes it.
inline std::filesystem::path freshFolder(const std::string& prefix) {
    std::string pattern = (outputRoot() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder from " + pattern + ": " +
                                 std::strerror(errno));
    return pattern;
}

}  // namespace testsupport
