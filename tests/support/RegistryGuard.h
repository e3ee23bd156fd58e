#pragma once
#include <utility>

#include "runtime/display/Library.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/ClassRegistry.h"

namespace testsupport {

// Puts the symbol, sound and class registries back as they were when it was made, so what one
// test registers cannot make a later one pass. TestMain holds one around every test suite and
// every test.
class RegistryGuard {
public:
    RegistryGuard()
        : symbols_(rt::Library::snapshot()),
          sounds_(rt::SoundLibrary::snapshot()),
          classes_(rt::ClassRegistry::snapshot()) {}
    ~RegistryGuard() {
        rt::Library::restore(std::move(symbols_));
        rt::SoundLibrary::restore(std::move(sounds_));
        rt::ClassRegistry::restore(std::move(classes_));
    }
    RegistryGuard(const RegistryGuard&) = delete;
    RegistryGuard& operator=(const RegistryGuard&) = delete;

private:
    rt::Library::Table symbols_;
    rt::SoundLibrary::Table sounds_;
    rt::ClassRegistry::Table classes_;
};

}  // namespace testsupport
