/*
 * Names the country codes as compile-time text, for comparing with the current code as the earlier
 * isChina() does. They are plain pointers, so one side of a comparison must be a std::string; ==
 * on two of them would compare addresses.
 */
#pragma once

namespace framework {

// Country codes by name ("ph" and "my" have no row in the table).
struct CountryType {
    static constexpr const char* ARGENTINA = "arg";
    static constexpr const char* MEXICO = "mx";
    // Not to be confused with "arg": in family this row has language 1, the other 18.
    static constexpr const char* ARABIC = "ar";
    static constexpr const char* BRAZILLIAN = "br";
    static constexpr const char* CHINA = "cn";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* SPANISH = "es";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* INDONESIAN = "id";
    static constexpr const char* INDIA = "in";
    static constexpr const char* ITALIAN = "it";
    static constexpr const char* JAPANESE = "jp";
    static constexpr const char* DUTCH = "nl";
    static constexpr const char* POLISH = "pl";
    static constexpr const char* PORTUGUESE = "pt";
    static constexpr const char* RUSSIAN = "ru";
    static constexpr const char* SWEDISH = "se";
    static constexpr const char* UNITED_KINGDOM = "en_uk";
    static constexpr const char* UNITED_STATES = "en_us";
    // Passing this to Countries::country() selects the group's first row, "arg" in family.
    static constexpr const char* PHILIPPINES = "ph";
    static constexpr const char* TURKISH = "tr";
    static constexpr const char* MALAYSIAN = "my";
};

}  // namespace framework
