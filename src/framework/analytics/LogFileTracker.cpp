/*
 * Writes each event as one line at the end of a log file. The constructor settles the path once;
 * trackEvent() then makes sure of the folder, rotates a large file, and opens, appends and closes
 * on every call. Failures to open or write are only logged, so the game carries on without the
 * record.
 */
#include "framework/analytics/LogFileTracker.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "runtime/system/DataFolder.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "runtime/utils/Numbers.h"

namespace analytics {

namespace {
// One field of a line: tabs and line breaks would split the record.
std::string field(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string isoTime(double epochMs) {
    std::time_t t = static_cast<std::time_t>(epochMs / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

LogFileTracker::LogFileTracker(std::string trackingId, std::string file)
    : trackingId_(std::move(trackingId)), file_(std::move(file)) {
    // With no data folder either, the path stays empty and trackEvent() drops every event.
    if (file_.empty()) {
        std::string folder = rt::DataFolder::path();
        if (!folder.empty()) file_ = folder + "/analytics.log";
    }
}

void LogFileTracker::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label, double value) {
    if (file_.empty()) return;
    std::size_t slash = file_.rfind('/');
    if (slash != std::string::npos && !rt::DataFolder::ensure(file_.substr(0, slash))) return;
    struct stat st {};
    // The size is tested before appending, so a file can pass kMaxBytes by its last line and is
    // moved aside at the next event. The rename replaces an earlier ".1", which leaves one old
    // file at most.
    if (::stat(file_.c_str(), &st) == 0 && st.st_size > kMaxBytes)
        std::rename(file_.c_str(), (file_ + ".1").c_str());
    std::FILE* out = std::fopen(file_.c_str(), "a");
    if (!out) {
        rt::Log::write("analytics: cannot open " + file_);
        return;
    }
    // The time is UTC in whole seconds: 1500 ms gives 1970-01-01T00:00:01Z. Text fields go through
    // field() so that a line keeps its six columns.
    std::string line = isoTime(rt::MainLoop::instance().clock().wallMs()) + '\t' +
                       field(trackingId_) + '\t' + field(category) + '\t' + field(action) + '\t' +
                       field(label) + '\t' + rt::numberToString(value) + '\n';
    if (std::fputs(line.c_str(), out) < 0) rt::Log::write("analytics: cannot write " + file_);
    std::fclose(out);
}

}  // namespace analytics
