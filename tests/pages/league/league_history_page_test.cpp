// The league history page on the headless screen: its tabs and link, the default year,
// the History tab's report, the Champions tab's panel and cards, the milestone watch, the
// Hall of Fame lists and the two player lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/player_award.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_fielding_stats.h"
#include "model/teams/team_history.h"
#include "model/world/league_history.h"
#include "pages/league/league_history_page.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "tests/pages/league/league_page_fixture.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Pages are opened through the area manager and read back as texts and grid cells, while seasons,
// stat lines and rosters are put straight into the model. Records have to be added before the page
// is opened or rebuilt, because the tests read what the page built from them at that time.
class LeagueHistoryPageTest : public LeaguePageTest
{
  protected:
    // The page's area built again, as a command's answer asks.
    void rebuild()
    {
        manager->request_rebuild(AREA_CONTENT);
        frame();
    }
    LEAGUE_HISTORY_PAGE* open(int32_t tab)
    {
        // The pointer from new is dropped and the page is picked up again through show(). The cast
        // there is unchecked, so the content area must really hold a page of this class.
        new LEAGUE_HISTORY_PAGE(tab);
        return static_cast<LEAGUE_HISTORY_PAGE*>(show());
    }
    // The texts of every label and button under the object, in tree and grid order.
    static void texts_of(WM_SCREEN_OBJECT* object, std::vector<std::string>& out)
    {
        // Grid cells are passed in below without a check, and an empty cell comes back as null, so
        // the test for null has to stand here.
        if (object == nullptr)
            return;
        // A button's text goes in even when it is empty, while a label counts only with a text of
        // at least one character. Lists therefore hold no entries for blank spacer labels.
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            out.emplace_back(button->get_text());
        else if (auto* label = dynamic_cast<WM_SCRIPT*>(object);
                 label != nullptr && label->text.value.text != nullptr && label->text.value.text[0] != '\0')
            out.emplace_back(label->text.value.text);
        for (WM_SCREEN_OBJECT* child : object->children)
            texts_of(child, out);
        // Cells are fetched through get_cell apart from the children list. Rows end at the first
        // one get_row has nothing for; columns run over a fixed 0 to 21, which just reaches the
        // Hall of Fame grid's "MVP" column at 21. A wider grid would need a larger bound here.
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                for (int16_t column = 0; column < 22; ++column)
                    texts_of(grid->get_cell(column, row), out);
    }
    static std::vector<std::string> texts(LEAGUE_HISTORY_PAGE* page)
    {
        std::vector<std::string> out;
        // The walk starts at the panel frame, so the main and sub titles are checked through the
        // page's own getters and not through this list.
        texts_of(page->panel_frame, out);
        return out;
    }
    static bool has(const std::vector<std::string>& all, const std::string& text)
    {
        // Compares whole texts, so a caller must pass exactly what one label or button shows, for
        // example "P Hit Ha" with the position in front and not just the name.
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static WM_GRID* first_grid(LEAGUE_HISTORY_PAGE* page, int32_t skip = 0)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        // The countdown stands last in the condition, so objects that are not grids leave skip
        // alone: 0 gives the first grid, 1 the second. Asking past the last grid gives null, which
        // is what ends the loops that try one skip after another.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && skip-- == 0)
                return grid;
        return nullptr;
    }
    static std::string cell_text(WM_GRID* grid, int16_t column, int32_t row)
    {
        WM_SCREEN_OBJECT* cell = grid->get_cell(column, row);
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
            return button->get_text();
        return label_text(cell);
    }
    // Hands the same player back so that a call can wrap hitter() or pitcher() in one expression.
    PLAYER* named(PLAYER* player, const char* first, const char* last)
    {
        player->set_first_name(first, database);
        player->set_last_name(last, database);
        return player;
    }
    // Makes a regular-season line (split 1) of 400 at bats and returns it after it was added, so a
    // test can still bend it: split_id 21 turns it into a playoff line, ab 0 gives a player
    // without at bats.
    static BASIC_BATTING_STATS* batting_line(PLAYER* player, int16_t year, int32_t league_id, int32_t h)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = 100;
        line->pa = line->ab = 400;
        line->h = h;
        player->yearly_batting_records.add(line);
        return line;
    }
    // Appends without sorting and without looking for the same year, so a test can hand the page
    // its seasons in an order of its own choosing. The league is fixed to 1.
    LEAGUE_HISTORY* add_season(int32_t year, int32_t winner)
    {
        auto* season = new LEAGUE_HISTORY();
        season->year = year;
        season->league_id = 1;
        season->playoffs.winner = winner;
        league->history.add(season);
        return season;
    }
    // Names only the season and the club. Record, score, manager and roster stay as constructed
    // until the test fills them in, and a league season with the same year is needed as well
    // before the club counts as a champion.
    TEAM_HISTORY* add_team_season(TEAM* team, int32_t year)
    {
        auto* entry = new TEAM_HISTORY();
        entry->year = year;
        entry->team_id = team->team_id;
        entry->league_id = 1;
        team->team_histories.add(entry);
        return entry;
    }
};

