// The team page's "Options & Ballpark" view: what each user sees (online or not,
// commissioner or not, a club whose parent leaves its roster moves to the computer),
// the entries held to their fields' ranges, the city search among namesakes, and every
// command of the editor refused to a user without the right.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "dialogs/application/team_color_dialog.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;
using namespace team_page;

namespace team_editor_tab_test
{
// Reads script labels only. A null object, another kind of control or a label with a null text
// gives "", so comparing a missing cell with a caption fails the expectation instead of crashing.
// A button's caption has to be read with get_text().
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}

// Keeps the order of the content panel's children, which the tests rely on: with two grids the
// editor is first and the ballpark last, with one grid it is the ballpark. The pointers belong to
// the page that was shown, so they are collected again after each show() or create().
std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
{
    std::vector<WM_GRID*> out;
    for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
        if (auto* grid = dynamic_cast<WM_GRID*>(child))
            out.push_back(grid);
    return out;
}

// Matches the whole caption in column 0 and returns the first row that has it, or -1. Callers use
// the -1 both to prove that a row is absent and to stop before reading a cell.
int32_t row_of(const WM_GRID* grid, const std::string& caption)
{
    for (int32_t row = 0; row < grid->row_count; ++row)
        if (text_of(grid->get_cell(0, row)) == caption)
            return row;
    return -1;
}

// The texts of a list box's items, as its pop-up shows them.
std::vector<std::string> items_of(WM_LIST_BOX* list)
{
    std::vector<std::string> out;
    list->open_at_once();
    // The pop-up is read only while it is open. A row without an item is skipped rather than
    // ending the list, and rows from 100 on are not read.
    for (int32_t row = 0; row < 100; ++row)
        if (WM_BUTTON* line = list->popup_menu->get_item(row))
            out.push_back(line->get_text());
    list->close_at_once();
    return out;
}

// Adds to the team page fixture a commissioner-editable world: one nation with two cities of the
// same name, a second nation, and a park assigned to the user's club. Tests change rights or the
// online mode first and then call show(), so that the page is built under them.
class TeamEditorTest : public TeamPageTest
{
  protected:
    NATION* nation = nullptr;
    PARK* park = nullptr;
    void SetUp() override
    {
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        database->world->financial_coefficient = 1.0;
        nation = new NATION();
        nation->nation_id = 7;
        nation->name = "Zetland";
        for (const char* region : {"North", "South"})
        {
            auto* city = new CITY();
            // The id is taken before the city is added, so North gets 1 and South gets 2. The city
            // search test depends on these two numbers.
            city->city_id = static_cast<int32_t>(nation->cities.count) + 1;
            city->name = "Springfield";
            city->region = region;
            nation->cities.add(city);
        }
        auto* other = new NATION();
        other->nation_id = 3;
        other->name = "Aland";
        // Zetland goes in before Aland, so the stored order differs from the alphabetical one and
        // a sorted list can be told from an unsorted one.
        database->world->nations.add(nation);
        database->world->nations.add(other);
        top->nation_id = 7;
        park = new PARK();
        park->name = "Old Yard";
        park->capacity = 41250;
        park->avg = 1.012;
        // Index 3 is the entry that the ballpark grid shows in its "Center Field" row, for the
        // distance as well as the wall height.
        park->distances[3] = 405;
        park->wall_heights[3] = 12;
        database->parks.add(park);
        // The id is the count after adding, so park ids are one-based positions in the database's
        // list. The club can point to the park only once this is set.
        park->park_id = database->parks.count;
        top->park_id = park->park_id;
    }
    // Finds the control in column 1 beside a caption. A grid index past the end or an unknown
    // caption gives nullptr, which the callers' dynamic_cast passes on to their null checks.
    WM_SCREEN_OBJECT* cell(TEAM_PAGE* page, int32_t grid, const std::string& caption)
    {
        const std::vector<WM_GRID*> grids = grids_of(page);
        if (grid >= static_cast<int32_t>(grids.size()))
            return nullptr;
        const int32_t row = row_of(grids[static_cast<size_t>(grid)], caption);
        return row < 0 ? nullptr : grids[static_cast<size_t>(grid)]->get_cell(1, row);
    }
    // The entry of the caption given the text, reported as its control reports it.
    void type(TEAM_PAGE* page, const std::string& caption, const char* text)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(cell(page, 0, caption));
        // A fatal assertion leaves only this helper, not the test that called it. The caption is
        // printed because many calls share this line.
        ASSERT_NE(edit, nullptr) << caption;
        edit->set_text(text);
        // The command id comes from the control's own user_data_1, so this also checks that the
        // page wired the entry to the right command.
        page->handle_page(edit, edit->user_data_1, 0);
    }
    // The commissioner's buttons of the bottom holder: "Edit Ballpark" and the colour dialog's.
    static int32_t bottom_buttons(const TEAM_PAGE* page)
    {
        // Each matching caption adds one through the bool, so a commissioner's page gives 2 and a
        // page with neither button gives 0. Other bottom objects are ignored.
        int32_t n = 0;
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(
                    static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i])))
                n += std::string(b->get_text()) == "Edit Ballpark" ||
                     std::string(b->get_text()) == "Manage Team Colors, Logos and Textures";
        return n;
    }
};

