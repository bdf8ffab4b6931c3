// The replay viewer: the page object, its tabs, the controls under the field, the
// commands, saving the replay under a name, and the ways in (the schedule page's
// "Watch Replay " link and the main menu's stored replays).
#include "pages/schedule/replay_page.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "sim/playbyplay/game_replay.h"
#include "sim/playbyplay/game_sound.h"
#include "util/file_operations.h"
#include "util/safe_file_name.h"
#include "util/vocabulary_texts.h"

namespace replay_page_impl
{
// The layout area this page fills. open_replay_viewer shows and selects the same area by the plain
// number 3, so the two have to change together.
constexpr int16_t AREA_FULL = 3;
// Passed to the name dialog as its text limit. save_replay still runs check_replay_name on the
// typed text and adds ".rpl" itself, so the extension is not part of this length.
constexpr int32_t NAME_LENGTH = 32;
// The file the viewer shows a carried box score from, in the game's temp folder.
constexpr const char* BOX_SCORE_FILE = "replay_box_score.html";

// Narrows pixel positions computed in 32 bits to the 16 bits the widget constructors take. There
// is no range check, so callers must stay within -32768 to 32767. The value -1, used where a
// widget is given no fixed edge, passes through unchanged.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Two recorded names, byte for byte (two absent texts are equal, one absent is not).
bool same_name(const KWEL_STRING& now, const KWEL_STRING& recorded)
{
    // Compares by stored length instead of stopping at a terminator, so both the length and each
    // byte must match. A difference in upper and lower case alone makes two names different.
    return std::string_view(now.c_str(), static_cast<size_t>(now.length())) ==
           std::string_view(recorded.c_str(), static_cast<size_t>(recorded.length()));
}

// Makes a text box, or an empty styled background when text is "", and adds it to parent. The
// default of -1 for flags keeps the label_flags the constructor set; 0 or more replaces them. The
// result may be ignored, since the parent already has the widget.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                 const char* text, int32_t flags = -1)
{
    auto* made = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text);
    if (flags >= 0)
        made->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(made, true);
    return made;
}

// One line of a list box on the Options tab. The caption is translated when the list is filled,
// and the value is what the list box later reports as selected_value to apply_view_setting.
struct ENTRY
{
    const char* caption;
    int32_t value;
};
// create_options passes the number of rows as a plain 7, and 2 for each of the tables below, so a
// row added here appears only when that number is raised too.
constexpr ENTRY SPEEDS[] = {{"Instant", PBP_SPEED_INSTANT}, {"Very Fast", PBP_SPEED_VERY_FAST},
                            {"Fast", PBP_SPEED_FAST},       {"Normal", PBP_SPEED_NORMAL},
                            {"Slow", PBP_SPEED_SLOW},       {"Very Slow", PBP_SPEED_VERY_SLOW},
                            {"Custom", PBP_SPEED_CUSTOM}};
constexpr ENTRY DELAY_MODES[] = {{"Per Line", DELAY_PER_LINE}, {"Per Character", DELAY_PER_CHARACTER}};
// On/off tables use 0 and 1 because apply_view_setting turns a setting on only when the chosen
// value is exactly 1.
constexpr ENTRY ENABLED[] = {{"Disabled", 0}, {"Enabled", 1}};
constexpr ENTRY BOX[] = {{"Normal", 0}, {"Big", 1}};
constexpr ENTRY PHOTOS[] = {{"No, just info ", 0}, {"Yes, photos on the field", 1}};
constexpr ENTRY HEADER[] = {{"No header", 0}, {"Yes, show header", 1}};
} // namespace replay_page_impl

namespace rpi = replay_page_impl;

// Takes ownership of the replay. The base class gets app_page_manager, so the callers that create
// a page with new need not keep the pointer. The replay may be null and index may be out of range;
// entry is then null and the play commands do nothing.
REPLAY_PAGE::REPLAY_PAGE(GAME_REPLAY* r, int32_t shown_tab, int32_t index) :
    WM_PAGE_BASE(rpi::AREA_FULL, app_page_manager, false, true, 0), replay(r), entry_index(index), tab(shown_tab)
{
    entry = replay != nullptr && index >= 0 && index < replay->entries.count ? replay->get_entry(index) : nullptr;
    if (replay != nullptr && db != nullptr)
    {
        TEAM* away = db->get_team(replay->away_team_id);
        TEAM* home = db->get_team(replay->home_team_id);
        // Matching ids are not enough, because an id may now belong to another club than the one
        // in the recording. Both teams must exist, not be deleted, and still carry the recorded
        // names. If one of the two fails, neither is used and no logos are shown.
        teams_known = away != nullptr && home != nullptr && !away->deleted && !home->deleted &&
                      rpi::same_name(away->get_name(true), replay->away_name) &&
                      rpi::same_name(home->get_name(true), replay->home_name);
        if (teams_known)
        {
            away_team = away;
            home_team = home;
            park = db->get_park(replay->park_id);
        }
        // Reached for unknown teams, whose park is never looked up, and for known teams whose park
        // no longer exists. Park 1 stands in for both.
        if (park == nullptr)
            park = db->get_park(1);
    }
    if (park != nullptr)
        park->load_picture(false);
    // A copy of the skin's style, because the font size may be changed below and the shared style
    // must keep its own.
    pbp_style.copy_from(get_gui_skin().get_style_set("PBP_TEXT"));
    // Both limits must be exceeded: a 1280 by 1024 screen gets the large text, a 1280 by 800
    // screen does not, since 800 is not greater than 800. create_controls uses the same flag for
    // the height of a text row.
    large_text = get_screen_width(0) > 1024 && get_screen_height(0) > 800;
    if (large_text)
    {
        pbp_style.font_x_sz = 17;
        pbp_style.font_y_sz = 17;
    }
}

