// The game setup page's world-wide sections: Global Setup, Player & Picture Options and
// AI Options. Their rows are the world's option blocks the new game shows too
// (pages/new_game/game_options_tab); what the open game adds to a change is here: the
// scouting passes, the program's rating scales, the nations' pools, the players' cached
// values and the league values.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/person_face_tools.h"
#include "app/framework/person_pictures.h"
#include "dialogs/application/select_manager_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/game_options_tab.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace game_setup_world_settings_impl
{
// Players per step of the progress bar: the bar's length is the player count divided by this, and
// the loop steps it at positions 0, 50, 100 and so on.
constexpr int32_t SCOUTING_STEP = 50;
constexpr int32_t APPLY_WEIGHTS_HELP = 20000004;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// One pass of a scout (the association's: -1) over every active player, under the bar.
void scout_every_player(DATABASE* game, const std::string& message, int32_t scout_id, bool at_once)
{
    // Read once, so the bar's length and the loop's end agree for the whole pass.
    const int32_t count = game->active_players.count;
    app_hooks().show_progress_bar(translate("Please wait..."), message.c_str(), count / SCOUTING_STEP, false);
    for (int32_t i = 0; i < count; ++i)
    {
        // The list may hold null slots. They are skipped here but still count as positions, so the
        // bar moves at the same pace whether slots are filled or not.
        if (const auto* player = static_cast<const PLAYER*>(game->active_players.items[i]))
            scout_player(player->id, scout_id, false, at_once);
        if (i % SCOUTING_STEP == 0)
            app_hooks().step_progress_bar();
    }
    // Each pass opens and closes its own bar, which lets run_world_scouting_passes show a
    // different message per scout.
    app_hooks().close_progress_bar();
}

// One edit per beard style of the generator's first list, after "No beard": the style's
// name and its frequency, sending 1000 + its position. The page's own handler stores a
// change (store_beard_frequency), so the row's field only reads.
void add_beard_style_rows(std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, PERSON_PICTURE_GENERATOR* generator,
                          bool available)
{
    // Without a picture generator there are no styles to list, and the section keeps just the rows
    // it already has.
    if (generator == nullptr)
        return;
    // The command range caps the number of rows, since a style past its end would send a number
    // that run_world_setting_case and store_beard_frequency do not treat as a beard edit.
    const int32_t most = GAME_SETUP_BEARD_FREQUENCY_LAST - GAME_SETUP_BEARD_FREQUENCY + 1;
    PERSON_BEARD_LAYER layer;
    // Stops at the first position the generator has no layer for, so the rows are consecutive: the
    // style at position 3 sends 1003, and store_beard_frequency gets 3 back by subtraction.
    for (int32_t i = 0; i < most && generator->get_beard_layer(0, i, &layer); ++i)
    {
        SETTING_ROW<NEW_GAME_TAB_CONTEXT> row;
        row.control = SETTING_CONTROL::EDIT;
        row.caption = layer.name;
        row.command = GAME_SETUP_BEARD_FREQUENCY + i;
        row.id = i;
        // Asks the generator again on each read instead of keeping the frequency found while
        // building, so the edit shows the current value; a position that no longer exists reads as
        // 0. The pointer is captured, so the generator has to outlive the settings table.
        row.field.get = [generator](const NEW_GAME_TAB_CONTEXT&, int32_t index) -> double
        {
            PERSON_BEARD_LAYER shown;
            return generator->get_beard_layer(0, index, &shown) ? shown.frequency : 0;
        };
        row.field.low = 0;
        row.field.high = 32767;
        // The same 0 to 32767 range that store_beard_frequency clamps to. The largest value has
        // five digits, hence the length limit below.
        row.clamp_low = 0;
        row.clamp_high = 32767;
        row.max_length = 5;
        row.line_weights = {2, 1};
        row.enabled = [available](const NEW_GAME_TAB_CONTEXT&) { return available; };
        rows.push_back(std::move(row));
    }
}

// Appends b's rows after a's and keeps both orders. The caller relies on this: the row count it
// took before joining still marks where the second group begins.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> join(std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> a,
                                                    std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> b)
{
    for (auto& row : b)
        a.push_back(std::move(row));
    return a;
}
} // namespace game_setup_world_settings_impl

namespace gswsi = game_setup_world_settings_impl;

bool is_face_generator_available()
{
    // The installed generator answers, and in an online league only the commissioner's
    // own game makes pictures.
    return is_facegen_available();
}

