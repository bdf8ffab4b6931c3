#pragma once
// MANAGER_PLAYER_SEARCH_PAGE (page 8): "Player Search & Shortlist", tab 1 every
// active player of the game in the list panel, tab 2 the current manager's player
// shortlist. A tab click builds the page anew on that tab.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class PANEL_FRAME;
class PLAYER_LIST_PANEL;

constexpr int32_t MANAGER_PLAYER_SEARCH_PAGE_ID = 8;

class MANAGER_PLAYER_SEARCH_PAGE : public PAGE_BASE
{
  public:
    explicit MANAGER_PLAYER_SEARCH_PAGE(int32_t tab = 1);
    explicit MANAGER_PLAYER_SEARCH_PAGE(PAGE_LINK& link);
    ~MANAGER_PLAYER_SEARCH_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Carried in the link only.
    int32_t user_id = -1;
    int32_t tab_item_id = 1;
    PTRARRAY listed{10}; // borrowed
    PLAYER_LIST_PANEL* list_panel = nullptr;
    PANEL_FRAME* frame = nullptr;

  private:
    // The search tab's list, in the database's order.
    void fill_search_list();
};

void register_manager_player_search_page();