// After a tab change or the leave command the replay pointer is already null and the delete does
// nothing. In the other cases the page still owns the replay and frees it here.
REPLAY_PAGE::~REPLAY_PAGE()
{
    delete replay;
    replay = nullptr;
    replay_viewer_shown = false;
}

// Only forgets the widgets of the last build and deletes nothing. create calls it first, because
// each tab builds a different set: a pointer left over from the broadcast tab would otherwise look
// valid on the Options tab. update_controls relies on null meaning "not built".
void REPLAY_PAGE::clear_widgets()
{
    panel_frame = nullptr;
    field_view = field_overlay = matchup_panel = matchup_inner = controls_panel = nullptr;
    continue_button = nullptr;
    for (auto& row : inning_run_labels)
        for (WM_SCRIPT*& l : row)
            l = nullptr;
    for (int32_t s = 0; s < 2; ++s)
        run_labels[s] = hit_labels[s] = error_labels[s] = team_labels[s] = nullptr;
    inning_label = outs_label = balls_label = strikes_label = lineup_title_label = nullptr;
    for (int32_t k = 0; k < 9; ++k)
    {
        lineup_buttons[k] = nullptr;
        lineup_position_labels[k] = inning_number_labels[k] = nullptr;
    }
    action_button = inning_button = half_inning_button = at_bat_button = leave_button = save_button = nullptr;
    for (WM_BUTTON*& b : jump_buttons)
        b = nullptr;
    pbp_grid = nullptr;
    pbp_panel = ball_marker = nullptr;
    for (WM_SCREEN_OBJECT*& c : player_cards)
        c = nullptr;
    for (WM_SCREEN_OBJECT*& l : overlay_labels)
        l = nullptr;
    message_box = nullptr;
}

// Makes the nearest usable entry the current one. The index is first brought into range, then
// moved back over entries that are null. With 50 entries, index 60 becomes 49, and if entry 49 is
// null it becomes 48. Entry 0 is the last resort and may itself be null, so callers still have to
// test entry.
void REPLAY_PAGE::move_to_entry(int32_t index)
{
    if (replay == nullptr || replay->entries.count == 0)
    {
        entry_index = 0;
        entry = nullptr;
        return;
    }
    if (index < 0)
        index = 0;
    if (index >= replay->entries.count)
        index = replay->entries.count - 1;
    while (index > 0 && replay->get_entry(index) == nullptr)
        --index;
    entry_index = index;
    entry = replay->get_entry(index);
}

