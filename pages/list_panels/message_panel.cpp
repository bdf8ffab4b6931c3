/*
 * Builds the view of a single mail message inside one background object. The constructor makes the
 * background, and create_objects empties and refills it, so a rebuild goes through the same path
 * as the first build. Showing a message also changes the model: the recipient entry is marked read
 * and the body is stored back with its line-break marks resolved. The lower area's news button is
 * refreshed last, after those changes.
 */
#include "pages/list_panels/message_panel.h"

#include <string>

#include "app/framework/hyper_text.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/players/player.h"
#include "pages/list_panels/trading_card.h"
#include "pages/shell/lower_area_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

namespace message_panel_impl
{
// Every `from` replaced by `to`, again until none is left (a replacement may join a new
// one from its neighbours).
void replace_all(std::string* text, const std::string& from, const std::string& to)
{
    // Each round copies the text once into a new string. For "a(nl)b(nl)c" the hits are at 1 and
    // 6, `at` moves to 5 and then 10, and the tail "c" is appended after the loop. `from` must not
    // be empty and `to` must not contain it, or the rounds would never end; both calls below keep
    // to this.
    while (text->find(from) != std::string::npos)
    {
        std::string out;
        out.reserve(text->size());
        size_t at = 0;
        for (size_t hit = text->find(from); hit != std::string::npos; hit = text->find(from, at))
        {
            out.append(*text, at, hit - at);
            out.append(to);
            at = hit + from.size();
        }
        out.append(*text, at, std::string::npos);
        text->swap(out);
    }
}
} // namespace message_panel_impl

// The second search is for two characters, a backslash and an "n", so it leaves alone the real
// line breaks the first call has just put in. The pointer must not be null.
void resolve_message_line_breaks(std::string* text)
{
    message_panel_impl::replace_all(text, "(nl)", "\n");
    message_panel_impl::replace_all(text, "\\n", " ");
}

MESSAGE_PANEL::MESSAGE_PANEL(int16_t l, int16_t t, int16_t r, int16_t b, MAIL_MESSAGE* shown,
                             MESSAGE_RECIPIENT* recipient, WM_CALLBACK callback, intptr_t user_data_1,
                             intptr_t user_data_2)
    : WM_SCREEN_OBJECT(true, callback, user_data_1, user_data_2), left(l), top(t), right(r), bottom(b),
      message(shown), entry(recipient)
{
    background = new WM_SCRIPT(l, t, r, b, get_gui_skin().get_style_set("BOX_STATS"), "");
    if (background == nullptr)
        fatal_error("%s", "MESSAGE_PANEL::MESSAGE_PANEL - unable to create background script");
    add_object(background, true);
    if (!create_objects())
        error_msgbox("MESSAGE_PANEL::MESSAGE_PANEL - unable to create objects");
}

