#pragma once
// COACH_LIST_PANEL: the table of staff members (every occupation) that pages embed. Its
// list type says where the table keeps its state, views and filters; on every fill it
// narrows the page's coaches by the program-wide preferred occupation and the table's
// filter, sorts them by the view's first sort column and builds one cell per visible
// column, with a title naming view, filter and occupation and a count below.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/ptrarray.h"

class COACH;
class COACH_FILTER_DIALOG;
class DATA_DEVICE;
class PANEL_FRAME;
class TABLE;
class TABLE_FILTER;
class WM_MENU;
class WM_STYLE_SET;

enum COACH_LIST_TYPE : uint8_t
{
    COACH_LIST_NONE = 0,
    COACH_LIST_ALL = 1,
    COACH_LIST_TEAM = 2,
    COACH_LIST_SEARCH = 3,
    COACH_LIST_SHORTLIST = 4,
};

class COACH_LIST_PANEL : public WM_SCREEN_OBJECT
{
  public:
    // Type 0 is reported and gets no table; a type above 4 is fatal.
    COACH_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t list_type,
                     const PTRARRAY* coaches, int32_t page_value, PANEL_FRAME* holder);
    ~COACH_LIST_PANEL() override;
    void resize(int16_t, int16_t, bool) override {}

    // The "Report" menu in the holder's bottom area (not on the live game screen).
    void create_individual_holder_area_menu();
    void create_occupation_menu();
    void refresh_occupation_menu();
    static void table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                               DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* button, intptr_t panel, intptr_t command);
    void customize_filter();
    void create_coach_list(TABLE* table, int32_t first, int32_t last);
    // The cells of the listed coaches first .. last; false (reported) at an unknown column.
    bool make_coach_rows(int32_t first, int32_t last);
    void filter_coaches(const TABLE_FILTER& filter);
    void sort_coaches(int32_t column_id, uint8_t direction);
    void clear_unused_filter();

    TABLE* table = nullptr;
    uint8_t list_type = 0;
    int32_t page_value = 0;
    PANEL_FRAME* holder = nullptr;
    const PTRARRAY* source = nullptr;
    PTRARRAY listed_coaches{10};
    WM_MENU* occupation_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    COACH_FILTER_DIALOG* filter_dialog = nullptr;
    // The titles the last complete fill wrote.
    std::string upper_title;
    std::string lower_title;

    // The preferred occupation every coach list shows (0: all coaches); kept while the
    // program runs, not saved.
    static int32_t list_occupation;
    // Conditions evaluated by filter_coaches since the last reset (the program's checks).
    static int64_t filter_evaluations;
    static void reset_list_state();
};

// The cell of a coach column: name buttons that open his page and his action menu and
// drag him, team and nation buttons, rating labels on the coach scale; null for an id
// the coach list does not know.
WM_SCREEN_OBJECT* make_coach_cell(COACH* coach, int32_t column_id, const WM_STYLE_SET& style,
                                  const WM_STYLE_SET& icon_style, bool highlighted);
// The caption of an occupation menu: the prefix and the long name of 0, 1, 3, 4, 5, 7, 8.
std::string get_coach_occupation_caption(const char* prefix, int32_t occupation);
