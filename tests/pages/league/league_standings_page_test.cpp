// The standings page: the cells of a club's row, the division tables of each sub-league
// ordered by games behind (then name bytes, then id), the shapes a structure can take,
// the "Show League Leaders" switch and the team-name links.
#include "tests/pages/league/league_page_fixture.h"

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/players/player.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/league/league_leader_box.h"
#include "platform/ptrarray.h"

namespace
{
using league_page_fixture::LeaguePageTest;

TEAM_RECORD record(int16_t w, int16_t l, double pct, double gb, int16_t streak, int16_t magic)
{
    TEAM_RECORD r;
    r.w = w;
    r.l = l;
    r.g = static_cast<int16_t>(w + l);
    r.pct = pct;
    r.gb = gb;
    r.streak = streak;
    r.magic_number = magic;
    return r;
}

TEST(LeagueStandingsRow, CellsOfARecord)
{
    struct CASE
    {
        TEAM_RECORD r;
        TEAM_RECORD last_ten;
        std::array<std::string, 8> texts;
    };
    const CASE cases[] = {
        // a leader on a run with its magic number
        {record(60, 40, 0.6, 0.0, 3, 7),
         record(7, 3, 0.7, 0, 0, 0),
         {"60", "40", ".600", "-", "100", "7-3", "W3", "7"}},
        // three games behind, losing, no magic number
        {record(57, 43, 0.57, 3.0, -2, 1000),
         record(4, 6, 0.4, 0, 0, 0),
         {"57", "43", ".570", "3", "100", "4-6", "L2", " "}},
        // half games, no streak
        {record(55, 42, 0.567, 2.5, 0, 1000),
         record(5, 5, 0.5, 0, 0, 0),
         {"55", "42", ".567", "2.5", "97", "5-5", " ", " "}},
        // clinched, unbeaten
        {record(10, 0, 1.0, 0.0, 10, 0),
         record(10, 0, 1.0, 0, 0, 0),
         {"10", "0", "1.000", "-", "10", "10-0", "W10", "Clinched"}},
        {record(10, 0, 1.0, 0.0, 10, -3),
         record(10, 0, 1.0, 0, 0, 0),
         {"10", "0", "1.000", "-", "10", "10-0", "W10", "Clinched"}},
        // a club without games
        {record(0, 0, 0.0, 0.0, 0, 1000),
         record(0, 0, 0.0, 0, 0, 0),
         {"0", "0", ".000", "-", "0", "0-0", " ", " "}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(LEAGUE_STANDINGS_PAGE::get_row_texts(c.r, c.last_ten), c.texts);
}

class LeagueStandingsPage : public LeaguePageTest
{
  protected:
    // The switch is the run's: each test starts from the full tables.
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
    }
    void TearDown() override
    {
        LEAGUE_STANDINGS_PAGE::show_leaders = false;
        LeaguePageTest::TearDown();
    }
    std::vector<WM_GRID*> grids()
    {
        std::vector<WM_GRID*> out;
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(manager->get_area_container(AREA_CONTENT), all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* g = dynamic_cast<WM_GRID*>(o))
                out.push_back(g);
        return out;
    }
    static std::string cell(WM_GRID* grid, int16_t column, int32_t row)
    {
        WM_SCREEN_OBJECT* o = grid->get_cell(column, row);
        if (auto* b = dynamic_cast<WM_BUTTON*>(o))
            return b->caption;
        return label_text(o);
    }
    // Two sub-leagues of two divisions of four clubs; the second sub-league unnamed.
    // In the first division two clubs tie at two games behind ("Bay" before "Cove" by
    // their name bytes) and one club has played no game.
    void build_structure()
    {
        SUB_LEAGUE* east = add_sub_league("East");
        add_division(east, "North",
                     {add_club("Cove", 10, 10), add_club("Able", 12, 8), add_club("Bay", 10, 10),
                      add_club("Dale", 0, 0)});
        add_division(east, "South",
                     {add_club("Echo", 9, 11), add_club("Fern", 11, 9), add_club("Glen", 8, 12),
                      add_club("Hill", 12, 8)});
        SUB_LEAGUE* west = add_sub_league("");
        add_division(
            west, "Coast",
            {add_club("Iris", 5, 5), add_club("Jade", 6, 4), add_club("Kent", 4, 6), add_club("Lark", 7, 3)});
        add_division(
            west, "Plain",
            {add_club("Moor", 3, 7), add_club("Nile", 7, 3), add_club("Oak", 5, 5), add_club("Pike", 6, 4)});
        league->rules_schedule_games_per_team = 162;
    }
};

TEST_F(LeagueStandingsPage, EachSubLeagueListsItsDivisionsByGamesBehindThenName)
{
    build_structure();
    new LEAGUE_STANDINGS_PAGE();
    auto* page = static_cast<LEAGUE_STANDINGS_PAGE*>(show());
    EXPECT_EQ(page->get_main_title(), "Fixture League Standings");
    EXPECT_EQ(page->get_sub_title(), " ");
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 2u);
    const std::vector<std::string> first = {"East North", "Able", "Bay",  "Cove", "Dale",
                                            "East South", "Hill", "Fern", "Echo", "Glen"};
    for (size_t r = 0; r < first.size(); ++r)
        EXPECT_EQ(cell(g[0], 0, static_cast<int32_t>(r)), first[r]) << r;
    // An unnamed sub-league shows the bare division names.
    EXPECT_EQ(cell(g[1], 0, 0), "Coast");
    EXPECT_EQ(cell(g[1], 0, 1), "Lark");
    EXPECT_EQ(cell(g[1], 0, 5), "Plain");
    // Header cells and the rows' cells.
    const std::vector<std::string> header = {"W", "L", "PCT", "GB", "G", "Last 10", "Streak", "Magic #"};
    for (int16_t c = 0; c < 8; ++c)
        EXPECT_EQ(cell(g[0], static_cast<int16_t>(c + 1), 0), header[static_cast<size_t>(c)]);
    EXPECT_EQ(cell(g[0], 4, 1), "-");
    EXPECT_EQ(cell(g[0], 4, 2), "2");
    EXPECT_EQ(cell(g[0], 3, 2), ".500");
    // The club without games.
    EXPECT_EQ(cell(g[0], 1, 4), "0");
    EXPECT_EQ(cell(g[0], 3, 4), ".000");
    EXPECT_EQ(cell(g[0], 5, 4), "0");
    EXPECT_EQ(cell(g[0], 6, 4), "0-0");
    EXPECT_EQ(cell(g[0], 7, 4), " ");
    EXPECT_EQ(cell(g[0], 8, 4), " ");
    // Only the leader has a magic number.
    EXPECT_NE(cell(g[0], 8, 1), " ");
    EXPECT_EQ(cell(g[0], 8, 2), " ");
}

TEST_F(LeagueStandingsPage, EqualNamesStandByTheLowerId)
{
    SUB_LEAGUE* sub = add_sub_league("Only");
    TEAM* a = add_club("Same", 5, 5);
    TEAM* b = add_club("Same", 5, 5);
    add_division(sub, "D", {b, a});
    new LEAGUE_STANDINGS_PAGE();
    show();
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(static_cast<WM_BUTTON*>(g[0]->get_cell(0, 1))->user_data_2, std::min(a->team_id, b->team_id));
    EXPECT_EQ(static_cast<WM_BUTTON*>(g[0]->get_cell(0, 2))->user_data_2, std::max(a->team_id, b->team_id));
}

TEST_F(LeagueStandingsPage, ALeagueWithoutSubLeaguesOrDivisionsShowsItsFrame)
{
    new LEAGUE_STANDINGS_PAGE();
    auto* page = static_cast<LEAGUE_STANDINGS_PAGE*>(show());
    EXPECT_TRUE(grids().empty());
    EXPECT_NE(page->leaders_box, nullptr);
    add_sub_league("Empty");
    new LEAGUE_STANDINGS_PAGE();
    show();
    ASSERT_EQ(grids().size(), 1u);
    EXPECT_EQ(grids()[0]->get_cell(0, 0), nullptr);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(LeagueStandingsPage, TheLeadersSwitchHoldsForEveryStandingsPageAndATeamNameOpensItsPage)
{
    build_structure();
    new LEAGUE_STANDINGS_PAGE();
    auto* page = static_cast<LEAGUE_STANDINGS_PAGE*>(show());
    ASSERT_NE(page->leaders_box, nullptr);
    EXPECT_FALSE(page->leaders_box->checked);
    page->leaders_box->set_checked(true);
    EXPECT_EQ(page->handle_page(page->leaders_box, LEAGUE_STANDINGS_PAGE::COMMAND_SHOW_LEADERS, 0), 0);
    EXPECT_TRUE(LEAGUE_STANDINGS_PAGE::show_leaders);
    EXPECT_TRUE(manager->areas[AREA_CONTENT].rebuild_request);
    // Other commands change nothing.
    EXPECT_EQ(page->handle_page(nullptr, 2, 0), 0);
    EXPECT_TRUE(LEAGUE_STANDINGS_PAGE::show_leaders);
    new LEAGUE_STANDINGS_PAGE();
    page = static_cast<LEAGUE_STANDINGS_PAGE*>(show());
    EXPECT_TRUE(page->leaders_box->checked);
    // The leaders layout: a leaders box per sub-league, then the compact tables.
    ASSERT_EQ(grids().size(), 4u);
    auto* name = dynamic_cast<WM_BUTTON*>(grids()[2]->get_cell(0, 1));
    ASSERT_NE(name, nullptr);
    name->callback(name, name->user_data_1, name->user_data_2);
    ASSERT_EQ(league_page_fixture::opened_team_pages().size(), 1u);
    const TEAM* able = nullptr;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]);
            t != nullptr && std::string(t->name.c_str()) == "Able")
            able = t;
    ASSERT_NE(able, nullptr);
    EXPECT_EQ(league_page_fixture::opened_team_pages()[0].values.at(0), able->team_id);
}

