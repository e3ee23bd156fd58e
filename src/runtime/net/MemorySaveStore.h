#pragma once
#include <map>
#include <vector>

#include "runtime/net/SaveStore.h"

namespace rt {

// Save objects kept in memory (headless runs and tests), with switches for the store's
// refusals: refusing to open, being full, and leaving writes pending until told.
class MemorySaveStore : public SaveStore {
public:
    std::optional<std::string> read(const std::string& key) override;
    WriteResult write(const std::string& key, const std::string& text, PendingDone done) override;
    void remove(const std::string& key) override { entries_.erase(key); }

    void setRefuseOpen(bool refuse) { refuseOpen_ = refuse; }
    void setFull(bool full) { full_ = full; }
    void setPendingWrites(bool pending) { pendingWrites_ = pending; }
    // Decides the oldest pending write: stores its text when `written`, then reports it on the
    // main loop. False when none is pending.
    bool resolvePending(bool written);

    // Direct access to the stored texts (to plant corrupt data in tests).
    std::map<std::string, std::string>& entries() { return entries_; }

private:
    struct Pending {
        std::string key, text;
        PendingDone done;
    };
    std::map<std::string, std::string> entries_;
    std::vector<Pending> pending_;
    bool refuseOpen_ = false;
    bool full_ = false;
    bool pendingWrites_ = false;
};

}  // namespace rt
