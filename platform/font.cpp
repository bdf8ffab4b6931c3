// The font table: FreeType faces in numbered slots and their glyph caches.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/file_stream.h"
#include "platform/folder.h"

TEXT_EFFECT_SETTINGS text_effect_settings;

// Assigning a freshly constructed value keeps the start values in one place, the member
// initialisers of the struct.
void reset_text_effect_settings() { text_effect_settings = TEXT_EFFECT_SETTINGS(); }

namespace font_impl
{
// The position in builtin_fonts is the slot number: init_font_system loads entry i into slot i,
// and load_font compares a file name with the entry of the wanted slot. Moving an entry changes
// which font a slot number selects; slot 10, the default font, is the entry BabelSans.ttf.
struct BUILTIN_FONT
{
    const char* file;
    const char* name;
};

// The files the program looks for in $FONTDATA. The build installs free fonts under
// these names (cmake/fonts.cmake).
constexpr BUILTIN_FONT builtin_fonts[BUILTIN_FONT_COUNT] = {
    {"Achafexp.ttf", "Charming Font Expanded"},
    {"Achafita.ttf", "Charming Font Italic"},
    {"Achaflft.ttf", "Charming Font Left Leaning"},
    {"Achafont.ttf", "Charming Font"},
    {"Achafout.ttf", "Charming Font Outline"},
    {"Achafsex.ttf", "Charming Font Super Extended"},
    {"VornScript.ttf", "Vorn Script"},
    {"BabelSans-BoldOblique.ttf", "Babel Sans Bold Italic"},
    {"BabelSans-Bold.ttf", "Babel Sans Bold"},
    {"BabelSans-Oblique.ttf", "Babel Sans Italic"},
    {"BabelSans.ttf", "Babel Sans"},
    {"Impressed Metal.ttf", "Impressed Metal"},
    {"WeekdaysRomanSlant.ttf", "Weekdays Roman Slant"},
    {"whipsnap.ttf", "Shipper Snapper BRK"},
    {"ZendaEmbossed.ttf", "Zenda Embossed"},
    {"zenda.ttf", "Zenda"},
    {"ZenFraxFreestyleCondensed.ttf", "Zen Frax Freestyle Condensed"},
    {"ZenFrax.ttf", "Zen Frax"},
    {"zxspectr.ttf", "ZX Spectrum"},
};

// Glyphs larger than this are not rendered: a size read from a skin must not be able
// to ask for a gigabyte of coverage bytes.
constexpr int16_t max_glyph_pixel_size = 4096;

// Set between init_font_system and close_font_system; load_font refuses to work while it is false.
bool started = false;
bool load_builtin = true;
FT_Library library = nullptr;
// The index is the slot number. Slots are held by pointer, so a FONT_SLOT keeps its address while
// the table grows. An unloaded slot stays in place with a null face, and the table shrinks only in
// close_font_system.
std::vector<std::unique_ptr<FONT_SLOT>> slots;
uint32_t render_count = 0;

// Null both for a number outside the table and for a slot without a face, so the glyph functions
// need just this one test.
FONT_SLOT* usable_slot(int8_t slot)
{
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return nullptr;
    FONT_SLOT* s = slots[static_cast<size_t>(slot)].get();
    return s && s->face ? s : nullptr;
}

// A set owns its records and each record owns its bitmap, so both levels are released before the
// set itself. Entries that were never asked for are null and skipped.
void free_size_set(GLYPH_SIZE_SET* set)
{
    if (!set)
        return;
    for (GLYPH_RECORD*& g : set->glyphs)
    {
        if (g)
        {
            free_glyph_bitmap(g);
            delete g;
            g = nullptr;
        }
    }
    delete set;
}

// The face stays open. The count goes back to 0, so find_size_set starts over with an empty list.
void free_slot_glyphs(FONT_SLOT* s)
{
    for (int16_t i = 0; i < s->size_set_count; ++i)
    {
        free_size_set(s->size_sets[i]);
        s->size_sets[i] = nullptr;
    }
    s->size_set_count = 0;
}

[[noreturn]] void out_of_font_memory() { report_fatal_error(0x23, nullptr); }

// The glyph set of a size, moved to the front; a new one when the slot has none.
GLYPH_SIZE_SET* find_size_set(FONT_SLOT* s, int16_t x_size, int16_t y_size)
{
    for (int16_t i = 0; i < s->size_set_count; ++i)
    {
        GLYPH_SIZE_SET* set = s->size_sets[i];
        if (set->x_size == x_size && set->y_size == y_size)
        {
            // Shifts the sets before the found one down by one place and puts it first. With A B C
            // D and a hit on D (i = 3), three pointers move and the order becomes D A B C.
            if (i > 0)
            {
                std::memmove(&s->size_sets[1], &s->size_sets[0], sizeof(s->size_sets[0]) * static_cast<size_t>(i));
                s->size_sets[0] = set;
            }
            return set;
        }
    }
    // The list is ordered by last use, so the last entry is the one unused for longest. It goes
    // before the new set is allocated, which leaves 15 entries and room for the shift below.
    // Record pointers handed out from the dropped set end here.
    if (s->size_set_count == FONT_SLOT_MAX_SIZE_SETS)
    {
        free_size_set(s->size_sets[FONT_SLOT_MAX_SIZE_SETS - 1]);
        s->size_sets[FONT_SLOT_MAX_SIZE_SETS - 1] = nullptr;
        --s->size_set_count;
    }
    GLYPH_SIZE_SET* set = new (std::nothrow) GLYPH_SIZE_SET();
    if (!set)
        out_of_font_memory();
    set->x_size = x_size;
    set->y_size = y_size;
    std::memmove(&s->size_sets[1], &s->size_sets[0], sizeof(s->size_sets[0]) * static_cast<size_t>(s->size_set_count));
    s->size_sets[0] = set;
    ++s->size_set_count;
    return set;
}

// An empty glyph (no coverage, no advance) for the given size: what a character that
// cannot be drawn becomes, so it is skipped and not tried again.
void make_empty_glyph(GLYPH_RECORD* record, int16_t x_size, int16_t y_size, const FT_Face face)
{
    // The old bitmap has to go first, because the pointer is replaced below.
    free_glyph_bitmap(record);
    record->x_size = x_size;
    record->y_size = y_size;
    record->advance = 0;
    record->left_bearing = 0;
    record->top_bearing = 0;
    record->bitmap_width = 0;
    record->bitmap_rows = 0;
    record->pitch = 0;
    // One byte is allocated although the glyph has no pixels: a non-null bitmap is what
    // render_glyph takes as the sign that the record is already filled for its size.
    record->bitmap = static_cast<uint8_t*>(std::calloc(1, 1));
    if (!record->bitmap)
        out_of_font_memory();
    // These two values are set only here. render_glyph calls this function before it renders, so a
    // drawn glyph keeps them as well.
    record->face_height = face ? static_cast<int16_t>(face->height) : 0;
    record->face_descender = face ? static_cast<int16_t>(face->descender) : 0;
}

// Copies FreeType's rendered bitmap as one coverage byte per pixel, rows packed.
bool copy_bitmap(GLYPH_RECORD* record, const FT_Bitmap& bitmap)
{
    const int32_t w = static_cast<int32_t>(bitmap.width);
    const int32_t rows = static_cast<int32_t>(bitmap.rows);
    // Width, rows and pitch are stored as int16_t, so a larger bitmap is refused before anything
    // is allocated.
    if (w > 32767 || rows > 32767)
        return false;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return false;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(rows);
    // A blank has a bitmap of 0 x 0 pixels; it still gets one byte so that the record counts as
    // filled.
    uint8_t* out = static_cast<uint8_t*>(std::calloc(bytes > 0 ? bytes : 1, 1));
    if (!out)
        out_of_font_memory();
    // The number of grey levels decides whether bytes can be copied as they are. With 16 levels
    // they are stretched to 0..255: level 15 becomes 15 * 255 / 15 = 255 and level 8 becomes 136.
    const int grays = bitmap.num_grays > 1 ? bitmap.num_grays : 256;
    for (int32_t r = 0; r < rows; ++r)
    {
        const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
        uint8_t* dst = out + static_cast<size_t>(r) * static_cast<size_t>(w);
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        {
            // Eight pixels share a byte, the leftmost in the highest bit. Column 10 is read from
            // byte 1 (10 >> 3) with the mask 0x80 >> 2 = 0x20.
            for (int32_t c = 0; c < w; ++c)
                dst[c] = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
        }
        else if (grays == 256)
        {
            std::memcpy(dst, src, static_cast<size_t>(w));
        }
        else
        {
            for (int32_t c = 0; c < w; ++c)
                dst[c] = static_cast<uint8_t>(src[c] * 255 / (grays - 1));
        }
    }
    // The pointer is overwritten without freeing an earlier bitmap; the caller has to release that
    // first. On the false returns above, the record is untouched.
    record->bitmap = out;
    record->bitmap_width = static_cast<int16_t>(w);
    record->bitmap_rows = static_cast<int16_t>(rows);
    record->pitch = static_cast<int16_t>(w);
    return true;
}
} // namespace font_impl

