// The "Game Options" column of the options tabs: who makes each club's decisions, the
// designated hitter, the warm-up rule, the ballpark and how the play-by-play is shown;
// and the handler's side of its choices.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_sound.h"

namespace game_options_panel_impl
{
// Builds the options column from the game's options and the stored view settings, and carries out
// the choices made in it. COLUMN_BUILDER lays the rows from top to bottom and gives each list box
// a command number, a club and the value of each entry. apply_option_choice receives the same
// command and value, checks again whether the change is allowed, and writes it to the game or to
// game_view_settings. Choices that alter other parts of the page end in a rebuild request, so the
// column is drawn from the new state.
struct ENTRY
{
    const char* caption;
    // What the handler receives as v when this entry is chosen.
    int32_t value;
};

// The number of entries is given by hand where the list is made, here 7, so a new speed must be
// counted there too.
constexpr ENTRY SPEEDS[] = {{"Instant", PBP_SPEED_INSTANT}, {"Very Fast", PBP_SPEED_VERY_FAST},
                            {"Fast", PBP_SPEED_FAST},       {"Normal", PBP_SPEED_NORMAL},
                            {"Slow", PBP_SPEED_SLOW},       {"Very Slow", PBP_SPEED_VERY_SLOW},
                            {"Custom", PBP_SPEED_CUSTOM}};
constexpr ENTRY DELAY_MODES[] = {{"Per Line", DELAY_PER_LINE}, {"Per Character", DELAY_PER_CHARACTER}};
// The "on" entry carries 1 in this and the following tables, since the handler tests the view
// settings with v == 1. The order of the entries is free: YES_NO puts 1 first.
constexpr ENTRY ENABLED[] = {{"Disabled", 0}, {"Enabled", 1}};
constexpr ENTRY BOX[] = {{"Normal", 0}, {"Big", 1}};
constexpr ENTRY DETAIL[] = {{"Full Detail", 0}, {"Short PbP", 1}};
constexpr ENTRY PHOTOS[] = {{"No, just info ", 0}, {"Yes, photos on the field", 1}};
constexpr ENTRY HEADER[] = {{"No header", 0}, {"Yes, show header", 1}};
constexpr ENTRY WARMUP[] = {{"No warmup required", 0}, {"Yes, use warmup rule", 1}};
constexpr ENTRY YES_NO[] = {{"Yes", 1}, {"No", 0}};
constexpr ENTRY BACKGROUND[] = {{"No (other games are played later)", 0}, {"Yes (other games play alongside)", 1}};

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// The short name of the human manager who runs the club, else of the user.
std::string human_entry(const TEAM* team)
{
    const HUMAN_MANAGER* human = nullptr;
    // Takes the manager whose club this is, provided the club is marked as human-run. There is no
    // break, so the last match wins.
    if (db != nullptr && team != nullptr)
        for (int32_t i = 0; i < db->human_managers.count; ++i)
            if (auto* h = static_cast<const HUMAN_MANAGER*>(db->human_managers.items[i]);
                h != nullptr && h->team_id == team->team_id && team->human_team != 0)
                human = h;
    // For a club run by the computer the list thus offers the user's own name. With no current
    // manager either, the entry is empty.
    if (human == nullptr && db != nullptr)
        human = db->current_manager;
    return human != nullptr ? std::string(human->get_short_name(true).c_str()) : std::string();
}

// Name for the computer's entry: the club's own manager if his id is above 0 and is found, else
// the general "Computer AI".
std::string computer_entry(const TEAM* team)
{
    const COACH* coach = team != nullptr && db != nullptr && team->manager > 0 ? db->get_coach(team->manager) : nullptr;
    return coach != nullptr ? std::string(coach->get_short_name(true).c_str()) : std::string(translate("Computer AI"));
}

// The page, grid and skin are filled by position where the builder is made, so these three members
// must stay first and in this order.
struct COLUMN_BUILDER
{
    GAME_PAGE& page;
    WM_GRID* grid;
    GUI_SKIN& skin;
    // The next free grid row. Each helper moves it past what it has placed, so rows appear in the
    // order of the calls.
    int32_t row = 0;
    int16_t one[1] = {1};
    int16_t two[2] = {1, 1};

