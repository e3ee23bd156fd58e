#pragma once
#include <string>

namespace rt {
class Event;
}

namespace framework::korvan {

// The earlier link handlers. Each builds its link and hands it back; nothing is logged and
// nothing is opened.
class Handler {
public:
    static std::string click_moregames(const std::string& tag);
    static std::string click_thisgame(const std::string& tag);
    static std::string click_copyright(rt::Event* event = nullptr);
    static std::string click_gamecn(rt::Event* event = nullptr);
    // Asks the hosting page to reload; a failure is ignored.
    static void refurbish(rt::Event* event = nullptr);
};

}  // namespace framework::korvan
