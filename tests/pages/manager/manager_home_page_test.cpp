// The manager home page on a headless screen: its frame by commissioner mode, online
// mode and tab; its link; the daily management links by role; the last game panel's
// innings, cells and text; the home tab's command handler against a recording page
// registry, the day steps and the password prompts.
#include "tests/pages/manager/manager_pages_fixture.h"

#include <algorithm>

#include "app/framework/hyper_text.h"
#include "dialogs/application/team_color_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/widgets/wm_check_box.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/world/league_event.h"
#include "pages/league/league_standings_page.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_news_page.h"
#include "platform/keyboard_handler.h"
#include "season/engine/world_day_step.h"
#include "util/pending_alert.h"

namespace
{
using namespace manager_pages_fixture;

// Each test arranges the world through the fixture's objects (hm, club, rival, db), builds a page
// with show_home and then reads its labels and buttons. Tests that change the world mid-way build
// the page again before looking at captions, because the label and caption lists are collected
// from one particular page.
class ManagerHomeTest : public ManagerPagesTest
{
  protected:
    void make_commissioner(bool on)
    {
        hm->set_commissioner_mode(on);
        // Leaving the mode hands him his club again; these tests keep it either way.
        hm->team_id = club->team_id;
    }
    // Returns the button captions of the first box labelled "Daily Management", or an empty list
    // when no box has that label. An empty list satisfies every check for a hidden link, so a
    // table row should also name at least one link that must be shown.
    std::vector<std::string> daily_links(MANAGER_HOME_PAGE* page)
    {
        // The first box of the frame's content is the daily management box.
        WM_SCREEN_OBJECT* content = page->frame->get_content();
        for (WM_SCREEN_OBJECT* child : content->get_children())
        {
            const std::vector<std::string> labels = label_texts(child);
            if (contains(labels, "Daily Management"))
                return button_captions(child);
        }
        return {};
    }
    // Looks through the direct children of the frame's content and gives nullptr when no box
    // carries the title. The title has to equal a whole label.
    WM_SCREEN_OBJECT* box_titled(MANAGER_HOME_PAGE* page, const char* title)
    {
        for (WM_SCREEN_OBJECT* child : page->frame->get_content()->get_children())
            if (contains(label_texts(child), title))
                return child;
        return nullptr;
    }
    // A played game with its line score, the runs of inning 1 first (the record keeps
    // them by the inning's number, as the engine writes them).
    SCHEDULED_GAME* played(TEAM* away, TEAM* home, int day, int innings, std::vector<int> away_runs,
                           std::vector<int> home_runs)
    {
        // The arguments after the clubs are day, month, innings and whether the game is played:
        // day 5 and month 7 appear on the page as 7/5/2012.
        SCHEDULED_GAME* g = add_game(away, home, day, 7, innings, true);
        int a = 0, h = 0;
        for (size_t i = 0; i < away_runs.size(); ++i)
        {
            // Slot 0 is left alone, so away_runs[0] lands in line_score0[1]. A list may be shorter
            // than the game, in which case the remaining slots stay as add_game left them. The
            // cast limits an inning to 255 runs.
            g->line_score0[i + 1] = static_cast<uint8_t>(away_runs[i]);
            a += away_runs[i];
        }
        for (size_t i = 0; i < home_runs.size(); ++i)
        {
            g->line_score1[i + 1] = static_cast<uint8_t>(home_runs[i]);
            h += home_runs[i];
        }
        // The totals are summed from the innings, so the line score and the final score cannot
        // disagree. Runs of {5, 0, 0, 0, 1, 0, 0, 0, 4} store 10.
        g->runs0 = static_cast<uint8_t>(a);
        g->runs1 = static_cast<uint8_t>(h);
        return g;
    }
};

// The third tab needs both an online league and a commissioner. In the other combinations asking
// for tab 3 lands on tab 1, while tabs 2 and 7 are kept as asked and bring the bottom holder with
// them.
TEST_F(ManagerHomeTest, TheFrameFollowsCommissionerOnlineAndTab)
{
    const struct
    {
        bool commissioner, online;
        int32_t tab;
        int32_t tabs, selected;
        bool bottom_holder;
    } rows[] = {
        {false, false, 1, 2, 1, false}, {false, false, 2, 2, 2, true}, {false, false, 3, 2, 1, false},
        {false, false, 7, 2, 7, true},  {true, false, 3, 2, 1, false}, {false, true, 3, 2, 1, false},
        {true, true, 3, 3, 3, false},   {true, true, 2, 3, 2, true},   {true, true, 1, 3, 1, false},
    };
    for (const auto& row : rows)
    {
        // The trace joins the three inputs, so "013" is a manager without commissioner mode,
        // online, asking for tab 3.
        SCOPED_TRACE(std::to_string(row.commissioner) + std::to_string(row.online) + std::to_string(row.tab));
        // Mode and league are set before show_home, since the tab count and the layout are checked
        // on the page as it was built.
        make_commissioner(row.commissioner);
        db->world->online_league_mode = row.online ? 1 : 0;
        MANAGER_HOME_PAGE* page = show_home(row.tab);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->tab_count, row.tabs);
        EXPECT_EQ(page->tab_item_id, row.selected);
        EXPECT_EQ((page->frame->flags & PANEL_FRAME_BOTTOM_HOLDER) != 0, row.bottom_holder);
        // The commissioner layout goes with the third tab: a commissioner offline, or an online
        // manager without the mode, gets the plain layout.
        EXPECT_EQ(page->commissioner_layout, row.tabs == 3);
    }
    EXPECT_EQ(last_link_title, "Ann Smith Home (Manager Home)");
}

