// The league configuration page on the small played world (eight clubs, two sub-leagues
// of one division each) in a headless page manager: the structure grid row by row, the
// league and "Move Team" menus, every command of the handler with its confirmations, the
// typed names and their limits, the rights of who may change a league and when, and the
// game setup page's "Edit League Structure".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gui/app/message_box.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/division.h"
#include "model/world/sub_league.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league/league_configuration_page.h"
#include "pages/league/league_page_frame.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;
using PAGE = LEAGUE_CONFIGURATION_PAGE;

// Global because the recorder below is a plain function with no object to keep state in. Steps
// that count the texts clear it first.
std::vector<std::string> box_texts;

// Takes the place of the page services' box maker: it keeps the text, with null stored as an empty
// string, and shows nothing. MESSAGE_BOX dialogs do not pass through it and are counted by
// message_boxes().
WM_SCREEN_OBJECT* record_box(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    box_texts.emplace_back(text != nullptr ? text : "");
    // One object serves all calls and lives until the program ends, so the caller gets a valid
    // pointer that no test has to free.
    static WM_SCRIPT box(true);
    return &box;
}

// What a cell shows: a label's or button's text, an entry's text in brackets, a menu's
// caption after "v".
std::string cell_text(WM_SCREEN_OBJECT* o)
{
    if (o == nullptr)
        return "";
    // The order of the casts matters: entries and menus are tried before buttons and labels, so
    // that an object which is also one of the simpler kinds keeps its brackets or its "v".
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(o))
        return "[" + std::string(edit->text.c_str() != nullptr ? edit->text.c_str() : "") + "]";
    if (auto* menu = dynamic_cast<WM_MENU*>(o))
        return "v" + std::string(menu->get_text());
    if (auto* button = dynamic_cast<WM_BUTTON*>(o))
        return button->get_text();
    if (auto* label = dynamic_cast<WM_SCRIPT*>(o))
        return label->text.value.text != nullptr ? label->text.value.text : "";
    // An unexpected kind of cell shows up as a difference in the comparison instead of passing for
    // an empty one.
    return "?";
}

// Each row of the grid as its cells' texts joined by " | ".
std::vector<std::string> grid_rows(WM_GRID* grid)
{
    std::vector<std::string> rows;
    // The first missing row ends the loop, and a null grid gives an empty list.
    for (int32_t r = 0; grid != nullptr && grid->get_row(r) != nullptr; ++r)
    {
        std::string line;
        for (int16_t c = 0; c < grid->get_row(r)->column_count; ++c)
            line += (c > 0 ? " | " : "") + cell_text(grid->get_cell(c, r));
        rows.push_back(line);
    }
    return rows;
}

// A menu's lines: "---" for a separator, else the entry's text.
std::vector<std::string> menu_lines(WM_MENU* menu)
{
    std::vector<std::string> lines;
    // A menu whose popup does not exist yet gives no lines, just like one with an empty popup.
    WM_GRID* grid = menu != nullptr && menu->popup_menu != nullptr ? menu->popup_menu->grid : nullptr;
    for (int32_t r = 0; grid != nullptr && grid->get_row(r) != nullptr; ++r)
    {
        WM_SCREEN_OBJECT* o = grid->get_cell(0, r);
        // A cell that holds something other than a button counts as a separator, and an empty cell
        // adds no line.
        if (auto* button = dynamic_cast<WM_BUTTON*>(o))
            lines.emplace_back(button->get_text());
        else if (o != nullptr)
            lines.emplace_back("---");
    }
    return lines;
}

// Written as grid_rows joins it: the text is one cell, the "Generate Schedule" button the next.
const char* const WARNING = "WARNING: After changing the structure you may have to rebuild the schedule! | Generate Schedule";

