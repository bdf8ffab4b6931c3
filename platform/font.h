#pragma once
// The font system: a process-wide table of numbered font slots holding FreeType faces
// (19 built-in fonts in slots 0 to 18, more loaded by the skin from 19 up), each with
// its cache of rendered glyphs. The text members of IMAGE (image_text.cpp) measure and
// draw through it.
//
// Glyphs of codes 0 to 255 are kept per (code, pixel size), so a page that mixes two
// sizes of one font renders each glyph once per size, not once per switch.
//
// A font file that cannot be opened or a glyph that cannot be rendered is never fatal:
// the slot stays empty, or the glyph is skipped. Only a FreeType library that does not
// start at all (0x21) and exhausted memory (0x23) end the program.
//
// Main thread only; nothing is locked.
#include <cstdint>

class FOLDER;
struct FT_FaceRec_;

// Number of built-in font slots (0 to 18); the skin's fonts go from here up.
constexpr int16_t BUILTIN_FONT_COUNT = 19;
// Slot 10, the built-in sans serif: every image's default font.
constexpr int8_t DEFAULT_FONT_SLOT = 10;

// Text flags of the drawing operations.
enum : int16_t
{
    TEXT_FLAG_SHADOW = 1,       // drop shadow (wins over emboss and bevel)
    TEXT_FLAG_EMBOSS = 2,       // emboss (wins over bevel)
    TEXT_FLAG_BEVEL = 4,        // bevel
    TEXT_FLAG_ALIGN_TOP = 8,    // lines from the top of the box (wins over bottom)
    TEXT_FLAG_ALIGN_BOTTOM = 16,
    TEXT_FLAG_ALIGN_LEFT = 32,  // each line to the left (wins over right)
    TEXT_FLAG_ALIGN_RIGHT = 64,
};

// The byte that switches the hex escape mode of a text on and off.
constexpr char TEXT_HEX_ESCAPE = 1;

// One rendered glyph.
struct GLYPH_RECORD
{
    int16_t x_size = 0;          // pixel size it was rendered for, as passed to FreeType
    int16_t y_size = 0;
    int16_t advance = 0;         // whole pixels
    int16_t left_bearing = 0;    // FreeType's bitmap left
    int16_t top_bearing = 0;     // FreeType's bitmap top
    int16_t bitmap_width = 0;
    int16_t bitmap_rows = 0;
    int16_t pitch = 0;           // bytes per bitmap row (absolute value)
    uint8_t* bitmap = nullptr;   // owned coverage bytes, pitch x rows (at least 1 byte)
    int16_t face_height = 0;     // the face's height and descender in font units
    int16_t face_descender = 0;
};

// The glyphs of codes 0 to 255 of one slot at one pixel size.
struct GLYPH_SIZE_SET
{
    int16_t x_size = 0;
    int16_t y_size = 0;
    GLYPH_RECORD* glyphs[256] = {};
};

constexpr int16_t FONT_SLOT_MAX_SIZE_SETS = 16;

// A font slot; free while face is null.
struct FONT_SLOT
{
    char display_name[128] = {};
    FT_FaceRec_* face = nullptr;
    uint8_t coverage_maximum = 255;
    // Glyph caches by pixel size, most recently used first; the least recently used
    // is dropped when a further size is asked for.
    GLYPH_SIZE_SET* size_sets[FONT_SLOT_MAX_SIZE_SETS] = {};
    int16_t size_set_count = 0;
    // The pixel size the face was last set to (0 = none yet).
    int16_t face_x_size = 0;
    int16_t face_y_size = 0;
};

// A line of IMAGE::draw_text's layout (at most 256 lines).
struct TEXT_LINE
{
    int32_t start = 0;  // index of the line's first byte in the text
    int32_t chars = 0;  // characters to draw; -1 = to the end of the text
    int32_t width = 0;  // pixels
    uint8_t flags = 0;  // TEXT_LINE_* bits
};

