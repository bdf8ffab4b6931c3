/*
 * Lets a manager choose which places of a league qualify for the playoffs, how the rounds are
 * played and who meets whom in the first round. The upper page holds a check box per place, the
 * lower page the bracket. Most controls write at once into the league's playoffs through
 * handle_callback, while the first-round pairing is kept in team_refs and bracket_slots until
 * Confirm stores it. A changed place or matchup mode runs compute_matchups, which makes both anew.
 * Callbacks do not rebuild a page themselves: they set a flag, and monitor does the work on its
 * next pass.
 */
#include "dialogs/league/playoff_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/message_box.h"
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
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace playoff_dialog_impl
{
constexpr int16_t WIDTH = 800;
constexpr int16_t HEIGHT = 724;
// Serves both as the limit given to the round name field and as the byte limit applied when the
// name is stored.
constexpr int32_t NAME_LENGTH = 50;
// Fills byte2 of a wild card, where a division place has 1, 2 and so on. What marks a wild card
// for sorting and labelling is byte3, which is therefore tested before byte2.
constexpr uint8_t WILD_CARD_PLACE = 255;

// One series length with its patterns. A pattern's index in the array is the number stored in
// home_field_pattern, so inserting or reordering patterns changes the meaning of stored values.
// Unused entries at the end are null, since aggregate initialization fills up the array.
struct LENGTH_ROW
{
    int32_t length;
    const char* caption;
    std::array<const char*, 7> patterns;
};
// The series lengths a round may have and the home/away patterns of each, by number.
constexpr LENGTH_ROW lengths[] = {
    {1, "Best Of One", {"1"}},
    {3, "Best Of Three", {"3 home, 0 away", "1 away, 2 home", "1 home, 1 away, 1 home"}},
    {5,
     "Best Of Five",
     {"5 home, 0 away", "1 away, 4 home", "2 away, 3 home", "2 home, 2 away, 1 home", "1 home, 2 away, 2 home"}},
    {7,
     "Best Of Seven",
     {"7 home, 0 away", "2 away, 5 home", "3 away, 4 home", "2 home, 3 away, 2 home", "1 home, 3 away, 3 home",
      "3 home, 3 away, 1 home", "2 h, 2 a, 1 h, 1 a, 1 h"}},
    {9,
     "Best Of Nine",
     {"9 home, 0 away", "2 away, 7 home", "4 away, 5 home", "3 home, 4 away, 2 home", "4 home, 4 away, 1 home",
      "2 h, 3 a, 2 h, 1 a, 1 h", "2 h, 2 a, 2 h, 2 a, 1 h"}},
};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Falls back to 20 when the skin gives zero or a negative number, so grid rows and buttons keep a
// usable height.
int16_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return static_cast<int16_t>(r > 0 ? r : 20);
}

// A power of two has a single bit set, and subtracting 1 clears it: 8 & 7 is 0, but 6 & 5 is 4.
// Zero is refused by the first test. 1 passes and leads to a bracket of no rounds.
bool is_power_of_two(int32_t n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// The number of rounds for n teams: 8 goes to 4, 2 and 1, so 3. The division is exact because
// compute_matchups lets only powers of two get here; 1 gives 0.
int32_t count_halvings(int32_t n)
{
    int32_t rounds = 0;
    while (n > 1)
    {
        n /= 2;
        ++rounds;
    }
    return rounds;
}

// Outside online leagues every manager may change the playoffs; in one only the
// commissioner, as the game setup page that opens the dialog asks.
bool may_edit(const DATABASE* database)
{
    // No database or no world counts as playing offline, so editing is allowed.
    if (database == nullptr || database->world == nullptr || database->world->online_league_mode == 0)
        return true;
    // In an online league a missing current manager means no right to edit.
    return database->current_manager != nullptr && database->current_manager->is_commissioner();
}

// All lists of the dialog share one callback and are told apart by their command number. The
// caller owns the new list until a grid cell takes it, and deletes it when set_cell returns null.
WM_LIST_BOX* make_list(PLAYOFF_DIALOG* dialog, int32_t command, int16_t height)
{
    return new WM_LIST_BOX(0, 0, 0, height, 0, 0, nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"),
                           style("DIALOG_LIST_BOX_POPUP"), 0, &style("DIALOG_LIST_BOX_ITEM"),
                           &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           PLAYOFF_DIALOG::handle_callback, reinterpret_cast<intptr_t>(dialog), command, nullptr);
}

// A cell holding a one-pixel rule across its middle: between the rounds' headers and
// their slots, and between consecutive series.
void add_rule(WM_GRID* grid, int16_t column, int32_t row)
{
    // The label is the carrier of the line. If the grid gives no cell, the rule is left out and
    // the rest of the page is unaffected.
    WM_SCRIPT* label = grid->new_cell_label(column, row, "", style("GRID_ENTRY"));
    if (label == nullptr)
        return;
    const auto middle = static_cast<int16_t>(label->height / 2);
    label->add_object(
        APP_FRAMEWORK::create_blue_background(0, middle, static_cast<int16_t>(label->width > 0 ? label->width - 1 : 0),
                                              middle),
        true);
}

// The order of the references before pairing: by sub-league; by position the division
// places (every first place, then every second ...) before the wild cards in their
// order; by seeding the seeds. Equal references keep their scan order.
bool comes_before(const PLAYOFF_TEAM_REF& a, const PLAYOFF_TEAM_REF& b, bool seeded)
{
    // The sub-league comes first in both modes. compute_matchups relies on this when it gives the
    // first half of the sorted references to sub-league 0 and the second half to sub-league 1.
    if (a.byte0 != b.byte0)
        return a.byte0 < b.byte0;
    if (seeded)
        return a.value < b.value;
    const bool a_wild = a.byte3 != 0;
    const bool b_wild = b.byte3 != 0;
    if (a_wild != b_wild)
        return !a_wild;
    // Both references are of the same kind here, so comparing one's kind is enough. Two first
    // places of different divisions compare equal, and the stable sort leaves them in division
    // order.
    return a_wild ? a.byte3 < b.byte3 : a.byte2 < b.byte2;
}
} // namespace playoff_dialog_impl