void free_glyph_bitmap(GLYPH_RECORD* record)
{
    if (record && record->bitmap)
    {
        std::free(record->bitmap);
        record->bitmap = nullptr;
    }
}

// The record is first turned into an empty glyph and filled only when every FreeType step has
// worked, so each failure after that point leaves a record that can be measured and drawn as
// nothing.
bool render_glyph(GLYPH_RECORD* record, uint16_t code, int8_t slot, int16_t x_size, int16_t y_size)
{
    using namespace font_impl;
    if (!record)
        return false;
    FONT_SLOT* s = usable_slot(slot);
    if (!s)
        return false;
    // Only the size is compared, not the code or the slot. A record must therefore be kept for one
    // character of one slot, as the glyph array of a size set does.
    if (record->bitmap && record->x_size == x_size && record->y_size == y_size)
        return true;
    FT_Face face = s->face;
    make_empty_glyph(record, x_size, y_size, face);
    if (x_size < 0 || y_size < 0 || x_size > max_glyph_pixel_size || y_size > max_glyph_pixel_size)
        return false;
    // The face has a single current size shared by all its size sets, so it is set again only when
    // the last rendering used another one.
    if (s->face_x_size != x_size || s->face_y_size != y_size)
    {
        if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(x_size), static_cast<FT_UInt>(y_size)) != 0)
        {
            // After a failure the face's size is not relied on; the zeros make the next request
            // for a real size set it again.
            s->face_x_size = 0;
            s->face_y_size = 0;
            return false;
        }
        s->face_x_size = x_size;
        s->face_y_size = y_size;
    }
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 && code < 32)
    {
        // Control characters the font has no glyph for take no room; a tab takes a
        // blank's.
        if (code != 9)
            return true;
        index = FT_Get_Char_Index(face, ' ');
    }
    // A character the font lacks (index 0) draws the font's missing-glyph box.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
        return false;
    // A font can deliver a ready-made bitmap for some sizes; only outlines need rendering.
    if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    ++render_count;
    const FT_GlyphSlot g = face->glyph;
    // Releases the one-byte placeholder from make_empty_glyph, since copy_bitmap replaces the
    // pointer.
    free_glyph_bitmap(record);
    if (!copy_bitmap(record, g->bitmap))
    {
        make_empty_glyph(record, x_size, y_size, face);
        return false;
    }
    // FreeType gives the advance in 64ths of a pixel. The shift drops the fraction: 650 (a little
    // over 10 pixels) becomes 10.
    record->advance = static_cast<int16_t>(g->advance.x >> 6);
    record->left_bearing = static_cast<int16_t>(g->bitmap_left);
    record->top_bearing = static_cast<int16_t>(g->bitmap_top);
    return true;
}