// Gives the tests a league in which changes are allowed and whose names are known. Tests send
// commands straight to the page's handler and then look at the league, the rebuilt grid or the
// recorded texts. A command can replace the page, so the page pointer is taken again from
// rebuilt() or open().
class LeagueConfigurationPageTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        // Installed after the base class has set up, so that its setup cannot put another maker in
        // place.
        page_base_services().make_box = record_box;
        box_texts.clear();
        // State 0 lets the page show its grid and accept changes. Tests about refusals set another
        // state themselves.
        league->league_state = 0;
        for (int32_t s = 0; s < 2; ++s)
        {
            // Fixed names for the expected rows: sub-league 0 is American with East, sub-league 1
            // National with West. Each has a single division, so items[0] is that division.
            SUB_LEAGUE* sub = league->get_sub_league(s);
            sub->name = s == 0 ? "American" : "National";
            sub->abbr = s == 0 ? "AL" : "NL";
            static_cast<DIVISION*>(sub->divisions.items[0])->name = s == 0 ? "East" : "West";
        }
    }
    PAGE* open(int32_t league_id = 1)
    {
        // The new page is not kept here; show_content brings it into the content area and returns
        // it as the type asked for.
        new PAGE(league_id);
        return show_content<PAGE>();
    }
    PAGE* rebuilt()
    {
        // The frame carries out a rebuild that a command has requested. Without it the old page,
        // with its old grid, would be returned.
        frame();
        return dynamic_cast<PAGE*>(content_page());
    }
    // The teams of a division, as the grid's rows name them.
    std::vector<std::string> team_rows(int32_t sub, int32_t division)
    {
        PTRARRAY list(10);
        league->get_division_teams(&list, sub, division);
        std::vector<std::string> rows;
        for (int32_t i = 0; i < list.count; ++i)
        {
            const auto* t = static_cast<const TEAM*>(list.items[i]);
            // The abbreviation's entry holds at most four characters.
            rows.push_back("[" + std::string(t->name.c_str()) + "] | [" + t->nickname.c_str() + "] | [" +
                           std::string(t->abbr.c_str()).substr(0, 4) + "] | Remove Team | vMove Team");
        }
        // Sorted as whole strings, so the name decides first and, between equal names, the
        // nickname that follows it.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int32_t message_boxes() const
    {
        int32_t n = 0;
        // Counts the boxes still in the top-level list, including those left from earlier
        // questions, so tests compare the number before and after a command.
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<MESSAGE_BOX*>(o) != nullptr ? 1 : 0;
        return n;
    }
    WM_TEXT_EDIT* edit_of(PAGE* page, int32_t command, int32_t value)
    {
        // An entry is recognised by the command and value it carries, not by its place, so the
        // search still works after rows have moved. The first match is returned, or null.
        for (int32_t r = 0; page->grid->get_row(r) != nullptr; ++r)
            for (int16_t c = 0; c < page->grid->get_row(r)->column_count; ++c)
                if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(page->grid->get_cell(c, r));
                    e != nullptr && e->user_data_1 == command && e->user_data_2 == value)
                    return e;
        return nullptr;
    }
    WM_MENU* move_menu_of(PAGE* page, int32_t team_id)
    {
        // The menu in column 4 is not asked for its team. The "Remove Team" button beside it in
        // column 3 carries the team id, and so identifies the row.
        for (int32_t r = 0; page->grid->get_row(r) != nullptr; ++r)
            if (auto* m = dynamic_cast<WM_MENU*>(page->grid->get_cell(4, r)))
                if (auto* remove = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(3, r));
                    remove != nullptr && remove->user_data_2 == team_id)
                    return m;
        return nullptr;
    }
    // -1 counts the clubs of the whole league, not those of one sub-league.
    int32_t league_teams() { return league->count_teams(-1); }
};

