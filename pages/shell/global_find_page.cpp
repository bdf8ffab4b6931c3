/*
 * Finds the players, coaches and teams whose names contain a typed text and shows them in three
 * tables stacked on one page. One shared index keeps the names folded to plain upper case;
 * create_page refreshes it, scans it and stores the matches as positions in its lists. Row widgets
 * come later: monitor_page calls fill_visible_rows, whose row makers use match to turn a row
 * number back into an index entry. This holds only while the index belongs to the open database,
 * so fill_visible_rows tests that first. A page link carries just the user id and the search text,
 * so a page made from a link searches again.
 */
#include "pages/shell/global_find_page.h"

#include <algorithm>
#include <cstring>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/person_name_changes.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/text_codecs.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"
#include "util/vocabulary_texts.h"

namespace global_find_page_impl
{
constexpr int32_t PAGE_ID = 32;
constexpr int32_t KEY_F1 = 67;
// Counts letters, not bytes: 511 two-byte letters are 1022 bytes of input and give 511 characters
// of output.
constexpr size_t FOLD_LIMIT = 511;
constexpr uint8_t POSITION_PITCHER = 1;
// Each of these commands travels with the id of the team or person clicked, and global_callback
// passes both on to the framework.
constexpr int32_t COMMAND_TEAM = -1004;
constexpr int32_t COMMAND_PLAYER = -1005;
constexpr int32_t COMMAND_PLAYER_ACTIONS = -1006;
constexpr int32_t COMMAND_COACH = -1010;

// Shared by every search page, so a second search in the same game folds only the names that
// changed since the first.
GLOBAL_FIND_INDEX index;

// A plain function, because the cell buttons take a function pointer; the links need nothing from
// the page itself.
WM_RESULT_CODE global_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return APP_FRAMEWORK::global_handle_callback(object, command, value);
}

// The name's two parts: where they are kept (compared first) and, for parts that may
// change in place, their texts (null: the place alone tells).
struct NAME_PARTS
{
    // Compared as addresses only and never read through, so an address kept from an earlier
    // refresh does no harm even if its text is gone.
    const void* first_part;
    const void* second_part;
    const char* first;
    const char* second;
};

// Neither strcmp nor a std::string may be given a null pointer, and people pass null for both
// texts.
const char* text_or_empty(const char* text)
{
    return text != nullptr ? text : "";
}

// Refreshes one list of the index; parts(item) gives an item's two name parts and
// join(item) its whole name, built only for a name that changed.
template <typename PARTS, typename JOIN>
void refresh_list(std::vector<GLOBAL_FIND_INDEX::ENTRY>& entries, const PTRARRAY& list, PARTS parts,
                  JOIN join, int64_t* folds)
{
    // Entry i always stands for list item i. Entries added by growth start with a null object,
    // which no live item equals, so they are folded in this pass.
    entries.resize(static_cast<size_t>(list.count));
    for (int32_t i = 0; i < list.count; ++i)
    {
        GLOBAL_FIND_INDEX::ENTRY& e = entries[static_cast<size_t>(i)];
        const void* object = list.items[i];
        if (object == nullptr)
        {
            // A hole in the list keeps its place as a blank entry, so later positions do not
            // shift; its null object keeps it out of the matches.
            e = GLOBAL_FIND_INDEX::ENTRY();
            continue;
        }
        const NAME_PARTS now = parts(object);
        const char* first = text_or_empty(now.first);
        const char* second = text_or_empty(now.second);
        // An entry is kept only if the same object still stands here with the same name parts. For
        // a person the texts are null and the two addresses decide; for a team the texts are
        // compared, so a nickname edited in place is noticed. An item that moved to another
        // position fails the object test and is folded again.
        if (e.object == object && e.first_part == now.first_part && e.second_part == now.second_part &&
            (now.first == nullptr || std::strcmp(e.first.c_str(), first) == 0) &&
            (now.second == nullptr || std::strcmp(e.second.c_str(), second) == 0))
            continue;
        e.object = object;
        e.first_part = now.first_part;
        e.second_part = now.second_part;
        // Copies, not pointers: the next refresh has to compare with the text as it was now, even
        // if the record's own text has been overwritten since.
        e.first = first;
        e.second = second;
        // join returns a temporary; its text is copied into raw before the statement ends, so
        // nothing points into it afterwards.
        e.raw = join(object).c_str();
        e.folded = fold_search_text(e.raw.c_str());
        ++*folds;
    }
}

