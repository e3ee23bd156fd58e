#pragma once
#include <functional>
#include <optional>
#include <string>

namespace rt {

// Where save objects live. Keys are safe file names made by SharedObject (see SaveName).
class SaveStore {
public:
    enum class WriteResult { Written, Pending, Failed };
    // The outcome of a pending write, reported later on the main loop.
    using PendingDone = std::function<void(bool written)>;

    virtual ~SaveStore() = default;

    // The stored text for `key`: "" when nothing is stored yet, nothing when the store refuses
    // to open it.
    virtual std::optional<std::string> read(const std::string& key) = 0;
    // Writes `text` for `key`. Pending means the store has not decided yet; `done` then runs
    // once on the main loop with the outcome.
    virtual WriteResult write(const std::string& key, const std::string& text,
                              PendingDone done) = 0;
    // Deletes what is stored for `key` (a missing entry is not an error).
    virtual void remove(const std::string& key) = 0;
};

}  // namespace rt
