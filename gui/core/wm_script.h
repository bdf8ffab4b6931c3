#pragma once
// WM_SCRIPT: the toolkit's label: one line (or a wrapped block) of text, optionally
// with an icon, over a styled box. With an empty text it is a plain coloured panel.
// It can flash between its normal look and another text and colours on the toolkit's
// blink rhythm. FIXED_SIZE_WM_SCRIPT ignores resize requests.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/core/wm_screen_object.h"
#include "gui/widgets/wm_value.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"

class FOLDER;
class WM_STYLE_SET;

// Bits of WM_SCRIPT::label_flags.
enum : uint32_t
{
    WM_LABEL_INDENTED_BORDER = 0x1,
    WM_LABEL_RAISED_BORDER = 0x2,
    WM_LABEL_LEFT = 0x4,
    WM_LABEL_RIGHT = 0x8,
    WM_LABEL_TOP = 0x10,
    WM_LABEL_BOTTOM = 0x20,
    WM_LABEL_DARKENED = 0x40,
    WM_LABEL_HFADING = 0x80,
    WM_LABEL_VFADING = 0x100,
    WM_LABEL_TEXT_OUTLINE = 0x200,
    WM_LABEL_SHADOW_TEXT = 0x400,
    WM_LABEL_INSET_TEXT = 0x800,
    WM_LABEL_CHISELED_TEXT = 0x1000,
    WM_LABEL_ICON_LEFT = 0x2000,
    WM_LABEL_ICON_RIGHT = 0x4000,
    WM_LABEL_ICON_TOP = 0x8000,
    WM_LABEL_ICON_BOTTOM = 0x10000,
    WM_LABEL_ICON_ATTACHED = 0x20000,
    WM_LABEL_WRAP = 0x40000,
    WM_LABEL_DONT_RESIZE_IMAGES = 0x80000,
    WM_LABEL_HIT_BY_RECTANGLE = 0x1000000,
};

// A label's pictures: its icon and its normal and flashing state pictures.
struct WM_SCRIPT_PICTURES
{
    WM_SCRIPT_PICTURES();
    IMAGE icon;
    IMAGE_FRAME_SET images;
    IMAGE_FRAME_SET flashing_images;
};

