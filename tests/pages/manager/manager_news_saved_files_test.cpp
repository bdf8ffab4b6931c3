// A trade answer that no longer stands, on a game saved to disk: between the build of
// the inbox and the click on OK the trade is closed, its slot goes to another trade,
// the manager's club stops being a side, or another manager takes his turn; the click
// says the offer has expired and trades.dat and players.dat saved after it are the
// bytes saved before it.
#include <functional>
#include <memory>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "pages/manager/manager_news_page.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
using namespace database_game_fixture;

// Checks a refused trade answer against the files on disk instead of the objects in memory. The
// fixture opens a game database and a headless screen and replaces the page service that makes
// boxes with record_box, which notes the text and returns a plain object. For each way of spoiling
// a trade the test builds the inbox, spoils the trade, saves, sends both answers and saves again.
// The two saves must then match byte for byte.
std::vector<std::string> shown;
// Owns the boxes whose raw pointers record_box hands out, so they stay alive until TearDown clears
// the list.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> shown_boxes;

// Joins title and text with a bar so one comparison covers both. The buttons are ignored, as the
// test sends the answer commands itself.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                             int32_t)
{
    shown.push_back(std::string(title) + "|" + text);
    shown_boxes.push_back(
        std::make_unique<WM_SCRIPT>(0, 0, 10, 10, get_gui_skin().get_style_set("BLANK"), ""));
    return shown_boxes.back().get();
}

class InboxSavedFiles : public DatabaseGameTest
{
  protected:
    std::unique_ptr<WM_PAGE_MANAGER> pages;
    void SetUp() override
    {
        // The order matters: the base fixture first, then fonts and screen, then the page manager
        // and the global pointer to it. The box service is installed after the page state is
        // reset, so the reset cannot undo it.
        DatabaseGameTest::SetUp();
        init_font_system();
        kwel_test::reset_headless_input();
        ASSERT_TRUE(open_headless_screen(1024, 728));
        pages = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = pages.get();
        reset_page_base_state();
        page_base_services().make_box = record_box;
        shown.clear();
    }
    void TearDown() override
    {
        // The pages go first, while the boxes, the global pointer and the fonts they may use still
        // exist.
        pages.reset();
        shown_boxes.clear();
        app_page_manager = nullptr;
        reset_page_base_state();
        close_font_system();
        DatabaseGameTest::TearDown();
    }
    // Saves the whole database, then reads back two files. The save time is taken out, since it
    // would make two saves of unchanged data differ.
    std::map<std::string, Bytes> saved_trades_and_players()
    {
        EXPECT_TRUE(database->save_database(false));
        std::map<std::string, Bytes> files;
        for (const char* name : {"trades.dat", "players.dat"})
            files[name] = without_save_time(read_bytes(game_path(name)), name);
        return files;
    }
};

TEST_F(InboxSavedFiles, AnOfferThatNoLongerStandsLeavesTheSavedFilesAsTheyWere)
{
    HUMAN_MANAGER* hm = database->current_manager;
    // Matches side 1 of the trades made below, so this manager is the one who has to answer.
    hm->team_id = 1;
    // Added before the loop, so the second manager is present in both saves of every row.
    auto* other = new HUMAN_MANAGER();
    other->set_first_name("Oz", database);
    other->set_last_name("Other", database);
    database->add_human_manager(other);
    const struct
    {
        const char* name;
        std::function<void(TRADE*)> spoil;
    } rows[] = {
        {"closed", [](TRADE* t) { t->deleted = 1; }},
        {"slot reused",
         [&](TRADE* t)
         {
             // The trade was dated the 14th and its message the 15th. With the 20th, the slot
             // holds a trade later than the message that points to it.
             t->date = database->world->date;
             t->date.set_date_and_time(20, 6, 2010, 9, 0, 0);
         }},
        {"club no longer a side", [](TRADE* t) { t->team_ids[1] = 2; }},
        {"another manager's turn", [&](TRADE*) { database->current_manager = other; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        database->current_manager = hm;
        auto* trade = new TRADE(2, 1);
        trade->player_ids[0][0] = database->get_team(2)->roster[0];
        trade->player_ids[1][0] = database->get_team(1)->roster[0];
        trade->submitted = 1;
        trade->answered = 1;
        trade->accepted = 1;
        trade->date.set_date_and_time(14, 6, 2010, 9, 0, 0);
        database->add_trade(trade);
        auto* m = new MAIL_MESSAGE();
        m->subject = "Trade Proposal";
        m->body = "terms";
        m->human_manager_id = hm->id;
        m->sender_type = SENDER_TYPE_TEAM;
        m->owner_id = 2;
        m->action_id = trade->id;
        m->date.set_date_and_time(15, 6, 2010, 10, 0, 0);
        database->post_message(m, true);

        auto* inbox = new MANAGER_NEWS_PAGE(m->message_id);
        // Confirms that the trade stands before it is spoiled; otherwise the refusal would prove
        // nothing.
        ASSERT_NE(inbox->find_standing_trade(1), nullptr);
        row.spoil(trade);
        // Saved after the spoiling, which itself alters the trade. Only the two clicks lie between
        // the saves.
        const std::map<std::string, Bytes> before = saved_trades_and_players();
        inbox->handle_page(nullptr, NEWS_COMPLETE_TRADE_OK, 0);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Information|This trade offer has expired!");
        inbox->handle_page(nullptr, NEWS_REJECT_TRADE_OK, 0);
        EXPECT_EQ(shown.back(), "Information|This trade offer has expired!");
        const std::map<std::string, Bytes> after = saved_trades_and_players();
        // Compared as a truth value, because EXPECT_EQ would print the contents of both files on a
        // mismatch.
        EXPECT_TRUE(before.at("trades.dat") == after.at("trades.dat"));
        EXPECT_TRUE(before.at("players.dat") == after.at("players.dat"));
        // Closes the row's trade, so the next row starts without an older open offer for the same
        // two players.
        trade->deleted = 1;
    }
}
} // namespace
