// The game setup page's league functions on a small played world (eight clubs in two
// sub-leagues): deleting leagues and the league chosen after, the clubs' permission for
// computer moves, taking over and giving back the league's clubs behind the
// commissioner's right, the scouting pass's progress and the inaugural draft.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league_event.h"
#include "gui/widgets/wm_button.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/ptrarray.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

// The tests send commands to the page, or fire one of its buttons, and then read the change from
// the database, the world's events and the boxes the page asked for. record_box stands in for the
// page's box maker, so questions and results end up in shown_boxes. A command that asks first is
// checked in two steps: the question must change nothing, and the matching _OK command then does
// the work. One test needs no page and checks the lines of the functions tab directly from a menu
// state built by hand.
struct BOX
{
    std::string title, text;
};
// Keeps the returned objects alive for as long as a page may hold their pointers; TearDown empties
// it only after the base fixture is done.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<BOX> shown_boxes;

WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown_boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : ""});
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

class GameSetupFunctionsTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        shown_boxes.clear();
    }
    void TearDown() override
    {
        SchedulePagesTest::TearDown();
        boxes.clear();
    }
    // Takes the league as an argument, since some tests open the page for a league they have just
    // made.
    GAME_SETUP_PAGE* open(int32_t league_id)
    {
        new GAME_SETUP_PAGE(league_id, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        return show_content<GAME_SETUP_PAGE>();
    }
    WM_RESULT_CODE run(GAME_SETUP_PAGE* page, int32_t command)
    {
        WM_SCRIPT sender(true);
        return page->handle_page(&sender, command, 0);
    }
    // Copies the clubs into a vector in the order get_teams gives them, so that the tests can pick
    // one by index and walk them with a range loop.
    std::vector<TEAM*> teams_of(int32_t league_id)
    {
        PTRARRAY list(50);
        database->get_league(league_id)->get_teams(&list);
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<TEAM*>(list.items[i]));
        return out;
    }
    // A top league of one sub-league, one division and two clubs.
    int32_t new_top_league()
    {
        // Only the first entries of the arrays are filled, to match the counts of one sub-league
        // and one division. The id of the new league is returned.
        LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 1;
        shape.division_count[0] = 1;
        shape.team_count[0][0] = 2;
        return database->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    }
};

TEST_F(GameSetupFunctionsTest, DeletingALeagueAsksFirstAndLeavesTheLastLeagueStillThere)
{
    // The only league is never deleted.
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    run(page, GAME_SETUP_DELETE_LEAGUE);
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Error!", shown_boxes[0].title);
    EXPECT_EQ("Cannot delete the only league!", shown_boxes[0].text);
    EXPECT_FALSE(league->deleted);

    // Two: the other one becomes the page's and the current league.
    const int32_t second = new_top_league();
    ASSERT_GT(second, 1);
    shown_boxes.clear();
    run(page, GAME_SETUP_DELETE_LEAGUE);
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Question", shown_boxes[0].title);
    // A find result of 0 means the text begins with these words; what follows them is left open.
    EXPECT_EQ(0u, shown_boxes[0].text.find("ARE YOU SURE?\n"));
    EXPECT_FALSE(league->deleted) << "the question alone deletes nothing";
    run(page, GAME_SETUP_DELETE_LEAGUE_OK);
    EXPECT_TRUE(database->get_league(1)->deleted);
    EXPECT_EQ(second, page->league_id);
    EXPECT_EQ(second, local_user.current_league_id);

    // Three, the middle one deleted: the last one still there wins, not the first.
    const int32_t third = new_top_league();
    const int32_t fourth = new_top_league();
    page = open(third);
    ASSERT_NE(page, nullptr);
    run(page, GAME_SETUP_DELETE_LEAGUE_OK);
    EXPECT_TRUE(database->get_league(third)->deleted);
    EXPECT_EQ(fourth, page->league_id);
    EXPECT_EQ(fourth, local_user.current_league_id);
}

