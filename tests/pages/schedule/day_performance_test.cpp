// Performance of the Day on a fixture day: the scores, the lines and results, which
// lines are rated, the boxes on the schedule page and the players' working totals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include <algorithm>
#include <tuple>
#include "gui/widgets/wm_button.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "pages/schedule/day_performance.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

// Each test files batting and pitching lines on real players of the generated database, then has
// the rating code or a page read them back. SetUp collects the games of the day and empties the
// game lines of the players, so a rating can come only from lines a test adds. Players are taken
// through player_of, which never hands out the same one twice within a test, and find looks a
// player up in the rated result.
class DayPerformanceTest : public SchedulePagesTest
{
  protected:
    CALENDAR_DATE day = make_date(10, 4, 2010);
    std::vector<SCHEDULED_GAME*> day_games;
    std::vector<PLAYER*> used;

    // The base SetUp has to run first, because it provides the world and database read here. The
    // tests index day_games[0] and day_games[1] without checking, so the size assertion guards
    // them: a fatal failure in SetUp keeps the test body from running.
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        PTRARRAY list(10);
        world()->get_games_on_date(&list, 1, day);
        for (int32_t i = 0; i < list.count; ++i)
            day_games.push_back(static_cast<SCHEDULED_GAME*>(list.items[i]));
        ASSERT_GE(day_games.size(), 2u);
        // No one has played yet: only the lines below are the day's.
        for (int32_t p = 0; p < database->players.count; ++p)
            if (auto* player = static_cast<PLAYER*>(database->players.items[p]))
            {
                player->game_batting_lines.clear();
                player->game_pitching_lines.clear();
            }
    }

    // A player of the club, of the position (pitcher or not), not used before.
    PLAYER* player_of(int32_t team_id, bool pitcher)
    {
        // Takes the first match in database order and remembers it in used, so two calls with the
        // same arguments give two different players. Once the club has no unused player of that
        // kind the result is null, and bat and pitch would dereference it.
        for (int32_t p = 0; p < database->players.count; ++p)
        {
            auto* player = static_cast<PLAYER*>(database->players.items[p]);
            if (player != nullptr && player->team_id == team_id && (player->position == POSITION_PITCHER) == pitcher &&
                std::find(used.begin(), used.end(), player) == used.end())
            {
                used.push_back(player);
                return player;
            }
        }
        return nullptr;
    }
    // The league is a parameter here, while pitch takes it from the game. That lets a test file a
    // line under a league the game does not belong to, as the line with league 99 does.
    static BASIC_BATTING_STATS* bat(PLAYER* player, const SCHEDULED_GAME* game, int32_t league_id, int ab, int h,
                                    int d, int hr, int rbi, int r)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game->game_id;
        line->team_id = player->team_id;
        line->league_id = league_id;
        line->g = 1;
        line->ab = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        line->d = static_cast<uint8_t>(d);
        line->hr = static_cast<uint8_t>(hr);
        line->rbi = static_cast<int16_t>(rbi);
        line->r = static_cast<int16_t>(r);
        player->game_batting_lines.add(line);
        return line;
    }
    // Innings come in two parts: ip holds whole innings and ipf the extra thirds. A call with 2
    // and 1 means two and a third innings, or seven outs.
    static void pitch(PLAYER* player, const SCHEDULED_GAME* game, int ip, int ipf, int ha, int r, int er, int bb,
                      int k, int w)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = game->game_id;
        line->team_id = player->team_id;
        line->league_id = game->league_id;
        line->g = 1;
        line->ip = static_cast<int16_t>(ip);
        line->ipf = static_cast<uint8_t>(ipf);
        line->ha = static_cast<int16_t>(ha);
        line->r = static_cast<int16_t>(r);
        line->er = static_cast<int16_t>(er);
        line->bb = static_cast<int16_t>(bb);
        line->k = static_cast<int16_t>(k);
        line->w = static_cast<uint8_t>(w);
        player->game_pitching_lines.add(line);
    }
    // Matches by player pointer and returns an address inside the given vector, so the result is
    // good only while that vector lives unchanged. Null means the player was not rated, which the
    // tests also use as an expected outcome.
    const DAY_PERFORMANCE* find(const std::vector<DAY_PERFORMANCE>& list, const PLAYER* player)
    {
        for (const DAY_PERFORMANCE& p : list)
            if (p.player == player)
                return &p;
        return nullptr;
    }
};

