/*
 * Checks that error and question boxes reach the installed hooks, and that a batch scope drops
 * repeated errors and leaves questions unanswered. RECORDING_HOOKS stands in for the real boxes
 * and keeps what it was given.
 */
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

TEST(AppHooks, TheFallbackShowsNoBoxAndABatchAsksNobody)
{
    // Must run before RECORDING_HOOKS is created, while the fallback is still in charge.
    EXPECT_EQ(MSGBOX_ANSWER_NONE, app_msgbox("Question", "Nobody installed a box", MSGBOX_YES_NO));
    RECORDING_HOOKS hooks;
    // The single queued answer is not used up by the question inside the batch, so it is still
    // there for the last one.
    hooks.answers = {MSGBOX_ANSWER_YES};
    {
        APP_BATCH_SCOPE outer;
        {
            APP_BATCH_SCOPE inner;
            error_msgbox("A - one");
            error_msgbox("A - one");
        }
        // The inner scope's end does not forget what the outer run showed.
        error_msgbox("A - one");
        error_msgbox("B - two");
        EXPECT_EQ(MSGBOX_ANSWER_NONE, app_msgbox("Question", "Go on?", MSGBOX_YES_NO));
        EXPECT_TRUE(is_in_batch_scope());
    }
    EXPECT_FALSE(is_in_batch_scope());
    EXPECT_EQ((std::vector<std::string>{"A - one", "B - two"}), hooks.errors);
    // \"A - one\" is raised three times and shown once, which leaves two repeats.
    EXPECT_EQ(2, get_batch_repeated_error_count());
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(MSGBOX_ANSWER_YES, app_msgbox("Question", "Go on?", MSGBOX_YES_NO)) << "outside a batch the box asks";
}
