#include <gtest/gtest.h>

#include "tonvex/gameengine/ai/AIEvent.h"

namespace {

// A re-dispatched synthetic key is cloned by the runtime; losing the code would turn every
// second press of a computer player into a no-op.
TEST(AIEvent, CloneKeepsTheCodeAndTextNamesTheClass) {
    tonvex::AIEvent e(tonvex::AIEvent::key_Down, 3);
    auto copy = std::dynamic_pointer_cast<tonvex::AIEvent>(e.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "_keyDown");
    EXPECT_EQ(copy->code, 3);
    EXPECT_EQ(e.toString(),
              "[AiEvent type=\"_keyDown\" bubbles=false cancelable=false eventPhase=2 code=3]");
}

}  // namespace