TEST_F(DayPerformanceTest, TheDaysLinesAreScoredAndWrittenAsThePageShowsThem)
{
    SCHEDULED_GAME* first = day_games[0];
    first->played = 1;
    first->runs1 = 5;
    first->runs0 = 2;
    // A second game of the same clubs on the day: a double-header.
    auto* second = new SCHEDULED_GAME(*first);
    // Lines refer to their game by id alone. A copy that kept the first game's id could not be
    // told apart from it, so the id is cleared before the world gets the game, and the lines for
    // it are written only afterwards.
    second->game_id = 0;
    second->runs1 = 1;
    second->runs0 = 4;
    world()->add_scheduled_game(second);
    SCHEDULED_GAME* other_game = day_games[1];

    PLAYER* ace = player_of(first->home_team, true);
    PLAYER* slugger = player_of(first->home_team, false);
    PLAYER* hitter = player_of(first->away_team, false);
    PLAYER* twice = player_of(first->home_team, true);
    PLAYER* hitting_pitcher = player_of(first->away_team, true);
    PLAYER* pitching_fielder = player_of(other_game->home_team, false);
    PLAYER* elsewhere = player_of(other_game->away_team, false);
    ASSERT_TRUE(ace && slugger && hitter && twice && hitting_pitcher && pitching_fielder && elsewhere);
    pitch(ace, first, 8, 0, 0, 1, 0, 1, 10, 1);
    bat(ace, first, 1, 3, 2, 0, 0, 0, 0); // a pitcher's batting never counts
    bat(slugger, first, 1, 4, 3, 0, 1, 4, 2);
    bat(hitter, first, 1, 4, 3, 1, 0, 2, 1);
    // Listed first, his line of the first game is the one taken last.
    pitch(twice, first, 2, 1, 3, 2, 2, 1, 2, 0);
    pitch(twice, second, 3, 0, 1, 0, 0, 0, 4, 0);
    bat(hitting_pitcher, first, 1, 5, 5, 0, 4, 8, 4);
    pitch(pitching_fielder, other_game, 9, 0, 0, 0, 0, 0, 15, 1);
    bat(elsewhere, other_game, 99, 5, 5, 0, 4, 8, 4); // another league's line

    // Distinct non-zero totals are planted before the rating, so a rating that cleared these
    // fields or left its own sums in them would show in the comparisons below.
    slugger->batting_stats.g = 7;
    slugger->batting_stats.h = 11;
    ace->pitching_stats.g = 5;
    ace->pitching_stats.k = 13;
    const std::vector<DAY_PERFORMANCE> rated = rate_day_performances(1, day);
    // The working totals are the pages' own and read the same afterwards.
    EXPECT_EQ(7, slugger->batting_stats.g);
    EXPECT_EQ(11, slugger->batting_stats.h);
    EXPECT_EQ(5, ace->pitching_stats.g);
    EXPECT_EQ(13, ace->pitching_stats.k);

    struct CASE
    {
        // The result is a std::string because it is joined with a club name at run time; the other
        // two texts are literals and can stay plain pointers.
        const char* who;
        PLAYER* player;
        double score;
        const char* line;
        std::string result;
    };
    const std::string away = database->get_team_name(first->away_team, false).c_str();
    const std::string home = database->get_team_name(first->home_team, false).c_str();
    // The expected lines pin the wording. A batter's zero counts are dropped and a count of one
    // loses its number, so one double, two RBI and one run read "2B, 2 RBI, R". Pitching keeps its
    // zeros, as in "0 H, 0 ER". The double-header adds 2.1 and 3.0 innings to 5.1, hits 3 + 1 to 4
    // and strikeouts 2 + 4 to 6, but its result is that of the first game alone.
    const CASE cases[] = {
        {"eight hitless innings and the win", ace, 18.8, "8.0 IP, 0 H, 0 ER, 1 BB, 10 K, W", "5-2 win versus " + away},
        {"three hits, a home run", slugger, 8.7, "3 for 4, HR, 4 RBI, 2 R", "5-2 win versus " + away},
        {"the line of the texts", hitter, 5.5, "3 for 4, 2B, 2 RBI, R", "5-2 loss versus " + home},
        {"a double-header summed", twice, 5 + 0 - 2.4 - 0.8 + 0.6, "5.1 IP, 4 H, 2 ER, 1 BB, 6 K",
         "5-2 win versus " + away},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.who);
        const DAY_PERFORMANCE* p = find(rated, c.player);
        ASSERT_NE(nullptr, p);
        // The scores are sums of decimal fractions such as 5 - 2.4 - 0.8 + 0.6, which binary
        // doubles do not hold exactly, hence the small tolerance.
        EXPECT_NEAR(c.score, p->score, 1e-9);
        EXPECT_EQ(c.line, get_performance_line(*p));
        EXPECT_EQ(c.result, get_performance_result(*p));
    }
    // These three have the most striking numbers of the day, so they would be hard to miss if let
    // in: a pitcher known only by his batting, a fielder known only by his pitching, and a batter
    // whose line belongs to another league.
    EXPECT_EQ(nullptr, find(rated, hitting_pitcher));
    EXPECT_EQ(nullptr, find(rated, pitching_fielder));
    EXPECT_EQ(nullptr, find(rated, elsewhere));
    ASSERT_EQ(4u, rated.size());
    EXPECT_EQ(ace, rated[0].player);
    EXPECT_EQ(slugger, rated[1].player);
    EXPECT_EQ(hitter, rated[2].player);
}

