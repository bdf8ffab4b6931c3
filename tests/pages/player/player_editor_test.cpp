// The player editor's rules on a small fixture: numbers typed key by key, the ranges,
// the flags set with a value, the team change, the contract rules, the service time and
// the preview; then the tab itself headless, refusing a manager out of commissioner mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "common/test_support.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/player/player_editor_fields.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/name_text.h"
#include "util/random_numbers.h"

namespace player_editor_test
{
// Ratings of an everyday player on both sides, so the derived ratings have something to
// work from.
void give_ratings(PLAYER* p)
{
    // The left, right and talent sets get the same numbers, so the player starts with no platoon
    // split; the overall sets are not assigned here. Each assignment replaces a whole set, so a
    // test that wants one rating different has to change it after this function.
    for (BATTING_RATINGS* set : {&p->batting_ratings_vsl, &p->batting_ratings_vsr, &p->batting_ratings_talent})
        *set = {100, 90, 95, 85, 10, 100, 90};
    for (PITCHING_RATINGS* set : {&p->pitching_ratings_vsl, &p->pitching_ratings_vsr, &p->pitching_ratings_talent})
        *set = {90, 80, 85, 5, 5, 5};
    p->running_ratings = {100, 90, 95};
    p->throws = 1;
    p->bats = 1;
    // These two calls come last so that they work from the finished ratings and hands; moved up,
    // they would see a player who is only half filled in.
    p->store_rating_ratios();
    p->apply_rating_ratios();
}

// Runs the editor's rules without any page. SetUp puts a small database of one league, two clubs
// and one player in the global db, and type, choose and tick each send one input to that player
// through apply_editor_input. Tests then read the result from the player's record or from the
// returned outcome.
class EditorRulesTest : public ::testing::Test
{
  protected:
    // Member initializers run before SetUp, so the paths are registered before the database is
    // made, and the next member takes the old global db before SetUp replaces it.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    TEAM* home = nullptr;
    TEAM* away = nullptr;
    PLAYER* player = nullptr;
    // The inputs of one test all get this same state. The framework builds a new fixture for each
    // test, so it starts fresh every time.
    EDITOR_PAGE_STATE state;

