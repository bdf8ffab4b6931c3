#pragma once
// MANAGER_PLAYER_SEARCH_PAGE (page 8): "Player Search & Shortlist", tab 1 every
// active player of the game in the list panel, tab 2 the current manager's player
// shortlist. A tab click builds the page anew on that tab.
//
// Main thread only.
#include <cstdint>

#include "pages/manager/manager_search_page.h"

class PLAYER_LIST_PANEL;

constexpr int32_t MANAGER_PLAYER_SEARCH_PAGE_ID = 8;

class MANAGER_PLAYER_SEARCH_PAGE : public MANAGER_SEARCH_PAGE
{
  public:
    explicit MANAGER_PLAYER_SEARCH_PAGE(int32_t tab = 1);
    explicit MANAGER_PLAYER_SEARCH_PAGE(PAGE_LINK& link);

    bool write_to_page_link(PAGE_LINK* link) override;

    PLAYER_LIST_PANEL* list_panel = nullptr;

  protected:
    void open_on_tab(int32_t tab) override;
    void fill_search_list() override;
    const PTRARRAY& get_shortlist(const HUMAN_MANAGER& manager) const override;
    void add_list_panel(WM_MANAGER* centre) override;
    void forget_list_panel() override;
};

void register_manager_player_search_page();