    // Expects text that is already translated, while label translates its own. The column layout
    // is set again in each helper because the row before may have used another.
    void header(const char* text)
    {
        grid->set_columns(1, one);
        grid->set_cell(0, row++, new WM_SCRIPT(0, 0, 0, 0, skin.get_style_set("VERDANA_BLACK_BOLD"), text));
    }
    void empty()
    {
        grid->set_columns(1, one);
        grid->set_cell(0, row++, nullptr);
    }
    WM_SCRIPT* label(const char* text)
    {
        auto* l = new WM_SCRIPT(0, 0, 0, 0, skin.get_style_set("VERDANA_BLUE_BOLD"), translate(text));
        l->label_flags = 4;
        return l;
    }
    // Makes a list box and records it in the page's option_lists. If captions is given it replaces
    // the entries' own texts, and both arrays must then hold count items in the same order.
    WM_LIST_BOX* list(int32_t command, int32_t team, const ENTRY* entries, int32_t count, int32_t selected,
                      bool changeable, const std::string* captions = nullptr)
    {
        auto* box = new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("HTML_LIST_BOX_BUTTON"),
                                    skin.get_style_set("HTML_LIST_BOX_POPUP"), 0,
                                    &skin.get_style_set("HTML_LIST_BOX_ITEM"),
                                    &skin.get_style_set("HTML_LIST_BOX_ITEM_ALTERNATE"),
                                    &skin.get_style_set("HTML_LIST_BOX_READOUT"),
                                    &skin.get_style_set("HTML_LIST_BOX_SCROLLBAR"), page_handle_callback, command,
                                    team, nullptr);
        for (int32_t i = 0; i < count; ++i)
            box->add_item(captions != nullptr ? captions[i].c_str() : entries[i].caption, entries[i].value);
        // The current value can only be selected once the items are in.
        box->select_value(selected, true);
        // A choice that is not open now is still shown with its present value, but disabled.
        if (!changeable)
            box->set_enabled(false);
        const int32_t slot = command - GAME_OPTION_OFFENSE + (team == 1 ? 4 : 0);
        // The decision lists take places 0 to 7, four for each club: Substitutions of club 1 lands
        // at 3 + 4 = 7. The other lists start at place 8, counted from GAME_OPTION_BALLPARK.
        if (command <= GAME_OPTION_SUBSTITUTIONS)
            page.option_lists[command - GAME_OPTION_OFFENSE + team * 4] = box;
        else if (slot >= 0 && slot < 30)
            page.option_lists[8 + command - GAME_OPTION_BALLPARK] = box;
        return box;
    }
    void paired(const char* caption, WM_SCREEN_OBJECT* control)
    {
        grid->set_columns(2, two);
        // Caption and control share the row, so the counter moves only with the second cell.
        grid->set_cell(0, row, label(caption));
        grid->set_cell(1, row++, control);
    }
    // Caption and control take a full-width row each, so this uses two rows where paired uses one.
    void stacked(const char* caption, WM_SCREEN_OBJECT* control)
    {
        grid->set_columns(1, one);
        grid->set_cell(0, row++, label(caption));
        grid->set_cell(0, row++, control);
    }
};
} // namespace game_options_panel_impl

namespace gopi = game_options_panel_impl;

