/*
 * Lays out a captioned icon at once and fills in its picture in two asynchronous stages.
 * loadPicture() checks the address against the current settings and starts a download, onBytes()
 * hands the result to the decoder, and onDecoded() sizes the picture. A refused address, a failed
 * fetch and a failed decoding all end in failed(), which only logs.
 */
#include "corvane/GameIcon.h"

#include "corvane/CorvaneSetting.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Loader.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"
#include "runtime/text/TextField.h"

namespace corvane {

GameIcon::GameIcon(const std::string& title, int iconWidth)
    : iconWidth_(iconWidth),
      name_(std::make_shared<rt::TextField>()),
      picture_(std::make_shared<rt::Loader>()) {
    setButtonMode(true);
    setUseHandCursor(true);
    // A tap on the name or the picture is a tap on the icon.
    setMouseChildren(false);
    name_->setDefaultTextFormat(rt::TextFormat("DejaVu Sans", NAME_SIZE, 0xFFFFFF, std::nullopt,
                                               std::nullopt, std::nullopt,
                                               rt::TextFormatAlign::Center));
    name_->setSelectable(false);
    name_->setWidth(NAME_WIDTH);
    name_->setText(title);
    // Measured from the text, so it has to follow setText().
    name_->setHeight(name_->textHeight() + 4);
    // Centres the fixed-width name under the picture: for an icon 80 wide, x is 40 - 60 = -20, so
    // the name field reaches 20 past each side.
    name_->setX(iconWidth / 2.0 - NAME_WIDTH / 2);
    name_->setY(iconWidth + 5.0);
    addChild(name_);
    addChild(picture_);
    picture_->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, this,
                                                    &GameIcon::onDecoded);
    picture_->contentLoaderInfo()->addEventListener(rt::IOErrorEvent::IO_ERROR, this,
                                                    &GameIcon::onDecodeFailed);
}

GameIcon::~GameIcon() {
    cancel();
}

void GameIcon::loadPicture(const std::string& url) {
    // Stored before the check so that failed() can name a refused address too.
    url_ = url;
    if (!CorvaneSetting::current().mayFetch(url)) {
        failed("address refused");
        return;
    }
    fetch_ = std::make_shared<rt::URLLoader>();
    // The limit, 2u << 20 or 2,097,152 bytes, has to be in place before load() starts.
    fetch_->setMaxBytes(MAX_PICTURE_BYTES);
    fetch_->addEventListener(rt::Event::COMPLETE, this, &GameIcon::onBytes);
    fetch_->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &GameIcon::onFetchFailed);
    fetch_->load(rt::URLRequest(url));
}

// Can be called repeatedly: MoreGame::destroy() calls it and the destructor calls it again, by
// then with no fetch_ left.
void GameIcon::cancel() {
    if (fetch_) fetch_->close();
    fetch_.reset();
    picture_->close();
}

rt::DisplayObjectPtr GameIcon::picture() const {
    return picture_->content();
}

void GameIcon::onBytes(rt::Event&) {
    // Copied out before reset() gives up the loader that owns the data.
    std::string bytes = fetch_->data();
    fetch_.reset();
    picture_->loadBytes(std::move(bytes));
}

void GameIcon::onFetchFailed(rt::Event&) {
    fetch_.reset();
    failed("fetch failed");
}

void GameIcon::onDecoded(rt::Event&) {
    if (auto content = picture_->content()) {
        // Both sides get the same length, so a picture that is not square is stretched to fit.
        content->setWidth(iconWidth_);
        content->setHeight(iconWidth_);
    }
}

void GameIcon::onDecodeFailed(rt::Event&) {
    failed("not a PNG or JPEG picture");
}

void GameIcon::failed(const std::string& why) {
    quillet::Trace("frel tag", "icon picture " + url_ + ": " + why);
}

}  // namespace corvane
