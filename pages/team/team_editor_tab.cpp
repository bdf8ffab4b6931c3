// The team page's "Options & Ballpark" view (tab 3): the editor of the club's identity,
// nation and city, and for the commissioner its roster-AI switch, fans, market and
// finances; beside it the ballpark with its factors, distances and walls, whose list
// and buttons are the commissioner's. Every entry is stored the moment its control
// reports it: the identity entries on Enter, the numbers and money on every change.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/list_texts.h"
#include "util/name_text.h"
#include "util/number_texts.h"

using namespace team_page;

namespace team_editor_tab_impl
{
// Draws the editor and the ballpark as two grids side by side, and stores what their controls
// report. The tables below tie every caption to a command; create_team_editor_tab turns them into
// rows, and editor_command uses the same commands to find the field to change. Which rows appear
// depends on online mode and on the commissioner, and the handler checks these rights again before
// it writes. Values go straight into the team or park, after which identity and place changes ask
// for a rebuild so that the page reads them anew. register_team_editor_tab connects both halves to
// the team page.
constexpr int16_t ONE_COLUMN[1] = {1};
// The entries take the second column, three fifths of the width; the entry widths below are
// computed from the same share.
constexpr int16_t EDITOR_COLUMNS[2] = {2, 3};
constexpr int16_t WALL_COLUMNS[3] = {2, 1, 1};
constexpr int16_t NAME_LENGTH = 50;
constexpr int16_t PARK_NAME_LENGTH = 100;
// Counts parks put in the list, not parks looked at, so deleted ones do not use it up.
constexpr int32_t PARKS_LISTED = 1023;
// The aspect passed to is_computer_controlled when a parent club's control over rosters is
// checked.
constexpr int32_t ASPECT_ROSTER = 2;

// The identity entries: caption, command, the text they show.
struct IDENTITY_ROW
{
    const char* caption;
    int32_t command;
};
// The order must match the identity array in create_team_editor_tab, which supplies the texts. The
// static_assert there compares only the counts, so a swapped pair would go unnoticed and show one
// field's text under another's caption.
constexpr IDENTITY_ROW IDENTITY_ROWS[] = {
    {"City / Name", CMD_EDIT_NAME},
    {"Abbreviation", CMD_EDIT_ABBR},
    {"Nickname", CMD_EDIT_NICKNAME},
    {"Historical Team ID", CMD_EDIT_HISTORICAL_ID},
    {"Historical Franchise ID", CMD_EDIT_HISTORICAL_FRANCHISE_ID},
};

// The commissioner's number and money rows: caption, command, money or a number held to
// its range.
struct VALUE_ROW
{
    const char* caption;
    int32_t command;
    // Decides both ways of the conversion: money is shown with format_money and read with
    // parse_money, other rows are plain whole numbers.
    bool money;
    // Both limits are used for number rows only. Money is instead held to 0 or more when it is
    // stored.
    int32_t min;
    int32_t max;
};
// Rows appear in this order. A new one also needs a case in int16_field or int32_field, and for a
// 16-bit field its limits must fit into 16 bits, because the value is narrowed after it has been
// held to them.
constexpr VALUE_ROW VALUE_ROWS[] = {
    {"Fan Interest (1 - 100)", CMD_EDIT_FAN_INTEREST, false, 0, 100},
    {"Fan Interest Modifier", CMD_EDIT_FAN_MODIFIER, false, INT16_MIN, INT16_MAX},
    {"Fan Loyalty (0 - 10)", CMD_EDIT_FAN_LOYALTY, false, 0, 10},
    {"Market Size (0 - 20)", CMD_EDIT_MARKET, false, 0, 20},
    {"Cash", CMD_EDIT_CASH, true, 0, INT32_MAX},
    {"Budget", CMD_EDIT_BUDGET, true, 0, INT32_MAX},
    {"Media Contract", CMD_EDIT_MEDIA_CONTRACT, true, 0, INT32_MAX},
    {"Media Contract Years Left", CMD_EDIT_MEDIA_YEARS, false, 0, 100},
    {"Media Revenue This Year", CMD_EDIT_MEDIA_REVENUE, true, 0, INT32_MAX},
    {"Last Yr Merchandising Revenue", CMD_EDIT_MERCHANDISING, true, 0, INT32_MAX},
    {"Player Expenses", CMD_EDIT_PLAYER_EXPENSES, true, 0, INT32_MAX},
    {"Staff Expenses", CMD_EDIT_STAFF_EXPENSES, true, 0, INT32_MAX},
};

struct FACTOR_ROW
{
    const char* caption;
    // A pointer to member, so one loop can read a different factor of the same park in every row.
    double PARK::*factor;
};
// These eight rows fill grid rows 7 to 14, and the next title is fixed at row 15. A ninth factor
// would need that title and all rows after it moved.
constexpr FACTOR_ROW FACTOR_ROWS[] = {
    {"AVG Overall", &PARK::avg}, {"AVG LHB", &PARK::avg_l},           {"AVG RHB", &PARK::avg_r},
    {"Doubles", &PARK::d},       {"Triples", &PARK::t},               {"Home Runs Overall", &PARK::hr},
    {"Home Runs LHB", &PARK::hr_l}, {"Home Runs RHB", &PARK::hr_r},
};
// The index is also the one into the park's distances and wall_heights, from the left line to the
// right line.
constexpr const char* DIRECTIONS[7] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                       "Right-Center", "Right Field", "Right Line"};
// Indexed by the park's type, which the tab first holds to 0 to 2.
constexpr const char* PARK_TYPES[3] = {"Open Ballpark", "Dome", "Retractable Roof"};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

