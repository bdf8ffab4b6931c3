#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/database/scouting_report_index.h"
#include "model/people/scouting_report.h"
#include "platform/ptrarray.h"

namespace
{
// A list changed the ways the game changes one: reports put in by the database, marked
// deleted, slots reused, lists appended to by a load, another scout's report of the
// same player. Every answer is compared with a walk of the list.
class ScoutingReportIndex : public ::testing::Test
{
  protected:
    PTRARRAY list{10};
    std::vector<SCOUTING_REPORT*> owned;

    void TearDown() override
    {
        for (SCOUTING_REPORT* report : owned)
            delete report;
        reset_scouting_report_indexes();
    }
    SCOUTING_REPORT* make(int32_t player_id, int32_t scout_id)
    {
        auto* report = new SCOUTING_REPORT();
        report->player_id = player_id;
        report->scout_id = scout_id;
        owned.push_back(report);
        return report;
    }
    SCOUTING_REPORT* walk(int32_t player_id, int32_t scout_id) const
    {
        for (int32_t i = 0; i < list.count; ++i)
        {
            auto* report = static_cast<SCOUTING_REPORT*>(list.items[i]);
            if (report != nullptr && !report->is_deleted() && report->player_id == player_id &&
                (scout_id == 0 || report->scout_id == scout_id))
                return report;
        }
        return nullptr;
    }
    void expect_agrees(const char* step, std::vector<int32_t> players = {1, 2, 3, 4, 5, 6})
    {
        for (int32_t player : players)
            for (int32_t scout : {0, 7, 8})
                EXPECT_EQ(find_report_in_list(list, player, scout), walk(player, scout))
                    << step << ": player " << player << ", scout " << scout;
    }
};

TEST_F(ScoutingReportIndex, AnswersAsTheWalkOfTheListDoesThroughEveryChange)
{
    for (int32_t player = 1; player <= 4; ++player)
    {
        list.add(make(player, 7));
        note_report_put(list, list.count - 1);
    }
    expect_agrees("put in");
    static_cast<SCOUTING_REPORT*>(list.items[1])->deleted = 1;
    expect_agrees("marked deleted");
    list.items[1] = make(5, 7); // the deleted report's slot reused
    note_report_put(list, 1);
    expect_agrees("slot reused");
    list.add(make(6, 7)); // a load appends without telling
    expect_agrees("appended by a load");
    list.add(make(3, 8));
    list.items[2] = make(3, 8); // replaced in place without telling: the scout test walks
    expect_agrees("another scout's report");
    static_cast<SCOUTING_REPORT*>(list.items[0])->player_id = 9; // a remapped id
    expect_agrees("remapped");
}
TEST_F(ScoutingReportIndex, TheFirstDeletedSlotFollowsReusesAndAppends)
{
    for (int32_t player = 1; player <= 5; ++player)
        list.add(make(player, 7));
    EXPECT_EQ(find_first_deleted_report(list), -1);
    // A read game holds deleted reports: the list changed, so it is looked at afresh.
    auto* gone = make(8, 7);
    gone->deleted = 1;
    list.add(gone);
    static_cast<SCOUTING_REPORT*>(list.items[1])->deleted = 1;
    static_cast<SCOUTING_REPORT*>(list.items[3])->deleted = 1;
    list.add(make(9, 7));
    EXPECT_EQ(find_first_deleted_report(list), 1);
    list.items[1] = make(6, 7);
    note_report_put(list, 1);
    EXPECT_EQ(find_first_deleted_report(list), 3);
    list.add(make(10, 7));
    note_report_put(list, list.count - 1);
    EXPECT_EQ(find_first_deleted_report(list), 3);
    list.items[3] = make(11, 7);
    note_report_put(list, 3);
    EXPECT_EQ(find_first_deleted_report(list), 5);
    expect_agrees("after the reuses");
}
// Ids at the edges of the table by id, and far past it (a stray id the list's size does
// not cover), answer as the walk does, whether the list was read or put in report by
// report, and a put of a nearer slot for such an id moves its answer.
TEST_F(ScoutingReportIndex, IdsFarPastTheListAnswerAsTheWalkDoes)
{
    const std::vector<int32_t> ids = {0, -5, 1, 2, 1 << 30, INT32_MAX, 65575, 65576, 262149};
    for (int32_t id : ids)
        list.add(make(id, 7));
    list.add(make(1 << 30, 8));
    expect_agrees("read", ids);
    for (int32_t id : {INT32_MAX - 1, 1 << 29, 3})
    {
        list.add(make(id, 8));
        note_report_put(list, list.count - 1);
    }
    expect_agrees("put in", {0, -5, 1, 2, 3, 1 << 29, 1 << 30, INT32_MAX - 1, INT32_MAX, 65575, 65576});
    // The stray id's first report goes and a later slot takes its place.
    static_cast<SCOUTING_REPORT*>(list.items[4])->deleted = 1;
    expect_agrees("marked deleted", {1 << 30});
    list.items[4] = make(1 << 30, 8);
    note_report_put(list, 4);
    EXPECT_EQ(find_report_in_list(list, 1 << 30, 8), list.items[4]);
    expect_agrees("slot reused", ids);
}
// A list the database fills report by report from empty, a stray id among the first:
// as the list grows past it the index keeps answering as the walk does.
TEST_F(ScoutingReportIndex, AListFilledReportByReportAnswersAsTheWalkDoes)
{
    EXPECT_EQ(find_report_in_list(list, 1, 0), nullptr);
    const auto put = [&](int32_t player_id, int32_t scout_id)
    {
        list.add(make(player_id, scout_id));
        note_report_put(list, list.count - 1);
    };
    put(70000, 7);
    put(-5, 7);
    put(3, 7);
    expect_agrees("a few", {70000, -5, 3, 69999, 70001});
    for (int32_t player = 100; player < 1400; ++player)
        put(player, 7);
    put(70000, 8);
    put(69999, 8);
    expect_agrees("grown past the stray id", {70000, -5, 3, 69999, 70001, 100, 1399, 1400});
    static_cast<SCOUTING_REPORT*>(list.items[0])->deleted = 1;
    expect_agrees("its first report gone", {70000});
}
} // namespace
