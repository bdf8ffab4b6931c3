// The schedule editor headless: its link in both byte orders, the refusals outside the
// pre-season while the game list still acts, a refused generation, the time entries,
// the series form, hostile schedule files, an export and import round trip, and the
// addresses its reports hand to the desktop.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/teams/team.h"
#include "pages/schedule/edit_schedule_page.h"
#include "platform/desktop.h"
#include "platform/folder.h"
#include "util/date_texts.h"
#include "gui/app/panel_frame.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/core/wm_screen_object.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "reports/frame/report_page_frame.h"

namespace
{
using namespace schedule_pages_fixture;

// What one request for a message box contained. The commands keep the order of the buttons, which
// last_help depends on.
struct BOX
{
    std::string title;
    std::string text;
    std::vector<int32_t> commands;
};
// The page services take plain function pointers, which carry no object with them, so the
// recorders below store into these globals. SetUp empties both, and a test that must prove a new
// box or address appeared clears them again itself.
std::vector<BOX> boxes;
std::vector<std::string> opened_urls;

// Stands in for the real message box: it notes the request and shows nothing. Null titles and
// texts become empty strings, since a std::string cannot be built from null. The caller gets the
// address of one static object shared by all calls, so it sees a box that was made and never one
// it could own.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                             int32_t count)
{
    BOX box{title != nullptr ? title : "", text != nullptr ? text : "", {}};
    for (int32_t i = 0; i < count; ++i)
        box.commands.push_back(buttons[i].command);
    boxes.push_back(box);
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}

// Keeps the address and reports success without starting a browser.
int32_t record_url(const char* url)
{
    opened_urls.emplace_back(url);
    return 1;
}

// One game as the importer and exporter see it.
using GAME_KEY = std::tuple<int, int, int, int, int, int, int>;

// Puts recorders in the place of message boxes and the browser, so a test can send a command
// straight to handle_page and then check three things: the return value, the last box, and the
// games left in the league. Controls are found by walking the page's panel with all_of, and the
// games are compared as sorted snapshots from league_games.
class EditScheduleTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        // A game folder whose path holds every character a shell or a URL would read.
        saved_games += "/-a b \"q' $(x) # %";
        // The path is extended and created before the base SetUp runs, so the game is set up below
        // the awkward folder name. The report test relies on finding that name, encoded, in the
        // addresses.
        std::filesystem::create_directories(saved_games);
        SchedulePagesTest::SetUp();
        boxes.clear();
        opened_urls.clear();
        page_base_services().make_box = record_box;
        schedule_report_opener = record_url;
        // The hooks in force are taken out and kept before the database's own are installed; in
        // the other order TearDown would put back the wrong ones.
        open_game_before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
        // A schedule the round-robin generator can serve.
        league->rules_schedule_balanced = 1;
        // The generator refuses this league when inter-league play is switched on, which the
        // generation test uses to provoke a failure.
        league->rules_schedule_inter_league = 0;
        league->rules_schedule_games_per_team = 40;
        league->rules_schedule_typical_series = 3;
        // The editor replaces whole schedules only before the season.
        league->league_state = 0;
    }
    // The replaced functions are global, so they are put back here or later tests would go on
    // calling the recorders. This happens before the base class takes its own setup down.
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        install_open_game_hooks(open_game_before);
        schedule_report_opener = open_url_in_browser;
        SchedulePagesTest::TearDown();
    }

    OPEN_GAME_HOOKS* open_game_before = nullptr;

    // The rebuild a command asked for.
    void rebuild()
    {
        // Asks for the content area to be built anew and shows it at once. Control pointers
        // collected earlier should not be used after this; the series test gathers its list boxes
        // only after calling it.
        manager->get_area(AREA_CONTENT)->recreate_request = true;
        manager->show_area(AREA_CONTENT);
    }

    // The pointer from new is dropped on purpose: show_content returns the editor that is actually
    // on display, or null if there is none.
    EDIT_SCHEDULE_PAGE* show_editor()
    {
        new EDIT_SCHEDULE_PAGE(1);
        return show_content<EDIT_SCHEDULE_PAGE>();
    }

    // A snapshot by value of the league's games that are not marked deleted. Sorting makes two
    // snapshots comparable whatever the order in the world's list, and duplicates still count. Ids
    // are left out, so games that were erased and imported again compare equal to the originals.
    std::vector<GAME_KEY> league_games() const
    {
        std::vector<GAME_KEY> out;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
        {
            const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
            if (g != nullptr && g->league_id == 1 && g->deleted == 0)
                out.emplace_back(g->year, g->month, g->day, g->time, g->away_team, g->home_team, g->game_type);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Walks the tree depth first and adds each object of the wanted type, so the result follows
    // the order on the page. A grid is walked by its cells in place of its children, which reaches
    // rows not on screen and avoids counting a cell twice. Rows end at the first null row; the
    // eight columns are an upper bound, and an empty cell arrives as null and is skipped by the
    // first check.
    template <typename T> static void collect(WM_SCREEN_OBJECT* object, std::vector<T*>& out)
    {
        if (object == nullptr)
            return;
        if (auto* typed = dynamic_cast<T*>(object))
            out.push_back(typed);
        // A grid's cells, the rows scrolled away included.
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                for (int16_t column = 0; column < 8; ++column)
                    collect(grid->get_cell(column, row), out);
        else
            for (WM_SCREEN_OBJECT* child : object->get_children())
                collect(child, out);
    }
    template <typename T> std::vector<T*> all_of(EDIT_SCHEDULE_PAGE* page)
    {
        std::vector<T*> out;
        collect(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame), out);
        return out;
    }

    // Title and text are joined with a bar so one comparison covers both. An older box is still
    // reported if nothing new was shown.
    std::string last_box() const { return boxes.empty() ? "" : boxes.back().title + "|" + boxes.back().text; }
    // The Help button of a message box carries its help id.
    int32_t last_help() const
    {
        // Takes the first button as the Help button, and only if the box has at least two; a box
        // with a single button, or no box, gives -1.
        return boxes.empty() || boxes.back().commands.size() < 2 ? -1 : boxes.back().commands.front();
    }
};

