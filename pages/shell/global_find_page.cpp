#include "pages/shell/global_find_page.h"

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
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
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
constexpr size_t FOLD_LIMIT = 511;
constexpr uint8_t POSITION_PITCHER = 1;
constexpr int32_t COMMAND_TEAM = -1004;
constexpr int32_t COMMAND_PLAYER = -1005;
constexpr int32_t COMMAND_PLAYER_ACTIONS = -1006;
constexpr int32_t COMMAND_COACH = -1010;

GLOBAL_FIND_INDEX index;

WM_RESULT_CODE global_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return APP_FRAMEWORK::global_handle_callback(object, command, value);
}

// The name's two parts: where they are kept (compared first) and, for parts that may
// change in place, their texts (null: the place alone tells).
struct NAME_PARTS
{
    const void* first_part;
    const void* second_part;
    const char* first;
    const char* second;
};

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
    entries.resize(static_cast<size_t>(list.count));
    for (int32_t i = 0; i < list.count; ++i)
    {
        GLOBAL_FIND_INDEX::ENTRY& e = entries[static_cast<size_t>(i)];
        const void* object = list.items[i];
        if (object == nullptr)
        {
            e = GLOBAL_FIND_INDEX::ENTRY();
            continue;
        }
        const NAME_PARTS now = parts(object);
        const char* first = text_or_empty(now.first);
        const char* second = text_or_empty(now.second);
        if (e.object == object && std::strcmp(e.first.c_str(), first) == 0 &&
            std::strcmp(e.second.c_str(), second) == 0)
            continue;
        e.object = object;
        e.first = first;
        e.second = second;
        e.raw = join(object).c_str();
        e.folded = fold_search_text(e.raw.c_str());
        ++*folds;
    }
}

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
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t characters = 0;
    while (*p != 0 && characters < gfpi::FOLD_LIMIT)
    {
        uint8_t latin1 = *p;
        size_t length = 1;
        // A two-byte UTF-8 letter of the Latin-1 range; any other byte counts as Latin-1.
        if ((p[0] == 0xC2 || p[0] == 0xC3) && (p[1] & 0xC0) == 0x80)
        {
            latin1 = static_cast<uint8_t>(((p[0] & 0x03) << 6) | (p[1] & 0x3F));
            length = 2;
        }
        char scratch[2];
        const char* spelling = latin1_to_ascii(latin1, scratch);
        const char first = spelling != nullptr && spelling[0] != 0 ? spelling[0] : static_cast<char>(latin1);
        out += static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first);
        p += length;
        ++characters;
    }
    return out;
}

void GLOBAL_FIND_INDEX::refresh()
{
    if (db == nullptr)
    {
        *this = GLOBAL_FIND_INDEX();
        return;
    }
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
    auto person_name = [](const void* o) { return static_cast<const PERSON*>(o)->get_full_name(false); };
    gfpi::refresh_list(players, db->players, person_parts, person_name, &folds);
    gfpi::refresh_list(coaches, db->coaches, person_parts, person_name, &folds);
    gfpi::refresh_list(
        teams, db->teams,
        [](const void* o)
        {
            const auto* team = static_cast<const TEAM*>(o);
            return gfpi::NAME_PARTS{team, team, team->name.c_str(), team->nickname.c_str()};
        },
        [](const void* o) { return db->get_team_name(static_cast<const TEAM*>(o)->team_id, true); }, &folds);
}

GLOBAL_FIND_INDEX& get_global_find_index()
{
    return gfpi::index;
}

void reset_global_find_index()
{
    gfpi::index = GLOBAL_FIND_INDEX();
}

GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(const char* text)
    : PAGE_BASE(gfpi::PAGE_ID), search_text(text != nullptr ? text : "")
{
}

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

bool GLOBAL_FIND_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("%s", "GLOBAL_FIND_PAGE::write_to_page_link - unable to write user id to page link");
    if (!search_text.put_to_data_device(link))
        error_msgbox("GLOBAL_FIND_PAGE::write_to_page_link - unable to write search text to page link");
    return true;
}

