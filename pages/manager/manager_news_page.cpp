/*
 * Shows the current manager's mail as a list above the chosen message and carries out his answers
 * to trades, contract options and job offers. create_page builds the widgets from filter and
 * selected_message_id, and their commands come back to handle_page. Most commands change the
 * manager's recipient entry or the selection and then request a rebuild, so those two members
 * carry the page's state from one build to the next. find_standing_trade decides whether a trade
 * can still be answered, both when the menu is filled and again when the answer is carried out,
 * because the trade may have changed in between.
 */
#include "pages/manager/manager_news_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/manager/manager_home_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/page_link.h"

namespace manager_news_page_impl
{
constexpr int32_t KEY_F1 = 67;
constexpr int32_t LEAGUE_TRANSACTIONS_PAGE_ID = 18;

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

void request_own_rebuild()
{
    if (app_page_manager != nullptr)
        app_page_manager->request_rebuild(-1);
}

// Used after reading or deleting all messages and after taking a job, where a rebuild of this page
// alone is not enough.
void request_rebuild_of_all_areas()
{
    if (app_page_manager == nullptr)
        return;
    for (int16_t area = 0; area < app_page_manager->area_count; ++area)
        app_page_manager->request_rebuild(area);
}

// Both texts are kept in English and translated at each use. They serve as dialog text, and also
// replace the body of a message that can no longer be answered.
const char* const trade_expired = "This trade offer has expired!";
const char* const message_expired = "This message has expired!";
} // namespace manager_news_page_impl

namespace mnpi = manager_news_page_impl;

// An id of 0 leaves the choice to create_page, which picks the oldest unread message or else the
// newest. A negative id selects nothing.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(int32_t message_id) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    selected_message_id = message_id;
}

// Reads user_id, selected_message_id and filter in the order in which write_to_page_link writes
// them; change both together. A null link leaves the members at their defaults.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(PAGE_LINK* link) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    if (link == nullptr)
        return;
    // These values stand in for whatever the link does not deliver. If the second read fails, the
    // loop ends and the filter is still 10.
    int32_t values[3] = {-1, 0, 10};
    for (int32_t i = 0; i < 3; ++i)
        if (!link->read_long(&values[i]))
        {
            error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read user id from page link");
            break;
        }
    user_id = values[0];
    selected_message_id = values[1];
    filter = values[2];
}

bool make_manager_news_page(PAGE_LINK& link)
{
    new MANAGER_NEWS_PAGE(&link);
    return true;
}

