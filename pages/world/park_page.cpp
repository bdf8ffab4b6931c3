/*
 * Builds the page of one ballpark and turns its widget events into changes of that park or, for a
 * few commands, of all parks. create_page resolves park_id to current_park, builds the chosen tab
 * and, if may_edit allows, the Action menu. Events return through handle_page, which serves the
 * viewing choices first, then stops users who may not edit, and passes single-field edits to
 * handle_field. Changes go straight into the PARK objects of the global db; rebuild then asks the
 * page manager to build the page again. The tab table and picture_request are shared by all pages
 * of this class.
 */
#include "pages/world/park_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/database/weather.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/world/park_page_commands.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/page_link.h"
#include "util/random_numbers.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace park_page_impl
{
constexpr int32_t DEFAULT_WEATHER_NATION = PARK_DEFAULT_WEATHER_NATION;
// Refilled by each create_page, so the captions are translated anew at every build.
PANEL_FRAME_TAB tabs[4];

// Takes a position in db->parks, not a park id; db->get_park is the lookup by id. The caller must
// have checked db. A position outside the list gives null, and so does an empty slot, which is why
// the loops test each result.
PARK* park_at(int32_t index)
{
    return index >= 0 && index < db->parks.count ? static_cast<PARK*>(db->parks.items[index]) : nullptr;
}

// Clamping comes before the narrowing cast, so a large typed number stops at the limit and does
// not wrap: 70000 held to 0..999 gives 999, while a bare cast to 16 bits would give 4464. Both
// limits must fit in int16_t, and low must not exceed high.
int16_t held(int32_t value, int32_t low, int32_t high)
{
    return static_cast<int16_t>(std::clamp(value, low, high));
}

// The result is never null: an object that is no text edit, or no object at all, gives an empty
// text. The pointer belongs to the widget's string, so it must not be kept after that text
// changes.
const char* text_of(WM_SCREEN_OBJECT* object)
{
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    return edit != nullptr && edit->text.c_str() != nullptr ? edit->text.c_str() : "";
}

// A factor is taken only strictly between 0 and 5.
bool read_factor(const char* text, double* value)
{
    if (text == nullptr || *text == '\0')
        return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // end == text means that no number was found. The range test is negated so that NaN, which
    // fails both comparisons, is refused too. Text after the number is ignored, so "1.05x" reads
    // as 1.05. On refusal *value keeps its old content.
    if (end == text || !(v > 0.0 && v < 5.0))
        return false;
    *value = v;
    return true;
}

// The weights add up to 1, so equal sides give the same overall value; 1.10 left and 0.90 right
// give 0.385 + 0.585 = 0.97. avg and hr are stored, so this has to follow every edit of a left or
// right factor.
void recompute_overall(PARK& park)
{
    park.avg = 0.35 * park.avg_l + 0.65 * park.avg_r;
    park.hr = 0.35 * park.hr_l + 0.65 * park.hr_r;
}

// One level of the randomiser: mostly 2 to 4, now and then 3 or anything from 1 to 5.
int32_t draw_level()
{
    // With even draws, two cases in three go straight to 2 to 4. In the other third, half stay at
    // 3 and half draw from 1 to 5, so levels 1 and 5 each come up once in thirty: 1/3 x 1/2 x 1/5.
    if (get_random_number(3) == 1)
    {
        int32_t level = 3;
        if (get_random_bool())
            level = get_random_number(5);
        return level;
    }
    return get_random_number(3) + 1;
}
} // namespace park_page_impl

namespace ppgi = park_page_impl;

// Bridges the time between opening the chooser and its Load button, because the Load command
// itself does not say day or night.
int32_t PARK_PAGE::picture_request = PARK_COMMAND_DAY_PICTURE;

void PARK_PAGE::load_shown_picture(PARK* park)
{
    if (park == nullptr)
        return;
    // Both checks must pass before a stored name is loaded. check_typed_file_name answers null for
    // an acceptable name and non-null for a problem.
    if (PARK::is_safe_picture_name(park->picture.c_str()) &&
        check_typed_file_name(park->picture.c_str()) == nullptr)
    {
        park->load_picture(false);
        return;
    }
    // The stored name stays as it is; only the default is shown.
    const KWEL_STRING stored = park->picture;
    // load_picture takes the name from the park itself, so the default is put in just for the
    // call. Without the restore afterwards, the default would replace the stored name in the
    // park's data.
    park->picture = park->turf ? "default_turf.jpg" : "default_grass.jpg";
    park->load_picture(false);
    park->picture = stored;
}