// Builds the whole page anew for the current tab. It runs again after each command that returns
// WM_RESULT_RECREATE_PAGE, so anything that must survive a build lives in the page's own fields or
// in game_view_settings, not in widgets. With no replay, as after leaving, it only clears the
// widget pointers.
void REPLAY_PAGE::create(WM_PAGE_MANAGER*)
{
    clear_widgets();
    if (replay == nullptr)
        return;
    ball_direction = 0;
    // Set on each build and not just once, because the destructor of a viewer replaced by a tab
    // change clears this shared flag.
    replay_viewer_shown = true;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width(), H = get_height();
    static PANEL_FRAME_TAB tabs[3];
    tabs[0].set(translate("RVX Broadcast Replay"), 0, REPLAY_TAB_BROADCAST, -1, 0);
    tabs[1].set(translate("Options"), 0, REPLAY_TAB_OPTIONS, -1, 0);
    tabs[2].set(translate("Final Box Scores"), 0, REPLAY_TAB_BOX_SCORE, -1, 0);
    panel_frame = new PANEL_FRAME(&skin, 4, 2, rpi::to16(W - 3), rpi::to16(H - 36), nullptr, tabs, 3, tab, -1, 0,
                                  nullptr, page_handle_callback, 0, 0);
    if (panel_frame == nullptr)
        fatal_error("%s", "REPLAY_PAGE::create - unable to create panel frame");
    add_object(panel_frame, true);
    save_button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"), translate("Save Replay as..."),
                                nullptr, page_handle_callback, REPLAY_SAVE, 0, 2);
    panel_frame->add_title_object(save_button);
    panel_frame->set_title(replay->title.c_str(), nullptr);
    // The pause box belongs to the broadcast tab only. It starts from the stored setting, and
    // handle writes a change straight back.
    if (tab == REPLAY_TAB_BROADCAST)
    {
        auto* pause = new WM_CHECK_BOX(0, 0, skin.get_style_set("GAME_CHECK_BOX"), translate("Pause after each play"),
                                       page_handle_callback, REPLAY_PAUSE, 0);
        pause->set_checked(game_view_settings.pause_after_each_play);
        panel_frame->add_title_object(pause);
    }
    // The empty bottom strip, drawn for each tab. On the broadcast tab create_controls lays its
    // own strip with the Advance buttons over it.
    add_object(new WM_SCRIPT(0, rpi::to16(H - 32), 24, rpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT"), ""),
               true);
    add_object(new WM_SCRIPT(12, rpi::to16(H - 32), rpi::to16(W - 13), rpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON"), ""),
               true);
    add_object(new WM_SCRIPT(rpi::to16(W - 25), rpi::to16(H - 32), rpi::to16(W - 1), rpi::to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
               true);
    switch (tab)
    {
    case REPLAY_TAB_OPTIONS:
        create_options();
        break;
    case REPLAY_TAB_BOX_SCORE:
        create_box_score();
        break;
    // A tab id that is neither of the two above also gives the broadcast. create_controls leaves
    // its buttons hidden, so update_controls(false) has to come after it to bring them up.
    default:
        create_count_header();
        create_field();
        create_matchup_panel();
        create_controls();
        update_controls(false);
        update_scoreboard();
        break;
    }
    // Each play glides up from the base noise again.
    crowd_volume = replay->crowd_base_level;
    // Starting a play sets playing and then rebuilds the page, so a build during playback must not
    // reset the excitement the play has reached.
    if (!playing)
        play_excitement = entry != nullptr ? entry->crowd_mood : 0;
}

// Shows the final box score from one of two sources. By default it is the page the program keeps
// for this game, for example "game_box_512.html" for game 512. If the replay carries its own page,
// that one is written out and shown instead. When a folder is absent or the write fails, the tab
// stays empty without a message.
void REPLAY_PAGE::create_box_score()
{
    if (db == nullptr || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    const FOLDER* folder = db->html_box_scores_folder;
    std::string name = "game_box_" + std::to_string(replay->game_id) + ".html";
    if (replay->box_score_html.length() > 0)
    {
        // A carried page is outside input: it is shown from the game's temp folder,
        // never put where the program's own pages are served.
        if (db->temp_folder == nullptr)
            return;
        // Binary mode keeps the bytes as recorded, and truncation removes the rest of a longer
        // page shown earlier under the same name. The stream closes at the end of this block,
        // before the browser panel is built on the file.
        std::ofstream out(db->temp_folder->get_path(rpi::BOX_SCORE_FILE), std::ios::binary | std::ios::trunc);
        out.write(replay->box_score_html.c_str(), static_cast<std::streamsize>(replay->box_score_html.length()));
        if (!out)
            return;
        folder = db->temp_folder;
        name = rpi::BOX_SCORE_FILE;
    }
    if (folder == nullptr)
        return;
    auto* browser = new BROWSER_PANEL(0, 0, rpi::to16(CW - 1), rpi::to16(CH - 1), *folder, KWEL_STRING(name.c_str()),
                                      panel_frame, false, true, false);
    panel_frame->add_object(browser, true);
}

// Builds a column of caption and list pairs from game_view_settings. Each list sends its own
// command, which ends in apply_view_setting; nothing is kept in the page itself.
void REPLAY_PAGE::create_options()
{
    using namespace rpi;
    if (panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* content = panel_frame->get_content();
    const int32_t W = content != nullptr ? content->width : get_width();
    const int32_t H = content != nullptr ? content->height : get_height();
    // The column's right edge is at most 360, or the content's own edge when that is narrower.
    const int32_t right = std::min(W - 1, 360);
    auto* column = new WM_SCRIPT(0, 0, to16(right), to16(H - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(column, true);
    label(column, 2, 22, column->width - 3, column->height - 2, "WHITE_TRANSPARENT_BACKGROUND", "");
    label(column, 22, 1, -1, 19, "DEFAULT", translate("Replay Options"), 4);
    GAME_VIEW_SETTINGS& s = game_view_settings;
    int32_t y = 28;
    // Adds one row and moves y down by 24, so the order of the calls is the order on screen. The
    // rows start at y = 28, 52 and so on. With the custom speed the delay field takes y = 76 and
    // the photo option follows at 100; otherwise the photo option is at 76.
    auto add = [&](const char* caption, int32_t command, const ENTRY* entries, int32_t count, int32_t selected) {
        label(column, 8, y, 170, y + 18, "VERDANA_BLUE_BOLD", translate(caption), 4);
        auto* box = new WM_LIST_BOX(176, to16(y), to16(column->width - 10), to16(y + 18), 0, 0, nullptr, -1,
                                    skin.get_style_set("HTML_LIST_BOX_BUTTON"), skin.get_style_set("HTML_LIST_BOX_POPUP"),
                                    0, &skin.get_style_set("HTML_LIST_BOX_ITEM"),
                                    &skin.get_style_set("HTML_LIST_BOX_ITEM_ALTERNATE"),
                                    &skin.get_style_set("HTML_LIST_BOX_READOUT"),
                                    &skin.get_style_set("HTML_LIST_BOX_SCROLLBAR"), page_handle_callback, command, 0,
                                    nullptr);
        for (int32_t i = 0; i < count; ++i)
            box->add_item(translate(entries[i].caption), entries[i].value);
        box->select_value(selected, true);
        column->add_object(box, true);
        y += 24;
    };
    add("PbP Speed", GAME_OPTION_PBP_SPEED, SPEEDS, 7, s.pbp_speed);
    add("Delay Mode", GAME_OPTION_DELAY_MODE, DELAY_MODES, 2, s.delay_mode);
    // This row exists only for the custom speed, which is why a change of speed has to rebuild the
    // page.
    if (s.pbp_speed == PBP_SPEED_CUSTOM)
    {
        label(column, 8, y, 170, y + 18, "VERDANA_BLUE_BOLD", translate("Delay Millisec."), 4);
        auto* entry_box = new WM_TEXT_EDIT(176, to16(y), 80, 50, std::to_string(s.delay_ms).c_str(),
                                           skin.get_style_set("VERDANA_BLACK"), page_handle_callback,
                                           GAME_OPTION_DELAY_MS, 0);
        // Makes the field report edits, so the delay is stored as it is typed and there is no
        // separate button to confirm it.
        entry_box->notify_changes = true;
        column->add_object(entry_box, true);
        y += 24;
    }
    add("Show Player Photos", GAME_OPTION_PHOTOS, PHOTOS, 2, s.show_player_photos ? 1 : 0);
    add("Show Field Header", GAME_OPTION_HEADER, HEADER, 2, s.show_field_header ? 1 : 0);
    add("PbP Box", GAME_OPTION_PBP_BOX, BOX, 2, s.big_pbp_box ? 1 : 0);
    add("Game Sound", REPLAY_SOUND_OPTION, ENABLED, 2, s.game_sound ? 1 : 0);
    add("Ball Animation", GAME_OPTION_ANIMATION, ENABLED, 2, s.ball_animation ? 1 : 0);
}

// Puts one changed option into game_view_settings, stores the settings, and asks for a rebuild
// where other parts of the page depend on the value. The returns inside the switch leave before
// the store, so a refused value or an unknown command changes nothing.
WM_RESULT_CODE REPLAY_PAGE::apply_view_setting(int32_t command, WM_SCREEN_OBJECT* object)
{
    GAME_VIEW_SETTINGS& s = game_view_settings;
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    // Without a list box the value is 0. The speed and delay mode cases test for that themselves,
    // since 0 must not be taken as a choice there.
    const int32_t v = list != nullptr ? list->selected_value : 0;
    bool rebuild = false;
    switch (command)
    {
    case GAME_OPTION_PBP_SPEED:
        // The range test relies on VERY_FAST being the lowest speed constant and INSTANT the
        // highest. A new speed outside those two would be ignored.
        if (list == nullptr || v < PBP_SPEED_VERY_FAST || v > PBP_SPEED_INSTANT)
            return WM_RESULT_NOTHING;
        s.pbp_speed = v;
        // The delay depends on both speed and mode, so each of the two cases derives it again. The
        // present delay is passed in as well.
        s.delay_ms = derive_delay_ms(s.pbp_speed, s.delay_mode, s.delay_ms);
        rebuild = true;
        break;
    case GAME_OPTION_DELAY_MODE:
        if (list == nullptr)
            return WM_RESULT_NOTHING;
        // Each value other than per character counts as per line, so the stored mode can only be
        // one of the two.
        s.delay_mode = v == DELAY_PER_CHARACTER ? DELAY_PER_CHARACTER : DELAY_PER_LINE;
        s.delay_ms = derive_delay_ms(s.pbp_speed, s.delay_mode, s.delay_ms);
        rebuild = true;
        break;
    // Does not ask for a rebuild, because that would replace the text field while the user is
    // still typing in it.
    case GAME_OPTION_DELAY_MS:
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
            s.delay_ms = parse_delay_text(edit->text.c_str());
        break;
    case GAME_OPTION_PHOTOS: s.show_player_photos = v == 1; break;
    case GAME_OPTION_HEADER: s.show_field_header = v == 1; break;
    case GAME_OPTION_PBP_BOX:
        s.big_pbp_box = v == 1;
        // The big box covers the field the ball would fly over.
        if (s.big_pbp_box)
            s.ball_animation = false;
        // The rebuild also brings the Ball Animation list up to date, as that setting may just
        // have been switched off here.
        rebuild = true;
        break;
    case REPLAY_SOUND_OPTION:
        s.game_sound = v == 1;
        rebuild = true;
        break;
    case GAME_OPTION_ANIMATION: s.ball_animation = v == 1; break;
    default: return WM_RESULT_NOTHING;
    }
    store_game_view_settings();
    if (rebuild && manager != nullptr)
        manager->request_rebuild(rpi::AREA_FULL);
    return WM_RESULT_NOTHING;
}

// Opens a box with Help and OK. The help id is itself the command of the Help button, and handle
// opens it if it lies between REPLAY_HELP_FIRST and REPLAY_HELP_LAST; 0 selects a fixed default
// id. OK sends REPLAY_BOX_OK, which closes the box and clears message_box.
void REPLAY_PAGE::message_box_ok_help(const char* title, const char* text, int32_t help_id)
{
    DIALOG_BUTTON_SPEC specs[2];
    specs[0] = {translate("Help"), help_id != 0 ? help_id : 30000075, 0, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0};
    specs[1] = {translate("OK"), REPLAY_BOX_OK, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0};
    auto* box = new MESSAGE_BOX(&get_gui_skin(), title, text, specs, 2);
    if (manager != nullptr)
        if (WM_MANAGER* container = manager->get_area_container(rpi::AREA_FULL))
            container->add_top_level_object(box, false);
    box->refresh();
    message_box = box;
}

void REPLAY_PAGE::show_drop_message(const char* title, const char* text, int32_t help_command)
{
    message_box_ok_help(title, text, help_command);
}

// Builds the panel under the field, the Advance strip at the bottom and the play-by-play panel.
// Almost all of it starts hidden: update_controls brings up the buttons, and the play-by-play
// panel waits for a play. Later widgets lie over earlier ones, so the order of the add calls
// matters.
void REPLAY_PAGE::create_controls()
{
    using namespace rpi;
    if (panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    controls_panel = new WM_SCRIPT(355, to16(field_height), to16(field_width + 356), to16(CH - 1),
                                   skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(controls_panel, true);
    const int32_t cw = controls_panel->width, chh = controls_panel->height;
    // The logo size is the space below the field, held between 0 and 150. With a content height of
    // 900 and a field height of 580 the space is 320, so the size is 150 and the logos start at cw
    // - 300 and cw - 150. With no space it is 0 and the logos are left out.
    const int32_t b = std::max(0, std::min(150, CH - field_height));
    if (teams_known && b > 0)
    {
        // Centres the logos in the part of the panel below its 20 pixel title.
        const int32_t y = (chh - b - 20) / 2 + 20;
        for (int32_t side = 0; side < 2; ++side)
        {
            const TEAM* team = side == 0 ? away_team : home_team;
            auto* image = new WM_IMAGE(to16(cw - (2 - side) * b), to16(y), to16(b), to16(b), true, nullptr, 0, 0, 0);
            if (team != nullptr && team->get_logo_image().get_width() > 0)
                image->image.copy_from(team->get_logo_image());
            controls_panel->add_object(image, true);
        }
    }
    label(controls_panel, 0, 0, cw - 1, chh - 1, "BOX_STATS", "");
    label(controls_panel, 2, 21, cw - 3, chh - 3, "BLACK_TRANSPARENT_BACKGROUND", "");
    label(controls_panel, 22, 0, -1, 20, "DEFAULT", translate("Replay Controls"), 4);
    // Made with no text and command 0. update_controls gives it both, and only when the pause
    // option is on.
    action_button = new WM_BUTTON(8, 28, 168, 50, skin.get_style_set("GAME_SCREEN_PBP_BUTTON"), "", nullptr,
                                  page_handle_callback, 0, 0, 2);
    controls_panel->add_object(action_button, true);
    action_button->hide(false, true);

    const int32_t W = get_width(), H = get_height();
    add_object(new WM_SCRIPT(0, to16(H - 32), 24, to16(H - 1), skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT"), ""),
               true);
    add_object(new WM_SCRIPT(20, to16(H - 32), to16(W - 1), to16(H - 1), skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON"),
                             ""),
               true);
    auto* heading = new WM_SCRIPT(20, to16(H - 32), -1, -1, skin.get_style_set("BOOKMARK_BAR_HEADLINE"),
                                  translate("Advance..."));
    add_object(heading, true);
    int32_t x = 20 + heading->width;
    const WM_STYLE_SET& bottom = skin.get_style_set("GAME_SCREEN_BOTTOM_BUTTON");
    // Places a button at x and then moves x on by the button's real width. The width follows from
    // the translated caption, so the strip has no fixed positions and the order of the calls is
    // the order from left to right.
    auto button = [&](const char* caption, int32_t command) {
        auto* made = new WM_BUTTON(to16(x), to16(H - 32), -1, to16(H - 1), bottom, caption, nullptr,
                                   page_handle_callback, command, 0, 2);
        add_object(made, true);
        x += made->width;
        return made;
    };
    at_bat_button = button(translate("At Bat (SPACE or Enter)"), REPLAY_PLAY);
    half_inning_button = button(translate("Half Inning"), REPLAY_HALF_INNING);
    inning_button = button(translate("Inning"), REPLAY_INNING);
    // The jump buttons are offered only while the current entry is in inning 8 or earlier. They
    // are numbered from 1, so jump_buttons[0] stays null, and in later innings the whole array
    // does; loops over it must test for null.
    if (entry != nullptr && entry->inning <= 8)
    {
        auto* to = new WM_SCRIPT(to16(x), to16(H - 32), -1, -1, skin.get_style_set("BOOKMARK_BAR_HEADLINE"),
                                 translate("Jump to:"));
        add_object(to, true);
        x += to->width;
        for (int32_t k = 1; k <= 9; ++k)
        {
            jump_buttons[k] = button(get_ordinal_number_string(k).c_str(), REPLAY_JUMP + k);
            jump_buttons[k]->hide(false, true);
        }
    }
    leave_button = button(translate("LEAVE REPLAY"), REPLAY_LEAVE);
    add_object(new WM_SCRIPT(to16(x), to16(H - 32), to16(W - 1), to16(H - 1),
                             skin.get_style_set("GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT"), ""),
               true);
    for (WM_BUTTON* b2 : {at_bat_button, half_inning_button, inning_button})
        b2->hide(false, true);

    // The big box starts at the top of the content and covers the field; the normal one starts
    // below it.
    const int32_t top = game_view_settings.big_pbp_box ? 0 : field_height;
    pbp_panel = new WM_SCRIPT(355, to16(top), to16(field_width + 356), to16(CH - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(pbp_panel, true);
    const int32_t pw = pbp_panel->width, ph = pbp_panel->height;
    label(pbp_panel, 2, 21, pw - 3, ph - 3, "BLACK_TRANSPARENT_BACKGROUND", "");
    label(pbp_panel, 22, 0, -1, 20, "DEFAULT", translate("Play-by-Play"), 4);
    const int16_t one[1] = {1};
    // The number of rows is the height below the title divided by the row height, 15 or 19 for
    // large text. A panel 174 high leaves 150, which gives 10 rows or 7. At least one row is kept,
    // however small the panel is.
    pbp_grid = new WM_GRID(4, 24, to16(pw - 8), to16(ph - 3), 1, one,
                           to16(std::max<int32_t>(1, (ph - 24) / (large_text ? 19 : 15))),
                           skin.get_style_set("GRID_BLANK"), skin.get_style_set("HTML_SCROLLBAR"), nullptr, 0, 0);
    pbp_panel->add_object(pbp_grid, true);
    // The button is made even when the pause option is off, but then without a caption. Its
    // command goes to stop_playing.
    continue_button = new WM_BUTTON(0, 6, to16(pw - 4), -1, skin.get_style_set("VERDANA_WHITE_BOLD_SMALL"),
                                    game_view_settings.pause_after_each_play
                                        ? translate("Hit any key or click mouse to continue.")
                                        : "",
                                    nullptr, page_handle_callback, REPLAY_CONTINUE, 0, 2);
    pbp_panel->add_object(continue_button, true);
    continue_button->hide(false, true);
    // Only the panel is hidden: its lines stay shown inside it for when it is shown.
    pbp_panel->hide(false, false);
}

// With hide set, or with no current entry, takes away the buttons that advance the replay;
// otherwise brings them up. It can be called on a tab that has no such buttons, because each
// pointer is tested. The leave button is in neither list and stays visible.
void REPLAY_PAGE::update_controls(bool hide)
{
    const bool none = replay == nullptr || entry == nullptr;
    if (hide || none)
    {
        for (WM_BUTTON* b : {at_bat_button, half_inning_button, inning_button, action_button})
            if (b != nullptr)
                b->hide(false, true);
        return;
    }
    for (WM_BUTTON* b : jump_buttons)
        if (b != nullptr)
            b->refresh();
    for (WM_BUTTON* b : {at_bat_button, half_inning_button, inning_button})
        if (b != nullptr)
            b->refresh();
    if (action_button != nullptr && game_view_settings.pause_after_each_play)
    {
        // With the pause option on, the spare action button becomes a second way to start the next
        // play. With it off, the button stays hidden as create_controls left it.
        action_button->set_text((std::string("1 - ") + translate("Continue")).c_str(), false);
        action_button->user_data_1 = REPLAY_PLAY;
        action_button->refresh();
    }
}

// Checks the name, asks before replacing a file, then writes it and reports the result in a box.
// Asking ends this call: the name waits in pending_name, and the Yes button makes handle call
// again with replace set, which skips the question. The caller must have a replay, as it is used
// without a test.
void REPLAY_PAGE::save_replay(const std::string& name, bool replace)
{
    if (const char* problem = check_replay_name(name); problem != nullptr)
    {
        message_box_ok_help(translate("Error!"), translate(problem), 0);
        return;
    }
    if (db == nullptr || db->replays_folder == nullptr)
        return;
    const std::string file_name = name + ".rpl";
    if (!replace && does_file_exist(file_name.c_str(), *db->replays_folder))
    {
        pending_name = name;
        DIALOG_BUTTON_SPEC specs[2];
        specs[0] = {translate("Yes"), REPLAY_REPLACE, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0};
        // The No button sends the same command as an OK button, which closes the box and clears
        // pending_name, so nothing is left for a later replace.
        specs[1] = {translate("No"), REPLAY_BOX_OK, 0, DIALOG_BUTTON_NEGATIVE, page_handle_callback, 0, 0};
        auto* box = new MESSAGE_BOX(&get_gui_skin(), translate("Attention!"),
                                    (std::string(translate("A replay of this name exists already. Replace it?")) +
                                     "\n" + file_name)
                                        .c_str(),
                                    specs, 2);
        if (manager != nullptr)
            if (WM_MANAGER* container = manager->get_area_container(rpi::AREA_FULL))
                container->add_top_level_object(box, false);
        box->refresh();
        message_box = box;
        return;
    }
    if (!write_replay_file(*replay, *db->replays_folder, file_name.c_str()))
    {
        message_box_ok_help(translate("Error!"),
                            (std::string("REPLAY_PAGE::save_replay - could not write the file '") + file_name + "'")
                                .c_str(),
                            0);
        return;
    }
    message_box_ok_help(translate("Information"),
                        (std::string(translate("File saved as:\n")) + db->replays_folder->get_path(file_name.c_str()))
                            .c_str(),
                        0);
}

// Receives the commands of all the page's widgets. The order of the tests matters: continue, pause
// and closing a box come first because they must work during playback, and the rest is dropped
// while a play runs or when no replay is left.
WM_RESULT_CODE REPLAY_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t)
{
    const int32_t command = static_cast<int32_t>(command_word);
    if (command == REPLAY_CONTINUE)
    {
        stop_playing();
        return WM_RESULT_NOTHING;
    }
    if (command == REPLAY_PAUSE)
    {
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
        {
            game_view_settings.pause_after_each_play = box->checked;
            store_game_view_settings();
        }
        return WM_RESULT_NOTHING;
    }
    if (command == REPLAY_BOX_OK)
    {
        message_box = nullptr;
        pending_name.clear();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // The leave button stays visible during a play, so this test is what keeps the replay from
    // being deleted, moved or repositioned while it is being shown.
    if (playing || replay == nullptr)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case REPLAY_SAVE:
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {
            {translate("OK"), REPLAY_SAVE_OK, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
            {translate("Cancel"), REPLAY_SAVE_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
        auto* dialog = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Please enter the desired name of the file..."),
                                             nullptr, translate("Name:"), "", rpi::NAME_LENGTH, 0, buttons, 2, 0);
        if (manager != nullptr)
            if (WM_MANAGER* container = manager->get_area_container(rpi::AREA_FULL))
                container->add_top_level_object(dialog, false);
        dialog->refresh();
        file_name_dialog = dialog;
        return WM_RESULT_NOTHING;
    }
    case REPLAY_SAVE_CANCEL:
        file_name_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case REPLAY_SAVE_OK:
    {
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(file_name_dialog);
        // The text is read before close_all_dialogs ends the dialog. The dialogs are closed before
        // save_replay runs, because that opens a message box of its own, which a later close would
        // take away again.
        const std::string typed = dialog != nullptr ? dialog->get_text() : "";
        file_name_dialog = nullptr;
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        save_replay(typed, false);
        return WM_RESULT_NOTHING;
    }
    case REPLAY_REPLACE:
    {
        // A copy is needed, since pending_name is cleared before the name is used.
        const std::string name = pending_name;
        pending_name.clear();
        message_box = nullptr;
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        if (!name.empty())
            save_replay(name, true);
        return WM_RESULT_NOTHING;
    }
    default:
        break;
    }
    // A command from the panel frame itself is a change of tab. It is tested by sender, ahead of
    // the command numbers below.
    if (object != nullptr && object == panel_frame)
    {
        // The replay moves to the viewer of the chosen tab; this page is released when
        // that one registers, and holds nothing by then.
        GAME_REPLAY* moving = replay;
        replay = nullptr;
        // The arguments are read before the new page's constructor runs, while this page and its
        // panel frame still exist. Nothing of this page may be used after this statement. The
        // entry index goes along, so the new tab stays at the same play.
        auto* next = new REPLAY_PAGE(moving, panel_frame->selected_id, entry_index);
        if (next == nullptr)
            fatal_error("%s", "REPLAY_PAGE::handle_page - unable to create PLAYER page");
        return WM_RESULT_SHOW_AREAS;
    }
    // Only commands within this range reach apply_view_setting, so a new option needs a number
    // between these two.
    if (command >= GAME_OPTION_PBP_SPEED && command <= GAME_OPTION_ANIMATION)
        return apply_view_setting(command, object);
    if (command == REPLAY_PLAY)
    {
        if (entry == nullptr)
            return WM_RESULT_NOTHING;
        update_scoreboard();
        update_controls(true);
        playing = true;
        waiting = false;
        pbp_index = -1;
        last_line_time = 0;
        line_timer_started = false;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == REPLAY_HALF_INNING || command == REPLAY_INNING)
    {
        if (entry == nullptr)
            return WM_RESULT_NOTHING;
        const int32_t half = entry->half, inning = entry->inning;
        int32_t i = entry_index + 1;
        // Looks for the first later entry whose half, or inning, differs from the current one.
        // From entry 10 in a half that ends with entry 14, it stops at 15. Comparing the half
        // alone is enough, because the two halves take turns.
        for (; i < replay->entries.count; ++i)
        {
            const GAME_REPLAY_ENTRY* e = replay->get_entry(i);
            if (e == nullptr || (command == REPLAY_HALF_INNING ? e->half != half : e->inning != inning))
                break;
        }
        // If the search ran off the end or met a null entry, the last good entry before it is
        // taken. With 70 entries and no further change, i is 70 and the replay moves to 69.
        move_to_entry(i < replay->entries.count && replay->get_entry(i) != nullptr ? i : i - 1);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command >= REPLAY_JUMP && command <= REPLAY_JUMP + 10)
    {
        const int32_t k = command - REPLAY_JUMP;
        // Searches from the start and not from the current entry, so a jump can also go back.
        // Jumping to 3 stops at the first entry whose inning is 3 or more; if there is none, the
        // last entry is taken. Entry 0 is passed over unless it is the only one.
        int32_t i = 1;
        while (i < replay->entries.count && replay->get_entry(i) != nullptr && replay->get_entry(i)->inning < k)
            ++i;
        move_to_entry(i < replay->entries.count && replay->get_entry(i) != nullptr ? i : i - 1);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command == REPLAY_LEAVE)
    {
        if (ballpark_sound != nullptr && game_crowd_sound_hook != nullptr)
            game_crowd_sound_hook(nullptr, false);
        // The replay is freed here and not left to the destructor. entry points into it and has to
        // be cleared as well; a later build then finds no replay and stops early.
        delete replay;
        replay = nullptr;
        entry = nullptr;
        WM_PAGE_MANAGER* m = manager;
        if (m != nullptr)
        {
            if (WM_MANAGER* full = m->get_area_container(rpi::AREA_FULL))
                full->hide(false, true);
            // Undoes what open_replay_viewer did: the full area is hidden, the three areas it had
            // hidden are shown again, and area 2 becomes the current one.
            for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(2), static_cast<int16_t>(1)})
                if (WM_MANAGER* container = m->get_area_container(area))
                    container->refresh();
            m->set_current_area(2);
        }
        return WM_RESULT_RECREATE_ALL_PAGES;
    }
    if (command >= REPLAY_HELP_FIRST && command <= REPLAY_HELP_LAST)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

// Takes ownership of the replay in each case: it goes to the new page, or is deleted when there is
// no page manager to show it. Callers must not use the pointer afterwards.
int32_t open_replay_viewer(GAME_REPLAY* replay)
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (replay == nullptr || m == nullptr)
    {
        delete replay;
        return WM_RESULT_NOTHING;
    }
    // The normal areas are hidden before the full area is shown, so that they do not share the
    // screen with the viewer. The leave command brings them back.
    for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(2), static_cast<int16_t>(1)})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->hide(false, true);
    APP_FRAMEWORK::draw_background_image(true);
    new REPLAY_PAGE(replay, REPLAY_TAB_BROADCAST, 0);
    m->show_area(3);
    if (WM_MANAGER* full = m->get_area_container(3))
        full->refresh();
    m->set_current_area(3);
    return WM_RESULT_SHOW_AREAS + 1;
}

// Loads a stored replay by its file name and opens it. The name is checked before the folder is
// read, so a refused name never reaches the file system. A missing database or folder, a refused
// name and a file that cannot be read all end in the same message.
int32_t open_replay_file(const char* file_name)
{
    GAME_REPLAY* replay = nullptr;
    if (db != nullptr && db->replays_folder != nullptr && file_name != nullptr && check_typed_file_name(file_name) == nullptr)
        replay = read_replay_file(*db->replays_folder, file_name);
    if (replay == nullptr)
    {
        error_msgbox(translate(REPLAY_NOT_LOADED));
        return WM_RESULT_NOTHING;
    }
    return open_replay_viewer(replay);
}

int32_t open_game_replay(int32_t game_id)
{
    // The name is a temporary text, but it lives until the whole call has returned, so the pointer
    // stays valid while the file is read. A game without a usable replay file gives the message of
    // open_replay_file.
    return open_replay_file(get_replay_file_name(game_id).c_str());
}