// Writes a page's state into a link and builds a second page from it, with the link's swap setting
// off and on. A link with nothing in it must still give a usable page.
TEST_F(ManagerHomeTest, TheLinkRoundTripsSwappedOrNot)
{
    for (bool swapped : {false, true})
    {
        SCOPED_TRACE(swapped);
        MANAGER_HOME_PAGE* page = show_home(2);
        // 42 differs from the fallback of -1 and from the 1 a freshly shown page holds, so finding
        // it again proves that it came through the link.
        page->user_id = 42;
        PAGE_LINK link;
        link.set_swap(swapped);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // Writing leaves the position behind the data. Without going back to the start the
        // constructor would not read the values just written.
        link.set_position(0, false);
        auto* again = new MANAGER_HOME_PAGE(&link);
        EXPECT_EQ(again->user_id, 42);
        EXPECT_EQ(again->tab_item_id, 2);
    }
    // With no user id to read, the page falls back to user -1 and tab 1 and reports an error.
    PAGE_LINK empty;
    auto* fallback = new MANAGER_HOME_PAGE(&empty);
    EXPECT_EQ(fallback->user_id, -1);
    EXPECT_EQ(fallback->tab_item_id, 1);
    // This has to stop the test when it fails, because calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(),
              "MANAGER_HOME_PAGE::MANAGER_HOME_PAGE - unable to read user id from page link");
}

// Online play hides "Game Setup" unless the manager is commissioner, and hides the team colours
// link even from him. An affiliate's manager loses finances, trades and signings. Without a club
// the roster and player search links go, but job openings stay.
TEST_F(ManagerHomeTest, DailyManagementLinksFollowRoleAndMode)
{
    const struct
    {
        const char* role; // top, affiliate, none
        bool online, commissioner;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } rows[] = {
        {"top",
         false,
         false,
         {"Review your Roster", "Review your Financials", "Initiate a Trade", "Sign a Free Agent",
          "/ View Pending Offers", "Check the Waiver Wire", "Game Setup", "Check Job Openings",
          "Edit Team Colors, Logos and Uniforms"},
         {"Check for updated League Files", "Export Team via FTP"}},
        {"affiliate",
         false,
         false,
         {"Review your Roster", "Search for a Player", "Game Setup"},
         {"Review your Financials", "Initiate a Trade", "Sign a Free Agent"}},
        {"top",
         true,
         false,
         {"Check for updated League Files", "Export Team via FTP", "Initiate a Trade"},
         {"Game Setup", "Edit Team Colors, Logos and Uniforms"}},
        {"top", true, true, {"Game Setup", "Export Team via FTP"}, {"Edit Team Colors, Logos and Uniforms"}},
        {"none",
         false,
         false,
         {"Check Job Openings", "Game Setup"},
         {"Review your Roster", "Search for a Player"}},
        {"none", true, false, {"Check Job Openings"}, {"Game Setup", "Review your Roster"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.role) + std::to_string(row.online) + std::to_string(row.commissioner));
        hm->set_commissioner_mode(row.commissioner);
        const std::string role = row.role;
        // The ids are written after the mode, because leaving commissioner mode gives him his club
        // back and would undo the affiliate and jobless rows. Team 0 means that he has no club.
        hm->team_id = role == "top" ? club->team_id : role == "affiliate" ? affiliate->team_id : 0;
        // The affiliate plays in league 2, so the league id has to move with the club.
        hm->league_id = role == "affiliate" ? 2 : 1;
        db->world->online_league_mode = row.online ? 1 : 0;
        MANAGER_HOME_PAGE* page = show_home(1);
        const std::vector<std::string> links = daily_links(page);
        for (const char* s : row.shown)
            EXPECT_TRUE(contains(links, s)) << s;
        for (const char* s : row.hidden)
            EXPECT_FALSE(contains(links, s)) << s;
        // The notice is looked for in the whole frame, not in the daily box, whose list holds
        // button captions and no labels.
        if (role == "none")
        {
            EXPECT_TRUE(contains(label_texts(page->frame), "You do not manage a team!"));
        }
    }
}

// Each row arranges one reason for a special event and names the links it must produce, in order.
// An empty list means that the heading must be missing too.
TEST_F(ManagerHomeTest, SpecialEventsShowUnderOneHeadingInTheirOrder)
{
    const CALENDAR_DATE today = db->world->date;
    CALENDAR_DATE later = today;
    // Twenty days ahead of 10 July is 30 July. The all-star announcement is placed there in both
    // all-star rows, so the all-star date alone makes the difference between them.
    later.add_days(20);
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        std::vector<const char*> links;
    } rows[] = {
        {"none", [] {}, {}},
        {"opening day and rule 5",
         [&]
         {
             // Opening day is added first, yet the Rule 5 link is expected ahead of the spring
             // training one: the page's own order counts, not the order in which events were
             // added.
             db->world->add_event(today, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 1, "");
             db->world->add_event(today, LEAGUE_EVENT_RULE_5_DRAFT, 1, "");
         },
         {"Rule 5 Draft", "Check Spring Training Home Page"}},
        {"spring training", [&] { major->league_state = 1; }, {"Check Spring Training Home Page"}},
        {"offseason voting", [&] { major->league_state = 4; }, {"Manual Award Voting"}},
        {"all-star voting",
         [&]
         {
             // Ten days before the all-star game the voting link shows. The later row sets the
             // game forty days ahead with the same announcement, and no link appears.
             major->allstar_date = today;
             major->allstar_date.add_days(10);
             db->world->add_event(later, LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, 1, "");
         },
         {"Manual All-Star Voting"}},
        {"all-star too early",
         [&]
         {
             major->allstar_date = today;
             major->allstar_date.add_days(40);
             db->world->add_event(later, LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, 1, "");
         },
         {}},
        {"expansion", [&] { major->next_draft_type = 2; }, {"Expansion Draft & Protection Lists"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The list holds plain pointers, so the events are deleted while it can still reach them
        // and the list is emptied afterwards. Otherwise a row would see the events of the row
        // before.
        for (int32_t i = 0; i < db->world->events.count; ++i)
            delete static_cast<LEAGUE_EVENT*>(db->world->events.items[i]);
        db->world->events.clear();
        // State 2, no coming draft and an empty all-star date form the neutral ground on which the
        // "none" row expects no links. They are restored before arrange, which then changes just
        // what its row is about.
        major->league_state = 2;
        major->next_draft_type = 0;
        major->allstar_date = CALENDAR_DATE();
        row.arrange();
        MANAGER_HOME_PAGE* page = show_home(1);
        const std::vector<std::string> links = daily_links(page);
        std::vector<std::string> specials;
        // Keeps the special links and drops the everyday ones. The outer loop runs over the page's
        // links, so the result has the page's order and not that of the caption list.
        for (const std::string& link : links)
            for (const char* s : {"Inaugural Draft", "First Year Player Draft", "Rule 5 Draft",
                                  "Expansion Draft & Protection Lists", "Check Spring Training Home Page",
                                  "Manual Award Voting", "Manual All-Star Voting"})
                if (link == s)
                    specials.push_back(link);
        EXPECT_EQ(specials, std::vector<std::string>(row.links.begin(), row.links.end()));
        const std::vector<std::string> labels = label_texts(page->frame);
        // Opening day with the Rule 5 draft gives two links but still a single heading.
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "SPECIAL EVENT"), row.links.empty() ? 0 : 1);
    }
}