const char* PARK_PAGE::take_picture(PARK* park, bool night, const FOLDER& from, const char* name)
{
    if (park == nullptr || name == nullptr || check_typed_file_name(name) != nullptr ||
        !PARK::is_safe_picture_name(name))
        return "PARK_PAGE::handle_page - could not copy picture to ballpark picture folder";
    FOLDER ballparks("$MYCUSTDATA");
    if (!ballparks.enter("ballparks", false))
        return "PARK_PAGE::handle_page - could not open ballpark folder";
    // A picture already in the ballparks folder only needs its name stored; copying it would end
    // in renaming a copy over its own source.
    if (std::strcmp(from.path_text(), ballparks.path_text()) != 0)
    {
        char temporary[64] = {};
        if (!ballparks.make_unique_file_name(temporary, static_cast<int16_t>(sizeof(temporary)), ".tmp") ||
            !from.copy_file(name, ballparks, temporary))
        {
            // The buffer starts zeroed, so it is still empty if no unique name could be made. Only
            // a name that was really produced is deleted.
            if (temporary[0] != '\0')
                ballparks.delete_file(temporary);
            return "PARK_PAGE::handle_page - could not copy picture to ballpark picture folder";
        }
        if (!ballparks.rename_file(temporary, ballparks, name))
        {
            // Otherwise the finished .tmp copy would stay behind in the folder.
            ballparks.delete_file(temporary);
            return "PARK_PAGE::handle_page - could not replace existing ballpark picture";
        }
    }
    (night ? park->picture_night : park->picture) = name;
    // Only the name has been stored, nothing is loaded here. The caller asks for a rebuild, and
    // create_page then loads the picture to show.
    return nullptr;
}

PARK_PAGE::PARK_PAGE(int32_t park, int32_t tab) : PAGE_BASE(PAGE_ID)
{
    park_id = park;
    tab_item_id = tab;
    // The id may find no park; load_shown_picture accepts null, and create_page later falls back
    // to the first park.
    if (park_id > 0 && db != nullptr)
        load_shown_picture(db->get_park(park_id));
    weather_nation_id = find_weather_nation(park_id);
}

// Both values are read into locals first, so a failed read leaves the members at their defaults,
// park 0 and nation 206. The tab is not part of the link, so a restored page opens on tab 1, the
// profile.
PARK_PAGE::PARK_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    int32_t word = 0, park = 0;
    if (link == nullptr || !read_league_link_long(link, "PARK_PAGE", "user id", &word) ||
        !read_league_link_long(link, "PARK_PAGE", "user id", &park))
        return;
    link_word = word;
    park_id = park;
    weather_nation_id = find_weather_nation(park_id);
}

bool PARK_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The order of these two values must match the reads in the PAGE_LINK constructor, or
    // link_word and park_id would change places.
    write_league_link_long(link, "PARK_PAGE", "write_to_page_link", "user id", link_word);
    write_league_link_long(link, "PARK_PAGE", "write_to_page_link", "user id", park_id);
    return true;
}

int32_t PARK_PAGE::find_weather_nation(int32_t park)
{
    if (db == nullptr)
        return ppgi::DEFAULT_WEATHER_NATION;
    int32_t league_id = 0;
    // The loop goes on after a match, so the last club in the list decides: with a club of league
    // 3 followed by one of league 0 in the same park, league_id ends at 0 and the default nation
    // is used.
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]); team != nullptr && team->park_id == park)
            league_id = team->league_id;
    const LEAGUE* league = league_id != 0 ? db->get_league(league_id) : nullptr;
    return league != nullptr ? league->nation_id : ppgi::DEFAULT_WEATHER_NATION;
}

// The lock is tested first and refuses the commissioner as well. The answer depends on the current
// world and manager, so it is asked again for each command and each drop, not just when the menu
// is built.
bool PARK_PAGE::may_edit()
{
    if (db == nullptr || db->world == nullptr)
        return false;
    if (db->world->is_locked())
        return false;
    return db->world->online_league_mode == 0 ||
           (db->current_manager != nullptr && db->current_manager->is_commissioner());
}

PARK* PARK_PAGE::get_park() const
{
    return current_park;
}