TEST_F(EditScheduleTest, TheLinkHoldsTheLeagueInEitherByteOrder)
{
    for (int32_t swap : {0, 1})
    {
        auto* page = new EDIT_SCHEDULE_PAGE(1);
        // A date other than the season's start is set so that the check further down can tell
        // whether the date travelled with the link.
        page->selected_date = make_date(20, 5, 2010);
        PAGE_LINK link;
        link.set_swap(swap);
        ASSERT_TRUE(page->write_to_page_link(&link));
        ASSERT_EQ(4, link.get_size());
        // The link is a single 32-bit league id. For league 1 the byte holding the 1 comes first
        // in the normal order and last, at index 3, when swapped.
        EXPECT_EQ(1, link.get_data()[swap ? 3 : 0]);
        link.set_position(0, false);
        auto* again = new EDIT_SCHEDULE_PAGE(&link);
        EXPECT_EQ(1, again->league_id);
        // The link carries the league alone: the date starts at the season's start.
        EXPECT_TRUE(same_day(league->start_date, again->selected_date));
        EXPECT_EQ(1, again->league_choice[0]);
        EXPECT_EQ(1, again->league_choice[1]);
        EXPECT_EQ(1, again->game_type);
        EXPECT_EQ(1, again->game_count);
    }
    // Nothing can be read from an empty link: the page must still be constructed, with league 0,
    // and report exactly one error.
    PAGE_LINK empty;
    hooks.errors.clear();
    auto* broken = new EDIT_SCHEDULE_PAGE(&empty);
    EXPECT_EQ(0, broken->league_id);
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link", hooks.errors[0]);
}

