#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/system/Object.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class DisplayObjectContainer;
class Event;
}  // namespace rt

namespace corvane {

class GameIcon;

// The line of more-games icons over the game: the featured game first, then games drawn at
// random from the list, each a fixed step from the one before. A tap opens the game's page in
// the app store. Made once, when the remote configuration has arrived.
//
// An icon whose entry is missing (no featured game, or an empty list for the others) is not
// made.
class MoreGame : public rt::Object {
    struct Key {};

public:
    // The store page a tap opens: fixed scheme, host and path, the game's id as the value of "id".
    static constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=";

    static std::shared_ptr<MoreGame> make(rt::DisplayObjectContainer& root,
                                          const nlohmann::json& document);
    MoreGame(Key, rt::DisplayObjectContainer& root, const nlohmann::json& document);
    ~MoreGame() override;
    MoreGame(const MoreGame&) = delete;
    MoreGame& operator=(const MoreGame&) = delete;

    int iconCount() const { return iconCount_; }
    int iconWidth() const { return iconWidth_; }
    int iconOffesetX() const { return iconOffesetX_; }
    int iconOffesetY() const { return iconOffesetY_; }
    int startX() const { return startX_; }
    int startY() const { return startY_; }
    const std::vector<std::shared_ptr<GameIcon>>& icons() const { return icons_; }

    // The store page of `bundleId`.
    static std::string storeLink(const std::string& bundleId);

    // Takes the icons off the root and stops their pictures.
    void destroy();

private:
    void makeIcons();
    void makeIcon(int i, const nlohmann::json& entry, const std::string& name);
    void onIconClick(rt::Event& e);

    rt::WeakRef<rt::DisplayObjectContainer> root_;
    nlohmann::json document_;
    int iconCount_, iconWidth_, iconOffesetX_, iconOffesetY_, startX_, startY_;
    std::vector<std::shared_ptr<GameIcon>> icons_;
};

}  // namespace corvane