// Covers the games-behind format, then the next game box: first with a home game today, then with
// an away game two days later.
TEST_F(ManagerHomeTest, NextGameLabelOpponentAndGamesBehind)
{
    // Zero becomes a dash, a half loses its leading zero and a whole number loses its decimals.
    EXPECT_EQ(format_games_behind(0.0), "-");
    EXPECT_EQ(format_games_behind(0.5), ".5");
    EXPECT_EQ(format_games_behind(2.5), "2.5");
    EXPECT_EQ(format_games_behind(4.0), "4");

    rival->record.w = 50;
    rival->record.l = 40;
    // The percentage is stored apart from wins and losses, so it is set by hand: 50 / 90 is
    // 0.5555..., which the caption rounds to .556.
    rival->record.pct = 50.0 / 90.0;
    rival->record.gb = 2.5;
    // The rival is the away club here, so the caption says "vs". The second game swaps the two and
    // the caption turns to "at".
    SCHEDULED_GAME* today = add_game(rival, club, 10, 7, 9, false);
    MANAGER_HOME_PAGE* page = show_home(1);
    std::vector<std::string> labels = label_texts(page->play_games_box);
    EXPECT_TRUE(contains(labels, "Next Game: Today"));
    std::vector<std::string> links = button_captions(page->play_games_box);
    EXPECT_TRUE(contains(links, "vs Harbor Birds (50-40, .556 PCT, 2.5 GB)"));
    WM_BUTTON* play = find_button(page->play_games_box, "Play Game");
    ASSERT_NE(play, nullptr);
    // The button carries the game's id as its argument.
    EXPECT_EQ(play->user_data_2, today->game_id);
    // With the game due today there are no days to skip, so the link to play up to it is not
    // offered.
    EXPECT_FALSE(contains(links, "Auto-Play until next Game"));

    // Marking today's game as played makes the box move on to the game of the 12th.
    today->played = 1;
    add_game(club, rival, 12, 7, 9, false);
    page = show_home(1);
    labels = label_texts(page->play_games_box);
    EXPECT_TRUE(contains(labels, "Next Game: 7/12/2012"));
    EXPECT_TRUE(contains(button_captions(page->play_games_box), "Auto-Play until next Game"));
    EXPECT_TRUE(contains(button_captions(page->play_games_box), "at Harbor Birds (50-40, .556 PCT, 2.5 GB)"));
}

