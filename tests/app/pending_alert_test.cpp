#include <gtest/gtest.h>

#include "app/pending_alert.h"

namespace pending_alert_test
{
class PendingNoticeTest : public ::testing::Test
{
  protected:
    void SetUp() override { reset_pending_alert(); }
    void TearDown() override { reset_pending_alert(); }
};

TEST_F(PendingNoticeTest, TheFirstNoticeStandsUntilShown)
{
    EXPECT_FALSE(is_notice_pending());
    EXPECT_TRUE(raise_pending_notice("Draft waiting", NOTICE_PAGE_DRAFT, 100, 4));
    EXPECT_FALSE(raise_pending_notice("Roster too big", NOTICE_PAGE_TEAM, 7, 0));
    EXPECT_FALSE(raise_pending_alert("Mail", 6));
    const PENDING_ALERT& notice = get_pending_alert();
    EXPECT_TRUE(is_notice_pending());
    EXPECT_STREQ(notice.text.c_str(), "Draft waiting");
    EXPECT_EQ(notice.page, NOTICE_PAGE_DRAFT);
    EXPECT_EQ(notice.object_id, 100);
    EXPECT_EQ(notice.kind, 4);

    reset_pending_alert();
    EXPECT_FALSE(is_notice_pending());
    EXPECT_EQ(notice.page, NOTICE_PAGE_NONE);
    EXPECT_EQ(notice.object_id, 0);
    EXPECT_TRUE(raise_pending_alert("Mail", 6));
    EXPECT_EQ(notice.page, NOTICE_PAGE_NONE);
    EXPECT_EQ(notice.kind, 6);
}
} // namespace pending_alert_test