namespace pdi = playoff_dialog_impl;

// The position of a text in the result is its pattern number, which holds because the null entries
// stand at the end of a row. A length that is not in the table gives an empty list, and
// handle_callback uses that to refuse unknown lengths.
std::vector<const char*> get_playoff_pattern_texts(int32_t length)
{
    std::vector<const char*> texts;
    for (const pdi::LENGTH_ROW& row : pdi::lengths)
        if (row.length == length)
            for (const char* text : row.patterns)
                if (text != nullptr)
                    texts.push_back(text);
    return texts;
}

// Builds the text of a first-round choice, such as "AL Seed #3", "AL WC #1" or "AL Ea #2". The
// tests go from seed to wild card to division place: a wild card has 255 in byte2 and would be
// shown as #255 if it reached the last form.
std::string make_playoff_team_label(const LEAGUE& league, const PLAYOFF_TEAM_REF& reference)
{
    const SUB_LEAGUE* sub = league.get_sub_league(reference.byte0);
    std::string label = sub != nullptr && sub->abbr.c_str() != nullptr ? sub->abbr.c_str() : "";
    if (reference.value > 0)
        return label + " Seed #" + std::to_string(reference.value);
    if (reference.byte3 != 0)
        return label + " WC #" + std::to_string(reference.byte3);
    label += " ";
    // An index past the division list gives no division; the label then has the place without any
    // letters.
    const DIVISION* division =
        sub != nullptr && reference.byte1 < sub->divisions.count
            ? static_cast<const DIVISION*>(sub->divisions.items[reference.byte1])
            : nullptr;
    // The first two letters of every word of the division's name: "East" gives "Ea".
    const std::string name = division != nullptr && division->name.c_str() != nullptr ? division->name.c_str() : "";
    size_t at = 0;
    while (at < name.size())
    {
        while (at < name.size() && name[at] == ' ')
            ++at;
        size_t end = at;
        while (end < name.size() && name[end] != ' ')
            ++end;
        // A word of one letter gives just that letter. Words are joined without a space, so "North
        // East" becomes "NoEa". After trailing spaces the piece is empty and the loop ends.
        label += name.substr(at, std::min<size_t>(2, end - at));
        at = end;
    }
    return label + " #" + std::to_string(reference.byte2);
}

