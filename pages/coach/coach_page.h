#pragma once
// COACH_PAGE: the content page (page id 27) of one staff member: his profile and job
// ratings, his strategy preferences as a manager and his managerial history. In
// commissioner mode the strategy sliders write into the coach.
//
// Its link holds the coach id and the tab.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"
#include "platform/image.h"

class COACH;
class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;

class COACH_PAGE : public PAGE_BASE
{
  public:
    explicit COACH_PAGE(PAGE_LINK& link);
    COACH_PAGE(int32_t coach_id, int32_t tab_item_id);
    ~COACH_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void load_photo();
    void create_profile_tab();
    void create_ratings_tab();
    void create_strategy_tab();
    void create_history_tab();

    void create_editor_tab();
    void create_task_list_tab();
    // One edited field of the editor (commands 300 to 500): a text box's text, a
    // list's chosen value. Acts only in commissioner mode; answers what the page must
    // rebuild.
    WM_RESULT_CODE apply_editor_field(WM_SCREEN_OBJECT* object, int32_t command, const char* text, int32_t value);
    // The editor's team section (100 to 103) and the task list's commands (10 to 23).
    WM_RESULT_CODE handle_editor_team_command(int32_t command, int32_t value);
    WM_RESULT_CODE handle_task_command(WM_SCREEN_OBJECT* object, int32_t command, int32_t parameter);
    // The "Picture" menu (only while faces can be made) and its commands (231 to 244).
    void create_picture_menu();
    WM_RESULT_CODE handle_picture_command(int32_t command, int32_t parameter);

    COACH* get_coach() const;

    int32_t user_id = -1;
    int32_t tab_item_id = 1;
    PANEL_FRAME* frame = nullptr;
    IMAGE picture;
    std::string birth_city_text;
    int32_t editor_league_id = 0;
    int32_t editor_team_id = 0;
    int32_t editor_job = 0;
    class WM_SCRIPT* height_text_label = nullptr;
    class WM_SCRIPT* weight_text_label = nullptr;
    // Layout shared by the tab builders.
    int32_t column_x = 0;
    int32_t lower_row_y = 0;
    int32_t upper_row_count = 14;
    int32_t column_width = 0;
    // What the last build made (tests read them).
    WM_BUTTON* action_button = nullptr;
    WM_BUTTON* shortlist_button = nullptr;
    WM_BUTTON* former_player_button = nullptr;
    class WM_MENU* picture_menu = nullptr;
    WM_GRID* strategy_grid = nullptr;
    WM_GRID* history_grid = nullptr;
    WM_GRID* editor_grid = nullptr;
    WM_GRID* ratings_editor_grid = nullptr;
    WM_GRID* task_grid = nullptr;
    std::string task_guard_text;
    std::string title_text;
};

// Registers page 27's maker and opener in the page registry.
void register_coach_page();