// With wild cards every sub-league's table ends with its race: every club but the outright
// division leaders, by wild-card games behind, then name. The page puts the division
// values back afterwards.
TEST_F(LeagueStandingsPage, TheWildCardRaceFollowsTheDivisionsAndNeverTheHalfTables)
{
    build_structure();
    league->playoffs.num_wild_cards = 1;
    league->playoffs.split_season = true;
    new LEAGUE_STANDINGS_PAGE();
    show();
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 2u);
    // Ten rows of divisions, then the race.
    EXPECT_EQ(cell(g[0], 0, 10), "East Wild Card");
    EXPECT_EQ(cell(g[0], 4, 10), "GB");
    EXPECT_EQ(cell(g[0], 8, 10), "Magic #");
    EXPECT_EQ(cell(g[0], 0, 11), "Fern");
    EXPECT_EQ(cell(g[0], 4, 11), "-");
    std::vector<std::string> racing;
    for (int32_t row = 11; row < 17; ++row)
        racing.push_back(cell(g[0], 0, row));
    EXPECT_EQ(racing, (std::vector<std::string>{"Fern", "Bay", "Cove", "Dale", "Echo", "Glen"}));
    EXPECT_EQ(cell(g[0], 0, 17), "<none>");
    EXPECT_EQ(cell(g[1], 0, 10), " Wild Card");
    // The clubs hold their division values again.
    const TEAM* fern = static_cast<WM_BUTTON*>(g[0]->get_cell(0, 11)) != nullptr
                           ? database->get_team(static_cast<int32_t>(
                                 static_cast<WM_BUTTON*>(g[0]->get_cell(0, 11))->user_data_2))
                           : nullptr;
    ASSERT_NE(fern, nullptr);
    EXPECT_DOUBLE_EQ(fern->record.gb, 1.0);
}

