// A test with a fresh world of its own, which fails if anything in that world faulted.
#pragma once

#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TakeFaults(), std::vector<std::string>()); }

    // Makes objects from a piece of content.
    static engine::Ref<engine::Object> Make(const std::string& yaml) {
        return engine::Instantiate(engine::Data::Parse(yaml, "test.yaml"));
    }

    // The faults so far, which then no longer fail the test.
    static std::vector<std::string> TakeFaults() {
        std::vector<std::string> faults = engine::Log::Faults();
        engine::Log::ClearFaults();
        return faults;
    }

    engine::World world;
};