// Keeps the league's id and not its pointer, so later calls look the league up afresh. A null
// league becomes id 0, for which get_league gives null.
PLAYOFF_DIALOG::PLAYOFF_DIALOG(LEAGUE* league, DATABASE* owner)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, pdi::WIDTH, pdi::HEIGHT, translate("Customize Playoffs"), nullptr, 0,
                  false),
      league_id(league != nullptr ? league->league_id : 0), database(owner)
{
    // -1 marks a bracket slot without a team; other values are indexes into team_refs.
    bracket_slots.fill(-1);
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : pdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : pdi::HEIGHT;
    // Confirm takes the left third of the width and Reset & Cancel the right third, with the
    // middle left free.
    const auto q = static_cast<int16_t>(W / 3);
    const int16_t e = pdi::row_height();
    const auto y = static_cast<int16_t>(H - 28);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    reset_button = new WM_BUTTON(static_cast<int16_t>(W - q), y, static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(y + e), skin.get_style_set("DIALOG_BUTTON_CANCEL"),
                                 translate("Reset & Cancel"), nullptr, handle_callback, self, RESET_COMMAND,
                                 WM_CLICK_RELEASE);
    add_object(reset_button, true);
    confirm_button = new WM_BUTTON(0, y, q, static_cast<int16_t>(y + e), skin.get_style_set("DIALOG_BUTTON_ACKNOWLEDGE"),
                                   translate("Confirm"), nullptr, handle_callback, self, CONFIRM_COMMAND,
                                   WM_CLICK_RELEASE);
    add_object(confirm_button, true);
    qualifier_page = new WM_SCRIPT(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H / 3),
                                   skin.get_style_set("BLANK"), "");
    add_object(qualifier_page, true);
    // The bracket starts 4 pixels below the upper third and ends at H - 34, which leaves 6 pixels
    // above the buttons at H - 28.
    bracket_page = new WM_SCRIPT(0, static_cast<int16_t>(H / 3 + 4), static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(H - 34), skin.get_style_set("BLANK"), "");
    add_object(bracket_page, true);
    // Without a league the bracket is not built, but both buttons are already in place, and
    // handle_callback still closes the dialog for them.
    if (!setup_qualifiers())
    {
        error_msgbox("PLAYOFF_DIALOG::PLAYOFF_DIALOG - unable to setup");
        return;
    }
    // The result of setup_bracket is the permission to confirm: it is false as long as the number
    // of qualified teams is not a power of two.
    confirm_button->set_enabled(setup_bracket());
}

PLAYOFF_DIALOG::~PLAYOFF_DIALOG() = default;

LEAGUE* PLAYOFF_DIALOG::get_league() const
{
    return database != nullptr && league_id > 0 ? database->get_league(league_id) : nullptr;
}

// One row per division, and one more for wild cards if the sub-league has more teams than
// divisions. 14 teams in 3 divisions give 4 rows; 3 teams in 3 divisions give 3. An unknown
// sub-league has none.
int32_t PLAYOFF_DIALOG::count_rows(int32_t sub_league) const
{
    const LEAGUE* league = get_league();
    const SUB_LEAGUE* sub = league != nullptr ? league->get_sub_league(sub_league) : nullptr;
    if (sub == nullptr)
        return 0;
    // Past the table's 50 division rows the rest are not offered; the wild-card row
    // still follows them.
    const int32_t divisions = std::min(sub->divisions.count, MAX_ROWS - 1);
    return league->count_teams(sub_league) > sub->divisions.count ? divisions + 1 : divisions;
}

// How many boxes a row offers: the teams of the division, or for the wild-card row the teams left
// when each division has sent one (14 teams in 3 divisions leave 11), held to MAX_PLACES.
// handle_callback checks decoded commands against the same limits, so the boxes shown and the
// commands accepted agree.
int32_t PLAYOFF_DIALOG::count_places(int32_t sub_league, int32_t row) const
{
    const LEAGUE* league = get_league();
    const SUB_LEAGUE* sub = league != nullptr ? league->get_sub_league(sub_league) : nullptr;
    if (sub == nullptr || row < 0 || row >= count_rows(sub_league))
        return 0;
    const int32_t divisions = std::min(sub->divisions.count, MAX_ROWS - 1);
    int32_t places = 0;
    if (row < divisions)
    {
        const auto* division = static_cast<const DIVISION*>(sub->divisions.items[row]);
        places = division != nullptr ? division->teams.count : 0;
    }
    else
        places = league->count_teams(sub_league) - sub->divisions.count;
    return std::clamp(places, 0, MAX_PLACES);
}

