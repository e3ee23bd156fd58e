#pragma once
#include <memory>
#include <string>

#include "quillet/utils/debug/DisplayTreeInspector.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/system/Object.h"

namespace quillet {

// The switch of the debugging tool: a debug build starts it at once; a release build starts it
// each time the hidden word is typed on the stage's keyboard. The word is a setting
// (TONVEX_DEBUG_WORD in the environment, else the build's value) and is never written anywhere.
class DebugToolSetting : public rt::Object {
    class Sington {
        friend class DebugToolSetting;
        Sington() = default;
    };

public:
    static constexpr std::size_t WORD_LENGTH = 9;

    explicit DebugToolSetting(Sington) {}

    static std::shared_ptr<DebugToolSetting> instance();

    // Effective once: keeps `container` and the flag, then starts the tool (debug) or listens
    // for the word on the container's stage. Throws std::runtime_error when a release build's
    // container is not on the stage.
    void init(const std::shared_ptr<rt::DisplayObjectContainer>& container, bool debug = true);
    // Drops the container, the key listener and the singleton.
    void destroy();

    // How often the tool has been started, and the last one started (null before).
    int toolStarts() const { return starts_; }
    std::shared_ptr<DisplayTreeInspector> tool() const { return tool_; }

    // Reads the word's setting again (the program reads it once; tests change it).
    static void reloadWord();

private:
    void onKeyDown(rt::KeyboardEvent& event);
    void startTool();
    static std::u32string& word();

    bool initialized_ = false;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::weak_ptr<rt::Stage> stage_;
    bool debug_ = false;
    std::u32string typed_;
    std::shared_ptr<DisplayTreeInspector> tool_;
    int starts_ = 0;
};

}  // namespace quillet
