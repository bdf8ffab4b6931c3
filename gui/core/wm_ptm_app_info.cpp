// The skin database: its tables, settings defaults, lifecycle and font resolvers.
#include "gui/core/wm_ptm_app_info.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "platform/fatal_error.h"

int16_t skin_file_version = WM_SKIN_FILE_VERSION;
WM_SKIN_PROGRESS_HOOK skin_progress_hook = nullptr;
void* skin_progress_argument = nullptr;
WM_PTM_APP_INFO* current_page_tool_manager = nullptr;

// The hook is optional; without one the call does nothing.
void call_skin_progress_hook()
{
    if (skin_progress_hook)
        skin_progress_hook(skin_progress_argument);
}

// Resets the loading state only; the current skin and its tables are not touched.
void reset_skin_database_state()
{
    skin_file_version = WM_SKIN_FILE_VERSION;
    skin_progress_hook = nullptr;
    skin_progress_argument = nullptr;
    reset_style_set_image_load_mode();
}

// ---------------------------------------------------------------------------------
// Tables

namespace
{
// Lets records without a name take part in comparisons, since strcmp must not be given null. They
// sort before all named ones.
const char* name_or_empty(const char* name)
{
    return name ? name : "";
}

// Must order names exactly as the search in find does, or the binary search would miss records.
template <class RECORD> bool name_less(const RECORD* a, const RECORD* b)
{
    return std::strcmp(name_or_empty(a->get_name()), name_or_empty(b->get_name())) < 0;
}
} // namespace

// Appends a record and names it from pattern if its constructor gave it no name. The pattern takes
// one integer, the count after adding, so the first record gets 1. The record goes to the end,
// which can leave the table unsorted until sort is called.
template <class RECORD> bool WM_PTM_TABLE<RECORD>::add(const char* pattern)
{
    RECORD* record = new (std::nothrow) RECORD();
    if (!record)
        return false;
    try
    {
        records.push_back(record);
    }
    catch (const std::bad_alloc&)
    {
        // The table did not take the record, so it must be freed here.
        delete record;
        return false;
    }
    if (!record->get_name())
    {
        char name[64];
        std::snprintf(name, sizeof(name), pattern, count());
        record->set_name(name);
    }
    return true;
}

// Later records move down one index, and pointers to the removed record become invalid. The order
// is kept, so a sorted table stays sorted.
template <class RECORD> bool WM_PTM_TABLE<RECORD>::remove(int32_t index)
{
    if (index < 0 || index >= count())
        return false;
    delete records[static_cast<size_t>(index)];
    records.erase(records.begin() + index);
    return true;
}

// Replaces the contents with n new records, which are not given numbered names as in add. A
// negative n still empties the table but returns false.
template <class RECORD> bool WM_PTM_TABLE<RECORD>::reset(int32_t n)
{
    // Newest first, so fonts give their ids back in the reverse of taking them.
    while (!records.empty())
    {
        delete records.back();
        records.pop_back();
    }
    records.shrink_to_fit();
    if (n <= 0)
        return n == 0;
    try
    {
        // With the space reserved, push_back cannot fail on growth and lose a record that was just
        // created.
        records.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            records.push_back(new RECORD());
    }
    catch (const std::bad_alloc&)
    {
        // All or nothing: a partly filled table is emptied again.
        reset(0);
        return false;
    }
    return true;
}

template <class RECORD> void WM_PTM_TABLE<RECORD>::sort()
{
    // Records with equal names keep their relative order, and find returns the first of them.
    std::stable_sort(records.begin(), records.end(), name_less<RECORD>);
}

// A binary search, valid only while the table is sorted by name. A null name is looked up as an
// empty one, and index receives -1 when nothing is found.
template <class RECORD> RECORD* WM_PTM_TABLE<RECORD>::find(const char* name, int32_t* index) const
{
    if (index)
        *index = -1;
    const char* wanted = name_or_empty(name);
    auto it = std::lower_bound(records.begin(), records.end(), wanted,
                               [](const RECORD* r, const char* text)
                               { return std::strcmp(name_or_empty(r->get_name()), text) < 0; });
    // lower_bound gives the first name not less than the wanted one, which may be a different
    // name: a search for "b" among "a" and "c" stops at "c".
    if (it == records.end() || std::strcmp(name_or_empty((*it)->get_name()), wanted) != 0)
        return nullptr;
    if (index)
        *index = static_cast<int32_t>(it - records.begin());
    return *it;
}

// The template bodies live in this source file, so each record type used elsewhere has to be
// instantiated here.
template class WM_PTM_TABLE<WM_STYLE_SET>;
template class WM_PTM_TABLE<WM_PTM_FONT_INFO>;
template class WM_PTM_TABLE<WM_PTM_COLOUR_INFO>;
template class WM_PTM_TABLE<WM_PTM_IMAGE_INFO>;
template class WM_PTM_TABLE<WM_PTM_CONSTANT_INFO>;

// ---------------------------------------------------------------------------------
// Lifecycle

