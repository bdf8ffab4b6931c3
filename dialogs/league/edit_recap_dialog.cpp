/*
 * Lets a user write or change the recap of a played game, with the game's box score shown above
 * the editor. The constructor loads the stored headline and text, builds the buttons and the
 * browser panel, and leaves the editor to setup. Edits flow through handle_callback into headline,
 * recap_text and send_as_news. Saving puts the headline on the game, may post a news message, and
 * writes the recap into the box score page if one was kept. may_edit_game_recap holds the rule on
 * who may do this, and save_recap applies it again.
 */
#include "dialogs/league/edit_recap_dialog.h"

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "dialogs/application/dialog_boxes.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/program_entry.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/games/box_score_page.h"
#include "reports/games/box_score_recap.h"
#include "season/news/game_recap_news.h"
#include "season/news/name_links.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

namespace edit_recap_dialog_impl
{
constexpr int16_t WIDTH = 1010;
constexpr int16_t HEIGHT = 680;
constexpr const char* HELP_TOPIC = "edit_recap_dialog";
// Multi-line, selectable, editable, with a context menu, reporting every change.
constexpr int16_t TEXT_FLAGS = 0x10F;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// The two clubs of the game and their active players: only these names become links.
void collect_sides(const SCHEDULED_GAME& game, PTRARRAY& teams, PTRARRAY& players)
{
    // Uses db without a test, so the caller must have checked it. A club id that finds no team is
    // left out.
    for (const int32_t id : {game.away_team, game.home_team})
        if (TEAM* team = db->get_team(id))
            teams.add(team);
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && !player->retired &&
            (player->team_id == game.home_team || player->team_id == game.away_team))
            players.add(player);
    }
}
} // namespace edit_recap_dialog_impl

namespace erdi = edit_recap_dialog_impl;

// The game must be played and not deleted. Outside online league mode that is enough; in it, the
// user must be commissioner or manage one of the two clubs.
bool may_edit_game_recap(const SCHEDULED_GAME* game)
{
    if (game == nullptr || db == nullptr || game->played == 0 || game->deleted != 0)
        return false;
    // Having no world loaded counts as not online, so the manager is not asked for.
    if (db->world == nullptr || db->world->online_league_mode == 0)
        return true;
    const HUMAN_MANAGER* manager = db->current_manager;
    if (manager == nullptr)
        return false;
    // The test against 0 keeps a manager without a club from matching a game side whose team id is
    // also 0.
    return manager->is_commissioner() ||
           (manager->team_id != 0 && (manager->team_id == game->home_team || manager->team_id == game->away_team));
}

EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG(int32_t id)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, erdi::WIDTH, erdi::HEIGHT, translate("Edit / Write Game Recap"), nullptr,
                  0, false),
      game_id(id)
{
    GUI_SKIN& skin = get_gui_skin();
    // Must run before setup, which fills the headline field and the text box from these two
    // strings.
    read_recap_from_box_score(game_id, headline, recap_text);
    // A stored recap went out as news when it was written.
    if (headline.length() > 1)
        send_as_news = false;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : erdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : erdi::HEIGHT;
    const int16_t q = erdi::to16(W / 4);
    const auto row = erdi::to16(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const auto y = erdi::to16(H - row - 8);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Save and Cancel share the right half. At a width of 1010, q is 252: Save runs from 498 to
    // 750 and Cancel from 758 to 1009.
    add_object(new WM_BUTTON(erdi::to16(W - 2 * q - 8), y, erdi::to16(W - q - 8), erdi::to16(y + row),
                             skin.get_style_set("DIALOG_BUTTON"), translate("Save Recap"), nullptr, handle_callback,
                             self, SAVE_COMMAND, WM_CLICK_RELEASE),
               true);
    add_object(new WM_BUTTON(erdi::to16(W - q), y, erdi::to16(W - 1), erdi::to16(y + row),
                             skin.get_style_set("DIALOG_BUTTON"), translate("Cancel"), nullptr, handle_callback, self,
                             CANCEL_COMMAND, WM_CLICK_RELEASE),
               true);
    // Takes the upper half; setup starts its box 4 pixels below. At a height of 680 the frame ends
    // at 340 and the box runs from 344 to 646, above the buttons.
    auto* frame = new PANEL_FRAME(&skin, 0, 0, erdi::to16(W - 1), erdi::to16(H / 2), translate("Box Score"), nullptr,
                                  0, -1, -1, 0, "DIALOG", handle_callback, self, 0);
    if (frame == nullptr)
        fatal_error("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to create panel frame");
    add_object(frame, true);
    // Without the folder the frame stays empty, and the recap can still be written.
    if (const FOLDER* box_scores = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES))
    {
        // The browser is sized to the frame's content area, which gives the room inside the frame;
        // the dialog's own measures stand in when there is none.
        WM_SCREEN_OBJECT* centre = frame->get_content();
        const int16_t cw = centre != nullptr ? centre->width : W;
        const int16_t ch = centre != nullptr ? centre->height : erdi::to16(H / 2);
        // Game 57 gives "game_box_57.html".
        const KWEL_STRING page(("game_box_" + std::to_string(game_id) + ".html").c_str());
        frame->add_object(new BROWSER_PANEL(0, 0, erdi::to16(cw - 1), erdi::to16(ch - 1), *box_scores, page, frame,
                                            false, false, true),
                          true);
    }
    if (!setup())
        error_msgbox("EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG - unable to setup");
}