// Serves both player and coach rows, which each keep the team in column 2. An id that no longer
// leads to a team is treated like no team at all, so the person gets a plain label instead of a
// link.
void add_team_cell(WM_GRID* grid, int32_t row, const PERSON* person)
{
    GUI_SKIN& skin = get_gui_skin();
    if (person->team_id > 0 && db->get_team(person->team_id) != nullptr)
        grid->new_cell_button(2, row, db->get_team_name(person->team_id, true).c_str(),
                              skin.get_style_set("GRID_ENTRY_BUTTON"), global_callback, COMMAND_TEAM,
                              person->team_id, 1);
    else
        grid->new_cell_label(2, row, translate(person->retired != 0 ? "Retired" : "No Team"),
                             skin.get_style_set("GRID_ENTRY_LEFT"));
}

// Makes a table with just its heading in a single column. The caller sets the real columns or the
// no-match line afterwards, and adds the grid to the frame once its rows are known.
WM_GRID* make_table(PANEL_FRAME* frame, int16_t top, int16_t right, int16_t bottom, int16_t row_height,
                    const char* heading)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t one[1] = {1};
    auto* grid =
        new WM_GRID(0, top, right, bottom, row_height, 1, one, skin.get_style_set("GRID_BLUE_FILL_LINES"),
                    skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate(heading), skin.get_style_set("GRID_TITLE_LEFT"));
    (void)frame;
    return grid;
}

// Goes back to one column so the sentence has the full width, and puts it in row 1 below the
// heading. The search text is shown as typed, not folded.
void no_match(WM_GRID* grid, const char* text, const KWEL_STRING& search)
{
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    const std::string line = std::string(translate(text)) + search.c_str();
    grid->new_cell_label(0, 1, line.c_str(), get_gui_skin().get_style_set("GRID_ENTRY_LEFT"));
}
} // namespace global_find_page_impl

namespace gfpi = global_find_page_impl;

std::string fold_search_text(const char* text)
{
    std::string out;
    if (text == nullptr)
        return out;
    // Read as unsigned, since a signed char above 127 would be negative and never equal 0xC2 or
    // 0xC3.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t characters = 0;
    while (*p != 0 && characters < gfpi::FOLD_LIMIT)
    {
        // The default is one byte taken as Latin-1. A lead byte at the very end of the text also
        // stays single: the terminator fails the continuation test, so the loop cannot step over
        // it.
        uint8_t latin1 = *p;
        size_t length = 1;
        // A two-byte UTF-8 letter of the Latin-1 range; any other byte counts as Latin-1.
        if ((p[0] == 0xC2 || p[0] == 0xC3) && (p[1] & 0xC0) == 0x80)
        {
            // The low two bits of the lead byte become the top two bits of the letter. For the
            // bytes C3 A9: (0x03 << 6) | 0x29 = 0xC0 | 0x29 = 0xE9, the Latin-1 e with acute
            // accent.
            latin1 = static_cast<uint8_t>(((p[0] & 0x03) << 6) | (p[1] & 0x3F));
            length = 2;
        }
        char scratch[2];
        const char* spelling = latin1_to_ascii(latin1, scratch);
        // One letter in gives exactly one character out, even where the plain spelling has two
        // letters. Without a spelling the Latin-1 byte itself is kept, so such a letter can still
        // match itself.
        const char first = spelling != nullptr && spelling[0] != 0 ? spelling[0] : static_cast<char>(latin1);
        // Only a to z are raised, by arithmetic and without regard to the locale: 'e' - 'a' + 'A'
        // is 'E'. Digits, spaces and other bytes pass unchanged.
        out += static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first);
        p += length;
        ++characters;
    }
    return out;
}

