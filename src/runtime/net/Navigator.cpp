/*
 * Passes a web address to the one installed opener. Both functions work on the callable held in
 * opener(), and the address check comes first, so a refused address never reaches it.
 */
#include "runtime/net/Navigator.h"

#include "runtime/net/WebUrl.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
Navigator::Opener& opener() {
    static constinit ServiceSlot<Navigator::Opener> slot;
    return slot.get();
}
}  // namespace

bool Navigator::openUrl(const std::string& url) {
    if (!WebUrl::isHttp(url)) {
        Log::write("not opening a page that is not an http(s) address");
        return false;
    }
    if (!opener()) {
        Log::write("no browser to open " + url);
        return false;
    }
    if (!opener()(url)) {
        Log::write("the browser could not open " + url);
        return false;
    }
    return true;
}

Navigator::Opener Navigator::setOpener(Opener o) {
    // A moved-from std::function has an unspecified state, so the slot must be assigned before
    // anything reads it.
    Opener old = std::move(opener());
    opener() = std::move(o);
    return old;
}

}  // namespace rt
