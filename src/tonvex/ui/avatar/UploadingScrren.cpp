/*
 * Puts up the UI_UploadingAvatar panel and wires nothing to it.
 */
#include "tonvex/ui/avatar/UploadingScrren.h"

namespace tonvex {

UploadingScrren::UploadingScrren(std::shared_ptr<rt::Sprite> parent)
    : AvatarPanel(std::move(parent), "UI_UploadingAvatar") {}

}  // namespace tonvex