class WM_SCRIPT : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive corners; x2 < x1 fits the width to the text, y2 < y1 the height to the
    // font. Null text is the empty text.
    WM_SCRIPT(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style, const char* text);
    // A label without a style set: the caller calls initialise next.
    explicit WM_SCRIPT(bool visible);
    ~WM_SCRIPT() override;

    // -1 (255 for the font) means the default. Sets geometry, font, gaps and colours.
    void initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text, uint8_t font, int16_t font_x,
                    int16_t font_y, const COLOUR& text_colour, const COLOUR& bg_colour, int16_t left_gap,
                    int16_t right_gap, int16_t top_gap, int16_t bottom_gap, int16_t icon_x, int16_t icon_y);

    bool set_images(const char* folder_path, const char* name, const WM_STYLE_SET* style);
    bool set_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style);
    void release_images();
    bool has_images() const { return pictures != nullptr && pictures->images.is_loaded(); }
    // The pictures, made on first need: most labels (a page's text runs, panels and
    // strips, tens of thousands of them) never show one, and a label without them is
    // half the size and quicker to make and to free.
    IMAGE& icon() { return get_pictures().icon; }
    IMAGE_FRAME_SET& images() { return get_pictures().images; }
    IMAGE_FRAME_SET& flashing_images() { return get_pictures().flashing_images; }
    // Whether the pictures were made (reading them through the accessors makes them).
    bool has_pictures() const { return pictures != nullptr; }
    // The icon's width and height without making the pictures (0 without them).
    int16_t get_icon_width() const { return pictures ? pictures->icon.get_width() : 0; }
    int16_t get_icon_height() const { return pictures ? pictures->icon.get_height() : 0; }
    // Empties the label's image (its icon and its state pictures); a visible label
    // redraws.
    void clear_image();
    void set_colours(const COLOUR& bg, const COLOUR& text, const COLOUR& third, bool recolour);
    // Sets the text by the value's kind; with fit widens (never narrows) the label to
    // the text in the screen's current font. Answers the width (0 without fit).
    int16_t set_string_and_fit(const char* text, bool fit);

    // Where the text starts (after any shift for an attached icon).
    void get_text_origin(int16_t* tx, int16_t* ty);

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE process(bool top_level) override;
    bool contains_point(int16_t px, int16_t py) override;
    bool can_take_focus() override { return false; }
    void render() override;

    WM_VALUE text;
    WM_VALUE flashing_text;
    bool flashing = false;
    COLOUR text_colour = COLOUR_BLACK;
    COLOUR underline_colour = COLOUR_INVISIBLE;
    COLOUR bg_colour = COLOUR_INVISIBLE;
    COLOUR fading_colour = COLOUR_BLACK;
    COLOUR flashing_colour = COLOUR_INVISIBLE;
    COLOUR flashing_text_colour = COLOUR_INVISIBLE;
    bool draw_background = true;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t border_left_gap = 0;
    int16_t border_right_gap = 0;
    int16_t border_top_gap = 0;
    int16_t border_bottom_gap = 0;
    int16_t icon_x_gap = 0;
    int16_t icon_y_gap = 0;
    uint32_t label_flags = 0;
    uint16_t shading_flags = 15;
    bool enabled = true;
    uint8_t flash_mask = 32;
    WM_SCREEN_OBJECT* attached_object = nullptr;

  protected:
    // A label with the look model has (a label made by the style-set constructor, no
    // pictures) and its own caption and rectangle, as the style-set constructor makes
    // it from the same style; without a flashing text (null, not an empty copy).
    WM_SCRIPT(const WM_SCRIPT& model, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption);

  private:
    WM_SCRIPT_PICTURES& get_pictures()
    {
        if (!pictures)
            pictures = std::make_unique<WM_SCRIPT_PICTURES>();
        return *pictures;
    }
    // The frames drawn now (the flashing ones while flashing and loaded); null without
    // loaded pictures.
    IMAGE_FRAME_SET* get_shown_frames() const;

    std::unique_ptr<WM_SCRIPT_PICTURES> pictures;

    // The rectangle from its corners: a width or height out of range (x2 before x1, or
    // too wide) is the caption's own, with the gaps around it.
    void set_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* screen, const char* shown);
    // Where the text goes; an attached icon moves it. With draw_icon the icon is drawn.
    void place_text(const char* shown, bool draw_icon, int16_t* tx, int16_t* ty, int16_t* tw, int16_t* th);
};

// The label of HTML text runs, panels and borders: only the HTML engine sizes it (once,
// through set_fixed_size), and it carries the engine's placement fields.
class FIXED_SIZE_WM_SCRIPT : public WM_SCRIPT
{
  public:
    using WM_SCRIPT::WM_SCRIPT;
    ~FIXED_SIZE_WM_SCRIPT() override = default;
    // A laid-out page makes these by the ten thousand; their blocks come from a pool.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);
    // The label the style-set constructor makes, made quicker: the look worked out for
    // one of the last few styles that read the same is taken over instead of worked
    // out again (a page makes tens of thousands of labels from a handful of styles).
    static FIXED_SIZE_WM_SCRIPT* make(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style,
                                      const char* caption);
    // A parent resizing its children leaves the label as it is.
    void resize(int16_t, int16_t, bool) override {}
    // The one way the label's size changes after construction.
    void set_fixed_size(int16_t new_width, int16_t new_height, bool resize_children)
    {
        WM_SCREEN_OBJECT::resize(new_width, new_height, resize_children);
    }

    int16_t node_x = 0;    // relative to the origin of the parent of the node that made it
    int16_t node_y = 0;
    int16_t screen_x = 0;  // in the page
    int16_t screen_y = 0;
    uint8_t attached = 0;  // 1 once a screen object owns it

  private:
    FIXED_SIZE_WM_SCRIPT(const WM_SCRIPT& model, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption)
        : WM_SCRIPT(model, x1, y1, x2, y2, caption)
    {
    }
};

// Label flags and shading flags of a style (shared by every widget that builds labels
// from a style).
uint32_t get_label_flags_of_style(const WM_STYLE_SET& style);
uint16_t get_label_shading_flags_of_style(const WM_STYLE_SET& style);
// Corner radius of a widget's box: half the frame corner size, at most 20.
int16_t get_widget_corner_radius(int16_t x, int16_t y, int16_t width, int16_t height);
