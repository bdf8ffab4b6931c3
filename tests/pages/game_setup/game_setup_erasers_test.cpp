// The game setup page's erasers on a played fixture: the service time of active
// players only and no save; one league's statistics (another league's stay) or every
// league's, saved; the whole history, saved; and a save that fails said so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/folder.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace
{
using namespace schedule_pages_fixture;

// Each test sends an eraser command straight to the page's handle_page and then checks three
// things: the records in memory, the boxes the page asked for and whether the saved game holds a
// player file. SetUp plays part of a season and plants records with known values, so that a zero
// afterwards proves an erase and an unchanged value proves that something was spared. It also puts
// record_box in place of the page's box maker, so a box is logged in shown_boxes instead of
// waiting for a user. The erase commands ending in _OK are sent without their question.
struct BOX
{
    std::string title, text;
    std::vector<int32_t> commands;
};
// Owns the dummy objects handed out as boxes. The page holds plain pointers to them, and
// unique_ptr keeps those pointers good when the vector grows.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<BOX> shown_boxes;

WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                             int32_t count)
{
    // A null title or text becomes an empty string, because a std::string must not be built from a
    // null pointer.
    BOX box{title != nullptr ? title : "", text != nullptr ? text : "", {}};
    for (int32_t i = 0; i < count; ++i)
        box.commands.push_back(buttons[i].command);
    shown_boxes.push_back(box);
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

class GameSetupErasersTest : public SchedulePagesTest
{
  protected:
    PLAYER* retired = nullptr;
    PLAYER* active = nullptr;

    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        shown_boxes.clear();
        // The history text files live in the open game's folders.
        open_game_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        // Games have to be played first, or no player would have the game batting lines the next
        // loop looks for.
        simulate_until(make_date(8, 4, 2010));
        for (int32_t i = 0; i < database->active_players.count && active == nullptr; ++i)
        {
            auto* p = static_cast<PLAYER*>(database->active_players.items[i]);
            if (p->game_batting_lines.count > 0)
                active = p;
        }
        ASSERT_NE(nullptr, active);
        // A retired player: out of the active list, his service time his own.
        for (int32_t i = 0; i < database->players.count && retired == nullptr; ++i)
        {
            auto* p = static_cast<PLAYER*>(database->players.items[i]);
            // A player without a club, and never the one chosen as active, so the two sets of
            // expectations cannot fall on the same man.
            if (p != active && p->team_id == 0)
                retired = p;
        }
        ASSERT_NE(nullptr, retired);
        // The flag has to be set before the active list is rebuilt, since the rebuild is what
        // takes him out of it.
        retired->retired = 1;
        database->rebuild_active_players();
        // Values other than zero, which the service time test expects to find again unchanged.
        retired->mlb_service_years = 7;
        retired->mlb_service_days = 40;
        active->mlb_service_years = 3;
        active->pro_service_days_this_year = 12;
        active->options_used = 2;
        // A line, an award and a leader place of another league.
        auto* other = new BASIC_BATTING_STATS();
        // League 2 is not the league the page is opened for, so this line must outlive the erase
        // of one league and go only with the erase of all.
        other->league_id = 2;
        other->year = 2009;
        other->h = 150;
        active->yearly_batting_records.add(other);
        auto* leader = new PLAYER_LEAGUE_LEADER();
        leader->league_id = 2;
        active->league_leaders.add(leader);
        auto* own_leader = new PLAYER_LEAGUE_LEADER();
        // A place and an award of league 1 as well: without them the counts of zero after the
        // erase would hold even if nothing had been removed.
        own_leader->league_id = 1;
        active->league_leaders.add(own_leader);
        auto* award = new PLAYER_AWARD();
        award->league_id = 1;
        active->awards.add(award);
    }
    OPEN_GAME_HOOKS* open_game_before = nullptr;
    // The hooks found at the start go back first. The boxes are freed last, after the base fixture
    // has taken down the screen that may still point to them.
    void TearDown() override
    {
        install_open_game_hooks(open_game_before);
        SchedulePagesTest::TearDown();
        boxes.clear();
    }
    // The result of new is not kept; the page is fetched back through show_content, and the caller
    // checks it for null where it matters.
    GAME_SETUP_PAGE* open()
    {
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        return show_content<GAME_SETUP_PAGE>();
    }
    // The sender lives only for this call, which stands for a click on the control that carries
    // the command.
    WM_RESULT_CODE run(GAME_SETUP_PAGE* page, int32_t command)
    {
        WM_SCRIPT sender(true);
        return page->handle_page(&sender, command, 0);
    }
    // Tests only that the file exists, not what is in it, so it can tell a save from none just
    // once in each test.
    bool saved() const
    {
        return std::filesystem::exists(saved_games + "/schedule.lg/players.dat");
    }
    // RECORD must be the real type of the list's items, because the cast is unchecked. An empty
    // list gives 0.
    template <typename RECORD> static int32_t of_league(const PTRARRAY& list, int32_t league_id)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < list.count; ++i)
            if (static_cast<const RECORD*>(list.items[i])->league_id == league_id)
                ++n;
        return n;
    }
};

