/*
 * Builds the address tables once, when the single manager is first used, and answers each link
 * call by looking the current country code up in one of them. The address found gets Linker's
 * query for the tag "main_menu" and replaces the one held in the request. The country is read on
 * each call, so a language change shows in the next link and not in one already built.
 */
#include "framework/localization/LinkManager.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/Linker.h"

namespace framework {

namespace {

// Host and folder path of each code's page, on the tween portals; the default is the
// "en_us" row's. Build settings, like the page names below.
struct Place {
    const char* code;
    const char* host;
    const char* folder;
};
constexpr Place kPlaces[] = {
    {"ar", "ar.tween.portal.invalid", "game"},
    {"arg", "es.tween.portal.invalid", "juego"},
    {"br", "br.tween.portal.invalid", "jogo"},
    {"cl", "es.tween.portal.invalid", "juego"},
    {"cn", "cn.portal.invalid", "game/dongzuo"},
    {"co", "es.tween.portal.invalid", "juego"},
    {"de", "de.tween.portal.invalid", "spiel"},
    {"es", "es.tween.portal.invalid", "juego"},
    {"fr", "fr.tween.portal.invalid", "jeu"},
    {"id", "id.tween.portal.invalid", "permainan_"},
    {"in", "in.tween.portal.invalid", "game"},
    {"it", "it.tween.portal.invalid", "gioco"},
    {"jp", "jp.tween.portal.invalid", "game/action"},
    {"mx", "es.tween.portal.invalid", "juego"},
    {"nl", "nl.tween.portal.invalid", "game"},
    {"pe", "es.tween.portal.invalid", "juego"},
    {"pl", "pl.tween.portal.invalid", "gra"},
    {"pt", "pt.tween.portal.invalid", "jogo"},
    {"ru", "ru.tween.portal.invalid", "igra"},
    {"se", "se.tween.portal.invalid", "spel_"},
    {"ua", "ru.tween.portal.invalid", "igra"},
    {"ve", "es.tween.portal.invalid", "juego"},
};
// Kept out of kPlaces because the lookup falls back to it for each code without a row, "en_us"
// included.
constexpr Place kDefault = {"en_us", "en.tween.portal.invalid", "game"};

std::string address(const Place& place, const std::string& pageName) {
    // The slashes are added here, so host and folder must come without them at their ends.
    return std::string("http://") + place.host + "/" + place.folder + "/" + pageName;
}

}  // namespace

LinkManager& LinkManager::instance() {
    static LinkManager manager;
    return manager;
}

LinkManager::LinkManager()
    : episodes_{makeEpisode("Tonvex-1.html"), makeEpisode("Tonvex-2.html"),
                makeEpisode("Tonvex-3.html")} {}

LinkManager::Episode LinkManager::makeEpisode(const std::string& pageName) {
    Episode episode;
    for (const Place& place : kPlaces) episode.pages[place.code] = address(place, pageName);
    episode.fallback = address(kDefault, pageName);
    return episode;
}

void LinkManager::link(int episode) {
    // Episodes count from 1 and the array from 0: episode 1 reads index 0, 2 reads index 1, and 3,
    // 0 or 7 read index 2, so the index stays in range.
    const Episode& table = episodes_[episode == 1 || episode == 2 ? episode - 1 : 2];
    auto it = table.pages.find(CountryInfo::Instance().country());
    const std::string& page = it == table.pages.end() ? table.fallback : it->second;
    request_.url = page + Linker::GetAnalyseParameter(std::string("main_menu"));
}

}  // namespace framework