bool PLAYOFF_DIALOG::setup_qualifiers()
{
    qualifier_page->remove_all_objects(false, true);
    // Cleared before the league is looked up, so an early return leaves no pointer to the grid
    // just removed.
    qualifier_grid = nullptr;
    LEAGUE* league = get_league();
    if (league == nullptr)
        return false;
    const int16_t one[1] = {1};
    const int16_t four[4] = {1, 1, 1, 1};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(qualifier_page->width - 1),
                             static_cast<int16_t>(qualifier_page->height - 1), pdi::row_height(), 1, one,
                             pdi::style("GRID_BLUE_LINES_FILL_LINES"), pdi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& label = pdi::style("PANEL_PROFILE_LABEL");
    grid->new_cell_label(0, 0, translate("Please select the teams which quality for the playoffs:"), label);
    grid->set_columns(4, four);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int32_t s = 0; s < PLAYOFF_SLOT_TABLES; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr)
            continue;
        // Each sub-league has two of the four grid columns: 0 and 1 for the first, 2 and 3 for the
        // second.
        const auto left = static_cast<int16_t>(2 * s);
        grid->new_cell_label(left, 1, sub->name.c_str() != nullptr ? sub->name.c_str() : "", label);
        const int32_t divisions = std::min(sub->divisions.count, MAX_ROWS - 1);
        const int32_t rows = count_rows(s);
        // Rows in pairs, side by side; a band is as tall as its taller column.
        int32_t band_top = 2;
        // Example with 4, 3 and 5 places: the first two headings stand in row 2 and the band ends
        // at max(2 + 4 + 1, 2 + 3 + 1) = 7, so the third heading goes to row 7. The band moves on
        // at even rows only, which keeps a pair level.
        int32_t band_bottom = 2;
        for (int32_t d = 0; d < rows; ++d)
        {
            if (d % 2 == 0 && d > 0)
                band_top = band_bottom;
            const auto column = static_cast<int16_t>(left + d % 2);
            const DIVISION* division =
                d < divisions ? static_cast<const DIVISION*>(sub->divisions.items[d]) : nullptr;
            const char* heading = d < divisions ? (division != nullptr && division->name.c_str() != nullptr
                                                       ? division->name.c_str()
                                                       : "")
                                                : "Wildcards";
            grid->new_cell_label(column, band_top, heading, label);
            const int32_t places = count_places(s, d);
            for (int32_t p = 1; p <= places; ++p)
            {
                // Packs sub-league, row and place into the command number; the units digit stays
                // 0. Place 3 of row 2 in sub-league 1 is 10 + 200 + 20000 = 20210 above
                // QUALIFIER_COMMAND. handle_callback takes it apart with the same factors, so both
                // have to change together.
                const int32_t command = QUALIFIER_COMMAND + 10 * s + 100 * d + 10000 * (p - 1);
                auto* box = new WM_CHECK_BOX(0, 0, pdi::style("DIALOG_CHECK_BOX"),
                                             get_ordinal_number_string(p).c_str(), handle_callback, self, command);
                box->set_checked(league->playoffs.custom_playoff_slots[s][d][p - 1] != 0);
                // A box the grid did not take has no other owner and is deleted here.
                if (grid->set_cell(column, band_top + p, box) == nullptr)
                    delete box;
            }
            band_bottom = std::max(band_bottom, band_top + places + 1);
        }
    }
    qualifier_page->add_object(grid, true);
    qualifier_grid = grid;
    return true;
}