TEST_F(LeagueConfigurationPageTest, TheGridListsSubLeaguesDivisionsAndTeamsBetweenTwoWarningRows)
{
    // Two clubs of one name: by name, then by id.
    PTRARRAY list(10);
    league->get_division_teams(&list, 0, 0);
    // Renamed before the page is opened, because the grid takes its names and its order when it is
    // built.
    static_cast<TEAM*>(list.items[0])->name = "Same";
    static_cast<TEAM*>(list.items[1])->name = "Same";
    PAGE* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->grid, nullptr);
    // The rows from top to bottom: the warning, then for each sub-league its own row, its division
    // and that division's teams, and the warning again.
    std::vector<std::string> expected{WARNING, "American | Delete Subleague | Add Division",
                                      "[East] | Import Hist. Team | Add Team | Delete Division"};
    for (const std::string& row : team_rows(0, 0))
        expected.push_back(row);
    expected.push_back("National | Delete Subleague | Add Division");
    expected.push_back("[West] | Import Hist. Team | Add Team | Delete Division");
    for (const std::string& row : team_rows(1, 0))
        expected.push_back(row);
    expected.push_back(WARNING);
    EXPECT_EQ(grid_rows(page->grid), expected);
    // Equal names: the lower id first.
    const auto* a = static_cast<TEAM*>(list.items[0]);
    const auto* b = static_cast<TEAM*>(list.items[1]);
    // Rows 0 to 2 are the warning, the sub-league and the division, so the teams begin at row 3.
    // The bound of 8 ends the search if the name is not found.
    int32_t same_row = 3;
    while (same_row < 8 && cell_text(page->grid->get_cell(0, same_row)) != "[Same]")
        ++same_row;
    // Both rows show the same name, so the team id held by the remove button tells which club is
    // which.
    auto* first = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(3, same_row));
    auto* second = dynamic_cast<WM_BUTTON*>(page->grid->get_cell(3, same_row + 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Taking the smaller and the larger id makes the test independent of the order in which the
    // division returned its teams.
    EXPECT_EQ(first->user_data_2, std::min(a->team_id, b->team_id));
    EXPECT_EQ(second->user_data_2, std::max(a->team_id, b->team_id));

    // One sub-league with an empty division: "Add Subleague", the next row at once.
    league->remove_sub_league_teams(1);
    // The added division has no clubs and is given the name "Division 2".
    league->add_division(0);
    page = rebuilt();
    // The league was changed directly and not by a command of the page, so a new page is opened to
    // read it.
    page = open();
    const std::vector<std::string> rows = grid_rows(page->grid);
    // The indexes below, counted from both ends, need these rows to exist, so a shorter grid stops
    // the test here.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1], "American | Add Subleague | Add Division");
    // A division without clubs has no team rows, so its own row stands directly before the closing
    // warning.
    EXPECT_EQ(rows[rows.size() - 2], "[Division 2] | Import Hist. Team | Add Team | Delete Division");
    EXPECT_EQ(rows.back(), WARNING);
}

TEST_F(LeagueConfigurationPageTest, OutsideThePreseasonAndOffSeasonOnlyTheFrameAndTheMenuAreShown)
{
    // Spring training, regular season and playoffs. State 4, the off-season, is tried in the game
    // setup test further down.
    for (uint8_t state : {1, 2, 3})
    {
        league->league_state = state;
        PAGE* page = open();
        ASSERT_NE(page, nullptr) << int(state);
        EXPECT_EQ(page->grid, nullptr) << int(state);
        // The menu must remain when the grid is missing, since another league can still be chosen
        // from it.
        ASSERT_NE(page->league_menu, nullptr) << int(state);
        EXPECT_EQ(page->get_main_title(), "Test League Configuration");
    }
}

TEST_F(LeagueConfigurationPageTest, TheLeagueMenuSeparatesLevelsAndTheMoveMenuLeagues)
{
    // Leagues of levels major, AAA, AAA, AA.
    const char* names[] = {"Triple One", "Triple Two", "Double"};
    const uint8_t levels[] = {2, 2, 3};
    // Builds leagues 2, 3 and 4. The first two share both the level and the abbreviation "TR", so
    // the two menus have to tell them apart differently.
    for (int32_t i = 0; i < 3; ++i)
    {
        auto* extra = new LEAGUE();
        extra->league_id = 2 + i;
        extra->name = names[i];
        extra->abbr = i == 2 ? "DL" : "TR";
        extra->league_level = levels[i];
        extra->league_state = 0;
        // One sub-league with one division gives each of these leagues exactly one line in the
        // move menu.
        auto* sub = new SUB_LEAGUE();
        sub->name = "Only";
        auto* division = new DIVISION();
        division->name = "Div";
        sub->divisions.add(division);
        extra->sub_leagues.add(sub);
        world()->leagues.add(extra);
    }
    league->league_level = 1;
    auto* gone = new LEAGUE();
    gone->league_id = 9;
    gone->name = "Gone";
    // A deleted league stays in the world's list, and must appear in neither menu.
    gone->deleted = true;
    world()->leagues.add(gone);
    PAGE* page = open();
    // A separator stands where the level changes: after the major league and before "Double", but
    // not between the two AAA leagues.
    EXPECT_EQ(menu_lines(page->league_menu),
              (std::vector<std::string>{"Test League (ML)", "---", "Triple One (AAA)", "Triple Two (AAA)", "---",
                                        "Double (AA)"}));
    PTRARRAY list(10);
    league->get_division_teams(&list, 0, 0);
    WM_MENU* move = move_menu_of(page, static_cast<TEAM*>(list.items[0])->team_id);
    ASSERT_NE(move, nullptr);
    // Filled as it first opens, once.
    EXPECT_TRUE(menu_lines(move).empty());
    // The second click must not fill the menu again; otherwise each line would appear twice in the
    // comparison below.
    for (int32_t click = 0; click < 2; ++click)
    {
        // The callback gets the menu's own data, as it would on a click. Closing at once makes the
        // second pass a fresh opening.
        move->callback(move, move->user_data_1, move->user_data_2);
        move->close_at_once();
    }
    // Here the separators stand between leagues, so the two with the abbreviation "TR" are divided
    // as well. The division the club already plays in is listed too.
    EXPECT_EQ(menu_lines(move), (std::vector<std::string>{"to TL - American East", "to TL - National West", "---",
                                                          "to TR - Only Div", "---", "to TR - Only Div", "---",
                                                          "to DL - Only Div"}));
    // An entry sends the team id + 200 with the target league x 10000 + sub x 1000 + division.
    WM_BUTTON* entry = move->popup_menu->get_item(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->user_data_1, PAGE::COMMAND_MOVE_TEAM + static_cast<TEAM*>(list.items[0])->team_id);
    // Item 1 is "to TL - National West": league 1, sub-league 1, division 0, which gives 11000.
    EXPECT_EQ(entry->user_data_2, 1 * 10000 + 1 * 1000 + 0);
}

TEST_F(LeagueConfigurationPageTest, ConfirmationsChangeNothingBeforeOkAndEveryCommandDoesItsWork)
{
    PAGE* page = open();
    PTRARRAY list(10);
    league->get_division_teams(&list, 0, 0);
    const int32_t team_id = static_cast<TEAM*>(list.items[0])->team_id;
    // A plain widget passed as the sender. The commands in this test are told apart by their
    // number and value.
    WM_SCRIPT dummy(true);
    // One question for each row: the command and value that raise it, and the OK command and help
    // id its box must carry. For divisions the sub-league is added to the command and the division
    // is the value, so COMMAND_DELETE_DIVISION + 1 with 0 means the first division of the second
    // sub-league.
    struct ASK
    {
        int32_t command;
        int32_t value;
        int32_t ok_command;
        int32_t help;
    } asks[] = {
        {PAGE::COMMAND_REMOVE_TEAM, team_id, PAGE::COMMAND_REMOVE_TEAM_OK, PAGE::HELP_REMOVE_TEAM},
        {PAGE::COMMAND_DELETE_DIVISION + 1, 0, PAGE::COMMAND_DELETE_DIVISION_OK + 1, PAGE::HELP_DELETE_DIVISION},
        {PAGE::COMMAND_DELETE_SUB_LEAGUE, 0, PAGE::COMMAND_DELETE_SUB_LEAGUE_OK, PAGE::HELP_DELETE_SUB_LEAGUE},
    };
    for (const ASK& a : asks)
    {
        const int32_t teams = league_teams();
        // Counted anew for each question, since the box of the one before may still be in the
        // list.
        const int32_t boxes = message_boxes();
        EXPECT_EQ(page->handle_page(&dummy, a.command, a.value), WM_RESULT_NOTHING);
        ASSERT_EQ(message_boxes(), boxes + 1) << a.command;
        // The loop keeps the last match, which is the box just opened.
        MESSAGE_BOX* box = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* m = dynamic_cast<MESSAGE_BOX*>(o))
                box = m;
        // Help, OK and Cancel with the row's help id and OK command.
        ASSERT_EQ(box->record_count, 3);
        // Sorted by kind, so the order of the buttons does not matter. Three entries in the map
        // also prove that the three kinds differ.
        std::map<int32_t, const DIALOG_BASE::BUTTON_RECORD*> by_kind;
        for (int32_t i = 0; i < box->record_count; ++i)
            by_kind[box->records[i].kind] = &box->records[i];
        ASSERT_EQ(by_kind.size(), 3u);
        EXPECT_EQ(by_kind[DIALOG_BUTTON_HELP]->user_data_1, a.help);
        EXPECT_EQ(by_kind[DIALOG_BUTTON_POSITIVE]->user_data_1, a.ok_command);
        // OK passes on the value of the question, so the command it sends says by itself what is
        // to be removed.
        EXPECT_EQ(by_kind[DIALOG_BUTTON_POSITIVE]->user_data_2, a.value);
        EXPECT_EQ(by_kind[DIALOG_BUTTON_CANCEL]->user_data_1, -5);
        EXPECT_EQ(league_teams(), teams) << "nothing before OK";
        // Cancel only closes the box.
        page->handle(&dummy, -5, 0);
        EXPECT_EQ(league_teams(), teams);
    }
    // OK: the team goes; then the first division of the second sub-league.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_REMOVE_TEAM_OK, team_id), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(league_teams(), 7);
    page = rebuilt();
    // Sub-league 0 is added to the command and division 0 is the value, which brings the count
    // from 7 back to 8.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_ADD_TEAM, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(league_teams(), 8);
    // Here the value is the sub-league. National now has two divisions, and the deletion of one
    // further down depends on that.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_ADD_DIVISION, 1), WM_RESULT_NOTHING);
    EXPECT_EQ(league->get_sub_league(1)->divisions.count, 2);
    // Deleting the first of two sub-leagues: the other is id and position 0 and offers
    // "Add Subleague".
    page = rebuilt();
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_DELETE_SUB_LEAGUE_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    ASSERT_EQ(league->sub_leagues.count, 1);
    // The remaining sub-league had id 1 and is renumbered, because the ids must go on matching the
    // positions in the list.
    EXPECT_EQ(league->get_sub_league(0)->sub_league_id, 0);
    EXPECT_STREQ(league->get_sub_league(0)->name.c_str(), "National");
    page = rebuilt();
    EXPECT_EQ(grid_rows(page->grid)[1], "National | Add Subleague | Add Division");
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_ADD_SUB_LEAGUE, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(league->sub_leagues.count, 2);
    page = rebuilt();
    // Sub-league 0 is now National, and value 1 names the division added to it above, so one is
    // left.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_DELETE_DIVISION_OK, 1), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(league->get_sub_league(0)->divisions.count, 1);

    // Inter-league play and an unbalanced schedule: the generator still runs.
    league->rules_schedule_inter_league = 1;
    league->rules_schedule_balanced = 0;
    page = rebuilt();
    box_texts.clear();
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_GENERATE_SCHEDULE, 0), WM_RESULT_RECREATE_PAGE);
    ASSERT_EQ(box_texts.size(), 1u);
    // Either outcome is accepted. What the test holds to is that the command ends with exactly one
    // message and asks for a new page.
    EXPECT_TRUE(box_texts[0] == "Schedule generated!" || box_texts[0] == "Could not generate schedule!");
}