bool is_commissioner()
{
    // Without a database or a current manager the answer is no, so the restricted rows stay
    // hidden.
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

bool is_online()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

const VALUE_ROW* value_row(int32_t command)
{
    // Null means that the command belongs to no number or money row; editor_command then stores
    // nothing.
    for (const VALUE_ROW& row : VALUE_ROWS)
        if (row.command == command)
            return &row;
    return nullptr;
}

// The field a number or money row edits (the finances of the current or last season).
int32_t* int32_field(TEAM& team, int32_t command)
{
    // Returns the address inside the team, so showing and storing share one mapping from command
    // to field. Null stands for a command without a 32-bit field.
    switch (command)
    {
    case CMD_EDIT_CASH:
        return &team.finances.cash;
    case CMD_EDIT_BUDGET:
        return &team.finances.budget;
    case CMD_EDIT_MEDIA_CONTRACT:
        return &team.finances.media_contract;
    case CMD_EDIT_MEDIA_YEARS:
        return &team.finances.media_contract_expires;
    case CMD_EDIT_MEDIA_REVENUE:
        return &team.finances.media_revenue;
    // The one row that edits last season's finances; the others point into the current ones.
    case CMD_EDIT_MERCHANDISING:
        return &team.last_finances.merchandising_revenue;
    case CMD_EDIT_PLAYER_EXPENSES:
        return &team.finances.player_expenses;
    case CMD_EDIT_STAFF_EXPENSES:
        return &team.finances.staff_expenses;
    default:
        return nullptr;
    }
}

int16_t* int16_field(TEAM& team, int32_t command)
{
    // Kept apart from int32_field because these fields are 16 bits wide and cannot be written
    // through an int32_t pointer. A command should have a case in only one of the two, as this one
    // is asked first.
    switch (command)
    {
    case CMD_EDIT_FAN_INTEREST:
        return &team.finances.fan_interest;
    case CMD_EDIT_FAN_MODIFIER:
        return &team.finances.fan_modifier;
    case CMD_EDIT_FAN_LOYALTY:
        return &team.finances.fan_loyalty;
    case CMD_EDIT_MARKET:
        return &team.finances.market;
    default:
        return nullptr;
    }
}

std::string shown_value(TEAM& team, const VALUE_ROW& row)
{
    // A 16-bit field is never money, so it is written as a plain number at once. A command known
    // to neither function would show as 0.
    if (const int16_t* small = int16_field(team, row.command))
        return std::to_string(*small);
    const int32_t* field = int32_field(team, row.command);
    const int32_t value = field != nullptr ? *field : 0;
    return row.money ? db->format_money(value, true).c_str() : std::to_string(value);
}

const NATION* nation_of(int32_t id)
{
    // Searches the world's list by id from the front, passing over empty slots. Callers must
    // expect null, for instance when a club has no valid nation.
    if (db == nullptr || db->world == nullptr)
        return nullptr;
    for (int32_t i = 0; i < db->world->nations.count; ++i)
        if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]); n != nullptr && n->nation_id == id)
            return n;
    return nullptr;
}

