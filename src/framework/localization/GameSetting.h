#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "framework/localization/Menu.h"
#include "framework/localization/PortalType.h"

namespace rt {
class DisplayObject;
}

namespace framework {

// Records the game facts and chooses the country once at start-up: the saved choice, then
// (only for a movie served from a home host) the page's host, then the system language, and
// "en_us" when none of them gives a code.
class GameSetting : public IDestroyable {
public:
    static constexpr const char* PORTAL_TYPE_FAMILY = PortalType::PORTAL_TYPE_FAMILY;
    static constexpr const char* PORTAL_TYPE_TWEEN = PortalType::PORTAL_TYPE_TWEEN;
    static constexpr const char* PORTAL_TYPE_GIRL = PortalType::PORTAL_TYPE_GIRL;
    static constexpr const char* PORTAL_TYPE_TEEN = PortalType::PORTAL_TYPE_TEEN;
    static constexpr const char* PORTAL_TYPE_PELMO = PortalType::PORTAL_TYPE_PELMO;
    static constexpr const char* PORTAL_TYPE_DORRIN = PortalType::PORTAL_TYPE_DORRIN;

    // The single instance; an earlier one is destroyed first. A portal type that is no group
    // throws std::invalid_argument.
    static void make(rt::DisplayObject* target, bool cnversion, const std::string& portal,
                     const std::string& name, const std::optional<std::string>& html, int width,
                     int height);

    // The page name made from a cut game name: pieces capitalised, joined with "_" on the girl
    // portal and "-" elsewhere, ".html" added.
    static std::string pageName(const std::string& cutGameName, const std::string& portal);
    // The country code of a system language, or nothing when the table has no entry.
    static std::optional<std::string> countryOfLanguage(const std::string& systemLanguage);
    // The choice itself, as described above.
    static std::string chooseCountry();

    void destroy() override;

private:
    static inline std::unique_ptr<GameSetting> current_;
    std::unique_ptr<Menu> menu_;
};

}  // namespace framework