TEST_F(EditScheduleTest, TheGameSetupEntryOpensTheEditorTitledForTheLeague)
{
    const int32_t values[2] = {1, 1};
    ASSERT_TRUE(open_page_with_values(EDIT_SCHEDULE_PAGE_ID, values, 2));
    auto* page = show_content<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Test League Schedule Editor", page->get_main_title());
    std::vector<std::string> texts;
    // Labels and button captions go into one list, so the checks below do not depend on which kind
    // of control shows a text. A label without text counts as empty.
    for (WM_SCRIPT* label : all_of<WM_SCRIPT>(page))
        texts.emplace_back(label->text.value.text != nullptr ? label->text.value.text : "");
    for (WM_BUTTON* button : all_of<WM_BUTTON>(page))
        texts.emplace_back(button->get_text());
    EXPECT_TRUE(has_text(texts, "Generate Fictional Schedule"));
    EXPECT_TRUE(has_text(texts, "Add new Series / Game"));
    // The start date's games are listed, each with its time entry and Delete button.
    const std::vector<WM_TEXT_EDIT*> entries = all_of<WM_TEXT_EDIT>(page);
    int32_t on_start = 0;
    for (const auto& g : league_games())
        if (std::get<0>(g) == league->start_date.get_year() && std::get<1>(g) == league->start_date.get_month() &&
            std::get<2>(g) == league->start_date.get_day())
            ++on_start;
    // Without a game on the start date the comparison below would hold for an empty page too, with
    // 0 entries for 0 games.
    ASSERT_GT(on_start, 0);
    EXPECT_EQ(static_cast<size_t>(on_start), entries.size());
}

TEST_F(EditScheduleTest, OutsideThePreSeasonTheScheduleStaysAndTheGameListStillActs)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    // The state changes after the editor was opened, so the refusals must come from a check made
    // when the command runs and not from how the page was built.
    league->league_state = 1;
    const std::vector<GAME_KEY> before = league_games();
    struct CASE
    {
        int32_t command;
        int32_t result;
        const char* box;
        int32_t help;
    };
    // Clearing returns 0 where the others return 5. The commands for the first and second file are
    // refused just like the general import, each with the same box and help id.
    const CASE cases[] = {
        {EDIT_SCHEDULE_GENERATE, 5, "Schedule generator|Schedules can only be generated during pre-season.", 30000020},
        {EDIT_SCHEDULE_IMPORT, 5, "Schedule import|Schedules can only be imported during pre-season.", 30000020},
        {EDIT_SCHEDULE_IMPORT_FIRST, 5, "Schedule import|Schedules can only be imported during pre-season.", 30000020},
        {EDIT_SCHEDULE_IMPORT_SECOND, 5, "Schedule import|Schedules can only be imported during pre-season.",
         30000020},
        {EDIT_SCHEDULE_CLEAR, 0, "Information|Schedules can only be cleared during pre-season.", 30000020},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.command);
        boxes.clear();
        EXPECT_EQ(c.result, page->handle_page(nullptr, c.command, 0));
        EXPECT_EQ(c.box, last_box());
        EXPECT_EQ(c.help, last_help());
        EXPECT_EQ(before, league_games());
    }
    // A confirmation left open from the pre-season erases nothing now.
    EXPECT_EQ(4, page->handle_page(nullptr, EDIT_SCHEDULE_CLEAR_OK, 0));
    EXPECT_EQ(before, league_games());
    // An import whose chooser stayed open is refused as well.
    boxes.clear();
    // No file of this name is written by the test. Getting the pre-season message instead of a
    // file error shows that the state is checked before the file matters.
    EXPECT_FALSE(page->import_file(database_test_paths::folder_at_path(paths.custom), "x.lsdl", EDIT_SCHEDULE_IMPORT_LOAD));
    EXPECT_EQ("Schedule import|Schedules can only be imported during pre-season.", last_box());

    // The editor's own commands act in every state.
    const std::vector<WM_BUTTON*> deletes = [&]
    {
        // Delete buttons are recognised by the command in user_data_1; user_data_2 holds the id of
        // the game in that row.
        std::vector<WM_BUTTON*> out;
        for (WM_BUTTON* b : all_of<WM_BUTTON>(page))
            if (b->user_data_1 == EDIT_SCHEDULE_DELETE)
                out.push_back(b);
        return out;
    }();
    ASSERT_FALSE(deletes.empty());
    const int32_t id = static_cast<int32_t>(deletes[0]->user_data_2);
    page->handle_page(deletes[0], EDIT_SCHEDULE_DELETE, id);
    // Deleting only marks the game. It can still be looked up by id, while league_games leaves it
    // out, so the snapshot shrinks by one.
    EXPECT_EQ(1, database->get_scheduled_game(id)->deleted);
    EXPECT_EQ(before.size() - 1, league_games().size());
}