// Builds the lower page from the league's settings and the dialog's pairing, and returns whether
// Confirm may be used. The pairing is read as it stands, so compute_matchups has to run before
// this after a change of qualifiers or mode.
bool PLAYOFF_DIALOG::setup_bracket()
{
    bracket_page->remove_all_objects(false, true);
    bracket_grid = nullptr;
    LEAGUE* league = get_league();
    const int16_t one[1] = {1};
    const int16_t e = pdi::row_height();
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(bracket_page->width - 1),
                             static_cast<int16_t>(bracket_page->height - 1), e, 1, one,
                             pdi::style("GRID_BLUE_FILL_LINES"), pdi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    bracket_page->add_object(grid, true);
    bracket_grid = grid;
    if (league == nullptr)
        return false;
    const int32_t n = league->count_custom_playoff_slots(-1);
    grid->new_cell_label(0, 0, (std::to_string(n) + translate(" Teams qualify for the playoffs.")).c_str(),
                         pdi::style("GRID_ENTRY_LEFT"));
    // The page then shows just the count and this notice, and Confirm goes off. The places ticked
    // so far are already in the league and stay there.
    if (!pdi::is_power_of_two(n))
    {
        grid->new_cell_label(0, 1,
                             translate("The number of qualified teams has to be a power of two (i.e. 4, 8, 16,...)!"),
                             pdi::style("PANEL_PROFILE_LABEL"));
        return false;
    }
    LEAGUE_PLAYOFFS& playoffs = league->playoffs;
    const int16_t three[3] = {2, 1, 3};
    grid->set_columns(3, three);
    // Once compute_matchups has filled the list this is skipped, otherwise the stored pairing
    // would be added to the new one.
    if (team_refs.empty())
    {
        // The bracket the league holds, as the dialog opens on it.
        for (int32_t k = 0; k < n / 2 && k < PLAYOFF_SERIES_ROWS; ++k)
            for (const PLAYOFF_TEAM_REF& stored : playoffs.custom_playoff_series[k][0])
                if (stored.value != 0 || stored.byte2 != 0 || stored.byte3 != 0)
                {
                    // Slot and reference get the same index, so the slot has to be set before
                    // push_back changes the size. Blank entries are passed over. Sub-league and
                    // division index are not part of the test for blank, since 0 is a real value
                    // for both.
                    bracket_slots[team_refs.size()] = static_cast<int16_t>(team_refs.size());
                    team_refs.push_back(stored);
                }
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid->new_cell_label(0, 1, translate("First round matchups determined by:"), pdi::style("PANEL_PROFILE_LABEL"));
    WM_LIST_BOX* mode = pdi::make_list(this, MODE_COMMAND, e);
    mode->add_item(translate("Position"), 0);
    mode->add_item(translate("Seeding"), 1);
    mode->select_value(playoffs.matchup_mode[0], true);
    if (grid->set_cell(1, 1, mode) == nullptr)
        delete mode;

    // The limit keeps j inside the per-round settings and inside the command ranges, which
    // handle_callback accepts for PLAYOFF_ROUNDS rounds.
    const int32_t rounds = std::min<int32_t>(playoffs.max_round, PLAYOFF_ROUNDS);
    if (rounds <= 0)
        return true;
    std::vector<int16_t> weights(static_cast<size_t>(rounds), 1);
    grid->set_columns(static_cast<int16_t>(rounds), weights.data());
    std::vector<std::string> labels;
    labels.reserve(team_refs.size());
    for (const PLAYOFF_TEAM_REF& reference : team_refs)
        labels.push_back(make_playoff_team_label(*league, reference));
    for (int32_t j = 0; j < rounds; ++j)
    {
        const auto column = static_cast<int16_t>(j);
        const char* name = playoffs.round_names[j].c_str();
        auto* edit = new WM_TEXT_EDIT(0, 0, 0, pdi::NAME_LENGTH, name != nullptr ? name : "",
                                      pdi::style("DIALOG_TEXT_EDIT"), handle_callback, self, ROUND_NAME_COMMAND + j);
        // The name reaches round_names through the field's callback alone; Confirm does not read
        // the fields.
        edit->notify_changes = true;
        if (grid->set_cell(column, 3, edit) == nullptr)
            delete edit;
        WM_LIST_BOX* length = pdi::make_list(this, LENGTH_COMMAND + j, e);
        // The item value is the length itself (1, 3, 5, 7 or 9), the number best_of holds, not the
        // row index.
        for (const pdi::LENGTH_ROW& row : pdi::lengths)
            length->add_item(translate(row.caption), row.length);
        length->select_value(playoffs.best_of[j], true);
        if (grid->set_cell(column, 4, length) == nullptr)
            delete length;
        WM_LIST_BOX* pattern = pdi::make_list(this, PATTERN_COMMAND + j, e);
        // The choices depend on the round's length, which is why a new length asks for a rebuild
        // of the page.
        const std::vector<const char*> patterns = get_playoff_pattern_texts(playoffs.best_of[j]);
        for (size_t p = 0; p < patterns.size(); ++p)
            pattern->add_item(translate(patterns[p]), static_cast<int32_t>(p));
        pattern->select_value(playoffs.home_field_pattern[j], true);
        if (grid->set_cell(column, 5, pattern) == nullptr)
            delete pattern;
        pdi::add_rule(grid, column, 6);

        // Round j has n / 2^j slots, set twice as far apart as in the round before. With 8 teams
        // the first round uses rows 7, 9, 11 to 21, the second 8, 12, 16 and 20, the third 10 and
        // 18, so each slot stands midway between the two that lead to it.
        const int32_t step = 1 << j;
        const int32_t slots = n / step;
        for (int32_t l = 0; l < slots; ++l)
        {
            const int32_t row = 6 + step + l * 2 * step;
            WM_LIST_BOX* slot = pdi::make_list(this, SLOT_COMMAND + l, static_cast<int16_t>(e - 2));
            // Teams can be chosen in the first round only. Later rounds show empty, disabled
            // lists, so repeating the slot commands in their columns causes no mix-up.
            if (j == 0)
            {
                for (size_t i = 0; i < labels.size(); ++i)
                    slot->add_item(labels[i].c_str(), static_cast<int32_t>(i));
                slot->select_value(bracket_slots[static_cast<size_t>(l)], true);
            }
            else
                slot->set_enabled(false);
            if (grid->set_cell(column, row, slot) == nullptr)
                delete slot;
            // After the second slot of a series the rule goes halfway to the next slot; the last
            // series has none below it.
            if (l % 2 == 1 && l + 1 < slots)
                pdi::add_rule(grid, column, row + step);
        }
    }
    return true;
}

// Makes the references and the first-round pairing anew from the ticked places and the matchup
// mode. Teams placed by hand are lost in doing so. It shows nothing itself: callers set
// rebuild_bracket afterwards.
void PLAYOFF_DIALOG::compute_matchups()
{
    LEAGUE* league = get_league();
    if (league == nullptr)
        return;
    LEAGUE_PLAYOFFS& playoffs = league->playoffs;
    const int32_t n = league->count_custom_playoff_slots(-1);
    if (!pdi::is_power_of_two(n))
    {
        // References and slots keep their old contents here. They do not show, because
        // setup_bracket stops at the same test and turns Confirm off.
        playoffs.max_round = 0;
        return;
    }
    playoffs.max_round = static_cast<uint16_t>(pdi::count_halvings(n));
    for (auto& row : playoffs.custom_playoff_series)
        for (auto& cell : row)
            cell[0] = cell[1] = PLAYOFF_TEAM_REF();
    // The slots hold indexes into team_refs, so the two have to be emptied together.
    bracket_slots.fill(-1);
    team_refs.clear();

    const bool seeded = playoffs.matchup_mode[0] != 0;
    // Runs on from the first sub-league to the second: with four qualifiers in each, the second
    // has seeds 5 to 8. Numbers follow the scan, row by row and place by place within a row.
    int16_t seed = 0;
    for (int32_t s = 0; s < PLAYOFF_SLOT_TABLES; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        const int32_t divisions = sub != nullptr ? std::min(sub->divisions.count, MAX_ROWS - 1) : 0;
        for (int32_t row = 0; row < PLAYOFF_SLOT_ROWS; ++row)
            for (int32_t p = 0; p < PLAYOFF_ROUNDS; ++p)
            {
                if (playoffs.custom_playoff_slots[s][row][p] == 0)
                    continue;
                PLAYOFF_TEAM_REF reference;
                reference.byte0 = static_cast<uint8_t>(s);
                if (seeded)
                    reference.value = ++seed;
                else if (row < divisions)
                {
                    reference.byte1 = static_cast<uint8_t>(row);
                    // Stored from 1 up, because a zero in value, byte2 and byte3 together means a
                    // blank entry.
                    reference.byte2 = static_cast<uint8_t>(p + 1);
                }
                else
                {
                    // The index just past the last division, the same row in which the qualifier
                    // page keeps its wild cards.
                    reference.byte1 = static_cast<uint8_t>(divisions);
                    reference.byte2 = pdi::WILD_CARD_PLACE;
                    reference.byte3 = static_cast<uint8_t>(p + 1);
                }
                team_refs.push_back(reference);
            }
    }
    // By position, two divisions with two places each and one wild card are scanned as A1, A2, B1,
    // B2, WC and sorted to A1, B1, A2, B2, WC. Seeds are already in order.
    std::stable_sort(team_refs.begin(), team_refs.end(),
                     [seeded](const PLAYOFF_TEAM_REF& a, const PLAYOFF_TEAM_REF& b)
                     { return pdi::comes_before(a, b, seeded); });

    // The limit keeps the slot indexes below inside bracket_slots.
    const auto count = static_cast<int32_t>(std::min<size_t>(team_refs.size(), MAX_SLOTS));
    // Highest against lowest; from four series on the second and the last change places,
    // so the two best meet only in the final.
    auto pair_half = [&](int32_t first_ref, int32_t size, int32_t first_slot)
    {
        // Eight references from 0 pair as 0-7, 1-6, 2-5, 3-4; the exchange below turns this into
        // 0-7, 3-4, 2-5, 1-6. References 0 and 1 are then in different halves. With four there are
        // two series, 0-3 and 1-2, and nothing is exchanged.
        const int32_t series = size / 2;
        for (int32_t i = 0; i < series; ++i)
        {
            bracket_slots[static_cast<size_t>(first_slot + 2 * i)] = static_cast<int16_t>(first_ref + i);
            bracket_slots[static_cast<size_t>(first_slot + 2 * i + 1)] =
                static_cast<int16_t>(first_ref + size - 1 - i);
        }
        if (series >= 4)
        {
            std::swap(bracket_slots[static_cast<size_t>(first_slot + 2)],
                      bracket_slots[static_cast<size_t>(first_slot + 2 * (series - 1))]);
            std::swap(bracket_slots[static_cast<size_t>(first_slot + 3)],
                      bracket_slots[static_cast<size_t>(first_slot + 2 * (series - 1) + 1)]);
        }
    };
    // With equal numbers each sub-league fills its own half of the bracket, so the two meet in the
    // last round only. For 8 teams slots 0 to 3 get 0-3 and 1-2, slots 4 to 7 get 4-7 and 5-6. Two
    // teams are kept out: halves of one reference make no series and would leave the slots empty.
    if (league->sub_leagues.count == 2 && league->count_custom_playoff_slots(0) == league->count_custom_playoff_slots(1) &&
        n > 2)
    {
        pair_half(0, count / 2, 0);
        pair_half(count / 2, count / 2, count / 2);
    }
    else if (count == 2)
    {
        bracket_slots[0] = 0;
        bracket_slots[1] = 1;
    }
    else
        pair_half(0, count, 0);
}

WM_RESULT_CODE PLAYOFF_DIALOG::monitor()
{
    // Rebuilding removes the controls of a page, so it waits for this pass instead of happening
    // while one of them is still inside its callback. The flag is cleared first, and several
    // changes before a pass cost one rebuild.
    if (rebuild_qualifiers)
    {
        rebuild_qualifiers = false;
        setup_qualifiers();
    }
    if (rebuild_bracket)
    {
        rebuild_bracket = false;
        confirm_button->set_enabled(setup_bracket());
    }
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        // Takes F1 out of the queue so that it is not handled a second time. The queue is released
        // on both paths, here before the help opens and below before the base class runs.
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command_word)
{
    if (object == nullptr)
    {
        error_msgbox("PLAYOFF_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    auto* dialog = reinterpret_cast<PLAYOFF_DIALOG*>(owner);
    if (dialog == nullptr)
        return WM_RESULT_NOTHING;
    const auto command = static_cast<int32_t>(command_word);
    // These numbers are help topics and go to the help as they are. They are handled before the
    // league is looked up, so help works without one.
    if (command >= 20000000 && command <= 30000077)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    LEAGUE* league = dialog->get_league();
    // The two buttons still close the dialog when the league cannot be found; other commands do
    // nothing.
    if (league == nullptr)
        return command == CONFIRM_COMMAND || command == RESET_COMMAND ? WM_RESULT_CLOSE_TOP_LEVEL
                                                                      : WM_RESULT_NOTHING;
    // A manager who may not change the playoffs changes nothing here, whatever reaches
    // the dialog.
    if (!pdi::may_edit(dialog->database))
        return command == CONFIRM_COMMAND || command == RESET_COMMAND ? WM_RESULT_CLOSE_TOP_LEVEL
                                                                      : WM_RESULT_NOTHING;
    LEAGUE_PLAYOFFS& playoffs = league->playoffs;
    // Null when another kind of control reports, so the list branches below test it before use.
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);

    if (command == CONFIRM_COMMAND)
    {
        // Blanked first, so a slot without a team leaves a blank entry and not the pairing stored
        // before.
        for (auto& row : playoffs.custom_playoff_series)
            for (auto& cell : row)
                cell[0] = cell[1] = PLAYOFF_TEAM_REF();
        const auto refs = static_cast<int32_t>(dialog->team_refs.size());
        for (int32_t i = 0; i < refs && i < MAX_SLOTS; ++i)
        {
            const int16_t index = dialog->bracket_slots[static_cast<size_t>(i)];
            // Two neighbouring slots make a series: slot 5 is the second team of series 2. Just
            // the first round is written.
            if (index >= 0 && index < refs)
                playoffs.custom_playoff_series[i / 2][0][i % 2] = dialog->team_refs[static_cast<size_t>(index)];
        }
        int32_t wild_cards = 0;
        for (int32_t s = 0; s < PLAYOFF_SLOT_TABLES; ++s)
        {
            const SUB_LEAGUE* sub = league->get_sub_league(s);
            if (sub == nullptr)
                continue;
            // Wild cards sit in the row after the last division, so counting the ticks in that row
            // for each sub-league gives their total.
            const int32_t row = std::min(sub->divisions.count, MAX_ROWS - 1);
            for (int32_t p = 0; p < PLAYOFF_ROUNDS; ++p)
                wild_cards += playoffs.custom_playoff_slots[s][row][p] != 0 ? 1 : 0;
        }
        playoffs.num_wild_cards = static_cast<uint16_t>(wild_cards);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == RESET_COMMAND)
    {
        // Back to the playoffs the structure gives, not to the settings found on opening.
        league->reset_playoffs();
        // The reset changes league data that open pages may be showing, so all areas are asked to
        // rebuild. Without a page manager this step is skipped.
        if (app_page_manager != nullptr)
            for (int16_t area = 0; area < app_page_manager->area_count; ++area)
                app_page_manager->request_rebuild(area);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == MODE_COMMAND)
    {
        if (list != nullptr && (list->selected_value == 0 || list->selected_value == 1))
        {
            playoffs.matchup_mode[0] = static_cast<uint16_t>(list->selected_value);
            // The mode has to be stored first, because compute_matchups reads it from the league.
            dialog->compute_matchups();
            dialog->rebuild_bracket = true;
        }
        return WM_RESULT_NOTHING;
    }
    if (command >= ROUND_NAME_COMMAND && command < ROUND_NAME_COMMAND + PLAYOFF_ROUNDS)
    {
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
        {
            // The entry's own limit aside, a name keeps its first 50 characters.
            std::string text = edit->text.c_str() != nullptr ? edit->text.c_str() : "";
            if (text.size() > static_cast<size_t>(pdi::NAME_LENGTH))
            {
                // Cuts at a whole UTF-8 character. If byte 50 is a continuation byte, the cut
                // moves back to the lead byte: a two-byte character at 49 and 50 is dropped
                // entirely and 49 bytes remain.
                size_t end = pdi::NAME_LENGTH;
                while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                    --end;
                text.resize(end);
            }
            playoffs.round_names[command - ROUND_NAME_COMMAND].assign(text.c_str());
        }
        return WM_RESULT_NOTHING;
    }
    if (command >= QUALIFIER_COMMAND && command <= QUALIFIER_LAST)
    {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
        // Undoes the packing of setup_qualifiers: 20210 gives place 2 (counted from 0), row 2 and
        // sub-league 1. A units digit other than 0, or a part beyond the rows and places on offer,
        // is ignored before it can index the table.
        const int32_t a = command - QUALIFIER_COMMAND;
        const int32_t place = a / 10000;
        const int32_t row = (a % 10000) / 100;
        const int32_t sub = (a % 100) / 10;
        if (box == nullptr || a % 10 != 0 || sub >= PLAYOFF_SLOT_TABLES || row >= dialog->count_rows(sub) ||
            place >= dialog->count_places(sub, row))
            return WM_RESULT_NOTHING;
        uint8_t& flag = playoffs.custom_playoff_slots[sub][row][place];
        // Clearing a place needs no limit. Setting one is allowed while fewer places are ticked
        // than the league has teams.
        if (!box->checked)
            flag = 0;
        else if (league->count_custom_playoff_slots(-1) < league->count_teams(-1))
            flag = 1;
        else
        {
            // More places than the league has clubs: the box shows unchecked again.
            dialog->rebuild_qualifiers = true;
            dialog->rebuild_bracket = true;
            return WM_RESULT_NOTHING;
        }
        dialog->compute_matchups();
        dialog->rebuild_bracket = true;
        return WM_RESULT_NOTHING;
    }
    if (command >= LENGTH_COMMAND && command < LENGTH_COMMAND + PLAYOFF_ROUNDS)
    {
        if (list != nullptr && !get_playoff_pattern_texts(list->selected_value).empty())
        {
            playoffs.best_of[command - LENGTH_COMMAND] = static_cast<uint16_t>(list->selected_value);
            // The old pattern number may not exist for the new length: best of seven has seven
            // patterns, best of three has three. Pattern 0 exists for all lengths.
            playoffs.home_field_pattern[command - LENGTH_COMMAND] = 0;
            dialog->rebuild_bracket = true;
        }
        return WM_RESULT_NOTHING;
    }
    if (command >= PATTERN_COMMAND && command < PATTERN_COMMAND + PLAYOFF_ROUNDS)
    {
        const int32_t round = command - PATTERN_COMMAND;
        // Checked against the current length, so best of three takes 0 to 2. No rebuild follows,
        // as nothing else on the page depends on the pattern.
        if (list != nullptr && list->selected_value >= 0 &&
            list->selected_value < static_cast<int32_t>(get_playoff_pattern_texts(playoffs.best_of[round]).size()))
            playoffs.home_field_pattern[round] = static_cast<uint16_t>(list->selected_value);
        return WM_RESULT_NOTHING;
    }
    if (command >= SLOT_COMMAND && command < SLOT_COMMAND + MAX_SLOTS)
    {
        const int32_t slot = command - SLOT_COMMAND;
        const auto refs = static_cast<int32_t>(dialog->team_refs.size());
        if (list == nullptr || list->selected_value < 0 || list->selected_value >= refs)
            return WM_RESULT_NOTHING;
        const int16_t old_index = dialog->bracket_slots[static_cast<size_t>(slot)];
        const auto new_index = static_cast<int16_t>(list->selected_value);
        // The two teams change places: the number of references in the bracket stays.
        const int32_t n = std::min<int32_t>(league->count_custom_playoff_slots(-1), MAX_SLOTS);
        // With slots 0, 3, 1, 2, choosing reference 2 in the first slot first turns the last slot
        // into 0 and then gives 2, 3, 1, 0. Choosing the team already there changes nothing. If
        // the slot was empty, the -1 moves to the slot the team came from.
        for (int32_t i = 0; i < n; ++i)
            if (dialog->bracket_slots[static_cast<size_t>(i)] == new_index)
                dialog->bracket_slots[static_cast<size_t>(i)] = old_index;
        dialog->bracket_slots[static_cast<size_t>(slot)] = new_index;
        dialog->rebuild_bracket = true;
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}
