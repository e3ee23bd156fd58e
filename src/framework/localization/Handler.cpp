/*
 * Four of the handlers fetch an address from Linker and pass it to one shared log helper; the
 * fifth calls into the hosting page and ends its exceptions there.
 */
#include "framework/localization/Handler.h"

#include <exception>

#include "framework/localization/Linker.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/net/ExternalInterface.h"

namespace framework {

namespace {
void logLink(const std::string& link) {
    quillet::Trace("||Tester||", link);
}
}  // namespace

void Handler::OnClickMoreGames(const std::optional<std::string>& tag) {
    logLink(Linker::GetMoreGameLink(tag));
}

void Handler::OnClickThisGame(const std::optional<std::string>& tag) {
    logLink(Linker::GetThisGameLink(tag));
}

// The event is never read, so buttons can call this directly without one.
void Handler::OnClickCopyRightHandler(rt::Event*) {
    logLink(Linker::GetCopyRightLink());
}

void Handler::OnClickGameCnHandler(rt::Event*) {
    logLink(Linker::GetChinaSiteLink());
}

void Handler::OnRefurbishHandler(rt::Event*) {
    try {
        rt::ExternalInterface::call("location.reload");
    } catch (const std::exception&) {
        // No page or access refused: the reload is only a courtesy.
    }
}

}  // namespace framework