TEST_F(EditScheduleTest, AGenerationTheEngineRefusesLeavesTheScheduleWhole)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    const std::vector<GAME_KEY> before = league_games();
    ASSERT_FALSE(before.empty());
    // With this rule the generator gives up. The old games must still be there afterwards, so they
    // may not be erased before a new schedule exists. The return value is 5 for failure and
    // success alike; only the box tells them apart.
    league->rules_schedule_inter_league = 1;
    EXPECT_EQ(5, page->handle_page(nullptr, EDIT_SCHEDULE_GENERATE, 0));
    EXPECT_EQ("Information|Error - could not generate schedule!", last_box());
    EXPECT_EQ(30000021, last_help());
    EXPECT_EQ(before, league_games());

    // The same page and league with that one rule set back must succeed, which ties the refusal
    // above to the rule.
    league->rules_schedule_inter_league = 0;
    EXPECT_EQ(5, page->handle_page(nullptr, EDIT_SCHEDULE_GENERATE, 0));
    EXPECT_EQ("Information|Schedule generated!", last_box()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_FALSE(league_games().empty());
}

TEST_F(EditScheduleTest, ATimeIsStoredOnlyWhenItReadsAsATime)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    const std::vector<WM_TEXT_EDIT*> entries = all_of<WM_TEXT_EDIT>(page);
    ASSERT_FALSE(entries.empty());
    WM_TEXT_EDIT* entry = entries[0];
    const int32_t id = static_cast<int32_t>(entry->user_data_2);
    SCHEDULED_GAME* game = database->get_scheduled_game(id);
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(std::string(get_time_string(game->time, false).c_str()), entry->text.c_str());
    // The entry's colour before any refusal, kept for comparison because a refused text changes it
    // and a valid one has to bring it back.
    const uint32_t normal = entry->text_colour;
    struct CASE
    {
        const char* text;
        int16_t stored; // -1: refused
    };
    // Times are stored as hour * 100 + minute on a 24-hour clock: "7:05 pm" gives (7 + 12) * 100 +
    // 5 = 1905, and "12:30 am" gives 30. Without a suffix, "7:05" is taken as evening, while
    // "19:05" and "0:30" are read as they stand. With a suffix the hour must lie between 1 and 12,
    // so "13:00 pm" and "0:30 am" are refused. Minutes need two digits below 60.
    const CASE cases[] = {
        {"7:05 pm", 1905},  {"7:05 am", 705},   {"7:05", 1905}, {"12:05 pm", 1205}, {"12:30 am", 30},
        {"7:05 AM", 705},   {"19:05", 1905},    {"1:15 PM", 1315}, {"0:30", 30},    {"13:00 pm", -1},
        {"7:0", -1},        {"7:60", -1},       {"abc", -1},    {"", -1},           {"24:00", -1},
        {"7:05 pmx", -1},   {"123:05", -1},     {"0:30 am", -1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The time is reset for each case to a value no case expects, so a text that was silently
        // ignored cannot pass as stored.
        game->time = 1111;
        entry->text = c.text;
        EXPECT_EQ(0, page->handle_page(entry, EDIT_SCHEDULE_TIME, id));
        if (c.stored < 0)
        {
            EXPECT_EQ(1111, game->time);
            EXPECT_NE(normal, entry->text_colour) << "a refused entry is marked";
        }
        else
        {
            EXPECT_EQ(c.stored, game->time);
            EXPECT_EQ(normal, entry->text_colour);
        }
    }
    // A game that is gone changes nothing.
    EXPECT_EQ(0, page->handle_page(entry, EDIT_SCHEDULE_TIME, 999999));

    // Typed key by key the entry is told of every text on the way; one that passes
    // through a time ("13:00") and ends refused leaves the game's time as it was.
    const struct
    {
        const char* typed;
        int16_t stored;
    } typings[] = {{"13:00 pm", 1111}, {"1:10 pm", 1310}, {"7:05 am", 705}, {"12:3", 1111}};
    // For "13:00 pm" the entry reads as a valid time after five keys and as an invalid one at the
    // end, so the game must be back at 1111. For "7:05 am" the text passes through "7:05", which
    // alone means 1905, and must finish at 705.
    for (const auto& t : typings)
    {
        SCOPED_TRACE(t.typed);
        game->time = 1111;
        const std::string typed = t.typed;
        // Starts at one character and repeats the call for each longer prefix, as typing would;
        // the full text comes last and decides the result.
        for (size_t n = 1; n <= typed.size(); ++n)
        {
            entry->text = typed.substr(0, n).c_str();
            page->handle_page(entry, EDIT_SCHEDULE_TIME, id);
        }
        EXPECT_EQ(t.stored, game->time);
    }
}

