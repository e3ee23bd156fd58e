/*
 * Keeps each save as one file in folder_, named by its key. read(), write() and remove() get their
 * path from fileFor(), whose empty answer means the key or folder cannot be used, and then they
 * touch no file. read() returns nullopt for that case alone; a missing, unreadable or oversized
 * file gives an empty string, so the caller starts afresh. write() completes before it returns, so
 * it never answers Pending and does not use its callback.
 */
#include "runtime/net/FileSaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "runtime/system/DataFolder.h"
#include "runtime/system/Log.h"

namespace rt {

namespace {

std::string errnoText() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take only part of the text. If it takes 4096 of 10000 bytes, the next round
        // starts at byte 4096 with 5904 left.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A key is a single plain file name; anything else is refused outright.
bool safeKey(const std::string& key) {
    // A leading dot is refused, which also keeps keys apart from the temporary files, whose names
    // start with one. The length limit leaves room for their extra characters: a key of 200 gives
    // a temporary name of 208.
    return !key.empty() && key != "." && key != ".." && key[0] != '.' &&
           key.find('/') == std::string::npos && key.find('\0') == std::string::npos &&
           key.size() <= 200;
}

}  // namespace

FileSaveStore::FileSaveStore(std::string folder)
    : folder_(folder.empty() ? DataFolder::path() : std::move(folder)) {}

std::string FileSaveStore::fileFor(const std::string& key) const {
    if (folder_.empty() || !safeKey(key)) {
        Log::write("save " + key + ": no usable file name or data folder");
        return "";
    }
    return folder_ + "/" + key;
}

std::optional<std::string> FileSaveStore::read(const std::string& key) {
    std::string file = fileFor(key);
    if (file.empty()) return std::nullopt;
    // With O_NOFOLLOW the open fails if the file itself is a symbolic link.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // No file yet is the normal state before a first save, so it is not logged.
        if (errno == ENOENT) return std::string();
        Log::write("save " + file + " cannot be opened: " + errnoText() + "; starting empty");
        return std::string();
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::write("save " + file + " cannot be read: " + errnoText() + "; starting empty");
            // Part of a save is dropped, so the caller never gets a truncated text.
            text.clear();
            break;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // Checked after each block, so memory use stays within one 64 KiB buffer of the limit
        // however large the file is.
        if (text.size() > kMaxFileBytes) {
            Log::write("save " + file + " is too large; starting empty");
            text.clear();
            break;
        }
    }
    ::close(fd);
    if (text.empty()) Log::write("save " + file + " is empty; starting empty");
    return text;
}

SaveStore::WriteResult FileSaveStore::write(const std::string& key, const std::string& text,
                                            PendingDone) {
    std::string file = fileFor(key);
    if (file.empty() || !DataFolder::ensure(folder_)) return WriteResult::Failed;
    std::string tmpl = folder_ + "/." + key + ".XXXXXX";
    // mkstemp() writes the chosen name over the X characters, so it needs a writable,
    // zero-terminated copy.
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        Log::write("save " + file + ": cannot create a temporary file: " + errnoText());
        return WriteResult::Failed;
    }
    const std::string tmpName(tmp.data());
    const char* failed = nullptr;
    if (!writeAll(fd, text))
        failed = "write";
    else if (::fsync(fd) != 0)
        failed = "sync";
    // Saved before close() can overwrite it; it is used only when a step has failed.
    int err = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        err = errno;
    }
    // Reached only after the data is synced and closed, so the name never moves to a file whose
    // contents may still be lost.
    if (!failed && ::rename(tmpName.c_str(), file.c_str()) != 0) {
        failed = "rename";
        err = errno;
    }
    if (failed) {
        Log::write("save " + file + ": " + failed + " failed: " + std::strerror(err) +
                   "; the old file is kept");
        ::unlink(tmpName.c_str());
        return WriteResult::Failed;
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so trouble with the folder is at most logged and the write
    // still counts.
    if (dir >= 0) {
        if (::fsync(dir) != 0) Log::write("save " + file + ": folder sync failed: " + errnoText());
        ::close(dir);
    }
    return WriteResult::Written;
}

void FileSaveStore::remove(const std::string& key) {
    std::string file = fileFor(key);
    if (!file.empty() && ::unlink(file.c_str()) != 0 && errno != ENOENT)
        Log::write("save " + file + " cannot be deleted: " + errnoText());
}

}  // namespace rt
