#pragma once
// DATABASE_INFO_PAGE: the content page (page id 1) with the open game's counts and its
// database tools: the SQL dumps and the CSV export of the dump engine, the
// import/export folder, and with the developer tools the structure export and the
// packing of the historical database folder. In a locked
// online league the tools ask for the commissioner password first.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"

class DATABASE;
class VORN_PROFILE_PANEL_GRID;
class WM_MENU;

// What "Database Details" shows. scheduled_games is shown only with a world.
struct DATABASE_DETAILS_COUNTS
{
    bool loaded = false;
    bool has_world = false;
    int32_t leagues = 0;
    int32_t teams = 0;
    int32_t parks = 0;
    int32_t players = 0;
    int32_t coaches = 0;
    int32_t human_managers = 0;
    int32_t scheduled_games = 0;
};
DATABASE_DETAILS_COUNTS count_database_details(const DATABASE* database);
// The Tools menu is offered for a loaded game outside online leagues, or to the
// commissioner.
bool are_database_tools_offered(const DATABASE* database);

class DATABASE_INFO_PAGE : public PAGE_BASE
{
  public:
    DATABASE_INFO_PAGE();
    explicit DATABASE_INFO_PAGE(PAGE_LINK* link);
    ~DATABASE_INFO_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t extra) override;
    WM_RESULT_CODE monitor_page() override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    WM_MENU* tools_menu = nullptr;
    VORN_PROFILE_PANEL_GRID* details = nullptr;

  private:
    void run_dump(int32_t dump_command);
    void open_import_export_folder();
    // Packs the game's historical folder into its historical_database.odb and says how
    // it went.
    void convert_historical_database();
    // Runs the research count of the command and opens its report.
    void run_research(intptr_t command);
    void request_area_rebuild();
};

// Page 1's maker and opener in the page registry.
void register_database_info_page();
