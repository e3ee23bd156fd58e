#pragma once
#include <memory>
#include <optional>
#include <string>

namespace rt {
class SharedObject;
}

namespace framework {

// The country code remembered in the save object "direvaruzi_language_v100" (key "savedLang").
class CountryCookie {
public:
    static constexpr const char* NAME = "direvaruzi_language_v100";
    static constexpr const char* KEY = "savedLang";

    static CountryCookie& Instance();

    // The saved code as text; nothing when none is stored (or the store is refused).
    std::optional<std::string> country() const;
    // Changes the record only; the runtime writes it out with the others.
    void country(const std::string& code);

private:
    std::shared_ptr<rt::SharedObject> store() const;
};

}  // namespace framework