// Runs one pass for the association, then one for each human team that is not deleted, by that
// team's head scout. Every pass covers all active players, so the cost grows with both: 3 such
// teams and 5000 players make 4 passes and 20000 scouting calls. keep_world_in_step calls it
// within the edit's own handling, so the page waits until it ends.
void run_world_scouting_passes(DATABASE* game)
{
    if (game == nullptr || game->world == nullptr)
        return;
    gswsi::scout_every_player(game, translate("VSA Scouting Players"), -1, false);
    for (int32_t i = 0; i < game->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(game->teams.items[i]);
        if (team == nullptr || !team->human_team || team->deleted)
            continue;
        gswsi::scout_every_player(game, std::string(team->name.c_str()) + translate(" is scouting players"),
                                  team->get_head_scout_id(), true);
    }
}

// Zeroes both cached values of each active player, so figures worked out with the old rating
// weights do not linger. It computes nothing itself; apply_evaluation_weights follows it with the
// league values.
void forget_cached_player_values(DATABASE* game)
{
    if (game == nullptr)
        return;
    for (int32_t i = 0; i < game->active_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(game->active_players.items[i]))
        {
            player->stats_value_cached = 0;
            player->stats_value2_cached = 0;
        }
}

// Carries a changed option over to the data that depends on it. Call it after the new value is
// stored, because the scouting and hidden player cases read the world's flag to tell on from off.
// It returns true if the command has such a follow-up, even where the flag's state leaves nothing
// to do, and false for other commands or without a world.
bool keep_world_in_step(DATABASE* game, int32_t command)
{
    WORLD* world = game != nullptr ? game->world : nullptr;
    if (world == nullptr)
        return false;
    switch (command)
    {
    case GAME_OPTIONS_COMPLETE_SCOUTING:
        if (world->complete_scouting_system)
            run_world_scouting_passes(game);
        else
            // The ratings shown are the association's again.
            std::fill(std::begin(shown_scout_ids), std::end(shown_scout_ids), -1);
        return true;
    // A new accuracy makes the earlier results out of date, so all passes run again, whatever
    // complete_scouting_system says.
    case GAME_OPTIONS_SCOUTING_ACCURACY:
        run_world_scouting_passes(game);
        return true;
    case GAME_OPTIONS_SCALE_RATINGS:
    case GAME_OPTIONS_SCALE_POTENTIAL:
    case GAME_OPTIONS_SCALE_OTHER:
    case GAME_OPTIONS_SCALE_STAFF:
    case GAME_OPTIONS_CUT_AT_MAX:
        // Every rating text made from now on uses the new scale.
        world->publish_rating_scales();
        return true;
    // Only switching the option on fills the nations; switching it off leaves their pools as they
    // are.
    case GAME_OPTIONS_HIDDEN_PLAYERS:
        if (world->hidden_players)
            game->populate_nations();
        return true;
    // A weight edit just drops the cached player values. The league values wait for
    // apply_evaluation_weights, so changing four weights in a row does not recompute them four
    // times.
    case GAME_OPTIONS_WEIGHT_RATINGS:
    case GAME_OPTIONS_WEIGHT_CURRENT:
    case GAME_OPTIONS_WEIGHT_PREVIOUS:
    case GAME_OPTIONS_WEIGHT_TWO_AGO:
        forget_cached_player_values(game);
        return true;
    default:
        return false;
    }
}