void PARK_PAGE::create_page()
{
    // These point at widgets of the previous build. Clearing them first keeps handle_page and
    // find_drop_place from comparing against an old object if this build makes no new one.
    panel_frame = nullptr;
    drop_overlay = nullptr;
    current_park = db != nullptr ? db->get_park(park_id) : nullptr;
    // An id that finds no park falls back to the first one in the list. If the list is empty,
    // current_park stays null.
    if (current_park == nullptr && db != nullptr)
        current_park = ppgi::park_at(0);
    if (current_park != nullptr)
    {
        load_shown_picture(current_park);
        // After the fallback the id must name the park really shown, because tab changes and page
        // links pass on park_id, not the pointer.
        park_id = current_park->park_id;
    }
    for (int32_t i = 0; i < 4; ++i)
        ppgi::tabs[i].set(translate(park_tab_entries[i].caption), 0, park_tab_entries[i].id, -1, 0);
    // Has to come before the frame is made: the frame receives this id as its selected tab, and
    // the branches below pick the content by it.
    if (tab_item_id < PARK_TAB_PROFILE || tab_item_id > PARK_TAB_WEATHER)
        tab_item_id = PARK_TAB_PICTURES;
    // The frame is made even without a park, because the Action menu needs it as holder and must
    // still offer adding one.
    panel_frame = make_league_page_frame(this, "PARK_PAGE::create_page - unable to create panel frame", nullptr,
                                         ppgi::tabs, 4, tab_item_id, PANEL_FRAME_BOTTOM_HOLDER, page_handle_callback);
    if (current_park != nullptr)
    {
        if (tab_item_id == PARK_TAB_PROFILE)
            create_profile_tab();
        else if (tab_item_id == PARK_TAB_WEATHER)
            create_weather_tab();
        else if (tab_item_id == PARK_TAB_BALL_LOCATIONS)
            create_ball_locations_tab();
        else
            create_pictures_tab();
        if (current_park->name.length() > 0 &&
            !set_title(current_park->name.c_str(), nullptr, current_park->name.c_str()))
        {
            error_msgbox("park_PAGE::create_page - unable to set title");
            return;
        }
    }
    if (!may_edit())
        return;
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Action"), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    // Without a park only a new one can be made.
    for (const PARK_ACTION_ENTRY& entry : park_action_entries)
        if (current_park != nullptr || entry.command == PARK_COMMAND_ADD_PARK)
            menu->add_command(translate(entry.caption), page_handle_callback, entry.command, 0, entry.separator_before);
    panel_frame->add_bottom_object(menu);
}

// Help for the current tab is served first and ends this call; otherwise the base page does its
// usual work.
WM_RESULT_CODE PARK_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// Only places a request with the manager. Callers with a dialog still open ignore this result and
// return the code that closes it.
WM_RESULT_CODE PARK_PAGE::rebuild()
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}

void PARK_PAGE::randomize_park(PARK* park)
{
    const int32_t factor_level = ppgi::draw_level();
    const int32_t wall_level = ppgi::draw_level();
    int32_t size_level = 0;
    // Subtracting from 6 mirrors the level: factor level 5 gives size level 1, and 2 gives 4. That
    // is half of all cases; a quarter draws 2 to 4 independently, and in the last quarter
    // size_level stays 0.
    if (get_random_bool())
        size_level = 6 - factor_level;
    else if (get_random_bool())
        size_level = get_random_number(3) + 1;
    // One more pair of draws, as the park generator's callers have always made it.
    if (get_random_bool())
        get_random_number(3);
    else
        get_random_number(5);
    // The results of the draws just above are dropped, but they move the random sequence on;
    // removing or reordering any draw here would change what later ones yield.
    park->generate_random_park(0, 0, factor_level, size_level, wall_level, false);
}

