#pragma once
// Boxes as every widget draws them: a background (the style's frame pictures, or a
// solid, fading or darkened fill), then a bevelled border whose rings are chosen by a
// shading type and a border-flags word.
//
// The screen object's own draw_shaded_box, get_shading_colours and get_border_width
// are thin members over these: they pass the object's shading type and border colour
// and the toolkit's target image.
//
// Main thread only: the shading settings below are shared by every call.
#include <cstdint>

#include "platform/include/colour.h"

class FOLDER;
class IMAGE;
class IMAGE_FRAME_SET;
class WM_STYLE_SET;

// The look of a box's border:
//   0 nothing; 1 the object's own type, else the toolkit default;
//   2 dark top/left and light bottom/right ring, a middle-colour ring, a bevel ring;
//   3 outline; 4 bevel; 5 outline + bevel; 6 two bevels; 7 outline + two bevels;
//   8 three bevels; 9 outline + three bevels. Anything else draws nothing.
typedef int32_t WM_SHADING_TYPE;

// The border-flags word: which sides are drawn, which corners are rounded, and
// whether the box looks pressed in (upper and lower bevel colours swapped). Bits 8 to
// 14 are ignored.
enum : uint16_t
{
    WM_BORDER_TOP = 0x0001,
    WM_BORDER_BOTTOM = 0x0002,
    WM_BORDER_LEFT = 0x0004,
    WM_BORDER_RIGHT = 0x0008,
    WM_BORDER_ALL_SIDES = 0x000F,
    WM_BORDER_ROUND_TOP_LEFT = 0x0010,
    WM_BORDER_ROUND_TOP_RIGHT = 0x0020,
    WM_BORDER_ROUND_BOTTOM_LEFT = 0x0040,
    WM_BORDER_ROUND_BOTTOM_RIGHT = 0x0080,
    WM_BORDER_ROUND_ALL = 0x00F0,
    WM_BORDER_INDENT = 0x8000,
};

// Toolkit-wide shading settings. The application's start-up makes the dark and light
// colours invisible so that every bevel is derived from the box's own colour; a
// widget that outlines in its text colour swaps shading_outline_colour for the length
// of its border call.
extern WM_SHADING_TYPE default_shading_type; // 6
extern COLOUR shading_dark_colour;           // 0xFF808080
extern COLOUR shading_light_colour;          // 0xFFFFFFFF
extern COLOUR shading_middle_colour;         // 0xFF000000, ring 1 of type 2
extern COLOUR shading_outline_colour;        // 0xFFFFFF00, outline rings
// Back to the values above (tests, and the start of the application).
void reset_shading_settings();

// Type 1 becomes the object's type, and if that is 1 too the toolkit default.
WM_SHADING_TYPE resolve_shading_type(WM_SHADING_TYPE type, WM_SHADING_TYPE object_type);
// Pixels a border of the type takes on each side (2, 7, 8: 3; 3, 4: 1; 5, 6: 2; 9: 4;
// others 0); type 1 is taken as the toolkit default.
int16_t get_shading_border_width(WM_SHADING_TYPE type);

// The two bevel colours of a box: from the object's own border colour (70 % and
// 130 %) when it is visible, else from the toolkit's dark and light colours, else from
// the base colour, else grey and white. Both results are always visible.
void get_shading_colours(const COLOUR& border_colour, const COLOUR& base_colour, COLOUR* dark_out,
                         COLOUR* light_out);

// Draws the border of (x1, y1)-(x2, y2) into target. The type is resolved through
// object_type as above; the bevel colours come from object_border_colour and
// base_colour. corner_radius -1 takes a third of the box's smaller side.
void draw_shaded_box(IMAGE* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t border_flags,
                     const COLOUR& base_colour, WM_SHADING_TYPE type, int16_t corner_radius,
                     WM_SHADING_TYPE object_type = 1, const COLOUR& object_border_colour = COLOUR_INVISIBLE);

// The background of a widget's box, drawn before its border: the frame pictures
// stretched over the box when `frames` is loaded; else a 50 % darkening of what lies
// beneath when the style flags ask for it; else a fill of fill_colour (horizontal or
// vertical fading to fading_colour when the style flags ask) unless it is invisible.
// The rounded corners of border_flags shape the fill with corner_radius.
void fill_box_background(IMAGE* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         IMAGE_FRAME_SET* frames, uint32_t style_flags, const COLOUR& fill_colour,
                         const COLOUR& fading_colour, uint16_t border_flags, int16_t corner_radius);

// The border flags a style's border is drawn with: indented adds WM_BORDER_INDENT,
// outstanding clears it. False when the style asks for neither (no border).
bool get_style_border_flags(uint32_t style_flags, uint16_t border_flags, uint16_t* out);

// A widget's background frames: the style's own state-0 frames when its pictures are
// loaded; else the named picture from the folder (a path expression); with neither, the
// frames are released. True when frames are loaded afterwards.
bool load_box_frames(IMAGE_FRAME_SET* frames, const char* folder_path, const char* name, const WM_STYLE_SET* style);
// The same from a folder (null: no folder).
bool load_box_frames_from_folder(IMAGE_FRAME_SET* frames, const FOLDER* folder, const char* name,
                                 const WM_STYLE_SET* style);
