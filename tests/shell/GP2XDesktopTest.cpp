// The desktop variant of the console layer.
#include "GP2X.h"

#include <gtest/gtest.h>

TEST(GP2XTest, DesktopHasNoHardware)
{
    EXPECT_FALSE(OpenGP2XRegisters());
    EXPECT_EQ(nullptr, GP2XRegisters());
    EXPECT_FALSE(LoadMMUHack());
}