TEST_F(EditScheduleTest, ASeriesRunsDayByDayAndNeedsTwoClubsAndAHomeLeague)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    PTRARRAY teams(16);
    league->get_teams(&teams);
    ASSERT_GE(teams.count, 2);
    const int32_t a = static_cast<TEAM*>(teams.items[0])->team_id;
    const int32_t b = static_cast<TEAM*>(teams.items[1])->team_id;
    // Counts the games not marked deleted with the visiting club a, the home club b and game type
    // 2 on a date in 2010. The return fixture and games of other types are not counted.
    auto games_on = [&](int day, int month)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
        {
            const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
            if (g->deleted == 0 && g->game_type == 2 && g->home_team == b && g->away_team == a && g->day == day &&
                g->month == month && g->year == 2010)
                ++n;
        }
        return n;
    };
    // Three games from the last day of April fall on 30 April, 1 May and 2 May, so the series has
    // to carry over the end of a month.
    page->selected_date = make_date(30, 4, 2010);
    page->game_type = 2;
    page->game_count = 3;
    struct CASE
    {
        const char* what;
        int32_t away;
        int32_t home;
        int32_t home_league;
        int32_t added;
    };
    // The valid case stands last because games it adds stay in the world. In any earlier place
    // they would be counted again in the cases that expect none.
    const CASE cases[] = {
        {"no visiting club", 0, b, 1, 0},
        {"the same club twice", b, b, 1, 0},
        {"a club that does not exist", 9999, b, 1, 0},
        {"no home league", a, b, 0, 0},
        {"a home league that does not exist", a, b, 77, 0},
        {"two clubs and the league", a, b, 1, 3},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The raw length of the list, deleted games included. It shows that a refused series added
        // nothing at all, even with a date or type the counter would not see.
        const size_t before = world()->scheduled_games.count;
        page->team_choice[0] = c.away;
        page->team_choice[1] = c.home;
        page->league_choice[1] = c.home_league;
        EXPECT_EQ(0, page->handle_page(nullptr, EDIT_SCHEDULE_ADD_SERIES, 0));
        const int32_t added = games_on(30, 4) + games_on(1, 5) + games_on(2, 5);
        EXPECT_EQ(c.added, added);
        if (c.added == 0)
        {
            EXPECT_EQ(before, static_cast<size_t>(world()->scheduled_games.count));
        }
    }
    // The sum of 3 would also fit three games on one day, so each day is checked by itself.
    EXPECT_EQ(1, games_on(30, 4));
    EXPECT_EQ(1, games_on(1, 5));
    EXPECT_EQ(1, games_on(2, 5));

    // A new league for a side clears that side's club; the same league keeps it.
    rebuild();
    // Both sides have a league list with the same command, and the second value tells them apart:
    // 0 is the visiting side, matching index 0 of team_choice and league_choice.
    std::vector<WM_LIST_BOX*> lists;
    for (WM_LIST_BOX* list : all_of<WM_LIST_BOX>(page))
        if (list->change_user_data_1 == EDIT_SCHEDULE_LEAGUE && list->change_user_data_2 == 0)
            lists.push_back(list);
    ASSERT_EQ(1u, lists.size()) << all_of<WM_LIST_BOX>(page).size() << " " << all_of<WM_GRID>(page).size();
    page->team_choice[0] = a;
    page->league_choice[0] = 1;
    // The handler takes the new league from the list that sent the command, so the selection is
    // set before the call. Choosing league 1 again keeps the club; choosing 0 resets both league
    // and club.
    lists[0]->selected_value = 1;
    page->handle_page(lists[0], EDIT_SCHEDULE_LEAGUE, 0);
    EXPECT_EQ(a, page->team_choice[0]);
    lists[0]->selected_value = 0;
    page->handle_page(lists[0], EDIT_SCHEDULE_LEAGUE, 0);
    EXPECT_EQ(0, page->league_choice[0]);
    EXPECT_EQ(0, page->team_choice[0]);
}

