#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/ChildFactory.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace rt {

class MovieClip;

// The frames of a clip symbol as data, frames numbered from 1: per frame the children placed
// there, an optional label and art-authored actions. A child placed on consecutive frames with
// the same depth, instance name and symbol is one instance that lives across those frames.
// A timeline is immutable once a clip uses it; all instances of a symbol share one.
class Timeline {
public:
    struct Placement {
        std::string name;
        ChildFactory symbol;
        int depth = 0;
        Matrix matrix;
        ColorTransform colorTransform;
    };

    // An action from the art's small vocabulary, run when the playhead enters its frame.
    class FrameAction {
    public:
        enum class Kind { Stop, RemoveFromParent, PlaySound, Code };
        static FrameAction stop() { return FrameAction(Kind::Stop); }
        static FrameAction removeFromParent() { return FrameAction(Kind::RemoveFromParent); }
        static FrameAction playSound(std::string name);
        // A hook into code (the behaviour of a class bound to the symbol).
        static FrameAction code(std::function<void(MovieClip&)> hook);

        Kind kind() const { return kind_; }
        const std::string& soundName() const { return sound_; }
        void run(MovieClip& clip) const;

    private:
        explicit FrameAction(Kind k) : kind_(k) {}
        Kind kind_;
        std::string sound_;
        std::function<void(MovieClip&)> hook_;
    };

    explicit Timeline(int totalFrames = 1);

    int totalFrames() const { return static_cast<int>(frames_.size()); }

    // Builders; a frame beyond the end lengthens the timeline. Frame numbers below 1 throw.
    Timeline& place(int frame, Placement p);
    // The same placement on frames first..last (one instance across them).
    Timeline& placeSpan(int first, int last, const Placement& p);
    Timeline& label(int frame, std::string name);
    Timeline& action(int frame, FrameAction a);

    const std::vector<Placement>& placements(int frame) const { return at(frame).placements; }
    const std::vector<FrameAction>& actions(int frame) const { return at(frame).actions; }
    // The frame of a label, or none.
    std::optional<int> frameOfLabel(const std::string& name) const;
    // The label on `frame` itself, or "".
    std::string labelOn(int frame) const;
    // The label on `frame` or the nearest labelled frame before it, or "".
    std::string labelAtOrBefore(int frame) const;

    // The sound layer installs the player used by "play sound" actions.
    static void setSoundHook(std::function<void(const std::string&)> hook);

private:
    struct Frame {
        std::vector<Placement> placements;
        std::vector<FrameAction> actions;
        std::string label;
    };
    Frame& grow(int frame);
    const Frame& at(int frame) const;

    std::vector<Frame> frames_;
    std::map<std::string, int, std::less<>> labels_;
};

}  // namespace rt