TEST_F(LeagueStandingsPage, NoWildCardSectionWhenEveryClubLeadsItsDivisionAlone)
{
    SUB_LEAGUE* sub = add_sub_league("Solo");
    add_division(sub, "One", {add_club("Able", 5, 5)});
    add_division(sub, "Two", {add_club("Bay", 4, 6)});
    league->playoffs.num_wild_cards = 2;
    new LEAGUE_STANDINGS_PAGE();
    show();
    ASSERT_EQ(grids().size(), 1u);
    EXPECT_EQ(cell(grids()[0], 0, 4), "<none>");
}

// A split season without wild cards: each half's division leaders, counted from the
// played regular-season games (the first half a club's first games_per_team / 2).
TEST_F(LeagueStandingsPage, ASplitSeasonShowsTheLeadersOfEachHalfFromTheSchedule)
{
    SUB_LEAGUE* sub = add_sub_league("East");
    TEAM* able = add_club("Able", 0, 0);
    TEAM* bay = add_club("Bay", 0, 0);
    TEAM* cove = add_club("Cove", 0, 0);
    add_division(sub, "North", {able, bay});
    add_division(sub, "South", {cove});
    league->playoffs.split_season = true;
    league->rules_schedule_games_per_team = 7; // halves of 3 games
    auto game = [&](TEAM* away, TEAM* home, int away_runs, int home_runs, int16_t type = 0, bool played = true,
                    int32_t league_id = 1)
    {
        auto* g = new SCHEDULED_GAME();
        g->league_id = league_id;
        g->away_team = away->team_id;
        g->home_team = home->team_id;
        g->game_type = type;
        g->played = played ? 1 : 0;
        g->runs0 = static_cast<uint8_t>(away_runs);
        g->runs1 = static_cast<uint8_t>(home_runs);
        database->world->add_scheduled_game(g);
    };
    // Games that never count: spring, playoff, unplayed, another league's.
    game(able, bay, 0, 9, 2);
    game(able, bay, 0, 9, 3);
    game(able, bay, 0, 9, 0, false);
    game(able, bay, 0, 9, 0, true, 7);
    new LEAGUE_STANDINGS_PAGE();
    show();
    EXPECT_EQ(cell(grids()[0], 0, 5), "<none>") << "no section before the first game";

    game(able, bay, 5, 1);  // the first half: Able 2-0, Bay 0-3, Cove 0-1
    game(bay, able, 2, 3);
    game(cove, bay, 4, 4);  // a tie is a loss for both
    new LEAGUE_STANDINGS_PAGE();
    show();
    WM_GRID* grid = grids()[0];
    EXPECT_EQ(cell(grid, 0, 5), "East 1st Half Leaders");
    EXPECT_EQ(cell(grid, 3, 5), "PCT");
    EXPECT_EQ(cell(grid, 5, 5), "G");
    EXPECT_EQ(cell(grid, 0, 6), "Able");
    EXPECT_EQ(cell(grid, 1, 6), "2");
    EXPECT_EQ(cell(grid, 2, 6), "0");
    EXPECT_EQ(cell(grid, 3, 6), "1.000");
    EXPECT_EQ(cell(grid, 0, 7), "Cove");
    EXPECT_EQ(cell(grid, 3, 7), ".000");
    EXPECT_EQ(cell(grid, 0, 8), "<none>") << "no second half before its first game";

    game(bay, able, 6, 0);  // Bay's fourth game opens its second half; Able's third is its first half's
    new LEAGUE_STANDINGS_PAGE();
    show();
    grid = grids()[0];
    EXPECT_EQ(cell(grid, 0, 8), "East 2nd Half Leaders");
    EXPECT_EQ(cell(grid, 0, 9), "Bay");
    EXPECT_EQ(cell(grid, 1, 9), "1");
    EXPECT_EQ(cell(grid, 0, 10), "<none>");
}

