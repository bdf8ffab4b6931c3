// The news page's article editor: below the list, the subject and text of the article
// being written or of the stored one picked, with the buttons that send, add, delete and
// link names. A stored article is edited in place; a new one belongs to the page until
// it is sent.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league/league_news_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "season/news/name_links.h"

namespace league_news_editor_impl
{
constexpr int32_t BODY_LENGTH = 10000;
constexpr int16_t BODY_FLAGS = 335;

// Without a database or a current manager the answer is no, so the commissioner's actions stay
// closed.
bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Without a loaded world the game counts as offline, which lets may_change_stored answer yes.
bool is_online()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

// Online, stored articles are the commissioner's to change.
bool may_change_stored()
{
    // Offline anyone may edit; the commissioner test matters only in an online league.
    return !is_online() || is_commissioner();
}

// The command number is what the page later receives when the button is released, and it ends up
// as a case of handle_article.
WM_BUTTON* button(const char* caption, int32_t command)
{
    return new WM_BUTTON(0, 0, -1, -1, get_gui_skin().get_style_set("PANEL_ACTION_BUTTON"), translate(caption), nullptr,
                         page_handle_callback, command, 0, WM_CLICK_RELEASE);
}
} // namespace league_news_editor_impl

namespace lnei = league_news_editor_impl;

