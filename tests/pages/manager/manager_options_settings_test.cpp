// The settings grid of the "Manager Options" tab: the team control and vacation rows for
// a manager without a team, of a top-level club and of an affiliate ("GM of " the
// parent), the minor league rows forced while the computer makes the roster moves, the
// exit section left out for an online manager who is not the commissioner, a new
// manager's defaults, and every control storing its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "tests/pages/manager/manager_pages_fixture.h"

using namespace manager_pages_fixture;

namespace manager_options_settings_test
{
// Builds the options tab for managers in different positions and reads its settings grid back as
// text, one string per row, so that row order, fixed texts and check marks can be compared
// directly. This helper gives the text of a script cell and an empty string for any other object
// or none, which the row reader and the grid search rely on. The tests change the manager or the
// world first and build afterwards, since the rows are decided during the build. The last test
// sends single controls to the page and looks at the manager's fields.
std::string text_of(const WM_SCREEN_OBJECT* o)
{
    const auto* l = dynamic_cast<const WM_SCRIPT*>(o);
    return l != nullptr && l->text.value.text != nullptr ? l->text.value.text : "";
}

class OptionsSettingsTest : public ManagerPagesTest
{
  protected:
    // The page from the latest settings() call. The storing test sends its commands to it, so
    // settings() has to run first.
    MANAGER_HOME_PAGE* page = nullptr;
    // Builds a new page on every call, so changes made to the manager beforehand show up in the
    // rows. The grid is recognised by the text of its first cell; null means that the tab has no
    // such grid.
    WM_GRID* settings()
    {
        page = show_home(2);
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->get_children())
            if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && text_of(g->get_cell(0, 0)) == "Team Control Settings")
                return g;
        return nullptr;
    }
    // A check box becomes "[x] " or "[ ] " plus its label. Text in the second column is added
    // after " = ", while a list box there adds nothing, so a row without " = " has either a
    // control or an empty cell.
    static std::vector<std::string> labels(const WM_GRID* g)
    {
        std::vector<std::string> out;
        for (int32_t r = 0; r < g->row_count; ++r)
        {
            std::string line = text_of(g->get_cell(0, r));
            if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(g->get_cell(0, r)))
                line = std::string("[") + (box->checked ? "x" : " ") + "] " + box->label->get_text();
            if (const std::string second = text_of(g->get_cell(1, r)); !second.empty())
                line += " = " + second;
            out.push_back(line);
        }
        return out;
    }
    // Finds a list by the command it sends, not by its row, because rows shift with the manager's
    // club. Null also covers a setting shown as fixed text.
    static WM_LIST_BOX* list_of(const WM_GRID* g, int32_t command)
    {
        for (int32_t r = 0; r < g->row_count; ++r)
            if (auto* l = dynamic_cast<WM_LIST_BOX*>(g->get_cell(1, r)); l != nullptr && l->change_user_data_1 == command)
                return l;
        return nullptr;
    }
};

TEST_F(OptionsSettingsTest, RowsForATopLevelClubAnAffiliateAndNoTeam)
{
    WM_GRID* g = settings();
    ASSERT_NE(g, nullptr);
    std::vector<std::string> rows = labels(g);
    ASSERT_GE(rows.size(), 16u);
    EXPECT_EQ(rows[4], "Minor League Signings/Releases");
    EXPECT_EQ(rows[7], "Initiate and react to trades");
    EXPECT_EQ(rows[8], "Vacation Settings");
    EXPECT_EQ(rows[16], "Exit Auto-Play...");

    // An affiliate's manager: the parent's general manager decides three rows.
    hm->team_id = affiliate->team_id;
    // A top-level club has seven rows between the two headings, an affiliate four: the second
    // heading moves from row 8 to row 5 because the three minor league rows are left out.
    g = settings();
    ASSERT_NE(g, nullptr);
    rows = labels(g);
    const std::string parent = "GM of " + std::string(db->get_team_name(club->team_id, false).c_str());
    EXPECT_EQ(rows[1], "Setting Lineups/Depth/Pitching Staff");
    EXPECT_EQ(rows[2], "Roster Moves (Demotions, Promotions etc) = " + parent);
    EXPECT_EQ(rows[3], "Transactions (Signing, Releasing Players etc) = " + parent);
    EXPECT_EQ(rows[4], "Initiate and react to trades = " + parent);
    EXPECT_EQ(rows[5], "Vacation Settings");
    EXPECT_EQ(rows[7], "Roster moves (Demotions, Promotions etc) = " + parent);

    // No team: every row a list, the computer named "Manager (Computer AI)".
    hm->team_id = 0;
    // With no club the second heading is back at row 8, so all seven rows are shown again. The
    // roster moves, fixed text for the affiliate, must now be a list.
    g = settings();
    ASSERT_NE(g, nullptr);
    rows = labels(g);
    EXPECT_EQ(rows[8], "Vacation Settings");
    WM_LIST_BOX* roster = list_of(g, 1);
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->change_user_data_1, 1);
}

