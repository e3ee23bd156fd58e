#pragma once
#include <string>
#include <vector>

#include "quillet/utils/QuilletUtilsVersion.h"

namespace rt {
class Sprite;
class DisplayObjectContainer;
}  // namespace rt

namespace quillet {

// The on-screen log console of debug builds: a half-transparent panel with a tab per log tag
// ("*" gets every line, "&NT&" the untagged ones), fed by the log while it exists, toggled with
// Ctrl+D or Shift+D and slid in and out of view. One console at a time; all static.
class TC {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;
    static constexpr int TITLE_HEIGHT = 20;
    static constexpr const char* ALL_TAB = "*";
    static constexpr const char* UNTAGGED_TAB = "&NT&";

    // Makes the console over `parent` (which must be on a stage); 0 sizes mean two thirds of
    // the stage. A console that exists is replaced.
    static void InitTC(rt::DisplayObjectContainer* parent, int width = 0, int height = 0,
                       bool startOpen = true);
    static void SHOW(const std::string& tag, const std::vector<std::string>& values);
    static void onTabTitle(const std::string& name);
    static void Destroy();

    // State, for the program and its tests.
    static bool exists();
    static bool isOpen();
    static bool sliding();
    static int width();
    static int height();
    static std::vector<std::string> tabNames();
    // The text of a tab ("" when there is none), whether its body shows, its title's x and width.
    static std::string tabText(const std::string& name);
    static bool tabShown(const std::string& name);
    static double tabTitleX(const std::string& name);
    static double tabTitleWidth(const std::string& name);
    static rt::Sprite* root();
    static rt::Sprite* panel();
    static rt::Sprite* bar();
    static rt::Sprite* titleBar();
    static rt::Sprite* closeButton();

    // A console instance has nothing to release: the class is used statically.
    void destroy() {}
};

}  // namespace quillet
