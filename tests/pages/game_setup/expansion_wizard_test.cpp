// The league expansion wizard (the game setup page opens it) on the small played world
// (eight clubs, two sub-leagues of one division each) in a headless page manager: the plan's
// check, the entries and their limits, the protected-players count, the rebuild and the
// expansion itself.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dialogs/league/expansion_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/pending_alert.h"

namespace
{
using namespace schedule_pages_fixture;

std::vector<std::string> box_texts;

WM_SCREEN_OBJECT* record_box(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    box_texts.emplace_back(text != nullptr ? text : "");
    static WM_SCRIPT box(true);
    return &box;
}

// The command a control reports with: a list its change word, the others their second.
intptr_t command_of(WM_SCREEN_OBJECT* o)
{
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(o))
        return list->change_user_data_2;
    return o->user_data_2;
}

template <typename T> T* control_of(WM_SCREEN_OBJECT* root, intptr_t command)
{
    std::vector<WM_SCREEN_OBJECT*> todo{root};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        if (auto* t = dynamic_cast<T*>(o); t != nullptr && command_of(t) == command)
            return t;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 4; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    return nullptr;
}

int32_t count_played(const WORLD& world, int32_t league_id)
{
    int32_t played = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i]))
            played += g->played != 0 && g->deleted == 0 && g->league_id == league_id ? 1 : 0;
    return played;
}

const LEAGUE_EVENT* event_of(const WORLD& world, int32_t type, int32_t league_id)
{
    for (int32_t i = 0; i < world.events.count; ++i)
        if (const auto* e = static_cast<const LEAGUE_EVENT*>(world.events.items[i]);
            e != nullptr && e->type == type && e->league_id == league_id)
            return e;
    return nullptr;
}

class ExpansionDialogTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        box_texts.clear();
        // A league in its preseason, as the game setup page offers the wizard.
        league->league_state = 0;
        reset_pending_alert();
    }
    void TearDown() override
    {
        // The expansion's notice is for the page that would have shown it.
        reset_pending_alert();
        SchedulePagesTest::TearDown();
    }
    WM_RESULT_CODE send(EXPANSION_DIALOG& dialog, WM_SCREEN_OBJECT* object, int32_t command)
    {
        return EXPANSION_DIALOG::handle_callback(object, reinterpret_cast<intptr_t>(&dialog), command);
    }
    void choose(EXPANSION_DIALOG& dialog, int32_t command, int32_t value)
    {
        auto* list = control_of<WM_LIST_BOX>(&dialog, command);
        ASSERT_NE(list, nullptr) << command;
        list->select_value(value, true);
        send(dialog, list, command);
    }
    void type(EXPANSION_DIALOG& dialog, int32_t command, const char* text)
    {
        auto* edit = control_of<WM_TEXT_EDIT>(&dialog, command);
        ASSERT_NE(edit, nullptr) << command;
        // The edit's own limit aside: the entry keeps its first 20 characters whatever
        // reaches it.
        edit->text = text;
        send(dialog, edit, command);
    }
    int32_t message_boxes() const
    {
        int32_t n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<MESSAGE_BOX*>(o) != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(ExpansionDialogTest, TheAlignmentCheckCountsOnlyTheShownEntries)
{
    ASSERT_EQ(league->sub_leagues.count, 2);
    ASSERT_EQ(league->count_teams(0) % 2, 0);
    ASSERT_EQ(league->count_teams(1) % 2, 0);
    struct CASE
    {
        int32_t count;
        std::vector<int32_t> targets; // all ten entries' targets, the rest -1
        int32_t expected;
    };
    const CASE cases[] = {
        {2, {0, 100}, 2},             // one new club in each sub-league: both odd
        {2, {0, 0}, 0},               // both in one sub-league
        {2, {100, 100}, 0},           // both in the other
        {4, {0, 0, -1, 100}, 1},      // a missing target refuses, whatever else
        {4, {0, 100, -1, 100}, 1},    // even with an odd alignment too
        {2, {0, 0, -1, 100}, 0},      // entries past the count are ignored
        {4, {0, 0, 100, 100}, 0},
        {6, {0, 0, 100, 100, 0, 100}, 2},
    };
    for (const CASE& c : cases)
    {
        EXPANSION_DIALOG dialog(1);
        dialog.team_count = c.count;
        for (size_t i = 0; i < c.targets.size(); ++i)
            dialog.new_teams[i].target_division = c.targets[i];
        EXPECT_EQ(c.expected, dialog.check_alignment()) << c.count << " teams, first " << c.targets[0];
    }
    // A league of one sub-league takes any even number there.
    league->sub_leagues.count = 1;
    EXPANSION_DIALOG one(1);
    one.team_count = 4;
    for (int32_t i = 0; i < 4; ++i)
        one.new_teams[static_cast<size_t>(i)].target_division = 0;
    EXPECT_EQ(0, one.check_alignment());
    league->sub_leagues.count = 2;
}

// A second club of a league club's name or abbreviation is refused before anything is
// made, as a historical league that already took in the real club of that name would
// otherwise get it twice; other names pass.
TEST_F(ExpansionDialogTest, AClubOfANameOrAbbreviationTheLeagueHasIsRefused)
{
    PTRARRAY members{32};
    league->get_teams(&members);
    ASSERT_GT(members.count, 0);
    const auto* club = static_cast<const TEAM*>(members.items[0]);
    const std::string city = club->name.c_str(), nickname = club->nickname.c_str(), abbr = club->abbr.c_str();
    std::string shouted = city;
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct CASE
    {
        std::string name, nickname, abbreviation;
        int32_t expected;
    };
    const CASE cases[] = {
        {city, nickname, "ZZQ", 3},          // the club's city and nickname
        {shouted + " ", nickname, "ZZQ", 3}, // in other case, with a blank
        {"Elsewhere", "Comets", abbr, 3},    // its abbreviation
        {city, "Comets", "ZZQ", 0},          // the city alone is no club
        {"Elsewhere", nickname, "ZZQ", 0},   // nor the nickname alone
    };
    for (const CASE& c : cases)
    {
        EXPANSION_DIALOG dialog(1);
        dialog.team_count = 2;
        dialog.new_teams[0] = EXPANSION_TEAM_ENTRY{c.name.c_str(), c.nickname.c_str(), c.abbreviation.c_str(), 0};
        dialog.new_teams[1] = EXPANSION_TEAM_ENTRY{"Far Town", "Flyers", "FTF", 0};
        EXPECT_EQ(c.expected, dialog.check_alignment()) << c.name << " " << c.nickname << " " << c.abbreviation;
    }
    EXPANSION_DIALOG dialog(1);
    const int32_t teams = database->teams.count;
    dialog.new_teams[0] = EXPANSION_TEAM_ENTRY{city.c_str(), nickname.c_str(), "ZZQ", 0};
    dialog.new_teams[1].target_division = 0;
    EXPECT_EQ(WM_RESULT_NOTHING, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_STREQ(dialog.last_problem,
                 "One of the expansion teams has the name or the abbreviation of a team already in the league!");
    EXPECT_EQ(database->teams.count, teams);
}

TEST_F(ExpansionDialogTest, EntriesKeepTwentyCharactersAndSurviveTheRebuildOfAnotherCount)
{
    EXPANSION_DIALOG dialog(1);
    ASSERT_NE(dialog.grid, nullptr);
    EXPECT_NE(control_of<WM_TEXT_EDIT>(&dialog, EXPANSION_DIALOG::NAME_COMMAND + 1), nullptr);
    EXPECT_EQ(control_of<WM_TEXT_EDIT>(&dialog, EXPANSION_DIALOG::NAME_COMMAND + 2), nullptr) << "two entries shown";
    type(dialog, EXPANSION_DIALOG::NAME_COMMAND, "<script>alert(1)</script>");
    type(dialog, EXPANSION_DIALOG::NICKNAME_COMMAND + 1, "../x\"quoted'a/b and more text");
    type(dialog, EXPANSION_DIALOG::ABBREVIATION_COMMAND, std::string(60, 'A').c_str());
    choose(dialog, EXPANSION_DIALOG::TARGET_COMMAND + 1, 100);
    EXPECT_STREQ(dialog.new_teams[0].name.c_str(), "<script>alert(1)</sc");
    EXPECT_STREQ(dialog.new_teams[1].nickname.c_str(), "../x\"quoted'a/b and ");
    EXPECT_EQ(std::string(dialog.new_teams[0].abbreviation.c_str()), std::string(20, 'A'));
    EXPECT_EQ(dialog.new_teams[1].target_division, 100);

    // Six clubs: the next frame builds six rows; the typed entries are still there.
    choose(dialog, EXPANSION_DIALOG::TEAM_COUNT_COMMAND, 6);
    EXPECT_TRUE(dialog.needs_rebuild);
    dialog.monitor();
    EXPECT_FALSE(dialog.needs_rebuild);
    EXPECT_EQ(dialog.team_count, 6);
    EXPECT_NE(control_of<WM_TEXT_EDIT>(&dialog, EXPANSION_DIALOG::NAME_COMMAND + 5), nullptr);
    EXPECT_EQ(control_of<WM_TEXT_EDIT>(&dialog, EXPANSION_DIALOG::NAME_COMMAND + 6), nullptr);
    auto* name = control_of<WM_TEXT_EDIT>(&dialog, EXPANSION_DIALOG::NAME_COMMAND);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->text.c_str(), "<script>alert(1)</sc");
    auto* target = control_of<WM_LIST_BOX>(&dialog, EXPANSION_DIALOG::TARGET_COMMAND + 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->selected_value, 100);
    // Defaults of an entry never typed into.
    EXPECT_STREQ(dialog.new_teams[5].name.c_str(), "New Team");
    EXPECT_STREQ(dialog.new_teams[5].nickname.c_str(), "Stars");
    EXPECT_EQ(dialog.new_teams[5].target_division, -1);
}

TEST_F(ExpansionDialogTest, TheProtectedCountIsWrittenAtOnceAndKeptOnCancelAndTheDraftBoxEnablesIt)
{
    league->rules_protected_players = 25;
    EXPANSION_DIALOG dialog(1);
    auto* protect = control_of<WM_LIST_BOX>(&dialog, EXPANSION_DIALOG::PROTECTED_COMMAND);
    ASSERT_NE(protect, nullptr);
    EXPECT_FALSE(protect->enabled) << "no draft chosen";
    EXPECT_EQ(protect->selected_value, 25);
    auto* box = control_of<WM_CHECK_BOX>(&dialog, EXPANSION_DIALOG::DRAFT_COMMAND);
    ASSERT_NE(box, nullptr);
    box->set_checked(true);
    send(dialog, box, EXPANSION_DIALOG::DRAFT_COMMAND);
    EXPECT_TRUE(dialog.hold_draft);
    dialog.monitor();
    protect = control_of<WM_LIST_BOX>(&dialog, EXPANSION_DIALOG::PROTECTED_COMMAND);
    ASSERT_NE(protect, nullptr);
    EXPECT_TRUE(protect->enabled);
    choose(dialog, EXPANSION_DIALOG::PROTECTED_COMMAND, 12);
    EXPECT_EQ(league->rules_protected_players, 12) << "written at once";
    const int32_t teams = database->teams.count;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(dialog, &dialog, EXPANSION_DIALOG::CANCEL_COMMAND));
    EXPECT_EQ(league->rules_protected_players, 12) << "kept on Cancel";
    EXPECT_EQ(database->teams.count, teams);
    // A missing object is reported; a missing owner ends the callback.
    const size_t errors = hooks.errors.size();
    EXPECT_EQ(WM_RESULT_NOTHING, EXPANSION_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(&dialog), 1));
    ASSERT_EQ(errors + 1, hooks.errors.size());
    EXPECT_EQ("EXPANSION_DIALOG::handle_callback - invalid object", hooks.errors.back());
    EXPECT_EQ(WM_RESULT_NOTHING, EXPANSION_DIALOG::handle_callback(&dialog, 0, 1));
    // A league that does not exist leaves the page empty and says so.
    EXPANSION_DIALOG missing(999);
    EXPECT_EQ(missing.grid, nullptr);
    EXPECT_EQ("EXPANSION_DIALOG::EXPANSION_DIALOG - unable to setup", hooks.errors.back());
}

