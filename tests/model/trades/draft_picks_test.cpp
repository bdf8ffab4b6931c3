// Picks that change hands: how many a team owns in a round, and the records a trade or
// a free-agent compensation leaves.
#include <gtest/gtest.h>

#include "model/trades/draft.h"
#include "model/trades/traded_pick.h"

namespace draft_picks_test
{
TEST(DraftPicksTest, PicksOwnedInARound)
{
    DRAFT draft;
    draft.rounds = 3;
    draft.add_traded_pick(1, 2, 1, true);  // team 1's first-rounder to team 2
    draft.add_traded_pick(3, 2, 1, true);  // and team 3's
    draft.add_traded_pick(2, 1, 2, false); // a compensation pick, protected
    draft.add_traded_pick(4, 4, 3, true);  // names team 4 on both sides
    struct CASE
    {
        int32_t team;
        int32_t round;
        int32_t owned;
    };
    const CASE cases[] = {{1, 1, 0}, {2, 1, 3}, {3, 1, 0}, {4, 1, 1}, {1, 2, 2}, {2, 2, 0},
                          {4, 3, 0}, {1, 3, 1}, {1, 4, 0}, {1, 0, 0}, {2, -1, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(draft.count_picks_owned(c.team, c.round), c.owned) << c.team << " " << c.round;

    ASSERT_EQ(draft.traded_picks.count, 4);
    const TRADED_PICK* compensation = static_cast<const TRADED_PICK*>(draft.traded_picks.items[2]);
    EXPECT_EQ(compensation->from_team_id, 2);
    EXPECT_EQ(compensation->to_team_id, 1);
    EXPECT_EQ(compensation->round, 2);
    EXPECT_EQ(compensation->unprotected, 0);
    EXPECT_EQ(compensation->reserved, 0);
    EXPECT_EQ(static_cast<const TRADED_PICK*>(draft.traded_picks.items[0])->unprotected, 1);

}
} // namespace draft_picks_test