    void SetUp() override
    {
        // The preview counts are globals and one test types 1100 into the at-bats, so they are
        // reset here and again in TearDown; otherwise the first preview of a test would depend on
        // the tests before it.
        reset_editor_preview_counts();
        db = new DATABASE("editor.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 7, 2007);
        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->name = "Major League";
        db->world->leagues.add(league);
        home = add_team("Alpha", "ALP");
        away = add_team("Beta", "BET");
        player = new PLAYER();
        db->add_player(player);
        player->set_first_name("Al", db);
        player->set_last_name("Hitter", db);
        player->position = 6;
        player->league_id = 1;
        home->add_player_to_roster(player);
        // The starting contract is three major years with 500000 in the first. The team tests look
        // at that salary to tell a move, which keeps it, from a release, which clears it.
        player->contract.is_major = 1;
        player->contract.years = 3;
        player->contract.salary0 = 500000;
        give_ratings(player);
    }
    void TearDown() override
    {
        // The test's own database has to be deleted while db still points to it. With the next
        // line first, that pointer would be lost and the delete would hit the saved database.
        delete db;
        db = saved;
        reset_editor_preview_counts();
        database_test_paths::remove_database_test_paths();
    }
    TEAM* add_team(const char* name, const char* abbr)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = 1;
        return team;
    }
    // The text is the whole content of the field, not the last key, so typing 150 takes three
    // calls with 1, 15 and 150. The other members of the input keep their defaults.
    EDITOR_OUTCOME type(int32_t id, const char* text)
    {
        EDITOR_INPUT input;
        input.text = text;
        return apply_editor_input(*player, id, input, state);
    }
    // For lists: the value is that of the chosen row, such as a team id or a number of years.
    EDITOR_OUTCOME choose(int32_t id, int32_t value)
    {
        EDITOR_INPUT input;
        input.value = value;
        return apply_editor_input(*player, id, input, state);
    }
    EDITOR_OUTCOME tick(int32_t id, bool checked)
    {
        EDITOR_INPUT input;
        input.checked = checked;
        return apply_editor_input(*player, id, input, state);
    }
};

// Each row starts from a known value and sends the growing text after every key. Field 349 with
// the keys 300 stores 3, then 30, then refuses 300 and stays at 30. Text with no number in it
// differs by field: ab leaves 50 in field 349 but turns the 7 of field 306 into 0.
TEST_F(EditorRulesTest, NumbersTypedKeyByKeyAreStoredWhileInRange)
{
    struct CASE
    {
        int32_t id;
        // Written straight into the record before the first key, so a refusal of that key shows as
        // this value: a 0 typed into field 368 leaves the 50.
        int32_t before;
        // The after list needs one entry per key here. An empty string is the exception: it stands
        // for one input with empty text and needs one entry.
        const char* keys;
        std::vector<int32_t> after; // the record after each key
    };
    // Running speed is a rating the derived ratings leave alone, so it shows the range
    // itself (the batting sets are rounded again through their expected line).
    const CASE cases[] = {
        {349, 50, "150", {1, 15, 150}},      {349, 50, "300", {3, 30, 30}},     {368, 50, "255", {2, 25, 255}},
        {368, 50, "256", {2, 25, 25}},       {368, 50, "0", {50}},              {349, 50, "12ab", {1, 12, 12, 12}},
        {349, 50, "ab", {50, 50}},           {329, 50, "250", {2, 25, 250}},    {329, 50, "251", {2, 25, 25}},
        {383, 50, "100", {1, 10, 100}},      {383, 50, "101", {1, 10, 10}},     {338, 50, "200", {2, 20, 200}},
        {338, 50, "201", {2, 20, 20}},       {459, 0, "-500", {0, -5, -50, -500}}, {459, 0, "-501", {0, -5, -50, -50}},
        {462, 0, "500", {5, 50, 500}},       {462, 0, "501", {5, 50, 50}},      {461, 0, "-5000", {0, -5, -50, -500, -5000}},
        {461, 0, "5001", {5, 50, 500, 500}}, {306, 7, "ab", {0, 0}},            {306, 7, "", {7}},
    };
    for (const CASE& c : cases)
    {
        // The assertion below guards the uses of this pointer. An unknown id ends the whole test
        // there, not just its row.
        const EDITOR_FIELD* field = find_editor_field(c.id);
        ASSERT_NE(field, nullptr) << c.id;
        // Reads the player anew at each call. Row 338 is read and preset through
        // fielding_experience[1] directly, while the other rows go through the field's own get and
        // set.
        const auto value = [&]() { return c.id == 338 ? player->fielding_experience[1] : field->get(*player); };
        if (c.id == 338)
            player->fielding_experience[1] = static_cast<uint8_t>(c.before);
        else
            ASSERT_TRUE(field->set(*player, c.before));
        const std::string keys = c.keys;
        // The key loop below would not run even once for an empty string, so this case sends its
        // single input itself and moves on to the next row.
        if (keys.empty())
        {
            type(c.id, "");
            EXPECT_EQ(value(), c.after[0]) << c.id << " empty";
            continue;
        }
        for (size_t k = 0; k < keys.size(); ++k)
        {
            // Sends the first k + 1 characters, so with 12ab the inputs are 1, 12, 12a and 12ab;
            // the last two leave the 12 in place. The temporary string lives until the call has
            // returned, which keeps its c_str valid.
            type(c.id, keys.substr(0, k + 1).c_str());
            EXPECT_EQ(value(), c.after[k]) << c.id << " after \"" << keys.substr(0, k + 1) << "\"";
        }
    }
}

TEST_F(EditorRulesTest, APotentialSetsItsTargetAndRatingsRecomputeTheDerivedOnes)
{
    // The target starts at 40, away from the 180 typed next, so the check below can only pass if
    // the input itself wrote the target.
    player->batting_talent_target.babip = 40;
    const EDITOR_OUTCOME outcome = type(359, "180");
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(outcome.preview);
    EXPECT_EQ(player->batting_ratings_talent.babip, 180);
    EXPECT_EQ(player->batting_talent_target.babip, 180);
    type(377, "99");
    EXPECT_EQ(player->pitching_talent_target.stuff, 99);
    // A refused number still runs the recomputation.
    EXPECT_TRUE(type(349, "999").preview);
    // Plain numbers touch nothing else.
    EXPECT_FALSE(type(364, "12").preview);
    // The number is stored although the outcome asked for no preview: a false preview does not
    // mean a refused input.
    EXPECT_EQ(player->batting_ratings_overall.hp, 12);
}

TEST_F(EditorRulesTest, FlagsFollowTheirValues)
{
    type(320, "12");
    EXPECT_EQ(player->injury_is_injured, 1);
    // Zero days clear the flag again. This also matters further down: the 1000 days of the
    // career-ending injury are then not mixed up with the 12 typed above.
    type(320, "0");
    EXPECT_EQ(player->injury_is_injured, 0);
    type(464, "3");
    EXPECT_EQ(player->suspended, 1);
    type(322, "5");
    EXPECT_EQ(player->injury_dtd_injury, 1);
    // A career-ending injury on a healthy player keeps him out for 1000 days.
    const EDITOR_OUTCOME ending = tick(323, true);
    EXPECT_EQ(player->injury_left, 1000);
    EXPECT_EQ(player->injury_is_injured, 1);
    EXPECT_EQ(ending.rebuild, EDITOR_REBUILD_PAGE);
    // One list sets two members. The value 12 makes him position 1 with role 12, while 4 below
    // makes him position 4 and puts the role back to 0, so no pitching role stays behind on a
    // fielder.
    EXPECT_EQ(choose(316, 12).rebuild, EDITOR_REBUILD_PAGE);
    EXPECT_EQ(player->position, 1);
    EXPECT_EQ(player->role, 12);
    choose(316, 4);
    EXPECT_EQ(player->position, 4);
    EXPECT_EQ(player->role, 0);
}

TEST_F(EditorRulesTest, TheTeamListReleasesMovesAndRefusesAFullRoster)
{
    // The same team again: nothing at all.
    EXPECT_EQ(choose(304, home->team_id).rebuild, EDITOR_REBUILD_NONE);
    // A club without a free slot: he stays where he is.
    for (int32_t& slot : away->roster)
        slot = 99999;
    // Every slot of the other club holds 99999 and none holds 0, so there is no room for him. The
    // refusal must come before any change: both his club and his salary are checked to be as they
    // were.
    const EDITOR_OUTCOME refused = choose(304, away->team_id);
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(player->team_id, home->team_id);
    EXPECT_EQ(player->contract.salary0, 500000);
    for (int32_t& slot : away->roster)
        slot = 0;
    // With the slots back at 0 the same choice goes through, which shows that the full roster was
    // the only reason for the refusal.
    const EDITOR_OUTCOME moved = choose(304, away->team_id);
    EXPECT_EQ(moved.rebuild, EDITOR_REBUILD_ALL);
    EXPECT_EQ(player->team_id, away->team_id);
    EXPECT_EQ(player->contract.salary0, 500000); // a move keeps the contract
    // The value 0 means no team. Unlike the move above, a release also wipes the contract, so the
    // salary goes from 500000 to 0.
    const EDITOR_OUTCOME released = choose(304, 0);
    EXPECT_EQ(released.rebuild, EDITOR_REBUILD_ALL);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->contract.salary0, 0);
}