TEST_F(LeagueConfigurationPageTest, TypedNamesAreCutAtTheirLimitsAndKeptAsTyped)
{
    PAGE* page = open();
    PTRARRAY list(10);
    league->get_division_teams(&list, 0, 0);
    TEAM* team = static_cast<TEAM*>(list.items[0]);
    // Ten characters over the limit of 50 for a team name.
    const std::string sixty(60, 'n');
    // One typed text for each row: the command, what is typed, what the league must hold
    // afterwards, and whether the page is to be rebuilt. The abbreviation loses its fifth
    // character, while markup, quotes and slashes must be stored unchanged.
    struct CASE
    {
        int32_t command;
        const char* text;
        std::string stored;
        // True for a team's name and nickname, false for its abbreviation and for a division's
        // name.
        bool rebuilds;
    } cases[] = {
        {PAGE::COMMAND_TEAM_NAME, "<script>alert(1)</script>", "<script>alert(1)</script>", true},
        {PAGE::COMMAND_TEAM_NAME, sixty.c_str(), std::string(50, 'n'), true},
        {PAGE::COMMAND_TEAM_NICKNAME, "../x \"quoted\" 'a/b'", "../x \"quoted\" 'a/b'", true},
        {PAGE::COMMAND_TEAM_ABBR, "a/b\"c", "a/b\"", false},
        {PAGE::COMMAND_DIVISION_NAME, "<b>East</b>", "<b>East</b>", false},
    };
    for (const CASE& c : cases)
    {
        // The case before may have asked for a rebuild, so the entry is looked up in the current
        // grid and not in an old one.
        page = rebuilt();
        // Division entries carry the division's index, with sub-league 0 contained in the command;
        // team entries carry the team id.
        const int32_t value = c.command == PAGE::COMMAND_DIVISION_NAME ? 0 : team->team_id;
        WM_TEXT_EDIT* edit = edit_of(page, c.command, value);
        ASSERT_NE(edit, nullptr) << c.command;
        // Assigned directly, not typed key by key, so the entry can hold more than its max_length
        // and the cut has to come later.
        edit->text = c.text;
        // Cleared so that the flag read afterwards can come only from this command.
        manager->get_area(AREA_CONTENT)->rebuild_request = false;
        page->handle_page(edit, c.command, value);
        // Picks the field this command writes, read from the league and not from the entry.
        const char* stored = c.command == PAGE::COMMAND_TEAM_NAME       ? team->name.c_str()
                             : c.command == PAGE::COMMAND_TEAM_NICKNAME ? team->nickname.c_str()
                             : c.command == PAGE::COMMAND_TEAM_ABBR
                                 ? team->abbr.c_str()
                                 : static_cast<DIVISION*>(league->get_sub_league(0)->divisions.items[0])->name.c_str();
        EXPECT_EQ(std::string(stored), c.stored) << c.text;
        EXPECT_EQ(manager->get_area(AREA_CONTENT)->rebuild_request, c.rebuilds) << c.text;
    }
    // The page shows the names as they are.
    page = rebuilt();
    EXPECT_NE(edit_of(page, PAGE::COMMAND_TEAM_NICKNAME, team->team_id), nullptr);
    EXPECT_STREQ(edit_of(page, PAGE::COMMAND_TEAM_NICKNAME, team->team_id)->text.c_str(), "../x \"quoted\" 'a/b'");
    EXPECT_EQ(edit_of(page, PAGE::COMMAND_TEAM_ABBR, team->team_id)->max_length, 4);
    EXPECT_EQ(edit_of(page, PAGE::COMMAND_TEAM_NAME, team->team_id)->max_length, 50);
}

