#pragma once
// WM_PROGRESS_BAR: how far a long operation has come: an optional title, a sunken
// trough, a part filled in proportion to position / maximum and a centred percentage
// (or the owner's text), across or upwards, from colours or from the style's pictures.
// Long operations call keep_alive from their own loops: it runs one main-loop step at
// most once per wall-clock second, so the program stays responsive meanwhile.
#include <cstdint>
#include <ctime>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/image_frame_set.h"

class FOLDER;
class WM_STYLE_SET;

// Bits of WM_PROGRESS_BAR::bar_flags.
enum : uint8_t
{
    WM_PB_NO_FRAME = 0x01,
    WM_PB_DONT_RESIZE_IMAGES = 0x02,
    WM_PB_ONLY_BAR = 0x04,
    WM_PB_VERTICAL = 0x08,
    WM_PB_NO_SHADING = 0x10,
    WM_PB_TEXT_ON_BAR = 0x20,
    WM_PB_ALT_PERCENTAGE = 0x40,
};

class WM_PROGRESS_BAR : public WM_SCREEN_OBJECT
{
  public:
    WM_PROGRESS_BAR(int16_t x, int16_t y, int16_t width, int16_t height, const char* title, int32_t maximum,
                    const WM_STYLE_SET& style);
    // For owners that build a bar without a style; call initialise next.
    explicit WM_PROGRESS_BAR(bool visible);
    ~WM_PROGRESS_BAR() override;

    void initialise(int16_t x, int16_t y, int16_t width, int16_t height, const char* title, int32_t maximum,
                    const COLOUR& back_colour, const COLOUR& title_colour, const COLOUR& fill_colour,
                    uint8_t bar_flags, uint8_t font_id, int16_t font_x_sz, int16_t font_y_sz, int16_t left_gap,
                    int16_t right_gap, int16_t top_gap, int16_t bottom_gap);

    bool set_images(const char* folder_path, const char* name, const WM_STYLE_SET* style);
    bool set_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style);
    bool has_images() const { return empty_images.is_loaded() && full_images.is_loaded(); }
    void set_text(const char* text, bool now);
    // Scrolls the overlays, then one main-loop step when the wall-clock second moved on.
    time_t keep_alive();
    void animate();

    // The percentage shown and the remaining one (0 to 100).
    int64_t get_percentage() const;
    int64_t get_remaining_percentage() const;
    // Where the fill ends: tx + v across, the filled height upwards (from render's geometry).
    int32_t get_fill_extent(int32_t trough_size, int32_t inset) const;

    WM_RESULT_CODE process(bool top_level) override;
    bool can_take_focus() override { return false; }
    void render() override;

    std::string title;  // empty: none
    bool has_title = false;
    std::string bar_text;
    bool has_bar_text = false;
    int32_t maximum = 0;
    int32_t position = 0;
    COLOUR back_colour = COLOUR_INVISIBLE;
    COLOUR title_colour = COLOUR_INVISIBLE;
    COLOUR fill_colour = COLOUR_INVISIBLE;
    COLOUR text_colour = COLOUR_INVISIBLE;
    COLOUR empty_colour = COLOUR_INVISIBLE;
    COLOUR alt_text_colour = COLOUR_INVISIBLE;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t left_gap = 0;
    int16_t right_gap = 0;
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    uint8_t bar_flags = 0;
    uint32_t last_scroll_x_time = 0;
    uint32_t last_scroll_y_time = 0;
    int16_t scroll_x_speed = 0;
    int16_t scroll_y_speed = 0;
    int32_t scroll_interval = 300;
    IMAGE_FRAME_SET bg_images;
    IMAGE_FRAME_SET empty_images;
    IMAGE_FRAME_SET full_images;
    IMAGE_FRAME_SET alt_images;

  private:
    void use_image_cache();
    template <typename LOAD> bool load_images(const char* name, const WM_STYLE_SET* style, LOAD&& load);
    void draw_part(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour);
};
