#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"

namespace rt {
class ContextMenu;
class DisplayObject;
}  // namespace rt

namespace framework {

// The context menu with the more-games entry. A runtime without context menus leaves it
// unbuilt: the failure is remembered and no listener is added.
class Menu : public IDestroyable {
public:
    explicit Menu(rt::DisplayObject* target);
    ~Menu() override;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // The entry's caption for the current country row.
    static std::string caption();
    bool failed() const { return failed_; }

    void destroy() override;

private:
    rt::DisplayObject* target_ = nullptr;
    std::shared_ptr<rt::ContextMenu> menu_;
    bool failed_ = false;
};

}  // namespace framework