// Has to run before the lists are read, as nothing updates them by itself. It works on the open
// database and leaves the index empty when there is none.
void GLOBAL_FIND_INDEX::refresh()
{
    if (db == nullptr)
    {
        *this = GLOBAL_FIND_INDEX();
        return;
    }
    // Entries of another game are dropped rather than compared: a new record could lie at an
    // address an old one used and be taken for unchanged.
    if (database != db)
    {
        players.clear();
        coaches.clear();
        teams.clear();
        database = db;
    }
    auto person_parts = [](const void* o)
    {
        const auto* person = static_cast<const PERSON*>(o);
        // Names are shared entries of the database: a renamed person holds another one.
        return gfpi::NAME_PARTS{person->first_name, person->last_name, nullptr, nullptr};
    };
    // This is the name that is searched. The row makers call get_full_name(true) for the name they
    // show, so changing one call does not change the other.
    auto person_name = [](const void* o) { return static_cast<const PERSON*>(o)->get_full_name(false); };
    // Nobody renamed and the lists holding the same people: nothing to look at.
    auto same_people = [](const std::vector<ENTRY>& entries, const PTRARRAY& list)
    {
        // The sizes must agree before the loop, which indexes both lists with the same number. A
        // null item matches a blank entry, so holes do not force a refresh.
        if (entries.size() != static_cast<size_t>(list.count))
            return false;
        for (int32_t i = 0; i < list.count; ++i)
            if (entries[static_cast<size_t>(i)].object != list.items[i])
                return false;
        return true;
    };
    // One test covers both lists: a rename or a change in either sends both through refresh_list,
    // which still folds only the entries that differ.
    if (!(seen_name_changes == person_name_changes && same_people(players, db->players) &&
          same_people(coaches, db->coaches)))
    {
        gfpi::refresh_list(players, db->players, person_parts, person_name, &folds);
        gfpi::refresh_list(coaches, db->coaches, person_parts, person_name, &folds);
        // Stored only after both lists are up to date; stored earlier, it would mark names as seen
        // that had not been folded yet.
        seen_name_changes = person_name_changes;
    }
    // Teams go through the list on every refresh, because person_name_changes says nothing about
    // them and their texts can change in place. That costs up to two string comparisons per
    // unchanged team.
    gfpi::refresh_list(
        teams, db->teams,
        [](const void* o)
        {
            const auto* team = static_cast<const TEAM*>(o);
            // The team itself stands in for both addresses, so these always agree when the object
            // does and the two texts alone reveal a rename.
            return gfpi::NAME_PARTS{team, team, team->name.c_str(), team->nickname.c_str()};
        },
        [](const void* o) { return db->get_team_name(static_cast<const TEAM*>(o)->team_id, true); }, &folds);
}

GLOBAL_FIND_INDEX& get_global_find_index()
{
    return gfpi::index;
}

// Leaves the database pointer null, so the next refresh with an open game folds every name anew.
void reset_global_find_index()
{
    gfpi::index = GLOBAL_FIND_INDEX();
}

// A null text becomes an empty one; the user id keeps its default of -1 on this path.
GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(const char* text)
    : PAGE_BASE(gfpi::PAGE_ID), search_text(text != nullptr ? text : "")
{
}

// Reads the user id first and the text second, the order in which write_to_page_link writes them.
// If the id cannot be read, the text is not tried and stays empty.
GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(PAGE_LINK* link) : PAGE_BASE(gfpi::PAGE_ID)
{
    if (link == nullptr || !link->read_long(&user_id))
    {
        user_id = -1;
        error_msgbox("GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read user id from page link");
        return;
    }
    if (!search_text.get_from_data_device(link))
    {
        search_text = "";
        error_msgbox("GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read search text from page link");
    }
}

bool make_global_find_page(PAGE_LINK& link)
{
    new GLOBAL_FIND_PAGE(&link);
    return true;
}

