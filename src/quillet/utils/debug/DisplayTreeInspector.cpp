#include "quillet/utils/debug/DisplayTreeInspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Numbers.h"

namespace quillet {

namespace {
// "rt::MovieClip" -> "MovieClip".
std::string kindOf(const rt::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

DisplayTreeInspector::DisplayTreeInspector(const std::shared_ptr<rt::DisplayObject>& container)
    : container_(container) {}

void DisplayTreeInspector::start() const {
    auto root = container_.lock();
    if (!root) {
        rt::Log::write(std::string(VERSION) + ": nothing to inspect");
        return;
    }
    std::string header = std::string(VERSION) + " plug-ins:";
    for (std::size_t i = 0; i < plugins_.size(); ++i) header += (i ? ", " : " ") + plugins_[i];
    rt::Log::write(header);
    for (const std::string& line : describe(*root)) rt::Log::write(line);
}

std::vector<std::string> DisplayTreeInspector::describe(const rt::DisplayObject& root) {
    std::vector<std::string> out;
    describeInto(root, 0, out);
    return out;
}

void DisplayTreeInspector::describeInto(const rt::DisplayObject& object, int depth,
                                        std::vector<std::string>& out) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += (object.name().empty() ? std::string("(unnamed)") : object.name()) + " [" +
            kindOf(object) + "] x=" + rt::numberToString(object.x()) +
            " y=" + rt::numberToString(object.y());
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&object)) {
        line += " frame=" + std::to_string(clip->currentFrame()) + "/" +
                std::to_string(clip->totalFrames());
        std::string label = clip->currentLabel();
        if (!label.empty()) line += " label=" + label;
    }
    if (!object.visible()) line += " hidden";
    out.push_back(std::move(line));
    if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            describeInto(*container->getChildAt(i), depth + 1, out);
    }
}

}  // namespace quillet