EDIT_RECAP_DIALOG::~EDIT_RECAP_DIALOG()
{
    // Leaves the global alone when another dialog has become current, and otherwise keeps it from
    // pointing at a destroyed object.
    if (current_dialog == this)
        current_dialog = nullptr;
}

// Builds the lower half: title, news check box, headline row and text box. It adds controls
// without removing earlier ones, so it is meant for the single call from the constructor.
bool EDIT_RECAP_DIALOG::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : erdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : erdi::HEIGHT;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto* box = new WM_SCRIPT(0, erdi::to16(H / 2 + 4), erdi::to16(W - 1), erdi::to16(H - 34),
                              skin.get_style_set("BOX_STATS"), "");
    add_object(box, true);
    // Measured from the box and not from the dialog, because the controls below are placed in the
    // box's own coordinates.
    const int16_t CW = box->width;
    const int16_t CH = box->height;
    auto* title = new WM_SCRIPT(22, 0, -1, 20, skin.get_style_set("DEFAULT"), translate("Write / Edit Game Recap"));
    box->add_object(title, true);
    news_box = new WM_CHECK_BOX(0, 1, skin.get_style_set("DIALOG_CHECK_BOX"), translate("Send as league news too"),
                                handle_callback, self, NEWS_COMMAND);
    // The width is known only once the check box exists, so it is created at the left and then
    // moved to the right edge. With a box width of 1010 and a check box 200 wide it lands at 808.
    news_box->move_to(erdi::to16(CW - 2 - news_box->width), 1);
    news_box->set_checked(send_as_news);
    box->add_object(news_box, true);
    box->add_object(new WM_SCRIPT(2, 24, erdi::to16(CW - 3), 60, skin.get_style_set("BLACK_TRANSPARENT_BACKGROUND"),
                                  ""),
                    true);
    const int16_t widths[2] = {1, 3};
    auto* grid = new WM_GRID(4, 24, erdi::to16(CW - 4), 60, 2, widths, 2,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"), skin.get_style_set("BLANK"), nullptr,
                             0, 0);
    grid->new_cell_label(0, 0, translate("Headline"), skin.get_style_set("PANEL_PROFILE_LABEL"));
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The cell's corners are inclusive, hence the + 1. If the area cannot be had, three quarters
    // of the box stand in, matching the 1 to 3 column widths: 750 of 1000.
    const int16_t cell_width = grid->get_cell_area(1, 0, &x1, &y1, &x2, &y2) ? erdi::to16(x2 - x1 + 1)
                                                                              : erdi::to16(CW * 3 / 4);
    headline_edit = new WM_TEXT_EDIT(0, 0, cell_width, HEADLINE_LENGTH, headline.c_str(),
                                     skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self, HEADLINE_COMMAND);
    // save_recap does not read the headline field, so the headline it stores is the one these
    // change notices delivered.
    headline_edit->notify_changes = true;
    // A cell that was not made takes no ownership, so the field is deleted, and the pointer is
    // cleared for the focus test at the end.
    if (grid->set_cell(1, 0, headline_edit) == nullptr)
    {
        delete headline_edit;
        headline_edit = nullptr;
    }
    grid->new_cell_label(0, 1, translate("Enter recap below..."), skin.get_style_set("PANEL_PROFILE_LABEL"));
    box->add_object(grid, true);
    text_box = new TEXT_BOX_BASE(&skin, 4, 62, erdi::to16(CW - 4), erdi::to16(CH - 2), recap_text.c_str(),
                                 RECAP_LENGTH, nullptr, erdi::TEXT_FLAGS, "HTML_INPUT", handle_callback, self,
                                 TEXT_COMMAND);
    box->add_object(text_box, true);
    if (headline_edit != nullptr)
        headline_edit->set_focus();
    return true;
}