// In the playoffs the bracket heads the page: a column per round, the series in the
// league's order with blank places below, and the champion's column.
TEST_F(LeagueStandingsPage, InThePlayoffsTheBracketOfEveryRoundHeadsThePage)
{
    build_structure();
    league->playoffs.max_round = 3;
    for (int32_t r = 0; r < 3; ++r)
        league->playoffs.round_names[r] = (std::string("Round ") + std::to_string(r + 1)).c_str();
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]); t != nullptr && t->league_id == 1)
            clubs.push_back(t);
    auto series = [&](TEAM* a, TEAM* b, uint8_t round, uint8_t won0, uint8_t won1)
    {
        auto* f = new PLAYOFF_FIXTURE();
        f->team_id0 = static_cast<uint32_t>(a->team_id);
        f->team_id1 = static_cast<uint32_t>(b->team_id);
        f->round = round;
        f->result0 = won0;
        f->result1 = won1;
        league->playoff_fixtures.add(f);
    };
    series(clubs[5], clubs[6], 0, 1, 3);
    series(clubs[7], clubs[8], 1, 0, 0);
    series(clubs[1], clubs[2], 0, 3, 2);

    league->league_state = 2; // the regular season: no bracket
    new LEAGUE_STANDINGS_PAGE();
    show();
    EXPECT_EQ(grids().size(), 2u);

    league->league_state = 3;
    new LEAGUE_STANDINGS_PAGE();
    show();
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(cell(g[0], 0, 0), "Round 1");
    // The league's order, not the results'.
    EXPECT_EQ(cell(g[0], 0, 1), clubs[5]->name.c_str());
    EXPECT_EQ(cell(g[0], 1, 1), "1");
    EXPECT_EQ(cell(g[0], 0, 2), clubs[6]->name.c_str());
    EXPECT_EQ(cell(g[0], 1, 2), "3");
    EXPECT_EQ(cell(g[0], 0, 3), clubs[1]->name.c_str());
    EXPECT_EQ(cell(g[0], 0, 5), " ");
    EXPECT_EQ(cell(g[0], 1, 8), " ");
    EXPECT_EQ(cell(g[1], 0, 0), "Round 2");
    EXPECT_EQ(cell(g[1], 0, 1), clubs[7]->name.c_str());
    EXPECT_EQ(cell(g[1], 0, 3), " ");
    EXPECT_EQ(cell(g[2], 0, 1), " ");
    EXPECT_EQ(cell(g[3], 0, 0), "WINNER");
    EXPECT_EQ(cell(g[3], 0, 1), " ");
    // Each round's rows are twice the height of the round's before.
    int32_t top = 0;
    int32_t bottom = 0;
    ASSERT_TRUE(g[0]->get_row_screen_span(1, &top, &bottom));
    const int32_t first_round_row = bottom - top;
    ASSERT_TRUE(g[1]->get_row_screen_span(1, &top, &bottom));
    EXPECT_GT(bottom - top, first_round_row);
    // The champion once there is one, and the tables below the bracket.
    league->playoffs.winner = clubs[6]->team_id;
    new LEAGUE_STANDINGS_PAGE();
    show();
    g = grids();
    EXPECT_EQ(cell(g[3], 0, 1), clubs[6]->name.c_str());
    EXPECT_GE(g[4]->y, g[0]->y + g[0]->height - 1);
}

