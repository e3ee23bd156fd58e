#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/SaveStore.h"

namespace rt {

// A local save object: a key-value record kept between runs of the program.
//
// There is one live object per (name, path) for the whole process: opening it again gives the
// same record, unsaved changes included, also after close(). `data()` is a JSON object whose
// values are texts, numbers (integers stay integers), booleans, arrays, nested objects and
// dates (see makeDate). Records the program has changed but not flushed are written by
// flushAll(), which the backends call when the program ends.
class SharedObject : public EventDispatcher {
    struct Token {};

public:
    static constexpr const char* FLUSHED = "flushed";
    static constexpr const char* PENDING = "pending";
    static constexpr const char* FLUSH_SUCCESS = "SharedObject.Flush.Success";
    static constexpr const char* FLUSH_FAILED = "SharedObject.Flush.Failed";

    // The live object for (name, path), read from the store on first use. A missing record
    // starts empty; a corrupt one (also one nested deeper than Json::MAX_DEPTH) starts empty
    // with a log line. Null when the store refuses or
    // the name is empty. The default path is the movie's own; "/" is shared by every movie.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name,
                                                  const std::string& localPath = "");

    // The store in use; the default keeps records in memory (headless runs). The window
    // backend installs a FileSaveStore. Installing a store forgets every live object.
    static void setStore(std::shared_ptr<SaveStore> store);
    static std::shared_ptr<SaveStore> store();

    // Writes every live object whose record differs from what was last written. Failures are
    // logged; nothing is thrown.
    static void flushAll();
    // Forgets every live object without writing (tests simulate a restart with it).
    static void forgetAll();

    SharedObject(Token, std::string name, std::string path, std::string key, nlohmann::json data);

    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Writes the record now: FLUSHED, or PENDING when the store asks for time (a "netStatus"
    // event with FLUSH_SUCCESS or FLUSH_FAILED follows on the main loop). A failed write, or a
    // record that code replaced by something other than an object or nested deeper than
    // Json::MAX_DEPTH, throws std::runtime_error and leaves the record in memory unchanged.
    std::string flush(int minDiskSpace = 0);
    // Ends this use of the object; the live record stays for the next getLocal.
    void close() {}
    // Empties the record and deletes what is stored.
    void clear();

    // A date value (milliseconds since the epoch) and its reading; nothing for other values.
    static nlohmann::json makeDate(double epochMs);
    static std::optional<double> dateOf(const nlohmann::json& value);

private:
    static nlohmann::json parseRecord(const std::string& text, const std::string& what);
    void reportPending(bool written, const std::string& text);

    std::string name_, path_, key_;
    nlohmann::json data_;
    std::string lastWritten_;  // the record as last read or written, in stored form
};

}  // namespace rt
