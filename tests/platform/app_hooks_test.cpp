#include "common/recording_hooks.h"

#include <gtest/gtest.h>

TEST(AppHooks, ErrorBoxReachesInstalledHooksAndRejectsEmptyText)
{
    RECORDING_HOOKS hooks;
    error_msgbox("CLASS::method - problem");
    error_msgbox("");
    error_msgbox(nullptr);
    ASSERT_EQ(hooks.errors.size(), 3u);
    EXPECT_EQ(hooks.errors[0], "CLASS::method - problem");
    EXPECT_EQ(hooks.errors[1], "error_msgbox() called with invalid parameters!");
    EXPECT_EQ(hooks.errors[2], "error_msgbox() called with invalid parameters!");
}
