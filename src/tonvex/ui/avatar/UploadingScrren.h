#pragma once
#include <memory>

#include "tonvex/ui/avatar/AvatarPanel.h"

namespace tonvex {

// The uploading overlay: no buttons; it stays until the screen that showed it destroys it.
class UploadingScrren : public AvatarPanel {
public:
    // Made on the set-avatar art, which is its parent.
    explicit UploadingScrren(std::shared_ptr<rt::Sprite> parent);
};

}  // namespace tonvex