TEST_F(EditorRulesTest, ContractLengthsOptionsAndTheExtension)
{
    player->contract.current_year = 2;
    choose(423, 2);
    EXPECT_EQ(player->contract.years, 2);
    EXPECT_EQ(player->contract.current_year, 0); // the 3rd year is past the new length
    // The same shortening from three years to two, now with him in the first year: that year still
    // exists in the new contract, so it stays 0.
    player->contract.years = 3;
    player->contract.current_year = 0;
    choose(423, 2);
    EXPECT_EQ(player->contract.current_year, 0);
    // One list stands for two flags: 3 sets the team option and the player option together, and 0
    // clears both.
    choose(426, 3);
    EXPECT_EQ(player->contract.last_year_team_option, 1);
    EXPECT_EQ(player->contract.last_year_player_option, 1);
    choose(426, 0);
    EXPECT_EQ(player->contract.last_year_team_option + player->contract.last_year_player_option, 0);
    // The dollar sign and the commas are skipped, so the text is stored as 1250000, here in the
    // salary of the second year.
    type(404, "$1,250,000");
    EXPECT_EQ(player->contract.salary1, 1250000);
    // Each of these members gets a value other than 0 first, so the checks after the box is
    // unticked show that the whole extension was cleared and not just its major flag.
    player->contract_extension.is_major = 1;
    player->contract_extension.years = 2;
    player->contract_extension.salary0 = 700000;
    player->contract_extension.season_year = 2008;
    tick(430, false);
    EXPECT_EQ(player->contract_extension.is_major, 0);
    EXPECT_EQ(player->contract_extension.years, 0);
    EXPECT_EQ(player->contract_extension.salary0, 0);
    EXPECT_EQ(player->contract_extension.season_year, 0);
    // A major contract of no years becomes one year once the contract is edited.
    player->contract.years = 0;
    type(425, "2007");
    EXPECT_EQ(player->contract.years, 1);
    EXPECT_EQ(player->contract.season_year, 2007);
}