TEST_F(EditScheduleTest, AnExportImportsBackGameForGameAndHostileFilesChangeNothing)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    const FOLDER folder = database_test_paths::folder_at_path(paths.custom);
    const std::vector<GAME_KEY> exported = league_games();
    ASSERT_TRUE(page->export_file(folder, "schedule_TL.lsdl"));
    EXPECT_EQ("Export Schedule|Schedule has been written to file.", last_box());
    const std::string path = paths.custom + "/schedule_TL.lsdl";
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    ASSERT_NE(std::string::npos, text.find("<GAME ")) << text << (hooks.errors.empty() ? "" : hooks.errors.back());

    // Cleared, then imported again.
    EXPECT_EQ(4, page->handle_page(nullptr, EDIT_SCHEDULE_CLEAR_OK, 0));
    EXPECT_TRUE(league_games().empty());
    EXPECT_TRUE(page->import_file(folder, "schedule_TL.lsdl", EDIT_SCHEDULE_IMPORT_LOAD));
    EXPECT_EQ("Import Schedule|Schedule successfully imported.", last_box());
    // Equality of the snapshots means each game came back with the same date, time, clubs and
    // type, with none lost or doubled.
    EXPECT_EQ(exported, league_games());
    EXPECT_STREQ("schedule_TL.lsdl", league->schedule_file_1.c_str());

    // Works on a fresh copy of the exported text and changes the first match only, so each altered
    // file differs from a good one in a single place. If the text is not found the test fails and
    // the copy stays unaltered.
    auto replace_first = [&](const std::string& from, const std::string& to)
    {
        std::string out = text;
        const size_t at = out.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        if (at != std::string::npos)
            out.replace(at, from.size(), to);
        return out;
    };
    // The pieces to replace are cut from the real export, so the test does not depend on the
    // values of the first game. The offsets skip the attribute name with its opening quote, 6
    // characters for time=" and away=" and 16 for games_per_team=", so that the search finds the
    // closing quote.
    const size_t game_at = text.find("<GAME ");
    const std::string first_game = text.substr(game_at, text.find('\n', game_at) - game_at);
    const size_t time_at = first_game.find("time=\"");
    const std::string time_attr = first_game.substr(time_at, first_game.find('"', time_at + 6) - time_at + 1);
    const size_t away_at = first_game.find("away=\"");
    const std::string away_attr = first_game.substr(away_at, first_game.find('"', away_at + 6) - away_at + 1);
    const size_t per_team_at = text.find("games_per_team=\"");
    const std::string per_team_attr =
        text.substr(per_team_at, text.find('"', per_team_at + 16) - per_team_at + 1);
    struct CASE
    {
        const char* what;
        std::string contents;
    };
    // The count 2147483648 is one more than a signed 32-bit integer can hold. For the game type,
    // the last two characters of the element, its "/>", are cut off and put back after the added
    // attribute.
    const CASE cases[] = {
        {"truncated", text.substr(0, text.size() / 2)},
        {"a count of 2^31", replace_first(per_team_attr, "games_per_team=\"2147483648\"")},
        {"a team outside the league", replace_first(away_attr, "away=\"99\"")},
        {"a time of 2500", replace_first(time_attr, "time=\"2500\"")},
        {"an unknown game type", replace_first(first_game, first_game.substr(0, first_game.size() - 2) + " type=\"9\"/>")},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the stream's life, which writes out and closes the file before
            // the import opens it.
            std::ofstream out(paths.custom + "/hostile.lsdl", std::ios::trunc);
            out << c.contents;
        }
        boxes.clear();
        // An import that succeeds stores its file name here. A marker name that survives shows
        // that a failed one did not.
        league->schedule_file_1 = "kept.lsdl";
        EXPECT_FALSE(page->import_file(folder, "hostile.lsdl", EDIT_SCHEDULE_IMPORT_LOAD));
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ("Import Schedule", boxes.back().title);
        // The search from position 0 tests for a prefix, and the length check after it demands
        // that some reason follows the general sentence.
        EXPECT_EQ(0u, boxes.back().text.rfind("Could not import schedule. ", 0)) << boxes.back().text;
        EXPECT_GT(boxes.back().text.size(), std::string("Could not import schedule. ").size());
        EXPECT_EQ(30000022, last_help());
        // The whole schedule must still be there after each refusal, so a file has to be read and
        // checked completely before it may replace any game.
        EXPECT_EQ(exported, league_games());
        EXPECT_STREQ("kept.lsdl", league->schedule_file_1.c_str());
    }
    std::filesystem::remove(path);
    std::filesystem::remove(paths.custom + "/hostile.lsdl");
}

