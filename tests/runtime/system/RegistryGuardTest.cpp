// The guard TestMain puts around every test: what a test registers must be gone afterwards and
// what was there before must be back, replaced entries included.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/ClassRegistry.h"
#include "support/RegistryGuard.h"

namespace {

// A named factory, so that both symbols below can be registered with the same function.
std::shared_ptr<rt::DisplayObject> sprite() {
    return std::make_shared<rt::Sprite>();
}

TEST(RegistryGuard, PutsEveryRegistryBackAsItWas) {
    // These three entries exist before the inner guard is made, so they belong to the state it has
    // to bring back.
    rt::Library::registerSymbol("guardKept", sprite);
    rt::SoundLibrary::registerPcm("guardKept", {1, 2}, 1, 44100);
    rt::ClassRegistry::registerClass<>("guard.Kept", [] { return std::make_shared<rt::Object>(); });
    {
        // Lives only to the end of this block; the checks after it see the registries once its
        // destructor has run.
        testsupport::RegistryGuard guard;
        rt::Library::registerSymbol("guardAdded", sprite);
        // Removing an entry is a different change from adding one: the guard has to put this
        // symbol back, not just drop new names.
        rt::Library::unregisterSymbol("guardKept");
        rt::SoundLibrary::registerPcm("guardAdded", {1}, 1, 44100);
        // Replaces two samples with three under the same name. Checking only that the name exists
        // would miss this, so the sample count is compared below.
        rt::SoundLibrary::registerPcm("guardKept", {9, 9, 9}, 1, 44100);
        rt::ClassRegistry::registerClass<>("guard.Added",
                                           [] { return std::make_shared<rt::Object>(); });
    }
    EXPECT_FALSE(rt::Library::has("guardAdded"));
    EXPECT_TRUE(rt::Library::has("guardKept"));
    EXPECT_FALSE(rt::SoundLibrary::has("guardAdded"));
    // Stops the test here if the sound is gone, since the next line dereferences the result.
    ASSERT_TRUE(rt::SoundLibrary::find("guardKept"));
    EXPECT_EQ(rt::SoundLibrary::find("guardKept")->samples.size(), 2u);
    EXPECT_FALSE(rt::ClassRegistry::has("guard.Added"));
    EXPECT_TRUE(rt::ClassRegistry::has("guard.Kept"));
}

}  // namespace
