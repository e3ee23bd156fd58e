#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/system/ServiceSlot.h"

namespace {

// Says when it goes, on stderr, where a death test reads it.
template <char Name>
struct Noisy {
    int uses = 0;
    ~Noisy() { std::fprintf(stderr, "drop %c\n", Name); }
};

constinit rt::ServiceSlot<Noisy<'a'>> slotA;
constinit rt::ServiceSlot<Noisy<'b'>> slotB;
constinit rt::ServiceSlot<Noisy<'c'>> slotC;
constinit rt::ServiceSlot<std::string> text;

// A value made by the slot's first use, kept until reset, then made fresh.
TEST(ServiceSlot, OneValueUntilResetThenAFreshOne) {
    text.get() = "filled";
    EXPECT_EQ(&text.get(), &text.get());
    EXPECT_EQ(text.get(), "filled");
    text.reset();
    EXPECT_EQ(text.get(), "");
}

// Values go the last used first, whether a test resets everything or the program exits; a slot
// used during the walk still works. Each run is a child process, so this program's own slots
// are left as they are.
TEST(ServiceSlotDeathTest, ValuesGoInReverseOrderOfFirstUse) {
    EXPECT_EXIT(
        {
            slotB.get().uses++;
            slotA.get().uses++;
            slotB.get().uses++;
            rt::ServiceSlots::resetAll();
            std::fprintf(stderr, "reset\n");
            if (slotA.get().uses != 0) std::_Exit(1);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "drop a\ndrop b\nreset");
    EXPECT_EXIT(
        {
            slotC.get();
            slotA.get();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "drop a\ndrop c\n");
}

}  // namespace