TEST(LeagueHistoryPageRules, TheNextMilestoneOfACareerTotal)
{
    int32_t count = 0;
    // Both calls write to the same count, so the first result has to be checked before the second
    // call replaces it.
    const MILESTONE_KIND* hitters = get_milestone_kinds(false, &count);
    ASSERT_EQ(count, 6);
    const MILESTONE_KIND* pitchers = get_milestone_kinds(true, &count);
    ASSERT_EQ(count, 4);
    struct CASE
    {
        const MILESTONE_KIND& kind;
        int32_t total;
        bool listed;
        int32_t milestone, missing;
    };
    // The window is open at its far end. For hits it is 200 wide: 2801 lacks 199 and is listed,
    // 2800 lacks exactly 200 and is not. A total that sits on a milestone, such as 3000, is not
    // listed for it either. In the third kind 900 lacks 100 and is left out, while 901 lacks 99
    // and is listed for 1000.
    const CASE cases[] = {
        {hitters[0], 2999, true, 3000, 1},  {hitters[0], 3000, false, 0, 0}, {hitters[0], 2800, false, 0, 0},
        {hitters[0], 2801, true, 3000, 199}, {hitters[0], 1499, false, 0, 0}, {hitters[0], 1501, false, 0, 0},
        {hitters[2], 401, true, 500, 99},    {hitters[2], 499, true, 500, 1},  {hitters[2], 400, false, 0, 0},
        {hitters[2], 900, false, 0, 0},      {hitters[2], 901, true, 1000, 99}, {hitters[1], 271, true, 300, 29},
        {pitchers[0], 131, true, 150, 19},   {pitchers[0], 130, false, 0, 0}, {pitchers[0], 100, false, 0, 0},
        {pitchers[3], 551, true, 600, 49},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.kind.suffix) + " " + std::to_string(c.total));
        // Set back to zero for each case so that a result left from the case before cannot pass
        // for this one. The outputs are compared only for listed cases; the zeros in the other
        // rows are not checked.
        int32_t milestone = 0, missing = 0;
        EXPECT_EQ(find_next_milestone(c.kind, c.total, &milestone, &missing), c.listed);
        if (c.listed)
        {
            EXPECT_EQ(milestone, c.milestone);
            EXPECT_EQ(missing, c.missing);
        }
    }
}

TEST_F(LeagueHistoryPageTest, TheDefaultYearAndTheHeadingOfAChampion)
{
    league->season_year = 2010;
    for (uint8_t state = 0; state <= 5; ++state)
    {
        league->league_state = state;
        // Only state 4 makes the running season the default; the other five states give the year
        // before. The state is printed as an int because a uint8_t would go to the message as a
        // character.
        EXPECT_EQ(LEAGUE_HISTORY_PAGE::get_default_year(*league), state == 4 ? 2010 : 2009) << int(state);
    }
    league->playoffs.set_league_defaults();
    league->playoffs.max_round = 3;
    // With max_round 3 the last round's name sits at index 2. As long as that name has not been
    // given, the heading falls back to the number, "Round 3"; once it is "Grand Final" the name
    // replaces it.
    EXPECT_EQ(get_champion_heading(*league, 2009), "2009 Round 3 Winners");
    league->playoffs.round_names[2] = "Grand Final";
    EXPECT_EQ(get_champion_heading(*league, 2009), "2009 Grand Final Winners");
    // Round counts that lead to no usable name get the general heading. 0 would give the index -1,
    // and 60000 fits the unsigned 16 bit type but would turn negative in a signed one.
    for (uint16_t rounds : {0, 51, 60000})
    {
        league->playoffs.max_round = rounds;
        EXPECT_EQ(get_champion_heading(*league, 2009), "2009 World Championship Winners") << rounds;
    }
}

