/*
 * Reads and writes one key of a local save object, fetched again on each call, so a refused store
 * is retried next time.
 */
#include "framework/localization/CountryCookie.h"

#include <exception>

#include "runtime/net/SharedObject.h"

namespace framework {

CountryCookie& CountryCookie::Instance() {
    static CountryCookie cookie;
    return cookie;
}

std::shared_ptr<rt::SharedObject> CountryCookie::store() const {
    // A refusal becomes a null pointer, which reads report as no code and writes skip.
    try {
        return rt::SharedObject::getLocal(NAME, "/");
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<std::string> CountryCookie::country() const {
    auto so = store();
    if (!so || !so->data().is_object() || !so->data().contains(KEY)) return std::nullopt;
    const auto& value = so->data()[KEY];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::nullopt;
    // Other kinds of value come back as their JSON text: a stored number 5 gives "5".
    return value.dump();
}

void CountryCookie::country(const std::string& code) {
    auto so = store();
    if (so && so->data().is_object()) so->data()[KEY] = code;
}

}  // namespace framework
