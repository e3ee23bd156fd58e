#pragma once
#include <map>
#include <string>

namespace direvaruzi {

// The portal's answer to an upload: `xml` holds a document whose `result` element has the
// uploaded item's `id` and `type`; `extra` carries any further fields, which callers only log.
struct UploadAnswer {
    bool success = false;
    std::string xml;
    std::string errorMessage;
    std::map<std::string, std::string> extra;
};

}  // namespace direvaruzi