TEST_F(TeamEditorTest, EachUserSeesWhatHisRightsAllow)
{
    // One row per kind of user: the first three flags set the scene and the rest is what the page
    // must show. For example, an online user who is no commissioner gets a single grid, the
    // ballpark's, with its name entry disabled and no bottom buttons.
    struct CASE
    {
        bool online, commissioner;
        bool farm;
        size_t grids;
        bool money_rows, roster_ai, park_list, name_editable;
        int32_t buttons;
    } cases[] = {
        {false, false, false, 2, false, false, false, true, 0},
        {true, false, false, 1, false, false, false, false, 0},
        {false, true, false, 2, true, true, true, true, 2},
        {true, true, false, 2, true, true, true, true, 2},
        // The farm club's parent is run by the computer, roster moves included.
        {false, true, true, 2, true, false, true, true, 2},
    };
    for (const CASE& c : cases)
    {
        // Names the failing case in the output: an offline commissioner looking at the farm club
        // reads "01farm".
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.commissioner) + (c.farm ? "farm" : "top"));
        database->world->online_league_mode = c.online ? 1 : 0;
        user->set_commissioner_mode(c.commissioner);
        TEAM* club = c.farm ? high_a : top;
        // The fixture gives the park to the top club only, so the farm club needs it too before
        // its page is built.
        club->park_id = park->park_id;
        TEAM_PAGE* page = show(club, TAB_OPTIONS);
        ASSERT_NE(page, nullptr);
        const std::vector<WM_GRID*> grids = grids_of(page);
        ASSERT_EQ(grids.size(), c.grids);
        // The last grid is the ballpark's whether the page has one grid or two.
        WM_GRID* ballpark = grids.back();
        EXPECT_EQ(text_of(ballpark->get_cell(0, 0)), "Ballpark Info");
        EXPECT_EQ(dynamic_cast<WM_LIST_BOX*>(ballpark->get_cell(0, 1)) != nullptr, c.park_list);
        auto* name = dynamic_cast<WM_TEXT_EDIT*>(ballpark->get_cell(1, row_of(ballpark, "Ballpark Name")));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->enabled, c.name_editable);
        EXPECT_EQ(bottom_buttons(page), c.buttons);
        if (c.grids == 2)
        {
            EXPECT_EQ(text_of(grids[0]->get_cell(0, 0)), "Team Editor (IMPORTANT: Hit ENTER after editing!)");
            auto* colours = dynamic_cast<WM_BUTTON*>(grids[0]->get_cell(1, 10));
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(std::string(colours->get_text()), "Edit team colors, logos and uniforms");
            EXPECT_EQ(colours->user_data_1, CMD_COLOURS);
            EXPECT_EQ(row_of(grids[0], "Cash") >= 0, c.money_rows);
            EXPECT_EQ(row_of(grids[0], "Roster AI") >= 0, c.roster_ai);
            // The fan rows follow one row after the Roster AI row, or stand in its place.
            if (c.money_rows)
            {
                EXPECT_EQ(row_of(grids[0], "Fan Interest (1 - 100)"), c.roster_ai ? 14 : 13);
            }
        }
    }
    // The park's figures.
    database->world->online_league_mode = 0;
    // The last case leaves the user a commissioner, so this page has both grids and front() below
    // is the editor.
    TEAM_PAGE* page = show(top, TAB_OPTIONS);
    WM_GRID* ballpark = grids_of(page).back();
    EXPECT_EQ(text_of(ballpark->get_cell(1, row_of(ballpark, "Capacity"))), "41,250");
    EXPECT_EQ(text_of(ballpark->get_cell(1, row_of(ballpark, "AVG Overall"))), "1.012");
    EXPECT_EQ(text_of(ballpark->get_cell(1, row_of(ballpark, "Center Field"))), "405 ft");
    EXPECT_EQ(text_of(ballpark->get_cell(2, row_of(ballpark, "Center Field"))), "12 ft");
    EXPECT_EQ(text_of(ballpark->get_cell(1, row_of(ballpark, "Type"))), "Open Ballpark");

    // The colours button opens the club's colour dialog over the page.
    auto* colours = dynamic_cast<WM_BUTTON*>(grids_of(page).front()->get_cell(1, 10));
    ASSERT_NE(colours, nullptr);
    page->handle_page(colours, CMD_COLOURS, 0);
    TEAM_COLOR_DIALOG* dialog = TEAM_COLOR_DIALOG::open_dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->team, top);
    EXPECT_NE(std::find(top_level_list.begin(), top_level_list.end(), dialog), top_level_list.end());
    // The dialog is taken off the top level list before it is deleted, otherwise the list would
    // keep a pointer to freed memory for later tests.
    dialog->remove_top_level_object(dialog, false, false);
    delete dialog;
    // The static pointer must be null once the dialog is gone, since it is how an open dialog is
    // found.
    EXPECT_EQ(TEAM_COLOR_DIALOG::open_dialog, nullptr);
}

