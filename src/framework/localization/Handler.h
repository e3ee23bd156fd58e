#pragma once
#include <optional>
#include <string>

#include "framework/Template/IDestroyable.h"

namespace rt {
class Event;
}

namespace framework {

// The click handlers of the link components and the context menu. Each builds its link and
// logs it under "||Tester||": the game opens no web page. Event arguments may be null.
class Handler : public IDestroyable {
public:
    static void OnClickMoreGames(const std::optional<std::string>& tag);
    static void OnClickThisGame(const std::optional<std::string>& tag);
    static void OnClickCopyRightHandler(rt::Event* event = nullptr);
    static void OnClickGameCnHandler(rt::Event* event = nullptr);
    // Asks the hosting page to reload; without a page bridge nothing happens.
    static void OnRefurbishHandler(rt::Event* event = nullptr);

    void destroy() override {}
};

}  // namespace framework