TEST_F(EditScheduleTest, TheEditsAreSavedAndReadBackWithTheGame)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    std::vector<WM_TEXT_EDIT*> entries = all_of<WM_TEXT_EDIT>(page);
    ASSERT_GE(entries.size(), 2u);
    // Ids are kept, not pointers, because the game objects do not outlast the reset of the
    // databases below.
    const int32_t timed = static_cast<int32_t>(entries[0]->user_data_2);
    const int32_t gone = static_cast<int32_t>(entries[1]->user_data_2);
    entries[0]->text = "7:05 pm";
    page->handle_page(entries[0], EDIT_SCHEDULE_TIME, timed);
    // The stored time is changed behind the entry's back between two edits. The second edit must
    // still be stored, which the value 1335 after reloading confirms.
    database->get_scheduled_game(timed)->time = 1111;
    entries[0]->text = "1:35 pm";
    page->handle_page(entries[0], EDIT_SCHEDULE_TIME, timed);
    page->handle_page(nullptr, EDIT_SCHEDULE_DELETE, gone);
    const std::vector<GAME_KEY> edited = league_games();
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The page is closed while the database it shows still exists. From here on page and entries
    // must not be used, and the fixture's database, db and league pointers are all set anew, since
    // the old ones no longer apply.
    manager->close_all_dialogs(true);
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    league = database->get_league(1);
    EXPECT_EQ(edited, league_games());
    ASSERT_NE(nullptr, database->get_scheduled_game(timed));
    EXPECT_EQ(1335, database->get_scheduled_game(timed)->time);
    // Either outcome is accepted: the game may be gone from the saved file or come back still
    // marked deleted.
    const SCHEDULED_GAME* deleted = database->get_scheduled_game(gone);
    EXPECT_TRUE(deleted == nullptr || deleted->deleted != 0);
}