// The leaders layout: a box of the twelve categories at each edge and the compact tables
// between them (team, W, L, PCT, GB only, in the wild-card section too).
TEST_F(LeagueStandingsPage, TheLeadersLayoutStandsBoxesAtTheEdgesAndCompactTablesBetween)
{
    build_structure();
    league->playoffs.num_wild_cards = 1;
    LEAGUE_STANDINGS_PAGE::show_leaders = true;
    new LEAGUE_STANDINGS_PAGE();
    show();
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 4u);
    WM_MANAGER* content = static_cast<LEAGUE_STANDINGS_PAGE*>(WM_PAGE_BASE::get_current_page())->panel_frame->get_content();
    const int32_t W = content->width;
    // The boxes' grids sit inside boxes 150 wide at the edges.
    EXPECT_LT(g[0]->x - content->x, 150);
    EXPECT_GE(g[1]->x - content->x, W - 150);
    // The twelve categories, each its title first.
    EXPECT_EQ(cell(g[0], 0, 0), "Batting AVG");
    std::vector<std::string> titles;
    for (int32_t r = 0; r < 200; ++r)
        if (const std::string c = cell(g[0], 0, r); c == "Home Runs" || c == "Pitcher VORP" || c == "Hitting Streak")
            titles.push_back(c);
    EXPECT_EQ(titles, (std::vector<std::string>{"Home Runs", "Hitting Streak", "Pitcher VORP"}));
    // The compact tables: five columns, the division rows and the race.
    EXPECT_EQ(cell(g[2], 0, 0), "East North");
    EXPECT_EQ(cell(g[2], 4, 0), "GB");
    EXPECT_EQ(cell(g[2], 5, 0), "<none>");
    EXPECT_EQ(cell(g[2], 0, 1), "Able");
    EXPECT_EQ(cell(g[2], 0, 10), "East Wild Card");
    EXPECT_EQ(cell(g[2], 5, 10), "<none>");
    EXPECT_EQ(cell(g[2], 5, 11), "<none>");
    EXPECT_GE(g[2]->x - content->x, 150);
    EXPECT_LE(g[3]->x + g[3]->width - content->x, W - 150);
}
} // namespace