TEST_F(TeamEditorTest, NumbersAndMoneyAreHeldToTheirFields)
{
    user->set_commissioner_mode(true);
    struct CASE
    {
        const char* caption;
        const char* text;
        // The finance fields have two widths, and a pointer to member fits only one type, so each
        // case fills either wide or narrow and leaves the other null. The expected value is an
        // int32_t, which holds both.
        int32_t TEAM_FINANCES::*wide;
        int16_t TEAM_FINANCES::*narrow;
        int32_t stored;
    } cases[] = {
        {"Fan Interest (1 - 100)", "150", nullptr, &TEAM_FINANCES::fan_interest, 100},
        {"Fan Interest (1 - 100)", "-3", nullptr, &TEAM_FINANCES::fan_interest, 0},
        {"Fan Interest (1 - 100)", "abc", nullptr, &TEAM_FINANCES::fan_interest, 0},
        {"Fan Loyalty (0 - 10)", "12", nullptr, &TEAM_FINANCES::fan_loyalty, 10},
        {"Market Size (0 - 20)", "25", nullptr, &TEAM_FINANCES::market, 20},
        {"Fan Interest Modifier", "99999", nullptr, &TEAM_FINANCES::fan_modifier, 32767},
        {"Fan Interest Modifier", "-40", nullptr, &TEAM_FINANCES::fan_modifier, -40},
        {"Cash", "$1,234,567", &TEAM_FINANCES::cash, nullptr, 1234567},
        {"Cash", "99999999999", &TEAM_FINANCES::cash, nullptr, INT32_MAX},
        {"Budget", "-500", &TEAM_FINANCES::budget, nullptr, 0},
        {"Media Contract Years Left", "4", &TEAM_FINANCES::media_contract_expires, nullptr, 4},
    };
    for (const CASE& c : cases)
    {
        // The page is built anew for every case, so each entry starts from the stored value and
        // not from the text typed before.
        TEAM_PAGE* page = show(top, TAB_OPTIONS);
        type(page, c.caption, c.text);
        // The member access binds tighter than .*, so this reads the field of top->finances that
        // the case points to. A typed 99999 for the modifier must come back as 32767, the largest
        // int16_t, while -40 stays -40 because that field may be negative.
        const int32_t stored = c.wide != nullptr ? top->finances.*c.wide : top->finances.*c.narrow;
        EXPECT_EQ(stored, c.stored) << c.caption << " " << c.text;
    }
    // The media revenue of this year and the media contract are two fields.
    TEAM_PAGE* page = show(top, TAB_OPTIONS);
    // Two different amounts are typed on the same page, so an entry writing into the other's field
    // would show up in the checks below.
    type(page, "Media Revenue This Year", "2000000");
    type(page, "Media Contract", "3000000");
    EXPECT_EQ(top->finances.media_revenue, 2000000);
    EXPECT_EQ(top->finances.media_contract, 3000000);
    // Showing the page again makes the entries take their text from the stored numbers, which
    // proves the money format: 2000000 reads "$2,000,000".
    page = show(top, TAB_OPTIONS);
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(cell(page, 0, "Media Revenue This Year"))->text.c_str(), "$2,000,000");
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(cell(page, 0, "Media Contract"))->text.c_str(), "$3,000,000");
}

TEST_F(TeamEditorTest, TheCitySearchSetsTheLaterNamesakeAndListsBoth)
{
    TEAM_PAGE* page = show(top, TAB_OPTIONS);
    type(page, "City Search", "Springfield");
    // Both cities match the name and the later one wins, so the id is South's 2 and not North's 1.
    EXPECT_EQ(top->city_id, 2);
    page->create(manager.get()); // the rebuild the search asked for
    // The list is looked up after the rebuild, because controls found before create() may no
    // longer exist. Its first line is a prompt, and the region tells the namesakes apart.
    auto* cities = dynamic_cast<WM_LIST_BOX*>(cell(page, 0, "Select Exact City"));
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(items_of(cities),
              (std::vector<std::string>{"Select city", "Springfield, North", "Springfield, South"}));
    // No city of that name: the city stays.
    type(page, "City Search", "Nowhere");
    EXPECT_EQ(top->city_id, 2);
    // The nations by name; the world's list keeps its order.
    page = show(top, TAB_OPTIONS);
    auto* nations = dynamic_cast<WM_LIST_BOX*>(cell(page, 0, "Nation"));
    ASSERT_NE(nations, nullptr);
    EXPECT_EQ(items_of(nations), (std::vector<std::string>{"Aland", "Zetland"}));
    // Zetland, id 7, was added first. Sorting the world's own list for display would put Aland, id
    // 3, here.
    EXPECT_EQ(static_cast<const NATION*>(database->world->nations.items[0])->nation_id, 7);
}

