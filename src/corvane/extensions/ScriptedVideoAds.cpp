/*
 * Clears readiness before VIDEO_STARTED goes out, so listeners find isReady() false.
 */
#include "corvane/extensions/ScriptedVideoAds.h"

namespace corvane {

void ScriptedVideoAds::show() {
    ++shows_;
    ready_ = false;
    dispatchEvent(VIDEO_STARTED);
}

}  // namespace corvane