namespace
{
// A half's leader among equal percentages is the lower team id; exhibition, all-star and
// deleted games count in no half.
TEST_F(LeagueStandingsPage, EqualHalfPercentagesAreLedByTheLowerIdAndOtherGamesNeverCount)
{
    SUB_LEAGUE* sub = add_sub_league("East");
    TEAM* able = add_club("Able", 0, 0);
    TEAM* bay = add_club("Bay", 0, 0);
    add_division(sub, "North", {bay, able}); // the division lists the higher id first
    league->playoffs.split_season = true;
    league->rules_schedule_games_per_team = 4; // halves of 2 games
    auto game = [&](TEAM* away, TEAM* home, int away_runs, int home_runs, int16_t type, bool deleted)
    {
        auto* g = new SCHEDULED_GAME();
        g->league_id = 1;
        g->away_team = away->team_id;
        g->home_team = home->team_id;
        g->game_type = type;
        g->played = 1;
        g->deleted = deleted ? 1 : 0;
        g->runs0 = static_cast<uint8_t>(away_runs);
        g->runs1 = static_cast<uint8_t>(home_runs);
        database->world->add_scheduled_game(g);
    };
    game(bay, able, 0, 7, 1, false); // exhibition
    game(bay, able, 0, 7, 4, false); // all-star
    game(bay, able, 0, 7, 0, true);  // deleted
    game(bay, able, 1, 5, 0, false); // Able 1-0
    game(able, bay, 2, 3, 0, false); // Bay 1-1 each
    ASSERT_LT(able->team_id, bay->team_id);
    const std::vector<TEAM*> first = get_half_season_leaders(*league, 0, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], able);
    for (const TEAM* club : {able, bay})
    {
        EXPECT_EQ(club->work_record.w, 1) << club->name.c_str();
        EXPECT_EQ(club->work_record.l, 1) << club->name.c_str();
    }
    EXPECT_TRUE(get_half_season_leaders(*league, 0, 2).empty()) << "no second half before its first game";
}

// Building the page with the wild-card race leaves every club's standings as its
// division's: building them again changes nothing.
TEST_F(LeagueStandingsPage, AfterTheWildCardSectionTheClubsHoldTheirDivisionStandings)
{
    build_structure();
    league->playoffs.num_wild_cards = 2;
    for (const bool leaders : {false, true})
    {
        LEAGUE_STANDINGS_PAGE::show_leaders = leaders;
        new LEAGUE_STANDINGS_PAGE();
        show();
        std::vector<TEAM_RECORD> shown;
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (const auto* t = static_cast<const TEAM*>(database->teams.items[i]); t != nullptr && t->league_id == 1)
                shown.push_back(t->record);
        league->compute_games_behind();
        size_t k = 0;
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (const auto* t = static_cast<const TEAM*>(database->teams.items[i]); t != nullptr && t->league_id == 1)
            {
                const TEAM_RECORD& before = shown[k++];
                EXPECT_EQ(before.gb, t->record.gb) << t->name.c_str() << " " << leaders;
                EXPECT_EQ(before.pos, t->record.pos) << t->name.c_str() << " " << leaders;
                EXPECT_EQ(before.magic_number, t->record.magic_number) << t->name.c_str() << " " << leaders;
            }
    }
}

// Without rounds the bracket is the champion's column alone, across the whole width and
// three rows high.
TEST_F(LeagueStandingsPage, ABracketWithoutRoundsIsTheChampionsColumnAlone)
{
    build_structure();
    league->league_state = 4;
    league->playoffs.max_round = 0;
    auto* page = new LEAGUE_STANDINGS_PAGE();
    show();
    const std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 1u + 2u) << "the champion's column and the two tables";
    EXPECT_EQ(cell(g[0], 0, 0), "WINNER");
    EXPECT_EQ(cell(g[0], 0, 1), " ");
    WM_MANAGER* content = page->panel_frame->get_content();
    EXPECT_EQ(g[0]->x, content->x);
    EXPECT_EQ(g[0]->x + g[0]->width, content->x + content->width);
    int32_t row = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (row <= 0)
        row = 20;
    EXPECT_EQ(g[0]->height, 3 * row + 1) << "from 0 to 3 rows, both ends in";
}