// The panel has nine inning columns for a game that runs past nine, so a 12-inning game shows
// innings 4 to 12. The cells are searched as plain texts, which is why the scores are chosen to
// avoid the digits that must be missing.
TEST_F(ManagerHomeTest, LastGamePanelWindowsCellsAndDoubleHeader)
{
    // A 12-inning home win without a last bottom half.
    SCHEDULED_GAME* extra = played(rival, club, 5, 12, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                   {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    MANAGER_HOME_PAGE* page = show_home(1);
    EXPECT_EQ(page->find_last_played_game(), extra);
    WM_SCRIPT* panel = page->create_last_game_panel(extra);
    std::vector<std::string> cells = label_texts(panel);
    EXPECT_TRUE(contains(cells, "4"));
    EXPECT_TRUE(contains(cells, "12"));
    // The final score is 2 to 1, so a "3" could come from the header of the third inning, which
    // must have scrolled out of the window.
    EXPECT_FALSE(contains(cells, "3"));
    // The home club leads after the top of the 12th and has no run in the bottom half, so that
    // cell shows X instead of 0.
    EXPECT_TRUE(contains(cells, "X"));
    EXPECT_TRUE(contains(cells, "Last Game: 7/5/2012"));
    // The user id on the page must still be the manager's after a panel has been built.
    EXPECT_EQ(page->user_id, 1);
    // The panel belongs to the caller and is not part of the page, so the test deletes each one it
    // creates.
    delete panel;

    // Seven innings show innings 1 to 7; a home loss keeps its 0.
    SCHEDULED_GAME* short_game = played(rival, club, 6, 7, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    panel = page->create_last_game_panel(short_game);
    cells = label_texts(panel);
    EXPECT_TRUE(contains(cells, "1"));
    EXPECT_TRUE(contains(cells, "7"));
    EXPECT_FALSE(contains(cells, "8"));
    EXPECT_FALSE(contains(cells, "X"));
    delete panel;

    // Of a double-header the later start is the last game, then the higher id.
    SCHEDULED_GAME* early = played(club, rival, 8, 9, {1}, {0});
    SCHEDULED_GAME* late = played(club, rival, 8, 9, {0}, {1});
    early->time = 1905;
    late->time = 1305;
    EXPECT_EQ(page->find_last_played_game(), early);
    // With equal start times the id decides, and the game added second wins.
    late->time = 1905;
    EXPECT_EQ(page->find_last_played_game(), late);

    // Hidden scores: no inning cells and no text, only the plain team buttons.
    hide_scores = true;
    panel = page->create_last_game_panel(late);
    cells = label_texts(panel);
    EXPECT_FALSE(contains(cells, "R"));
    // The captions end in a blank, and the match is on the whole caption.
    EXPECT_TRUE(contains(button_captions(panel), "Box "));
    EXPECT_TRUE(contains(button_captions(panel), "Log "));
    delete panel;
}

// Each inning's cell shows that inning's runs: a home win by three in the 8th, the last
// bottom half not needed, and a 12-inning game's window of innings 4 to 12.
TEST_F(ManagerHomeTest, LastGamePanelShowsEachInningsRunsUnderItsNumber)
{
    // The expected cells are nine innings for the header, and nine innings plus the run total for
    // each side.
    struct CASE
    {
        int innings;
        std::vector<int> away, home;
        std::vector<std::string> header, away_cells, home_cells;
    };
    // In the first game the home list stops after eight innings: 4+1+1+0+3+0+0+3 is 12 against 10,
    // so its ninth cell is X. In the second the home club scores once in the 12th to win 4 to 3,
    // so the last cell shows that 1. The visitors' run of the first inning is outside the window
    // but still counts in their 3.
    const CASE cases[] = {
        {9,
         {5, 0, 0, 0, 1, 0, 0, 0, 4},
         {4, 1, 1, 0, 3, 0, 0, 3},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         {"5", "0", "0", "0", "1", "0", "0", "0", "4", "10"},
         {"4", "1", "1", "0", "3", "0", "0", "3", "X", "12"}},
        {12,
         {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1},
         {"4", "5", "6", "7", "8", "9", "10", "11", "12"},
         {"2", "0", "0", "0", "0", "0", "0", "0", "0", "3"},
         {"0", "0", "3", "0", "0", "0", "0", "0", "1", "4"}},
    };
    MANAGER_HOME_PAGE* page = show_home(1);
    int day = 10;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.innings << " innings");
        SCHEDULED_GAME* g = played(rival, club, day++, c.innings, c.away, c.home);
        WM_SCRIPT* panel = page->create_last_game_panel(g);
        // The cells in the order they are laid out: the header row's innings, R, H and E,
        // then each side's innings followed by its runs, hits and errors.
        const std::vector<std::string> cells = label_texts(panel);
        // The header begins at the first cell that equals its first inning, "1" or "4". The rows
        // below are found by counting from there.
        const auto header = std::find(cells.begin(), cells.end(), c.header.front());
        // Nine innings, then R, H and E, then two rows of twelve make 36 cells. Checking this
        // first keeps the iterator steps below inside the list.
        ASSERT_GE(cells.end() - header, 9 + 3 + 2 * 12);
        EXPECT_EQ(std::vector<std::string>(header, header + 9), c.header);
        // Twelve cells on, past the nine innings and R, H and E, the visitors' row begins. Ten
        // cells of it are compared, which leaves out hits and errors.
        const auto away_row = header + 12;
        EXPECT_EQ(std::vector<std::string>(away_row, away_row + 10), c.away_cells);
        const auto home_row = away_row + 12;
        EXPECT_EQ(std::vector<std::string>(home_row, home_row + 10), c.home_cells);
        delete panel;
    }
}

// Builds the panel of one game twice, with statistics detail 0 and then 3, and compares the home
// run text. The club wins 2 to 1.
TEST_F(ManagerHomeTest, LastGameTextWithPitchersHomeRunsAndSeries)
{
    SCHEDULED_GAME* g = played(rival, club, 9, 9, {0, 0, 0, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 0, 0, 0, 0});
    g->game_type = 3;
    g->winning_pitcher = players[0]->id;
    PLAYER* slugger = players[8];
    auto* line = new BASIC_BATTING_STATS();
    line->game_id = g->game_id;
    line->team_id = club->team_id;
    // The two home runs exist in the slugger's line from the start, so "None" in the first panel
    // comes from the detail level and not from missing data.
    line->hr = 2;
    slugger->game_batting_lines.add(line);
    major->stats_detail = 0;
    MANAGER_HOME_PAGE* page = show_home(1);
    WM_SCRIPT* panel = page->create_last_game_panel(g);
    bool none = false;
    walk(panel,
         [&](WM_SCREEN_OBJECT* o)
         {
             if (auto* h = dynamic_cast<HYPER_TEXT_BASE*>(o))
             {
                 // Each hyper text visited overwrites the result, so the last one in the panel
                 // decides. The expected text has two blanks before "None".
                 none = std::string(h->get_text()).find("HR -  None") != std::string::npos;
             }
         });
    EXPECT_TRUE(none);
    delete panel;

    // With detailed statistics the club's list names the slugger and his two home runs,
    // his lines in the order he played: an earlier day's, the game's, then another of
    // the same day.
    major->stats_detail = 3;
    SCHEDULED_GAME* earlier = add_game(rival, club, 1, 7, 9, true);
    auto* old_line = new BASIC_BATTING_STATS();
    old_line->game_id = earlier->game_id;
    old_line->team_id = club->team_id;
    // The list is rebuilt in playing order. Clearing it must leave the lines themselves alive,
    // because the game's line is added again right after.
    slugger->game_batting_lines.clear();
    slugger->game_batting_lines.add(old_line);
    slugger->game_batting_lines.add(line);
    auto* same_day = new BASIC_BATTING_STATS();
    same_day->game_id = g->game_id;
    same_day->team_id = club->team_id;
    // This line belongs to the same game but sets no home runs, so the count in the text must stay
    // at 2.
    slugger->game_batting_lines.add(same_day);
    panel = page->create_last_game_panel(g);
    std::string text;
    walk(panel,
         [&](WM_SCREEN_OBJECT* o)
         {
             if (auto* h = dynamic_cast<HYPER_TEXT_BASE*>(o))
             {
                 text = h->get_text();
             }
         });
    EXPECT_NE(text.find("HR - "), std::string::npos) << text;
    EXPECT_EQ(text.find(" None"), std::string::npos) << text;
    EXPECT_NE(text.find("VRN: "), std::string::npos) << text;
    // The number stands between a blank and an opening bracket, so a 2 elsewhere in the text, in
    // the score for instance, does not match by chance.
    EXPECT_NE(text.find(" 2 ("), std::string::npos) << text;
    delete panel;
}

// Sends each command straight to the handler, without a button, and checks which page the registry
// was asked for and with what values.
TEST_F(ManagerHomeTest, CommandsOpenTheirPages)
{
    MANAGER_HOME_PAGE* page = show_home(1);
    const struct
    {
        // The argument is the second number a button would carry. Only the two report commands use
        // one here: report 44 opens page 3 and leaves 44 in the team report selection, while 121
        // does the same for the league's.
        int32_t command, argument;
        int32_t page_id;
        std::vector<int32_t> values;
    } rows[] = {
        {HOME_ROSTER, 0, 3, {club->team_id, 4, 0}},
        {HOME_PITCHING_STAFF, 0, 3, {club->team_id, 11, 0}},
        {HOME_FINANCIALS, 0, 3, {club->team_id, 24, 0}},
        {HOME_TEAM_REPORT, 44, 3, {club->team_id, 31, 0}},
        {HOME_TRADE, 0, 18, {8}},
        {HOME_WAIVER_WIRE, 0, 18, {7}},
        {HOME_DRAFT, 0, 28, {1, 0}},
        {HOME_ALL_STAR_VOTING, 0, 41, {2}},
        {HOME_JOB_OPENINGS, 0, 12, {-1}},
        {HOME_LEAGUE_REPORT, 121, 14, {1, 4}},
        {HOME_LEAGUE_HISTORY, 0, 19, {1, 1}},
        {HOME_GAME_SETUP, 0, 21, {1, 6, 8}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.command);
        // The record is emptied for each row, so that exactly one opened page can be demanded.
        opened.clear();
        page = show_home(1);
        EXPECT_EQ(page->handle_page(nullptr, row.command, row.argument), WM_RESULT_SHOW_AREAS);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].page_id, row.page_id);
        EXPECT_EQ(opened[0].values, row.values);
    }
    // The reports' own numbers do not appear among the opened page's values. They travel in these
    // shared selections, which keep the last choice.
    EXPECT_EQ(team_report_selection, 44);
    EXPECT_EQ(league_report_selection, 121);

    // A team link without a team opens nothing.
    hm->team_id = 0;
    opened.clear();
    page = show_home(1);
    EXPECT_EQ(page->handle_page(nullptr, HOME_ROSTER, 0), WM_RESULT_NOTHING);
    EXPECT_TRUE(opened.empty());
}

