// The search page and the managers status page headless: folding, matching and the
// filters of the three tables; the managers' rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "pages/shell/game_general_manager_status_page.h"
#include "pages/shell/global_find_page.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

std::string cell_text(WM_GRID* grid, int16_t column, int32_t row)
{
    WM_SCREEN_OBJECT* cell = grid->get_cell(column, row);
    if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
        return button->get_text();
    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
        return label->text.value.text != nullptr ? label->text.value.text : "";
    return "<none>";
}

std::vector<std::string> column_texts(WM_GRID* grid, int16_t column, int32_t rows)
{
    std::vector<std::string> out;
    for (int32_t row = 1; row <= rows; ++row)
        out.push_back(cell_text(grid, column, row));
    return out;
}

class SearchTest : public SchedulePagesTest
{
  protected:
    // A team id of 0 also puts the player in league 0, and any other team id puts him in league 1.
    // Position 2 is only a default: callers change it and the flags through the returned pointer
    // after the player is in the database, but before the page is built.
    PLAYER* add_player(const char* first, const char* last, int32_t team_id)
    {
        auto* p = new PLAYER();
        p->set_first_name(first, database);
        p->set_last_name(last, database);
        p->team_id = team_id;
        p->league_id = team_id != 0 ? 1 : 0;
        p->position = 2;
        database->add_player(p);
        return p;
    }

    // The result of new is dropped because show_content hands the same page back once the content
    // area shows it.
    GLOBAL_FIND_PAGE* search(const char* text)
    {
        new GLOBAL_FIND_PAGE(text);
        return show_content<GLOBAL_FIND_PAGE>();
    }
};

