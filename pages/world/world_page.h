#pragma once
// WORLD_PAGE (page id 31): every nation of the world in the world's order with its
// continent, population, leagues, clubs, players and the quality of its baseball; each
// name opens the nation's page.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"

class NATION;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;

class WORLD_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 31;

    WORLD_PAGE();
    explicit WORLD_PAGE(PAGE_LINK* link);
    ~WORLD_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return WM_RESULT_NOTHING; }
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The population shown: the cities' sum and a twentieth for the countryside.
    static int32_t get_shown_population(int32_t population);
    static const char* get_continent_name(int32_t code);
    static const char* get_quality_name(int32_t code);

    int32_t user_id = 0;
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* grid = nullptr;
};

// The abbreviation label of a nation with its flag drawn in (shared by the lists that
// show nations).
class WM_SCRIPT;
WM_SCRIPT* make_nation_flag_label(const NATION* nation, const char* style_name);

// The makers and openers of the world page in the page registry.
void register_world_page();
