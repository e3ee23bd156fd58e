/*
 * Imitates a save store in memory, with switches that choose how it answers. An unknown key reads
 * as an empty string, while nullopt is kept for a refused open.
 */
#include "runtime/net/MemorySaveStore.h"

#include "runtime/system/MainLoop.h"

namespace rt {

std::optional<std::string> MemorySaveStore::read(const std::string& key) {
    if (refuseOpen_) return std::nullopt;
    auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : it->second;
}

SaveStore::WriteResult MemorySaveStore::write(const std::string& key, const std::string& text,
                                              PendingDone done) {
    // Tested before full_, so a full store still queues writes while this switch is on.
    if (pendingWrites_) {
        pending_.push_back({key, text, std::move(done)});
        return WriteResult::Pending;
    }
    if (full_) return WriteResult::Failed;
    entries_[key] = text;
    return WriteResult::Written;
}

bool MemorySaveStore::resolvePending(bool written) {
    if (pending_.empty()) return false;
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (written) entries_[p.key] = p.text;
    // Posted, not called here, so the callback runs after the text is stored and the queue
    // updated.
    if (p.done) MainLoop::instance().post([done = std::move(p.done), written] { done(written); });
    return true;
}

}  // namespace rt