// Finds or creates the size set, then the record, and lets render_glyph fill it on first use. The
// slot owns the record: the pointer holds until its size set is dropped for a further size or the
// slot is unloaded.
const GLYPH_RECORD* get_cached_glyph(int8_t slot, uint8_t code, int16_t x_size, int16_t y_size)
{
    using namespace font_impl;
    FONT_SLOT* s = usable_slot(slot);
    if (!s)
        return nullptr;
    GLYPH_SIZE_SET* set = find_size_set(s, x_size, y_size);
    GLYPH_RECORD*& g = set->glyphs[code];
    if (!g)
    {
        g = new (std::nothrow) GLYPH_RECORD();
        if (!g)
            out_of_font_memory();
    }
    // The answer is not needed here: a failed glyph is left as an empty record, which is returned
    // and drawn as nothing.
    render_glyph(g, code, slot, x_size, y_size);
    return g;
}

uint32_t get_glyph_render_count() { return font_impl::render_count; }

void init_font_system()
{
    using namespace font_impl;
    if (started)
        return;
    if (FT_Init_FreeType(&library) != 0)
    {
        library = nullptr;
        report_fatal_error(0x21, nullptr);
    }
    // Must be set before the loop below, because load_font answers -1 while the system is not
    // started.
    started = true;
    render_count = 0;
    note_font_system_started(true);
    if (!load_builtin)
        return;
    FOLDER folder;
    if (!folder.set_from_path("$FONTDATA"))
        return;
    for (int8_t i = 0; i < BUILTIN_FONT_COUNT; ++i)
        load_font(builtin_fonts[i].file, builtin_fonts[i].name, i, &folder);
}

void close_font_system()
{
    using namespace font_impl;
    if (!started)
        return;
    // The order matters: the slots hold plain pointers to faces and glyph sets, which clearing the
    // table would not release, and the faces must be closed while the FreeType library still
    // exists.
    unload_font(-1);
    slots.clear();
    slots.shrink_to_fit();
    FT_Done_FreeType(library);
    library = nullptr;
    started = false;
    note_font_system_started(false);
}

void skip_builtin_fonts() { font_impl::load_builtin = false; }

