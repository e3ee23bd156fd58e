#pragma once
#include "runtime/net/SaveStore.h"

namespace rt {

// Save objects as files in one folder, each written atomically: a temporary file in the same
// folder is written, synced and renamed over the old one, so a crash leaves the old or the new
// file, never a torn one. Every failed step is logged.
class FileSaveStore : public SaveStore {
public:
    // Files go to `folder`; by default the user's data folder.
    explicit FileSaveStore(std::string folder = "");

    std::optional<std::string> read(const std::string& key) override;
    WriteResult write(const std::string& key, const std::string& text, PendingDone done) override;
    void remove(const std::string& key) override;

    const std::string& folder() const { return folder_; }
    // Files larger than this read as corrupt.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

private:
    std::string fileFor(const std::string& key) const;
    std::string folder_;
};

}  // namespace rt
