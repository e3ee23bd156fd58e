#pragma once
#include <memory>

#include "tonvex/ui/avatar/AvatarPanel.h"

namespace tonvex {

// The upload-succeeded overlay: its back button sends CLOSE_UPLOAD_SUCCESS_SCREEN on the parent.
class UploadSucceddScreen : public AvatarPanel {
public:
    // Made on the set-avatar art, which is its parent.
    explicit UploadSucceddScreen(std::shared_ptr<rt::Sprite> parent);
};

}  // namespace tonvex
