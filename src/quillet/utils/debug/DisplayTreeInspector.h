#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {
class Stage;
}

namespace quillet {

// The debugging tool of this program: when started it writes the display tree under its
// container to the log, one line per object with its name, kind, position and, for clips, the
// frame shown. Plug-ins only name the roles the tool serves; they add no behaviour.
class DisplayTreeInspector {
public:
    static constexpr const char* VERSION = "DisplayTreeInspector 1.0";
    // The instance name of the panel that lists the tree over the stage.
    static constexpr const char* OVERLAY_NAME = "displayTreeInspector";

    explicit DisplayTreeInspector(const std::shared_ptr<rt::DisplayObject>& container);

    void addPlugin(const std::string& role) { plugins_.push_back(role); }
    const std::vector<std::string>& plugins() const { return plugins_; }

    // Writes the tree to the log (nothing but one line when the container has gone) and, when
    // the container is on a stage, shows it on a panel over everything until it is clicked.
    void start() const;
    // The lines start() writes, without the header.
    static std::vector<std::string> describe(const rt::DisplayObject& root);

private:
    static void showOverlay(rt::Stage& stage, const std::string& header,
                            const std::vector<std::string>& lines);
    static void describeInto(const rt::DisplayObject& object, int depth,
                             std::vector<std::string>& out);
    std::weak_ptr<rt::DisplayObject> container_;
    std::vector<std::string> plugins_;
};

}  // namespace quillet