TEST_F(LeagueHistoryPageTest, TheMenuOpensTheHistoryReportAndTabsOpenTheirFirstSubTab)
{
    // The two values are the league and the tab, in the order the page link test below writes
    // them: league 1, tab 1.
    const int32_t values[2] = {1, 1};
    ASSERT_TRUE(open_page_with_values(19, values, 2));
    auto* page = static_cast<LEAGUE_HISTORY_PAGE*>(show());
    // The cast above proves nothing about the type, so it is checked here before the first member
    // is read.
    ASSERT_NE(dynamic_cast<LEAGUE_HISTORY_PAGE*>(page), nullptr);
    EXPECT_EQ(page->tab_item_id, LEAGUE_HISTORY_PAGE::TAB_HISTORY);
    EXPECT_EQ(page->get_main_title(), "RVX");
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    BROWSER_PANEL* browser = nullptr;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* b = dynamic_cast<BROWSER_PANEL*>(o))
            browser = b;
    ASSERT_NE(browser, nullptr);
    // On this tab the sub title follows the title of the report in the browser, whereas the tabs
    // tried below have fixed sub titles.
    EXPECT_EQ(page->get_sub_title(), browser->get_title().c_str());
    FOLDER folder;
    ASSERT_TRUE(get_report_folder(OPEN_GAME_FOLDER_HTML_HISTORY, &folder));
    EXPECT_TRUE(does_file_exist("league_1_index.html", folder)) << "the league index is written for the tab";

    // A main tab's choice selects its first sub tab; the other tabs title with the league.
    struct CASE
    {
        int32_t chosen;
        const char* sub_title;
    };
    // Tabs 5 and 6 share the sub title "Hall of Fame", so the check of tab_item_id is the one that
    // tells them apart. The choices jump back and forth, which shows that the result does not hang
    // on the tab opened before.
    for (const CASE& c : {CASE{3, "Milestone Watch"}, CASE{5, "Hall of Fame"}, CASE{2, "Champions"},
                          CASE{6, "Hall of Fame"}, CASE{8, "Retired & Active Players"}})
    {
        page->panel_frame->selected_id = c.chosen;
        EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SHOW_AREAS);
        // The choice builds another page, so the pointer has to be taken anew before the checks
        // and before the next round uses its panel frame.
        page = static_cast<LEAGUE_HISTORY_PAGE*>(show());
        EXPECT_EQ(page->tab_item_id, c.chosen);
        EXPECT_EQ(page->get_main_title(), "Fixture League History");
        EXPECT_EQ(page->get_sub_title(), c.sub_title);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

TEST_F(LeagueHistoryPageTest, TheLinkKeepsLeagueAndTabAndTheYearStartsAgain)
{
    auto* other = new LEAGUE();
    other->league_id = 2;
    other->name = "Second League";
    database->world->leagues.add(other);
    local_user.current_league_id = 2;
    LEAGUE_HISTORY_PAGE* page = open(LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_PITCHERS);
    EXPECT_EQ(page->user_id, 2);
    // A year is chosen just to show that it does not travel: the link holds two 4 byte numbers,
    // league and tab, which makes 8 bytes, and the page read from it starts with year 0.
    page->selected_year = 1999;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    EXPECT_EQ(link.get_size(), 8);
    link.set_position(0, false);
    // The current league is moved back to 1 so that the 2 found after reading can have come only
    // from the link.
    local_user.current_league_id = 1;
    auto* read = new LEAGUE_HISTORY_PAGE(&link);
    EXPECT_EQ(read->user_id, 2);
    EXPECT_EQ(read->tab_item_id, LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_PITCHERS);
    EXPECT_EQ(read->selected_year, 0);
    EXPECT_EQ(local_user.current_league_id, 2);

    // A link cut after the league: the error box, and the current league stays.
    PAGE_LINK short_link;
    short_link.write_long(2);
    short_link.set_position(0, false);
    local_user.current_league_id = 1;
    new LEAGUE_HISTORY_PAGE(&short_link);
    EXPECT_EQ(local_user.current_league_id, 1);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(),
              "LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read tab item id from page link");
}