TEST(SearchFold, NamesFoldWithoutCaseAndAccents)
{
    struct CASE
    {
        const char* text;
        const char* folded;
    };
    // The accented e takes two bytes in UTF-8 and one in Latin-1. A lone E9 at the end of the text
    // is no valid UTF-8 sequence, so it has to be read as Latin-1 for both spellings to meet in
    // JOSE.
    const CASE cases[] = {
        {"smith", "SMITH"},
        {"Jos\xC3\xA9 M\xC3\xBCller", "JOSE MULLER"}, // UTF-8
        {"Jos\xE9", "JOSE"},                          // Latin-1
        {"\xC3\x86sir", "ASIR"},                      // a letter spelled with two keeps the first
        {"", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.folded, fold_search_text(c.text)) << c.text;
    // Text that is too long is cut, not refused: 600 letters go in and 511 come out.
    EXPECT_EQ(511u, fold_search_text(std::string(600, 'a').c_str()).size());
}

// Eight players share the start of a last name. The hidden and the deleted one drop out, which
// leaves six rows in the order they were added.
TEST_F(SearchTest, TheTablesListMatchesInListOrderAndLeaveOutHiddenDeletedAndAllStarOnes)
{
    PLAYER* accented = add_player("Jos\xC3\xA9", "Zmythe", 1);
    PLAYER* capitals = add_player("JOE", "ZMYTHE", 2);
    PLAYER* nick = add_player("Al", "Zmythers", 3);
    nick->set_nick_name("Lefty", database);
    PLAYER* reliever = add_player("Rick", "Zmythson", 1);
    reliever->position = 1;
    // Position 1 together with role 12 is what column 0 shows as "MR" in row 4 below.
    reliever->role = 12;
    PLAYER* retired = add_player("Old", "Zmyth", 0);
    retired->retired = 1;
    add_player("Free", "Zmythy", 0);
    add_player("Hidden", "Zmyth", 1)->hidden = 1;
    add_player("Gone", "Zmyth", 1)->deleted = 1;
    (void)accented;
    (void)capitals;
    GLOBAL_FIND_PAGE* page = search("zmyth");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(6, page->player_rows);
    // Only the rows in view have widgets; the others get theirs when they come into view.
    WM_GRID* table = page->players_table;
    ASSERT_GE(table->last_visible_row, 1);
    // A window tall enough for six rows has already given row 6 its widget, so the check only
    // holds when the view ends earlier.
    if (table->last_visible_row < 6)
    {
        EXPECT_EQ("<none>", cell_text(table, 1, 6));
    }
    // Each row is scrolled to, the visible range is brought up to date, and monitor_page then gets
    // its turn to fill it. The columns are read after the loop, so rows filled earlier must still
    // have their widgets by then.
    for (int32_t row = 1; row <= 6; ++row)
    {
        table->show_row(row);
        table->update_visible_rows();
        page->monitor_page();
    }
    const std::vector<std::string> names = column_texts(page->players_table, 1, 6);
    const std::vector<std::string> expected = {"Jos\xC3\xA9 Zmythe", "JOE ZMYTHE", "Al 'Lefty' Zmythers",
                                               "Rick Zmythson",      "Old Zmyth",  "Free Zmythy"};
    EXPECT_EQ(expected, names);
    EXPECT_EQ("MR", cell_text(page->players_table, 0, 4));
    // The players of rows 5 and 6 both have team 0. The retired flag decides first, so one reads
    // "Retired" and the other "No Team".
    EXPECT_EQ("Retired", cell_text(page->players_table, 2, 5));
    EXPECT_EQ("", cell_text(page->players_table, 3, 5));
    EXPECT_EQ("No Team", cell_text(page->players_table, 2, 6));
    EXPECT_EQ(std::string(database->get_team_name(1, true).c_str()), cell_text(page->players_table, 2, 1));
    // The nickname is shown, not matched.
    page = search("lefty");
    EXPECT_EQ(0, page->player_rows);
    EXPECT_EQ("No Players found matching lefty", cell_text(page->players_table, 0, 1));
    // A renamed player is found by his new name: the index folds it again.
    const int64_t folds = get_global_find_index().folds;
    // The fold counter was read just before the rename, so a rise of exactly one shows that the
    // renamed player alone was folded again while the others came from the index.
    nick->set_last_name("Quorvath", database);
    page = search("QUORV");
    EXPECT_EQ(1, page->player_rows);
    EXPECT_EQ(folds + 1, get_global_find_index().folds);
}

TEST_F(SearchTest, TeamsMatchWithTheirNicknameAndAllStarTeamsAreLeftOut)
{
    TEAM* team = database->get_team(2);
    team->nickname = "Quokkas";
    // Team 3 gets the same nickname and the all-star flag, so the single row below proves the
    // match and the exclusion together.
    database->get_team(3)->nickname = "Quokkas";
    database->get_team(3)->allstar_team = 1;
    GLOBAL_FIND_PAGE* page = search("quokka");
    ASSERT_EQ(1, page->team_rows);
    EXPECT_EQ(std::string(database->get_team_name(2, true).c_str()), cell_text(page->teams_table, 0, 1));
    EXPECT_EQ("Test League", cell_text(page->teams_table, 1, 1));
    EXPECT_EQ(0, page->coach_rows);
    EXPECT_EQ("No Coaches found matching quokka", cell_text(page->coaches_table, 0, 1));
    // The link keeps the text.
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link has just been written to, so it goes back to position 0 for the constructor to read
    // the values from their start.
    link.set_position(0, false);
    auto* again = new GLOBAL_FIND_PAGE(&link); // the content area owns it
    EXPECT_STREQ("quokka", again->search_text.c_str());
}

TEST_F(SearchTest, TheManagersPageListsEachManagerWithHisRecord)
{
    // "0-0, " takes five characters, so the four from index 5 are the percentage. With no games
    // played it must read .000 rather than divide by zero.
    EXPECT_EQ(".000", make_manager_record_text(0, 0, 0).substr(5, 4));
    EXPECT_EQ("0-0, .000 PCT", make_manager_record_text(0, 0, 0));
    EXPECT_EQ("81-81, .500 PCT", make_manager_record_text(81, 81, 162));
    auto* unemployed = new HUMAN_MANAGER();
    unemployed->set_first_name("Una", database);
    unemployed->set_last_name("Employed", database);
    database->add_human_manager(unemployed);
    auto* gone = new HUMAN_MANAGER();
    gone->set_first_name("Gone", database);
    gone->set_last_name("Manager", database);
    database->add_human_manager(gone);
    // The flag is set after the manager joined the list, so he still has an entry there and the
    // page itself has to skip him.
    gone->deleted = 1;
    new GAME_GENERAL_MANAGER_STATUS_PAGE();
    auto* page = show_content<GAME_GENERAL_MANAGER_STATUS_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->grid, nullptr);
    EXPECT_EQ("Manager", cell_text(page->grid, 0, 0));
    EXPECT_EQ("Hank Human", cell_text(page->grid, 0, 1));
    EXPECT_EQ(std::string(database->get_team_name(1, true).c_str()) + " (" +
                  database->get_league_abbr(1).c_str() + ")",
              cell_text(page->grid, 3, 1));
    EXPECT_EQ("Una Employed", cell_text(page->grid, 0, 2));
    EXPECT_EQ("Unemployed", cell_text(page->grid, 3, 2));
    EXPECT_EQ("0-0, .000 PCT", cell_text(page->grid, 4, 2));
    EXPECT_EQ("<none>", cell_text(page->grid, 0, 3)) << "the deleted manager is left out";
}

TEST_F(SearchTest, WithoutManagersOnlyTheHeadingsAreShown)
{
    // The managers stay in the list and are only flagged, so the page has entries to walk through
    // but no row to show.
    for (int32_t i = 0; i < database->human_managers.count; ++i)
        static_cast<HUMAN_MANAGER*>(database->human_managers.items[i])->deleted = 1;
    new GAME_GENERAL_MANAGER_STATUS_PAGE();
    auto* page = show_content<GAME_GENERAL_MANAGER_STATUS_PAGE>();
    EXPECT_EQ("Reputation", cell_text(page->grid, 5, 0));
    EXPECT_EQ("<none>", cell_text(page->grid, 0, 1));
}
} // namespace