TEST_F(EditorRulesTest, ServiceDaysUseTheRulesLeagueOfTheRowsAndOneHundredSeventyTwoForNone)
{
    league->rules_min_service_days = 172;
    // With 172 days to a year, 400 days are 2 full years, which take 344 days, and 56 days over.
    // Typing the days therefore also sets the years.
    type(400, "400");
    EXPECT_EQ(player->secondary_service_days, 400);
    EXPECT_EQ(player->secondary_service_years, 2);
    EXPECT_EQ(make_service_time_text(400, 172), " => 2 Years, 56 Days");
    // A free agent: the rules league comes from his last league.
    player->league_id = 0;
    player->last_league_id = 1;
    type(399, "400");
    EXPECT_EQ(player->mlb_service_years, 2);
    // A league that gives 0 service days is still found, but 172 is used in its place, which also
    // keeps the division by the days of a year away from zero.
    league->rules_min_service_days = 0;
    bool found = false;
    EXPECT_EQ(get_editor_service_days_per_year(*player, &found), 172);
    EXPECT_TRUE(found);
    EXPECT_EQ(make_service_time_text(400, 0), " => 2 Years, 56 Days");
    // No league at all: nothing changes.
    player->last_league_id = 0;
    // With both the current and the last league at 0 there is no rules league, so the input is
    // refused and the 400 days from before remain.
    EXPECT_FALSE(type(399, "10").stored);
    EXPECT_EQ(player->mlb_service_days, 400);
}

TEST_F(EditorRulesTest, NamesWithMarkupOrControlCharactersAreRefused)
{
    struct CASE
    {
        const char* text;
        bool accepted;
    };
    // The bytes c3 a9 are one accented letter in UTF-8 and are accepted, so the rule must not
    // refuse every byte above plain ASCII. The byte 7f is a control character and is refused just
    // as the tab is.
    const CASE cases[] = {{"Smith", true}, {"O'Neil-Ruiz", true}, {"Jos\xc3\xa9", true}, {"<b>", false},
                          {"A>B", false},  {"Tab\tname", false},  {"Bell\x7f", false}};
    for (const CASE& c : cases)
    {
        EXPECT_EQ(is_acceptable_name_text(c.text), c.accepted) << c.text;
        // The name is put back before each row, so a refused text shows as Hitter and not as the
        // name accepted in the row before.
        player->set_last_name("Hitter", db);
        type(300, c.text);
        EXPECT_EQ(std::string(player->get_last_name()), c.accepted ? c.text : "Hitter") << c.text;
    }
    // An empty first name is kept, an empty nickname clears it.
    type(301, "");
    EXPECT_STREQ(player->get_first_name(), "Al");
    type(302, "Slugger");
    type(302, "");
    // Null and an empty text both count as no nickname. The null test has to come first, since a
    // std::string must not be built from a null pointer.
    EXPECT_TRUE(player->get_nick_name() == nullptr || std::string(player->get_nick_name()).empty());
}