WM_PTM_APP_INFO::WM_PTM_APP_INFO()
{
    // Only one skin may be registered at a time; the destructor frees the place again.
    if (current_page_tool_manager)
        report_fatal_error(0x6C, nullptr);
    current_page_tool_manager = this;
    clear();
}

WM_PTM_APP_INFO::~WM_PTM_APP_INFO()
{
    if (current_page_tool_manager == this)
        current_page_tool_manager = nullptr;
    style_sets.reset(0);
    fonts.reset(0);
    colours.reset(0);
    images.reset(0);
    constants.reset(0);
}

// Empties the skin and restores its defaults, but leaves it registered as the current one.
void WM_PTM_APP_INFO::clear()
{
    style_sets.reset(0);
    fonts.reset(0);
    colours.reset(0);
    images.reset(0);
    constants.reset(0);
    areas.clear();
    restore_settings();
}

bool WM_PTM_APP_INFO::add_area()
{
    areas.push_back(std::make_unique<WM_PTM_AREA_INFO>());
    // The size already includes the new area, so the first one is called "Area 1".
    if (areas.back()->name.empty())
        areas.back()->set_name(("Area " + std::to_string(areas.size())).c_str());
    return true;
}

bool WM_PTM_APP_INFO::remove_area(int32_t index)
{
    if (index < 0 || index >= get_area_count())
        return false;
    areas.erase(areas.begin() + index);
    return true;
}

// Unlike add_area it assigns no numbered names. An n of 0 or less just leaves the list empty.
bool WM_PTM_APP_INFO::reset_areas(int32_t n)
{
    areas.clear();
    for (int32_t i = 0; i < n; ++i)
        areas.push_back(std::make_unique<WM_PTM_AREA_INFO>());
    return true;
}

void WM_PTM_APP_INFO::restore_settings()
{
    application_name.clear();
    window_width = 800;
    window_height = 600;
    full_screen = 0;
    logo_splash = 0;
    background_colour = 0xFFC0C0C0u;
    spare_setting = 200;
    default_shading = 6;
    shading_dark = 0xFF808080u;
    shading_light = 0xFFFFFFFFu;
    shading_middle = 0xFF000000u;
    shading_outline = 0xFFFFFF00u;
    fade_in_first_pages = 0;
    transition_time = 700;
    menu_mode_setting = 0;
    const uint8_t menu_defaults[4] = {0, 0, 0, 1};
    // The length comes from the destination, so menu_flags must not be larger than the four
    // defaults.
    std::memcpy(menu_flags, menu_defaults, sizeof(menu_flags));
    std::memset(list_flags, 1, sizeof(list_flags));
    grey_behind_dialogs = 1;
    live_dialog_drag = 1;

    // Each style is first overwritten with a fresh one, so nothing from an earlier skin remains in
    // fields not set below. The copy has to come before the assignments, or it would undo them.
    const WM_STYLE_SET fresh;
    hint_style.copy_from(fresh);
    hint_style.shading_type = 3;
    hint_style.fg_colour = 0xFF000000u;
    hint_style.bg_colour = 0xFFFFD000u;
    hint_style.fading_colour = 0xFFFF0000u;
    hint_style.shading_flags = 15;
    hint_style.style_flags = ssf_draw_border | ssf_indent_border | ssf_hfading | ssf_use_text_colour_for_outline;
    dialog_background_style.copy_from(fresh);
    dialog_background_style.fg_colour = 0xFF0000FFu;
    dialog_background_style.bg_colour = 0xFFC0C0C0u;
    dialog_title_style.copy_from(fresh);
    dialog_title_style.fg_colour = 0xFF000000u;
    dialog_title_style.bg_colour = 0xFFFF0000u;
    dialog_third_style.copy_from(fresh);
    dialog_third_style.fg_colour = 0xFF000000u;
    dialog_third_style.bg_colour = 0xFFC0C0C0u;
    dialog_third_style.highlight_colour = 0xFFFF0000u;
    dialog_third_style.highlight_text_colour = 0xFF000000u;
    dialog_third_style.style_flags = ssf_draw_border;
}

// ---------------------------------------------------------------------------------
// Font resolvers

int font_id_of_name(const char* name, WM_PTM_APP_INFO* skin)
{
    if (!skin || !name)
        return -1;
    // Fonts added since the last sort would hide from the search.
    skin->sort_fonts();
    const WM_PTM_FONT_INFO* font = skin->find_font(name);
    return font ? font->font_id : -1;
}

const char* font_name_of_id(int id, WM_PTM_APP_INFO* skin)
{
    if (!skin)
        return nullptr;
    // Only the low 8 bits of the id count, so 259 looks up font 3.
    const uint8_t wanted = static_cast<uint8_t>(id);
    // The table is ordered by name, not by id, so it is searched from end to end.
    for (int32_t i = 0; i < skin->get_font_count(); ++i)
        if (skin->get_font(i)->font_id == wanted)
            return skin->get_font(i)->get_name();
    return nullptr;
}