// Saves the three values that the link constructor reads back. A null link is treated like a
// failed write and ends in fatal_error.
bool MANAGER_NEWS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    for (int32_t value : {user_id, selected_message_id, filter})
        if (link == nullptr || !link->write_long(static_cast<uint32_t>(value)))
            fatal_error("%s", "MANAGER_NEWS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Both special ids, 0 for "not chosen yet" and -1 for "no messages", give nullptr here without a
// database lookup.
MAIL_MESSAGE* MANAGER_NEWS_PAGE::get_selected_message() const
{
    return db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
}

// Looks the entry up by message and current manager. The read, answered and deleted marks sit on
// this entry and not on the message, so changing them concerns this manager only.
MESSAGE_RECIPIENT* MANAGER_NEWS_PAGE::get_entry(int32_t message_id) const
{
    if (db == nullptr || db->current_manager == nullptr)
        return nullptr;
    return db->find_message_recipient(message_id, db->current_manager->id);
}

// Returns the trade of the selected message if the current manager can still answer it, otherwise
// nullptr, which callers treat as expired. side names the place his club must hold in team_ids: 0
// for the proposer, 1 for the club that received the offer, and -1 accepts either.
TRADE* MANAGER_NEWS_PAGE::find_standing_trade(int32_t side) const
{
    if (db == nullptr || db->current_manager == nullptr)
        return nullptr;
    const MAIL_MESSAGE* message = get_selected_message();
    if (message == nullptr || message->action_id <= 0)
        return nullptr;
    // The entry must be the current manager's and still wait for his answer.
    const MESSAGE_RECIPIENT* entry = get_entry(message->message_id);
    if (entry == nullptr || entry->manager_id != db->current_manager->id || entry->high_priority == 0 ||
        entry->answered != 0)
        return nullptr;
    TRADE* trade = db->get_trade(message->action_id);
    if (trade == nullptr || trade->deleted != 0 || trade->id != message->action_id)
        return nullptr;
    // A slot given to a newer trade: made after the message was sent.
    if (trade->date.is_set() && message->date.is_set() && trade->date.is_after(message->date))
        return nullptr;
    const int32_t own = db->current_manager->team_id;
    // Without this test a manager who has no club could match a trade side that holds 0.
    if (own == 0)
        return nullptr;
    // With team_ids {7, 12} and own club 12, own_side is 1: a call with side 1 or -1 goes on, and
    // one with side 0 gets nullptr. A club on neither side gives -1 and is refused.
    const int32_t own_side = trade->team_ids[1] == own ? 1 : trade->team_ids[0] == own ? 0 : -1;
    if (own_side < 0 || (side >= 0 && own_side != side))
        return nullptr;
    // The message comes from the other side of this trade.
    if (message->sender_type == SENDER_TYPE_TEAM && message->owner_id != 0 &&
        message->owner_id != trade->team_ids[1 - own_side])
        return nullptr;
    return trade;
}

// Enables the menu only for a high-priority entry that is still unanswered, so create_page must
// have disabled it before. action_id picks the items: a positive value is a trade id, the
// MAIL_ACTION values stand for the other kinds.
void MANAGER_NEWS_PAGE::fill_respond_menu(MAIL_MESSAGE* message, MESSAGE_RECIPIENT* entry)
{
    if (respond_menu == nullptr || message == nullptr || entry == nullptr || entry->high_priority == 0 ||
        entry->answered != 0)
        return;
    respond_menu->set_enabled(true);
    auto add = [&](const char* caption, int32_t command, bool separator)
    {
        if (respond_menu->popup_menu != nullptr)
            respond_menu->popup_menu->add_item(translate(caption), mnpi::page_callback, command, 0,
                                               separator);
    };
    HUMAN_MANAGER* hm = db->current_manager;
    bool expired = false;
    const char* expiry = mnpi::message_expired;
    if (message->action_id > 0)
    {
        // Kept for filling the menu only. The handlers look the trade up again before they act on
        // it.
        current_trade = find_standing_trade(-1);
        expiry = mnpi::trade_expired;
        if (current_trade == nullptr)
            expired = true;
        else if (current_trade->team_ids[1] == hm->team_id)
        {
            add("Complete Trade", NEWS_COMPLETE_TRADE, false);
            add("Reject Trade", NEWS_REJECT_TRADE, false);
            add("Discuss Trade", NEWS_DISCUSS, current_trade->accepted != 0);
        }
        else
        {
            // The proposer can complete or reject only after the other side has accepted; until
            // then he can only reopen the talks. handle_page repeats the rule for completing.
            if (current_trade->accepted != 0)
            {
                add("Complete Trade", NEWS_COMPLETE_TRADE, false);
                add("Reject Trade", NEWS_REJECT_TRADE, false);
            }
            add("Discuss Trade Again", NEWS_DISCUSS_AGAIN, current_trade->accepted != 0);
        }
    }
    else if (message->action_id == MAIL_ACTION_OPTION_YEAR)
    {
        PLAYER* player = db->get_player(message->player_ids[0]);
        if (player != nullptr)
        {
            // The option must still be open in the contract, and the club named in the message
            // must still be the manager's own.
            if (player->contract.last_year_team_option != 0 && message->team_ids[0] == hm->team_id &&
                hm->team_id != 0)
            {
                add("Execute Option", NEWS_EXECUTE_OPTION, false);
                add("Void last contract year", NEWS_VOID_OPTION, false);
            }
            else
                expired = true;
        }
    }
    else if (message->action_id == MAIL_ACTION_JOB_OFFER)
    {
        TEAM* club = db->get_team(message->team_ids[0]);
        // The offer is open only to a manager without a club, and only while the club would still
        // take him.
        if (hm->team_id == 0 && club != nullptr && !hm->is_job_offer_expired(club->team_id) &&
            club->would_offer_manager_job(hm))
            add("Accept Job Offer", NEWS_ACCEPT_JOB, false);
        else
            expired = true;
    }
    if (expired)
    {
        // The notice is written into the message object itself, so the message panel built later
        // shows it in place of the old text.
        respond_menu->set_enabled(false);
        message->body = translate(expiry);
    }
    // Placed last, when the items are in the menu.
    respond_menu->place_floating_menu();
}

void MANAGER_NEWS_PAGE::create_page()
{
    // Cleared before the early return, so that after a build without a database or manager the
    // handlers find null pointers, which they test for, and not widgets of an earlier build.
    frame = nullptr;
    list_panel = nullptr;
    message_panel = nullptr;
    respond_menu = nullptr;
    current_trade = nullptr;
    for (WM_BUTTON*& b : action_buttons)
        b = nullptr;
    if (db == nullptr || db->current_manager == nullptr)
        return;
    HUMAN_MANAGER* hm = db->current_manager;
    // He has his mail in front of him: the next personal letter is news again.
    hm->mail_notice_told = 0;
    GUI_SKIN& skin = get_gui_skin();
    const std::string title = std::string(hm->get_full_name(false).c_str()) + " News";
    frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(get_width() - 1),
                            static_cast<int16_t>(get_height() - 1), title.c_str(), nullptr, 0, -1, -1,
                            PANEL_FRAME_BOTTOM_HOLDER, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "MANAGER_NEWS_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);

    messages.clear();
    db->collect_recipient_messages(&messages, filter, false);
    // With an empty list the id becomes -1 and not 0, which marks that there is nothing to choose.
    if (messages.count == 0)
        selected_message_id = -1;
    else if (selected_message_id == 0)
    {
        // The oldest unread message, else the newest.
        selected_message_id = static_cast<MAIL_MESSAGE*>(messages.items[0])->message_id;
        // Runs from the end because the newest message comes first. With ids 9, 8, 7, 6 of which 9
        // and 7 are unread, it stops at 7; with none unread the newest, 9, stays chosen.
        for (int32_t i = messages.count - 1; i >= 0; --i)
        {
            const auto* m = static_cast<MAIL_MESSAGE*>(messages.items[i]);
            const MESSAGE_RECIPIENT* entry = get_entry(m->message_id);
            if (entry != nullptr && entry->is_read == 0)
            {
                selected_message_id = m->message_id;
                break;
            }
        }
    }
    const WM_STYLE_SET& action = skin.get_style_set("PANEL_ACTION_BUTTON");
    const char* captions[3] = {"Delete Message", "Delete all Messages", "Read all Messages"};
    const int32_t commands[3] = {NEWS_DELETE_MESSAGE, NEWS_DELETE_ALL, NEWS_READ_ALL};
    for (int32_t i = 0; i < 3; ++i)
    {
        action_buttons[i] = new WM_BUTTON(0, 0, -1, -1, action, translate(captions[i]), nullptr,
                                          mnpi::page_callback, commands[i], 0, 2);
        action_buttons[i]->set_enabled(messages.count > 0);
        frame->add_bottom_object(action_buttons[i]);
    }
    respond_menu =
        new WM_MENU(0, 0, -1, -1, translate("Respond to Message"), WM_MENU_ABOVE, action,
                    skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                    &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        respond_menu->icon.copy_from(*arrow);
    // The menu starts disabled and fill_respond_menu enables it only for a message that can be
    // answered, so this line has to come before that call.
    respond_menu->set_enabled(false);
    frame->add_bottom_object(respond_menu);
    MAIL_MESSAGE* selected = get_selected_message();
    // Runs before the message panel is built, because it may replace the body that the panel is to
    // show.
    fill_respond_menu(selected, selected != nullptr ? get_entry(selected->message_id) : nullptr);

    WM_MANAGER* content = frame->get_content();
    const int16_t W = content->width;
    const int16_t H = content->height;
    int16_t row = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    // A row height of 0 would make the division below fail.
    if (row <= 0)
        row = 16;
    // The list gets whole rows from about half of the height. With H 600, a gap of 5 and rows of
    // 16: (600 - 5 - 1) / 2 = 297, less 22 is 275, which holds 17 rows, so the list ends at 272.
    const int16_t rows = static_cast<int16_t>(((H - vorn_layout.MIDDLE_AREA_PANEL_Y_GAP - 1) / 2 - 22) / row);
    list_panel = new MESSAGE_LIST_PANEL(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(rows * row),
                                        MESSAGE_LIST_MANAGER, &messages, local_user.list_panel_setting, frame,
                                        selected_message_id);
    frame->add_object(list_panel, true);
    if (list_panel->table != nullptr)
        list_panel->table->set_title(
            (std::string(translate("Filter: ")) + translate(get_message_folder_label(filter))).c_str(),
            nullptr);
    // Despite its name this call also builds the lower half of the page and marks the selected
    // message as read. It needs the frame, so it comes after the frame is made.
    check_offer_expired();
    // Only the middle slot is ever filled, with the club's logo; it stays null for a manager
    // without a club.
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    if (hm->team_id != 0)
        if (TEAM* team = db->get_team(hm->team_id))
            images[1] = &team->get_logo_image();
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, images))
        error_msgbox("MANAGER_NEWS_PAGE::create_page - unable to set title");
}