TEST_F(LeagueHistoryPageTest, ALinkToALeagueThatIsGoneSaysSoAndTheProgramGoesOn)
{
    PAGE_LINK link;
    link.write_long(77);
    link.write_long(LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS);
    link.set_position(0, false);
    new LEAGUE_HISTORY_PAGE(&link);
    auto* page = static_cast<LEAGUE_HISTORY_PAGE*>(show());
    ASSERT_NE(page, nullptr);
    // The page keeps the id it was given and does not fall back to the current league; the notice
    // is shown in place of the tab's content.
    EXPECT_EQ(page->user_id, 77);
    EXPECT_TRUE(has(texts(page), LEAGUE_GONE_TEXT));
}

TEST_F(LeagueHistoryPageTest, TheChampionsTabShowsTheChampionAndItsRosterCards)
{
    // State 2 is not state 4, so the default year is 2011 - 1 = 2010, even while no season has
    // been archived.
    league->season_year = 2011;
    league->league_state = 2;
    league->playoffs.set_league_defaults();
    league->playoffs.max_round = 3;
    // No history yet: an empty menu and the notice.
    LEAGUE_HISTORY_PAGE* page = open(LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS);
    EXPECT_EQ(page->selected_year, 2010);
    EXPECT_TRUE(has(texts(page), "No champions yet!"));

    // Added out of order on purpose: the menu has to list 2010, 2009, 2008 whatever the order in
    // the history. The 2010 winner gets no team season, which gives the case of a champion without
    // a heading.
    add_season(2008, teams[1]->team_id);
    add_season(2010, teams[1]->team_id);
    add_season(2009, teams[0]->team_id);
    add_season(0, teams[0]->team_id); // never offered: below 1
    TEAM_HISTORY* entry = add_team_season(teams[0], 2009);
    entry->record.w = 100;
    entry->record.l = 62;
    entry->record.pct = 0.617;
    entry->season_score = 77;
    // 14 hitters (one of the other club) and 11 pitchers.
    for (int32_t i = 0; i < 13; ++i)
        entry->add_value(hitter(0, i)->id);
    // Cards come from the ids kept in the season entry, so a player who belongs to another club
    // today still counts among that year's 14 hitters.
    entry->add_value(hitter(1, 0)->id);
    for (int32_t i = 0; i < 11; ++i)
        entry->add_value(pitcher(0, i)->id);
    entry->add_value(999999); // a player since removed: skipped
    for (int32_t i = 0; i < 14; ++i)
        named(i < 13 ? hitter(0, i) : hitter(1, 0), "Hit", ("H" + std::string(1, char('a' + i))).c_str());
    for (int32_t i = 0; i < 11; ++i)
        named(pitcher(0, i), "Pitch", ("P" + std::string(1, char('a' + i))).c_str());
    // A catcher who pitched most of his games that season shows "P" and pitches.
    auto* fielding = new BASIC_FIELDING_STATS();
    fielding->year = 2009;
    fielding->team_id = teams[0]->team_id;
    fielding->position = 2;
    fielding->g = 5;
    hitter(0, 0)->yearly_fielding_records.add(fielding);
    auto* pitching = new BASIC_FIELDING_STATS();
    pitching->year = 2009;
    pitching->team_id = teams[0]->team_id;
    pitching->position = 1;
    pitching->g = 9;
    hitter(0, 0)->yearly_fielding_records.add(pitching);
    // In 2009 he has 9 games at position 1 against 5 at position 2, so 1 wins. In 2010 there is no
    // fielding line for him and his own position, 2, is used.
    EXPECT_EQ(get_champion_card_position(*hitter(0, 0), 2009, teams[0]->team_id), 1);
    EXPECT_EQ(get_champion_card_position(*hitter(0, 0), 2010, teams[0]->team_id), 2);

    auto* coach = new COACH();
    database->add_coach(coach);
    coach->set_first_name("Skip", database);
    coach->set_last_name("Jones", database);
    entry->manager_id = coach->id;

    page = open(LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS);
    ASSERT_EQ(page->panel_frame->title_objects.count, 1);
    auto* menu = static_cast<WM_MENU*>(page->panel_frame->title_objects.items[0]);
    std::vector<std::string> years;
    // The item is fetched in the loop's condition, so the list ends at the first row without one
    // and the comparison below also proves that no further year is offered.
    for (int32_t row = 0; WM_BUTTON* item = menu->popup_menu->get_item(row); ++row)
        years.emplace_back(item->get_text());
    EXPECT_EQ(years, (std::vector<std::string>{"2010", "2009", "2008"}));
    EXPECT_EQ(page->selected_year, 2010);
    EXPECT_FALSE(has(texts(page), "No champions yet!"));
    EXPECT_TRUE(has(texts(page), "2010 Round 3 Winners") == false) << "the 2010 champion has no season entry";

    // The handler is called directly and its answer comes back to the test, so nobody else acts on
    // it; rebuild() has to follow before the texts are read.
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_HISTORY_PAGE::COMMAND_SELECT_YEAR, 2009), WM_RESULT_RECREATE_PAGE);
    rebuild();
    const std::vector<std::string> all = texts(page);
    for (const char* line : {"2009 Round 3 Winners", "Record: 100 Wins, 62 Losses, .617 PCT",
                             "Season Score: 77 out of 100", "Manager", "Skip Jones", "P Hit Ha", "1B Hit Hb"})
        EXPECT_TRUE(has(all, line)) << line;

    // The roster grid: the manager's rows, then 14 card rows with the pitchers' column
    // ending after 11, hitters and pitchers each in name order.
    WM_GRID* roster = nullptr;
    // The roster grid is known by its shape: a cell at column 1 of row 0 and at least five rows.
    // The loop does not stop at a match, so the last grid of that shape is taken.
    for (int32_t skip = 0; WM_GRID* grid = first_grid(page, skip); ++skip)
        if (grid->get_cell(1, 0) != nullptr && grid->get_row(4) != nullptr)
            roster = grid;
    ASSERT_NE(roster, nullptr);
    int32_t hitter_cards = 0, pitcher_cards = 0, last_pitcher_row = -1;
    // Cards stand on each second row from row 2, hitters in column 1 and pitchers in column 3.
    // Eleven pitchers end at row 2 + 2 * 10 = 22. The catcher whose card reads "P" still counts
    // among the 14 in the hitters' column.
    for (int32_t row = 2; roster->get_row(row) != nullptr; row += 2)
    {
        hitter_cards += roster->get_cell(1, row) != nullptr;
        if (roster->get_cell(3, row) != nullptr)
        {
            ++pitcher_cards;
            last_pitcher_row = row;
        }
    }
    EXPECT_EQ(hitter_cards, 14);
    EXPECT_EQ(pitcher_cards, 11);
    EXPECT_EQ(last_pitcher_row, 2 + 2 * 10);
    std::vector<std::string> first_card;
    texts_of(roster->get_cell(3, 2), first_card);
    ASSERT_FALSE(first_card.empty());
    EXPECT_EQ(first_card[0], "P Pitch Pa");

    // A human manager's name is plain text.
    auto* human = new HUMAN_MANAGER();
    database->add_human_manager(human);
    human->set_first_name("Pat", database);
    human->set_last_name("Owner", database);
    entry->manager_id = human->id;
    // The flag goes together with the id: with it set, manager_id is looked up among the human
    // managers, while the coach's id above was used with the flag as constructed.
    entry->score_flag = 1;
    rebuild();
    WM_SCREEN_OBJECT* card = nullptr;
    for (int32_t skip = 0; WM_GRID* grid = first_grid(page, skip); ++skip)
        if (grid->get_cell(1, 0) != nullptr && grid->get_row(4) != nullptr)
            card = grid->get_cell(1, 0);
    std::vector<WM_SCREEN_OBJECT*> objects;
    collect(card, objects);
    bool plain = false, button = false;
    for (WM_SCREEN_OBJECT* o : objects)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
        {
            // The name sits in row 1 of the grid inside the manager's card. The test looks at both
            // the text and the type of the object, since a button could show the same name.
            plain = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, 1)) == nullptr && label_text(grid->get_cell(0, 1)) == "Pat Owner";
            button = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, 1)) != nullptr;
        }
    EXPECT_TRUE(plain);
    EXPECT_FALSE(button);

    // A tab change starts again from the default year.
    page->panel_frame->selected_id = LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS;
    page->handle_page(page->panel_frame, 0, 0);
    page = static_cast<LEAGUE_HISTORY_PAGE*>(show());
    EXPECT_EQ(page->selected_year, 2010);
}