// The colours link opens the dialog for the manager's own club, and nothing in an online
// league, whose clubs' files the league owns.
TEST_F(ManagerHomeTest, TheColoursLinkOpensTheDialogForTheManagersClub)
{
    // The page is built while the league is still offline, so the refusal below must come from the
    // handler looking at the mode when the command arrives.
    MANAGER_HOME_PAGE* page = show_home(1);
    db->world->online_league_mode = 1;
    EXPECT_EQ(page->handle_page(nullptr, HOME_TEAM_COLOURS, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(TEAM_COLOR_DIALOG::open_dialog, nullptr);
    db->world->online_league_mode = 0;
    // The result is the same whether the dialog opens or not, so the open_dialog pointer is what
    // tells the two cases apart.
    EXPECT_EQ(page->handle_page(nullptr, HOME_TEAM_COLOURS, 0), WM_RESULT_NOTHING);
    TEAM_COLOR_DIALOG* dialog = TEAM_COLOR_DIALOG::open_dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->team, club);
    // The dialog is taken off the screen before it is deleted, so the GUI does not keep a pointer
    // to a dead object.
    dialog->remove_top_level_object(dialog, false, false);
    delete dialog;
}

// The information centre's links open the pages their captions name.
TEST_F(ManagerHomeTest, TheInformationCentresStandingsLinkOpensTheStandings)
{
    MANAGER_HOME_PAGE* page = show_home(1);
    WM_BUTTON* standings = find_button(manager->get_area_container(AREA_CONTENT), "Standings");
    ASSERT_NE(standings, nullptr);
    opened.clear();
    // Command and argument are taken from the button itself, which tests the wiring of the caption
    // as well as the handler.
    EXPECT_EQ(page->handle_page(standings, standings->user_data_1, standings->user_data_2),
              WM_RESULT_SHOW_AREAS);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].page_id, LEAGUE_STANDINGS_PAGE::PAGE_ID);
}

// The scouting body's reports carry the names their pages are written under.
TEST_F(ManagerHomeTest, TheProspectReportLinksCarryTheScoutingBodysNames)
{
    // The page is not needed here: the links are looked up in the content area that it fills.
    show_home(1);
    WM_SCREEN_OBJECT* content = manager->get_area_container(AREA_CONTENT);
    const struct
    {
        const char* caption;
        intptr_t report;
    } links[] = {{"VSA Top Prospects", 119}, {"Top Minor League Systems", 123}};
    for (const auto& link : links)
    {
        WM_BUTTON* button = find_button(content, link.caption);
        ASSERT_NE(button, nullptr) << link.caption;
        // The argument is the report's number, so a caption paired with the wrong report would
        // show up here.
        EXPECT_EQ(button->user_data_2, link.report) << link.caption;
    }
    // Every caption in the content area is searched for a part of the text, not just the two links
    // above.
    for (const std::string& caption : button_captions(content))
        EXPECT_EQ(caption.find("Diamond Digest"), std::string::npos) << caption;
}

TEST_F(ManagerHomeTest, AutoPlayTodayPlaysOneDayAndOnlyWhereAllowed)
{
    db->game_loaded = 1;
    MANAGER_HOME_PAGE* page = show_home(1);
    // The day starts at 10 and one step takes it to 11. The result asks for all pages to be
    // rebuilt, since the date they show has changed.
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TODAY, 0), WM_RESULT_RECREATE_ALL_PAGES);
    EXPECT_EQ(db->world->date.get_day(), 11);
    // In an online league only the commissioner runs days: a stale link changes nothing.
    db->world->online_league_mode = 1;
    page = show_home(1);
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TODAY, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(db->world->date.get_day(), 11);
}

