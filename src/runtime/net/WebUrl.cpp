/*
 * Checks and encodes addresses byte by byte, without a full URL parser. isHttp tests the scheme,
 * then forbidden bytes, then the host; percentEncode prepares a text for use inside a query.
 */
#include "runtime/net/WebUrl.h"

#include <cctype>

namespace rt {

bool WebUrl::isHttp(const std::string& url) {
    std::size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    // Refuses every byte up to the space (0x20) and DEL; bytes from 0x80 up pass.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::size_t hostStart = colon + 3;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string authority = url.substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    std::size_t at = authority.rfind('@');
    std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

std::string WebUrl::percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool alnum =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half comes first: '&' is 0x26 and becomes "%26".
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

}  // namespace rt