TEST_F(LeagueHistoryPageTest, TheMilestoneWatchListsPlayersCloseToTheNextMilestone)
{
    named(hitter(0, 0), "Ann", "Close");
    named(hitter(0, 1), "Bob", "Three");
    named(hitter(0, 2), "Cy", "Far");
    named(hitter(0, 3), "Dee", "Other");
    // Neither season alone is near a milestone of hits, so he can be listed only if the lines are
    // summed: 1499 + 1500 = 2999, one short of 3000. The 2800 further down lacks exactly 200 and
    // stays out; the playoff line of 100 would lift it to 2900 and into the list if it counted.
    batting_line(hitter(0, 0), 2010, 1, 1499);
    batting_line(hitter(0, 0), 2011, 1, 1500); // 2999 in all
    batting_line(hitter(0, 1), 2010, 1, 3000);
    batting_line(hitter(0, 2), 2010, 1, 2800);
    // Another league's records neither make him eligible nor count.
    batting_line(hitter(0, 3), 2010, 2, 2999);
    // A playoff line does not count toward the totals.
    batting_line(hitter(0, 2), 2010, 1, 100)->split_id = 21;

    LEAGUE_HISTORY_PAGE* page = open(LEAGUE_HISTORY_PAGE::TAB_MILESTONE_HITTERS);
    WM_GRID* grid = first_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cell_text(grid, 0, 0), "Milestone Hits... (Players within 200 Hits are listed)");
    EXPECT_EQ(cell_text(grid, 0, 1), "Player");
    EXPECT_EQ(cell_text(grid, 5, 1), "Missing");
    const std::vector<std::string> row = {cell_text(grid, 0, 2), cell_text(grid, 1, 2), cell_text(grid, 2, 2),
                                          cell_text(grid, 3, 2), cell_text(grid, 4, 2), cell_text(grid, 5, 2)};
    EXPECT_EQ(row, (std::vector<std::string>{"Ann Close", "27", "Away Away", "3000 Hits", "2999 Hits", "1 Hits"}));
    // Nobody else qualifies: the next section follows at once.
    EXPECT_EQ(cell_text(grid, 0, 3), "Milestone Home Runs... (Players within 30 Home Runs are listed)");
    const std::vector<std::string> all = texts(page);
    EXPECT_FALSE(has(all, "Dee Other"));
    EXPECT_FALSE(has(all, "Cy Far"));
    EXPECT_FALSE(has(all, "Bob Three"));

    // With no qualifying pitcher the four sections keep their titles and headers.
    page = open(LEAGUE_HISTORY_PAGE::TAB_MILESTONE_PITCHERS);
    grid = first_grid(page);
    ASSERT_NE(grid, nullptr);
    // Each empty section takes two rows, title and header. The four titles are therefore at rows
    // 0, 2, 4 and 6, and row 8 must not exist.
    EXPECT_EQ(cell_text(grid, 0, 6), "Milestone Games... (Players within 50 Games are listed)");
    EXPECT_EQ(grid->get_row(8), nullptr);
}