// Every screen area builds again, so the title and the other areas show the new name
// or place at once.
void rebuild_every_area()
{
    // Only asks each area for a rebuild. Nothing happens while there is no page manager.
    if (app_page_manager != nullptr)
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
}

WM_LIST_BOX* new_list(int32_t command, int32_t width, int16_t row_height)
{
    // Two pixels lower than the grid row it sits in. The command comes back to
    // page_handle_callback and from there tells the entries apart.
    return new WM_LIST_BOX(0, 0, static_cast<int16_t>(width), static_cast<int16_t>(row_height - 2), 0, 0, nullptr,
                           -1, style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                           &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr,
                           nullptr, page_handle_callback, command, 0, nullptr);
}

WM_TEXT_EDIT* new_entry(int32_t command, const std::string& text, int32_t width, int16_t length, bool every_change)
{
    auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(width), length, text.c_str(), style("DIALOG_TEXT_EDIT"),
                                  page_handle_callback, command, 0);
    // With true, the callback runs at every change of the text; the number and money rows and the
    // ballpark's name use this, the identity entries do not.
    edit->notify_changes = every_change;
    return edit;
}

WM_GRID* new_grid(int16_t left, int16_t right, int16_t bottom, int16_t page_rows)
{
    // Starts with a single column for the title row; the callers switch to more columns as they go
    // on.
    auto* grid = new WM_GRID(left, 0, right, bottom, 1, ONE_COLUMN, page_rows, style("GRID_BLUE_LINES_FILL_LINES"),
                             style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    if (grid == nullptr)
        fatal_error("TEAM_PAGE::create_team_editor_tab - unable to create grid");
    grid->row_limit = -1;
    return grid;
}
} // namespace team_editor_tab_impl

namespace teti = team_editor_tab_impl;

// Reads what it can and never fails: "-12abc" gives -12, and "abc" counts as 0. The limits come
// last, so "150" with 0 to 100 gives 100, and a text without digits gives min when min is above 0.
// min must not exceed max.
int32_t parse_team_editor_number(const char* text, int32_t min, int32_t max)
{
    // Leading digits with an optional sign, in base 10 whatever the locale; a text
    // without them reads 0. Held to the field's range before it is narrowed.
    int64_t value = 0;
    bool negative = false;
    const char* p = text != nullptr ? text : "";
    // Only blanks are skipped, no tabs or other white space.
    while (*p == ' ')
        ++p;
    // Either sign is consumed, but only a minus is remembered.
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    // The value stops growing at 2147483648, so a very long row of digits cannot overflow the 64
    // bits. One above INT32_MAX is needed because its negative is exactly INT32_MIN.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = std::min<int64_t>(value * 10 + (*p - '0'), static_cast<int64_t>(INT32_MAX) + 1);
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, min, max));
}

bool team_editor_rows_shown(const TEAM& team)
{
    // Offline everyone gets the editor; in an online league only the commissioner does. Both the
    // tab and editor_command ask here, so that what is hidden is also refused.
    return !teti::is_online() || teti::is_commissioner();
}

bool team_editor_roster_ai_shown(const TEAM& team)
{
    if (!teti::is_commissioner())
        return false;
    // A club without a parent, or with a parent id that finds no team, is treated as independent
    // and shows the switch. It is hidden only where the parent's roster is run by the computer.
    const TEAM* parent = team.parent_team_id > 0 && db != nullptr ? db->get_team(team.parent_team_id) : nullptr;
    return parent == nullptr || !parent->is_computer_controlled(teti::ASPECT_ROSTER);
}