TEST_F(EditorRulesTest, ThePreviewShowsNumbersFromTheFirstOpenAndFollowsTheCounts)
{
    player->batting_ratings_overall = {100, 80, 90, 70, 10, 100, 90};
    player->pitching_ratings_overall = {90, 80, 70, 5, 5, 5};
    player->running_ratings.speed = 100;
    // Taken before any count is typed, so it rests on the counts that the reset in SetUp left.
    const EDITOR_PREVIEW first = compute_editor_preview(*player);
    // The sizes are asserted, not just expected, because the checks below index these lists, up to
    // batting[10].
    ASSERT_EQ(first.batting.size(), 11u);
    ASSERT_EQ(first.pitching.size(), 8u);
    ASSERT_EQ(first.positions.size(), 9u);
    for (const auto* list : {&first.batting, &first.pitching, &first.overall})
        for (const std::string& cell : *list)
        {
            EXPECT_EQ(cell.find("nan"), std::string::npos) << cell;
            EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
        }
    EXPECT_GT(std::stoi(first.batting[0]), 550); // plate appearances over 550 at-bats
    EXPECT_GT(std::stoi(first.pitching[0]), 550);
    // OPS is OBP and SLG together.
    EXPECT_NEAR(std::stod("0" + first.batting[10]), std::stod("0" + first.batting[8]) + std::stod("0" + first.batting[9]),
                0.0015);
    // Twice the at-bats, about twice the hits.
    EXPECT_TRUE(type(348, "1100").stored);
    // A count of 0 is refused and the 1100 stays, so the next preview has at-bats to work with.
    EXPECT_FALSE(type(348, "0").stored);
    EXPECT_EQ(editor_preview_at_bats, 1100);
    const EDITOR_PREVIEW twice = compute_editor_preview(*player);
    // If the hits are shown as whole numbers, the first can be off by 0.5, doubled to 1, and the
    // second by another 0.5, which gives the 1.5 allowed here.
    EXPECT_NEAR(std::stod(twice.batting[1]), 2 * std::stod(first.batting[1]), 1.5);
    EXPECT_EQ(twice.batting[7], first.batting[7]); // the average stays
    // A position without defence reads "---".
    player->fielding_ratings = FIELDING_RATINGS();
    for (uint8_t& e : player->fielding_experience)
        e = 0;
    EXPECT_EQ(compute_editor_preview(*player).positions[2], "---");
}

// ---- the tab ----

// The resulting rating of the first position row, or "" when there is none.
std::string page_position_text(const std::vector<std::string>& texts)
{
    // Expects the order of grid_texts, row by row, where the label after the position's name is
    // its rating. Testing i + 1 keeps that next label in range and also copes with an empty list,
    // where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i] == "Pitcher")
            return texts[i + 1];
    return "";
}

// Runs the whole player page without a window. SetUp builds the page manager first and then a
// database with one club, one player on it and a human manager who runs it; open shows the editor
// tab, and the tests send commands to the page by calling handle_page. Much of this is global
// state, so TearDown resets it for the next test.
class EditorPageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    HUMAN_MANAGER* me = nullptr;
    PLAYER* player = nullptr;
    TEAM* team = nullptr;

    void SetUp() override
    {
        // Has to be set before the base SetUp runs; the next lines already use the manager.
        with_manager = true;
        HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_player_page_state();
        page_history = new BROWSER_HISTORY();
        // The top area and the bottom bar get pages that build nothing, so both areas are set up
        // and shown without adding anything to what the tests look at.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        db = new DATABASE("editor_page.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 7, 2007);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->name = "Major League";
        db->world->leagues.add(league);
        team = new TEAM("Alpha", "ALP", "Nick");
        db->add_team(team, false);
        team->league_id = 1;
        me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = team->team_id;
        set_current_human_manager(db, me);
        player = new PLAYER();
        db->add_player(player);
        player->set_first_name("Al", db);
        player->set_last_name("Hitter", db);
        player->position = 6;
        player->league_id = 1;
        team->add_player_to_roster(player);
        give_ratings(player);
        // Comes after give_ratings, which overwrites the whole set. The first test expects to read
        // this 80 in the field.
        player->batting_ratings_vsr.babip = 80;
        player->contract.is_major = 1;
        // A major contract of no years is an edge case on purpose: opening the tab must not change
        // the record, and a test checks that it is still 0 afterwards.
        player->contract.years = 0;
        // The list is static and shared by all panels, so it is emptied before and after each test
        // to keep players of a deleted database out of it.
        PLAYER_LIST_PANEL::listed_players.clear();
    }
    void TearDown() override
    {
        PLAYER_LIST_PANEL::listed_players.clear();
        // The manager goes before the database, so no page is left showing records that are
        // already deleted. The global pointer is only a copy of the manager's address and is
        // cleared right after.
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_player_page_state();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    // The new page is not kept from the constructor; it is fetched back as the current page once
    // the content area is shown. The result is null if the current page is of another type. The
    // tab is built from the record as it is now, so tests change leagues, contracts and modes
    // first and then open again.
    PLAYER_PAGE* open()
    {
        new PLAYER_PAGE(player->id, PLAYER_TAB_EDITOR);
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // Looks through the grids directly under the root, in their first 12 columns, and returns the
    // first edit field with this id. Null means that the field is not on the page, which a test
    // uses to show that the tab is closed to a manager.
    static WM_TEXT_EDIT* find_field(WM_SCREEN_OBJECT* root, int32_t id)
    {
        for (WM_SCREEN_OBJECT* o : root->children)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int16_t c = 0; c < 12; ++c)
                        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell(c, r));
                            edit != nullptr && edit->user_data_1 == id)
                            return edit;
        return nullptr;
    }
};