TEST_F(LeagueHistoryPageTest, TheHallOfFameListsMembersWithTheLeaguesLineAndHonours)
{
    PLAYER* slugger = named(hitter(0, 0), "Zed", "Able");
    slugger->hall_of_fame = 1;
    slugger->inducted = 2005;
    BASIC_BATTING_STATS* line = batting_line(slugger, 2000, 1, 301);
    line->ab = 1000;
    line->h = 301;
    batting_line(slugger, 2001, 1, 0)->split_id = 21; // playoffs: not counted
    // Three awards of league 1 and two of league 2: the column must show 3, where a count over all
    // leagues would show 5.
    for (int32_t league_id : {1, 1, 1, 2, 2})
    {
        auto* award = new PLAYER_AWARD();
        award->league_id = league_id;
        award->award_id = 9;
        slugger->awards.add(award);
    }
    PLAYER* empty = named(hitter(0, 1), "Amy", "Able"); // no at bats: .000
    empty->hall_of_fame = 1;
    empty->inducted = 2010;
    batting_line(empty, 2000, 1, 0)->ab = 0;
    PLAYER* elsewhere = named(hitter(0, 2), "Out", "Side"); // another league only
    elsewhere->hall_of_fame = 1;
    batting_line(elsewhere, 2000, 2, 200);
    PLAYER* ace = named(pitcher(0, 0), "Ace", "Arm");
    ace->hall_of_fame = 1;
    ace->inducted = 2003;
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->year = 2000;
    pitching->league_id = 1;
    pitching->split_id = 1;
    pitching->ip = 1000;
    // The thirds of an inning are held apart from the full innings: 1000 and 2 are shown as
    // "1000.2" but count as 1000.666 in the earned run average, 100 * 9 / 1000.666, about 0.90.
    pitching->ipf = 2;
    pitching->er = 100;
    pitching->w = 10;
    pitching->l = 0;
    ace->yearly_pitching_records.add(pitching);

    LEAGUE_HISTORY_PAGE* page = open(LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_HITTERS);
    WM_GRID* grid = first_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cell_text(grid, 0, 0), "Player");
    EXPECT_EQ(cell_text(grid, 21, 0), "MVP");
    // Name order: Amy before Zed, whatever the induction year.
    EXPECT_EQ(cell_text(grid, 0, 1), "Amy Able");
    EXPECT_EQ(cell_text(grid, 14, 1), ".000");
    EXPECT_EQ(cell_text(grid, 15, 1), ".000");
    EXPECT_EQ(cell_text(grid, 0, 2), "Zed Able");
    EXPECT_EQ(cell_text(grid, 1, 2), "2005");
    EXPECT_EQ(cell_text(grid, 5, 2), "301");
    EXPECT_EQ(cell_text(grid, 14, 2), ".301");
    EXPECT_EQ(cell_text(grid, 19, 2), "3") << "honours of other leagues are not counted";
    // The closing line follows the last member directly, so its row also proves that exactly two
    // were listed.
    EXPECT_EQ(cell_text(grid, 0, 3), "2 Position Players inducted");
    EXPECT_FALSE(has(texts(page), "Out Side"));
    EXPECT_FALSE(has(texts(page), "Ace Arm"));

    page = open(LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_PITCHERS);
    grid = first_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cell_text(grid, 0, 1), "Ace Arm");
    EXPECT_EQ(cell_text(grid, 7, 1), "1000.2");
    EXPECT_EQ(cell_text(grid, 19, 1), get_double_string(100 * 9 / 1000.666, 2).c_str());
    EXPECT_EQ(cell_text(grid, 18, 1), "1.000");
    EXPECT_EQ(cell_text(grid, 0, 2), "1 Pitchers inducted");
}