TEST_F(OptionsSettingsTest, TheComputersRosterMovesForceTheMinorLeagueRows)
{
    hm->computer_control[0] = 1; // roster moves
    // The three minor league settings start at 0, so that a 1 found later was put there by
    // building the page.
    hm->computer_control[2] = 0;
    hm->computer_control[6] = 0;
    hm->computer_control[5] = 0;
    // Roster moves during a vacation are a separate setting, and it forces rows in the vacation
    // section only.
    hm->vacation_computer_control[0] = 1;
    WM_GRID* g = settings();
    ASSERT_NE(g, nullptr);
    // Forcing goes beyond the display: building the page writes the value into the manager.
    EXPECT_EQ(hm->computer_control[2], 1);
    EXPECT_EQ(hm->computer_control[6], 1);
    EXPECT_EQ(hm->computer_control[5], 0); // the minor league lineups stay free
    const std::vector<std::string> rows = labels(g);
    for (int32_t r = 0; r < 16; ++r) // the two control sections
        if (auto* l = dynamic_cast<WM_LIST_BOX*>(g->get_cell(1, r)))
        {
            // The vacation section repeats the first one eight rows further down, so the forced
            // rows 4 and 5 come back as 12 and 13. Headings have no list box and are skipped by
            // the cast.
            const bool forced = r == 4 || r == 5 || r == 12 || r == 13;
            EXPECT_EQ(l->enabled, !forced) << rows[static_cast<size_t>(r)];
        }
}

TEST_F(OptionsSettingsTest, AnOnlineManagerWhoIsNotTheCommissionerHasNoExitSection)
{
    db->world->online_league_mode = 1;
    // Both conditions are needed for this case: an online league, and a manager without
    // commissioner mode.
    hm->set_commissioner_mode(false);
    const std::vector<std::string> rows = labels(settings());
    // The news heading moves up to row 16, where the exit heading stands for other managers.
    EXPECT_EQ(rows[16], "News Subscription Settings");
    for (const std::string& r : rows)
        EXPECT_EQ(r.find("Exit Auto-Play"), std::string::npos);
}