TEST_F(EditorPageTest, ACommissionerTypesARatingAndThePreviewFollowsWhileOthersChangeNothing)
{
    me->set_commissioner_mode(true);
    PLAYER_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->frame->selected_id, PLAYER_TAB_EDITOR);
    WM_TEXT_EDIT* babip = find_field(page->frame->get_content(), 349);
    ASSERT_NE(babip, nullptr);
    EXPECT_EQ(std::string(babip->text.c_str()), "80");
    // The major contract of no years is shown as one and left as it is.
    EXPECT_EQ(player->contract.years, 0);
    ASSERT_EQ(page->editor_batting_labels.size(), 11u);
    ASSERT_NE(page->editor_batting_labels[1], nullptr);
    for (WM_SCRIPT* label : page->editor_batting_labels)
        EXPECT_EQ(std::string(label->text.value.text).find("nan"), std::string::npos);
    // Copied into a string because the label's text is expected to change with the command below;
    // a kept pointer could not be compared with it.
    const std::string hits_before = page->editor_batting_labels[1]->text.value.text;
    // Setting the text does not go through the page by itself here, so the test sends the command
    // with the field's id in the next line.
    babip->set_text("200");
    EXPECT_EQ(page->handle_page(babip, 349, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(player->batting_ratings_vsr.babip, 200);
    EXPECT_NE(std::string(page->editor_batting_labels[1]->text.value.text), hits_before);

    // Out of commissioner mode every editor command, and new names, change nothing.
    me->set_commissioner_mode(false);
    // The tab is still open from commissioner mode, so the field exists and the command reaches
    // the page. That the rating stays 200 shows that the mode is checked again when a command
    // arrives, not only when the tab is built.
    babip->set_text("120");
    page->handle_page(babip, 349, 0);
    EXPECT_EQ(player->batting_ratings_vsr.babip, 200);
    const std::string name = player->get_last_name();
    page->handle_page(nullptr, 303, 0);
    EXPECT_EQ(std::string(player->get_last_name()), name);
    WM_TEXT_EDIT* last = find_field(page->frame->get_content(), 300);
    ASSERT_NE(last, nullptr);
    last->set_text("Other");
    page->handle_page(last, 300, 0);
    EXPECT_EQ(std::string(player->get_last_name()), "Hitter");
    // Nor does the tab show without it.
    page = open();
    EXPECT_EQ(find_field(page->frame->get_content(), 349), nullptr);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace player_editor_test

namespace player_editor_test
{
// New names come from the two name origins the nation's shares give: here the draws
// pick the second origin for the last name and, on the one-in-fifty branch, the first
// origin for the first name.
TEST_F(EditorPageTest, RegenerateNameDrawsEachNameFromTheOriginTheNationsSharesGive)
{
    // The shares 60 and 40 add up to the total of 100, so a draw from 1 to 60 means language 3 and
    // one from 61 to 100 means language 7.
    auto* nation = new NATION();
    nation->nation_id = 9;
    nation->language_ids[0] = 3;
    nation->language_ids[1] = 7;
    nation->language_ids_pct[0] = 60;
    nation->language_ids_pct[1] = 40;
    nation->language_pct_total = 100;
    db->world->nations.add(nation);
    player->nation_id = 9;
    // The name's weight and the total of its language have to grow by the same 10, as a draw is
    // made against the total. With one first and one last name per language, the name that comes
    // out tells which origin was drawn.
    const auto pool = [&](const char* text, bool first, int32_t language)
    {
        PERSON_NAME* name = first ? db->add_first_name(text) : db->add_last_name(text);
        ASSERT_NE(name, nullptr);
        name->weight = 10;
        (first ? db->first_names_by_language : db->last_names_by_language)[language].add(name);
        (first ? db->first_name_weights : db->last_name_weights)[language] += 10;
    };
    pool("Kenji", true, 3);
    pool("Sato", false, 3);
    pool("Juan", true, 7);
    pool("Perez", false, 7);
    me->set_commissioner_mode(true);
    PLAYER_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // The fractions used below lie in the middle of a step: 0.795 of 100 is 79.5, cut to 79 and
    // counted from one as 80. Rounding therefore cannot push a draw into the next step.
    const auto raw = [](double fraction) { return static_cast<int32_t>(fraction * RANDOM_DRAW_MAX); };
    // 80 of 100: the second origin; 1 of 50: a second draw; 10 of 100: the first origin.
    script_random_draws({raw(0.795), 0, raw(0.095)});
    page->handle_page(nullptr, EDITOR_REGENERATE_NAME, 0);
    EXPECT_STREQ(player->get_first_name(), "Kenji");
    EXPECT_STREQ(player->get_last_name(), "Perez");
    // Ends the scripted draws, so that later tests do not get them.
    reset_random_generator();
}
} // namespace player_editor_test

namespace player_editor_test
{
// Collects the labels grid by grid, row by row and left to right; page_position_text relies on
// that order. Labels with a null text are left out, since no string can be built from one.
std::vector<std::string> grid_texts(PLAYER_PAGE* page)
{
    std::vector<std::string> out;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int16_t c = 0; c < 12; ++c)
                    if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell(c, r));
                        label != nullptr && label->text.value.text != nullptr)
                        out.push_back(label->text.value.text);
    return out;
}

