#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Event;
class Loader;
class TextField;
class URLLoader;
}  // namespace rt

namespace corvane {

// One icon of the more-games panel: the game's name under its square picture. The picture's
// bytes are fetched and decoded strictly as a PNG or JPEG picture, never run as a movie;
// anything else, or a failed fetch, leaves the icon with its name only (and a log line).
class GameIcon : public rt::Sprite {
public:
    static constexpr double NAME_WIDTH = 120;
    static constexpr double NAME_SIZE = 12;
    static constexpr std::size_t MAX_PICTURE_BYTES = 2u << 20;

    GameIcon(const std::string& title, int iconWidth);
    ~GameIcon() override;

    // Starts fetching the picture at `url` (refused when the host's settings do not allow it).
    void loadPicture(const std::string& url);
    // Takes the fetch and the decoding down without an event.
    void cancel();

    const std::shared_ptr<rt::TextField>& nameField() const { return name_; }
    // The picture once it has loaded, else null.
    rt::DisplayObjectPtr picture() const;

private:
    void onBytes(rt::Event&);
    void onFetchFailed(rt::Event&);
    void onDecoded(rt::Event&);
    void onDecodeFailed(rt::Event&);
    void failed(const std::string& why);

    int iconWidth_;
    std::string url_;
    std::shared_ptr<rt::TextField> name_;
    std::shared_ptr<rt::URLLoader> fetch_;
    std::shared_ptr<rt::Loader> picture_;
};

}  // namespace corvane
