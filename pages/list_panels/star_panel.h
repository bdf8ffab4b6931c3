#pragma once
// STAR_PANEL: a number of stars in half steps, gold for a player's ability and silver
// for his potential, centred in its rectangle on a background label of a given style.
// Built with an empty rectangle into a grid or table cell, it draws once the cell sizes
// it, and rebuilds its pictures at every change of size.
#include <cstdint>

#include "gui/core/wm_screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

// The tag a star panel carries in its flag word, read by code that walks table cells.
// Bits 0 and 28 already mark a manager and a profile panel in this toolkit, so the tag
// is a bit of its own.
constexpr uint32_t STAR_PANEL_KIND = 0x20000000u;

class STAR_PANEL : public WM_SCREEN_OBJECT
{
  public:
    STAR_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, double stars, bool gold,
               const WM_STYLE_SET* background_style, WM_CALLBACK callback, intptr_t user_data_1,
               intptr_t user_data_2);
    ~STAR_PANEL() override = default;

    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    bool create_objects();
    double get_stars() const { return stars; }

    double stars = 0.0;
    bool gold = true;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    WM_SCRIPT* background = nullptr;
    const WM_STYLE_SET* background_style = nullptr;
};

// A screen object that is a star panel.
bool is_star_panel(const WM_SCREEN_OBJECT* object);