void TEAM_PAGE::create_team_editor_tab()
{
    if (team == nullptr || panel_frame == nullptr || db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // At least 1, because the height is divided by it for the number of rows.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    const int16_t XG = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Half the width without the gap: 1000 wide with a gap of 10 gives 495, and the right grid
    // begins at 505.
    const auto U = static_cast<int16_t>((W - XG) / 2);
    const auto page_rows = static_cast<int16_t>(std::max(1, H / R));
    const bool commissioner = teti::is_commissioner();
    // Three fifths of the grid, as in EDITOR_COLUMNS, less 8 pixels: 495 gives 297 - 8 = 289.
    const int32_t entry_width = U * 3 / 5 - 8;

    if (team_editor_rows_shown(*team))
    {
        WM_GRID* grid = teti::new_grid(0, U, static_cast<int16_t>(H - 1), page_rows);
        grid->new_cell_label(0, 0, translate("Team Editor (IMPORTANT: Hit ENTER after editing!)"),
                             teti::style("GRID_TITLE_LEFT"));
        const WM_STYLE_SET& label = teti::style("PANEL_PROFILE_LABEL");
        // Must follow the title cell, which uses the full width of the single column.
        grid->set_columns(2, teti::EDITOR_COLUMNS);
        int32_t row = 1;
        // Pointers to the team's own strings, in the order of IDENTITY_ROWS.
        const KWEL_STRING* identity[] = {&team->name, &team->abbr, &team->nickname, &team->historical_id,
                                         &team->historical_franchise_id};
        static_assert(std::size(identity) == std::size(teti::IDENTITY_ROWS));
        for (size_t i = 0; i < std::size(teti::IDENTITY_ROWS); ++i)
        {
            grid->new_cell_label(0, row, translate(teti::IDENTITY_ROWS[i].caption), label);
            grid->set_cell(1, row++,
                           teti::new_entry(teti::IDENTITY_ROWS[i].command, identity[i]->c_str(), entry_width,
                                           teti::NAME_LENGTH, false));
        }
        // The nations by name in a copy: the world's list keeps its order.
        grid->new_cell_label(0, row, translate("Nation"), label);
        WM_LIST_BOX* nations = teti::new_list(CMD_EDIT_NATION, entry_width, R);
        std::vector<const NATION*> sorted;
        if (db->world != nullptr)
            for (int32_t i = 0; i < db->world->nations.count; ++i)
                if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
                    sorted.push_back(n);
        // Compares the plain bytes of the names, so upper case sorts before lower case. Nations of
        // equal name keep the order of the world's list.
        std::stable_sort(sorted.begin(), sorted.end(), [](const NATION* a, const NATION* b)
                         { return std::string(a->name.c_str()) < b->name.c_str(); });
        // Filled before the selection below, which looks for the team's nation by its id.
        for (const NATION* n : sorted)
            nations->add_item(n->name.c_str(), n->nation_id);
        nations->select_value(team->nation_id, true);
        grid->set_cell(1, row++, nations);
        grid->new_cell_label(0, row, translate("City Search"), label);
        grid->set_cell(1, row++,
                       teti::new_entry(CMD_EDIT_CITY_SEARCH, city_text.c_str(), entry_width, teti::NAME_LENGTH, false));
        grid->new_cell_label(0, row, translate("Select Exact City"), label);
        WM_LIST_BOX* cities = teti::new_list(CMD_EDIT_CITY, entry_width, R);
        // Value 0 stands for no city and is what the handler stores when this line is picked.
        cities->add_item(translate("Select city"), 0);
        // Cities are offered only after a search, and only from the club's nation. Until then the
        // list holds just the line above.
        if (const NATION* nation = teti::nation_of(team->nation_id); nation != nullptr && city_text.length() > 0)
            for (int32_t i = 0; i < nation->cities.count; ++i)
                if (const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
                    city != nullptr && strcasecmp(city->name.c_str(), city_text.c_str()) == 0)
                    cities->add_item((std::string(city->name.c_str()) + ", " + city->region.c_str()).c_str(),
                                     city->city_id);
        cities->select_value(team->city_id, true);
        grid->set_cell(1, row++, cities);
        // A fixed place: the rows above end at 8, so row 9 stays blank, as does row 11 before the
        // commissioner's part.
        grid->new_cell_button(1, 10, translate("Edit team colors, logos and uniforms"),
                              teti::style("PANEL_BUTTON_SMALL"), page_handle_callback, CMD_COLOURS, 0,
                              WM_CLICK_RELEASE);
        if (commissioner)
        {
            // The commissioner's rows start at 12. With the roster switch in that row the values
            // begin at 14, without it at 13, since the extra step below is taken in both cases.
            row = 12;
            if (team_editor_roster_ai_shown(*team))
            {
                grid->new_cell_label(0, row, translate("Roster AI"), label);
                auto* box = new WM_CHECK_BOX(0, 0, teti::style("DIALOG_CHECK_BOX"),
                                             translate("Prevent any AI roster changes"), page_handle_callback,
                                             CMD_EDIT_ROSTER_AI, 0);
                box->set_checked(team->prevent_any_moves != 0);
                grid->set_cell(1, row++, box);
            }
            ++row;
            // These entries report every change, so a number is stored while it is still being
            // typed.
            for (const teti::VALUE_ROW& value : teti::VALUE_ROWS)
            {
                grid->new_cell_label(0, row, translate(value.caption), label);
                grid->set_cell(1, row++,
                               teti::new_entry(value.command, teti::shown_value(*team, value), entry_width,
                                               teti::NAME_LENGTH, true));
            }
        }
        panel_frame->add_object(grid, true);
    }

    // The ballpark, always.
    WM_GRID* park_grid = teti::new_grid(static_cast<int16_t>(U + XG), static_cast<int16_t>(W - 1),
                                        static_cast<int16_t>(H - 1), page_rows);
    park_grid->new_cell_label(0, 0, translate("Ballpark Info"), teti::style("GRID_TITLE_LEFT"));
    if (commissioner)
    {
        // The command matches the list in the handler, which accepts only an id that finds a park.
        WM_LIST_BOX* parks = teti::new_list(CMD_EDIT_PARK, park_grid->width - 8, R);
        for (int32_t i = 0, listed = 0; i < db->parks.count && listed < teti::PARKS_LISTED; ++i)
            if (const auto* p = static_cast<const PARK*>(db->parks.items[i]); p != nullptr && !p->deleted)
            {
                parks->add_item(p->name.c_str(), p->park_id);
                ++listed;
            }
        parks->select_value(team->park_id, true);
        park_grid->set_cell(0, 1, parks);
    }
    else
    {
        // Only the commissioner moves a club to another park: the others see its name.
        const PARK* own = db->get_park(team->park_id);
        park_grid->new_cell_label(0, 1, own != nullptr ? own->name.c_str() : "", teti::style("GRID_ENTRY_LEFT"));
    }
    // A club without a valid park gets only the title and the row above; everything below reads
    // from the park.
    if (PARK* park = db->get_park(team->park_id))
    {
        const WM_STYLE_SET& label = teti::style("PANEL_PROFILE_LABEL");
        const WM_STYLE_SET& value = teti::style("GRID_ENTRY_RIGHT");
        park_grid->set_columns(2, teti::EDITOR_COLUMNS);
        park_grid->new_cell_label(0, 2, translate("Ballpark Name"), label);
        // Sized from this grid's own width, with the same three fifths as the left side.
        WM_TEXT_EDIT* name = teti::new_entry(CMD_EDIT_PARK_NAME, park->name.c_str(), park_grid->width * 3 / 5 - 8,
                                             teti::PARK_NAME_LENGTH, true);
        // The same condition makes editor_command refuse the name, so change both together.
        // Offline, every user who controls the club may rename the park.
        name->enabled = !(teti::is_online() && !commissioner);
        park_grid->set_cell(1, 2, name);
        park_grid->new_cell_label(0, 3, translate("Type"), label);
        // Held to the three known types, so an odd stored value cannot read past the table.
        park_grid->new_cell_label(1, 3, translate(teti::PARK_TYPES[std::clamp<int16_t>(park->type, 0, 2)]), value);
        park_grid->new_cell_label(0, 4, translate("Surface"), label);
        park_grid->new_cell_label(1, 4, translate(park->turf ? "Artificial Turf" : "Grass"), value);
        park_grid->new_cell_label(0, 5, translate("Capacity"), label);
        park_grid->new_cell_label(1, 5, long_to_string_with_commas(park->capacity).c_str(), value);
        // Titles span one column, value rows use two and the walls three. Each switch has to come
        // before the first cell of the row it is meant for.
        park_grid->set_columns(1, teti::ONE_COLUMN);
        park_grid->new_cell_label(0, 6, translate("Ballpark Factors"), teti::style("GRID_TITLE_LEFT"));
        park_grid->set_columns(2, teti::EDITOR_COLUMNS);
        int32_t row = 7;
        for (const teti::FACTOR_ROW& factor : teti::FACTOR_ROWS)
        {
            park_grid->new_cell_label(0, row, translate(factor.caption), label);
            // Applies the row's member pointer to this park and shows the factor with three
            // decimals.
            park_grid->new_cell_label(1, row++, get_double_string(park->*factor.factor, 3).c_str(), value);
        }
        park_grid->set_columns(1, teti::ONE_COLUMN);
        park_grid->new_cell_label(0, 15, translate("Distances & Wall Heights"), teti::style("GRID_TITLE_LEFT"));
        park_grid->set_columns(3, teti::WALL_COLUMNS);
        park_grid->new_cell_label(0, 16, translate("Direction"), label);
        park_grid->new_cell_label(1, 16, translate("Distance"), label);
        park_grid->new_cell_label(2, 16, translate("Wall Height"), label);
        const WM_STYLE_SET& feet = teti::style("GRID_ENTRY_LEFT");
        // Seven directions fill rows 17 to 23, right below the column titles in row 16.
        for (int32_t d = 0; d < 7; ++d)
        {
            park_grid->new_cell_label(0, 17 + d, translate(teti::DIRECTIONS[d]), label);
            park_grid->new_cell_label(1, 17 + d, (std::to_string(park->distances[d]) + " ft").c_str(), feet);
            park_grid->new_cell_label(2, 17 + d, (std::to_string(park->wall_heights[d]) + " ft").c_str(), feet);
        }
    }
    panel_frame->add_object(park_grid, true);

    // Sits outside the grids in the bottom bar, so it does not depend on whether the club has a
    // valid park.
    if (commissioner)
    {
        panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, teti::style("PANEL_ACTION_BUTTON"),
                                                     translate("Edit Ballpark"), nullptr, page_handle_callback,
                                                     CMD_EDIT_BALLPARK, 0, 2));
        panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, teti::style("PANEL_ACTION_BUTTON"),
                                                     translate("Manage Team Colors, Logos and Textures"), nullptr,
                                                     page_handle_callback, CMD_COLOURS, 0, 2));
    }
}

