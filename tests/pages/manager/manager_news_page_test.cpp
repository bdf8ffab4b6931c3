// The inbox on a headless screen: the answers each kind of message offers, the
// selection after a deletion, the folders, delete-all and read-all on the listed
// messages only, and the trade answers looked up again at the click: an offer that no
// longer stands for the current manager says so and moves nobody.
#include "tests/pages/manager/manager_pages_fixture.h"

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/list_panels/trading_card.h"
#include "pages/manager/manager_news_page.h"

namespace
{
using namespace manager_pages_fixture;

// Drives the inbox page the way the screen would: a test posts messages through the fixture,
// builds a page with show_inbox, sends command numbers to handle_page and reads the outcome from
// the page's fields, the records and the fixture's lists of boxes and opened pages. A trade and
// its message are made as a pair and linked by the trade's id. Commands change the data and the
// selection at once, while the list of messages follows only at the next build, so tests call
// rebuild in between. The current manager, clubs and players come from the fixture and are shared
// by the helpers.
class ManagerNewsTest : public ManagerPagesTest
{
  protected:
    // The id becomes the selection. Passing 0 names no message and leaves the choice to the build.
    MANAGER_NEWS_PAGE* show_inbox(int32_t message_id)
    {
        auto* page = new MANAGER_NEWS_PAGE(message_id);
        manager->show_area(AREA_CONTENT);
        return page;
    }
    // Returns the same pointer it was given: a rebuild keeps the page object, so its selection and
    // folder carry over and the caller can go on using it.
    MANAGER_NEWS_PAGE* rebuild(MANAGER_NEWS_PAGE* page)
    {
        manager->request_rebuild(AREA_CONTENT);
        frame();
        return page;
    }
    // Reads the captions from the popup of the respond menu. A missing menu and a menu without a
    // popup both give an empty list, so a test that cares about the difference has to check
    // respond_menu itself.
    std::vector<std::string> responses(MANAGER_NEWS_PAGE* page)
    {
        std::vector<std::string> out;
        if (page->respond_menu != nullptr && page->respond_menu->popup_menu != nullptr)
            out = button_captions(page->respond_menu->popup_menu);
        return out;
    }
    // A proposal between the club and the rival: the club's first player for the
    // rival's first, submitted; received (the rival proposed) or the manager's own.
    TRADE* make_trade(bool received, bool accepted)
    {
        // The proposer is side 0 and the club asked is side 1. A received trade therefore has the
        // rival at index 0 and the club at index 1; the manager's own proposal has them the other
        // way round.
        auto* t =
            new TRADE(received ? rival->team_id : club->team_id, received ? club->team_id : rival->team_id);
        db->add_trade(t);
        const int32_t own = players[4]->id, theirs = players[5]->id;
        // The first index is the side and has to follow the constructor's order above. For a
        // received trade the club's player goes to player_ids[1][0] and the rival's to
        // player_ids[0][0].
        t->player_ids[received ? 1 : 0][0] = own;
        t->player_ids[received ? 0 : 1][0] = theirs;
        t->submitted = 1;
        t->answered = accepted ? 1 : 0;
        t->accepted = accepted ? 1 : 0;
        t->date.set_date_and_time(1, 7, 2012, 8, 0, 0);
        return t;
    }
    // The trade's id travels as the message's action, the same argument that carries the
    // MAIL_ACTION_ constants in other messages. The rival is the sender in both directions,
    // because the reaction to the manager's own proposal also comes from the other club.
    MAIL_MESSAGE* trade_message(TRADE* t, bool received)
    {
        MAIL_MESSAGE* m = post(received ? "Trade Proposal" : "Reaction", "terms", t->id, 1, true, hm->id, 2);
        m->sender_type = SENDER_TYPE_TEAM;
        m->owner_id = rival->team_id;
        return m;
    }
};

TEST_F(ManagerNewsTest, EachKindOfMessageOffersItsAnswersOrExpires)
{
    // A row holds a function instead of a finished message, so its trade or contract state is set
    // up only when the loop reaches it and cannot be overwritten by a later row beforehand.
    struct ROW
    {
        const char* name;
        std::function<MAIL_MESSAGE*()> make;
        std::vector<std::string> entries;
        // Kept apart from the entries because an empty list does not imply a disabled menu: the
        // last row has no entries and stays enabled.
        bool enabled;
        const char* body; // null: the body stays
    };
    PLAYER* option_player = players[6];
    const ROW rows[] = {
        {"received accepted",
         [&] { return trade_message(make_trade(true, true), true); },
         {"Complete Trade", "Reject Trade", "Discuss Trade"},
         true,
         nullptr},
        {"own not accepted",
         [&] { return trade_message(make_trade(false, false), false); },
         {"Discuss Trade Again"},
         true,
         nullptr},
        {"own accepted",
         [&] { return trade_message(make_trade(false, true), false); },
         {"Complete Trade", "Reject Trade", "Discuss Trade Again"},
         true,
         nullptr},
        {"closed",
         [&]
         {
             TRADE* t = make_trade(true, true);
             // The same trade with the flag at 0 gives three answers in the first row, so the flag
             // alone makes the difference here.
             t->deleted = 1;
             return trade_message(t, true);
         },
         {},
         false,
         "This trade offer has expired!"},
        {"option",
         [&]
         {
             // This row and the next share one player and differ only in this flag. Each sets it
             // itself, so neither depends on the other having run.
             option_player->contract.last_year_team_option = 1;
             MAIL_MESSAGE* m = post("Option", "decide", MAIL_ACTION_OPTION_YEAR, 2, true, hm->id, 3);
             m->player_ids[0] = option_player->id;
             m->team_ids[0] = club->team_id;
             return m;
         },
         {"Execute Option", "Void last contract year"},
         true,
         nullptr},
        {"option gone",
         [&]
         {
             option_player->contract.last_year_team_option = 0;
             MAIL_MESSAGE* m = post("Option", "decide", MAIL_ACTION_OPTION_YEAR, 2, true, hm->id, 3);
             m->player_ids[0] = option_player->id;
             m->team_ids[0] = club->team_id;
             return m;
         },
         {},
         false,
         "This message has expired!"},
        {"job offer with a team",
         [&]
         {
             MAIL_MESSAGE* m = post("Job", "come", MAIL_ACTION_JOB_OFFER, 0, true, hm->id, 3);
             m->team_ids[0] = third->team_id;
             return m;
         },
         {},
         false,
         "This message has expired!"},
        {"answer needed, plain",
         [&] { return post("Plain", "x", 0, 0, true, hm->id, 3); },
         {},
         true,
         nullptr},
    };
    for (const ROW& row : rows)
    {
        SCOPED_TRACE(row.name);
        MAIL_MESSAGE* m = row.make();
        // Copied before the page is built, because building it replaces the body of an expired
        // message. Read afterwards, the text would only be compared with itself.
        const std::string body = m->body.c_str();
        MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
        EXPECT_EQ(responses(page), row.entries);
        // An empty list above could also mean that there is no menu, so this is checked before the
        // menu is used.
        ASSERT_NE(page->respond_menu, nullptr);
        EXPECT_EQ(page->respond_menu->enabled, row.enabled);
        EXPECT_EQ(std::string(m->body.c_str()), row.body != nullptr ? row.body : body);
    }
}

TEST_F(ManagerNewsTest, DeletingMovesTheSelectionUpOrLetsThePageChoose)
{
    // The last argument of post decides the order: 1, 2 and 3 put A at the bottom and C at the
    // top.
    MAIL_MESSAGE* a = post("A", "a", 0, 0, false, hm->id, 1);
    MAIL_MESSAGE* b = post("B", "b", 0, 0, false, hm->id, 2);
    MAIL_MESSAGE* c = post("C", "c", 0, 0, false, hm->id, 3);
    // Newest first: C, B, A. Deleting the middle one selects the one above it.
    MANAGER_NEWS_PAGE* page = show_inbox(b->message_id);
    page->handle_page(nullptr, NEWS_DELETE_MESSAGE, 0);
    EXPECT_EQ(page->selected_message_id, c->message_id);
    // The recipient entry is gone as soon as the command returns; the page's own list shrinks to
    // two only after the rebuild.
    EXPECT_EQ(db->find_message_recipient(b->message_id, hm->id), nullptr);
    rebuild(page);
    EXPECT_EQ(page->messages.count, 2);
    // Deleting the first lets the next build choose: the oldest unread.
    page->handle_page(nullptr, NEWS_DELETE_MESSAGE, 0);
    // C is the top row and has nothing above it, so the selection falls back to 0, which means
    // that the next build chooses. A is the only message left by then.
    EXPECT_EQ(page->selected_message_id, 0);
    rebuild(page);
    EXPECT_EQ(page->selected_message_id, a->message_id);
}

TEST_F(ManagerNewsTest, FoldersAndTheAllCommandsActOnTheListedMessagesOnly)
{
    MAIL_MESSAGE* general = post("General", "g", 0, 0, false, hm->id, 1);
    MAIL_MESSAGE* contract = post("Contract", "c", 0, 2, false, hm->id, 2);
    MANAGER_NEWS_PAGE* page = show_inbox(contract->message_id);
    EXPECT_EQ(page->messages.count, 2);
    // The command number of a folder is also the value kept in filter. Changing the folder drops
    // the selection, since the selected message need not be listed in the new one.
    page->handle_page(nullptr, 14, 0);
    EXPECT_EQ(page->selected_message_id, 0);
    rebuild(page);
    ASSERT_EQ(page->messages.count, 1);
    EXPECT_EQ(page->filter, 14);
    page->handle_page(nullptr, NEWS_READ_ALL, 0);
    // Only the contract message is listed in folder 14, so the general one has to stay unread
    // although it lies in the same inbox.
    EXPECT_EQ(db->find_message_recipient(general->message_id, hm->id)->is_read, 0);
    page->handle_page(nullptr, NEWS_DELETE_ALL, 0);
    // The first command only asks. Nothing is deleted until the OK command arrives, which the test
    // sends itself in place of a click on the box.
    EXPECT_EQ(boxes.back(), "Question|Are you sure you want to delete all messages?");
    EXPECT_EQ(page->handle_page(nullptr, NEWS_DELETE_ALL_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(db->find_message_recipient(contract->message_id, hm->id), nullptr);
    // Must stop the test on failure, because the next line reads through the pointer.
    ASSERT_NE(db->find_message_recipient(general->message_id, hm->id), nullptr);
    EXPECT_EQ(db->find_message_recipient(general->message_id, hm->id)->is_read, 0);
    // Folder 13 lists the general message, so the same read-all command that passed it over before
    // now reaches it.
    page->handle_page(nullptr, 13, 0);
    rebuild(page);
    page->handle_page(nullptr, NEWS_READ_ALL, 0);
    EXPECT_EQ(db->find_message_recipient(general->message_id, hm->id)->is_read, 1);
    // Another manager's folder is not touched.
    EXPECT_EQ(get_message_folder_label(15), std::string("RVX Network News"));
}

// In each row the page is built while the trade still stands and the trade is spoiled afterwards.
// An answer that relied on what the build had found would go through.
TEST_F(ManagerNewsTest, AnOfferThatNoLongerStandsExpiresAtTheClickAndMovesNobody)
{
    const struct
    {
        const char* name;
        std::function<void(TRADE*)> spoil;
    } rows[] = {
        {"closed", [](TRADE* t) { t->deleted = 1; }},
        {"slot reused", [](TRADE* t) { t->date.set_date_and_time(20, 7, 2012, 8, 0, 0); }},
        {"team no longer a side", [&](TRADE* t) { t->team_ids[1] = third->team_id; }},
        {"another manager's turn", [&](TRADE*) { db->current_manager = jobless; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        db->current_manager = hm;
        TRADE* t = make_trade(true, true);
        MAIL_MESSAGE* m = trade_message(t, true);
        MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
        // Proves that the answer was on offer before the spoiling, so the refusal below comes from
        // the change and not from a trade that never qualified.
        ASSERT_EQ(responses(page).front(), "Complete Trade");
        const int32_t own_team = players[4]->team_id, their_team = players[5]->team_id;
        const uint8_t deleted = t->deleted;
        row.spoil(t);
        // Taken after the spoiling, because the first row sets the flag itself. The comparisons
        // below then ask whether a click changed it, whatever its value was.
        const uint8_t spoiled_deleted = t->deleted;
        page->handle_page(nullptr, NEWS_COMPLETE_TRADE_OK, 0);
        EXPECT_EQ(boxes.back(), "Information|This trade offer has expired!");
        EXPECT_EQ(players[4]->team_id, own_team);
        EXPECT_EQ(players[5]->team_id, their_team);
        EXPECT_EQ(t->deleted, spoiled_deleted);
        // Rejecting has to pass the same check as completing. Without it the flag would turn to 1
        // in the rows that had left it alone.
        page->handle_page(nullptr, NEWS_REJECT_TRADE_OK, 0);
        EXPECT_EQ(t->deleted, spoiled_deleted);
        EXPECT_EQ(std::string(m->body.c_str()).find("REJECTED"), std::string::npos);
        (void)deleted;
        // The last row leaves another manager current, so the inbox's owner is put back before the
        // row ends.
        db->current_manager = hm;
        // The entry is looked up again and may be absent; the answered mark is checked only where
        // there is one.
        if (MESSAGE_RECIPIENT* e = db->find_message_recipient(m->message_id, hm->id))
        {
            EXPECT_EQ(e->answered, 0);
        }
    }
}

TEST_F(ManagerNewsTest, RejectingClosesOnlyThatTradeAndMarksTheMessageChanged)
{
    TRADE* t = make_trade(true, true);
    // Involves the same two clubs and players as the first trade, so rejecting by club or player
    // instead of by the message's trade would close this one too.
    TRADE* other = make_trade(false, false);
    MAIL_MESSAGE* m = trade_message(t, true);
    // Cleared before the page is built, so that the 1 checked at the end was set by the build or
    // the click and not by posting.
    m->text_changed = 0;
    MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
    EXPECT_EQ(page->handle_page(nullptr, NEWS_REJECT_TRADE_OK, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(t->deleted, 1);
    EXPECT_EQ(other->deleted, 0);
    EXPECT_NE(std::string(m->body.c_str()).find("\n You have REJECTED this trade!"), std::string::npos);
    EXPECT_EQ(m->text_changed, 1);
    EXPECT_EQ(db->find_message_recipient(m->message_id, hm->id)->answered, 1);
}

TEST_F(ManagerNewsTest, DeletingAMessageReleasesOnlyItsOwnTrade)
{
    TRADE* mine = make_trade(true, true);
    TRADE* other = make_trade(false, true);
    MAIL_MESSAGE* m = trade_message(mine, true);
    // Gives the second trade a message of its own in the same inbox, so that both trades are tied
    // to listed messages when one is deleted.
    trade_message(other, false);
    MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
    page->handle_page(nullptr, NEWS_DELETE_MESSAGE, 0);
    // Deleting the message withdraws its trade by clearing submitted; the trade record itself can
    // still be read.
    EXPECT_EQ(mine->submitted, 0);
    EXPECT_EQ(other->submitted, 1);
}

TEST_F(ManagerNewsTest, DiscussCopiesTheOfferSwappedIntoTheWorkingTrade)
{
    TRADE* t = make_trade(true, true);
    // Side 0 of a received trade is the rival. The copy puts the club first, so the 100 has to
    // turn up at cash[1] there.
    t->cash[0] = 100;
    MAIL_MESSAGE* m = trade_message(t, true);
    MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
    EXPECT_EQ(page->handle_page(nullptr, NEWS_DISCUSS, 0), WM_RESULT_SHOW_AREAS);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].page_id, 18);
    // The opened page gets the id of the working trade in its second value, and the trade is
    // looked up from it.
    TRADE* work = db->get_trade(opened[0].values[1]);
    ASSERT_NE(work, nullptr);
    // The offer itself must not be the object being edited: the copy is a separate, unsubmitted
    // trade.
    EXPECT_NE(work, t);
    EXPECT_EQ(work->team_ids[0], club->team_id);
    EXPECT_EQ(work->team_ids[1], rival->team_id);
    EXPECT_EQ(work->cash[1], 100);
    EXPECT_EQ(work->player_ids[0][0], players[4]->id);
    EXPECT_EQ(work->submitted, 0);
    // Discussing one's own proposal again is refused for a received one.
    page = show_inbox(m->message_id);
    // Still holds the page opened by the first command, which would make the check below fail.
    opened.clear();
    page->handle_page(nullptr, NEWS_DISCUSS_AGAIN, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ManagerNewsTest, TheMessagePanelShowsTheCardAndResolvesLineBreaks)
{
    PLAYER* p = players[0];
    // Two records of the same season for two clubs stand for a player traded during it. The third,
    // seven years older, has to be left out by the card.
    auto* line = new BASIC_PITCHING_STATS();
    line->year = 2012;
    line->split_id = 1;
    line->team_id = club->team_id;
    line->g = 5;
    line->w = 3;
    p->yearly_pitching_records.add(line);
    auto* earlier = new BASIC_PITCHING_STATS();
    earlier->year = 2012;
    earlier->split_id = 1;
    earlier->team_id = rival->team_id;
    earlier->g = 2;
    p->yearly_pitching_records.add(earlier);
    auto* old = new BASIC_PITCHING_STATS();
    old->year = 2005;
    old->split_id = 1;
    p->yearly_pitching_records.add(old);
    // A marker value: filling the card with several season records must leave the player's current
    // figures as they were, which is checked after the build.
    p->pitching_stats.w = 77;
    MAIL_MESSAGE* m = post("About him", "one(nl)two", 0, 0, false, hm->id, 4);
    // Uses the second player slot, so the card has to be found without relying on the first.
    m->player_ids[1] = p->id;
    MANAGER_NEWS_PAGE* page = show_inbox(m->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    // The marker is replaced in the stored message and not just in the text on screen.
    EXPECT_EQ(std::string(m->body.c_str()), "one\ntwo");
    ASSERT_NE(page->message_panel->card, nullptr);
    WM_GRID* grid = page->message_panel->card->stats_grid;
    ASSERT_NE(grid, nullptr);
    // The header row and one row per record of the last four seasons: traded, two.
    EXPECT_NE(grid->get_cell(0, 2), nullptr);
    // Row 0 is the header and rows 1 and 2 are the two records. A cell in row 3 would mean that
    // the old season was counted as well.
    EXPECT_EQ(grid->get_cell(0, 3), nullptr);
    EXPECT_EQ(p->pitching_stats.w, 77);
    EXPECT_EQ(db->find_message_recipient(m->message_id, hm->id)->is_read, 1);
    EXPECT_EQ(page->list_panel->count_line, "1 message found");
}

TEST_F(ManagerNewsTest, AnEmptyInboxDisablesItsButtonsAndClearsOldRows)
{
    MAIL_MESSAGE* m = post("Only", "x", 0, 0, false, hm->id, 4);
    MANAGER_NEWS_PAGE* page = show_inbox(0);
    frame();
    ASSERT_NE(page->list_panel->table, nullptr);
    EXPECT_EQ(page->list_panel->table->get_row_count(), 1);
    page->handle_page(nullptr, NEWS_DELETE_MESSAGE, 0);
    rebuild(page);
    frame();
    // An empty inbox gives -1, unlike the 0 that asks the next build to choose. With nothing
    // selected there is no message panel either.
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_FALSE(page->action_buttons[0]->enabled);
    EXPECT_EQ(page->list_panel->count_line, "No messages found");
    (void)m;
    // The panel on its own: a source emptied after a fill leaves no rows behind.
    PTRARRAY source(10);
    MAIL_MESSAGE* again = post("Again", "y", 0, 0, false, hm->id, 5);
    source.add(again);
    // The panel is given the array's address and reads it again at each fill, which is how the
    // clearing below reaches it. The array is declared first and so outlives the panel.
    MESSAGE_LIST_PANEL panel(0, 0, 399, 199, MESSAGE_LIST_MANAGER, &source, 0, page->frame,
                             again->message_id);
    ASSERT_NE(panel.table, nullptr);
    panel.create_message_list(panel.table, 0, 10);
    EXPECT_EQ(panel.table->get_row_count(), 1);
    source.clear();
    // Fills the same table a second time, so the row from the first fill has to be removed even
    // though there is nothing to put in its place.
    panel.create_message_list(panel.table, 0, 10);
    EXPECT_EQ(panel.table->get_row_count(), 0);
    EXPECT_EQ(panel.count_line, "No messages found");
}

TEST_F(ManagerNewsTest, ALongInboxHasEveryRowButMakesCellsOnlyInView)
{
    // Far more messages than a screen shows, the selection in the middle of the list.
    constexpr int32_t count = 450;
    std::vector<MAIL_MESSAGE*> posted;
    for (int32_t i = 0; i < count; ++i)
        posted.push_back(
            post(("Message " + std::to_string(i)).c_str(), "x", 0, 0, false, hm->id, 1 + i % 28));
    MANAGER_NEWS_PAGE* page = show_inbox(posted[200]->message_id);
    frame();
    ASSERT_NE(page->list_panel, nullptr);
    TABLE* table = page->list_panel->table;
    ASSERT_NE(table, nullptr);
    WM_GRID* grid = table->get_grid();
    ASSERT_NE(grid, nullptr);
    // One list, no pages: every message has its row and the scroll range covers them.
    EXPECT_EQ(table->get_page_selector(), nullptr);
    EXPECT_EQ(table->get_row_count(), count);
    // The grid counts its header as a row, the table does not: 450 messages make 451 grid rows.
    EXPECT_EQ(grid->row_count, count + 1);
    EXPECT_EQ(page->list_panel->count_line, "450 messages found");
    int32_t selected = -1;
    // The list is sorted, so the index in posted says nothing about the row. The row is found by
    // the message's id.
    for (int32_t r = 0; r < page->messages.count; ++r)
        if (static_cast<MAIL_MESSAGE*>(page->messages.items[r])->message_id == posted[200]->message_id)
            selected = r;
    ASSERT_GE(selected, 0);
    // Status, subject, date.
    const int32_t subject_column = 1;
    // The first screen and the selected message have their cells; a row far from both
    // has none yet.
    EXPECT_NE(table->get_cell_object(subject_column, 0), nullptr);
    auto* chosen = dynamic_cast<WM_BUTTON*>(table->get_cell_object(subject_column, selected));
    ASSERT_NE(chosen, nullptr);
    // The button carries its message's id, which ties a cell to the right message however late it
    // is made.
    EXPECT_EQ(chosen->user_data_2, posted[200]->message_id);
    EXPECT_EQ(table->get_cell_object(subject_column, count - 1), nullptr);
    EXPECT_FALSE(page->list_panel->is_row_filled(count - 1));
    // Scrolled to the end, the last rows get theirs on the next frame, pointing at
    // their own messages.
    grid->show_row(count);
    frame();
    auto* last = dynamic_cast<WM_BUTTON*>(table->get_cell_object(subject_column, count - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->user_data_2, static_cast<MAIL_MESSAGE*>(page->messages.items[count - 1])->message_id);
    EXPECT_NE(table->get_cell_object(0, count - 1), nullptr);
}

TEST_F(ManagerNewsTest, TheLinkKeepsSelectionAndFolder)
{
    // No message with this id is posted: the test concerns only the two numbers written to the
    // link and read back.
    auto* page = new MANAGER_NEWS_PAGE(7);
    page->filter = 12;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Back to the start, so that the second page reads what the first one wrote.
    link.set_position(0, false);
    auto* again = new MANAGER_NEWS_PAGE(&link);
    EXPECT_EQ(again->selected_message_id, 7);
    EXPECT_EQ(again->filter, 12);
}
} // namespace