bool MESSAGE_PANEL::create_objects()
{
    if (background == nullptr)
    {
        error_msgbox("MESSAGE_PANEL::create_objects - invalid background script");
        return false;
    }
    // The old children go first and the member pointers are cleared with them, so nothing points
    // at a removed object, even when a null message ends the build just below.
    background->remove_all_objects(false, true);
    header_grid = nullptr;
    body_text = nullptr;
    body_grid = nullptr;
    card = nullptr;
    // No message is a valid state: the panel stays empty and the build counts as a success.
    if (message == nullptr)
        return true;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t W = background->width;
    const int16_t H = background->height;
    // The header's four rows and the top of the body both follow from this height. With R = 16 the
    // header grid ends at 4 * 16 + 20 = 84 and the body starts at 85.
    int16_t R = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    if (R <= 0)
        R = 16;
    const std::string id_text = std::string(translate("Message ID: ")) + std::to_string(message->message_id);
    background->add_object(new WM_SCRIPT(22, 0, -1, 20, skin.get_style_set("DEFAULT"), id_text.c_str()),
                           true);

    const int16_t widths[2] = {-160, 1};
    header_grid =
        new WM_GRID(4, 20, static_cast<int16_t>(W - 1), static_cast<int16_t>(4 * R + 20), 2, widths, 4,
                    skin.get_style_set("GRID_WHITE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    const WM_STYLE_SET& name_style = skin.get_style_set("VERDANA_BLUE");
    const WM_STYLE_SET& value_style = skin.get_style_set("VERDANA_BLACK");
    const char* status = translate("League News");
    // Without an entry the message is shown as league news. With one, only high-priority mail can
    // ask for a response; the rest is "Read", which becomes true a few lines down when the entry
    // is marked.
    if (entry != nullptr)
    {
        status = entry->high_priority == 0 ? translate("Read")
                 : entry->answered != 0    ? translate("Responded")
                                           : translate("Response Needed");
        entry->is_read = 1;
    }
    const std::string date = message->date.get_text(DATE_FORMAT_MDY_DIGITS, message->date, true, nullptr);
    const std::string rows[4][2] = {{translate("Status"), status},
                                    {translate("Message Type"), get_news_category_name(message->category)},
                                    {translate("Subject"), message->subject.c_str()},
                                    {translate("Date"), date}};
    for (int32_t row = 0; row < 4; ++row)
    {
        // The label may come back null, so its flags are set only after a test.
        if (WM_SCRIPT* name = header_grid->new_cell_label(0, row, rows[row][0].c_str(), name_style))
            name->label_flags = WM_LABEL_LEFT;
        if (WM_SCRIPT* value = header_grid->new_cell_label(1, row, rows[row][1].c_str(), value_style))
            value->label_flags = WM_LABEL_LEFT;
    }
    background->add_object(header_grid, true);

    PLAYER* player = nullptr;
    if (db != nullptr)
    {
        // The second id is tried only when the first finds no player. If neither does, there is no
        // card and the text takes the full width.
        player = db->get_player(message->player_ids[0]);
        if (player == nullptr)
            player = db->get_player(message->player_ids[1]);
    }
    const int16_t body_top = static_cast<int16_t>(4 * R + 21);
    // Leaves room for the card, which starts at W - 188: for W = 600 the text ends at 407 and the
    // card begins at 412.
    const int16_t text_right = static_cast<int16_t>(player != nullptr ? W - 193 : W - 1);
    background->add_object(new WM_SCRIPT(0, body_top, static_cast<int16_t>(W - 1),
                                         static_cast<int16_t>(H - 1),
                                         skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                           true);
    body_text = new HYPER_TEXT(&skin, 0, body_top, text_right, static_cast<int16_t>(H - 1), "BLACK");
    std::string body = message->body.c_str();
    resolve_message_line_breaks(&body);
    // The resolved text replaces the message's own body, so a later build finds no marks left and
    // changes nothing more.
    message->body = body.c_str();
    // A message is what its writer typed: only the program's own name tags become links.
    body_text->composed_tags_only = true;
    body_text->set_text(body.c_str());
    // Height from body_top to the last line, both included: H = 400 and body_top = 85 leave 315. A
    // panel shorter than its header gives a negative room, so even an empty text takes the
    // scrolling branch, with a height of at least 1.
    const int32_t room = H - body_top;
    if (body_text->get_text_height() > room)
    {
        // Too tall for its room: the text scrolls in a grid of its own.
        const int16_t one[1] = {1};
        const int16_t text_height = static_cast<int16_t>(std::max<int32_t>(1, body_text->get_text_height()));
        body_grid = new WM_GRID(0, body_top, text_right, static_cast<int16_t>(H - 1), text_height, 1, one,
                                skin.get_style_set("HTML_SCROLLBAR"), skin.get_style_set("HTML_SCROLLBAR"),
                                nullptr, 0, 0);
        // The text was placed at body_top within the background; inside the grid's cell it has to
        // start at the corner.
        body_text->move_to(0, 0);
        if (body_grid->set_cell(0, 0, body_text) == nullptr)
            delete body_text;
        body_grid->set_row_height(1);
        body_grid->new_cell_label(0, 1, "", skin.get_style_set("BLANK"));
        body_grid->update_visible_rows();
        background->add_object(body_grid, true);
    }
    else
        background->add_object(body_text, true);

    if (player != nullptr)
    {
        card = new TRADING_CARD(static_cast<int16_t>(W - 188), static_cast<int16_t>(H - 278), player, nullptr,
                                0, 0);
        background->add_object(card, true);
    }
    // The button is refreshed after the entry has been marked read, and only if the lower area
    // exists.
    if (lower_area_page != nullptr)
        lower_area_page->refresh_news_button();
    return true;
}
