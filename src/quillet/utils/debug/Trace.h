#pragma once
#include <functional>
#include <string>
#include <vector>

#include "quillet/utils/debug/TraceValue.h"

namespace quillet {

// The program's log. A first argument that is text of the form "||name||" is the tag, printed
// with one bar less on each side ("|KFW|"); the values follow, each in its text form, joined by
// one space. HideConsole filters the printed lines; while TcShow is on, every line also goes to
// the debug console, filtered or not.
void traceLine(const std::vector<TraceValue>& args);

template <class... Args>
void Trace(const Args&... args) {
    traceLine(std::vector<TraceValue>{TraceValue(args)...});
}

// The debug console's entry point, as its class registers it under its qualified name
// ("korvan.quillet.utils.debug.TC"): it gets the printed tag ("" for none) and the value texts.
using ConsoleShow =
    std::function<void(const std::string& tag, const std::vector<std::string>& values)>;
void registerConsoleShow(const std::string& className, ConsoleShow show);

}  // namespace quillet
