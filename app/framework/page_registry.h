#pragma once
// The page registry: per page id the class name, the maker that builds the page from a
// PAGE_LINK and the opener that builds it from explicit values (the global navigation
// callback's way). Pages register themselves as they are built; app/ reaches them only
// through here. An id with no maker builds a placeholder content page that names the
// class and the id and keeps the link it was made from, so Back, the recent pages and
// the bookmarks keep it until the real page exists.
//
// The fixed pages of the start (the top area, the start screen and the bottom bar)
// register their creators here too.
//
// Main thread only.
#include <cstdint>

#include "util/page_link.h"
#include "gui/core/wm_types.h"

class WM_PAGE_MANAGER;

// Builds the page from the link (read position at the start of its data) and registers
// it in the content area; false when it could not be built.
typedef bool (*PAGE_LINK_MAKER)(PAGE_LINK& link);
// Builds the page from up to four explicit values (their meaning is the page's own).
typedef bool (*PAGE_VALUE_OPENER)(const int32_t* values, int32_t count);
// Builds a fixed page into the page manager; false when it could not be built.
typedef bool (*FIXED_PAGE_CREATOR)(WM_PAGE_MANAGER* manager);

// Screen areas of the page manager.
enum : int16_t
{
    AREA_TOP = 0,
    AREA_BOTTOM_BAR = 1,
    AREA_CONTENT = 2,
    AREA_FULL_SCREEN = 3,
    AREA_START_SCREEN = 4,
};

// The skin's layout constants of the screen areas, and where they put the areas.
struct SCREEN_AREA_CONSTANTS
{
    int16_t upper_height = 0, lower_height = 0;
    int16_t left_gap = 0, right_gap = 0, top_gap = 0, bottom_gap = 0;
    int16_t ticker_offset = 0;
};
struct SCREEN_AREA_RECT
{
    int16_t x = 0, y = 0, width = 0, height = 0;
};
struct SCREEN_AREA_LAYOUT
{
    SCREEN_AREA_RECT areas[5];
    int16_t popup_right = 0, popup_bottom = 0;
};
SCREEN_AREA_LAYOUT compute_screen_areas(const SCREEN_AREA_CONSTANTS& constants, int16_t width, int16_t height);

// The class name of a page id ("TEAM_PAGE"), or null for an id that names no page
// (0, 2, 29, negatives and ids above 41; 33 names SIM_PAGE, which no link builds).
const char* get_page_class_name(PAGE_ID id);
// The factory PAGE_LINK::create_page uses: the registered maker, else the placeholder.
// Installed with the application's services.
bool make_page_from_link(PAGE_LINK& link);

void register_page_maker(PAGE_ID id, PAGE_LINK_MAKER maker);
void register_page_opener(PAGE_ID id, PAGE_VALUE_OPENER opener);
PAGE_LINK_MAKER get_page_maker(PAGE_ID id);
PAGE_VALUE_OPENER get_page_opener(PAGE_ID id);

// The fixed pages: "UPPER_AREA_PAGE", "ENTRY_PAGE", "LOWER_AREA_PAGE".
void register_fixed_page(const char* class_name, FIXED_PAGE_CREATOR creator);
FIXED_PAGE_CREATOR get_fixed_page(const char* class_name);

// Builds a page from explicit values: the registered opener, else a placeholder naming
// the page (its link carries the values, so it can be rebuilt).
bool open_page_with_values(PAGE_ID id, const int32_t* values, int32_t count);

// The placeholder content page of an id without a maker: its text and its link.
bool create_placeholder_page(const PAGE_LINK& link);
// What the last placeholder says ("TEAM_PAGE (page 3) is not built yet"), empty when
// the content area shows no placeholder.
const char* get_placeholder_text();
// The link the shown placeholder was made from.
const PAGE_LINK* get_placeholder_link();

// Tests: forgets every registration.
void reset_page_registry();