TEST_F(GameSetupErasersTest, EachEraserAsksFirstWithItsHelp)
{
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(nullptr, page);
    // Each row pairs a question's command with the one its confirming button must send and the
    // help page it must offer, as 5018 with 5019 and 20000048.
    const struct
    {
        int32_t command, answer, help;
    } cases[] = {{5018, 5019, 20000048}, {5033, 5034, 20000046}, {5035, 5036, 20000044}, {5037, 5038, 20000045}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Emptied for each case, so that a size of one means this command alone showed exactly one
        // box.
        shown_boxes.clear();
        run(page, c.command);
        ASSERT_EQ(1u, shown_boxes.size());
        EXPECT_EQ("Question", shown_boxes[0].title);
        // The vectors are compared in order: help first, then the answer, then close.
        EXPECT_EQ((std::vector<int32_t>{c.help, c.answer, GAME_SETUP_CLOSE}), shown_boxes[0].commands);
    }
    EXPECT_EQ(3, active->mlb_service_years) << "the question alone erases nothing";
    EXPECT_GT(active->game_batting_lines.count, 0);
}

TEST_F(GameSetupErasersTest, TheServiceTimeOfActivePlayersGoesAndNothingIsSaved)
{
    GAME_SETUP_PAGE* page = open();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, run(page, GAME_SETUP_ERASE_SERVICE_TIME_OK));
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ("Operation complete!", shown_boxes.back().text);
    EXPECT_EQ(0, active->mlb_service_years);
    EXPECT_EQ(0, active->pro_service_days_this_year);
    EXPECT_EQ(0, active->options_used);
    // Left out of the active list in SetUp, he keeps his 7 years and 40 days.
    EXPECT_EQ(7, retired->mlb_service_years);
    EXPECT_EQ(40, retired->mlb_service_days);
    EXPECT_FALSE(saved());
}

TEST_F(GameSetupErasersTest, OneLeaguesStatisticsGoAndAnotherLeaguesStay)
{
    GAME_SETUP_PAGE* page = open();
    // The simulated games must have left lines of league 1, or the zero expected below would prove
    // nothing.
    ASSERT_GT(of_league<BASIC_BATTING_STATS>(active->game_batting_lines, 1), 0);
    run(page, GAME_SETUP_ERASE_LEAGUE_STATS_OK);
    EXPECT_EQ("Operation complete!", shown_boxes.back().text);
    EXPECT_EQ(0, of_league<BASIC_BATTING_STATS>(active->game_batting_lines, 1));
    EXPECT_EQ(0, of_league<BASIC_BATTING_STATS>(active->yearly_batting_records, 1));
    EXPECT_EQ(0, of_league<PLAYER_AWARD>(active->awards, 1));
    EXPECT_EQ(0, of_league<PLAYER_LEAGUE_LEADER>(active->league_leaders, 1));
    EXPECT_EQ(1, of_league<BASIC_BATTING_STATS>(active->yearly_batting_records, 2));
    EXPECT_EQ(1, of_league<PLAYER_LEAGUE_LEADER>(active->league_leaders, 2));
    EXPECT_TRUE(saved());

    // Run on what the first erase left: the line and the leader place of league 2 are still there,
    // and now the lists must be empty altogether.
    run(page, GAME_SETUP_ERASE_ALL_STATS_OK);
    EXPECT_EQ("Operation complete!", shown_boxes.back().text);
    EXPECT_EQ(0, active->yearly_batting_records.count);
    EXPECT_EQ(0, active->league_leaders.count);
    EXPECT_EQ(0, active->plate_appearance_records.count);
}

TEST_F(GameSetupErasersTest, TheWholeHistoryGoesAndIsSaved)
{
    GAME_SETUP_PAGE* page = open();
    active->draft_year = 2005;
    active->draft_round = 2;
    active->draft_pick = 9;
    // Goes through the open game hooks installed in SetUp, so a failure here means the folders are
    // not set up and the later check would be empty.
    ASSERT_TRUE(write_player_history(active->id, "2009\tSigned\n"));
    TEAM* club = database->get_team(1);
    // Gives the club at least one history record for the erase to remove.
    club->record_season_history();
    ASSERT_GT(club->team_histories.count, 0);
    run(page, GAME_SETUP_ERASE_HISTORY_OK);
    EXPECT_EQ("Operation complete!", shown_boxes.back().text);
    EXPECT_EQ(0, active->draft_year);
    EXPECT_EQ(0, active->draft_round);
    EXPECT_EQ(0, active->draft_pick);
    EXPECT_EQ(0, active->game_batting_lines.count);
    EXPECT_EQ(0, club->team_histories.count);
    EXPECT_EQ(0, league->history.count);
    // The file is there and empty: the history page says there is none.
    EXPECT_STREQ("No history data found", read_player_history(active->id).c_str());
    EXPECT_TRUE(saved());
}

TEST_F(GameSetupErasersTest, AFailedSaveSaysTheEraseHoldsInMemoryOnly)
{
    GAME_SETUP_PAGE* page = open();
    // The game folder gone and a file in its place: nothing can be written there.
    const std::string folder = saved_games + "/schedule.lg";
    std::filesystem::remove_all(folder);
    // The unnamed stream closes at the end of the statement and leaves a plain file with the
    // folder's name, so no path below it can be created.
    std::ofstream(folder) << "x";
    run(page, GAME_SETUP_ERASE_ALL_STATS_OK);
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ("The data has been erased in memory only; saving failed.", shown_boxes.back().text);
    // The failed save does not bring the records back: memory stays erased.
    EXPECT_EQ(0, active->game_batting_lines.count);
    // The file makes way for a real folder again, so that whatever runs after this test finds a
    // directory there.
    std::filesystem::remove(folder);
    std::filesystem::create_directories(folder);
}
} // namespace