TEST_F(EditScheduleTest, TheReportsHandTheDesktopOneEncodedFileAddress)
{
    EDIT_SCHEDULE_PAGE* page = show_editor();
    FOLDER reports;
    ASSERT_TRUE(get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &reports));
    for (int32_t command : {EDIT_SCHEDULE_REPORT_GRID, EDIT_SCHEDULE_REPORT_EVALUATION})
    {
        SCOPED_TRACE(command);
        opened_urls.clear();
        EXPECT_EQ(0, page->handle_page(nullptr, command, 0));
        ASSERT_EQ(1u, opened_urls.size());
        const std::string& url = opened_urls[0];
        ASSERT_EQ(0u, url.rfind("file:///", 0)) << url;
        for (const char c : url.substr(7))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~/%", c) != nullptr)
                << url;
        // The folder name from SetUp in encoded form: a space is %20, the double quote %22, the
        // single quote %27, the dollar sign %24, the brackets %28 and %29, the hash %23. The
        // percent sign itself must become %25, or decoding would misread it.
        EXPECT_NE(std::string::npos, url.find("-a%20b%20%22q%27%20%24%28x%29%20%23%20%25/")) << url;
        // Decoded, it names the report just written.
        std::string decoded;
        // Each percent sign is replaced by the byte its two hex digits name. The extra step of
        // two, with the loop's own, moves past all three characters.
        for (size_t i = 7; i < url.size(); ++i)
            if (url[i] == '%' && i + 2 < url.size())
            {
                decoded += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
                i += 2;
            }
            else
                decoded += url[i];
        EXPECT_TRUE(std::filesystem::exists(decoded)) << decoded;
        EXPECT_EQ(0u, decoded.rfind(reports.get_path(), 0)) << decoded;
    }
}
} // namespace

namespace
{
// "Export to file" offers the game's own import and export folder and the league's file
// name: the chooser once opened in the installed program data, where an export would
// have landed in the installation.
TEST_F(EditScheduleTest, TheExportChooserStartsInTheGamesOwnFolder)
{
    ASSERT_NE(database->import_export_folder, nullptr);
    // The installation's places the chooser lists beside the start folder.
    const std::string installed_path = saved_games + "/installed data";
    std::filesystem::create_directories(installed_path);
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_absolute_path(installed_path.c_str()));
    // Both variables point to a folder made for this test, so a chooser that started in the
    // installation would show a path that can be told from the game's own.
    for (const char* name : {"$MYCUSTDATA", "$MYBASE"})
        set_path_variable(name, installed);
    // The game's own import and export folder, apart from the installation.
    std::filesystem::create_directories(saved_games + "/game exports");
    FOLDER exports;
    ASSERT_TRUE(exports.set_from_absolute_path((saved_games + "/game exports").c_str()));
    // The database's folder pointer is kept because a local object takes its place. It has to be
    // restored before the test ends, or the database would hold the address of an object that no
    // longer exists.
    FOLDER* kept = database->import_export_folder;
    database->import_export_folder = &exports;
    EDIT_SCHEDULE_PAGE* p = show_editor();
    ASSERT_NE(p, nullptr);
    p->handle(nullptr, EDIT_SCHEDULE_EXPORT, 0);
    SELECT_FILE_DIALOG* chooser = nullptr;
    // The chooser is a window of its own and not part of the editor's panel, so it is looked for
    // among the top-level objects.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    ASSERT_NE(chooser, nullptr);
    const std::string shown = chooser->current_folder.get_path();
    const std::string game_exports = exports.get_path();
    const std::string installation = installed.get_path();
    EXPECT_EQ(game_exports, shown);
    EXPECT_NE(installation, shown);
    // The chooser and the editor are closed before the folder and path variables they were opened
    // with are changed back.
    manager->close_all_dialogs(true);
    database->import_export_folder = kept;
    // The fixture's own data folder back.
    set_path_variable("$MYCUSTDATA", database_test_paths::folder_at_path(paths.custom));
    remove_path_variable("$MYBASE");
}
} // namespace