// Replaces the message panel with one for the selected message and marks that message as read. It
// runs at the end of create_page and after a click on an ordinary message. Without a message or an
// entry for this manager the lower half stays empty.
void MANAGER_NEWS_PAGE::check_offer_expired()
{
    if (frame == nullptr)
        return;
    if (message_panel != nullptr)
    {
        // The pointer must be cleared along with the removal, because the return below can leave
        // the page without a new panel and the next call would remove the old one again.
        frame->remove_object(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message = get_selected_message();
    MESSAGE_RECIPIENT* entry = message != nullptr ? get_entry(message->message_id) : nullptr;
    if (message == nullptr || entry == nullptr)
        return;
    entry->is_read = 1;
    // Reached only while the page is being built: NEWS_SHOW_MESSAGE sends high-priority entries
    // through a rebuild and does not call this method for them. The check comes before the panel
    // is made, so that an expired trade shows the notice.
    if (entry->high_priority != 0 && entry->answered == 0 && respond_menu != nullptr)
    {
        if (message->action_id > 0)
        {
            current_trade = find_standing_trade(-1);
            if (current_trade == nullptr)
            {
                respond_menu->set_enabled(false);
                message->body = translate(mnpi::trade_expired);
            }
        }
    }
    WM_MANAGER* content = frame->get_content();
    const int16_t W = content->width;
    const int16_t H = content->height;
    int16_t row = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    if (row <= 0)
        row = 16;
    // Must give the same count as the formula in create_page, or the panel overlaps the list or
    // leaves a hole below it. With 17 rows of 16 and a gap of 5 the panel starts at 277.
    const int16_t rows = static_cast<int16_t>(((H - vorn_layout.MIDDLE_AREA_PANEL_Y_GAP - 1) / 2 - 22) / row);
    message_panel = new MESSAGE_PANEL(
        0, static_cast<int16_t>(vorn_layout.MIDDLE_AREA_PANEL_Y_GAP + rows * row),
        static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), message, entry, nullptr, 0, 0);
    frame->add_object(message_panel, true);
}

WM_RESULT_CODE MANAGER_NEWS_PAGE::monitor_page()
{
    take_key_queue();
    // Gives the key queue back when the method ends, whichever way it returns.
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    // Peeks first and takes the key off the queue only when it is F1, so other keys stay there for
    // whoever handles them. While a question box is open, F1 is left alone as well.
    if (peek_last_key() == mnpi::KEY_F1 && question_box == nullptr)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(MANAGER_NEWS_PAGE_ID, 0, 0);
    }
    return WM_RESULT_NOTHING;
}