// Chooses the article to edit, then builds the bottom buttons and the editor for it. It runs on a
// page build and again when another message is picked in the list, so it first takes down what an
// earlier run left behind.
void LEAGUE_NEWS_PAGE::create_article_editor()
{
    if (editor != nullptr)
    {
        panel_frame->remove_object(editor, true, true);
        editor = nullptr;
    }
    // Both controls sit inside the editor just removed, so their pointers are dropped with it. The
    // change handlers compare against them.
    subject_edit = nullptr;
    body_box = nullptr;
    panel_frame->clear_bottom_objects();
    edited_article = nullptr;
    // An unsent article takes precedence over the message picked in the list. The one exception to
    // its survival is a new pick, for which handle_page discards it before calling here.
    if (new_article != nullptr)
    {
        edited_article = new_article;
        panel_frame->add_bottom_object(lnei::button("Send News", COMMAND_SEND));
        if (lnei::is_online() && lnei::is_commissioner())
            panel_frame->add_bottom_object(lnei::button("Send as message to all Owners", COMMAND_SEND_TO_OWNERS));
    }
    else
    {
        // Ids of 0 and -1 mean that no article is chosen, so only positive ones are looked up.
        MAIL_MESSAGE* stored = db != nullptr && message_id > 0 ? db->get_message(message_id) : nullptr;
        edited_article = stored != nullptr && lnei::may_change_stored() ? stored : nullptr;
        panel_frame->add_bottom_object(lnei::button("Add a News Article", COMMAND_ADD_ARTICLE));
    }
    // With nothing to edit, only the button for adding an article remains below the list.
    if (edited_article == nullptr)
        return;
    // The mark is set as soon as the article is opened for editing, not at the first keystroke.
    edited_article->text_changed = 1;
    panel_frame->add_bottom_object(lnei::button("Delete Article", COMMAND_ASK_DELETE));
    panel_frame->add_bottom_object(lnei::button("Insert player & team links", COMMAND_INSERT_LINKS));

    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t y_gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP"));
    // The top edge follows from list_bottom, so the editor starts one gap below the list, where
    // the reading tab puts its message panel.
    editor = new WM_SCRIPT(0, static_cast<int16_t>(y_gap + list_bottom()), centre->width,
                           static_cast<int16_t>(centre->height - 1), skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(editor, true);
    const int16_t W = editor->width;
    const int16_t H = editor->height;
    auto* heading =
        new WM_SCRIPT(22, 0, -1, 20, skin.get_style_set("DEFAULT"), translate("Write News Article / Message"));
    heading->label_flags = 4;
    editor->add_object(heading, true);
    editor->add_object(new WM_SCRIPT(2, 24, static_cast<int16_t>(W - 3), 60,
                                     skin.get_style_set("BLACK_TRANSPARENT_BACKGROUND"), ""),
                       true);
    const int16_t widths[2] = {1, 3};
    auto* grid = new WM_GRID(4, 24, static_cast<int16_t>(W - 4), 60, 2, widths, 2,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                             skin.get_style_set("DEFAULT_BLACK_BUTTON"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Subject"), skin.get_style_set("PANEL_PROFILE_LABEL"));
    subject_edit = new WM_TEXT_EDIT(0, 0, 0, 50, edited_article->subject.c_str(),
                                    skin.get_style_set("DIALOG_TEXT_EDIT"), page_handle_callback,
                                    COMMAND_SUBJECT_CHANGED, 0);
    // Each change is to be reported, because handle_article copies the subject into the article at
    // that moment and sending does not read the field again.
    subject_edit->notify_changes = true;
    grid->set_cell(1, 0, subject_edit);
    grid->new_cell_label(0, 1, translate("Enter news text below..."), skin.get_style_set("PANEL_PROFILE_LABEL"));
    grid->update_visible_rows();
    editor->add_object(grid, true);
    body_box = new TEXT_BOX_BASE(&skin, 4, 62, static_cast<int16_t>(W - 4), static_cast<int16_t>(H - 2),
                                 edited_article->body.c_str(), lnei::BODY_LENGTH, nullptr, lnei::BODY_FLAGS,
                                 "HTML_INPUT", page_handle_callback, COMMAND_BODY_CHANGED, 0);
    editor->add_object(body_box, true);
}

// Requests the rebuild and also answers that the page is to be recreated. The draft outlives this,
// since create_page leaves new_article alone.
WM_RESULT_CODE LEAGUE_NEWS_PAGE::rebuild_now()
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_RECREATE_PAGE;
}

// Carries out the editor's commands. Each case checks its own preconditions again instead of
// relying on which buttons were shown.
WM_RESULT_CODE LEAGUE_NEWS_PAGE::handle_article(int32_t command, WM_SCREEN_OBJECT* object)
{
    switch (command)
    {
    case COMMAND_SEND:
    case COMMAND_SEND_TO_OWNERS:
    {
        // To all owners is the online commissioner's; sending needs an article written.
        if (new_article == nullptr || db == nullptr ||
            (command == COMMAND_SEND_TO_OWNERS && !(lnei::is_online() && lnei::is_commissioner())))
            return WM_RESULT_NOTHING;
        MAIL_MESSAGE* sent = new_article;
        if (command == COMMAND_SEND_TO_OWNERS)
            sent->human_manager_id = -1;
        // The page lets go of the article before posting it. Otherwise discard_new_article, which
        // the destructor also calls, would delete an article that has been handed to the database.
        new_article = nullptr;
        edited_article = nullptr;
        db->post_message(sent, false);
        // The id was 0 while the article was a draft. It is read after posting, so that the
        // rebuilt page selects the article just sent.
        message_id = sent->message_id;
        message_box_ok_help(translate("Information"),
                            translate(command == COMMAND_SEND
                                          ? "The new message has been added to the league news listing!"
                                          : "The new message has been sent to all owners of the league!"),
                            0);
        return rebuild_now();
    }
    case COMMAND_ADD_ARTICLE:
    {
        // There is at most one draft: adding another throws the unsent one away.
        discard_new_article();
        auto* article = new MAIL_MESSAGE();
        article->subject = translate("Subject");
        article->body = translate("News Text");
        article->league_ids[0] = user_id;
        article->league_ids[1] = 0;
        article->distribution = MAIL_DISTRIBUTION_NEWS;
        article->category = NEWS_CATEGORY_GENERAL;
        article->sender_type = SENDER_TYPE_LEAGUE;
        article->owner_id = user_id;
        article->human_manager_id = 0;
        if (db != nullptr && db->world != nullptr)
            article->date = db->world->date;
        article->deleted = 0;
        article->notify = 1;
        article->text_changed = 1;
        article->message_id = 0;
        // From here the page owns the article. The rebuild then finds it in new_article and opens
        // it with the two send buttons as far as they apply.
        new_article = article;
        return rebuild_now();
    }
    case COMMAND_ASK_DELETE:
        if (edited_article == nullptr)
            return WM_RESULT_NOTHING;
        // Nothing is deleted yet; the box sends COMMAND_DELETE when the question is confirmed.
        message_box_ok_cancel(translate("Question"), translate("ARE YOU SURE? This will delete the current message."),
                              COMMAND_DELETE, -5, -1);
        return WM_RESULT_NOTHING;
    case COMMAND_DELETE:
        if (edited_article != nullptr)
        {
            // A draft is freed outright, while a stored article is only marked as deleted and
            // stays in memory. The right to change it is tested once more.
            if (edited_article == new_article)
                discard_new_article();
            else if (lnei::may_change_stored())
                edited_article->deleted = 1;
        }
        edited_article = nullptr;
        // With 0, the next build picks the first article of the list.
        message_id = 0;
        if (manager != nullptr)
            manager->request_rebuild(static_cast<int16_t>(area));
        // The answer closes the question box, so the rebuild is requested separately here and
        // rebuild_now is not used.
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COMMAND_BODY_CHANGED:
        // Only the current body box may write; a notice from any other object is ignored. Copying
        // on every change keeps the article up to date for sending and linking.
        if (edited_article != nullptr && object != nullptr && object == body_box)
            edited_article->body = body_box->get_text().c_str();
        return WM_RESULT_NOTHING;
    case COMMAND_SUBJECT_CHANGED:
        if (edited_article != nullptr && object != nullptr && object == subject_edit)
            edited_article->subject = subject_edit->text.c_str();
        return WM_RESULT_NOTHING;
    case COMMAND_INSERT_LINKS:
    {
        if (edited_article == nullptr || db == nullptr)
            return WM_RESULT_NOTHING;
        PTRARRAY teams(32), players(256);
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && t->league_id == user_id)
                teams.add(t);
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db->active_players.items[i]);
                p != nullptr && (p->league_id == user_id || p->last_league_id == user_id))
                players.add(p);
        // The links are worked into a copy, which then replaces the article's body. The rebuild is
        // needed because the text box was filled from the old body.
        KWEL_STRING body = edited_article->body;
        link_team_names(body, teams, false, edited_article);
        link_player_names(body, players, false, edited_article);
        edited_article->body = body;
        return rebuild_now();
    }
    default:
        return WM_RESULT_NOTHING;
    }
}