TEST_F(TeamEditorTest, TheHistoricalIdsAreTwoIdentityRows)
{
    TEAM_PAGE* page = show(top, TAB_OPTIONS);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_FALSE(grids.empty());
    // The five identity rows, then the nation and the city rows below them.
    EXPECT_EQ(row_of(grids[0], "Historical Team ID"), 4);
    EXPECT_EQ(row_of(grids[0], "Historical Franchise ID"), 5);
    EXPECT_EQ(row_of(grids[0], "Nation"), 6);
    EXPECT_EQ(row_of(grids[0], "Select Exact City"), 8);
    type(page, "Historical Team ID", "SPR1901");
    type(page, "Historical Franchise ID", "SPRFR");
    EXPECT_STREQ(top->historical_id.c_str(), "SPR1901");
    EXPECT_STREQ(top->historical_franchise_id.c_str(), "SPRFR");
    page = show(top, TAB_OPTIONS);
    auto* franchise = dynamic_cast<WM_TEXT_EDIT*>(cell(page, 0, "Historical Franchise ID"));
    ASSERT_NE(franchise, nullptr);
    EXPECT_STREQ(franchise->text.c_str(), "SPRFR");
    // Another club's page is not his to change.
    page = show(rival, TAB_OPTIONS);
    // This entry belongs to no page and is handed straight to the handler, so the refusal has to
    // come from the command itself and not from a hidden or disabled control.
    WM_TEXT_EDIT stray(0, 0, 40, 50, "X", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr,
                       CMD_EDIT_HISTORICAL_FRANCHISE_ID, 0);
    page->handle_page(&stray, CMD_EDIT_HISTORICAL_FRANCHISE_ID, 0);
    EXPECT_STREQ(rival->historical_franchise_id.c_str(), "");
}

TEST_F(TeamEditorTest, CommandsWithoutTheRightChangeNothing)
{
    // Another club's page: the identity and the commissioner's rows are not his.
    TEAM_PAGE* page = show(rival, TAB_OPTIONS);
    // A copy is kept, because a pointer into the club's name could not show whether the name was
    // changed.
    const std::string name = rival->name.c_str();
    type(page, "City / Name", "Renamed");
    EXPECT_EQ(std::string(rival->name.c_str()), name);
    // His own club: the name is his, the commissioner's rows are not.
    page = show(top, TAB_OPTIONS);
    type(page, "City / Name", "New Town");
    EXPECT_EQ(std::string(top->name.c_str()), "New Town");
    // Starting from 50 makes an accepted "90" visible.
    top->finances.fan_interest = 50;
    WM_TEXT_EDIT stray(0, 0, 40, 50, "90", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr,
                       CMD_EDIT_FAN_INTEREST, 0);
    page->handle_page(&stray, CMD_EDIT_FAN_INTEREST, 0);
    EXPECT_EQ(top->finances.fan_interest, 50);
    const int32_t park_id = top->park_id;
    page->handle_page(nullptr, CMD_EDIT_PARK, 0);
    EXPECT_EQ(top->park_id, park_id);
    // Online, the identity is the commissioner's too.
    database->world->online_league_mode = 1;
    page = show(top, TAB_OPTIONS);
    // An online user without commissioner rights has no editor grid, so type() would find no
    // entry. The command is sent with a control of the test's own instead.
    WM_TEXT_EDIT typed(0, 0, 40, 50, "Online Town", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr,
                       CMD_EDIT_NAME, 0);
    page->handle_page(&typed, CMD_EDIT_NAME, 0);
    // "New Town" is the name accepted offline above, so the same user and club are now refused
    // only because the league is online.
    EXPECT_EQ(std::string(top->name.c_str()), "New Town");
}

TEST_F(TeamEditorTest, EditBallparkOpensTheClubsParkOnScreen)
{
    user->set_commissioner_mode(true);
    top->park_id = park->park_id;
    TEAM_PAGE* page = show(top, TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    // The park page must be shown, not only made: a click that leaves the screen as it was
    // reads as a dead button.
    EXPECT_EQ(page->handle_page(nullptr, CMD_EDIT_BALLPARK, 0), WM_RESULT_SHOW_AREAS);
    EXPECT_NE(std::string(get_placeholder_text()).find("page 36"), std::string::npos) << get_placeholder_text();
}
} // namespace team_editor_tab_test
