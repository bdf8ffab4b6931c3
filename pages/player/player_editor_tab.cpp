// The player editor of the player page (commissioner mode): the personal, status and
// contract fields on the left, the ratings with the statistics they give on the right.
// The rows are laid out from the tables below; each control sends its field id, and the
// change goes straight into the record (player_editor_fields.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/page_registry.h"
#include "gui/app/date_selector.h"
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
#include "model/database/injury.h"
#include "model/generation/player_generation.h"
#include "model/people/human_manager.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "pages/player/player_editor_fields.h"
#include "pages/player/player_page.h"
#include "pages/player/player_panel_grid.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/name_text.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace player_editor_tab_impl
{
// The kind decides how build_row reads a row's caption and ids. All kinds but ROW_CUSTOM take
// exactly one grid row, which build_row counts itself; a custom row may take several and does its
// own counting in build_custom.
enum ROW_KIND : uint8_t
{
    ROW_TITLE,     // a section title, one column
    ROW_BIG_TITLE, // a large title of the ratings grid, one column
    ROW_FIELD,     // caption and the field's control
    ROW_CHECK,     // a check box in the caption column
    ROW_BLANK,
    ROW_RATING,    // caption, overall label, vs left, vs right and potential fields
    ROW_HEADS,     // column titles
    ROW_PAIR,      // two captions with their fields
    ROW_CHECKS,    // four check boxes
    ROW_CUSTOM,    // built by its id
};

// Which rule has to hold for a row to appear, decided in section_shown. The personality section
// asks the world's settings, while the roster, options and money sections ask the rules of the
// player's league, so a title and its rows should carry sections that appear and vanish together.
enum SECTION : uint8_t
{
    SECTION_ALWAYS,
    SECTION_PERSONALITY,
    SECTION_ROSTER,
    SECTION_OPTIONS,
    SECTION_MONEY,
};

// One line of the layout tables. The tables are constant and hold no player data; EDITOR_BUILDER
// combines them with a player when the tab is built.
struct EDITOR_ROW
{
    ROW_KIND kind;
    const char* caption;
    // The meaning depends on the kind. Most kinds hold field ids. ROW_RATING holds three field ids
    // followed by an index into editor_overall_labels, so {354, 349, 359, 4} puts three text
    // fields beside overall label 4. ROW_CUSTOM holds one of the CUSTOM_ numbers in the first
    // place, and ROW_PAIR leaves a half empty when its id is 0.
    int32_t ids[4];
    uint8_t section;
    // A layout stays in force for all following rows until another row sets one. It is applied
    // even if the row itself is hidden, so later rows can rely on it.
    int16_t columns; // 0: keep the layout
    // Twelve entries are enough for the widest layout, the batting statistics.
    int16_t widths[12];
};

// Custom rows.
constexpr int32_t CUSTOM_PLAYER_ID = 1;
// These numbers are a space of their own beside the field ids: they go from ids[0] to build_custom
// and are not looked up with find_editor_field.
constexpr int32_t CUSTOM_NAME_BUTTON = 2;
constexpr int32_t CUSTOM_TEAM_LISTS = 3;
constexpr int32_t CUSTOM_CONTRACT = 4;
constexpr int32_t CUSTOM_EXTENSION = 5;
constexpr int32_t CUSTOM_BATTING_PREVIEW = 6;
constexpr int32_t CUSTOM_PITCHING_PREVIEW = 7;
constexpr int32_t CUSTOM_POSITIONS = 8;

// The order matters in two ways. Rows with 0 columns inherit the layout above them: height and
// weight need the three columns set by the blank row, because their converted value goes into
// column 2. And the Throws row is the point at which build adds the left grid to the frame, so
// without that row the grid would not be added at all.
constexpr EDITOR_ROW left_rows[] = {
    {ROW_TITLE, "Basic Information", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_CUSTOM, "Player ID", {CUSTOM_PLAYER_ID}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "First Name", {301}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Last Name", {300}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Nickname", {302}, SECTION_ALWAYS, 0, {}},
    {ROW_CUSTOM, "Regenerate Name", {CUSTOM_NAME_BUTTON}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Uniform Number", {306}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Date of Birth", {307}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Nationality", {308}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Facial Type", {309}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "City Search (hit ENTER)", {311}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Select City of Birth", {310}, SECTION_ALWAYS, 0, {}},
    {ROW_BLANK, "", {}, SECTION_ALWAYS, 3, {3, 1, 2}},
    {ROW_FIELD, "Height (in Centimetres)", {312}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Weight (in Pounds)", {313}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Bats", {315}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Throws", {314}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Position/Role", {316}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Local Popularity", {317}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "National Popularity", {318}, SECTION_ALWAYS, 0, {}},
    {ROW_CHECK, "Lock popularity ratings", {319}, SECTION_ALWAYS, 1, {1}},
    {ROW_TITLE, "Team Information, Select new Team", {}, SECTION_ALWAYS, 0, {}},
    {ROW_CUSTOM, "", {CUSTOM_TEAM_LISTS}, SECTION_ALWAYS, 0, {}},
    {ROW_TITLE, "Personality (Range 1 - 200)", {}, SECTION_PERSONALITY, 1, {1}},
    {ROW_FIELD, "Leadership Ability", {453}, SECTION_PERSONALITY, 2, {1, 1}},
    {ROW_FIELD, "Desire for Winner", {454}, SECTION_PERSONALITY, 0, {}},
    {ROW_FIELD, "Loyalty", {455}, SECTION_PERSONALITY, 0, {}},
    {ROW_FIELD, "Greed", {456}, SECTION_PERSONALITY, 0, {}},
    {ROW_FIELD, "Work Ethic", {458}, SECTION_PERSONALITY, 0, {}},
    {ROW_FIELD, "Intelligence", {457}, SECTION_PERSONALITY, 0, {}},
    {ROW_TITLE, "Morale (Range -500 ... +500)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_FIELD, "Team Performance", {459}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Team Transactions", {462}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Player Performance", {460}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Role on Team (-5000...5000)", {461}, SECTION_ALWAYS, 0, {}},
    {ROW_TITLE, "Suspension Data", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_FIELD, "Status", {463}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Games suspended", {464}, SECTION_ALWAYS, 0, {}},
    {ROW_TITLE, "Injury Data", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_FIELD, "Injury Time left (in Days)", {320}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Diagnosis", {324}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Severity", {323}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "DL Time left (in Days)", {321}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "DtD-Injury Effect (in %)", {322}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Overall Proneness (1 - 200)", {328}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Back Proneness (1 - 200)", {325}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Legs Proneness (1 - 200)", {327}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Arm Proneness (1 - 200)", {326}, SECTION_ALWAYS, 0, {}},
    {ROW_TITLE, "Draft List Status", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_CHECK, "Unavailable for draft lists", {465}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_TITLE, "Roster Status Data", {}, SECTION_ROSTER, 1, {1}},
    {ROW_FIELD, "Total Major League Service Days", {399}, SECTION_ROSTER, 3, {3, 1, 2}},
    {ROW_FIELD, "Total 40-Man Roster Service Days", {400}, SECTION_ROSTER, 0, {}},
    {ROW_FIELD, "Total Pro Service Years", {401}, SECTION_ROSTER, 2, {1, 1}},
    {ROW_FIELD, "Number of Options Used", {402}, SECTION_OPTIONS, 0, {}},
    {ROW_TITLE, "Salary Data", {}, SECTION_MONEY, 1, {1}},
    {ROW_CUSTOM, "", {CUSTOM_CONTRACT}, SECTION_MONEY, 2, {1, 1}},
    {ROW_TITLE, "Contract Extension", {}, SECTION_MONEY, 1, {1}},
    {ROW_CUSTOM, "", {CUSTOM_EXTENSION}, SECTION_MONEY, 2, {1, 1}},
};

// Each preview row must follow a heads row with the same number of columns, 12 for batting and 9
// for pitching, since it inherits that layout. The Contact row has only zeros because it has no
// fields to edit, just four derived labels. The last number of the other rating rows must match
// the order of EDITOR_PREVIEW::overall, for example 4 for BABIP and 11 for control.
constexpr EDITOR_ROW right_rows[] = {
    {ROW_BIG_TITLE, "Ratings Editor (Range of most Ratings: 1 - 250)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_HEADS, "Offensive Ratings |Overall|vs LHP|vs RHP|Potential", {}, SECTION_ALWAYS, 5, {2, 1, 1, 1, 1}},
    {ROW_RATING, "BABIP", {354, 349, 359, 4}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Avoid K's", {358, 353, 363, 8}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Contact", {0, 0, 0, 0}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Gap", {355, 350, 360, 5}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Power", {356, 351, 361, 6}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Eye/Patience", {357, 352, 362, 7}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Getting HBP (based on 550 PA)", {364}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_BIG_TITLE, "Resulting Stats (in a neutral, modern Major League enviroment)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_HEADS, "PA|AB|H|2B|3B|HR|BB|K|AVG|OBP|SLG|OPS", {}, SECTION_ALWAYS, 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {ROW_CUSTOM, "", {CUSTOM_BATTING_PREVIEW}, SECTION_ALWAYS, 0, {}},
    {ROW_BIG_TITLE, "Other Offensive Ratings (Range 1 - 250)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_FIELD, "Hitter Type", {367}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Running Speed", {368}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Stealing Ability", {369}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Baserunning Skills", {370}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Sacrifice Bunting", {365}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Bunting for a Hit", {366}, SECTION_ALWAYS, 0, {}},
    {ROW_HEADS, "Pitching Ratings |Overall|vs LHB|vs RHB|Potential", {}, SECTION_ALWAYS, 5, {2, 1, 1, 1, 1}},
    {ROW_RATING, "Stuff", {374, 371, 377, 9}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Movement", {376, 373, 379, 10}, SECTION_ALWAYS, 0, {}},
    {ROW_RATING, "Control", {375, 372, 378, 11}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Hit Batsmen (based on 550 BF)", {397}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Wild Pitches (based on 550 BF)", {398}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Balks (based on 550 BF)", {396}, SECTION_ALWAYS, 0, {}},
    {ROW_BIG_TITLE, "Resulting Stats (in a neutral, modern Major League enviroment)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_HEADS, "BF|AB|IP|HA|HRA|BB|K|OAVG|ERA", {}, SECTION_ALWAYS, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {ROW_CUSTOM, "", {CUSTOM_PITCHING_PREVIEW}, SECTION_ALWAYS, 0, {}},
    {ROW_BIG_TITLE, "Other Pitching Ratings (Range 1 - 250)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_FIELD, "Endurance", {380}, SECTION_ALWAYS, 2, {1, 1}},
    {ROW_FIELD, "Holding Runners", {382}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Groundball %", {383}, SECTION_ALWAYS, 0, {}},
    {ROW_FIELD, "Velocity", {381}, SECTION_ALWAYS, 0, {}},
    {ROW_CHECKS, "", {384, 389, 386, 385}, SECTION_ALWAYS, 4, {1, 1, 1, 1}},
    {ROW_CHECKS, "", {390, 391, 388, 393}, SECTION_ALWAYS, 0, {}},
    {ROW_CHECKS, "", {392, 395, 394, 387}, SECTION_ALWAYS, 0, {}},
    {ROW_BIG_TITLE, "Defensive Ratings (Range 1 - 250)", {}, SECTION_ALWAYS, 1, {1}},
    {ROW_PAIR, "", {329, 333}, SECTION_ALWAYS, 4, {2, 1, 2, 1}},
    {ROW_PAIR, "", {331, 335}, SECTION_ALWAYS, 0, {}},
    {ROW_PAIR, "", {330, 334}, SECTION_ALWAYS, 0, {}},
    {ROW_PAIR, "", {332}, SECTION_ALWAYS, 0, {}},
    {ROW_PAIR, "", {337}, SECTION_ALWAYS, 0, {}},
    {ROW_PAIR, "", {336}, SECTION_ALWAYS, 0, {}},
    {ROW_HEADS, "Position|Experience (200 = Max)|Resulting Rating", {}, SECTION_ALWAYS, 3, {1, 1, 1}},
    {ROW_CUSTOM, "", {CUSTOM_POSITIONS}, SECTION_ALWAYS, 0, {}},
};

// Hands out the skin's own set by reference, which is what allows list_box to pass the addresses
// of its two item styles.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Cuts a caption at its bars, so n bars give n + 1 titles and a text without a bar gives one. For
// "PA|AB|H" the first bar is at 2, which yields "PA" and moves the start to 3. Blanks are kept, so
// "Offensive Ratings " reaches translate with its trailing blank.
std::vector<std::string> split_heads(const char* text)
{
    std::vector<std::string> out;
    std::string s = text;
    size_t start = 0;
    for (size_t bar = s.find('|'); bar != std::string::npos; bar = s.find('|', start))
    {
        out.push_back(s.substr(start, bar - start));
        start = bar + 1;
    }
    // The last title has no bar after it and would be lost without this step.
    out.push_back(s.substr(start));
    return out;
}

// The gate for building the tab, applying a change and regenerating a name. Without a database or
// a current manager the answer is no.
bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Builds the rows of one grid for one player.
class EDITOR_BUILDER
{
  public:
    // Page and player are borrowed and must outlive the builder. The width is that of one grid,
    // and the controls are sized as fractions of it. Use a new builder for each grid, because
    // build does not set row_index back to 0.
    EDITOR_BUILDER(PLAYER_PAGE* page, PLAYER* player, int32_t width) : page(page), player(player), w(width) {}

    // Walks a table from top to bottom and fills the target grid. If add_after_throws is given,
    // that grid is added to the frame as soon as the Throws row is built, and the remaining rows
    // go into a grid the frame already has. With null, adding the grid is left to the caller.
    void build(WM_GRID* target, const EDITOR_ROW* rows, size_t count, WM_GRID* add_after_throws)
    {
        grid = target;
        for (size_t i = 0; i < count; ++i)
        {
            const EDITOR_ROW& row = rows[i];
            // This has to stay ahead of the section check. The options row, for instance, has 0
            // columns and relies on the two-column layout of the roster row above it, whether or
            // not that row was shown.
            if (row.columns > 0)
                grid->set_columns(row.columns, row.widths);
            if (!section_shown(row.section))
                continue;
            build_row(row);
            if (add_after_throws != nullptr && row.kind == ROW_FIELD && row.ids[0] == EDITOR_THROWS)
            {
                page->frame->add_object(add_after_throws, true);
                // Cleared so that the grid cannot be added a second time.
                add_after_throws = nullptr;
            }
        }
    }

  private:
    PLAYER_PAGE* page;
    PLAYER* player;
    int32_t w;
    WM_GRID* grid = nullptr;
    // The next free row of the grid. Hidden rows do not advance it, so the visible ones follow
    // each other without gaps.
    int32_t row_index = 0;

    // Everything after the personality check depends on league rules. The league of the player is
    // tried first, then his last league, so a player who is without a league now can still show
    // his roster and money fields. If neither lookup finds a league, these sections stay hidden.
    bool section_shown(uint8_t section) const
    {
        if (section == SECTION_ALWAYS)
            return true;
        if (section == SECTION_PERSONALITY)
            return db->world != nullptr && db->world->personality_ratings != 0;
        // With no current and no former league there are no rules to ask.
        if (player->league_id <= 0 && player->last_league_id == 0)
            return false;
        const LEAGUE* league = contract_support::find_league_with_parent(player->league_id);
        if (league == nullptr)
            league = contract_support::find_league_with_parent(player->last_league_id);
        if (league == nullptr)
            return false;
        if (section == SECTION_ROSTER)
            return league->rules_min_service_days != 0;
        // Options need both rules: a league that counts service days but has no minor league
        // options shows the roster section without this row.
        if (section == SECTION_OPTIONS)
            return league->rules_min_service_days != 0 && league->rules_minor_league_options;
        // What remains here is SECTION_MONEY. A new section needs its own check above, or it would
        // silently follow the financial rule.
        return league->rules_financials;
    }

    // Translates its text, unlike value_label, so it is meant for fixed captions and not for data.
    // It writes into the current row without advancing it.
    void caption(int16_t column, const char* text)
    {
        grid->new_cell_label(column, row_index, translate(text), style("PANEL_PROFILE_LABEL"));
    }

    // The id is what comes back to the page with the control's messages, and it selects the
    // descriptor in apply_editor_field. The width is in pixels, the length in characters.
    WM_TEXT_EDIT* text_field(int32_t id, const std::string& value, int32_t width, int16_t max_length)
    {
        auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(width), max_length, value.c_str(),
                                      style("DIALOG_TEXT_EDIT"), page_handle_callback, id, 0);
        // The city search is the one field without change notices; its caption asks the user to
        // press ENTER instead.
        edit->notify_changes = id != EDITOR_CITY_SEARCH;
        return edit;
    }

    // Returns an empty list: the caller has to add the items and then select the current value.
    // The value given to each item is what later arrives as EDITOR_INPUT::value.
    WM_LIST_BOX* list_box(int32_t id, int32_t width)
    {
        return new WM_LIST_BOX(0, 0, static_cast<int16_t>(width), static_cast<int16_t>(player_row_height() - 2), 0,
                               0, nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                               &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr,
                               nullptr, page_handle_callback, id, 0, nullptr);
    }

    WM_CHECK_BOX* check_box(int32_t id, const char* text, bool checked)
    {
        auto* box = new WM_CHECK_BOX(0, 0, style("DIALOG_CHECK_BOX"), translate(text), page_handle_callback, id, 0);
        box->set_checked(checked);
        return box;
    }

    // Shows the text as it is, untranslated. The returned label is what the page keeps when a
    // value has to be rewritten later without rebuilding the tab.
    WM_SCRIPT* value_label(int16_t column, const std::string& text, const char* style_name)
    {
        return grid->new_cell_label(column, row_index, text.c_str(), style(style_name));
    }

    static std::string number_text(int32_t v) { return std::to_string(v); }

    void fill_list(WM_LIST_BOX* list, int32_t id);
    WM_SCREEN_OBJECT* make_control(int32_t id, int32_t column_width);
    void build_row(const EDITOR_ROW& row);
    void build_custom(int32_t which);
    void build_contract(PLAYER_CONTRACT& contract, bool extension);
};

// Fills a list and selects the value in the record. Items are added before the selection is made,
// and their values are the record's own codes, not list positions. An id without a case here
// leaves the list empty, so a new list field needs a case of its own. The contract, league and
// team lists are filled where they are built.
void EDITOR_BUILDER::fill_list(WM_LIST_BOX* list, int32_t id)
{
    switch (id)
    {
    case EDITOR_NATION:
    {
        // A sorted copy: the world's nation list keeps the order the game relies on.
        PTRARRAY sorted(db->world->nations.count + 1);
        for (int32_t i = 0; i < db->world->nations.count; ++i)
            sorted.add(db->world->nations.items[i]);
        sorted.sort(compare_nations_by_name, 1);
        for (int32_t i = 0; i < sorted.count; ++i)
        {
            const auto* nation = static_cast<const NATION*>(sorted.items[i]);
            // A nation without a loaded flag image is listed with its name alone.
            if (WM_BUTTON* item = list->add_item(nation->name.c_str(), nation->nation_id);
                item != nullptr && nation->flag.get_width() > 0)
                item->icon.copy_from(nation->flag);
        }
        // The array shares its pointers with the world's nation list, so it is emptied before it
        // goes out of scope.
        sorted.clear();
        list->select_value(player->nation_id, true);
        return;
    }
    case EDITOR_FACIAL_TYPE:
        for (int32_t e = 0; e <= 5; ++e)
            list->add_item(UTILITY_FUNCTIONS::get_ethnicity_string(e, nullptr), e);
        list->select_value(player->ethnicity, true);
        return;
    case EDITOR_BIRTH_CITY:
    {
        // This entry comes first and is the only one as long as the search text is empty, the
        // nation is unknown or no city matches.
        list->add_item("Select city", 0);
        const NATION* nation = db->find_nation(player->nation_id);
        std::string wanted = page->birthplace_text.c_str();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which accented letters can have as plain char.
        std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only cities of the player's own nation are considered, and the whole name must match
        // apart from case: "spring" does not find "Springfield". Several cities may share a name,
        // so the region is added to tell them apart.
        for (int32_t i = 0; nation != nullptr && !wanted.empty() && i < nation->cities.count; ++i)
        {
            const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
            std::string name = city->name.c_str();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name == wanted)
                list->add_item((std::string(city->name.c_str()) + ", " + city->region.c_str()).c_str(), city->city_id);
        }
        list->select_value(player->city_of_birth_id, true);
        return;
    }
    case EDITOR_BATS:
    case EDITOR_THROWS:
        // Batting offers three hands and throwing only two, so value 3 exists for EDITOR_BATS
        // alone.
        for (uint8_t hand = 1; hand <= (id == EDITOR_BATS ? 3 : 2); ++hand)
            list->add_item(get_hand_string(hand, true).c_str(), hand);
        list->select_value(id == EDITOR_BATS ? player->bats : player->throws, true);
        return;
    case EDITOR_POSITION:
        // Position 1 is not offered as such. A player with position 1 is shown by his role
        // instead, so position 1 with role 11 selects item 11. The list therefore mixes positions
        // and roles in one range of values.
        for (uint8_t p = 2; p <= 13; ++p)
            list->add_item(get_position_string(p, true).c_str(), p);
        list->select_value(player->position == 1 ? player->role : player->position, true);
        return;
    case 317:
    case 318:
        // Level 7 is put ahead of 0 to 6, so the order on screen differs from the order of the
        // values.
        list->add_item(get_popularity_string(7).c_str(), 7);
        for (uint32_t level = 0; level <= 6; ++level)
            list->add_item(get_popularity_string(level).c_str(), static_cast<int32_t>(level));
        list->select_value(id == 317 ? player->local_pop : player->national_pop, true);
        return;
    case EDITOR_DIAGNOSIS:
        list->add_item("None", 0);
        // Empty slots in the injury table are skipped. Items carry the injury's id and not its
        // index, because the id is what the record holds.
        for (int32_t i = 0; i < db->injuries.count; ++i)
            if (const auto* injury = static_cast<const INJURY*>(db->injuries.items[i]))
                list->add_item(injury->name.c_str(), injury->injury_id);
        list->select_value(player->injury_id, true);
        return;
    case 367:
        for (int32_t t = 0; t <= 2; ++t)
            list->add_item(get_hitter_type_string(t).c_str(), t);
        list->select_value(player->batting_ratings_misc.hitter_type, true);
        return;
    case 381:
        // Counts down so that the highest velocity is at the top of the list.
        for (int32_t v = 20; v >= 0; --v)
            list->add_item(get_velocity_string(v).c_str(), v);
        list->select_value(player->pitching_ratings_misc.velocity, true);
        return;
    default:
        return;
    }
}

// Creates the control its descriptor asks for, already showing the record's value. An id without a
// descriptor gives null. The column width counts only for text fields; lists and the date selector
// take half the grid, and a check box takes its text from the descriptor.
WM_SCREEN_OBJECT* EDITOR_BUILDER::make_control(int32_t id, int32_t column_width)
{
    const EDITOR_FIELD* field = find_editor_field(id);
    if (field == nullptr)
        return nullptr;
    switch (field->control)
    {
    case EDITOR_LIST:
    {
        WM_LIST_BOX* list = list_box(id, w / 2);
        fill_list(list, id);
        return list;
    }
    case EDITOR_CHECK:
        // A check box whose field has no getter starts unchecked.
        return check_box(id, field->caption, field->get != nullptr && field->get(*player) != 0);
    case EDITOR_DATE:
    {
        // The selectable birth years run from 60 to 15 years before the world's date. In the world
        // year 2024 that is 1964 to 2009, and without a world the year 2000 gives 1940 to 1985.
        const int16_t year = db->world != nullptr ? static_cast<int16_t>(db->world->date.get_year()) : 2000;
        return new DATE_SELECTOR(&get_gui_skin(), 0, 0, static_cast<int16_t>(w / 2), 19, 0, player->date_of_birth,
                                 static_cast<int16_t>(year - 60), static_cast<int16_t>(year - 15), "DIALOG",
                                 page_handle_callback, id, 0);
    }
    case EDITOR_TEXT:
        break;
    }
    std::string value;
    // Names and the search text are strings, which the numeric getter of a descriptor cannot
    // supply, so they are read here. A null name becomes an empty text, since a std::string must
    // not be built from null.
    switch (id)
    {
    case EDITOR_FIRST_NAME:
        value = player->get_first_name() != nullptr ? player->get_first_name() : "";
        break;
    case EDITOR_LAST_NAME:
        value = player->get_last_name() != nullptr ? player->get_last_name() : "";
        break;
    case EDITOR_NICK_NAME:
        value = player->get_nick_name() != nullptr ? player->get_nick_name() : "";
        break;
    case EDITOR_CITY_SEARCH:
        value = page->birthplace_text.c_str();
        break;
    default:
        value = field->get != nullptr ? number_text(field->get(*player)) : "";
        break;
    }
    // Names, the city and plain numbers take 50 characters, ratings 4.
    const bool ranged = field->max > 0 && field->max <= 255;
    // A maximum of 250 gives 4 characters, while a maximum of 5000 or 0 gives 50. This limits only
    // the typing; the accepted range is checked when the change is applied.
    return text_field(id, value, column_width, static_cast<int16_t>(ranged ? 4 : 50));
}

// Builds one table row at row_index and then moves on by one. Labels that change later are stored
// in the page here, so the page's label slots must be ready before building starts.
void EDITOR_BUILDER::build_row(const EDITOR_ROW& row)
{
    switch (row.kind)
    {
    case ROW_TITLE:
    case ROW_BIG_TITLE:
        grid->new_cell_label(0, row_index, translate(row.caption),
                             style(row.kind == ROW_TITLE ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
        break;
    case ROW_BLANK:
        grid->new_cell_label(0, row_index, "", style("BLANK"));
        break;
    case ROW_HEADS:
    {
        const std::vector<std::string> heads = split_heads(row.caption);
        // Only the five-column rating heads get a left-styled first title, because captions stand
        // below it. The test reads the row's own column count, so a heads row with 0 columns would
        // use the right style throughout.
        for (size_t c = 0; c < heads.size(); ++c)
            grid->new_cell_label(static_cast<int16_t>(c), row_index, translate(heads[c].c_str()),
                                 style(c == 0 && row.columns == 5 ? "GRID_TITLE_LEFT" : "GRID_TITLE_RIGHT"));
        break;
    }
    case ROW_CHECK:
        // The text beside the box comes from the field's descriptor; the caption in the table is
        // not used for this kind.
        grid->set_cell(0, row_index, make_control(row.ids[0], w / 2));
        break;
    case ROW_FIELD:
    {
        caption(0, row.caption);
        const int32_t id = row.ids[0];
        const bool service = id == EDITOR_MLB_SERVICE_DAYS || id == EDITOR_SECONDARY_SERVICE_DAYS;
        // The service fields are half as wide as others because the days converted to years stand
        // beside them in column 2.
        grid->set_cell(1, row_index, make_control(id, service ? w / 4 : w / 2));
        if (id == EDITOR_HEIGHT || id == EDITOR_WEIGHT)
        {
            // Created empty: create_editor_tab writes the text once the whole grid is built.
            WM_SCRIPT* label = value_label(2, "", "PANEL_PROFILE_LABEL");
            (id == EDITOR_HEIGHT ? page->editor_height_label : page->editor_weight_label) = label;
        }
        if (service)
        {
            bool found = false;
            const int32_t per_year = get_editor_service_days_per_year(*player, &found);
            const int32_t days = id == EDITOR_MLB_SERVICE_DAYS ? player->mlb_service_days : player->secondary_service_days;
            // The ids 399 and 400 become the indices 0 and 1, so the two ids have to stay
            // consecutive.
            page->editor_service_labels[id - EDITOR_MLB_SERVICE_DAYS] =
                value_label(2, make_service_time_text(days, per_year), "PANEL_PROFILE_LABEL");
        }
        break;
    }
    case ROW_RATING:
    {
        caption(0, row.caption);
        // A zero first id marks the Contact row. Its labels take the places 0 to 3, in the order
        // overall, vs left, vs right and potential that compute_editor_preview delivers.
        if (row.ids[0] == 0)
        {
            // Contact is worked out from the other ratings: four labels.
            for (int16_t c = 1; c <= 4; ++c)
                page->editor_overall_labels[static_cast<size_t>(c - 1)] =
                    value_label(c, "", "PANEL_PROFILE_LABEL");
            break;
        }
        // Only the overall value is a label here; the other three columns are editable fields from
        // ids[0] to ids[2].
        page->editor_overall_labels[static_cast<size_t>(row.ids[3])] = value_label(1, "", "PANEL_PROFILE_LABEL");
        for (int16_t k = 0; k < 3; ++k)
            grid->set_cell(static_cast<int16_t>(2 + k), row_index, make_control(row.ids[k], w / 6));
        break;
    }
    case ROW_PAIR:
        for (int16_t k = 0; k < 2; ++k)
            if (row.ids[k] != 0)
            {
                // The first half uses columns 0 and 1, the second 2 and 3. The caption is read
                // straight from the descriptor, so each id in a pair row must have one.
                caption(static_cast<int16_t>(2 * k), find_editor_field(row.ids[k])->caption);
                grid->set_cell(static_cast<int16_t>(2 * k + 1), row_index, make_control(row.ids[k], w / 6));
            }
        break;
    case ROW_CHECKS:
        for (int16_t k = 0; k < 4; ++k)
            grid->set_cell(k, row_index, make_control(row.ids[k], w / 4));
        break;
    case ROW_CUSTOM:
        build_custom(row.ids[0]);
        return; // counts its own rows
    }
    ++row_index;
}

// Lays out the current contract or the extension, whose rows depend on the contract itself. A
// contract that is not a major one has just the check box. A major contract of 3 years takes 8
// rows: type, length, current year, three salaries, year signed and option. An extension of 3
// years takes 5, as it has neither the years nor the option.
void EDITOR_BUILDER::build_contract(PLAYER_CONTRACT& contract, bool extension)
{
    caption(0, "Contract Type");
    grid->set_cell(1, row_index,
                   check_box(extension ? EDITOR_EXTENSION_MAJOR : EDITOR_CONTRACT_MAJOR, "Major League Contract",
                             contract.is_major != 0));
    ++row_index;
    if (contract.is_major == 0)
        return;
    // A major contract of no years reads as one; the record follows only when edited.
    const int32_t years = !extension && contract.years == 0 ? 1 : contract.years;
    caption(0, "Contract Length in Years");
    WM_LIST_BOX* length = list_box(extension ? EDITOR_EXTENSION_YEARS : EDITOR_CONTRACT_YEARS, w / 2);
    // An extension may have 0 years, which then gives no salary rows; a current contract offers at
    // least 1.
    for (int32_t y = extension ? 0 : 1; y <= 10; ++y)
        length->add_item(std::to_string(y).c_str(), y);
    length->select_value(years, true);
    // The row is advanced inside this call, so the caption of the same row has to be written
    // before it. The other rows of this method follow the same pattern.
    grid->set_cell(1, row_index++, length);
    if (!extension)
    {
        caption(0, "Current Year of Contract");
        WM_LIST_BOX* current = list_box(EDITOR_CONTRACT_CURRENT_YEAR, w / 2);
        // The record counts the current year from 0 while the list shows it from 1, so the item
        // for the first year carries the value 0.
        for (int32_t y = 1; y <= years; ++y)
            current->add_item(get_ordinal_number_string(y).c_str(), y - 1);
        current->select_value(contract.current_year, true);
        grid->set_cell(1, row_index++, current);
    }
    // Salary ids are consecutive: year 3 of the contract is 403 + 2 = 405, and of the extension
    // 413 + 2 = 415.
    const int32_t first = extension ? EDITOR_EXTENSION_SALARY_FIRST : EDITOR_SALARY_FIRST;
    // The cap of 10 keeps the contract's ids at 412 or below; an eleventh year would already be
    // 413, the extension's first salary.
    for (int32_t y = 0; y < std::min<int32_t>(years, 10); ++y)
    {
        grid->new_cell_label(0, row_index, (std::string(translate("Salary in Year #")) + std::to_string(y + 1)).c_str(),
                             style("PANEL_PROFILE_LABEL"));
        const std::string money = db->format_money(contract.*player_contract_salary_members[y], true).c_str();
        grid->set_cell(1, row_index++, text_field(first + y, money, w / 2, 50));
    }
    if (extension)
        return;
    caption(0, "Contract signed in Year");
    grid->set_cell(1, row_index++, make_control(EDITOR_CONTRACT_SIGNED, w / 2));
    // With a single year there is no separate last year to make optional.
    if (years >= 2)
    {
        caption(0, "Last Contract Year Optional?");
        WM_LIST_BOX* option = list_box(EDITOR_CONTRACT_OPTION, w / 2);
        const char* options[] = {"No Option", "Team Option", "Player Option", "Mutual Option"};
        for (int32_t i = 0; i < 4; ++i)
            option->add_item(options[i], i);
        // Folds the two flags into one list value: team option counts 1 and player option 2, so
        // both together give 3, the mutual option.
        option->select_value((contract.last_year_team_option != 0 ? 1 : 0) + (contract.last_year_player_option != 0 ? 2 : 0),
                             true);
        grid->set_cell(1, row_index++, option);
    }
}

// Cases that fill exactly one row leave the switch and share the increment at the end. Cases with
// several rows advance row_index themselves and return, because the shared increment would leave
// an empty row behind them.
void EDITOR_BUILDER::build_custom(int32_t which)
{
    switch (which)
    {
    case CUSTOM_PLAYER_ID:
        caption(0, "Player ID");
        value_label(1, number_text(player->id), "GRID_ENTRY_RIGHT");
        break;
    case CUSTOM_NAME_BUTTON:
        grid->set_cell(0, row_index,
                       new WM_BUTTON(0, 0, -1, -1, style("PANEL_BUTTON_SMALL"), translate("Regenerate Name"), nullptr,
                                     page_handle_callback, EDITOR_REGENERATE_NAME, 0, WM_CLICK_RELEASE));
        break;
    case CUSTOM_TEAM_LISTS:
    {
        // The first list chooses whose teams the second one offers. The chosen league is kept in
        // the page and not in the player, so looking through another league does not move him.
        WM_LIST_BOX* leagues = list_box(EDITOR_LEAGUE, w);
        leagues->add_item("No League selected", 0);
        for (int32_t i = 0; db->world != nullptr && i < db->world->leagues.count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
            if (league == nullptr || league->deleted)
                continue;
            leagues->add_item((std::string(league->name.c_str()) + " (" +
                               get_league_level_string(league->league_level, false).c_str() + ")")
                                  .c_str(),
                              league->league_id);
        }
        leagues->select_value(page->editor_league_id, true);
        grid->set_cell(0, row_index++, leagues);
        WM_LIST_BOX* teams = list_box(EDITOR_TEAM, w);
        teams->add_item("None (Free Agent)", 0);
        // Team ids are tried from 1 upwards, and the loop does not run at all while no league is
        // chosen. Deleted teams and all-star teams are left out, as they are no clubs to assign a
        // player to.
        for (int32_t id = 1; page->editor_league_id > 0 && id <= db->teams.count; ++id)
        {
            const TEAM* team = db->get_team(id);
            if (team == nullptr || team->deleted != 0 || team->allstar_team != 0 ||
                team->league_id != page->editor_league_id)
                continue;
            std::string text = std::string(team->get_name(true).c_str()) + " (";
            // A team with a parent is shown with the parent's abbreviation, its league and its
            // level, as in "Name (ABC, League - Level)"; others read "Name (League)".
            if (team->parent_team_id != 0)
                text += std::string(db->get_team_abbr(team->parent_team_id).c_str()) + ", " +
                        db->get_league_name(team->league_id).c_str() + " - " +
                        get_league_level_string(team->level, false).c_str();
            else
                text += db->get_league_name(team->league_id).c_str();
            teams->add_item((text + ")").c_str(), team->team_id);
        }
        teams->select_value(player->team_id, true);
        // Without a league the list has only the free agent entry, so it is shown disabled.
        if (page->editor_league_id < 1)
            teams->enabled = false;
        grid->set_cell(0, row_index++, teams);
        return;
    }
    case CUSTOM_CONTRACT:
        build_contract(player->contract, false);
        return;
    case CUSTOM_EXTENSION:
        build_contract(player->contract_extension, true);
        return;
    case CUSTOM_BATTING_PREVIEW:
    case CUSTOM_PITCHING_PREVIEW:
    {
        const bool batting = which == CUSTOM_BATTING_PREVIEW;
        std::vector<WM_SCRIPT*>& labels = batting ? page->editor_batting_labels : page->editor_pitching_labels;
        // The tab can be built repeatedly, and labels left from an earlier build would shift the
        // new ones away from their values.
        labels.clear();
        const int16_t columns = batting ? 12 : 9;
        for (int16_t c = 0; c < columns; ++c)
        {
            // Column 1 is the count the user can type, so it gets no label. This leaves 11 batting
            // and 8 pitching labels, matching the preview's values one to one: column 0 is label 0
            // and column 2 is label 1.
            if (c == 1)
            {
                const int32_t count = batting ? editor_preview_at_bats : editor_preview_at_bats_against;
                grid->set_cell(1, row_index,
                               text_field(batting ? EDITOR_PREVIEW_AT_BATS : EDITOR_PREVIEW_AT_BATS_AGAINST,
                                          number_text(count), batting ? w / 12 : w / 9, 5));
                continue;
            }
            labels.push_back(value_label(c, "", "GRID_ENTRY_RIGHT"));
        }
        break;
    }
    case CUSTOM_POSITIONS:
        page->editor_position_labels.clear();
        for (int32_t p = 1; p <= 9; ++p)
        {
            // Position 1 has the id 338 and position 9 the id 346. The same number p indexes the
            // experience in the record, which is why the loop starts at 1.
            const int32_t id = 337 + p;
            grid->new_cell_label(0, row_index, get_position_string(static_cast<uint8_t>(p), true).c_str(),
                                 style("PANEL_PROFILE_LABEL"));
            grid->set_cell(1, row_index, text_field(id, number_text(player->fielding_experience[p]), w / 3, 4));
            page->editor_position_labels.push_back(value_label(2, "", "GRID_ENTRY_RIGHT"));
            ++row_index;
        }
        return;
    default:
        break;
    }
    ++row_index;
}

// Accepts a null label, since the page resets its label pointers to null and some may not have
// been built.
void set_label(WM_SCRIPT* label, const std::string& text)
{
    if (label != nullptr)
        label->set_string_and_fit(text.c_str(), false);
}

// Gives the result beside the height field in the unit set for the game, starting with the arrow
// that the service time texts use too.
std::string height_text(const PLAYER& player)
{
    return std::string(" => ") +
           UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height), nullptr, height_unit);
}

std::string weight_text(const PLAYER& player)
{
    return std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(player.weight, nullptr, weight_unit);
}
} // namespace player_editor_tab_impl

namespace pet = player_editor_tab_impl;

// Builds both grids from the tables for the page's player and does nothing for anyone but a
// commissioner. The order is fixed: label slots are reset first, then the rows create the labels,
// and only then are texts written into them.
void PLAYER_PAGE::create_editor_tab()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr || !pet::is_commissioner())
        return;
    // The league is taken from the player's club only when another player is shown. On a rebuild
    // for the same player the league chosen in the list is kept; otherwise each rebuild would undo
    // the choice.
    if (editor_league_player != player->id)
    {
        editor_league_player = player->id;
        const TEAM* club = db->get_team(player->team_id);
        // A player without a club, or with a deleted one, starts with no league selected.
        editor_league_id = club != nullptr && club->deleted == 0 ? club->league_id : 0;
    }
    // The rating rows write into this vector by index, so it needs its twelve places before the
    // build. The nulls also drop pointers to labels of an earlier build.
    editor_overall_labels.assign(12, nullptr);
    editor_service_labels[0] = editor_service_labels[1] = nullptr;
    editor_height_label = editor_weight_label = nullptr;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    // With a centre width of 1001 and a gap of 10 each grid gets 495: the left one runs from 0 to
    // 495, the right one from 505 to 1000.
    const int32_t w = (cw - gap - 1) / 2;
    // At least one row, even if the area is lower than a single row.
    const auto rows = static_cast<int16_t>(std::max<int32_t>(1, ch / player_row_height()));
    const int16_t one[] = {1};
    auto* left = new WM_GRID(0, 0, static_cast<int16_t>(w), static_cast<int16_t>(ch - 1), 1, one, rows,
                             pet::style("GRID_BLUE_LINES_FILL_LINES"), pet::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    auto* right = new WM_GRID(static_cast<int16_t>(w + gap), 0, static_cast<int16_t>(2 * w + gap),
                              static_cast<int16_t>(ch - 1), 1, one, rows, pet::style("GRID_BLUE_LINES_FILL_LINES"),
                              pet::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // The left grid is passed twice, as the one to fill and as the one to add to the frame after
    // the Throws row. That is why only the right grid is added below.
    pet::EDITOR_BUILDER(this, player, w).build(left, pet::left_rows, std::size(pet::left_rows), left);
    pet::EDITOR_BUILDER(this, player, w).build(right, pet::right_rows, std::size(pet::right_rows), nullptr);
    pet::set_label(editor_height_label, pet::height_text(*player));
    pet::set_label(editor_weight_label, pet::weight_text(*player));
    update_editor_preview();
    frame->add_object(right, true);
}

// Works out the derived values from the record and writes them into the existing labels, so typing
// a rating needs no rebuild. It also changes the player, whose values are worked out anew by
// compute_editor_preview. Each loop stops at the shorter of the two lists, so labels not built yet
// are simply left out.
void PLAYER_PAGE::update_editor_preview()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr)
        return;
    const EDITOR_PREVIEW preview = compute_editor_preview(*player);
    for (size_t i = 0; i < editor_overall_labels.size() && i < preview.overall.size(); ++i)
        pet::set_label(editor_overall_labels[i], preview.overall[i]);
    for (size_t i = 0; i < editor_batting_labels.size() && i < preview.batting.size(); ++i)
        pet::set_label(editor_batting_labels[i], preview.batting[i]);
    for (size_t i = 0; i < editor_pitching_labels.size() && i < preview.pitching.size(); ++i)
        pet::set_label(editor_pitching_labels[i], preview.pitching[i]);
    for (size_t i = 0; i < editor_position_labels.size() && i < preview.positions.size(); ++i)
        pet::set_label(editor_position_labels[i], preview.positions[i]);
}

// Turns what a control holds into an EDITOR_INPUT, lets apply_editor_input change the record and
// then carries out what the outcome asks for. The rules of a change belong there; this method only
// handles the window: labels first, then the photo and the preview, and rebuilds last.
void PLAYER_PAGE::apply_editor_field(WM_SCREEN_OBJECT* control, int32_t field_id)
{
    // The editor's commands reach the page from anywhere: only a commissioner edits.
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || !pet::is_commissioner())
        return;
    EDITOR_INPUT input;
    // Declared out here because input.text points into it and must remain valid until
    // apply_editor_input has returned.
    std::string text;
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(control))
    {
        text = edit->text.c_str();
        input.text = text.c_str();
    }
    else if (auto* list = dynamic_cast<WM_LIST_BOX*>(control))
        input.value = list->selected_value;
    else if (auto* box = dynamic_cast<WM_CHECK_BOX*>(control))
        input.checked = box->checked;
    else if (auto* date = dynamic_cast<DATE_SELECTOR*>(control))
        input.date = date->date;
    else
        return;
    // The rules work on a copy of the page's league and search text, and both are written back
    // afterwards. This keeps them across a rebuild, when create_editor_tab and fill_list read them
    // again.
    EDITOR_PAGE_STATE state;
    state.league_id = editor_league_id;
    state.birthplace = birthplace_text.c_str();
    const EDITOR_OUTCOME outcome = apply_editor_input(*player, field_id, input, state);
    editor_league_id = state.league_id;
    birthplace_text = state.birthplace.c_str();
    if (outcome.refused_name)
        message_box_ok_help(translate("Error!"), translate(get_refused_name_text_message()), 0);
    if (outcome.height_label)
        pet::set_label(editor_height_label, pet::height_text(*player));
    if (outcome.weight_label)
        pet::set_label(editor_weight_label, pet::weight_text(*player));
    // The id is checked as well because it is used as an index below, and there are only two
    // service labels.
    if (outcome.service_label && (field_id == EDITOR_MLB_SERVICE_DAYS || field_id == EDITOR_SECONDARY_SERVICE_DAYS))
    {
        const int32_t days =
            field_id == EDITOR_MLB_SERVICE_DAYS ? player->mlb_service_days : player->secondary_service_days;
        pet::set_label(editor_service_labels[field_id - EDITOR_MLB_SERVICE_DAYS],
                       make_service_time_text(days, get_editor_service_days_per_year(*player, nullptr)));
    }
    if (outcome.new_photo)
        load_photo();
    if (outcome.preview)
        update_editor_preview();
    // Without a manager the change is already stored and the labels are rewritten; just the
    // rebuild is left out.
    if (manager == nullptr)
        return;
    if (outcome.rebuild == EDITOR_REBUILD_PAGE)
        manager->request_rebuild(AREA_CONTENT);
    else if (outcome.rebuild == EDITOR_REBUILD_ALL)
        for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR, AREA_CONTENT})
            manager->request_rebuild(area);
}

// Draws a new name for the player by his nation and stores it at once, without passing through
// apply_editor_input. It therefore makes its own commissioner check and requests the same three
// areas as EDITOR_REBUILD_ALL.
void PLAYER_PAGE::regenerate_name()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || !pet::is_commissioner())
        return;
    // The two name origins are drawn by the nation's shares, as for a new player.
    int32_t second = 0;
    int32_t primary = 0;
    // The second origin comes before the primary one, both here and in assign_random_name;
    // swapping them in one call only would exchange their roles.
    pick_languages(db->find_nation(player->nation_id), &second, &primary);
    db->assign_random_name(player, static_cast<uint32_t>(second), static_cast<uint32_t>(primary), false);
    if (manager != nullptr)
        for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR, AREA_CONTENT})
            manager->request_rebuild(area);
}