// Plays day by day towards a game's date: through the simulation page, up to a future game, on a
// game of today, with a stop already requested, and with an unknown id.
TEST_F(ManagerHomeTest, AutoPlayUntilNextGameStopsAtTheDateOrAKey)
{
    db->game_loaded = 1;
    // Who prefers the simulation page runs the days there.
    local_user.auto_play_display = 1;
    SCHEDULED_GAME* g = add_game(club, rival, 13, 7, 9, false);
    // With this preference the handler just opens page 33 and leaves the date at the 10th.
    EXPECT_EQ(show_home(1)->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, g->game_id), WM_RESULT_SHOW_AREAS);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].page_id, 33);
    EXPECT_EQ(db->world->date.get_day(), 10);
    local_user.auto_play_display = 0;
    MANAGER_HOME_PAGE* page = show_home(1);
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, g->game_id), WM_RESULT_RECREATE_ALL_PAGES);
    // Three days are run, from the 10th to the 13th. The loop stops on the morning of the game and
    // does not play its day.
    EXPECT_EQ(db->world->date.get_day(), 13);
    // A game of today still plays one day (the fixture's games are not played by the
    // day step: they are off the schedule).
    g->deleted = 1;
    SCHEDULED_GAME* today = add_game(club, rival, 13, 7, 9, false);
    today->deleted = 1;
    page = show_home(1);
    page->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, today->game_id);
    EXPECT_EQ(db->world->date.get_day(), 14);
    // A stop request ends the loop after the day it is in.
    SCHEDULED_GAME* later = add_game(club, rival, 25, 7, 9, false);
    later->deleted = 1;
    // The request is already up when the loop starts, so no day runs and the date stays at the
    // 14th.
    set_stop_requested(true);
    page = show_home(1);
    page->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, later->game_id);
    EXPECT_EQ(db->world->date.get_day(), 14);
    // The flag outlives the page, so it is taken down again before the next command.
    set_stop_requested(false);
    // An id that names no game does nothing.
    page = show_home(1);
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, 9999), WM_RESULT_NOTHING);
}

// The real day step, with one thing done to the loop on a chosen day: a key pressed, the
// day refused, or high-priority mail posted to the manager.
class SCRIPTED_DAY final : public DAY_STEP_ROUTINES
{
  public:
    enum EVENT
    {
        KEY,
        FAIL,
        MAIL,
    };
    EVENT event = KEY;
    int32_t event_day = 1;
    int32_t attempts = 0;
    int32_t days = 0;
    int32_t manager_id = 0;
    int32_t team_id = 0; // the club whose office writes the day's letter

    // A refused day adds to attempts but never reaches the events. With FAIL on day 3 the loop
    // plays two days and ends with attempts at 3 and days at 2.
    bool check_day_can_start(WORLD& world) override
    {
        ++attempts;
        if (event == FAIL && attempts == event_day)
            return false;
        return DAY_STEP_ROUTINES::check_day_can_start(world);
    }
    void process_todays_events(WORLD& world) override
    {
        // The real events run first, so the key or the letter comes at the end of a day that
        // counts as played.
        DAY_STEP_ROUTINES::process_todays_events(world);
        // The comparison is for equality, so the event happens once, on its day, and not on the
        // days after it.
        if (++days != event_day)
            return;
        if (event == KEY)
            set_last_key(65);
        else if (event == MAIL)
        {
            auto* m = new MAIL_MESSAGE();
            m->subject = "Budget Letter";
            m->body = "Spend less.";
            m->distribution = MAIL_DISTRIBUTION_PERSONAL;
            // Both ids are 0 until the test sets them, which the mail case must do for the letter
            // to find its reader.
            m->human_manager_id = manager_id;
            // His own club's letter: mail that concerns him tells him with a notice.
            m->sender_type = SENDER_TYPE_TEAM;
            m->owner_id = team_id;
            m->date = world.date;
            // High priority: the post itself raises the notice.
            db->post_message(m, true);
        }
    }
};

TEST_F(ManagerHomeTest, AutoPlayUntilNextGameStopsOnAKeyOrAFailedDay)
{
    db->game_loaded = 1;
    local_user.auto_play_display = 0;
    // The 28th lies beyond the days that the rows play in total, so the loop is never ended by
    // reaching the game.
    SCHEDULED_GAME* target = add_game(club, rival, 28, 7, 9, false);
    target->deleted = 1;
    struct ROW
    {
        SCRIPTED_DAY::EVENT event;
        int32_t event_day;
        int32_t days_played;
    };
    // A key pressed during the second day ends the loop after it; a day that cannot
    // start ends it before it, the first one included.
    const ROW rows[] = {{SCRIPTED_DAY::KEY, 2, 2}, {SCRIPTED_DAY::FAIL, 3, 2}, {SCRIPTED_DAY::FAIL, 1, 0}};
    for (const ROW& row : rows)
    {
        SCOPED_TRACE(row.event_day);
        SCRIPTED_DAY day;
        day.event = row.event;
        day.event_day = row.event_day;
        // The scripted day lives on the stack, so the former routines must be put back before this
        // round of the loop ends.
        DAY_STEP_ROUTINES* before = install_day_step_routines(&day);
        const int32_t start = db->world->date.get_day();
        MANAGER_HOME_PAGE* page = show_home(1);
        // Even a run that played no day asks for the pages to be rebuilt.
        EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TO_GAME, target->game_id),
                  WM_RESULT_RECREATE_ALL_PAGES);
        install_day_step_routines(before);
        EXPECT_EQ(db->world->date.get_day(), start + row.days_played);
        EXPECT_EQ(day.days, row.days_played);
        // The key that stopped the loop must be used up, or it would stop the next run as well.
        EXPECT_EQ(get_last_key(), 0);
    }
}