// Answers F1 with this dialog's topic and leaves other keys in the queue for DIALOG_BASE. The
// queue is released before either call, so neither runs while it is held.
WM_RESULT_CODE EDIT_RECAP_DIALOG::monitor()
{
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_topic(erdi::HELP_TOPIC);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

// Help requests are taken here, ahead of the base class, and only while this dialog is visible and
// the newest one, so a dialog opened over it gets its own F1.
WM_RESULT_CODE EDIT_RECAP_DIALOG::process(bool top_level)
{
    // F1 and the main menu's "HELP (F1)" ask for this dialog's help, before the box
    // score's browser or the page under the dialog answer with theirs.
    if (visible && is_newest_dialog())
    {
        take_key_queue();
        bool help = peek_last_key() == PC_KEY_F1;
        if (help)
            get_last_key();
        release_key_queue();
        // The menu's request is asked for only when F1 was not pressed, and the hook may be unset.
        if (!help && take_help_request_hook != nullptr)
            help = take_help_request_hook();
        if (help)
        {
            APP_FRAMEWORK::open_help_topic(erdi::HELP_TOPIC);
            return WM_RESULT_NOTHING;
        }
    }
    return DIALOG_BASE::process(top_level);
}

// False means the box score page could not be written. True also covers the cases with nothing to
// write: no such game, no right to edit it, or no page kept. The headline and the news message
// come before the page, so they stand even if the page fails.
bool EDIT_RECAP_DIALOG::save_recap()
{
    SCHEDULED_GAME* game = db != nullptr ? db->get_scheduled_game(game_id) : nullptr;
    // Checked again on saving, since the game or the user's rights may have changed while the
    // dialog was open.
    if (game == nullptr || !may_edit_game_recap(game))
        return true;
    // Read straight from the box, so the text saved is what it holds now and does not depend on
    // the last change notice.
    if (text_box != nullptr)
        recap_text.assign(text_box->get_text().c_str());
    PTRARRAY teams;
    PTRARRAY players(50);
    erdi::collect_sides(*game, teams, players);
    game->recap = headline;
    // Without a message there is nothing to link, and saving goes on. The links are added to the
    // body after posting because the link functions also take the message itself.
    if (send_as_news)
        if (MAIL_MESSAGE* message = post_recap_message(headline, recap_text, game->league_id, game->home_team))
        {
            link_team_names(message->body, teams, false, message);
            link_player_names(message->body, players, false, message);
        }
    // A world that kept no box score of the game has no page to change.
    const FOLDER* box_scores = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    if (box_scores == nullptr || !does_kept_file_exist(get_box_score_file_name(game_id).c_str(), *box_scores))
        return true;
    // Built from the plain recap text and not from the news body, so the page gets its own links
    // whether or not news was sent.
    KWEL_STRING html = make_recap_html(recap_text, teams, players);
    if (write_recap_into_box_scores(game_id, headline, html))
        return true;
    error_msgbox("EDIT_RECAP_DIALOG::handle_callback - unable to write the recap into the box score");
    return false;
}

// The changed widget arrives as object and the dialog as owner. Each edit case casts to the widget
// type it expects and ignores another type, so a mismatched call changes nothing.
WM_RESULT_CODE EDIT_RECAP_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<EDIT_RECAP_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr)
    {
        error_msgbox("EDIT_RECAP_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case NEWS_COMMAND:
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
            dialog->send_as_news = box->checked;
        return WM_RESULT_NOTHING;
    case TEXT_COMMAND:
        if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
            dialog->recap_text.assign(box->get_text().c_str());
        return WM_RESULT_NOTHING;
    case HEADLINE_COMMAND:
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
            dialog->headline.assign(edit->text.c_str());
        return WM_RESULT_NOTHING;
    case CANCEL_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case SAVE_COMMAND:
        // save_recap shows its own error, so its result is not used and the dialog closes either
        // way. The rebuild is requested after saving, so that the areas are redrawn from the new
        // recap.
        dialog->save_recap();
        request_rebuild_of_every_area();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}
