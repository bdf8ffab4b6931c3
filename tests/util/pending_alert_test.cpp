#include <gtest/gtest.h>

#include "util/pending_alert.h"

namespace pending_alert_test
{
TEST(PendingAlert, FirstNoticeWinsWithItsPageUntilShown)
{
    reset_pending_alert();
    EXPECT_FALSE(is_pending_alert());
    EXPECT_TRUE(raise_pending_notice("Please submit your protection list.", 3, 12, 4));
    // A later notice, with or without a page, never replaces a pending one.
    EXPECT_FALSE(raise_pending_alert("later", 6));
    EXPECT_FALSE(raise_pending_notice("later", 28, 1, 0));
    const PENDING_ALERT& alert = get_pending_alert();
    EXPECT_TRUE(is_pending_alert());
    EXPECT_STREQ(alert.text.c_str(), "Please submit your protection list.");
    EXPECT_EQ(alert.page_id, 3);
    EXPECT_EQ(alert.object_id, 12);
    EXPECT_EQ(alert.kind, 4);

    reset_pending_alert();
    EXPECT_FALSE(is_pending_alert());
    EXPECT_EQ(alert.page_id, 0);
    EXPECT_EQ(alert.object_id, 0);
    EXPECT_TRUE(raise_pending_alert("plain", 6));
    EXPECT_EQ(get_pending_alert().page_id, 0);
    reset_pending_alert();
}
} // namespace pending_alert_test

#include "util/auto_play_stop.h"

namespace pending_alert_test
{
// A text is told once until the date moves on, whichever road it comes by: a notice, a
// stop request, or a stop joined into another notice's box.
TEST(PendingAlert, ATextIsToldOnceUntilTheDateMovesOn)
{
    reset_pending_alert();
    reset_auto_play_stop_request();
    const char* injury = "Ann Able (Alpha) suffered an injury. He is out for at least 7 months.";
    EXPECT_TRUE(raise_pending_notice(injury, NOTICE_PAGE_PLAYER, 5, 0));
    get_pending_alert().pending = false;
    get_pending_alert().page_id = 0;
    EXPECT_FALSE(raise_pending_notice(injury, NOTICE_PAGE_PLAYER, 5, 0));
    EXPECT_FALSE(is_pending_alert());
    EXPECT_EQ(get_pending_alert().page_id, NOTICE_PAGE_PLAYER) << "its page opens again without the box";
    get_pending_alert().page_id = 0;
    EXPECT_FALSE(raise_auto_play_stop_request(injury, AUTO_PLAY_STOP_INJURY, 5));
    EXPECT_FALSE(get_auto_play_stop_request().pending);

    // A stop joined into a waiting box counts as told.
    const char* second = "Bob Baker (Alpha) suffered an injury. He is out for at least 2 weeks.";
    EXPECT_TRUE(raise_auto_play_stop_request(second, AUTO_PLAY_STOP_INJURY, 6));
    EXPECT_TRUE(raise_pending_alert("You have received a personal message!", 0));
    EXPECT_TRUE(hand_auto_play_stop_to_alert());
    EXPECT_NE(get_pending_alert().text.find(second), -1);
    get_pending_alert().pending = false;
    EXPECT_FALSE(raise_auto_play_stop_request(second, AUTO_PLAY_STOP_INJURY, 6));
    EXPECT_FALSE(raise_pending_alert("You have received a personal message!", 0));

    forget_told_notices();
    EXPECT_TRUE(raise_pending_notice(injury, NOTICE_PAGE_PLAYER, 5, 0));
    reset_pending_alert();
    reset_auto_play_stop_request();
}
} // namespace pending_alert_test