// Builds the section in a fixed order: choose the rows, disable buttons without a served case,
// move the rows into the settings table, then make the grids from that table. The table and the
// control bindings stay in settings afterwards, where run_world_setting_case uses them to turn a
// control back into its option.
void GAME_SETUP_PAGE::create_world_section()
{
    if (section_frame == nullptr || db == nullptr || db->world == nullptr)
        return;
    if (!settings)
        settings = std::make_unique<GAME_SETUP_SETTINGS>();
    // Bindings and beard edits of the section shown before go first, even if the switch below then
    // returns without building anything. Otherwise a lookup could still find controls of the old
    // section.
    settings->grid.clear();
    beard_frequency_edits.clear();
    const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(db, 0);
    std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> rows;
    size_t left_rows = 0;
    bool two_grids = false;
    switch (section_id)
    {
    case GAME_SETUP_SECTION_GLOBAL_SETUP:
        rows = make_global_setup_rows(context);
        break;
    case GAME_SETUP_SECTION_PLAYER_PICTURE:
    {
        rows = make_player_options_rows(context);
        // Must be taken before the picture rows are joined on: it is the table position at which
        // the right grid starts.
        left_rows = rows.size();
        two_grids = true;
        const bool available = is_face_generator_available();
        rows = gswsi::join(std::move(rows),
                           make_picture_options_rows(context, available, get_person_picture_generator() != nullptr));
        gswsi::add_beard_style_rows(rows, get_person_picture_generator(), available);
        break;
    }
    case GAME_SETUP_SECTION_AI:
        rows = make_ai_options_rows(context);
        break;
    default:
        return;
    }
    // A button whose case is not served yet shows, disabled.
    for (SETTING_ROW<NEW_GAME_TAB_CONTEXT>& row : rows)
        if (row.control == SETTING_CONTROL::BUTTON)
        {
            // Worked out once per build, so the button keeps this answer until the section is
            // built again.
            const bool wired = is_game_setup_command_wired(row.command, get_game_setup_button_handler(row.command));
            // The row's own condition is copied out before enabled is replaced, and the new
            // condition calls that copy. It may be empty, and calling an empty std::function
            // throws, hence the test for it.
            std::function<bool(const NEW_GAME_TAB_CONTEXT&)> before = row.enabled;
            row.enabled = [wired, before](const NEW_GAME_TAB_CONTEXT& c) { return wired && (!before || before(c)); };
        }
    // The rows move into the table here, so everything below reads table_rows and no longer rows.
    settings->table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(std::move(rows));
    const auto& table_rows = settings->table.get_rows();
    const std::vector<SHOWN_SETTING_ROW> shown = build_setting_rows(table_rows, context);

    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = section_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // At least 4, so a missing or tiny skin constant can neither divide by zero nor produce a huge
    // row count in H / R.
    const int32_t R = std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int32_t gap = std::max(0, skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Width of one column. With W = 1000 and a gap of 10, half is 494: the left grid spans 0 to
    // 494 and the right one 504 to 999. A section with a single grid uses the left column only.
    const auto half = static_cast<int16_t>((W - gap - 1) / 2);
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    const auto make_grid = [&](int16_t left, int16_t right, const std::vector<SHOWN_SETTING_ROW>& part)
    {
        const int16_t one[1] = {1};
        // Shows as many rows as fit the height, and at least one: a height of 600 with rows of 20
        // gives 30.
        auto* grid = new WM_GRID(left, 0, right, static_cast<int16_t>(H - 1), 1, one,
                                 static_cast<int16_t>(std::max(1, H / R)), gswsi::style("GRID_BLUE"),
                                 gswsi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->row_limit = -1;
        // Both grids are filled through the same settings->grid. The row counter restarts for
        // each, so the right grid begins at its top, while the bindings are not cleared in between
        // and controls of both grids can be found.
        settings->grid.next_row = 0;
        settings->grid.build(grid, make_setting_grid_rows(table_rows, part), handle_callback, me,
                             static_cast<int16_t>(half / 2));
        grid->update_visible_rows();
        section_frame->add_object(grid, true);
        return grid;
    };
    if (two_grids)
    {
        std::vector<SHOWN_SETTING_ROW> left;
        std::vector<SHOWN_SETTING_ROW> right;
        // Split by the row's position in the table, not in the shown list, as left_rows counts
        // table rows.
        for (const SHOWN_SETTING_ROW& s : shown)
            (s.row_index < left_rows ? left : right).push_back(s);
        settings_grids[0] = make_grid(0, half, left);
        settings_grids[1] = make_grid(static_cast<int16_t>(half + gap), static_cast<int16_t>(W - 1), right);
    }
    else
        settings_grids[0] = make_grid(0, half, shown);
    // Goes through the table in order, so an edit's place in beard_frequency_edits equals its
    // command minus GAME_SETUP_BEARD_FREQUENCY. A control that is not found is stored as null
    // rather than left out, which keeps the later places right.
    for (const SETTING_ROW<NEW_GAME_TAB_CONTEXT>& row : table_rows)
        if (row.command >= GAME_SETUP_BEARD_FREQUENCY && row.command <= GAME_SETUP_BEARD_FREQUENCY_LAST)
            beard_frequency_edits.push_back(
                dynamic_cast<WM_TEXT_EDIT*>(settings->grid.find_control(row.command, row.id)));

    if (section_id != GAME_SETUP_SECTION_GLOBAL_SETUP)
        return;
    // The templates and a new league for the whole world, below the grid.
    const auto bh = static_cast<int16_t>(game_setup_row_height() + 4);
    if (WM_MENU* templates = make_game_setup_menu("Templates", 110, bh))
    {
        bool first = true;
        for (const GAME_SETUP_MENU_ROW& entry : game_setup_template_rows)
        {
            // Skipped entries leave first untouched, so the first entry really added gets no
            // separator above it, even if its row asks for one.
            if (!has_game_setup_command(entry.command, GAME_SETUP_HANDLE_PAGE))
                continue;
            if (WM_BUTTON* line = templates->add_command(translate(entry.caption), page_handle_callback,
                                                         entry.command, 0, entry.separator_before && !first))
                line->set_enabled(is_game_setup_command_wired(entry.command, GAME_SETUP_HANDLE_PAGE));
            first = false;
        }
        section_frame->add_bottom_object(templates);
    }
    if (has_game_setup_command(GAME_SETUP_ADD_LEAGUE, GAME_SETUP_HANDLE_CALLBACK))
    {
        add_league_button = new WM_BUTTON(0, 0, 159, static_cast<int16_t>(bh - 1), gswsi::style("PANEL_ACTION_BUTTON"),
                                          translate("Add League via Wizard"), nullptr, handle_callback, me,
                                          GAME_SETUP_ADD_LEAGUE, WM_CLICK_RELEASE);
        add_league_button->set_enabled(is_game_setup_command_wired(GAME_SETUP_ADD_LEAGUE, GAME_SETUP_HANDLE_CALLBACK));
        section_frame->add_bottom_object(add_league_button);
    }
}

// Handles a change in one of the grids. The control leads to its binding and command, the dispatch
// stores the value in the world, and keep_world_in_step then updates what depends on it. Objects
// that are not in the settings grid are ignored.
WM_RESULT_CODE GAME_SETUP_PAGE::run_world_setting_case(WM_SCREEN_OBJECT* object)
{
    const SETTING_BINDING* binding = settings != nullptr ? settings->grid.find(object) : nullptr;
    if (binding == nullptr || db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    const int32_t command = binding->command;
    // The beard styles' edits are the page handler's (the rules share their numbers).
    if (section_id == GAME_SETUP_SECTION_PLAYER_PICTURE && command >= GAME_SETUP_BEARD_FREQUENCY &&
        command <= GAME_SETUP_BEARD_FREQUENCY_LAST)
        return handle_page(object, command, 0);
    if (!is_game_setup_command_wired(command, GAME_SETUP_HANDLE_CALLBACK))
        return WM_RESULT_NOTHING;
    // Made anew for each change from the current database, with the same arguments as when the
    // section was built.
    NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(db, 0);
    const SETTING_CHANGE change = dispatch_setting_control(settings->table, settings->grid, context, object, db);
    if (!change.found)
        return WM_RESULT_NOTHING;
    // Has to follow the dispatch, since it reads the option's new value, and precede the rebuild
    // request, so the page is redrawn from a world already brought up to date.
    keep_world_in_step(db, command);
    if (change.rebuild)
        request_rebuild();
    return WM_RESULT_NOTHING;
}

// Takes the typed frequency of one beard style, brings it into range, shows it and hands it to the
// generator and world. The command gives the position: 1002 is the third edit. Positions outside
// the list built by create_world_section are ignored.
WM_RESULT_CODE GAME_SETUP_PAGE::store_beard_frequency(int32_t command)
{
    const int32_t index = command - GAME_SETUP_BEARD_FREQUENCY;
    if (index < 0 || static_cast<size_t>(index) >= beard_frequency_edits.size())
        return WM_RESULT_NOTHING;
    WM_TEXT_EDIT* edit = beard_frequency_edits[static_cast<size_t>(index)];
    // A disabled edit (no pictures now) takes no change.
    if (edit == nullptr || !edit->enabled)
        return WM_RESULT_NOTHING;
    // The number at the text's start; no digits read as 0.
    const long typed = std::strtol(edit->text.c_str(), nullptr, 10);
    // Clamped while still a long, so a big number cannot wrap when narrowed: "12abc" gives 12,
    // "-5" gives 0 and "99999" gives 32767.
    const auto frequency = static_cast<int32_t>(std::clamp<long>(typed, 0, 32767));
    // Written back so the edit shows the number really stored, not the text typed.
    edit->set_text(long_to_string(frequency));
    set_beard_style_frequency(get_person_picture_generator(), db != nullptr ? db->world : nullptr, index, frequency);
    return WM_RESULT_NOTHING;
}

// Applies the rating weights to the whole world. The cached player values are dropped before the
// league values are computed, so that computation cannot pick up figures made with the old
// weights. The message comes last, once the work is done.
WM_RESULT_CODE GAME_SETUP_PAGE::apply_evaluation_weights()
{
    if (db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    forget_cached_player_values(db);
    db->world->compute_league_values();
    message_box_ok_help(translate("Information"),
                        translate("Operation complete. Player ratings have been updated and adjusted."),
                        gswsi::APPLY_WEIGHTS_HELP);
    return WM_RESULT_NOTHING;
}