TEST_F(GameSetupFunctionsTest, ComputerMovesAreStoppedForTheLeaguesClubsAndAllowedAgainWithTheirAffiliates)
{
    TEAM* club = teams_of(1)[0];
    TEAM* other = teams_of(1)[1];
    // An affiliate of the first club, in a league of its own.
    const int32_t minor = new_top_league();
    ASSERT_FALSE(teams_of(minor).empty());
    TEAM* affiliate = teams_of(minor)[0];
    // The list holds team ids, not pointers, and this entry alone ties the two clubs together
    // across their leagues.
    club->affiliates[0] = affiliate->team_id;
    affiliate->prevent_any_moves = 1;
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    run(page, GAME_SETUP_PREVENT_AI_MOVES);
    EXPECT_EQ(1, club->prevent_any_moves);
    EXPECT_EQ(1, other->prevent_any_moves);
    // Set to 0 before stopping the moves a second time, so that a 0 afterwards shows the command
    // did not reach the affiliate. Allowing moves is different: the 1 set next must become 0.
    affiliate->prevent_any_moves = 0;
    run(page, GAME_SETUP_PREVENT_AI_MOVES);
    EXPECT_EQ(0, affiliate->prevent_any_moves) << "the affiliates are left as they were";
    affiliate->prevent_any_moves = 1;
    run(page, GAME_SETUP_ALLOW_AI_MOVES);
    EXPECT_EQ(0, club->prevent_any_moves);
    EXPECT_EQ(0, other->prevent_any_moves);
    EXPECT_EQ(0, affiliate->prevent_any_moves) << "their affiliates are allowed too";
    // Three commands gave three boxes, so these functions report at once and ask no question
    // first.
    ASSERT_EQ(3u, shown_boxes.size());
    EXPECT_EQ("Operation complete! All computer controlled teams are allowed to make roster changes.",
              shown_boxes[2].text);
}

TEST_F(GameSetupFunctionsTest, TakingOverTheLeagueFiresTheOtherHumanAndNeedsTheCommissioner)
{
    auto* rival = new HUMAN_MANAGER();
    rival->set_first_name("Rita", database);
    rival->set_last_name("Rival", database);
    database->add_human_manager(rival);
    TEAM* rivals_club = teams_of(1)[1];
    rivals_club->appoint_human_manager(rival);
    // Makes sure the club really is the rival's, or the takeover would have nobody to dismiss.
    ASSERT_EQ(rival->id, rivals_club->human_id);
    TEAM* users_club = database->get_team(human->team_id);
    // The user's own club is marked by hand, so that the club and the manager agree on who runs it
    // before the takeover.
    users_club->human_team = 1;
    users_club->human_id = human->id;

    // Not the commissioner: refused, sent from the menu or directly.
    human->set_commissioner_mode(false);
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    // The confirming command is in the list too: the commissioner's right has to be checked when
    // the work is done and not only when the question is asked.
    for (int32_t command : {GAME_SETUP_TAKE_ALL_TEAMS, GAME_SETUP_TAKE_ALL_TEAMS_OK, GAME_SETUP_RELEASE_ALL_TEAMS})
    {
        shown_boxes.clear();
        run(page, command);
        ASSERT_EQ(1u, shown_boxes.size()) << command;
        EXPECT_EQ("Error!", shown_boxes[0].title) << command;
    }
    // None of the three refused commands may have touched the rival's club.
    EXPECT_EQ(rival->id, rivals_club->human_id);

    human->set_commissioner_mode(true);
    shown_boxes.clear();
    run(page, GAME_SETUP_TAKE_ALL_TEAMS);
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Question", shown_boxes[0].title);
    run(page, GAME_SETUP_TAKE_ALL_TEAMS_OK);
    for (const TEAM* team : teams_of(1))
    {
        // Every club now carries the user's id, while his own team_id still names one club, which
        // is checked after the loop.
        EXPECT_EQ(human->id, team->human_id) << team->team_id;
        EXPECT_EQ(1, team->human_team) << team->team_id;
    }
    EXPECT_NE(rival->team_id, rivals_club->team_id) << "the rival lost his club";
    EXPECT_EQ(users_club->team_id, human->team_id) << "the user keeps his own";

    // Back to the computer: every club of the user's, and the user to free agency.
    run(page, GAME_SETUP_RELEASE_ALL_TEAMS);
    for (const TEAM* team : teams_of(1))
    {
        EXPECT_EQ(0, team->human_id) << team->team_id;
        EXPECT_EQ(0, team->human_team) << team->team_id;
    }
    // A team_id of 0 means he has no club left.
    EXPECT_EQ(0, human->team_id);
    EXPECT_EQ("Operation complete! All teams in this league controlled by you are now computer-controlled again!",
              shown_boxes.back().text);
}

