#include "quillet/utils/debug/DisplayTreeInspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/Log.h"
#include "runtime/text/TextField.h"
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
    std::vector<std::string> lines = describe(*root);
    for (const std::string& line : lines) rt::Log::write(line);
    if (rt::Stage* stage = root->stage()) showOverlay(*stage, header, lines);
}

void DisplayTreeInspector::showOverlay(rt::Stage& stage, const std::string& header,
                                       const std::vector<std::string>& lines) {
    if (auto old = stage.getChildByName(OVERLAY_NAME)) stage.removeChild(old.get());
    auto panel = std::make_shared<rt::TextField>();
    panel->setName(OVERLAY_NAME);
    panel->setDefaultTextFormat(rt::TextFormat("DejaVu Sans Mono", 10, 0xE8F0FF));
    panel->setMultiline(true);
    panel->setWordWrap(true);
    panel->setSelectable(false);
    panel->setBackground(true);
    panel->setBackgroundColor(0x1B2333);
    panel->setBorder(true);
    panel->setBorderColor(0x6C8CFF);
    panel->setX(10);
    panel->setY(10);
    panel->setWidth(stage.stageWidth() - 20);
    panel->setHeight(stage.stageHeight() - 20);
    panel->setAlpha(0.85);
    std::string text = std::string(VERSION) + " (click to close)\n" +
                       header.substr(header.find("plug-ins")) + "\n";
    for (const std::string& line : lines) text += "\n" + line;
    panel->setText(text);
    // A click anywhere on the panel closes it; the panel keeps itself alive only while shown.
    rt::TextField* raw = panel.get();
    panel->addEventListener(rt::MouseEvent::CLICK, rt::Listener::fromFunction([raw](rt::Event&) {
                                if (auto* parent = raw->parent()) parent->removeChild(raw);
                            }));
    stage.addChild(panel);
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
