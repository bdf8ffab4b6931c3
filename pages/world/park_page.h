#pragma once
// PARK_PAGE (page id 36): one ballpark of the open game. Its profile (name, type,
// surface, capacity, park factors, distances and wall heights) and the picture with the
// fielders, batters and runners placed by dragging their markers or typing their
// coordinates; the Action menu adds a park, copies or resets the coordinates, makes
// every park neutral and randomises the shown one. In a locked world, and online for
// anybody but the commissioner, the page only shows: no Action menu, no change, no drop.
//
// Main thread only.
#include <cstdint>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"

class FOLDER;
class PAGE_LINK;
class PANEL_FRAME;
class PARK;
class WM_SCREEN_OBJECT;

class PARK_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    static constexpr int32_t PAGE_ID = 36;

    PARK_PAGE(int32_t park_id, int32_t tab_item_id);
    explicit PARK_PAGE(PAGE_LINK* link);
    ~PARK_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t index) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void create_profile_tab();
    void create_pictures_tab();
    void create_ball_locations_tab();
    void create_weather_tab();
    // The picture box at (x, 0): the picture, the fourteen markers (or the ball-location
    // squares) and the drop overlay.
    void create_picture_box(int16_t x, const char* hint_style, bool ball_locations = false);
    WM_SCREEN_OBJECT* create_defending_marker(int16_t x, int16_t y, int32_t position);
    WM_SCREEN_OBJECT* create_attacking_marker(int16_t x, int16_t y, int32_t kind);

    // Whether this user may change parks (not in a locked world; online only the
    // commissioner).
    static bool may_edit();
    PARK* get_park() const;
    // The nation whose weather the page lists: the league of the last club playing in
    // the park, else 206.
    static int32_t find_weather_nation(int32_t park_id);
    // The park's day picture; a stored name that is no plain file name shows the
    // park's default picture instead.
    static void load_shown_picture(PARK* park);
    // Takes the picture chosen in the folder for the park's day or night picture: a
    // picture from elsewhere is copied to a temporary name in the ballparks folder and
    // renamed over the file of its name only after the copy succeeded. The problem's
    // text when it failed (nothing changed), else null.
    static const char* take_picture(PARK* park, bool night, const FOLDER& from, const char* name);
    // The draws of "Randomize park factors of this park".
    static void randomize_park(PARK* park);

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    PARK* get_drop_park() override;

    int32_t link_word = 0;
    int32_t park_id = 0;
    int32_t weather_nation_id = 206;
    int32_t tab_item_id = 1;
    PARK* current_park = nullptr;
    PANEL_FRAME* panel_frame = nullptr;
    WM_SCREEN_OBJECT* drop_overlay = nullptr;
    // Which picture the open file chooser is for (25 day, 26 night), for every park page.
    static int32_t picture_request;

  private:
    WM_RESULT_CODE rebuild();
    WM_RESULT_CODE handle_field(int32_t command, int32_t index, WM_SCREEN_OBJECT* object);
};

// The makers and openers of the ballpark page in the page registry.
void register_park_page();
