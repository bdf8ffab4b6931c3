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
