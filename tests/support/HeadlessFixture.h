#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/headless/HeadlessRuntime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/TestOutput.h"

// A test with a fresh headless runtime: a 700 x 510 stage at 30 frames per second, a virtual
// clock at 0, an empty main loop, a seeded random source and captured log lines. On failure the
// captured log is printed, since it often says why.
class HeadlessFixture : public testing::Test {
protected:
    void SetUp() override {
        runtime_ = std::make_unique<headless::HeadlessRuntime>();
        runtime_->seedRandom(12345);
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& line : runtime_->logLines()) std::cerr << "[log] " << line << "\n";
        }
        runtime_.reset();
    }

    headless::HeadlessRuntime& runtime() { return *runtime_; }
    rt::Stage& stage() { return runtime_->stage(); }

    // Where tests write pictures (see TestOutput.h).
    static std::filesystem::path outputPath(const std::string& fileName) {
        return testsupport::outputPath(fileName);
    }

private:
    std::unique_ptr<headless::HeadlessRuntime> runtime_;
};