WM_RESULT_CODE GLOBAL_FIND_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GLOBAL_FIND_PAGE::monitor_page()
{
    take_key_queue();
    if (peek_last_key() == gfpi::KEY_F1 && top_level_list.empty())
    {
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
    const int32_t B = R > 0 ? R * (((H - 2 * G) / 3 - 1) / R) : (H - 2 * G) / 3 - 1;
    const auto right = static_cast<int16_t>(W - 1);
    const auto row_h = static_cast<int16_t>(R);
    players_table = gfpi::make_table(frame, 0, right, static_cast<int16_t>(B), row_h, "Matching Players");
    coaches_table = gfpi::make_table(frame, static_cast<int16_t>(B + G), right,
                                     static_cast<int16_t>(2 * B + G), row_h, "Matching Coaches/Scouts");
    teams_table = gfpi::make_table(frame, static_cast<int16_t>(2 * B + 2 * G), right,
                                   static_cast<int16_t>(H - 1), row_h, "Matching Teams");

    GLOBAL_FIND_INDEX& index = get_global_find_index();
    index.refresh();
    const std::string wanted = fold_search_text(search_text.c_str());
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    const WM_STYLE_SET& entry_left = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& entry_button = skin.get_style_set("GRID_ENTRY_BUTTON");
    player_rows = coach_rows = team_rows = 0;

    const int16_t player_widths[4] = {-34, 3, 3, 3};
    players_table->set_columns(4, player_widths);
    for (const GLOBAL_FIND_INDEX::ENTRY& e : index.players)
    {
        const auto* player = static_cast<const PLAYER*>(e.object);
        if (player == nullptr || player->deleted != 0 || player->hidden != 0 ||
            e.folded.find(wanted) == std::string::npos)
            continue;
        const int32_t row = ++player_rows;
        const KWEL_STRING position = player->position == gfpi::POSITION_PITCHER
                                         ? get_pitcher_role_string(player->role, false)
                                         : get_position_string(player->position, false);
        players_table->new_cell_label(0, row, position.c_str(), entry);
        if (WM_BUTTON* b =
                players_table->new_cell_button(1, row, player->get_full_name(true).c_str(), entry_button,
                                               gfpi::global_callback, gfpi::COMMAND_PLAYER, player->id, 1))
        {
            b->right_callback = gfpi::global_callback;
            b->right_user_data_1 = gfpi::COMMAND_PLAYER_ACTIONS;
            b->right_user_data_2 = player->id;
            b->click_mode = 1;
        }
        gfpi::add_team_cell(players_table, row, player);
        std::string league;
        if (const TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr)
            league = std::string(db->get_league_name(team->league_id).c_str()) + "(" +
                     get_league_level_string(static_cast<uint32_t>(team->level), false).c_str() + ")";
        players_table->new_cell_label(3, row, league.c_str(), entry_left);
    }
    if (player_rows == 0)
        gfpi::no_match(players_table, "No Players found matching ", search_text);

    const int16_t coach_widths[4] = {2, 3, 3, 3};
    coaches_table->set_columns(4, coach_widths);
    for (const GLOBAL_FIND_INDEX::ENTRY& e : index.coaches)
    {
        const auto* coach = static_cast<const COACH*>(e.object);
        if (coach == nullptr || coach->deleted != 0 || e.folded.find(wanted) == std::string::npos)
            continue;
        const int32_t row = ++coach_rows;
        coaches_table->new_cell_label(0, row, get_coach_role_string(coach->occupation, false).c_str(),
                                      entry_left);
        coaches_table->new_cell_button(1, row, coach->get_full_name(true).c_str(), entry_button,
                                       gfpi::global_callback, gfpi::COMMAND_COACH, coach->id, 1);
        gfpi::add_team_cell(coaches_table, row, coach);
        std::string league;
        if (coach->team_id > 0 && db->get_team(coach->team_id) != nullptr)
            league = db->get_league_name(coach->league_id).c_str();
        coaches_table->new_cell_label(3, row, league.c_str(), entry_left);
    }
    if (coach_rows == 0)
        gfpi::no_match(coaches_table, "No Coaches found matching ", search_text);

    const int16_t team_widths[2] = {1, 1};
    teams_table->set_columns(2, team_widths);
    for (const GLOBAL_FIND_INDEX::ENTRY& e : index.teams)
    {
        const auto* team = static_cast<const TEAM*>(e.object);
        if (team == nullptr || team->deleted != 0 || team->allstar_team != 0 ||
            e.folded.find(wanted) == std::string::npos)
            continue;
        const int32_t row = ++team_rows;
        teams_table->new_cell_button(0, row, e.raw.c_str(), entry_button, gfpi::global_callback,
                                     gfpi::COMMAND_TEAM, team->team_id, 1);
        teams_table->new_cell_label(1, row, db->get_league_name(team->league_id).c_str(), entry_left);
    }
    if (team_rows == 0)
        gfpi::no_match(teams_table, "No Teams found matching ", search_text);

    for (WM_GRID* grid : {players_table, coaches_table, teams_table})
    {
        grid->update_visible_rows();
        frame->add_object(grid, true);
    }
    const std::string sub = std::string(translate("Matches for ")) + search_text.c_str();
    if (!set_title(translate("Search"), sub.c_str(), sub.c_str()))
        error_msgbox("GLOBAL_FIND_PAGE::create_page - unable to set title");
}