// A listed trade that is not waiting for an answer no longer counts as sent.
void MANAGER_NEWS_PAGE::release_trade_flags(MAIL_MESSAGE* message)
{
    if (message == nullptr || message->action_id <= 0)
        return;
    TRADE* trade = db->get_trade(message->action_id);
    if (trade == nullptr || trade->deleted != 0)
        return;
    // Only submitted set with answered clear counts as waiting and is left as it is. A trade with
    // both set, for example, ends with both at 0. Deleted trades were sorted out above.
    if (!(trade->submitted != 0 && trade->answered == 0))
    {
        trade->submitted = 0;
        trade->answered = 0;
    }
}

// Copies the offer into a working trade and opens it on the transactions page. The manager's club
// always becomes side 0 there: swapped is true when he received the offer, and the sides are then
// exchanged.
WM_RESULT_CODE MANAGER_NEWS_PAGE::discuss(bool swapped)
{
    TRADE* offer = find_standing_trade(swapped ? 1 : 0);
    if (offer == nullptr)
    {
        message_box_ok_help(translate("Information"), translate(mnpi::trade_expired), 0);
        mnpi::request_own_rebuild();
        return WM_RESULT_NOTHING;
    }
    const int32_t a = swapped ? offer->team_ids[1] : offer->team_ids[0];
    const int32_t b = swapped ? offer->team_ids[0] : offer->team_ids[1];
    TRADE* work = db->get_or_create_trade(a, b);
    if (work == nullptr)
        return WM_RESULT_NOTHING;
    const int32_t from0 = swapped ? 1 : 0;
    for (int32_t side = 0; side < 2; ++side)
    {
        // Picks the side of the offer to copy from. When swapped, side 0 is filled from 1 and side
        // 1 from 0; otherwise each side is filled from its own number. Cash, players and picks
        // must all use the same index, or they end up with the wrong club.
        const int32_t from = side == 0 ? from0 : 1 - from0;
        work->team_ids[side] = offer->team_ids[from];
        work->cash[side] = offer->cash[from];
        for (int32_t i = 0; i < TRADE_PLAYERS_PER_SIDE; ++i)
            work->player_ids[side][i] = offer->player_ids[from][i];
        for (int32_t i = 0; i < TRADE_PICKS_PER_SIDE; ++i)
            work->draft_pick_rounds[side][i] = offer->draft_pick_rounds[from][i];
    }
    work->waiting_for_waivers = offer->waiting_for_waivers;
    work->computer_proposal = offer->computer_proposal;
    // The copied terms start as a fresh draft that is neither sent, answered nor accepted.
    work->submitted = 0;
    work->answered = 0;
    work->accepted = 0;
    // find_standing_trade refuses a trade dated after its message, so the new date also keeps
    // older messages from answering for this draft if they name the same id.
    work->date = db->world->date;
    if (app_page_manager != nullptr)
        app_page_manager->close_all_dialogs(true);
    const int32_t values[2] = {8, work->id};
    open_page_with_values(mnpi::LEAGUE_TRANSACTIONS_PAGE_ID, values, 2);
    return WM_RESULT_SHOW_AREAS;
}

