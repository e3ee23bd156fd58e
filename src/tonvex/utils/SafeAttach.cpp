/*
 * Turns a name into a clip, falling back to a fresh empty one.
 */
#include "tonvex/utils/SafeAttach.h"

#include <set>

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace tonvex {

std::shared_ptr<rt::MovieClip> SafeAttach::clip(const std::string& name) {
    if (rt::Library::has(name)) {
        // A symbol that is not a MovieClip falls through and is logged as missing too.
        if (auto made = std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::create(name)))
            return made;
    }
    static constinit rt::ServiceSlot<std::set<std::string>> reported;
    if (reported.get().insert(name).second) rt::Log::write("|error|missing art: " + name);
    return std::make_shared<rt::MovieClip>();
}

}  // namespace tonvex
