// Test entry: every test runs on a headless platform of its own.
#include <gtest/gtest.h>

#include "tests/support/testplatform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new dravo_test::FreshPlatformListener);
    return RUN_ALL_TESTS();
}
