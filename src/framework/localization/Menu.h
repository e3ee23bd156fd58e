#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class ContextMenu;
class DisplayObject;
class Event;
}  // namespace rt

namespace framework {

// The context menu with the more-games entry. A runtime without context menus leaves it
// unbuilt: the failure is remembered and no listener is added. A built menu follows
// "languageChanged" with the new portal host in its entry's caption.
class Menu : public rt::EventDispatcher, public IDestroyable {
public:
    explicit Menu(rt::DisplayObject* target);
    ~Menu() override;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // The entry's caption for the current country row.
    static std::string caption();
    bool failed() const { return failed_; }
    // The caption the entry shows now; empty while no menu is built.
    const std::string& itemCaption() const { return itemCaption_; }

    void destroy() override;

private:
    void onLanguageChanged(rt::Event& event);

    rt::DisplayObject* target_ = nullptr;
    std::string itemCaption_;
    bool listening_ = false;
    std::shared_ptr<rt::ContextMenu> menu_;
    bool failed_ = false;
};

}  // namespace framework