TEST_F(LeagueConfigurationPageTest, WhoMayNotChangeTheLeagueNowChangesNoStoredByte)
{
    // The target of the moves. It has one sub-league with one division and no clubs, so a club
    // that arrives is easy to count.
    auto* other = new LEAGUE();
    other->league_id = 2;
    other->name = "Other";
    other->abbr = "OL";
    other->league_level = 2;
    auto* sub = new SUB_LEAGUE();
    sub->divisions.add(new DIVISION());
    other->sub_leagues.add(sub);
    world()->leagues.add(other);
    PTRARRAY list(10);
    league->get_division_teams(&list, 0, 0);
    const int32_t team_id = static_cast<TEAM*>(list.items[0])->team_id;
    struct CASE
    {
        const char* what;
        bool online;
        uint8_t state;
        uint8_t target_state;
        // Set where only the target league is in its season. The other commands act on the first
        // league, which may be changed then, so they would alter the bytes and are left out.
        bool move_only;
    } cases[] = {
        {"online without commissioner mode", true, 0, 0, false},
        {"spring training", false, 1, 0, false},
        {"regular season", false, 2, 0, false},
        {"playoffs", false, 3, 0, false},
        {"a move into a league in its season", false, 0, 2, true},
    };
    WM_SCRIPT dummy(true);
    for (const CASE& c : cases)
    {
        // The mode and both states are set before the bytes are first read, so they are already
        // part of the comparison.
        world()->online_league_mode = c.online ? 1 : 0;
        league->league_state = c.state;
        other->league_state = c.target_state;
        PAGE* page = open();
        const auto before = save_and_read();
        // The OK forms are used, so that no open question can be the reason why nothing changed.
        const int32_t commands[][2] = {
            {PAGE::COMMAND_REMOVE_TEAM_OK, team_id},  {PAGE::COMMAND_ADD_TEAM, 0},
            {PAGE::COMMAND_ADD_DIVISION, 0},          {PAGE::COMMAND_DELETE_SUB_LEAGUE_OK, 1},
            {PAGE::COMMAND_DELETE_DIVISION_OK, 0},    {PAGE::COMMAND_ADD_SUB_LEAGUE, 0},
            {PAGE::COMMAND_GENERATE_SCHEDULE, 0},     {PAGE::COMMAND_TEAM_ABBR, team_id},
            {PAGE::COMMAND_DIVISION_NAME, 0},
        };
        // A text entry as the sender, because the abbreviation and division name commands need a
        // text they could store.
        WM_TEXT_EDIT typed(0, 0, 100, 50, "Typed", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
        if (!c.move_only)
            for (const auto& command : commands)
                page->handle_page(&typed, command[0], command[1]);
        // 20000 means league 2, sub-league 0, division 0. This move is tried in each case.
        page->handle_page(&dummy, PAGE::COMMAND_MOVE_TEAM + team_id, 2 * 10000);
        // Compares what a save writes, so it also catches a changed name or setting that the
        // number of clubs would not show.
        EXPECT_EQ(save_and_read(), before) << c.what;
        EXPECT_EQ(league_teams(), 8) << c.what;
        manager->close_all_dialogs(true);
    }
    // Allowed, the same move is made.
    world()->online_league_mode = 0;
    league->league_state = 0;
    other->league_state = 0;
    PAGE* page = open();
    // Proves that the refusals came from the mode and the states: the same command now moves one
    // club, 8 to 7 here and 0 to 1 there.
    page->handle_page(&dummy, PAGE::COMMAND_MOVE_TEAM + team_id, 2 * 10000);
    EXPECT_EQ(league_teams(), 7);
    EXPECT_EQ(other->count_teams(-1), 1);
}

// The game setup page's "Edit League Structure" (sent to its handle_page).
TEST_F(LeagueConfigurationPageTest, TheGameSetupPageOpensItForItsLeagueOutsideTheSeason)
{
    // The setup page can bring up the configuration page only once it is registered.
    register_league_configuration_page();
    for (uint8_t state : {0, 1, 2, 3, 4})
    {
        league->league_state = state;
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        auto* setup = show_content<GAME_SETUP_PAGE>();
        ASSERT_NE(setup, nullptr);
        WM_SCRIPT dummy(true);
        // States 0 and 4 lie outside the season. In the other three the command does nothing and
        // the setup page stays where it is.
        const bool outside = state == 0 || state == 4;
        EXPECT_EQ(setup->handle_page(&dummy, GAME_SETUP_EDIT_LEAGUE_STRUCTURE, 0),
                  outside ? WM_RESULT_SHOW_AREAS : WM_RESULT_NOTHING)
            << int(state);
        if (outside)
        {
            auto* page = show_content<PAGE>();
            ASSERT_NE(page, nullptr) << int(state);
            EXPECT_EQ(page->user_id, 1);
        }
        else
            EXPECT_EQ(content_page_id(), GAME_SETUP_PAGE_ID) << int(state);
    }
}
} // namespace

