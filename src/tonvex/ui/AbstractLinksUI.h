#pragma once
#include "tonvex/ui/AbstractUI.h"

namespace tonvex {

// The base of the screens that carry the portal's links (main menu, map loading, results and
// game over); it adds nothing to the template.
class AbstractLinksUI : public AbstractUI {
public:
    AbstractLinksUI(const Key& key, std::shared_ptr<rt::Sprite> root)
        : AbstractUI(key, std::move(root)) {}
};

}  // namespace tonvex
