#include "quillet/utils/debug/DebugToolSetting.h"

#include <cstdlib>
#include <stdexcept>

#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

#ifndef TONVEX_DEBUG_WORD
#error "TONVEX_DEBUG_WORD must be set by the build"
#endif

namespace quillet {

namespace {
std::shared_ptr<DebugToolSetting>& singleton() {
    static constinit rt::ServiceSlot<std::shared_ptr<DebugToolSetting>> slot;
    return slot.get();
}

// Nine printable characters, no blanks: anything else could never be typed as the word.
bool usableWord(const std::string& w) {
    if (w.size() != DebugToolSetting::WORD_LENGTH) return false;
    for (unsigned char c : w)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

std::u32string readWord() {
    std::string chosen = TONVEX_DEBUG_WORD;
    if (const char* env = std::getenv("TONVEX_DEBUG_WORD"); env && *env) {
        if (usableWord(env))
            chosen = env;
        else
            rt::Log::write("TONVEX_DEBUG_WORD ignored: it must be nine printable characters");
    }
    return std::u32string(chosen.begin(), chosen.end());
}
}  // namespace

std::u32string& DebugToolSetting::word() {
    static std::u32string w = readWord();
    return w;
}

void DebugToolSetting::reloadWord() {
    word() = readWord();
}

std::shared_ptr<DebugToolSetting> DebugToolSetting::instance() {
    if (!singleton()) singleton() = std::make_shared<DebugToolSetting>(Sington{});
    return singleton();
}

void DebugToolSetting::init(const std::shared_ptr<rt::DisplayObjectContainer>& container,
                            bool debug) {
    if (initialized_) return;
    initialized_ = true;
    container_ = container;
    debug_ = debug;
    if (debug_) {
        startTool();
        return;
    }
    rt::Stage* stage = container ? container->stage() : nullptr;
    if (!stage) throw std::runtime_error("DebugToolSetting: the container is not on the stage");
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &DebugToolSetting::onKeyDown);
    stage_ = std::static_pointer_cast<rt::Stage>(stage->strongRef());
}

void DebugToolSetting::destroy() {
    // Released objects take their listeners with them, so a later instance can listen again.
    if (auto stage = stage_.lock())
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &DebugToolSetting::onKeyDown);
    stage_.reset();
    container_.reset();
    if (singleton().get() == this) singleton().reset();
}

void DebugToolSetting::onKeyDown(rt::KeyboardEvent& event) {
    if (typed_.size() >= WORD_LENGTH) typed_.erase(0, typed_.size() - (WORD_LENGTH - 1));
    typed_.push_back(static_cast<char32_t>(event.charCode()));
    if (typed_ == word()) startTool();
}

void DebugToolSetting::startTool() {
    tool_ = std::make_shared<DisplayTreeInspector>(container_.lock());
    ++starts_;
    Trace(DisplayTreeInspector::VERSION);
    for (const char* role : {"control bar", "keyboard shortcuts", "full-screen switch",
                             "global error catcher", "application statistics", "movie information",
                             "loaded resources", "reload through the hosting page"})
        tool_->addPlugin(role);
    tool_->start();
}

}  // namespace quillet