TEST_F(OptionsSettingsTest, ANewManagersDefaultsAndEveryControlStoresItsField)
{
    // Built on its own and never added to the database, so these are the constructor's values and
    // not the fixture's.
    const HUMAN_MANAGER fresh;
    EXPECT_EQ(fresh.stop_on_injury, 1);
    EXPECT_EQ(fresh.injury_limit, 3);
    EXPECT_EQ(fresh.stop_on_day_to_day_injury, 0);
    EXPECT_EQ(fresh.day_to_day_limit, 20);
    EXPECT_EQ(fresh.news_subscription, 3);
    EXPECT_EQ(fresh.shortlist_news, 1);
    WM_GRID* g = settings();
    ASSERT_NE(g, nullptr);
    const std::vector<std::string> rows = labels(g);
    // rfind with position 0 tests only whether the row starts with this text. The "[x]"
    // corresponds to the default of 1 and the "[ ]" in the next row to the default of 0.
    EXPECT_EQ(rows[17].rfind("[x] When a player is injured:", 0), 0u) << rows[17];
    EXPECT_EQ(rows[18].rfind("[ ] When a player suffers a DTD injury:", 0), 0u) << rows[18];
    WM_LIST_BOX* drops = list_of(g, HOME_DTD_LIMIT);
    ASSERT_NE(drops, nullptr);
    // The limit is locked while its check box is off, but it still shows the stored 20.
    EXPECT_FALSE(drops->enabled);
    EXPECT_EQ(drops->selected_value, 20);

    // The controls: a list stores its entry's value, a check box its state.
    struct CASE
    {
        int32_t command;
        intptr_t value;
        int32_t stored;
        const char* what;
    } lists[] = {
        {2, 1, 1, "lineups"}, {1, 1, 1, "roster moves"}, {3, 1, 1, "minor signings"}, {4, 1, 1, "transactions"},
        {5, 1, 1, "trades"},  {36, 1, 1, "minor lineups"}, {60, 1, 1, "minor promotions"},
        {7, 1, 1, "vacation lineups"}, {6, 1, 1, "vacation roster"}, {8, 1, 1, "vacation minor signings"},
        {9, 1, 1, "vacation transactions"}, {10, 1, 1, "vacation trades"}, {35, 1, 1, "vacation minor lineups"},
        {61, 1, 1, "vacation minor promotions"}, {HOME_INJURY_LIMIT, 14, 14, "injury"},
        {HOME_DTD_LIMIT, 10, 10, "drop"}, {HOME_NEWS_SUBSCRIPTION, 5, 5, "news"},
    };
    // Finds the field a command should have written. The three tables share one index: 36 is at
    // index 5 and gives computer_control[5], 61 is at index 6 and gives
    // vacation_computer_control[6]. A command that matches nothing ends at the news setting, so a
    // new one needs its own branch before that.
    const auto field = [&](int32_t command) -> int32_t
    {
        const int32_t team[] = {1, 2, 3, 4, 5, 36, 60};
        const int32_t aspects[] = {0, 1, 2, 3, 4, 5, 6};
        const int32_t away[] = {6, 7, 8, 9, 10, 35, 61};
        for (int i = 0; i < 7; ++i)
        {
            if (command == team[i])
                return hm->computer_control[aspects[i]];
            if (command == away[i])
                return hm->vacation_computer_control[aspects[i]];
        }
        if (command == HOME_INJURY_LIMIT)
            return hm->injury_limit;
        if (command == HOME_DTD_LIMIT)
            return hm->day_to_day_limit;
        return hm->news_subscription;
    };
    for (const CASE& c : lists)
    {
        // Cleared for each case, so a 1 left by an earlier case cannot hide a command that writes
        // to the wrong place.
        std::fill(std::begin(hm->computer_control), std::end(hm->computer_control), 0);
        std::fill(std::begin(hm->vacation_computer_control), std::end(hm->vacation_computer_control), 0);
        // A list box outside the page is enough, because the handler takes the value from the
        // control it is given. Only the command and selected_value matter here.
        WM_LIST_BOX probe(0, 0, 10, 10, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                          get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                          nullptr, c.command, 0, nullptr);
        probe.selected_value = c.value;
        page->handle_page(&probe, c.command, 0);
        EXPECT_EQ(field(c.command), c.stored) << c.what;
    }
    struct CHECK
    {
        int32_t command;
        // A pointer to member lets one loop check six different fields.
        uint8_t HUMAN_MANAGER::*field;
    } checks[] = {
        {HOME_STOP_ON_INJURY, &HUMAN_MANAGER::stop_on_injury},
        {HOME_STOP_ON_DTD_INJURY, &HUMAN_MANAGER::stop_on_day_to_day_injury},
        {HOME_STOP_ON_DL_RETURN, &HUMAN_MANAGER::stop_on_dl_return},
        {HOME_STOP_ON_PERSONAL_MESSAGE, &HUMAN_MANAGER::notify_personal_message},
        {HOME_STOP_ON_TRADE_PROPOSAL, &HUMAN_MANAGER::notify_trade_proposal},
        {HOME_SHORTLIST_NEWS, &HUMAN_MANAGER::shortlist_news},
    };
    for (const CHECK& c : checks)
        for (bool on : {false, true})
        {
            WM_CHECK_BOX box(0, 0, get_gui_skin().get_style_set("DIALOG_CHECK_BOX"), "x", nullptr, c.command, 0);
            box.set_checked(on);
            page->handle_page(&box, c.command, 0);
            EXPECT_EQ(hm->*c.field, on ? 1 : 0) << c.command;
        }
}
} // namespace manager_options_settings_test
