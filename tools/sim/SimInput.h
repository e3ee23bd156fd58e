#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace tonvex {

class SimRun;

// What drives the human robots of a SimRun: nothing, random keys of player 1 (a new key held
// every 8th frame of play, from a seeded generator), or a key script.
//
// A key script is a text file of one event a line: `FRAME down KEY`, `FRAME up KEY`, `FRAME
// blur` (the window loses the focus) or `FRAME focus` (it gets it back), where FRAME is the
// run's frame (counted from 1) before which the event happens and KEY is `up`, `down`, `left`,
// `right` or `bomb` for player 1, the same with a `2` after it for player 2 (`left2`), `space`,
// or a decimal key code. Blank lines and text after `#` are ignored; lines need not be in frame
// order.
class SimInput {
public:
    static SimInput idle();
    static SimInput random(unsigned seed);
    // Throws std::runtime_error naming the file and line on a file it cannot read or a line it
    // cannot parse.
    static SimInput script(const std::string& path);
    // As script(), from the text itself; `source` names it in errors.
    static SimInput parse(const std::string& text, const std::string& source);

    // The events due before frame `frame` of the run.
    void apply(SimRun& run, int frame);

private:
    struct Event {
        int frame;
        enum Kind { Down, Up, Blur, Focus } kind;
        std::string key;  // a key name or decimal code
    };
    enum class Mode { Idle, Random, Script };
    int keyCode(const SimRun& run, const std::string& key) const;

    Mode mode_ = Mode::Idle;
    std::mt19937 generator_;
    int held_ = -1;
    std::size_t codesSeen_ = 0;
    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace tonvex