// Receives the commands of the buttons, the menu, the list and the question boxes. Deleting all
// messages and completing or rejecting a trade take two steps: the first command only asks, and
// the matching _OK command does the work and closes the box.
WM_RESULT_CODE MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t command_word, intptr_t value_word)
{
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t value = static_cast<int32_t>(value_word);
    if (db == nullptr || db->current_manager == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    HUMAN_MANAGER* hm = db->current_manager;
    switch (command)
    {
    case NEWS_DELETE_MESSAGE:
    {
        // Kept because selected_message_id moves on before the entry is marked as deleted.
        const int32_t deleted_id = selected_message_id;
        int32_t next = 0;
        for (int32_t i = 0; i < messages.count; ++i)
        {
            auto* m = static_cast<MAIL_MESSAGE*>(messages.items[i]);
            if (m != nullptr && m->message_id == deleted_id)
            {
                // Only the deleted message's trade stops counting as sent.
                release_trade_flags(m);
                // The selection moves to the next newer message, one place up in the list: with 9,
                // 8, 7 and 8 deleted it becomes 9. When the first one is deleted, next stays 0 and
                // the rebuild chooses.
                if (i > 0 && get_entry(m->message_id) != nullptr)
                    next = static_cast<MAIL_MESSAGE*>(messages.items[i - 1])->message_id;
            }
        }
        selected_message_id = next;
        // Only the manager's entry is marked; the message itself is not removed here.
        if (MESSAGE_RECIPIENT* entry = get_entry(deleted_id))
            entry->is_deleted = 1;
        mnpi::request_own_rebuild();
        return WM_RESULT_NOTHING;
    }
    case NEWS_DELETE_ALL:
        message_box_ok_cancel(translate("Question"),
                              translate("Are you sure you want to delete all messages?"), NEWS_DELETE_ALL_OK,
                              NEWS_CANCEL, -1);
        return WM_RESULT_NOTHING;
    case NEWS_READ_ALL:
        // messages holds what was collected with the current filter, so mail outside that folder
        // is not marked as read.
        for (int32_t i = 0; i < messages.count; ++i)
            if (MESSAGE_RECIPIENT* entry =
                    get_entry(static_cast<MAIL_MESSAGE*>(messages.items[i])->message_id))
                entry->is_read = 1;
        mnpi::request_rebuild_of_all_areas();
        return WM_RESULT_NOTHING;
    case NEWS_DELETE_ALL_OK:
        // Like reading all, this covers only the messages of the current filter. The trade flags
        // are released for each of them, as in the single delete.
        for (int32_t i = 0; i < messages.count; ++i)
        {
            auto* m = static_cast<MAIL_MESSAGE*>(messages.items[i]);
            release_trade_flags(m);
            if (MESSAGE_RECIPIENT* entry = get_entry(m->message_id))
                entry->is_deleted = 1;
        }
        // With 0 the rebuild looks for a message again and sets -1 if the list is now empty.
        selected_message_id = 0;
        mnpi::request_rebuild_of_all_areas();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NEWS_REJECT_TRADE:
        message_box_ok_cancel(translate("Question"), translate("Are you sure you want to reject this trade?"),
                              NEWS_REJECT_TRADE_OK, NEWS_CANCEL, -1);
        return WM_RESULT_NOTHING;
    case NEWS_COMPLETE_TRADE:
        message_box_ok_cancel(translate("Question"),
                              translate("Are you sure you want to complete this trade?"),
                              NEWS_COMPLETE_TRADE_OK, NEWS_CANCEL, -1);
        return WM_RESULT_NOTHING;
    case NEWS_REJECT_TRADE_OK:
    case NEWS_COMPLETE_TRADE_OK:
    {
        MAIL_MESSAGE* message = get_selected_message();
        // Looked up afresh, because the question box was open in the meantime and the trade may no
        // longer stand.
        TRADE* trade = find_standing_trade(-1);
        // The proposer completes only what the other side accepted.
        if (trade != nullptr && command == NEWS_COMPLETE_TRADE_OK && trade->team_ids[0] == hm->team_id &&
            trade->accepted == 0)
            trade = nullptr;
        if (trade == nullptr || message == nullptr)
        {
            message_box_ok_help(translate("Information"), translate(mnpi::trade_expired), 0);
            mnpi::request_own_rebuild();
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        // Set before the trade is carried out, and for completing as well as rejecting.
        // find_standing_trade refuses answered entries, so the same message cannot be used for a
        // second answer.
        if (MESSAGE_RECIPIENT* entry = get_entry(message->message_id))
            entry->answered = 1;
        if (command == NEWS_REJECT_TRADE_OK)
        {
            // A deleted trade is refused by find_standing_trade from now on, so it can no longer
            // be completed through a message.
            trade->deleted = 1;
            message->body =
                (std::string(message->body.c_str()) + translate("\n You have REJECTED this trade!")).c_str();
            // The answered message is written again with the next save.
            message->text_changed = 1;
        }
        else if (!trade->execute())
        {
            // execute() returned false but the trade was not deleted: it is still pending until
            // the waivers are settled, and the manager is told so.
            if (trade->deleted == 0)
                message_box_ok_help(
                    translate("Information"),
                    translate(
                        "This is a waiver trade, all player who have to clear waivers before completion have "
                        "been waived. The trade goes through automatically if all involved players clear "
                        "waivers, otherwise it will be cancelled."),
                    0);
        }
        else
        {
            LEAGUE* league = db->get_league(hm->league_id);
            std::string text = translate("The trade has been completed!\n");
            const char* reserve =
                "Any players you received in the trade have been placed on your reserve roster. "
                "Please go to the Transactions screen and make any necessary roster moves.";
            // The first rule that fits decides the text. A league with both a designation period
            // and child leagues gets the designation text, and the reserve text is used when there
            // is no league or neither rule applies.
            if (league == nullptr)
                text += translate(reserve);
            else if (league->rules_dfa_period_length != 0)
                text +=
                    translate("Any players you received in the trade have been designated for assignment "
                              "(players with major league contracts) or placed in your highest ranked minor "
                              "league team. Please go to the team transaction screen and make any necessary "
                              "roster moves.");
            else if (league->has_child_leagues())
                text +=
                    translate("Any players you received in the trade have been placed on your active roster. "
                              "Please go to the transaction screen and make any necessary roster moves.");
            else
                text += translate(reserve);
            message_box_ok_help(translate("Information"), text.c_str(), 30000015);
        }
        mnpi::request_own_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // The proposer's club is already side 0, so the sides stay as they are. For NEWS_DISCUSS the
    // manager received the offer as side 1, and they are exchanged.
    case NEWS_DISCUSS_AGAIN:
        return discuss(false);
    case NEWS_DISCUSS:
        return discuss(true);
    case NEWS_EXECUTE_OPTION:
    case NEWS_VOID_OPTION:
    {
        MAIL_MESSAGE* message = get_selected_message();
        // Without a message all three lookups give nullptr, so the single test below covers that
        // case too.
        MESSAGE_RECIPIENT* entry = message != nullptr ? get_entry(message->message_id) : nullptr;
        PLAYER* player = message != nullptr ? db->get_player(message->player_ids[0]) : nullptr;
        TEAM* team = message != nullptr ? db->get_team(message->team_ids[0]) : nullptr;
        // What offered the entry must still hold.
        if (entry == nullptr || entry->answered != 0 || player == nullptr || team == nullptr ||
            player->contract.last_year_team_option == 0 || hm->team_id == 0 || team->team_id != hm->team_id)
            return WM_RESULT_NOTHING;
        mnpi::request_own_rebuild();
        if (command == NEWS_EXECUTE_OPTION)
            team->exercise_option_year(player, false);
        else
            team->void_option_year(player, false);
        return WM_RESULT_NOTHING;
    }
    case NEWS_ACCEPT_JOB:
    {
        MAIL_MESSAGE* message = get_selected_message();
        MESSAGE_RECIPIENT* entry = message != nullptr ? get_entry(message->message_id) : nullptr;
        TEAM* club = message != nullptr ? db->get_team(message->team_ids[0]) : nullptr;
        // The club must exist and still hire him before he leaves his team.
        if (entry == nullptr || club == nullptr || club->deleted != 0 ||
            hm->is_job_offer_expired(club->team_id) || !club->would_offer_manager_job(hm))
        {
            message_box_ok_help(translate("Information"), translate(mnpi::message_expired), 0);
            mnpi::request_own_rebuild();
            return WM_RESULT_NOTHING;
        }
        // The old club is fetched while hm->team_id still names it, before the manager is
        // released.
        if (hm->team_id != 0)
            if (TEAM* old = db->get_team(hm->team_id))
            {
                hm->release_to_free_agency();
                if (old->human_team != 0)
                {
                    old->human_team = 0;
                    old->human_id = 0;
                    // A club with a parent club has its manager post vacated, one without a parent
                    // its general manager post.
                    if (old->parent_team_id != 0)
                        old->manager = 0;
                    else
                        old->general_manager = 0;
                }
            }
        club->appoint_human_manager(hm);
        // The user's current league follows the new club, which may play in another league than
        // the old one.
        local_user.current_league_id = club->league_id;
        mnpi::request_rebuild_of_all_areas();
        const std::string text =
            std::string(translate("You are now managing the ")) + club->get_name(true).c_str() + "!";
        message_box_ok_help(translate("Information"), text.c_str(), 30000019);
        new MANAGER_HOME_PAGE(1);
        return 11;
    }
    default:
        break;
    }
    // These command numbers are the filter values themselves: command 12 sets filter to 12. The
    // old selection may not be in the new folder, so it goes back to 0. A new command in this
    // range must be handled in the switch above, or it is taken for a filter.
    if (command >= 10 && command <= 15)
    {
        filter = command;
        selected_message_id = 0;
        mnpi::request_own_rebuild();
        return WM_RESULT_NOTHING;
    }
    if (command == NEWS_SHOW_MESSAGE)
    {
        selected_message_id = value;
        MESSAGE_RECIPIENT* entry = get_entry(value);
        // A high-priority message may need items in the respond menu, which is filled only while
        // the page is being built, so it takes a full rebuild.
        if (entry != nullptr && entry->high_priority != 0)
        {
            mnpi::request_own_rebuild();
            return WM_RESULT_NOTHING;
        }
        // Other messages are shown without a rebuild. The menu may still belong to the message
        // shown before, so it is disabled here.
        if (respond_menu != nullptr)
            respond_menu->set_enabled(false);
        if (list_panel != nullptr)
        {
            // The list panel keeps its own selected id, so it must be set here as well before the
            // table is drawn again.
            list_panel->selected_message_id = value;
            if (list_panel->table != nullptr)
                list_panel->table->request_refresh(0);
        }
        check_offer_expired();
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}