// Follows one letter from the day step to the rebuilt page: posted, pending as a notice, listed
// and selected, then announced once.
TEST_F(ManagerHomeTest, AutoPlayTodayPostsTheDaysMailAndItsNoticeShows)
{
    db->game_loaded = 1;
    SCRIPTED_DAY day;
    day.event = SCRIPTED_DAY::MAIL;
    day.manager_id = hm->id;
    day.team_id = hm->team_id;
    DAY_STEP_ROUTINES* before = install_day_step_routines(&day);
    MANAGER_HOME_PAGE* page = show_home(1);
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTO_PLAY_TODAY, 0), WM_RESULT_RECREATE_ALL_PAGES);
    install_day_step_routines(before);
    EXPECT_EQ(db->world->date.get_day(), 11);
    // At this point the notice is merely waiting. It is shown and cleared by the frames below.
    EXPECT_TRUE(is_pending_alert());
    // The rebuilt page lists the new mail, newest first and selected, and its first
    // frame shows the notice once.
    page = show_home(1);
    ASSERT_GE(page->home_messages.count, 1);
    auto* newest = static_cast<MAIL_MESSAGE*>(page->home_messages.items[0]);
    EXPECT_EQ(std::string(newest->subject.c_str()), "Budget Letter");
    EXPECT_EQ(page->selected_message_id, newest->message_id);
    MESSAGE_RECIPIENT* entry = db->find_message_recipient(newest->message_id, hm->id);
    ASSERT_NE(entry, nullptr);
    // Selecting the letter for the strip does not count as reading it.
    EXPECT_EQ(entry->is_read, 0);
    // Several frames are run on purpose: the notice must appear in one of them and not come back
    // in the others.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_NE(find_button(page->message_list_panel, "Budget Letter"), nullptr);
    EXPECT_FALSE(is_pending_alert());
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Attention!|You have received a personal message!"), 1);
}

TEST_F(ManagerHomeTest, PasswordsGoThroughMaskedPromptsInTheirOrder)
{
    MANAGER_HOME_PAGE* page = show_home(2);
    // Types into the prompt held in a slot, 0 for the old password and 1 for the new one, and
    // checks that the input is masked. A failed assertion in here leaves the lambda but not the
    // test.
    auto type = [&](int slot, const char* text)
    {
        auto* prompt = dynamic_cast<ENTER_TEXT_DIALOG*>(page->prompt_slots[slot]);
        ASSERT_NE(prompt, nullptr);
        EXPECT_NE(prompt->flags & ENTER_TEXT_PASSWORD, 0);
        prompt->get_input()->set_text(text);
    };
    // A new password without one before: straight to the new-password prompt.
    EXPECT_EQ(page->handle_page(nullptr, HOME_SET_PASSWORD, 0), WM_RESULT_NOTHING);
    type(1, "first");
    EXPECT_EQ(page->handle_page(nullptr, HOME_NEW_PASSWORD_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_TRUE(hm->check_password("first"));
    // Setting a password does not switch on its use by itself in this test, so the flag is set by
    // hand before the next part.
    hm->use_password = 1;
    // An OK that no prompt of this page asked for changes nothing.
    EXPECT_EQ(page->handle_page(nullptr, HOME_NEW_PASSWORD_OK, 0), WM_RESULT_NOTHING);
    EXPECT_TRUE(hm->check_password("first"));
    // With a password the old one comes first; a wrong one stops there.
    page->handle_page(nullptr, HOME_SET_PASSWORD, 0);
    type(0, "wrong");
    page->handle_page(nullptr, HOME_OLD_PASSWORD_OK, 0);
    EXPECT_EQ(boxes.back(), "Error!|Wrong Password entered!");
    // The new-password prompt must not have been opened after a wrong old password. The next
    // attempt therefore starts from the beginning.
    EXPECT_EQ(page->prompt_slots[1], nullptr);
    page->handle_page(nullptr, HOME_SET_PASSWORD, 0);
    type(0, "first");
    page->handle_page(nullptr, HOME_OLD_PASSWORD_OK, 0);
    type(1, "second");
    page->handle_page(nullptr, HOME_NEW_PASSWORD_OK, 0);
    EXPECT_TRUE(hm->check_password("second"));

    // Unticking "Use password for login" asks for the old password first.
    WM_CHECK_BOX box(0, 0, get_gui_skin().get_style_set("DIALOG_CHECK_BOX"), "Use password for login",
                     nullptr, 0, 0);
    // The box reaches the handler already unticked, as after a click. The handler ticks it again
    // and keeps the setting until the old password has been confirmed.
    box.checked = false;
    page->handle_page(&box, HOME_USE_PASSWORD, 0);
    EXPECT_EQ(hm->use_password, 1);
    EXPECT_TRUE(box.checked);
    // A wrong entry leaves both the setting and the password as they were.
    type(0, "nope");
    page->handle_page(nullptr, 38, 0);
    EXPECT_EQ(hm->use_password, 1);
    EXPECT_TRUE(hm->check_password("second"));
    box.checked = false;
    page->handle_page(&box, HOME_USE_PASSWORD, 0);
    // The right entry switches the use of the password off and empties it as well.
    type(0, "second");
    page->handle_page(nullptr, 38, 0);
    EXPECT_EQ(hm->use_password, 0);
    EXPECT_EQ(hm->password.length(), 0u);
    EXPECT_EQ(boxes.back(), "Information|Password has been reset!");
}

// Asking for commissioner mode in a locked world opens a prompt and changes nothing yet. Only the
// right password turns the mode on.
TEST_F(ManagerHomeTest, CommissionerModeAsksForThePasswordOfALockedWorld)
{
    ASSERT_TRUE(db->world->set_password("commish"));
    db->world->unlocked = 0;
    MANAGER_HOME_PAGE* page = show_home(2);
    page->handle_page(nullptr, HOME_COMMISSIONER_MODE, 0);
    EXPECT_FALSE(hm->has_commissioner_setting());
    // This prompt sits in slot 1, the same slot that the new-password prompt uses.
    auto* prompt = dynamic_cast<ENTER_TEXT_DIALOG*>(page->prompt_slots[1]);
    ASSERT_NE(prompt, nullptr);
    prompt->get_input()->set_text("bad");
    page->handle_page(nullptr, HOME_COMMISH_MODE_OK, 0);
    EXPECT_FALSE(hm->has_commissioner_setting());
    EXPECT_EQ(boxes.back(), "Error!|Wrong Commish Password entered!");
    // The command is sent again, because the wrong password ended the first prompt.
    page->handle_page(nullptr, HOME_COMMISSIONER_MODE, 0);
    dynamic_cast<ENTER_TEXT_DIALOG*>(page->prompt_slots[1])->get_input()->set_text("commish");
    page->handle_page(nullptr, HOME_COMMISH_MODE_OK, 0);
    EXPECT_TRUE(hm->is_commissioner());
}

// Leaving commissioner mode hands the manager the club that names him, with its
// organisation and league; when no club names him any more he is a free agent.
TEST_F(ManagerHomeTest, LeavingCommissionerModeTakesUpHisClubOrReleasesHim)
{
    MANAGER_HOME_PAGE* page = show_home(2);
    hm->set_commissioner_mode(true);
    // The ids are wiped first, so the values found below must have been restored by the handler.
    // The command is a toggle, and here it leaves the mode.
    hm->team_id = hm->organization_id = hm->league_id = 0;
    page->handle_page(nullptr, HOME_COMMISSIONER_MODE, 0);
    ASSERT_FALSE(hm->is_commissioner());
    EXPECT_EQ(hm->team_id, club->team_id);
    // A top club is its own organisation, so both ids are the club's.
    EXPECT_EQ(hm->organization_id, club->team_id);
    EXPECT_EQ(hm->league_id, club->league_id);
    EXPECT_EQ(hm->free_agent, 0);

    // Both marks of a human manager are taken off the club, so that no club names him any more.
    club->human_id = 0;
    club->human_team = 0;
    const int32_t returns = hm->free_agency_returns;
    // The world is not locked in this test, so the first call enters the mode at once and the
    // second leaves it.
    page->handle_page(nullptr, HOME_COMMISSIONER_MODE, 0);
    ASSERT_TRUE(hm->is_commissioner());
    page->handle_page(nullptr, HOME_COMMISSIONER_MODE, 0);
    ASSERT_FALSE(hm->is_commissioner());
    EXPECT_EQ(hm->free_agent, 1);
    EXPECT_EQ(hm->team_id, 0);
    EXPECT_EQ(hm->league_id, 0);
    // He keeps the memory of his last club although his present team and league are 0, and his
    // count of returns to free agency grows by one.
    EXPECT_EQ(hm->last_team_id, club->team_id);
    EXPECT_EQ(hm->free_agency_returns, returns + 1);
}

TEST_F(ManagerHomeTest, TheMessageStripListsNewestFirstAndOpensTheInbox)
{
    // The last argument is the day of the message, so the 9th comes before the 1st in the strip.
    post("Older", "a", 0, 0, false, hm->id, 1);
    MAIL_MESSAGE* newest = post("Newest", "b", 0, 0, false, hm->id, 9);
    post("Not mine", "c", 0, 0, false, jobless->id, 9);
    MANAGER_HOME_PAGE* page = show_home(1);
    // The third message goes to another manager and must not be counted.
    ASSERT_EQ(page->home_messages.count, 2);
    EXPECT_EQ(page->selected_message_id, newest->message_id);
    ASSERT_NE(page->message_list_panel, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, HOME_SHOW_MESSAGE, newest->message_id), WM_RESULT_SHOW_AREAS);
    // The handler has only set up the inbox page. Showing the area makes it the current one.
    manager->show_area(AREA_CONTENT);
    auto* inbox = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->page_id, 6);
}

