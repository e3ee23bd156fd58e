#include "runtime/system/ClassRegistry.h"

namespace rt {

ClassRegistry::Table& ClassRegistry::table() {
    static std::map<std::string, std::any> t;
    return t;
}

}  // namespace rt