bool are_fonts_started() { return font_impl::started; }

int16_t load_font(const char* file, const char* display_name, int8_t slot, const FOLDER* folder)
{
    using namespace font_impl;
    if (!started || !file || !*file || slot < -1)
        return -1;
    // A built-in slot accepts just the file name listed for it, compared with case, so its number
    // always stands for the same font.
    if (slot >= 0 && slot < BUILTIN_FONT_COUNT && std::strcmp(file, builtin_fonts[slot].file) != 0)
        return -1;

    FOLDER font_folder;
    if (folder)
        font_folder = *folder;
    else if (!font_folder.set_from_path("$FONTDATA"))
        return -1;
    // Opened only to see whether the file is there. A missing file ends quietly with -1, while the
    // error box below is kept for a file that exists but that FreeType rejects.
    FILE* probe = font_folder.open_file(file, "rb");
    if (!probe)
        return -1;
    close_file_stream(probe);

    const int32_t count = static_cast<int32_t>(slots.size());
    int32_t chosen = slot;
    if (slot == -1)
    {
        chosen = -1;
        // Reuses the first unloaded slot from 19 up. With 21 slots and only slot 20 free, the
        // answer is 20; with an empty table it is 19, and the loop further down also creates the
        // empty slots 0 to 18.
        for (int32_t i = BUILTIN_FONT_COUNT; i < count; ++i)
        {
            if (!slots[static_cast<size_t>(i)]->face)
            {
                chosen = i;
                break;
            }
        }
        if (chosen < 0)
            chosen = count > BUILTIN_FONT_COUNT ? count : BUILTIN_FONT_COUNT;
    }
    if (chosen > 127)
        return -1; // slot numbers travel as int8
    if (chosen < count && slots[static_cast<size_t>(chosen)]->face)
        return -1;

    // The face is opened before the table grows, so a file FreeType cannot read leaves
    // everything as it was.
    char path[FOLDER_PATH_SIZE + 256];
    std::snprintf(path, sizeof(path), "%s", font_folder.get_path(file));
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0)
    {
        char text[sizeof(path) + 64];
        std::snprintf(text, sizeof(text), "load_font - could not read the font file %s", path);
        error_msgbox(text);
        return -1;
    }

    while (static_cast<int32_t>(slots.size()) <= chosen)
    {
        FONT_SLOT* fresh = new (std::nothrow) FONT_SLOT();
        if (!fresh)
            out_of_font_memory();
        slots.emplace_back(fresh);
    }
    FONT_SLOT* s = slots[static_cast<size_t>(chosen)].get();
    s->face = face;
    s->coverage_maximum = 255;
    // A newly opened face has no pixel size yet; zeros make render_glyph set one on first use,
    // also when the slot was used before.
    s->face_x_size = 0;
    s->face_y_size = 0;
    std::snprintf(s->display_name, sizeof(s->display_name), "%s", display_name ? display_name : file);
    return static_cast<int16_t>(chosen);
}

// Drops the glyph caches and the face but keeps the slot itself, so the numbers of the other slots
// do not change and load_font can fill this one again. Records obtained from get_cached_glyph for
// the slot are gone afterwards.
void unload_font(int8_t slot)
{
    using namespace font_impl;
    if (slot == -1)
    {
        // The cast cannot wrap: load_font refuses slot numbers above 127.
        for (size_t i = 0; i < slots.size(); ++i)
            unload_font(static_cast<int8_t>(i));
        return;
    }
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return;
    FONT_SLOT* s = slots[static_cast<size_t>(slot)].get();
    free_slot_glyphs(s);
    if (s->face)
        FT_Done_Face(s->face);
    s->face = nullptr;
    s->face_x_size = 0;
    s->face_y_size = 0;
    s->display_name[0] = 0;
}

bool is_font_loaded(int8_t slot) { return font_impl::usable_slot(slot) != nullptr; }

FONT_SLOT* get_font_slot(int8_t slot)
{
    using namespace font_impl;
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return nullptr;
    return slots[static_cast<size_t>(slot)].get();
}

int16_t get_font_slot_count() { return static_cast<int16_t>(font_impl::slots.size()); }

const char* get_builtin_font_name(int8_t index)
{
    return index >= 0 && index < BUILTIN_FONT_COUNT ? font_impl::builtin_fonts[index].name : nullptr;
}

const char* get_builtin_font_file(int8_t index)
{
    return index >= 0 && index < BUILTIN_FONT_COUNT ? font_impl::builtin_fonts[index].file : nullptr;
}

void reset_font_system()
{
    close_font_system();
    font_impl::load_builtin = true;
    font_impl::render_count = 0;
    reset_text_effect_settings();
}
