/*
 * Turns the arguments of one log call into a printed line and, while the console is up, into a
 * call of the function registered for it. The registry is keyed by class name, so the log reaches
 * the console without including its header.
 */
#include "quillet/utils/debug/Trace.h"

#include <map>

#include "quillet/utils/debug/HideConsole.h"
#include "quillet/utils/debug/TcShow.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace quillet {

namespace {
constexpr const char* kConsoleClass = "korvan.quillet.utils.debug.TC";

std::map<std::string, ConsoleShow>& consoles() {
    static constinit rt::ServiceSlot<std::map<std::string, ConsoleShow>> slot;
    return slot.get();
}

bool isTag(const TraceValue& v) {
    const std::string& t = v.text();
    // The two ends may overlap: "||" is a tag that prints as "", "|||" one that prints as "|".
    return v.isText() && t.size() >= 2 && t.compare(0, 2, "||") == 0 &&
           t.compare(t.size() - 2, 2, "||") == 0;
}
}  // namespace

// An empty function removes the entry, so whatever traceLine finds can be called.
void registerConsoleShow(const std::string& className, ConsoleShow show) {
    if (show)
        consoles()[className] = std::move(show);
    else
        consoles().erase(className);
}

void traceLine(const std::vector<TraceValue>& args) {
    std::string tag;
    std::size_t first = 0;
    if (!args.empty() && isTag(args[0])) {
        const std::string& t = args[0].text();
        // Cuts one bar from each end: "||KFW||" has 7 characters, and the 5 from position 1 are
        // "|KFW|".
        tag = t.substr(1, t.size() - 2);
        first = 1;
    }
    std::vector<std::string> values;
    // The tag joins the first value without a space: "||KFW||", "a" and 5 print as "|KFW|a 5".
    std::string line = tag;
    for (std::size_t i = first; i < args.size(); ++i) {
        if (i > first) line += ' ';
        line += args[i].text();
        values.push_back(args[i].text());
    }
    if (!HideConsole.hides(tag)) rt::Log::write(line);

    if (!TcShow) return;
    auto it = consoles().find(kConsoleClass);
    // Nobody is registered, so the flag is cleared and later lines skip the lookup.
    if (it == consoles().end()) {
        TcShow = false;
        return;
    }
    ConsoleShow show = it->second;  // the console may re-register while it shows
    show(tag, values);
}

}  // namespace quillet