TEST_F(DayPerformanceTest, TheSchedulePageShowsUpToThreeBoxesUnlessScoresAreHidden)
{
    // Writes the page's link by hand in the order the page reads it, then rewinds it before the
    // page is built. A result of -1 means the page did not open, which keeps that failure apart
    // from a page with zero boxes. The hide flag is global and outlives the page; the last call of
    // the test leaves it false.
    auto boxes_on = [&](bool hidden)
    {
        hide_schedule_scores = hidden;
        PAGE_LINK link;
        link.write_long(1);
        link.write_byte(1);
        day.put_to_data_device(&link);
        link.set_position(0, false);
        new LEAGUE_SCHEDULE_PAGE(&link);
        auto* page = show_content<LEAGUE_SCHEDULE_PAGE>();
        return page != nullptr ? page->performance_boxes : -1;
    };
    EXPECT_EQ(0, boxes_on(false)) << "no game played, no boxes";
    PLAYER* a = player_of(day_games[0]->home_team, false);
    PLAYER* b = player_of(day_games[0]->away_team, false);
    bat(a, day_games[0], 1, 4, 1, 0, 0, 0, 0);
    bat(b, day_games[0], 1, 4, 2, 0, 0, 0, 0);
    EXPECT_EQ(2, boxes_on(false));
    EXPECT_EQ(0, boxes_on(true));
    // Three more batters bring the day to five rated lines, so the count of 3 shows the upper
    // limit and not just the number of lines.
    for (int i = 0; i < 3; ++i)
        bat(player_of(day_games[1]->home_team, false), day_games[1], 1, 3, 1, 0, 0, 0, 0);
    EXPECT_EQ(3, boxes_on(false));
}

TEST_F(DayPerformanceTest, TheBoxesFollowTheContentWidthAndMarkTheManagersClub)
{
    PLAYER* own = player_of(human->team_id, false);
    PLAYER* rival = nullptr;
    // The rival must come from a game the manager's club does not play in, so that only the first
    // box can carry the mark.
    for (SCHEDULED_GAME* g : day_games)
        if (g->home_team != human->team_id && g->away_team != human->team_id)
            rival = player_of(g->home_team, false);
    ASSERT_TRUE(own != nullptr && rival != nullptr);
    std::vector<DAY_PERFORMANCE> list(2);
    list[0].player = own;
    list[1].player = rival;
    // The expected right edges are inclusive and measured from the content's left. With boxes
    // starting at 708, an edge of 1008 gives a width of 1008 - 708 + 1 = 301, and 999 gives 292.
    for (const auto& [width, right, text_right] :
         std::vector<std::tuple<int16_t, int16_t, int16_t>>{{1200, 1008, 301}, {1000, 999, 292}})
    {
        SCOPED_TRACE(width);
        auto* frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, 1279, 900, "t", nullptr, 0, -1, -1, 0, nullptr, nullptr,
                                      0, 0);
        add_performance_boxes(frame, width, list);
        std::vector<WM_SCRIPT*> boxes;
        for (WM_SCREEN_OBJECT* child : frame->get_content()->get_children())
            if (auto* box = dynamic_cast<WM_SCRIPT*>(child))
                boxes.push_back(box);
        ASSERT_EQ(2u, boxes.size());
        for (size_t k = 0; k < 2; ++k)
        {
            const int16_t left = frame->get_content()->x;
            EXPECT_EQ(708, boxes[k]->x - left);
            EXPECT_EQ(static_cast<int16_t>(123 * k), boxes[k]->y - frame->get_content()->y);
            EXPECT_EQ(right - 708 + 1, boxes[k]->width);
            const std::vector<std::string> texts = texts_of(boxes[k]);
            EXPECT_TRUE(has_text(texts, "#" + std::to_string(k + 1) + " Performance of the Day"));
            WM_BUTTON* name = find_button(boxes[k], -1005);
            ASSERT_NE(nullptr, name);
            // The name in the box of the manager's own club starts 30 pixels further right, at 94
            // instead of 64, while its right end is the same in both boxes.
            EXPECT_EQ(k == 0 ? 94 : 64, name->x - boxes[k]->x);
            EXPECT_EQ(text_right, name->x + name->width - 1 - boxes[k]->x);
        }
        delete frame;
    }
}
} // namespace
