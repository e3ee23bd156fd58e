/*
 * Builds a table of link pairs and interface words from fixed rows, then answers every getter from
 * the one entry that index_ selects. Language() fills the table and may move the selection,
 * current() turns the index into an entry or null, and clear() undoes both. All state is static,
 * so the whole program shares one table and one selection. The host the movie runs on matters
 * twice: it is written into the external links at filling time and picks between the two links at
 * reading time.
 */
#include "tonvex/ui/language.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/net/LocalConnection.h"

namespace tonvex {

// One entry: its two links, numbers and interface words.
class language::languageItem {
public:
    // The external link; url2 is the internal one, and url1() the getter may return either.
    std::string url1;
    std::string url2;
    int language_nr = 0;
    int branding_nr = 0;
    std::string spaceStr, enterStr, easyStr, normalStr, hardStr, enterNameStr;
};

// Filled and emptied together with veltoGroupUrl_; index_ may point past the end, which current()
// reads as no entry.
std::vector<language::languageItem> language::items_;
std::size_t language::index_ = 0;
std::vector<std::string> language::veltoGroupUrl_;

namespace {

// Portal hosts of the entries and the internal host: settings of the build.
constexpr const char* kInternalHost = "www.portal.invalid";

// The six words stand in the order space, enter, easy, normal, hard, enter name, which Language()
// copies by position.
struct Row {
    const char* host;
    int nr;
    int branding;
    const char* words[6];
};

// Row order is the public position: the third row answers position 3. Inserting or moving a row
// shifts those positions and also the two special ones below. The numbers are no keys, since three
// rows carry nr 2.
constexpr Row kRows[] = {
    {"en-us.branded.portal.invalid",
     1,
     1,
     {"Spacebar", "Enter", "EASY", "NORMAL", "HARD", "Enter your name"}},
    {"en-uk.branded.portal.invalid",
     2,
     10,
     {"Spacebar", "Enter", "EASY", "NORMAL", "HARD", "Enter your name"}},
    {"nl.branded.portal.invalid",
     3,
     4,
     {"Spatiebalk", "Enter", "MAKKELIJK", "NORMAAL", "MOEILIJK", "Voer je naam in"}},
    {"fr.branded.portal.invalid",
     4,
     5,
     {"Barre d'espace", "Entrée", "FACILE", "NORMAL", "DIFFICILE", "Entre ton nom"}},
    {"de.branded.portal.invalid",
     5,
     6,
     {"Leertaste", "Enter", "EINFACH", "NORMAL", "SCHWER", "Bitte gib deinen Namen ein"}},
    {"es.branded.portal.invalid",
     6,
     3,
     {"Barra espaciadora", "Entrar", "FÁCIL", "NORMAL", "DIFÍCIL", "Escribe tu nombre"}},
    {"br.branded.portal.invalid",
     7,
     7,
     {"Barra de espaço", "Enter", "FÁCIL", "NORMAL", "DIFÍCIL", "Escreva o seu nome"}},
    {"pt.branded.portal.invalid",
     8,
     42,
     {"Barra de espaços", "Enter", "FÁCIL", "NORMAL", "DIFÍCIL", "Introduza o seu nome"}},
    {"it.branded.portal.invalid",
     9,
     8,
     {"Spazio", "Invio", "FACILE", "NORMALE", "ARDUO", "Digita il tuo nome"}},
    {"se.branded.portal.invalid",
     10,
     9,
     {"Mellanslag", "Retur", "LÄTT", "NORMAL", "SVÅRT", "Ange ditt namn"}},
    {"pl.branded.portal.invalid",
     11,
     14,
     {"Spacja", "Enter", "ŁATWA", "NORMALNA", "TRUDNA", "Wprowadź swoje imię"}},
    {"ru.branded.portal.invalid",
     12,
     11,
     {"Пробел", "Enter", "НИЗКАЯ", "НОРМАЛЬНАЯ", "ВЫСОКАЯ", "Введите ваше имя"}},
    {"tr.branded.portal.invalid",
     13,
     15,
     {"Boşluk tuşu", "Enter", "KOLAY", "NORMAL", "ZOR", "İsminizi girin"}},
    {"id.branded.portal.invalid",
     14,
     13,
     {"Spasi", "Enter", "MUDAH", "NORMAL", "SUKAR", "Silakan masukkan nama anda"}},
    {"my.branded.portal.invalid",
     15,
     16,
     {"Bar ruang", "Enter", "MUDAH", "NORMAL", "SUKAR", "Masukkan nama anda"}},
    {"cn.branded.portal.invalid", 16, 2, {"空格", "回车", "简单", "普通", "困难", "输入姓名"}},
    {"in.branded.portal.invalid",
     2,
     12,
     {"Spacebar", "Enter", "EASY", "NORMAL", "HARD", "Enter your name"}},
    {"au.branded.portal.invalid",
     2,
     43,
     {"Spacebar", "Enter", "EASY", "NORMAL", "HARD", "Enter your name"}},
    {"jp.branded.portal.invalid",
     17,
     45,
     {"スペースキー", "エンターキー", "簡単", "標準", "難しい", "名前を入力して下さい"}},
};

// Both constants count rows from 1, so 16 is the cn row and 19 the jp row.
constexpr std::size_t kBarePosition = 16;  // links without a query
constexpr std::size_t kOtherOrder = 19;    // keys in another order

}  // namespace

void language::Language(std::optional<double> position) {
    const std::string domain = rt::LocalConnection::domain();
    std::size_t pos = 0;
    for (const Row& row : kRows) {
        // Raised before the comparisons, which makes the first row position 1.
        ++pos;
        const std::string page = std::string("http://") + row.host + "/moregames/";
        std::string external = page;
        std::string internal = page;
        if (pos == kOtherOrder) {
            // Here the domain ends up in utm_source, while the other rows carry it in
            // utm_campaign; the internal link leaves it out in both cases.
            external +=
                "?utm_medium=brandedgames_external&utm_campaign=tonvex_2&utm_source=" + domain;
            internal += "?utm_medium=brandedgames_internal&utm_campaign=tonvex_2";
        } else if (pos != kBarePosition) {
            external +=
                "?utm_source=brandedgames_external&utm_medium=tonvex_2&utm_campaign=" + domain;
            internal += "?utm_source=brandedgames_internal&utm_medium=tonvex_2";
        }
        // Filled by member order, so a new or moved member of languageItem must be matched here;
        // the external link comes first.
        items_.push_back({external, internal, row.nr, row.branding, row.words[0], row.words[1],
                          row.words[2], row.words[3], row.words[4], row.words[5]});
    }
    veltoGroupUrl_.emplace_back("localhost");
    veltoGroupUrl_.emplace_back(kInternalHost);
    // Without a position the index stays as it was, which is the first entry on a fresh or cleared
    // table.
    if (position) {
        // An unsigned index: a position below 1 or not a number selects no entry.
        const double index = std::trunc(*position) - 1;
        // Position 3.7 truncates to 3 and gives index 2, the nl row; 0.5 gives -1 and so no entry.
        // The range test comes before the cast because converting a negative, infinite or too
        // large double to size_t is undefined.
        index_ = std::isfinite(index) && index >= 0 &&
                         index < static_cast<double>(std::numeric_limits<std::size_t>::max())
                     ? static_cast<std::size_t>(index)
                     : std::numeric_limits<std::size_t>::max();
    }
}

// The largest size_t is never below the size, so it yields null. The pointer is good only until
// the table is next filled or cleared, as growth may move the entries.
const language::languageItem* language::current() {
    return index_ < items_.size() ? &items_[index_] : nullptr;
}

std::string language::url1() {
    const languageItem* item = current();
    if (!item) return "";
    const std::string domain = rt::LocalConnection::domain();
    // The host must equal a listed name exactly; a subdomain of one counts as external.
    const bool internal =
        std::find(veltoGroupUrl_.begin(), veltoGroupUrl_.end(), domain) != veltoGroupUrl_.end();
    return internal ? item->url2 : item->url1;
}

int language::language_nr() {
    return current() ? current()->language_nr : 0;
}

int language::branding_nr() {
    return current() ? current()->branding_nr : 0;
}

std::string language::spaceStr() {
    return current() ? current()->spaceStr : "";
}

std::string language::enterStr() {
    return current() ? current()->enterStr : "";
}

std::string language::easyStr() {
    return current() ? current()->easyStr : "";
}

std::string language::normalStr() {
    return current() ? current()->normalStr : "";
}

std::string language::hardStr() {
    return current() ? current()->hardStr : "";
}

std::string language::enterNameStr() {
    return current() ? current()->enterNameStr : "";
}

void language::clear() {
    items_.clear();
    // Needed so that a later filling without a position starts at the first entry again, not at an
    // old selection.
    index_ = 0;
    veltoGroupUrl_.clear();
}

}  // namespace tonvex