#include "dialogs/application/select_file_dialog.h"
#include "dialogs/league/import_historical_dialog.h"

namespace
{
// "Import Hist. Team": the chooser, then the team options in their team mode, then the
// import into the division whose button was pressed, checked against the league then.
TEST_F(LeagueConfigurationPageTest, TheHistoricalTeamImportGoesFromChooserToOptionsToTheDivision)
{
    // The program's own folder, where the chooser starts.
    set_path_variable("$MYBASE", database_test_paths::folder_at_path(saved_games));
    PAGE* page = open();
    WM_SCRIPT dummy(true);
    // The type comes from the null pointer passed in, which is not used for anything else. The
    // last match in the list is returned, which is the dialog opened most recently.
    auto newest = [&]<typename T>(T*) -> T*
    {
        T* found = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<T*>(o))
                found = d;
        return found;
    };
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_IMPORT_TEAM + 1, 0), WM_RESULT_NOTHING);
    auto* chooser = newest(static_cast<SELECT_FILE_DIALOG*>(nullptr));
    ASSERT_NE(chooser, nullptr);
    // The page remembers the target from the first button on, because the later commands of the
    // import carry the value 0.
    EXPECT_EQ(page->import_sub_league, 1);
    EXPECT_EQ(page->import_division, 0);
    // A division the league lacks opens nothing.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_IMPORT_TEAM + 1, 5), WM_RESULT_NOTHING);
    // A refused request must leave the remembered target alone, so this is still 0 and not 5.
    EXPECT_EQ(page->import_division, 0);

    // "Confirm" of the chooser: the options dialog in its team mode.
    WM_BUTTON* confirm = nullptr;
    // The button is found by the command in its record, not by its place in the dialog, and is
    // then passed as the sender just as a click would.
    for (int32_t i = 0; i < chooser->record_count; ++i)
        if (chooser->records[i].user_data_1 == PAGE::COMMAND_FILE_CONFIRM)
            confirm = chooser->records[i].button;
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(page->handle_page(confirm, PAGE::COMMAND_FILE_CONFIRM, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    auto* options = newest(static_cast<IMPORT_HISTORICAL_DIALOG*>(nullptr));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->import_mode, 2);
    WM_BUTTON* import = nullptr;
    for (int32_t i = 0; i < options->record_count; ++i)
        if (options->records[i].user_data_1 == PAGE::COMMAND_IMPORT_TEAM_OK)
            import = options->records[i].button;
    ASSERT_NE(import, nullptr);

    // Nothing chosen: the error, nothing imported.
    const int32_t teams = league_teams();
    box_texts.clear();
    // The dialog is closed even though nothing was chosen, and the reason appears in a box of its
    // own.
    EXPECT_EQ(page->handle_page(import, PAGE::COMMAND_IMPORT_TEAM_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_EQ(box_texts[0], "Select a team please!");
    // A team chosen, but its division went meanwhile: refused before any file is read.
    options->team_entries.push_back({"1998 Texas Rangers", "TEX"});
    options->selected_team = 0;
    // Takes away sub-league 1, the target remembered at the start, while the options dialog is
    // still open.
    league->remove_sub_league_teams(1);
    box_texts.clear();
    EXPECT_EQ(page->handle_page(import, PAGE::COMMAND_IMPORT_TEAM_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_EQ(box_texts[0], "The historical team import failed!");
    // The four clubs of the removed sub-league are gone and none was imported: 8 becomes 4.
    EXPECT_EQ(league_teams(), teams - 4);
    manager->close_all_dialogs(true);
    // Set by this test and not by the fixture, so it is also removed here.
    remove_path_variable("$MYBASE");
}
} // namespace

namespace
{
// "Select League" shows another league on the same page and leaves the current league as
// it is; a league's only sub-league cannot be deleted, whatever sends the command.
TEST_F(LeagueConfigurationPageTest, SelectLeagueKeepsTheCurrentLeagueAndTheLastSubLeagueStays)
{
    // This league has a single sub-league, which makes it the one to try the deletion on.
    auto* other = new LEAGUE();
    other->league_id = 2;
    other->name = "Other";
    other->abbr = "OL";
    other->league_state = 0;
    auto* sub = new SUB_LEAGUE();
    sub->name = "Only";
    sub->divisions.add(new DIVISION());
    other->sub_leagues.add(sub);
    world()->leagues.add(other);
    PAGE* page = open();
    WM_SCRIPT dummy(true);
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_SELECT_LEAGUE, 2), WM_RESULT_NOTHING);
    // An unknown id is ignored and does not undo the choice of league 2 just made, as the rebuilt
    // page shows.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_SELECT_LEAGUE, 77), WM_RESULT_NOTHING) << "no such league";
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, 2);
    EXPECT_EQ(page->get_main_title(), "Other Configuration");
    EXPECT_EQ(get_current_league_id(), 1);
    EXPECT_EQ(grid_rows(page->grid)[1], "Only | Add Subleague | Add Division");
    box_texts.clear();
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_DELETE_SUB_LEAGUE, 0), WM_RESULT_NOTHING);
    // The OK command is refused as well when sent without its question. It still returns the
    // result that closes a box, but the sub-league stays.
    EXPECT_EQ(page->handle_page(&dummy, PAGE::COMMAND_DELETE_SUB_LEAGUE_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(other->sub_leagues.count, 1);
    EXPECT_EQ(message_boxes(), 0);
    // Its link holds the league shown.
    PAGE_LINK link;
    // The league shown and the current league differ at this point, so a page made from the link
    // that shows league 2 must have taken the id from the link.
    ASSERT_TRUE(page->write_to_page_link(&link));
    link.set_position(0, false);
    new PAGE(&link);
    PAGE* again = show_content<PAGE>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->user_id, 2);
    EXPECT_EQ(get_current_league_id(), 1);
}
} // namespace