TEST_F(ManagerHomeTest, BuildingTheHomeTabLeavesDivisionStandingsAsTheyWere)
{
    // All three clubs are put in one sub-league, so they could be ranked against each other if the
    // page worked out the standings anew.
    for (TEAM* t : {club, rival, third})
        t->sub_league_id = 0;
    club->record.w = 10;
    club->record.l = 5;
    club->record.pos = 2;
    club->record.gb = 1.0;
    MANAGER_HOME_PAGE* page = show_home(1);
    // The place is read from the stored position 2. The checks below make sure that building the
    // box did not write the record again.
    EXPECT_TRUE(contains(label_texts(box_titled(page, "Your Team")), "2nd place"));
    EXPECT_EQ(club->record.pos, 2);
    EXPECT_EQ(club->record.w, 10);
}
} // namespace

namespace
{
using namespace manager_pages_fixture;
// Goes the whole way from a mouse click, where the strip test above calls the handler itself. The
// inbox must open with the clicked message selected.
TEST_F(ManagerPagesTest, AClickOnAMessageSubjectOpensTheInboxOnIt)
{
    MAIL_MESSAGE* m = post("Click me", "b", 0, 0, false, hm->id, 9);
    auto* page = new MANAGER_HOME_PAGE(1);
    manager->show_area(AREA_CONTENT);
    // The strip needs some frames to build and place its buttons, and the click below depends on
    // their final position.
    for (int i = 0; i < 5; ++i)
        frame();
    WM_BUTTON* subject = find_button(page->message_list_panel, "Click me");
    ASSERT_NE(subject, nullptr);
    // Five pixels in from the left edge and halfway down hits the subject itself, whatever its
    // length.
    click(static_cast<int16_t>(subject->x + 5), static_cast<int16_t>(subject->y + subject->height / 2));
    // The click is worked off during the following frames, so the page may not be looked at before
    // they have run.
    for (int i = 0; i < 3; ++i)
        frame();
    // The current page is looked up by area, so the content area is made current before asking for
    // it.
    manager->set_current_area(AREA_CONTENT);
    auto* inbox = dynamic_cast<MANAGER_NEWS_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->selected_message_id, m->message_id);
}
} // namespace