TEST_F(ExpansionDialogTest, AnInvalidPlanShowsItsProblemAndChangesNothing)
{
    EXPANSION_DIALOG dialog(1);
    const int32_t teams = database->teams.count;
    const int32_t games = world()->scheduled_games.count;
    EXPECT_EQ(WM_RESULT_NOTHING, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_STREQ(dialog.last_problem, "You have not selected a target division for one of the expansion teams!");
    dialog.new_teams[0].target_division = 0;
    dialog.new_teams[1].target_division = 100;
    EXPECT_EQ(WM_RESULT_NOTHING, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_STREQ(dialog.last_problem,
                 "Cannot expand league this way, a sub-league would end up with an odd number of teams!");
    EXPECT_EQ(2, message_boxes());
    EXPECT_EQ(database->teams.count, teams);
    EXPECT_EQ(world()->scheduled_games.count, games);
    EXPECT_FALSE(world()->has_pending_event(LEAGUE_EVENT_EXPANSION_DRAFT, 1));
}

TEST_F(ExpansionDialogTest, ExpandingMakesTheClubsSchedulesTheLeagueAgainAndPostsTheDraft)
{
    // Some games of the season already played: they stay.
    int32_t marked = 0;
    for (int32_t i = 0; i < world()->scheduled_games.count && marked < 6; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
            g != nullptr && g->league_id == 1 && g->game_type == 0 && g->played == 0)
        {
            g->played = 1;
            ++marked;
        }
    const int32_t played = count_played(*world(), 1);
    ASSERT_GT(played, 0);
    // The league's own schedule rules, as the world's season was made.
    league->rules_schedule_games_per_team = 40;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_balanced = true;
    league->rules_schedule_inter_league = false;
    const int32_t teams_before = league->count_teams(0) + league->count_teams(1);
    EXPANSION_DIALOG dialog(1);
    dialog.team_count = 2;
    dialog.new_teams[0].name = "Harbor City";
    dialog.new_teams[0].target_division = 100;
    dialog.new_teams[1].name = "Lakeside";
    dialog.new_teams[1].target_division = 100;
    dialog.new_teams[2].target_division = 0; // past the count: never made
    dialog.hold_draft = true;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_EQ(league->count_teams(0), teams_before / 2);
    EXPECT_EQ(league->count_teams(1), teams_before / 2 + 2);
    const SUB_LEAGUE* second = league->get_sub_league(1);
    ASSERT_NE(second, nullptr);
    const DIVISION* division = second->get_division(0);
    ASSERT_NE(division, nullptr);
    for (int32_t k = 0; k < 2; ++k)
    {
        // In entry order at the end of the division.
        TEAM* team = database->get_team(division->get_team_id(division->teams.count - 2 + k));
        ASSERT_NE(team, nullptr);
        EXPECT_STREQ(team->name.c_str(), k == 0 ? "Harbor City" : "Lakeside");
        EXPECT_TRUE(team->expansion_team);
        EXPECT_NE(database->get_park(team->park_id), nullptr);
        // Every club of the league has games in the new schedule.
        int32_t games = 0;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
                g != nullptr && g->deleted == 0 && (g->home_team == team->team_id || g->away_team == team->team_id))
                ++games;
        EXPECT_GT(games, 0) << team->name.c_str();
    }
    EXPECT_EQ(count_played(*world(), 1), played) << "no played game lost";
    const LEAGUE_EVENT* lists = event_of(*world(), LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS, 1);
    const LEAGUE_EVENT* draft = event_of(*world(), LEAGUE_EVENT_EXPANSION_DRAFT, 1);
    ASSERT_NE(lists, nullptr);
    ASSERT_NE(draft, nullptr);
    CALENDAR_DATE tomorrow = world()->date;
    tomorrow.add_days(1);
    CALENDAR_DATE after = tomorrow;
    after.add_days(1);
    EXPECT_TRUE(same_day(lists->start_date, tomorrow));
    EXPECT_TRUE(same_day(draft->start_date, after));
}

// A refused try first (one club in each sub-league), then the accepted one: exactly the
// accepted try's clubs are made, once each, and a second click makes nothing more.
TEST_F(ExpansionDialogTest, ARefusedTryLeavesNothingAndTheAcceptedTryMakesEachClubOnce)
{
    const int32_t teams = database->teams.count;
    const int32_t parks = database->parks.count;
    const int32_t in_league = league->count_teams(0) + league->count_teams(1);
    EXPANSION_DIALOG dialog(1);
    type(dialog, EXPANSION_DIALOG::NAME_COMMAND, "Seattle");
    type(dialog, EXPANSION_DIALOG::NICKNAME_COMMAND, "Mariners");
    type(dialog, EXPANSION_DIALOG::ABBREVIATION_COMMAND, "SEA");
    type(dialog, EXPANSION_DIALOG::NAME_COMMAND + 1, "Toronto");
    type(dialog, EXPANSION_DIALOG::NICKNAME_COMMAND + 1, "Blue Jays");
    type(dialog, EXPANSION_DIALOG::ABBREVIATION_COMMAND + 1, "TOR");
    choose(dialog, EXPANSION_DIALOG::TARGET_COMMAND, 0);
    choose(dialog, EXPANSION_DIALOG::TARGET_COMMAND + 1, 100);
    EXPECT_EQ(WM_RESULT_NOTHING, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_EQ(database->teams.count, teams) << "the refused try made a club";
    EXPECT_EQ(database->parks.count, parks);
    EXPECT_TRUE(dialog.last_report.empty());

    choose(dialog, EXPANSION_DIALOG::TARGET_COMMAND + 1, 0);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    // A click that reaches the dialog again before it is gone.
    EXPECT_EQ(WM_RESULT_NOTHING, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_FALSE(dialog.expand_league());
    EXPECT_EQ(league->count_teams(0) + league->count_teams(1), in_league + 2);
    int32_t seattle = 0, toronto = 0, new_parks = 0;
    PTRARRAY list{32};
    league->get_teams(&list);
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(list.items[i]);
        seattle += std::string(team->name.c_str()) == "Seattle" ? 1 : 0;
        toronto += std::string(team->name.c_str()) == "Toronto" ? 1 : 0;
        new_parks += team->expansion_team && database->get_park(team->park_id) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(seattle, 1);
    EXPECT_EQ(toronto, 1);
    EXPECT_EQ(new_parks, 2);
    // The closing box names what was made.
    EXPECT_NE(dialog.last_report.find("2 new teams: Seattle Mariners (SEA), Toronto Blue Jays (TOR)"),
              std::string::npos)
        << dialog.last_report;
    // Shown by the page once it is built again, so the rebuild cannot take it away.
    EXPECT_TRUE(is_pending_alert());
    EXPECT_EQ(dialog.last_report, get_pending_alert().text.c_str());
    reset_pending_alert();
    EXPECT_EQ(1, message_boxes()) << "the refused try's problem";
}

// A shown club whose division is gone: nothing is made, not even the clubs before it.
TEST_F(ExpansionDialogTest, AClubWithoutItsDivisionMakesNoneOfThePlan)
{
    const int32_t teams = database->teams.count;
    EXPANSION_DIALOG dialog(1);
    dialog.new_teams[0].target_division = 0;
    dialog.new_teams[1].target_division = 7; // no eighth division in the first sub-league
    EXPECT_FALSE(dialog.expand_league());
    EXPECT_EQ(database->teams.count, teams);
    EXPECT_FALSE(dialog.expanded);
}

TEST_F(ExpansionDialogTest, WithoutTheDraftNoDraftEventIsPosted)
{
    EXPANSION_DIALOG dialog(1);
    dialog.new_teams[0].target_division = 0;
    dialog.new_teams[1].target_division = 0;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(dialog, &dialog, EXPANSION_DIALOG::EXPAND_COMMAND));
    EXPECT_EQ(league->count_teams(0) % 2, 0);
    EXPECT_FALSE(world()->has_pending_event(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS, 1));
    EXPECT_FALSE(world()->has_pending_event(LEAGUE_EVENT_EXPANSION_DRAFT, 1));
}

} // namespace
