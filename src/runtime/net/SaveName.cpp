#include "runtime/net/SaveName.h"

#include <cstdint>
#include <cstdio>

namespace rt {

namespace {
constexpr std::size_t kMaxStem = 160;

bool plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

std::string SaveName::escape(const std::string& part) {
    std::string out;
    for (unsigned char c : part) {
        if (plain(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminating NUL.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string SaveName::fileName(const std::string& path, const std::string& name) {
    if (name.empty()) return "";
    // The path part comes first and is never empty, so the name never starts with a dot.
    std::string stem = "p" + escape(path) + "@" + escape(name);
    if (stem.size() > kMaxStem) {
        char hash[20];
        // The NUL between the parts keeps ("ab", "c") and ("a", "bc") from giving the same hash
        // input.
        std::snprintf(hash, sizeof hash, "~%016llx",
                      static_cast<unsigned long long>(fnv1a(path + '\0' + name)));
        // Keeps 143 characters and adds '~' and 16 hex digits, 160 in all. escape() never emits
        // '~', so a cut name cannot equal an uncut one.
        stem = stem.substr(0, kMaxStem - 17) + hash;
    }
    return stem + ".json";
}

}  // namespace rt
