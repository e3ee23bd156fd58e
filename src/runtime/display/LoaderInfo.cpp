/*
 * Builds one shared LoaderInfo on the first movie() call and posts its complete event, leaving
 * that caller time to add a listener.
 */
#include "runtime/display/LoaderInfo.h"

#include "runtime/system/MainLoop.h"

namespace rt {

std::shared_ptr<LoaderInfo> LoaderInfo::movie() {
    static std::shared_ptr<LoaderInfo> info = [] {
        auto made = std::make_shared<LoaderInfo>();
        std::weak_ptr<LoaderInfo> weak = made;
        MainLoop::instance().post([weak] {
            if (auto i = weak.lock()) i->dispatchEvent(Event::COMPLETE);
        });
        return made;
    }();
    return info;
}

}  // namespace rt
