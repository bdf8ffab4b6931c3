#pragma once
// WM_PAGE_MANAGER: the one manager of the screen areas. Each area is a WM_MANAGER
// container showing one page at a time, with a pending page waiting to be shown and a
// history of up to 20 pages. The manager registers pages, shows them, navigates the
// history and runs one frame of the whole interface per main-loop pass (run_frame).
//
// Pages are found through the manager's current area and its current slot, never
// through stored pointers: the manager sets the current area before it calls a page.
//
// Main thread only.
#include <cstdint>

#include "gui/widgets/wm_manager.h"
#include "platform/image.h"

class WM_PAGE_MANAGER;

constexpr int32_t WM_PAGE_HISTORY_SIZE = 20;
constexpr int32_t WM_SCREEN_COUNT = 64;

struct WM_PAGE_SLOT
{
    void (*create)(WM_PAGE_MANAGER* manager) = nullptr;
    void (*release)(void** page) = nullptr;
    WM_RESULT_CODE (*monitor)() = nullptr;
    bool (*compare)(void* page, void* other) = nullptr;
    void (*update_history)() = nullptr;
    void* page = nullptr;
    bool keep = false;
    int32_t page_id = 0;

    bool is_empty() const { return create == nullptr; }
};

struct WM_PAGE_AREA
{
    WM_MANAGER container{true};
    WM_PAGE_SLOT history[WM_PAGE_HISTORY_SIZE];
    WM_PAGE_SLOT pending;
    int32_t current_slot = 0;
    int32_t slot_count = 1;
    int32_t target_slot = -1;
    bool recreate_request = false;
    bool rebuild_request = false;

    WM_PAGE_SLOT& current() { return history[current_slot]; }
};

class WM_PAGE_MANAGER
{
  public:
    // area_count below 1 and a second manager are fatal errors; key_queue_size resizes
    // the typed-key queue (negative: unchanged). Installs release_all_pages as the
    // platform's exit hook.
    WM_PAGE_MANAGER(int16_t area_count, int32_t key_queue_size);
    ~WM_PAGE_MANAGER();
    WM_PAGE_MANAGER(const WM_PAGE_MANAGER&) = delete;
    WM_PAGE_MANAGER& operator=(const WM_PAGE_MANAGER&) = delete;

    // ---- Pages ---------------------------------------------------------------------------
    // Registers a page in the area's pending slot (a page still pending there is
    // released: the newer registration replaces it). Nothing is shown yet.
    void set_page(int16_t area, void (*create)(WM_PAGE_MANAGER*), void (*release)(void**), void* page,
                  WM_RESULT_CODE (*monitor)(), bool keep, int32_t page_id, void (*update_history)());
    void show_area(int16_t area);
    void show_all_areas(int16_t first_area);
    // Page transition effects (result codes 11 to 17), each bound to the clock over
    // transition_time; a time of 0 or less shows the end state at once.
    void show_areas_with_effect(WM_RESULT_CODE code, int16_t first_area);
    void show_areas_crossfading(int16_t first_area);
    void show_areas_fading_from_black(int16_t first_area);
    void show_areas_fading_from_grey(int16_t first_area);
    void show_areas_through_black(int16_t first_area);
    void show_areas_through_grey(int16_t first_area);
    void fade_to_black();
    void fade_to_grey();
    // Fades out over half the time, puts the old screen back, fades the new one in.
    void show_areas_through(void (WM_PAGE_MANAGER::*fade_out)(), void (WM_PAGE_MANAGER::*fade_in)(int16_t),
                            int16_t first_area);

    // ---- History (area -1: the current area) ---------------------------------------------
    void go_to_history_slot(int32_t slot, int16_t area);
    void go_back(int16_t area);
    void go_forward(int16_t area);
    void remove_history_slot(int32_t slot, int16_t area);
    void clear_history(int16_t area);
    bool has_older_page(int16_t area);
    bool has_newer_page(int16_t area);
    void* get_history_page(int32_t slot, int16_t area);
    bool is_page_registered(const void* page) const;
    bool slots_show_same_page(const WM_PAGE_SLOT& slot, const WM_PAGE_SLOT& other) const;

