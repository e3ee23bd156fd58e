#pragma once
#include <memory>

#include "framework/Template/AbstractMainClass.h"

namespace rt {
class Event;
class Stage;
}  // namespace rt

namespace tonvex {

class UIManager;
class XmlManager;

// The game's main class: debug-tool switch, debug extras, the clothes-unlock save, then the
// game data; once that is read, the screen manager, which opens the main menu.
class Main : public framework::AbstractMainClass {
public:
    Main(const Key& key, std::shared_ptr<rt::Sprite> mainMc);
    ~Main() override;

    // The running main class (set first thing in its construction).
    static std::shared_ptr<Main> instance() { return instance_.lock(); }

    std::weak_ptr<rt::Stage> stage;

    const std::shared_ptr<UIManager>& uiManager() const { return uiManager_; }

    // The tools of a debug build: the country chooser at the stage's right edge, above
    // everything, and the on-screen log console.
    void addDebugTools();

protected:
    void start() override;

private:
    void onXmlComplete(rt::Event& event);

    static inline std::weak_ptr<Main> instance_;
    std::shared_ptr<XmlManager> xml_;
    std::shared_ptr<UIManager> uiManager_;
};

}  // namespace tonvex
