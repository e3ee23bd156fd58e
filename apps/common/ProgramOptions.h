/*
 * Programs register handlers by option name, and parsing walks the arguments once, calling the
 * handler for each name it finds. Handlers write straight into the caller's variables, so results
 * appear there while the return value says only whether to stop. Registration must come before
 * parsing, and whatever the handlers refer to must still be alive then. Options handled before a
 * failure keep their effect.
 */
#pragma once
// The command-line options the programs share (window size, headless frames, screenshot) and a
// small parser for them and each program's own. Header-only: apps/common makes no program.
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace programs {

struct WindowOptions {
    // Zero means the option was not given, since the parser accepts only 1 to 16384.
    int width = 0;
    int height = 0;
    std::optional<int> headlessFrames;
    std::string screenshot;
};

// `text` as a whole decimal number in min..max, or none.
inline std::optional<int> parseCount(std::string_view text, int min, int max) {
    // from_chars skips no spaces and takes no plus sign. Empty or overflowing text sets `ec`, and
    // "12px" stops at the 'p', short of the end, so each gives none.
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

class OptionParser {
public:
    using Flag = std::function<void()>;
    // False when the value is refused.
    using Value = std::function<bool(std::string_view)>;

    OptionParser(std::string program, std::string usage, std::string version)
        : program_(std::move(program)), usage_(std::move(usage)), version_(std::move(version)) {}

    // Registering a name again replaces its earlier handler.
    void flag(const std::string& name, Flag f) { flags_[name] = std::move(f); }
    void value(const std::string& name, Value v) { values_[name] = std::move(v); }

    // --width, --height, --headless-frames and --screenshot into `o`.
    void windowOptions(WindowOptions& o) {
        // The returned handler holds a reference to the field itself, and a refused number leaves
        // that field as it was.
        auto count = [](int& out, int min, int max) {
            return [&out, min, max](std::string_view v) {
                auto n = parseCount(v, min, max);
                if (n) out = *n;
                return n.has_value();
            };
        };
        value("--width", count(o.width, 1, 16384));
        value("--height", count(o.height, 1, 16384));
        value("--headless-frames", [&o](std::string_view v) {
            // Zero frames is accepted and still counts as given, because the optional then holds
            // 0.
            o.headlessFrames = parseCount(v, 0, 1000000);
            return o.headlessFrames.has_value();
        });
        value("--screenshot", [&o](std::string_view v) {
            o.screenshot = v;
            return true;
        });
        screenshotNeedsFrames_ = &o;
    }

    // Returns the exit code to stop with (0 after --help or --version), or none to run.
    std::optional<int> parse(int argc, char** argv) const {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--help") {
                std::fputs(usage_.c_str(), stdout);
                return 0;
            }
            if (arg == "--version") {
                std::printf("%s %s\n", program_.c_str(), version_.c_str());
                return 0;
            }
            // Flags are looked up first, so a name registered as both would act as a flag and
            // consume no value.
            if (auto f = flags_.find(arg); f != flags_.end()) {
                f->second();
                continue;
            }
            auto v = values_.find(arg);
            if (v == values_.end()) {
                std::fprintf(stderr, "%s: unknown option '%s'\n%s", program_.c_str(), argv[i],
                             usage_.c_str());
                return 2;
            }
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: %s needs a value\n", program_.c_str(), argv[i]);
                return 2;
            }
            // The next argument is taken as the value even if it looks like an option:
            // "--screenshot --help" names a file "--help".
            if (!v->second(argv[i + 1])) {
                std::fprintf(stderr, "%s: bad value '%s' for %s\n", program_.c_str(), argv[i + 1],
                             argv[i]);
                return 2;
            }
            ++i;
        }
        // Checked after the loop so that the two options may come in either order.
        if (screenshotNeedsFrames_ && !screenshotNeedsFrames_->screenshot.empty() &&
            !screenshotNeedsFrames_->headlessFrames) {
            std::fprintf(stderr, "%s: --screenshot needs --headless-frames\n", program_.c_str());
            return 2;
        }
        return std::nullopt;
    }

private:
    std::string program_, usage_, version_;
    std::map<std::string, Flag> flags_;
    std::map<std::string, Value> values_;
    // Stays null unless windowOptions() was called, which turns the screenshot check off.
    const WindowOptions* screenshotNeedsFrames_ = nullptr;
};

}  // namespace programs
