#pragma once
// NATION_PAGE (page id 30): one nation of the world. Its profile with its cities, the
// players and the coaches born there and, for the commissioner, the editor of its names,
// population, baseball programme and name-origin mix, from which new nations are added.
// Every change the editor makes is checked against commissioner mode again.
//
// Main thread only.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class COACH_LIST_PANEL;
class NATION;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;

class NATION_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 30;

    NATION_PAGE(int32_t nation_id, int32_t tab_item_id);
    explicit NATION_PAGE(PAGE_LINK* link);
    ~NATION_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t row) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void create_profile_tab();
    void create_players_tab();
    void create_coaches_tab();
    void create_editor();

    static bool is_commissioner();
    // The weight of a nation's birthplaces by its baseball programme (0 draws a 1 in 1000).
    static int32_t get_quality_total(int32_t quality);
    // The five shares' sum, 100 when it is 0, as the nations reader keeps it.
    static void recompute_language_total(NATION* nation);
    // Appends a new nation with the first free id (0 when none is free: nothing added).
    static int32_t add_new_nation();

    int32_t reserved = 0;
    int32_t nation_id = 0;
    int32_t coach_id = 0;
    int32_t tab_item_id = 1;
    NATION* nation = nullptr;
    PANEL_FRAME* panel_frame = nullptr;
    PTRARRAY players{64};
    PTRARRAY coaches{64};
    PLAYER_LIST_PANEL* player_list = nullptr;
    COACH_LIST_PANEL* coach_list = nullptr;

  private:
    WM_RESULT_CODE handle_editor(WM_SCREEN_OBJECT* object, int32_t command, int32_t row);
};

// The makers and openers of the nation page in the page registry.
void register_nation_page();