// The two writes differ in weight: a failed id is fatal, while a failed text is only reported and
// the function still returns true.
bool GLOBAL_FIND_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("%s", "GLOBAL_FIND_PAGE::write_to_page_link - unable to write user id to page link");
    if (!search_text.put_to_data_device(link))
        error_msgbox("GLOBAL_FIND_PAGE::write_to_page_link - unable to write search text to page link");
    return true;
}

// Nothing to do here, since the links in the tables go through global_callback and not through the
// page.
WM_RESULT_CODE GLOBAL_FIND_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GLOBAL_FIND_PAGE::monitor_page()
{
    // Runs on each call, so rows scrolled into view since the last one get their widgets without
    // any scroll event.
    fill_visible_rows();
    take_key_queue();
    // The key is only peeked at, so other keys stay in the queue. While a top-level object is open
    // neither F1 nor the request is served, and help_requested stays set until the list is empty.
    if ((peek_last_key() == gfpi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        // Takes the F1 off the queue; left there, it would open the help again on the next call.
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(gfpi::PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

void GLOBAL_FIND_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = get_width();
    const int16_t h = get_height();
    auto* frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                  translate("Search"), nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "GLOBAL_FIND_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    WM_MANAGER* centre = frame->get_content();
    const int32_t W = centre != nullptr ? centre->width : w;
    const int32_t H = centre != nullptr ? centre->height : h;
    const int32_t G = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t R = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // Height of a third of the area, rounded down to whole rows so that no row is cut. With H =
    // 620, G = 10 and R = 20: 600 / 3 - 1 = 199, 199 / 20 = 9 rows, B = 180. The tables then span
    // 0 to 180, 190 to 370 and 380 to 619, the last taking the remainder. A row height of zero
    // skips the division.
    const int32_t B = R > 0 ? R * (((H - 2 * G) / 3 - 1) / R) : (H - 2 * G) / 3 - 1;
    const auto right = static_cast<int16_t>(W - 1);
    const auto row_h = static_cast<int16_t>(R);
    players_table = gfpi::make_table(frame, 0, right, static_cast<int16_t>(B), row_h, "Matching Players");
    coaches_table = gfpi::make_table(frame, static_cast<int16_t>(B + G), right,
                                     static_cast<int16_t>(2 * B + G), row_h, "Matching Coaches/Scouts");
    teams_table = gfpi::make_table(frame, static_cast<int16_t>(2 * B + 2 * G), right,
                                   static_cast<int16_t>(H - 1), row_h, "Matching Teams");

    GLOBAL_FIND_INDEX& index = get_global_find_index();
    // Comes before the scan, because the matches are positions and have to refer to the lists as
    // they now stand.
    index.refresh();
    // Folded by the same function as the names, otherwise case and accents would count. A search
    // text of no characters is found in every name and so lists everything that may be shown.
    const std::string wanted = fold_search_text(search_text.c_str());
    player_matches.clear();
    coach_matches.clear();
    team_matches.clear();
    // Gathers positions in list order, which is also the order of the table rows; there is no
    // sorting by name.
    auto collect =
        [&wanted](const std::vector<GLOBAL_FIND_INDEX::ENTRY>& list, std::vector<size_t>& out, auto shown)
    {
        for (size_t i = 0; i < list.size(); ++i)
            // The prepared name first: the record itself is read only for a match.
            if (list[i].object != nullptr && list[i].folded.find(wanted) != std::string::npos &&
                shown(list[i].object))
                out.push_back(i);
    };
    collect(index.players, player_matches,
            [](const void* o)
            {
                const auto* player = static_cast<const PLAYER*>(o);
                return player->deleted == 0 && player->hidden == 0;
            });
    collect(index.coaches, coach_matches,
            [](const void* o) { return static_cast<const COACH*>(o)->deleted == 0; });
    collect(index.teams, team_matches,
            [](const void* o)
            {
                const auto* team = static_cast<const TEAM*>(o);
                return team->deleted == 0 && team->allstar_team == 0;
            });
    player_rows = static_cast<int32_t>(player_matches.size());
    coach_rows = static_cast<int32_t>(coach_matches.size());
    team_rows = static_cast<int32_t>(team_matches.size());

    // The rows exist for every match; their widgets are made when a row comes into view.
    const int16_t player_widths[4] = {-34, 3, 3, 3};
    const int16_t coach_widths[4] = {2, 3, 3, 3};
    const int16_t team_widths[2] = {1, 1};
    struct TABLE
    {
        WM_GRID* grid;
        int32_t rows;
        int16_t columns;
        const int16_t* widths;
        const char* none;
        std::vector<bool>* filled;
    };
    const TABLE tables[3] = {
        {players_table, player_rows, 4, player_widths, "No Players found matching ", &player_rows_filled},
        {coaches_table, coach_rows, 4, coach_widths, "No Coaches found matching ", &coach_rows_filled},
        {teams_table, team_rows, 2, team_widths, "No Teams found matching ", &team_rows_filled},
    };
    for (const TABLE& t : tables)
    {
        // One flag more than there are matches, because row 0 is the heading: 3 matches give 4
        // flags, of which 1 to 3 are used.
        t.filled->assign(static_cast<size_t>(t.rows) + 1, false);
        if (t.rows == 0)
        {
            // The message sits in row 1, where a first match would be. It is not overwritten, as
            // fill_visible_rows skips a table with zero rows.
            gfpi::no_match(t.grid, t.none, search_text);
            continue;
        }
        t.grid->set_columns(t.columns, t.widths);
        // Row 0 is the heading, so the last match is row t.rows, not t.rows - 1. Touching that
        // last cell stands for all the rows before it.
        t.grid->set_cell(0, t.rows, nullptr);
    }
    for (WM_GRID* grid : {players_table, coaches_table, teams_table})
    {
        frame->add_object(grid, true);
        // Has to precede fill_visible_rows, which relies on the grid's first and last visible row.
        grid->update_visible_rows();
    }
    fill_visible_rows();
    const std::string sub = std::string(translate("Matches for ")) + search_text.c_str();
    if (!set_title(translate("Search"), sub.c_str(), sub.c_str()))
        error_msgbox("GLOBAL_FIND_PAGE::create_page - unable to set title");
}

const GLOBAL_FIND_INDEX::ENTRY* GLOBAL_FIND_PAGE::match(const std::vector<GLOBAL_FIND_INDEX::ENTRY>& list,
                                                        const std::vector<size_t>& matches, int32_t row) const
{
    // Table row 1 is matches[0], and the heading row 0 yields null. The last test guards against
    // an index list that has become shorter since the matches were collected.
    if (row < 1 || static_cast<size_t>(row) > matches.size() ||
        matches[static_cast<size_t>(row - 1)] >= list.size())
        return nullptr;
    const GLOBAL_FIND_INDEX::ENTRY& e = list[matches[static_cast<size_t>(row - 1)]];
    return e.object != nullptr ? &e : nullptr;
}

void GLOBAL_FIND_PAGE::fill_visible_rows()
{
    // The matches point into the open game's index; another game shows no more of them.
    if (db == nullptr || get_global_find_index().database != db)
        return;
    auto fill = [this](WM_GRID* grid, int32_t rows, std::vector<bool>& filled,
                       void (GLOBAL_FIND_PAGE::*row_maker)(int32_t))
    {
        if (grid == nullptr || rows == 0)
            return;
        // Limits the view to real match rows. If the grid shows rows 0 to 12 and there are 5
        // matches, rows 1 to 5 are filled.
        const int32_t first = std::max(1, grid->first_visible_row);
        const int32_t last = std::min(rows, grid->last_visible_row);
        for (int32_t row = first; row <= last; ++row)
            if (!filled[static_cast<size_t>(row)])
            {
                // Marked before the maker runs, so a row whose entry is gone is tried once and
                // then left empty instead of being tried on every call.
                filled[static_cast<size_t>(row)] = true;
                (this->*row_maker)(row);
            }
    };
    fill(players_table, player_rows, player_rows_filled, &GLOBAL_FIND_PAGE::make_player_row);
    fill(coaches_table, coach_rows, coach_rows_filled, &GLOBAL_FIND_PAGE::make_coach_row);
    fill(teams_table, team_rows, team_rows_filled, &GLOBAL_FIND_PAGE::make_team_row);
}

void GLOBAL_FIND_PAGE::make_player_row(int32_t row)
{
    GUI_SKIN& skin = get_gui_skin();
    const GLOBAL_FIND_INDEX::ENTRY* e = match(get_global_find_index().players, player_matches, row);
    if (e == nullptr)
        return;
    const auto* player = static_cast<const PLAYER*>(e->object);
    // A pitcher is shown by his role, as the position alone would read the same for all of them.
    const KWEL_STRING position = player->position == gfpi::POSITION_PITCHER
                                     ? get_pitcher_role_string(player->role, false)
                                     : get_position_string(player->position, false);
    players_table->new_cell_label(0, row, position.c_str(), skin.get_style_set("GRID_ENTRY"));
    if (WM_BUTTON* b = players_table->new_cell_button(
            1, row, player->get_full_name(true).c_str(), skin.get_style_set("GRID_ENTRY_BUTTON"),
            gfpi::global_callback, gfpi::COMMAND_PLAYER, player->id, 1))
    {
        // Left and right click use the same callback and player id and differ only in the command,
        // so the right button asks for the player's actions instead of his page.
        b->right_callback = gfpi::global_callback;
        b->right_user_data_1 = gfpi::COMMAND_PLAYER_ACTIONS;
        b->right_user_data_2 = player->id;
        b->click_mode = 1;
    }
    gfpi::add_team_cell(players_table, row, player);
    std::string league;
    // League and level come from the team's record. Without a team the text stays empty, but the
    // cell is still made.
    if (const TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr)
        league = std::string(db->get_league_name(team->league_id).c_str()) + "(" +
                 get_league_level_string(static_cast<uint32_t>(team->level), false).c_str() + ")";
    players_table->new_cell_label(3, row, league.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
}

void GLOBAL_FIND_PAGE::make_coach_row(int32_t row)
{
    GUI_SKIN& skin = get_gui_skin();
    const GLOBAL_FIND_INDEX::ENTRY* e = match(get_global_find_index().coaches, coach_matches, row);
    if (e == nullptr)
        return;
    const auto* coach = static_cast<const COACH*>(e->object);
    coaches_table->new_cell_label(0, row, get_coach_role_string(coach->occupation, false).c_str(),
                                  skin.get_style_set("GRID_ENTRY_LEFT"));
    coaches_table->new_cell_button(1, row, coach->get_full_name(true).c_str(),
                                   skin.get_style_set("GRID_ENTRY_BUTTON"), gfpi::global_callback,
                                   gfpi::COMMAND_COACH, coach->id, 1);
    gfpi::add_team_cell(coaches_table, row, coach);
    std::string league;
    // Unlike in the player rows, the league comes from the coach's own record; the team lookup
    // only decides whether it is shown.
    if (coach->team_id > 0 && db->get_team(coach->team_id) != nullptr)
        league = db->get_league_name(coach->league_id).c_str();
    coaches_table->new_cell_label(3, row, league.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
}

void GLOBAL_FIND_PAGE::make_team_row(int32_t row)
{
    GUI_SKIN& skin = get_gui_skin();
    const GLOBAL_FIND_INDEX::ENTRY* e = match(get_global_find_index().teams, team_matches, row);
    if (e == nullptr)
        return;
    const auto* team = static_cast<const TEAM*>(e->object);
    // Uses the name stored at the last refresh, so the link reads exactly like the text that was
    // folded for the search.
    teams_table->new_cell_button(0, row, e->raw.c_str(), skin.get_style_set("GRID_ENTRY_BUTTON"),
                                 gfpi::global_callback, gfpi::COMMAND_TEAM, team->team_id, 1);
    teams_table->new_cell_label(1, row, db->get_league_name(team->league_id).c_str(),
                                skin.get_style_set("GRID_ENTRY_LEFT"));
}