TEST_F(LeagueHistoryPageTest, ThePlayerListsTakeTheLeaguesPlayersButNeverTheDeleted)
{
    PLAYER* active = hitter(0, 0);
    batting_line(active, 2010, 1, 10);
    PLAYER* retired = hitter(0, 1);
    batting_line(retired, 2010, 1, 10);
    retired->retired = 1;
    PLAYER* deleted = hitter(0, 2);
    batting_line(deleted, 2010, 1, 10);
    // Marked both retired and deleted: the deleted mark has to win, or he would turn up in both
    // lists.
    deleted->retired = 1;
    deleted->deleted = 1;
    PLAYER* other = hitter(0, 3);
    batting_line(other, 2010, 2, 10);
    other->retired = 1;

    LEAGUE_HISTORY_PAGE* page = open(LEAGUE_HISTORY_PAGE::TAB_RETIRED);
    ASSERT_EQ(page->player_list.count, 1);
    EXPECT_EQ(page->player_list.items[0], retired);
    // The split is a static member of the list panel, shared by all its lists, so the value seen
    // here was left by opening the tab.
    EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_split, LEAGUE_HISTORY_PAGE::CAREER_STATS_PERIOD);
    page = open(LEAGUE_HISTORY_PAGE::TAB_ALL_PLAYERS);
    ASSERT_EQ(page->player_list.count, 2);
    EXPECT_EQ(page->player_list.items[0], active);
    EXPECT_EQ(page->player_list.items[1], retired);
}
} // namespace