TEST_F(GameSetupFunctionsTest, TheRescoutStepsItsBarOncePerFiftyPlayers)
{
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    const int32_t players = database->active_players.count;
    ASSERT_GT(players, 100);
    // The counter is not reset between runs, so its value is kept and the difference is compared.
    const int steps = hooks.progress_steps;
    EXPECT_EQ(WM_RESULT_NOTHING, run(page, GAME_SETUP_RESCOUT));
    // Division rounded up, so a last group of fewer than fifty gets its step too: 100 players give
    // 149 / 50 = 2 steps and 101 give 150 / 50 = 3.
    EXPECT_EQ((players + 49) / 50, hooks.progress_steps - steps);
    EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(GameSetupFunctionsTest, TheInauguralDraftsRoundsFollowTheLargestOrganisationAndItIsScheduledOnce)
{
    struct CASE
    {
        int16_t limit;
        int32_t affiliates;
        int32_t rounds;
    };
    std::vector<TEAM*> teams = teams_of(1);
    // Four affiliates at a limit of 26 give 130 rounds, 26 for each of five teams; one affiliate
    // at 25 gives 50. Without affiliates a limit of 26 gives 46, and a limit of 0, which is no
    // limit, still gives 25.
    for (const CASE c : {CASE{26, 0, 46}, CASE{26, 4, 130}, CASE{0, 0, 25}, CASE{25, 1, 50}})
    {
        league->rules_active_roster_limit = c.limit;
        // Affiliates left over from the case before would raise the count of rounds, so every club
        // starts each case with none.
        for (TEAM* team : teams)
            std::fill(std::begin(team->affiliates), std::end(team->affiliates), 0);
        // Only the first club gets affiliates. The others keep none, so the result has to come
        // from the largest organisation and not from an average or the last club.
        for (int32_t a = 0; a < c.affiliates; ++a)
            teams[0]->affiliates[a] = 900 + a;
        EXPECT_EQ(c.rounds, get_inaugural_draft_rounds(*league)) << c.limit << " " << c.affiliates;
    }
    // The last case left a limit of 25 and one affiliate. Both are set back, because the 46 rounds
    // expected below rest on a limit of 26 without affiliates.
    for (TEAM* team : teams)
        std::fill(std::begin(team->affiliates), std::end(team->affiliates), 0);
    league->rules_active_roster_limit = 26;
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    run(page, GAME_SETUP_INAUGURAL_DRAFT);
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_NE(std::string::npos, shown_boxes[0].text.find("schedule the inaugural draft!"));
    run(page, GAME_SETUP_INAUGURAL_DRAFT_OK);
    // Confirmed twice on purpose: the second time must not add another event.
    run(page, GAME_SETUP_INAUGURAL_DRAFT_OK);
    int32_t events = 0;
    // Skips empty entries and events marked as deleted, which can still stand in the list, and
    // counts only drafts of league 1.
    for (int32_t i = 0; i < world()->events.count; ++i)
        if (const auto* e = static_cast<const LEAGUE_EVENT*>(world()->events.items[i]);
            e != nullptr && !e->deleted && e->type == LEAGUE_EVENT_INAUGURAL_DRAFT && e->league_id == 1)
            ++events;
    EXPECT_EQ(1, events);
    EXPECT_EQ(46, league->expansion_draft.rounds);
    EXPECT_EQ(1, league->expansion_draft.type);
    EXPECT_EQ(1, league->next_draft_type);
    for (const TEAM* team : teams)
        EXPECT_EQ(0, team->count_roster()) << "every club's players went into the draft";
    EXPECT_EQ("Operation complete! The draft takes place today and is available now in the league menu!",
              shown_boxes.back().text);
}
TEST_F(GameSetupFunctionsTest, TheFunctionsTabShowsEachFunctionUnderItsLeaguesRules)
{
    // The first five fields after the name are put into the menu state; the rest are what the
    // lines must then show.
    struct CASE
    {
        const char* name;
        bool top;
        uint8_t state;
        bool financials, historical_auto, commissioner;
        // Present and enabled: 5039, 5028, 5020; present: the financial block.
        int expand, inaugural, structure;
        bool financial_block;
        bool control_enabled;
    };
    // -1 absent, 0 shown disabled, 1 enabled.
    const CASE cases[] = {
        {"top, preseason", true, 0, true, false, false, 1, 1, 1, true, false},
        {"top, season", true, 2, true, false, true, 0, 0, 0, true, true},
        {"top, playoffs", true, 3, false, false, false, 0, 0, 0, false, false},
        {"top, offseason", true, 4, true, false, false, 1, 0, 1, true, false},
        {"historical expanding, offseason", true, 4, true, true, false, 0, 0, 1, true, false},
        {"historical expanding, preseason", true, 0, true, true, false, 0, 1, 1, true, false},
        {"minor league", false, 0, true, false, false, -1, -1, 1, false, false},
    };
    // A button line can carry two commands, so both are compared. The pointer leads into the
    // vector passed in and is good only as long as that vector; the cast on null gives both
    // returns the same type, which the lambda needs.
    const auto find = [](const std::vector<GAME_SETUP_FUNCTION_LINE>& lines, int32_t command)
    {
        for (const GAME_SETUP_FUNCTION_LINE& l : lines)
            if (l.kind == GAME_SETUP_FUNCTION_BUTTON && (l.command == command || l.second_command == command))
                return &l;
        return static_cast<const GAME_SETUP_FUNCTION_LINE*>(nullptr);
    };
    // Turns a line into the numbers of the table, so that a missing button and a disabled one can
    // be told apart.
    const auto shown = [&](const std::vector<GAME_SETUP_FUNCTION_LINE>& lines, int32_t command)
    {
        const GAME_SETUP_FUNCTION_LINE* l = find(lines, command);
        return l == nullptr ? -1 : l->enabled ? 1 : 0;
    };
    for (const CASE& c : cases)
    {
        GAME_SETUP_MENU_STATE state;
        state.top_league = c.top;
        state.league_state = c.state;
        state.financials = c.financials;
        state.historical_auto_expand = c.historical_auto;
        state.commissioner = c.commissioner;
        state.manager_name = "Hank Human";
        // The same league is passed in every case. Whether it counts as a top league or a minor
        // one comes from the state alone.
        const auto lines = get_game_setup_function_lines(*league, state);
        // 5039's case is the expansion wizard's own; it follows whether that is there.
        const int expand = c.expand == 1 && !is_game_setup_command_wired(5039, GAME_SETUP_HANDLE_PAGE) ? 0 : c.expand;
        EXPECT_EQ(expand, shown(lines, GAME_SETUP_EXPAND_LEAGUE)) << c.name;
        EXPECT_EQ(c.inaugural, shown(lines, GAME_SETUP_INAUGURAL_DRAFT)) << c.name;
        EXPECT_EQ(c.structure, shown(lines, GAME_SETUP_EDIT_LEAGUE_STRUCTURE)) << c.name;
        // Comparing with 1 puts absent and disabled together as false, which is enough for the
        // block and for the control buttons below.
        EXPECT_EQ(c.financial_block, shown(lines, GAME_SETUP_FICTIONAL_FINANCES) == 1) << c.name;
        EXPECT_EQ(c.control_enabled, shown(lines, GAME_SETUP_TAKE_ALL_TEAMS) == 1) << c.name;
        bool heading = false;
        for (const GAME_SETUP_FUNCTION_LINE& l : lines)
            heading = heading || (l.kind == GAME_SETUP_FUNCTION_HEADING && l.caption == "Financial Functions");
        EXPECT_EQ(c.financial_block, heading) << c.name;
        // Every function is live, the league's picture jobs too.
        for (int32_t live : {5079, 5074, 5090, 5, 5000, 5014, 5001, 5016, 5021, 5022, 5023, 4016, 4019, 4021, 4023, 5040, 5046, 505, 506, 5018, 5033, 5035, 5037,
                             5015, 5009})
            EXPECT_EQ(1, shown(lines, live)) << c.name << " " << live;
        // Every button's description follows it, the dump lines share one after them.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
        {
            if (lines[i].kind == GAME_SETUP_FUNCTION_BUTTON && lines[i].command == GAME_SETUP_DELETE_LEAGUE)
            {
                EXPECT_EQ(GAME_SETUP_FUNCTION_DESCRIPTION, lines[i + 1].kind);
            }
        }
        const GAME_SETUP_FUNCTION_LINE* pictures = find(lines, 5079);
        ASSERT_NE(pictures, nullptr);
        // This caption uses the league's short name, the next one its full name, and the last one
        // the manager name put into the state above.
        EXPECT_EQ("Update / Generate Player Pictures for TL", pictures->caption);
        EXPECT_EQ("Erase Test League career stats of all players", find(lines, 5033)->caption);
        EXPECT_EQ("Set all teams to being controlled by Hank Human", find(lines, 5030)->caption);
    }
}

TEST_F(GameSetupFunctionsTest, TheFunctionsTabRunsItsButtonsAndALockedWorldShowsNothing)
{
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->function_buttons.empty());
    WM_BUTTON* rescout = nullptr;
    // The button is found by its caption, so a changed text fails at the null check below and not
    // later.
    for (WM_BUTTON* b : page->function_buttons)
        if (std::string(b->get_text()) == "Run VSA Rescout")
            rescout = b;
    ASSERT_NE(rescout, nullptr);
    ASSERT_TRUE(rescout->enabled);
    const int steps = hooks.progress_steps;
    // Goes through the button's own callback instead of handle_page, which proves that the button
    // is tied to its command.
    rescout->fire_callback();
    EXPECT_LT(steps, hooks.progress_steps) << "the button ran the rescout";

    world()->online_league_mode = 1;
    world()->password = "secret";
    world()->unlocked = 0;
    // Confirms that the fields set above do lock the world; otherwise the empty list below would
    // fail for a reason hard to see.
    ASSERT_TRUE(world()->is_locked());
    // Opened anew, because the first page got its buttons while the world was still unlocked.
    page = open(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->function_buttons.empty());
    // Leaves online mode before the fixture is taken down.
    world()->online_league_mode = 0;
}
} // namespace