    // ---- The frame ---------------------------------------------------------------------
    WM_RESULT_CODE run_frame(bool present);
    void draw_dirty_rectangles();
    bool set_pointer_shape(int8_t shape);
    bool focus_next();
    bool focus_previous();
    bool focus_area_forward();
    bool focus_area_backward();
    // Calls create with the manager and, when nothing has the focus afterwards, moves
    // the focus to the first object that can take it.
    void create_and_focus(void (*create)(WM_PAGE_MANAGER*));

    // ---- Dialogs and look-ups ------------------------------------------------------------
    void close_all_dialogs(bool skip_transitions);
    WM_SCREEN_OBJECT* find_object_at(int16_t px, int16_t py);
    // The area's container, or null outside 0 .. area_count - 1.
    WM_MANAGER* get_area_container(int16_t area);
    WM_PAGE_AREA* get_area(int16_t area);
    // Sets current_area_index (and current_area) when the area exists.
    void set_current_area(int16_t area);
    // Asks the area (-1: current) to re-create its page at the start of the next frame.
    void request_rebuild(int16_t area);
    // Draws image into background `index` (sized to the screen, black where it was
    // empty) at (x, y), blended, and has the screen drawn again; nothing for an index
    // past the backgrounds.
    void draw_area_background(const IMAGE& image, int16_t x, int16_t y, int32_t index);

    // ---- Fields ------------------------------------------------------------------------
    WM_PAGE_AREA* current_area = nullptr;
    IMAGE backgrounds[WM_SCREEN_COUNT];
    WM_PAGE_AREA* areas = nullptr;
    int16_t area_count = 0;
    int16_t current_area_index = 0;
    bool fade_in_first_pages = false;
    int32_t transition_time = 700;
    int8_t pointer_shape_request = 0;

  private:
    int16_t resolve_area(int16_t area) const { return area == -1 ? current_area_index : area; }
    void reset_area(int16_t area);
    void release_slot(WM_PAGE_SLOT& slot);
    void walk_focus(int32_t scope_area, struct WM_FOCUS_WALK& walk);
    int8_t last_pointer_shape = 0;
};

// The one manager (null when none exists).
extern WM_PAGE_MANAGER* page_manager;

// Clears a slot (every field zero or none) and gives it a fresh id.
void clear_page_slot(WM_PAGE_SLOT& slot);

// The widget callback pages give their widgets: handle of the page on screen in the
// manager's current area; 0 when there is none.
WM_RESULT_CODE page_handle_callback(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2);

// The part of the screen pop-up menus may use (left, right, top, bottom; -1 unset).
struct WM_POPUP_BOUNDS
{
    int16_t left = -1;
    int16_t right = -1;
    int16_t top = -1;
    int16_t bottom = -1;
};
extern WM_POPUP_BOUNDS popup_bounds;
void get_popup_bounds(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom);

// Called after every drawn step of a page effect with its opacity (0 to 255) or its
// elapsed time; tests and benchmarks count steps and move the clock through it.
extern void (*page_effect_step_hook)(int32_t value);

// The platform's exit hook: releases every area's page and all top-level objects.
void release_all_pages();

// The grid class walks its cells for the focus walk through this hook (it visits each
// visible row's cell objects in order); none until the grid installs it.
typedef void (*WM_CELL_VISITOR)(WM_SCREEN_OBJECT* object, void* walk);
extern void (*walk_grid_cells)(WM_SCREEN_OBJECT* grid, WM_CELL_VISITOR visit, void* walk);

// Closing dialogs with their transitions belongs to the dialog class; it installs this
// hook (dialog, skip_transitions). None until then: dialogs close only by answering 4.
extern void (*close_dialog_hook)(WM_SCREEN_OBJECT* dialog, bool skip_transitions);