// The bracket keeps to the ten rounds the league's series records hold, and on a frame
// too low for it still stands with a row for every place.
TEST_F(LeagueStandingsPage, TheBracketKeepsToTenRoundsAndStandsOnASmallScreen)
{
    build_structure();
    league->league_state = 3;
    league->playoffs.max_round = 14;
    auto* page = new LEAGUE_STANDINGS_PAGE();
    show();
    std::vector<WM_GRID*> g = grids();
    ASSERT_EQ(g.size(), 10u + 1u + 2u) << "ten rounds, the champion, the two tables";
    EXPECT_EQ(cell(g[10], 0, 0), "WINNER");
    EXPECT_EQ(cell(g[0], 0, 1024), " ") << "the first of ten rounds has 512 places";
    EXPECT_EQ(g[0]->get_row(1025), nullptr);

    league->playoffs.max_round = 3;
    WM_MANAGER* content = page->panel_frame->get_content();
    content->resize(content->width, 60, false);
    const size_t before = content->get_children().size();
    const int16_t height = draw_playoff_bracket(page->panel_frame, league);
    EXPECT_GT(height, 0);
    const std::vector<WM_SCREEN_OBJECT*>& added = content->get_children();
    ASSERT_EQ(added.size(), before + 4);
    auto* first_round = dynamic_cast<WM_GRID*>(added[before]);
    ASSERT_NE(first_round, nullptr);
    EXPECT_GT(first_round->height, 0);
    for (int32_t r = 1; r <= 8; ++r)
        EXPECT_NE(first_round->get_row(r), nullptr) << r;
}
} // namespace

namespace
{
std::string leader_cell(WM_GRID* grid, int32_t row)
{
    WM_SCREEN_OBJECT* o = grid->get_cell(0, row);
    if (auto* b = dynamic_cast<WM_BUTTON*>(o))
        return b->caption;
    return "<none>";
}

// A leaders box shows the first places of each category as the whole list orders them,
// ties at the cut included.
TEST_F(LeagueStandingsPage, ALeadersBoxShowsTheFirstPlacesOfTheWholeOrderTiesAtTheCutIncluded)
{
    add_division(add_sub_league("East"), "Only", {teams[0], teams[1]});
    struct LINE
    {
        PLAYER* player;
        int16_t home_runs;
    };
    PLAYER* free_agent = hitter(1, 1);
    free_agent->free_agent = 1;
    const LINE lines[] = {{hitter(1, 0), 9}, {free_agent, 7},    {hitter(0, 2), 5},
                          {hitter(0, 3), 5}, {hitter(1, 2), 5}, {hitter(0, 4), 1}};
    for (const LINE& line : lines)
        give_batting(line.player, 40, 150, 40, line.home_runs);
    PTRARRAY whole(20);
    league->build_leader_list(&whole, 511, 0, 0, 2, 0, false);
    ASSERT_GE(whole.count, 5);

    constexpr int16_t one[1] = {1};
    WM_GRID grid(0, 0, 399, 799, 1, one, 40, get_gui_skin().get_style_set("GRID_WHITE_FILL_LINES"),
                 get_gui_skin().get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    add_league_leader_categories(&grid, *league, 0, 4, LEADER_NAMES_BUTTONS);
    int32_t title = -1;
    for (int32_t r = 0; grid.get_row(r) != nullptr && title < 0; ++r)
        if (label_text(grid.get_cell(0, r)) == "Home Runs")
            title = r;
    ASSERT_GE(title, 0);
    const int32_t ranks[] = {1, 2, 3};
    for (int32_t i = 0; i < 3; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(whole.items[i]);
        const std::string expected = std::to_string(ranks[i]) + ". " + p->get_short_name(true).c_str() + " (" +
                                     database->get_team_abbr(p->team_id).c_str() + ")";
        EXPECT_EQ(leader_cell(&grid, title + 1 + i), expected) << i;
    }
    EXPECT_EQ(label_text(grid.get_cell(0, title + 4)), "RBI") << "three places shown of four rows";
}
} // namespace