// Compares whole texts, so a label that merely contains the words does not count.
bool has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(EditorPageTest, TheSectionsFollowTheRulesLeagueAndTheContractItsLength)
{
    me->set_commissioner_mode(true);
    LEAGUE* league = db->get_league(1);
    league->rules_min_service_days = 172;
    league->rules_financials = true;
    player->contract.years = 1;
    player->mlb_service_days = 400;
    std::vector<std::string> texts = grid_texts(open());
    EXPECT_TRUE(has(texts, "Roster Status Data"));
    EXPECT_TRUE(has(texts, " => 2 Years, 56 Days"));
    EXPECT_TRUE(has(texts, "Salary Data"));
    // The salary rows follow the length of the contract: one year gives one row and no question
    // about an optional last year. With three years, below, the third row and that question
    // appear.
    EXPECT_TRUE(has(texts, "Salary in Year #1"));
    EXPECT_FALSE(has(texts, "Salary in Year #2"));
    EXPECT_FALSE(has(texts, "Last Contract Year Optional?"));
    EXPECT_EQ(page_position_text(texts), "---"); // no defence anywhere
    player->contract.years = 3;
    texts = grid_texts(open());
    EXPECT_TRUE(has(texts, "Salary in Year #3"));
    EXPECT_TRUE(has(texts, "Last Contract Year Optional?"));
    // The page was built under the old rules, so the change shows only after the next open. No
    // service days hide the roster section, and no financials hide the salaries and the extension.
    league->rules_min_service_days = 0;
    league->rules_financials = false;
    texts = grid_texts(open());
    EXPECT_FALSE(has(texts, "Roster Status Data"));
    EXPECT_FALSE(has(texts, "Number of Options Used"));
    EXPECT_FALSE(has(texts, "Salary Data"));
    EXPECT_FALSE(has(texts, "Contract Extension"));
}

// A player on a club opens with his club's league chosen and his club in the team list,
// not with "No League selected".
TEST_F(EditorPageTest, APlayerOnAClubOpensOnHisClubsLeague)
{
    me->set_commissioner_mode(true);
    // The checks at the end use this club without testing it for null, so the test stops here if
    // he has none.
    ASSERT_NE(db->get_team(player->team_id), nullptr);
    PLAYER_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    std::vector<WM_LIST_BOX*> lists;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int16_t c = 0; c < 12; ++c)
                    if (auto* list = dynamic_cast<WM_LIST_BOX*>(grid->get_cell(c, r));
                        list != nullptr && (list->change_user_data_1 == EDITOR_LEAGUE ||
                                            list->change_user_data_1 == EDITOR_TEAM))
                        lists.push_back(list);
    // Exactly one league list and one team list are expected, found in the order of the grids,
    // with the league first. The assertion also protects the two index accesses below.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->selected_value, db->get_team(player->team_id)->league_id);
    EXPECT_EQ(lists[1]->selected_value, player->team_id);
    EXPECT_TRUE(lists[1]->enabled);
}
} // namespace player_editor_test