void GAME_PAGE::create_options_panel(bool team_stats)
{
    if (panel_frame == nullptr || game == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    // The content area's size is used when there is one, else the page's own.
    WM_MANAGER* content = panel_frame->get_content();
    const int32_t W = content != nullptr ? content->width : get_width();
    const int32_t H = content != nullptr ? content->height : get_height();
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    // A quarter of the width left after three gaps, plus 20. With a width of 1000 and gaps of 8
    // that is 976 / 4 + 20 = 264.
    const int32_t right = (W - 3 * gap) / 4 + 20;
    auto* column = new WM_SCRIPT(0, 0, gopi::to16(right), gopi::to16(H - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(column, true);
    options_column = column;
    const int32_t cw = column->width, ch = column->height;
    column->add_object(new WM_SCRIPT(2, 22, gopi::to16(cw - 3), gopi::to16(ch - 2),
                                     skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                       true);
    auto* title = new WM_SCRIPT(22, 1, -1, 19, skin.get_style_set("DEFAULT"), translate("Game Options"));
    title->label_flags = 4;
    column->add_object(title, true);
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_WHITE_FILL_LINES");
    // Row and spacing together come to 18: a y_spacing of 2 leaves rows of 16. The lower limit of
    // 1 keeps the height positive when the skin's spacing is large.
    const int16_t row_height = gopi::to16(std::max<int32_t>(1, 18 - grid_style.y_spacing));
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(2, 24, gopi::to16(cw - 2), gopi::to16(ch - 2), row_height, 1, one, grid_style,
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    column->add_object(grid, true);
    options_grid = grid;
    gopi::COLUMN_BUILDER b{*this, grid, skin};

    const bool pre_game = is_pre_game();
    GAME_OPTIONS* options = game->options;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const TEAM* team = game->teams[side];
        // The column is narrow: a long club name gives way to its nickname, so that the
        // word "Controls" stays on the line.
        b.header((team != nullptr ? get_fitting_team_name(*team, "VERDANA_BLACK_BOLD", grid->width - 12,
                                                          translate(" Controls"))
                                  : std::string(translate(" Controls")))
                     .c_str());
        // The position links name and value: the human comes first with 1, the computer second
        // with 0. The captions in entries stay empty because these names replace them.
        const std::string captions[2] = {gopi::human_entry(team), gopi::computer_entry(team)};
        const gopi::ENTRY entries[2] = {{"", 1}, {"", 0}};
        const bool changeable = may_change_decisions(side);
        // Flags, labels and commands run in step through k: k = 2 pairs manual_positioning with
        // "Defense Strategy" and the command two after GAME_OPTION_OFFENSE. Reordering one of them
        // means reordering all.
        const uint8_t* flags[4] = {options->manual_batting, options->manual_pitching, options->manual_positioning,
                                   options->manual_substitutions};
        const char* labels[4] = {"Offense Strategy", "Pitching Strategy", "Defense Strategy", "Substitutions"};
        for (int32_t k = 0; k < 4; ++k)
            b.paired(labels[k],
                     b.list(GAME_OPTION_OFFENSE + k, side, entries, 2, flags[k][side] != 0 ? 1 : 0, changeable,
                            captions));
    }
    b.empty();
    b.header(translate("General Game Options"));
    b.paired("Designated Hitter", b.list(GAME_OPTION_DH, 0, gopi::YES_NO, 2, options->designated_hitter != 0 ? 1 : 0,
                                         may_change_designated_hitter()));
    // Can be changed only before the game starts; the handler makes the same test.
    b.stacked("Pitcher Warmup Rule", b.list(GAME_OPTION_WARMUP, 0, gopi::WARMUP, 2,
                                            game_view_settings.pitcher_warmup_rule ? 1 : 0, pre_game));
    {
        // Both vectors grow in the same step and skip the same null parks, so a name and its id
        // keep the same index.
        std::vector<std::string> names;
        std::vector<gopi::ENTRY> parks;
        if (db != nullptr)
            for (int32_t i = 0; i < db->parks.count; ++i)
                if (auto* park = static_cast<const PARK*>(db->parks.items[i]))
                {
                    names.emplace_back(park->name.c_str());
                    parks.push_back({"", park->park_id});
                }
        // Shows the park chosen in the options, else the one the game already has, else 0.
        b.stacked("Ballpark", b.list(GAME_OPTION_BALLPARK, 0, parks.data(), static_cast<int32_t>(parks.size()),
                                     options->park_id != 0 ? options->park_id
                                                           : game->park != nullptr ? game->park->park_id : 0,
                                     may_change_ballpark(), names.data()));
    }
    b.stacked("Show Player Photos", b.list(GAME_OPTION_PHOTOS, 0, gopi::PHOTOS, 2,
                                           game_view_settings.show_player_photos ? 1 : 0, true));
    b.stacked("Show Field Header", b.list(GAME_OPTION_HEADER, 0, gopi::HEADER, 2,
                                          game_view_settings.show_field_header ? 1 : 0, true));
    b.empty();
    b.header(translate("Play by Play Options"));
    b.paired("Game Sound", b.list(GAME_OPTION_SOUND, 0, gopi::ENABLED, 2, game_view_settings.game_sound ? 1 : 0, true));
    b.paired("Ball Animation",
             b.list(GAME_OPTION_ANIMATION, 0, gopi::ENABLED, 2, game_view_settings.ball_animation ? 1 : 0, true));
    b.paired("PbP Box", b.list(GAME_OPTION_PBP_BOX, 0, gopi::BOX, 2, game_view_settings.big_pbp_box ? 1 : 0, true));
    b.paired("PbP Detail", b.list(GAME_OPTION_PBP_DETAIL, 0, gopi::DETAIL, 2, game_view_settings.short_pbp ? 1 : 0, true));
    b.paired("PbP Speed", b.list(GAME_OPTION_PBP_SPEED, 0, gopi::SPEEDS, 7, game_view_settings.pbp_speed, true));
    // A change of speed or delay mode stores only that choice; the matching delay is worked out
    // here when the column is next built. It is written back only if it differs, and before the
    // entry field below shows it.
    const int32_t derived =
        derive_delay_ms(game_view_settings.pbp_speed, game_view_settings.delay_mode, game_view_settings.delay_ms);
    if (derived != game_view_settings.delay_ms)
    {
        game_view_settings.delay_ms = derived;
        store_game_view_settings();
    }
    b.paired("Delay Mode", b.list(GAME_OPTION_DELAY_MODE, 0, gopi::DELAY_MODES, 2, game_view_settings.delay_mode, true));
    // The delay can be typed only at custom speed, so the field comes and goes with the speed
    // list. This is one reason a change of speed asks for a rebuild.
    if (game_view_settings.pbp_speed == PBP_SPEED_CUSTOM)
    {
        auto* entry = new WM_TEXT_EDIT(0, 0, 10, 50, std::to_string(game_view_settings.delay_ms).c_str(),
                                       skin.get_style_set("VERDANA_BLACK"), page_handle_callback,
                                       GAME_OPTION_DELAY_MS, 0);
        entry->notify_changes = true;
        b.paired("Delay Millisec.", entry);
    }
    b.empty();
    b.header(translate("Simulate World in Background"));
    // The header above serves as the caption, so the list is placed directly and the row counted
    // by hand.
    grid->set_columns(1, one);
    grid->set_cell(0, b.row++, b.list(GAME_OPTION_BACKGROUND, 0, gopi::BACKGROUND, 2,
                                      game_view_settings.simulate_world_in_background ? 1 : 0, pre_game));
    if (team_stats)
        create_team_comparison();
    else
        create_lineup_preview();
}

// The team matters only for the decision lists and the text only for the typed delay. Returns -1
// if there are no options to change or the command is not one of these. A choice that is refused
// still returns WM_RESULT_NOTHING.
WM_RESULT_CODE GAME_PAGE::apply_option_choice(int32_t command, int32_t team, int32_t v, const char* text)
{
    if (game == nullptr || game->options == nullptr)
        return -1;
    GAME_OPTIONS& options = *game->options;
    GAME_VIEW_SETTINGS& s = game_view_settings;
    // Asks the manager for the rebuild and supplies the return value, so a case can end with it.
    // Without a manager the choice still holds.
    auto rebuild = [this]()
    {
        if (manager != nullptr)
            manager->request_rebuild(3);
        return WM_RESULT_NOTHING;
    };
    switch (command)
    {
    case GAME_OPTION_OFFENSE:
    case GAME_OPTION_PITCHING:
    case GAME_OPTION_DEFENSE:
    case GAME_OPTION_SUBSTITUTIONS:
    {
        // A list left from an earlier build for a club the user does not run decides
        // nothing.
        if (team < 0 || team >= GAME_SIDES || !may_change_decisions(team))
            return WM_RESULT_NOTHING;
        // Reduced to 0 or 1, then written both to the options and to the game in progress so that
        // the two agree.
        const uint8_t flag = v != 0 ? 1 : 0;
        if (command == GAME_OPTION_OFFENSE)
            options.manual_batting[team] = game->manual_batting[team] = flag;
        else if (command == GAME_OPTION_PITCHING)
            options.manual_pitching[team] = game->manual_pitching[team] = flag;
        else if (command == GAME_OPTION_DEFENSE)
            options.manual_positioning[team] = game->manual_positioning[team] = flag;
        else
        {
            options.manual_substitutions[team] = game->manual_substitutions[team] = flag;
            if (is_pre_game())
            {
                // Before the first pitch the lineup belongs to whoever makes the changes.
                options.manual_lineup[team] = flag;
                // Handing the club to the computer before the game has its lineup and then its
                // starting pitcher chosen anew. Taking the club over leaves the present lineup as
                // it is.
                if (flag == 0)
                {
                    game->build_lineup(team);
                    game->choose_starting_pitcher(team);
                    lineups_changed = true;
                    return rebuild();
                }
            }
        }
        return WM_RESULT_NOTHING;
    }
    case GAME_OPTION_BALLPARK:
    {
        if (!may_change_ballpark())
            return WM_RESULT_NOTHING;
        // An id that matches no park is dropped before anything is written.
        PARK* park = db != nullptr ? db->get_park(v) : nullptr;
        if (park == nullptr)
            return WM_RESULT_NOTHING;
        options.park_id = v;
        game->park = park;
        // A start from 1900 on takes the night picture: 1905 is night, 1805 is not. A game without
        // a schedule entry counts as day.
        const bool night = game->scheduled_game != nullptr && game->scheduled_game->time > 1899;
        park->load_picture(night);
        return WM_RESULT_NOTHING;
    }
    case GAME_OPTION_DH:
    {
        if (!may_change_designated_hitter())
            return WM_RESULT_NOTHING;
        // The option and the game's own flag are kept separately, since they may differ before the
        // change.
        const uint8_t before = options.designated_hitter;
        const uint8_t before_game = game->dh_in_use;
        options.designated_hitter = v != 0 ? 1 : 0;
        game->dh_in_use = options.designated_hitter;
        // The new rule is tried out by preparing the game with it. If that fails, both flags go
        // back and the game is prepared once more, so that it matches the old rule again.
        if (!game->prepare_game())
        {
            // The rosters cannot field the game this way: it stays as it was.
            options.designated_hitter = before;
            game->dh_in_use = before_game;
            game->prepare_game();
            message_box_ok_help(translate("Information"),
                                translate("The lineups cannot be made for this choice of the designated hitter."),
                                0);
        }
        // Reached after a failure as well: the rebuild then puts the list back to the rule that
        // remains in force.
        lineups_changed = true;
        return rebuild();
    }
    case GAME_OPTION_PBP_SPEED:
        // The test relies on the numeric order of the speeds, with PBP_SPEED_VERY_FAST lowest and
        // PBP_SPEED_INSTANT highest, not on their order in the list.
        if (v < PBP_SPEED_VERY_FAST || v > PBP_SPEED_INSTANT)
            return WM_RESULT_NOTHING;
        s.pbp_speed = v;
        store_game_view_settings();
        return rebuild();
    case GAME_OPTION_DELAY_MODE:
        // Any value other than per character falls back to per line, so no unknown mode is stored.
        s.delay_mode = v == DELAY_PER_CHARACTER ? DELAY_PER_CHARACTER : DELAY_PER_LINE;
        store_game_view_settings();
        return rebuild();
    case GAME_OPTION_BACKGROUND:
        if (!is_pre_game())
            return WM_RESULT_NOTHING;
        s.simulate_world_in_background = v == 1;
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_DELAY_MS:
        // Follows the typing in the entry field. No rebuild is requested, as that would make the
        // field anew while the user is still in it.
        s.delay_ms = parse_delay_text(text);
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_PHOTOS:
        s.show_player_photos = v == 1;
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_HEADER:
        s.show_field_header = v == 1;
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_WARMUP:
        if (!is_pre_game())
            return WM_RESULT_NOTHING;
        // The rule is kept twice: in the view settings, which the list shows, and in the game's
        // options as live_display. Both must change together.
        s.pitcher_warmup_rule = v == 1;
        options.live_display = s.pitcher_warmup_rule ? 1 : 0;
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_PBP_DETAIL:
        s.short_pbp = v == 1;
        store_game_view_settings();
        return rebuild();
    case GAME_OPTION_PBP_BOX:
        // Choosing the big box also turns the animation off; going back to the normal box does not
        // turn it on again. The rebuild lets the animation list show the new state.
        s.big_pbp_box = v == 1;
        // The big box covers the field the ball would fly over.
        if (s.big_pbp_box)
            s.ball_animation = false;
        store_game_view_settings();
        return rebuild();
    case GAME_OPTION_ANIMATION:
        s.ball_animation = v == 1;
        store_game_view_settings();
        return WM_RESULT_NOTHING;
    case GAME_OPTION_SOUND:
        s.game_sound = v == 1;
        store_game_view_settings();
        // The option is the program's in-game sound switch.
        game_sound_enabled = s.game_sound;
        // The crowd sound is told only when a ballpark sound is present and the hook is installed;
        // the setting itself is stored either way.
        if (ballpark_sound != nullptr && game_crowd_sound_hook != nullptr)
            game_crowd_sound_hook(game, s.game_sound);
        return rebuild();
    // Unlike WM_RESULT_NOTHING, -1 tells the caller that the command was not handled here.
    default:
        return -1;
    }
}
