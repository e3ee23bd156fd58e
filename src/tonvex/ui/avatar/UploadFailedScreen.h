#pragma once
#include <memory>

#include "tonvex/ui/avatar/AvatarPanel.h"

namespace tonvex {

// The upload-failed overlay: back sends CLOSE_UPLOAD_FAILED_SCREEN, try again
// TRY_AGAIN_UPLOAD_AVATAR, both on the parent.
class UploadFailedScreen : public AvatarPanel {
public:
    // Made on the set-avatar art, which is its parent.
    explicit UploadFailedScreen(std::shared_ptr<rt::Sprite> parent);
};

}  // namespace tonvex
