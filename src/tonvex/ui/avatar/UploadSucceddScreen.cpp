/*
 * Puts up the UI_UploadSuccess panel, whose one button asks a listener to close it.
 */
#include "tonvex/ui/avatar/UploadSucceddScreen.h"

#include "tonvex/ui/UIEventConst.h"
namespace tonvex {

UploadSucceddScreen::UploadSucceddScreen(std::shared_ptr<rt::Sprite> parent)
    : AvatarPanel(std::move(parent), "UI_UploadSuccess") {
    relay("backBt", UIEventConst::CLOSE_UPLOAD_SUCCESS_SCREEN);
}

}  // namespace tonvex