namespace team_editor_tab_impl
{
bool is_editor_command(int32_t command)
{
    // Relies on the numeric order of the command constants, so inserting or renumbering one can
    // move it into or out of a range. The two commands excluded at the end are not the editor's,
    // and editor_command returns false for them.
    return (command >= CMD_EDIT_NAME && command <= CMD_EDIT_ABBR) || command == CMD_EDIT_HISTORICAL_FRANCHISE_ID ||
           (command >= CMD_EDIT_PARK && command <= CMD_EDIT_STAFF_EXPENSES && command != CMD_COLOURS &&
            command != CMD_EDIT_FINANCIALS);
}

// Commands of the editor: the right to control the club for every one, and commissioner
// mode besides for the ballpark and the commissioner's rows, as the tab shows them.
bool editor_command(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command, intptr_t, WM_RESULT_CODE* result)
{
    // False leaves result untouched and means that the command is not handled here. From the next
    // line on every path returns true, even where the change is refused, so the command counts as
    // dealt with.
    if (!is_editor_command(command) || page->get_drop_tab() != TAB_OPTIONS)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    // Asked before anything else is looked at, so no branch below can write to a club the user may
    // not act for.
    if (team == nullptr || db == nullptr || !current_user_may_act(team, command))
        return true;
    const bool commissioner = is_commissioner();
    // The identity rows are the club's own; the ballpark and the rows below them the
    // commissioner's.
    const bool identity = command <= CMD_EDIT_ABBR || command == CMD_EDIT_HISTORICAL_FRANCHISE_ID;
    // The ballpark's name is let through because it has a rule of its own further down: it is
    // closed to other users only in an online league.
    if (!identity && command >= CMD_EDIT_PARK && !commissioner && command != CMD_EDIT_PARK_NAME)
        return true;
    if (identity && !team_editor_rows_shown(*team))
        return true;
    if (command == CMD_EDIT_PARK_NAME && is_online() && !commissioner)
        return true;
    // A sender of another kind gives null, so each case tests the one it needs before using it.
    const auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
    const auto* list = dynamic_cast<WM_LIST_BOX*>(sender);
    // A copy of the text, independent of the entry from here on.
    const std::string typed = edit != nullptr ? edit->text.c_str() : "";
    switch (command)
    {
    case CMD_EDIT_NAME:
    case CMD_EDIT_ABBR:
    case CMD_EDIT_NICKNAME:
    case CMD_EDIT_HISTORICAL_ID:
    case CMD_EDIT_HISTORICAL_FRANCHISE_ID:
    {
        // An empty entry is ignored, so none of these identity texts can be cleared from here.
        if (edit == nullptr || typed.empty())
            return true;
        // A refused text is reported and the field keeps its old value.
        if (!is_acceptable_name_text(typed.c_str()))
        {
            page->message_box_ok_help(translate("Error!"), translate(get_refused_name_text_message()), 0);
            return true;
        }
        // A reference to the chosen field, so the single assignment below writes into the team
        // itself.
        KWEL_STRING& field = command == CMD_EDIT_NAME             ? team->name
                             : command == CMD_EDIT_ABBR           ? team->abbr
                             : command == CMD_EDIT_NICKNAME       ? team->nickname
                             : command == CMD_EDIT_HISTORICAL_ID ? team->historical_id
                                                                  : team->historical_franchise_id;
        field = typed.c_str();
        rebuild_every_area();
        return true;
    }
    case CMD_EDIT_NATION:
        // An id that finds no nation is ignored. The city stays as it was until the user searches
        // or selects one.
        if (list == nullptr || nation_of(static_cast<int32_t>(list->selected_value)) == nullptr)
            return true;
        team->nation_id = static_cast<int32_t>(list->selected_value);
        rebuild_every_area();
        return true;
    case CMD_EDIT_CITY_SEARCH:
        if (edit == nullptr)
            return true;
        // Kept on the page, because the recreated tab reads it to fill the list of cities. If two
        // cities bear the name, the loop runs on to the second, and the user can then pick the
        // first from that list.
        page->city_text = typed.c_str();
        // The last city of that exact name in the nation's list; none: the city stays.
        if (const NATION* nation = nation_of(team->nation_id))
            for (int32_t i = 0; i < nation->cities.count; ++i)
                if (const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
                    city != nullptr && typed == city->name.c_str())
                    team->city_id = city->city_id;
        *result = WM_RESULT_RECREATE_PAGE;
        return true;
    case CMD_EDIT_CITY:
        if (list == nullptr)
            return true;
        // "Select city" stores 0, and a negative selection is stored as 0 as well.
        team->city_id = std::max<int32_t>(0, static_cast<int32_t>(list->selected_value));
        rebuild_every_area();
        return true;
    case CMD_EDIT_PARK:
        // Checked before storing, so the club cannot be given a park that does not exist.
        if (list == nullptr || db->get_park(static_cast<int32_t>(list->selected_value)) == nullptr)
            return true;
        team->park_id = static_cast<int32_t>(list->selected_value);
        rebuild_every_area();
        return true;
    case CMD_EDIT_ROSTER_AI:
        // Stored as 1 or 0. No rebuild is requested, as the box already shows its new state.
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(sender))
            team->prevent_any_moves = box->checked ? 1 : 0;
        return true;
    case CMD_EDIT_PARK_NAME:
        // Changes the park itself, so any other club with the same park id gets the new name too.
        // This entry reports every change, and no rebuild is requested that would replace it
        // during typing.
        if (PARK* park = db->get_park(team->park_id); park != nullptr && edit != nullptr)
            park->name = typed.c_str();
        return true;
    case CMD_EDIT_BALLPARK:
        // The park page opens on top and must be shown, or the click looks like nothing.
        if (open_page_with_values(36, &team->park_id, 1))
            *result = WM_RESULT_SHOW_AREAS;
        return true;
    default:
        break;
    }
    // Commands without a case above arrive here and must be rows of VALUE_ROWS; others end without
    // a change.
    const VALUE_ROW* row = value_row(command);
    if (row == nullptr || edit == nullptr)
        return true;
    if (row->money)
    {
        KWEL_STRING text(typed.c_str());
        // A negative amount is stored as 0, so money fields do not drop below zero through the
        // editor.
        const int32_t amount = std::max(0, db->parse_money(text));
        if (int32_t* field = int32_field(*team, command))
            *field = amount;
        return true;
    }
    // Held to the row's limits first, which is what allows the narrowing below: 99999 as market
    // size becomes 20 and fits into 16 bits.
    const int32_t value = parse_team_editor_number(typed.c_str(), row->min, row->max);
    // The 16-bit fields are tried first, as in shown_value. The media contract's years are the one
    // plain number that lands in the 32-bit branch.
    if (int16_t* small = int16_field(*team, command))
        *small = static_cast<int16_t>(value);
    else if (int32_t* field = int32_field(*team, command))
        *field = value;
    return true;
}
} // namespace team_editor_tab_impl

// Until this has run, the team page knows neither the builder for this tab nor the handler for its
// commands.
void register_team_editor_tab()
{
    // The lambda captures nothing; the page to build is passed in on each call.
    register_team_tab_builder(TAB_OPTIONS, [](TEAM_PAGE* page) { page->create_team_editor_tab(); });
    register_team_command_handler(teti::editor_command);
}
