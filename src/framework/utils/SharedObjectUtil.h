#pragma once
#include <memory>
#include <optional>
#include <string>

namespace rt {
class SharedObject;
class Event;
}  // namespace rt

namespace framework {

// Names and writes the framework's local save objects: "DirevAruzi_<cut game name>_<name>" on
// the shared path "/".
class SharedObjectUtil {
public:
    static constexpr const char* PREFIX = "DirevAruzi";
    static constexpr const char* GLOBAL = "global";

    static void init(const std::string& cutGameName);
    // The game's own store, or null (with a line on the debug output) when the runtime refuses.
    static std::shared_ptr<rt::SharedObject> getLocal(const std::string& name);
    // A store shared by every game.
    static std::shared_ptr<rt::SharedObject> getGlobal(const std::string& name);
    // Writes `so` now; a write the runtime holds back is followed up by its status event.
    // Failures are logged and go no further.
    static void save(const std::shared_ptr<rt::SharedObject>& so);

    static const std::optional<std::string>& gameName() { return gameName_; }

    SharedObjectUtil() = delete;

private:
    static std::shared_ptr<rt::SharedObject> open(const std::string& fullName);
    static void onStatus(rt::Event& event);

    static inline std::optional<std::string> gameName_;
    static inline std::shared_ptr<rt::SharedObject> pending_;
};

}  // namespace framework
