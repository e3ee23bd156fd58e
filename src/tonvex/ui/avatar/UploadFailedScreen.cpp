/*
 * Puts up the UI_UploadFailed panel and ties its two buttons to events, leaving closing and
 * retrying to whoever listens.
 */
#include "tonvex/ui/avatar/UploadFailedScreen.h"

#include "tonvex/ui/UIEventConst.h"
namespace tonvex {

UploadFailedScreen::UploadFailedScreen(std::shared_ptr<rt::Sprite> parent)
    : AvatarPanel(std::move(parent), "UI_UploadFailed") {
    relay("backBt", UIEventConst::CLOSE_UPLOAD_FAILED_SCREEN);
    relay("tryAgainBt", UIEventConst::TRY_AGAIN_UPLOAD_AVATAR);
}

}  // namespace tonvex
