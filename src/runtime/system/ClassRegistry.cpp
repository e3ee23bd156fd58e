#include "runtime/system/ClassRegistry.h"

namespace rt {

std::map<std::string, std::any>& ClassRegistry::table() {
    static std::map<std::string, std::any> t;
    return t;
}

}  // namespace rt