WM_RESULT_CODE PARK_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t index_word)
{
    // A tab click reports the frame itself as the object. A new page with the same park and the
    // chosen tab takes over, so tab_item_id of this one is left alone.
    if (object != nullptr && object == panel_frame)
    {
        if (new PARK_PAGE(park_id, panel_frame->selected_id) == nullptr)
            fatal_error("%s", "PARK_PAGE::handle_page - unable to create PARK_PAGE");
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    const auto index = static_cast<int32_t>(index_word);
    if (command == PARK_COMMAND_CANCEL)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // Choosing which park to look at changes nothing.
    if (command == PARK_COMMAND_SELECT_PARK)
    {
        // Only the id changes here; current_park follows when create_page runs again.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            park_id = list->selected_value;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == PARK_COMMAND_WEATHER_NATION)
    {
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            weather_nation_id = list->selected_value;
        return rebuild();
    }
    // Every command from here on needs edit rights, the chooser's help button included. The code
    // below relies on db being non-null after this test.
    if (!may_edit() || db == nullptr)
        return WM_RESULT_NOTHING;
    if (command == PARK_COMMAND_PICTURE_HELP)
    {
        APP_FRAMEWORK::open_help_for_id(PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    if (command == PARK_COMMAND_DAY_PICTURE || command == PARK_COMMAND_NIGHT_PICTURE)
    {
        picture_request = command;
        FOLDER ballparks("$MYCUSTDATA");
        ballparks.enter("ballparks", true);
        init_standard_folders();
        // All three buttons come back to handle_page as commands, so the picture is taken in a
        // later call, not here.
        const DIALOG_BUTTON_SPEC buttons[3] = {
            {"Help", PARK_COMMAND_PICTURE_HELP, 0, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0},
            {"Load", PARK_COMMAND_LOAD_PICTURE, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
            {"Cancel", PARK_COMMAND_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
        auto* chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), translate("Select the picture file..."), ballparks, "",
                                               SELECT_FILE_IMAGES_ONLY, nullptr, &get_recent_paths_config(),
                                               "BALLPARKS", buttons, 3, standard_folders, standard_folder_count);
        if (chooser == nullptr)
            fatal_error("%s", "PARK_PAGE::handle_page - unable to create select file dialog");
        add_dialog(chooser, 0);
        return WM_RESULT_NOTHING;
    }
    if (command == PARK_COMMAND_LOAD_PICTURE)
    {
        // object is the pressed Load button, and the chooser is found through it. If there is no
        // such dialog or no park, nothing is taken and the top level is closed.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
        PARK* park = current_park != nullptr ? current_park : db->get_park(park_id);
        if (chooser == nullptr || park == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // Nothing selected may arrive as a null name; take_picture refuses it and returns a text,
        // which is shown before the chooser closes.
        if (const char* problem = take_picture(park, picture_request == PARK_COMMAND_NIGHT_PICTURE,
                                               chooser->current_folder, chooser->get_selected_path(nullptr)))
        {
            error_msgbox(problem);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        // Stored only once the picture was taken, so a failed choice is not remembered.
        chooser->store_selected_path();
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // Stands before the park lookup because adding must also work in a database without parks.
    if (command == PARK_COMMAND_ADD_PARK)
    {
        auto* park = new PARK();
        park->generate_random_park(0, 0, 0, 0, 0, true);
        park->name = translate(PARK_NEW_NAME);
        park_id = db->add_park(park);
        // If add_park returns no positive id, the one held by the park itself is used. park_id has
        // to be set before the rebuild so that the new park is the one shown.
        if (park_id <= 0)
            park_id = park->park_id;
        rebuild();
        message_box_ok_help(translate("Information"), translate(PARK_ADDED_TEXT), 0);
        return WM_RESULT_NOTHING;
    }
    PARK* park = current_park != nullptr ? current_park : db->get_park(park_id);
    if (park == nullptr)
        return WM_RESULT_NOTHING;
    // An ask command only opens the question, whose OK button carries the paired command into a
    // later call: 37 asks and 38 sets the neutral factors. The question is then still open, which
    // is why those cases return WM_RESULT_CLOSE_TOP_LEVEL.
    for (const PARK_QUESTION& q : park_questions)
        if (command == q.ask)
        {
            message_box_ok_cancel(translate("Question"), translate(q.text), q.ok, PARK_COMMAND_CANCEL, 0);
            return WM_RESULT_NOTHING;
        }
    switch (command)
    {
    // Distances, wall heights and park factors of the other parks are not touched.
    case PARK_COMMAND_COPY_COORDINATES:
        for (int32_t i = 0; i < db->parks.count; ++i)
        {
            PARK* other = ppgi::park_at(i);
            // The shown park is the source and stays as it is, so this case needs no rebuild.
            if (other == nullptr || other == park)
                continue;
            other->dimensions_x = park->dimensions_x;
            other->dimensions_y = park->dimensions_y;
            other->batter_left_x = park->batter_left_x;
            other->batter_left_y = park->batter_left_y;
            other->batter_right_x = park->batter_right_x;
            other->batter_right_y = park->batter_right_y;
            std::copy(std::begin(park->bases_x), std::end(park->bases_x), std::begin(other->bases_x));
            std::copy(std::begin(park->bases_y), std::end(park->bases_y), std::begin(other->bases_y));
            std::copy(std::begin(park->positions_x), std::end(park->positions_x), std::begin(other->positions_x));
            std::copy(std::begin(park->positions_y), std::end(park->positions_y), std::begin(other->positions_y));
            std::copy(std::begin(park->ball_location_x), std::end(park->ball_location_x),
                      std::begin(other->ball_location_x));
            std::copy(std::begin(park->ball_location_y), std::end(park->ball_location_y),
                      std::begin(other->ball_location_y));
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PARK_COMMAND_RANDOMIZE:
        randomize_park(park);
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PARK_COMMAND_NEUTRAL:
        // The overall values are set along with the sides, so recompute_overall is not needed; it
        // would give 0.35 + 0.65 = 1.0 anyway.
        for (int32_t i = 0; i < db->parks.count; ++i)
            if (PARK* other = ppgi::park_at(i))
                other->avg = other->avg_l = other->avg_r = other->d = other->t = other->hr = other->hr_r =
                    other->hr_l = 1.0;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // Asks no question, so there is no box to close and the result of rebuild is returned
    // directly. Only the shown park changes.
    case PARK_COMMAND_RESET_COORDINATES:
        park->set_default_geometry(false);
        return rebuild();
    case PARK_COMMAND_REIMPORT:
        // A file that cannot be read keeps the records; the parks are assigned anyway.
        db->load_weather_txt();
        for (int32_t i = 0; i < db->parks.count; ++i)
            if (PARK* other = ppgi::park_at(i))
                other->assign_weather();
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PARK_COMMAND_WEATHER_RECORD:
        // index picks the record; if none is found the park keeps its weather. wind_direction is
        // not taken over and keeps its value.
        if (const WEATHER* record = db->get_weather(index))
        {
            // The numbers are copied, so later edits of this park's weather leave the record
            // unchanged for other parks.
            std::copy(std::begin(record->temperature), std::end(record->temperature), std::begin(park->temperature));
            std::copy(std::begin(record->rain), std::end(record->rain), std::begin(park->rain));
            park->wind = record->wind;
        }
        return rebuild();
    default:
        return handle_field(command, index, object);
    }
}

WM_RESULT_CODE PARK_PAGE::handle_field(int32_t command, int32_t index, WM_SCREEN_OBJECT* object)
{
    PARK& park = *current_park;
    const char* text = ppgi::text_of(object);
    // Name, distance, wall height, capacity and weather fields ignore an empty box, so clearing
    // one does not write 0. Ball and marker coordinates do take an empty box as 0.
    const bool empty = *text == '\0';
    const int32_t number = string_to_long(KWEL_STRING(text));
    // Reads the selection of a list box; for any other object the index sent with the command is
    // the choice.
    auto chosen = [&]() -> int32_t
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        return list != nullptr ? list->selected_value : index;
    };
    switch (command)
    {
    case PARK_COMMAND_NAME:
        if (!empty)
            park.name = text;
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_TYPE:
        // A choice out of range goes to the nearest type: 5 becomes 2 and -1 becomes 0.
        park.type = static_cast<int16_t>(std::clamp<int32_t>(chosen(), 0, 2));
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_SURFACE:
        park.turf = chosen() == 1;
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_AVG_L:
    case PARK_COMMAND_AVG_R:
    case PARK_COMMAND_HR_L:
    case PARK_COMMAND_HR_R:
    {
        double* field = command == PARK_COMMAND_AVG_L   ? &park.avg_l
                        : command == PARK_COMMAND_AVG_R ? &park.avg_r
                        : command == PARK_COMMAND_HR_L  ? &park.hr_l
                                                        : &park.hr_r;
        // A refused text leaves the field alone, and recomputing then gives the overall value of
        // the unchanged sides. The rebuild is needed because avg or hr may have changed as well.
        ppgi::read_factor(text, field);
        ppgi::recompute_overall(park);
        return rebuild();
    }
    // Doubles and triples have no left and right sides and feed no overall value, so no recompute
    // or rebuild follows.
    case PARK_COMMAND_DOUBLES:
        ppgi::read_factor(text, &park.d);
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_TRIPLES:
        ppgi::read_factor(text, &park.t);
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_DISTANCE:
    case PARK_COMMAND_WALL_HEIGHT:
        // index counts the directions in the order of park_directions, so 3 is Center Field. An
        // index out of range is dropped.
        if (!empty && index >= 0 && index < PARK_DIRECTIONS)
            (command == PARK_COMMAND_DISTANCE ? park.distances : park.wall_heights)[index] =
                ppgi::held(number, 0, 999);
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_CAPACITY:
        // A negative number becomes 0; there is no upper limit here.
        if (!empty)
            park.capacity = std::max<int32_t>(0, number);
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_BALL_X:
    case PARK_COMMAND_BALL_Y:
        // A bad index is dropped, not clamped, since clamping would overwrite the coordinates of
        // another location.
        if (index < 0 || index >= PARK_HIT_LOCATIONS)
            return WM_RESULT_NOTHING;
        (command == PARK_COMMAND_BALL_X ? park.ball_location_x : park.ball_location_y)[index] =
            ppgi::held(empty ? 0 : number, 0, command == PARK_COMMAND_BALL_X ? PARK_MAX_X : PARK_MAX_Y);
        // The rebuild shows the number as it was held: a typed x of 700 is stored as 639.
        return rebuild();
    case PARK_COMMAND_TEMPERATURE:
    case PARK_COMMAND_RAIN:
        if (!empty && index >= 0 && index < PARK_MONTHS)
        {
            // Temperatures may be negative and rain may not: -70 is stored as -60 for a
            // temperature and as 0 for rain.
            if (command == PARK_COMMAND_TEMPERATURE)
                park.temperature[index] = ppgi::held(number, PARK_MIN_TEMPERATURE, PARK_MAX_TEMPERATURE);
            else
                park.rain[index] = ppgi::held(number, 0, PARK_MAX_RAIN);
        }
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_WIND:
        if (!empty)
            park.wind = ppgi::held(number, 0, PARK_MAX_WIND);
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_WIND_DIRECTION:
        park.wind_direction = static_cast<int16_t>(std::clamp<int32_t>(chosen(), 0, WIND_DIRECTION_COUNT - 1));
        return WM_RESULT_NOTHING;
    case PARK_COMMAND_MARKER_X:
    case PARK_COMMAND_MARKER_Y:
    {
        const bool is_x = command == PARK_COMMAND_MARKER_X;
        const int16_t value = ppgi::held(empty ? 0 : number, 0, is_x ? PARK_MAX_X : PARK_MAX_Y);
        // index is a coordinate row, not a drag id: 10 is the runner on first here, but the
        // left-handed batter as a drag id. Rows 1 to 9 index the positions arrays directly, while
        // runner rows lose their offset of 10, so row 11 writes bases_x[1] or bases_y[1]. A row
        // that fits no branch changes nothing and causes no rebuild.
        if (index >= 1 && index <= 9)
            (is_x ? park.positions_x : park.positions_y)[index] = value;
        else if (index >= PARK_ROW_FIRST_RUNNER && index < PARK_ROW_FIRST_RUNNER + PARK_BASES)
            (is_x ? park.bases_x : park.bases_y)[index - PARK_ROW_FIRST_RUNNER] = value;
        else if (index == PARK_ROW_RIGHT_BATTER)
            (is_x ? park.batter_right_x : park.batter_right_y) = value;
        else if (index == PARK_ROW_LEFT_BATTER)
            (is_x ? park.batter_left_x : park.batter_left_y) = value;
        else
            return WM_RESULT_NOTHING;
        return rebuild();
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

DROP_PLACE PARK_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    // drop_overlay is null until a picture box has been made, so the null test keeps a missing
    // object from matching a missing overlay. Anything else returns the default DROP_PLACE.
    if (object != nullptr && object == drop_overlay)
        place.kind = DROP_PICTURE;
    return place;
}

PARK* PARK_PAGE::get_drop_park()
{
    // Null is the refusal: without edit rights the drop gets no park to change.
    return may_edit() ? current_park : nullptr;
}

// Registers two ways to make the page by its id: from a stored page link, and from a plain list of
// numbers.
void register_park_page()
{
    register_page_maker(PARK_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new PARK_PAGE(&link);
                            return true;
                        });
    register_page_opener(PARK_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The numbers are the park id and then the tab, both optional: a list
                             // with just 12 opens park 12 on the profile tab. Without a list the
                             // id is 0, and create_page settles which park is shown.
                             new PARK_PAGE(values != nullptr && count >= 1 ? values[0] : 0,
                                           values != nullptr && count >= 2 ? values[1] : PARK_TAB_PROFILE);
                             return true;
                         });
}
