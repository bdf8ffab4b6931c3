#pragma once
// MANAGER_NEWS_PAGE (page 6): the human manager's inbox: his messages of one folder
// above the selected message, with Delete, Delete all, Read all and the drop-down
// through which he answers trade proposals, option notices and job offers. Every
// answer looks its trade, player or club up again when it is clicked: a trade that
// was closed, its slot given to another trade, no longer his team's, or an entry that
// is not the current manager's (hot seat) answers "This trade offer has expired!" and
// changes nothing.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class MESSAGE_RECIPIENT;
class PANEL_FRAME;
class TRADE;
class WM_BUTTON;
class WM_MENU;

constexpr int32_t MANAGER_NEWS_PAGE_ID = 6;

enum MANAGER_NEWS_COMMAND : int32_t
{
    NEWS_DELETE_MESSAGE = 1,
    NEWS_DELETE_ALL = 2,
    NEWS_READ_ALL = 3,
    NEWS_DELETE_ALL_OK = 5,
    NEWS_REJECT_TRADE = 100,
    NEWS_REJECT_TRADE_OK = 101,
    NEWS_COMPLETE_TRADE = 102,
    NEWS_COMPLETE_TRADE_OK = 103,
    NEWS_DISCUSS_AGAIN = 104,
    NEWS_DISCUSS = 105,
    NEWS_EXECUTE_OPTION = 106,
    NEWS_VOID_OPTION = 107,
    NEWS_ACCEPT_JOB = 108,
    NEWS_SHOW_MESSAGE = -1009,
    NEWS_CANCEL = -5,
};

class MANAGER_NEWS_PAGE : public PAGE_BASE
{
  public:
    explicit MANAGER_NEWS_PAGE(int32_t message_id);
    explicit MANAGER_NEWS_PAGE(PAGE_LINK* link);
    ~MANAGER_NEWS_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    WM_RESULT_CODE monitor_page() override;

    // Shows the selected message in a new message panel, marking it read; a trade
    // offer that no longer stands shows the expiry text.
    void check_offer_expired();
    // The trade of the selected message, looked up again: null when the offer no longer
    // stands for the current manager (closed, slot reused, his team not a side, the
    // entry not his or already answered). side: 1 received, 0 proposed, -1 either.
    TRADE* find_standing_trade(int32_t side) const;

    int32_t user_id = -1;
    PTRARRAY messages{10};
    int32_t selected_message_id = 0;
    int32_t filter = 10;
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_MENU* respond_menu = nullptr;
    TRADE* current_trade = nullptr;
    WM_BUTTON* action_buttons[3] = {nullptr, nullptr, nullptr};

  private:
    MAIL_MESSAGE* get_selected_message() const;
    MESSAGE_RECIPIENT* get_entry(int32_t message_id) const;
    void fill_respond_menu(MAIL_MESSAGE* message, MESSAGE_RECIPIENT* entry);
    void release_trade_flags(MAIL_MESSAGE* message);
    WM_RESULT_CODE discuss(bool swapped);
};

bool make_manager_news_page(PAGE_LINK& link);
