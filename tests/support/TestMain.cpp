#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/RegistryGuard.h"

namespace {

// One registry guard per running suite and per running test: each leaves the registries as it
// found them, whatever order the tests run in.
class RegistryRestorer : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { push(); }
    void OnTestStart(const ::testing::TestInfo&) override { push(); }
    void OnTestEnd(const ::testing::TestInfo&) override { pop(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { pop(); }

    void push() { guards_.push_back(std::make_unique<testsupport::RegistryGuard>()); }
    void pop() {
        if (!guards_.empty()) guards_.pop_back();
    }
    std::vector<std::unique_ptr<testsupport::RegistryGuard>> guards_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegistryRestorer);
    return RUN_ALL_TESTS();
}
