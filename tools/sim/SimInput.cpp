/*
 * Turns a choice of input into key and focus calls on a SimRun, one frame at a time. The factories
 * fix the mode and prepare its data: a seeded generator, or a list of events sorted by frame.
 * apply() then feeds the run before each step, and it must be called with rising frame numbers
 * because the script position only moves forward. Key names stay text until they fall due, when
 * keyCode() looks them up in the run's own key settings.
 */
#include "SimInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SimRun.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/ui/PauseHelp.h"

namespace tonvex {

SimInput SimInput::idle() {
    return {};
}

SimInput SimInput::random(unsigned seed) {
    SimInput input;
    input.mode_ = Mode::Random;
    input.generator_.seed(seed);
    return input;
}

SimInput SimInput::script(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot read the key script");
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

SimInput SimInput::parse(const std::string& text, const std::string& source) {
    static const std::vector<std::string> names = {
        "up", "down", "left", "right", "bomb", "up2", "down2", "left2", "right2", "bomb2", "space"};
    SimInput input;
    input.mode_ = Mode::Script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find() gives npos and substr() keeps the whole line. A line that is only
        // a comment becomes empty and is skipped below, while the line number still advances.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string frame, kind, key, extra;
        if (!(words >> frame)) continue;
        // Words that are missing leave their strings empty, and the checks below rely on that to
        // tell a short line from a full one.
        words >> kind >> key >> extra;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + why);
        };
        // Nine digits at most keep std::stoi within int: 999999999 fits, while ten digits might
        // overflow and throw a different exception without the line number.
        if (frame.empty() || frame.size() > 9 ||
            !std::all_of(frame.begin(), frame.end(), [](char c) { return c >= '0' && c <= '9'; }))
            fail("a line starts with its frame number");
        Event event{std::stoi(frame), Event::Down, key};
        if (kind == "blur" || kind == "focus") {
            // Testing key is enough here, since extra can only be filled once key is.
            if (!key.empty()) fail("\"" + kind + "\" takes no key");
            event.kind = kind == "blur" ? Event::Blur : Event::Focus;
        } else if (kind == "down" || kind == "up") {
            const bool code =
                !key.empty() && key.size() <= 6 &&
                std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!code && std::find(names.begin(), names.end(), key) == names.end())
                fail("unknown key \"" + key + "\"");
            if (!extra.empty()) fail("text after the key");
            event.kind = kind == "down" ? Event::Down : Event::Up;
        } else {
            fail("expected down, up, blur or focus after the frame");
        }
        input.events_.push_back(event);
    }
    // A stable sort keeps events of one frame in file order, so "10 down left" followed by "10 up
    // left" remains a press and then a release.
    std::stable_sort(input.events_.begin(), input.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return input;
}

// Needs a non-empty key, which parse() ensures for down and up events. "left2" is cut to "left",
// found at index 2, and answered with the third of player 1's keys. The names in order[] must
// therefore stay in the order playerKeys() returns. An unmatched name gives -1.
int SimInput::keyCode(const SimRun& run, const std::string& key) const {
    if (key == "space") return PauseHelp::SPACE;
    if (!key.empty() && key.front() >= '0' && key.front() <= '9') return std::stoi(key);
    static const char* order[] = {"up", "down", "left", "right", "bomb"};
    const bool second = key.back() == '2';
    const std::string name = second ? key.substr(0, key.size() - 1) : key;
    const auto keys = run.playerKeys(second ? 1 : 0);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (name == order[i]) return keys[i];
    return -1;
}

void SimInput::apply(SimRun& run, int frame) {
    switch (mode_) {
        case Mode::Idle:
            return;
        case Mode::Random: {
            // A level's end lets every key go; start afresh then.
            if (run.codes().size() != codesSeen_) {
                codesSeen_ = run.codes().size();
                held_ = -1;
            }
            // Keys change on frames 8, 16, 24 and so on, and only during play. The old key is
            // released before the new one is pressed, so one key at most is down. The same key may
            // be drawn again.
            if (!run.game()->playStarted() || frame % 8 != 0) return;
            const auto keys = run.playerKeys(0);
            if (held_ >= 0) run.keyUp(held_);
            held_ = keys[generator_() % keys.size()];
            run.keyDown(held_);
            return;
        }
        case Mode::Script:
            // Takes everything due up to this frame, so events for frame 0 run with the first
            // call. With events at 5, 5 and 12, frame 5 applies two and frame 6 none.
            for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
                const Event& e = events_[next_];
                if (e.kind == Event::Blur)
                    run.runtime().deactivate();
                else if (e.kind == Event::Focus)
                    run.runtime().activate();
                else if (const int code = keyCode(run, e.key); code >= 0)
                    e.kind == Event::Down ? run.keyDown(code) : run.keyUp(code);
            }
            return;
    }
}

}  // namespace tonvex
