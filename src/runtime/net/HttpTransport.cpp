/*
 * Holds the one transport shared by the loaders and creates a CurlTransport when it is first asked
 * for.
 */
#include "runtime/net/HttpTransport.h"

#include "runtime/net/CurlTransport.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::shared_ptr<HttpTransport>& slot() {
    static constinit ServiceSlot<std::shared_ptr<HttpTransport>> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::current() {
    // Installing null therefore brings the default back at the next call.
    if (!slot()) slot() = std::make_shared<CurlTransport>();
    return slot();
}

void HttpTransport::install(std::shared_ptr<HttpTransport> transport) {
    slot() = std::move(transport);
}

}  // namespace rt
