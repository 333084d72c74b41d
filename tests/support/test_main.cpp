// Test entry: every test binary runs on the headless platform.
#include <gtest/gtest.h>

#include "tests/support/testplatform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new dravo_test::HeadlessEnvironment);
    return RUN_ALL_TESTS();
}