enum : uint8_t
{
    TEXT_LINE_HEX = 1,      // the line starts in hex escape mode
    TEXT_LINE_HYPHEN = 2,   // a hyphen is drawn after the line
    TEXT_LINE_ELLIPSIS = 4, // an ellipsis is drawn after the line
};
constexpr int16_t TEXT_MAX_LINES = 256;

// Breaks a text into the lines IMAGE::draw_text draws in a box of box_width x
// box_height pixels: at newlines, after hyphens, at blanks (dropped), inside long words
// (a hyphen drawn after the line), and on the last line that fits, with "..." after
// what fits when the rest does not. Blanks at the start of a line are skipped. lines
// must hold TEXT_MAX_LINES entries. Answers the number of lines (0 for an empty text or
// an unusable font).
int16_t layout_text(int8_t font, int16_t x_size, int16_t y_size, const char* text, int32_t box_width,
                    int32_t box_height, TEXT_LINE* lines);

// The effects of the text flags. Offsets in pixels, alphas 0..255, bevel values are
// lightness changes (-1..1).
struct TEXT_EFFECT_SETTINGS
{
    int16_t shadow_offset_x = 2;
    int16_t shadow_offset_y = 2;
    uint8_t shadow_alpha = 50;
    int16_t emboss_offset_x = 1;
    int16_t emboss_offset_y = 1;
    uint8_t emboss_alpha = 100;
    int16_t bevel_offset_x = 1;
    int16_t bevel_offset_y = 1;
    double bevel_highlight = 0.15;
    double bevel_shade = -0.1;
};
extern TEXT_EFFECT_SETTINGS text_effect_settings;
// Back to the start values above (tests; the application's start-up sets the bevel
// values again).
void reset_text_effect_settings();

// ---- The font system ---------------------------------------------------------------
// Starts FreeType (fatal error 0x21 when it cannot) and, unless skip_builtin_fonts was
// called, loads the built-in fonts from $FONTDATA into slots 0 to 18; a missing file
// leaves its slot empty. A second call does nothing.
void init_font_system();
// Unloads every slot, frees the table and shuts FreeType down.
void close_font_system();
// Keeps init_font_system from loading the built-in fonts (call it first).
void skip_builtin_fonts();
bool are_fonts_started();

// Loads a TrueType or OpenType file into a slot; answers the slot or -1. Slots 0 to 18
// take only their built-in file; slot -1 takes the first free slot from 19 up (or a new
// one at the end). A null folder means $FONTDATA, a null display name the file name.
// -1 for a used slot, a file that does not open, or one FreeType cannot read (an
// error box then names the file).
int16_t load_font(const char* file, const char* display_name, int8_t slot, const FOLDER* folder);
// -1 unloads every slot; an invalid slot is ignored.
void unload_font(int8_t slot);
bool is_font_loaded(int8_t slot);
// The slot, or null for a number outside the table.
FONT_SLOT* get_font_slot(int8_t slot);
int16_t get_font_slot_count();
// The built-in table for 0 to 18; null otherwise.
const char* get_builtin_font_name(int8_t index);
const char* get_builtin_font_file(int8_t index);

// Renders the character into the record at the pixel size (0 for one side means the
// same as the other). Nothing to do when the record already holds that size. False
// when the slot is free or FreeType cannot set the size or render the glyph; the
// record then holds no bitmap and no advance, so the glyph is skipped.
bool render_glyph(GLYPH_RECORD* record, uint16_t code, int8_t slot, int16_t x_size, int16_t y_size);
// The cached record of a code 0..255 in the slot at the pixel size, rendered; null when
// the slot is free or the glyph cannot be rendered.
const GLYPH_RECORD* get_cached_glyph(int8_t slot, uint8_t code, int16_t x_size, int16_t y_size);
// Frees a record's bitmap (the record itself stays).
void free_glyph_bitmap(GLYPH_RECORD* record);

// How many times FreeType has rendered a glyph since the font system started (tests and
// benchmarks check that cached glyphs are not rendered again).
uint32_t get_glyph_render_count();

// Tests: closes the font system and clears the skip switch and the effect settings.
void reset_font_system();
