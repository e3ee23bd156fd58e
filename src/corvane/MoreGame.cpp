/*
 * Turns a JSON configuration into a row of icons on the root and a tap on one into a store
 * address. make() constructs the panel and then runs makeIcons(), which picks an entry for each
 * slot and passes it to makeIcon(). The icon's display name carries the choice, "-1" for the
 * featured game or else an index into moreGames, and onIconClick() reads it back to find the entry
 * in the panel's own copy of the document. destroy() undoes the setup and also runs from the
 * destructor.
 */
#include "corvane/MoreGame.h"

#include "corvane/GameIcon.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigator.h"
#include "runtime/net/WebUrl.h"
#include "runtime/utils/Json.h"
#include "runtime/utils/Random.h"

namespace corvane {

namespace {

const nlohmann::json& orEmpty(const nlohmann::json* value) {
    // Static, because the function returns a reference that has to outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    return value ? *value : empty;
}

// The entries of `moreGames`, or none when it is missing or not a list.
const nlohmann::json* gameList(const nlohmann::json& document) {
    const nlohmann::json* list = rt::Json::member(document, "moreGames");
    // An empty list counts as none, so callers that get a list can rely on a size of at least 1.
    return list && list->is_array() && !list->empty() ? list : nullptr;
}

}  // namespace

std::shared_ptr<MoreGame> MoreGame::make(rt::DisplayObjectContainer& root,
                                         const nlohmann::json& document) {
    auto panel = std::make_shared<MoreGame>(Key{}, root, document);
    panel->makeIcons();
    return panel;
}

MoreGame::MoreGame(Key, rt::DisplayObjectContainer& root, const nlohmann::json& document)
    : root_(&root), document_(document) {
    const nlohmann::json& config = orEmpty(rt::Json::member(document_, "iconConfig"));
    iconCount_ = rt::Json::integer(config, "iconCount");
    iconWidth_ = rt::Json::integer(config, "iconWidth");
    iconOffesetX_ = rt::Json::integer(config, "iconOffesetX");
    iconOffesetY_ = rt::Json::integer(config, "iconOffesetY");
    startX_ = rt::Json::integer(config, "startX");
    startY_ = rt::Json::integer(config, "startY");
}

MoreGame::~MoreGame() {
    destroy();
}

void MoreGame::makeIcons() {
    // A document may ask for any number; more than a screenful of icons is a broken document.
    constexpr int kMaxIcons = 64;
    // A request for 500 icons gives 64; zero or a negative count skips the loop altogether.
    const int count = std::min(iconCount_, kMaxIcons);
    const nlohmann::json* list = gameList(document_);
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            const nlohmann::json* featured = rt::Json::member(document_, "featured");
            if (featured && featured->is_object()) {
                makeIcon(i, *featured, "-1");
            } else {
                quillet::Trace("frel tag", "no featured game: the first icon is left out");
            }
            // Slot 0 belongs to the featured game alone. When that is missing the slot stays empty
            // and the other icons keep their places, since a position depends only on i.
            continue;
        }
        if (!list) {
            quillet::Trace("frel tag",
                           "no more games listed: icon " + std::to_string(i) + " is left out");
            continue;
        }
        const auto size = list->size();
        // Scales the random number to an index: 0.62 with 5 games gives 3.1, cut to 3. Each draw
        // is independent, so one game can appear in several slots.
        auto index = static_cast<std::size_t>(rt::random() * static_cast<double>(size));
        // Keeps the index inside the list should the product reach size itself.
        if (index >= size) index = size - 1;
        makeIcon(i, (*list)[index], std::to_string(index));
    }
}

void MoreGame::makeIcon(int i, const nlohmann::json& entry, const std::string& name) {
    rt::DisplayObjectContainer* root = root_.get();
    if (!root) return;
    auto icon = std::make_shared<GameIcon>(rt::Json::text(entry, "name"), iconWidth_);
    icon->setName(name);
    // With startX 20 and a step of 90, icon 2 lands at 200. The cast makes the product a
    // floating-point one, so large values from the document cannot overflow an int.
    icon->setX(startX_ + static_cast<double>(i) * iconOffesetX_);
    icon->setY(startY_ + static_cast<double>(i) * iconOffesetY_);
    icon->addEventListener(rt::MouseEvent::CLICK, this, &MoreGame::onIconClick);
    root->addChild(icon);
    icon->loadPicture(rt::Json::text(entry, "icon"));
    icons_.push_back(std::move(icon));
}

std::string MoreGame::storeLink(const std::string& bundleId) {
    // Encoding keeps characters such as "&" inside the id value instead of starting another query
    // parameter.
    return STORE_PAGE + rt::WebUrl::percentEncode(bundleId);
}

void MoreGame::onIconClick(rt::Event& e) {
    auto* icon = dynamic_cast<GameIcon*>(e.currentTarget());
    if (!icon) return;
    const nlohmann::json* entry = nullptr;
    if (icon->name() == "-1") {
        entry = rt::Json::member(document_, "featured");
    } else if (const nlohmann::json* list = gameList(document_)) {
        // Names other than "-1" were written by std::to_string in makeIcons(), so stoul gets plain
        // digits.
        const std::size_t index = std::stoul(icon->name());
        if (index < list->size()) entry = &(*list)[index];
    }
    if (!entry) return;
    rt::Navigator::openUrl(storeLink(rt::Json::text(*entry, "bundleID")));
}

// Listeners come off first because someone else may still hold an icon. Clearing icons_ at the end
// makes a second call, such as the destructor's after an explicit one, do nothing.
void MoreGame::destroy() {
    for (const auto& icon : icons_) {
        icon->removeEventListener(rt::MouseEvent::CLICK, this, &MoreGame::onIconClick);
        icon->cancel();
        if (auto* parent = icon->parent()) parent->removeChild(icon.get());
    }
    icons_.clear();
}

}  // namespace corvane
