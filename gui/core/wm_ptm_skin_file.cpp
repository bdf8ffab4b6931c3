// skin.bin: the compiled skin database and, optionally, the pictures of its image
// cache, in one file that later starts read instead of compiling the skin folder.
#include <cstring>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "gui/core/wm_stored_text.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"
#include "gui/widgets/wm_menu.h"
#include "platform/data_client_io.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/image_cache.h"

namespace
{
// While a skin file is read, style sets take pictures only from inside $APPDATA.
class APP_DATA_PICTURES_ONLY
{
  public:
    APP_DATA_PICTURES_ONLY() : saved(style_set_images_inside_app_data_only)
    {
        style_set_images_inside_app_data_only = true;
    }
    ~APP_DATA_PICTURES_ONLY() { style_set_images_inside_app_data_only = saved; }
    APP_DATA_PICTURES_ONLY(const APP_DATA_PICTURES_ONLY&) = delete;
    APP_DATA_PICTURES_ONLY& operator=(const APP_DATA_PICTURES_ONLY&) = delete;

  private:
    bool saved;
};

// The fewest bytes one stored record of each table takes in a file of the version, so
// that a count is checked against the bytes left before anything is allocated.
constexpr int32_t stored_folder_size = FOLDER_PATH_SIZE;
int32_t least_style_set_size() { return 12 + stored_folder_size; }
int32_t least_font_size(int16_t version) { return version >= 10 ? 8 + stored_folder_size : 8; }
int32_t least_image_size(int16_t version) { return version >= 10 ? 8 + stored_folder_size : 8; }
constexpr int32_t least_named_value_size = 8;

// Reads a table count and makes that many default records, the count bounded by the
// bytes left; then reads each record, the progress hook before each.
template <class RESET, class AT>
bool read_table(DATA_DEVICE* device, int32_t least_record_size, RESET reset, AT at)
{
    int32_t count = 0;
    if (!device->read_long(&count))
        return false;
    if (count < 0 || static_cast<int64_t>(count) * least_record_size > device->get_bytes_left() || !reset(count))
    {
        device->mark_failed();
        return false;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        call_skin_progress_hook();
        if (!read_client(device, at(i)))
            return false;
    }
    return true;
}

template <class COUNT, class AT> bool write_table(DATA_DEVICE* device, COUNT count, AT at)
{
    const int32_t n = count();
    if (!device->write_long(static_cast<uint32_t>(n)))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!write_client(device, at(i)))
            return false;
    return true;
}

bool read_style(DATA_DEVICE* device, WM_STYLE_SET* style)
{
    return read_client(device, style);
}
} // namespace

bool WM_PTM_APP_INFO::write_file(const FOLDER& folder, const char* file_name, bool with_cache)
{
    if (!file_name || !*file_name)
        return false;
    // Written aside and renamed over the old file, so a failed write leaves the last
    // good cache (or none) rather than a truncated one.
    char temporary[64];
    if (!folder.make_unique_file_name(temporary, sizeof(temporary), ".tmp"))
        return false;
    DATA_FILE* file = folder.open_data_file(temporary, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (!file)
        return false;
    bool ok = file->write_short(static_cast<uint16_t>(WM_SKIN_FILE_VERSION)) &&
              file->write_byte(with_cache ? 1 : 0);
    if (ok && with_cache)
        ok = write_client(file, &get_image_cache());
    ok = ok && write_client(file, this);
    ok = close_data_file(file) && ok;
    if (!ok || !folder.rename_file(temporary, folder, file_name))
    {
        folder.delete_file(temporary);
        return false;
    }
    return true;
}

bool WM_PTM_APP_INFO::read_file(const FOLDER& folder, const char* file_name, bool* carried_cache)
{
    bool cache_flag = false;
    if (carried_cache)
        *carried_cache = false;
    DATA_FILE* file = file_name ? folder.open_data_file(file_name, DATA_FILE_READ, DATA_FILE_MARKER) : nullptr;
    if (!file)
    {
        loaded = false;
        clear();
        return false;
    }
    bool ok = false;
    uint16_t version = 0;
    if (file->read_short(&version) && version <= static_cast<uint16_t>(WM_SKIN_FILE_VERSION))
    {
        skin_file_version = static_cast<int16_t>(version);
        call_skin_progress_hook();
        ok = true;
        if (version > 14)
        {
            uint8_t flag = 0;
            ok = file->read_byte(&flag);
            cache_flag = ok && flag != 0;
            if (cache_flag)
                ok = read_client(file, &get_image_cache());
        }
        if (ok)
        {
            call_skin_progress_hook();
            style_set_image_load_mode = cache_flag ? 8 : 1;
            APP_DATA_PICTURES_ONLY pictures_scope;
            ok = read_client(file, this);
            call_skin_progress_hook();
        }
    }
    close_data_file(file);
    loaded = ok;
    call_skin_progress_hook();
    if (!ok)
    {
        // Nothing read so far may survive into the compile that follows.
        clear();
        return false;
    }
    if (carried_cache)
        *carried_cache = cache_flag;
    // A file written in any order still gives searchable tables.
    sort_style_sets();
    sort_fonts();
    sort_colours();
    sort_images();
    sort_constants();
    call_skin_progress_hook();
    return true;
}

bool WM_PTM_APP_INFO::read_settings(DATA_DEVICE* device, int16_t version)
{
    if (!read_stored_text(device, &application_name) || !device->read_short(&window_width) ||
        !device->read_short(&window_height) || !device->read_byte(&full_screen) ||
        !device->read_byte(&fade_in_first_pages) || !device->read_long(&transition_time) ||
        !device->read_long(&background_colour) || !device->read_long(&shading_dark) ||
        !device->read_long(&shading_light))
        return false;
    call_skin_progress_hook();
    if (version > 7)
    {
        uint8_t reserved = 0;
        if (!device->read_byte(&logo_splash) || !device->read_short(&spare_setting) ||
            !device->read_long(&default_shading) || !device->read_long(&shading_middle) ||
            !device->read_long(&shading_outline) || !device->read_byte(&reserved) || !device->read_byte(&reserved) ||
            !device->read_long(&menu_mode_setting))
            return false;
        for (uint8_t& flag : menu_flags)
            if (!device->read_byte(&flag))
                return false;
        for (uint8_t& flag : list_flags)
            if (!device->read_byte(&flag))
                return false;
        if (!read_style(device, &hint_style) || !read_style(device, &dialog_background_style) ||
            !read_style(device, &dialog_title_style) || !read_style(device, &dialog_third_style) ||
            !device->read_byte(&live_dialog_drag))
            return false;
    }
    else
    {
        dialog_third_style.style_flags = ssf_draw_border;
        COLOUR* const colours[] = {&dialog_background_style.bg_colour, &dialog_background_style.fg_colour,
                                   &dialog_title_style.bg_colour,      &dialog_title_style.fg_colour,
                                   &dialog_third_style.bg_colour,      &dialog_third_style.fg_colour,
                                   &dialog_third_style.highlight_colour, &dialog_third_style.highlight_text_colour};
        for (COLOUR* colour : colours)
            if (!device->read_long(colour))
                return false;
    }
    if (!device->read_byte(&grey_behind_dialogs))
        return false;
    call_skin_progress_hook();
    return true;
}

bool WM_PTM_APP_INFO::read_tables(DATA_DEVICE* device)
{
    const int16_t v = skin_file_version;
    return read_table(
               device, least_style_set_size(), [this](int32_t n) { return reset_style_sets(n); },
               [this](int32_t i) { return get_style_set(i); }) &&
           read_table(
               device, least_font_size(v), [this](int32_t n) { return reset_fonts(n); },
               [this](int32_t i) { return get_font(i); }) &&
           read_table(
               device, least_named_value_size, [this](int32_t n) { return reset_colours(n); },
               [this](int32_t i) { return get_colour(i); }) &&
           read_table(
               device, least_image_size(v), [this](int32_t n) { return reset_images(n); },
               [this](int32_t i) { return get_image(i); }) &&
           read_table(
               device, least_named_value_size, [this](int32_t n) { return reset_constants(n); },
               [this](int32_t i) { return get_constant(i); });
}

bool WM_PTM_APP_INFO::read_areas(DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_ptm_record_count(device, WM_PTM_LEAST_AREA_SIZE, &count))
        return false;
    // Page templates are read in this program's own layout only; an older file that
    // carries any is compiled anew instead of being half read.
    if (count != 0 && skin_file_version != WM_SKIN_FILE_VERSION)
    {
        device->mark_failed();
        return false;
    }
    if (!reset_areas(count))
        return false;
    for (const auto& area : areas)
        if (!read_client(device, area.get()))
            return false;
    return true;
}

bool WM_PTM_APP_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    clear();
    call_skin_progress_hook();
    const int16_t v = skin_file_version;
    if (!read_settings(device, v))
        return false;
    if (v <= 8 && !read_areas(device))
        return false;
    call_skin_progress_hook();
    if (v > 7)
    {
        if (!read_tables(device))
            return false;
    }
    else if (v >= 1 && !device->read_long(&default_shading))
        return false;
    call_skin_progress_hook();
    if (v > 8 && !read_areas(device))
        return false;
    call_skin_progress_hook();
    return true;
}

bool WM_PTM_APP_INFO::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    bool ok = write_stored_text(device, application_name) && device->write_short(static_cast<uint16_t>(window_width)) &&
              device->write_short(static_cast<uint16_t>(window_height)) && device->write_byte(full_screen) &&
              device->write_byte(fade_in_first_pages) && device->write_long(static_cast<uint32_t>(transition_time)) &&
              device->write_long(background_colour) && device->write_long(shading_dark) &&
              device->write_long(shading_light) && device->write_byte(logo_splash) &&
              device->write_short(static_cast<uint16_t>(spare_setting)) &&
              device->write_long(static_cast<uint32_t>(default_shading)) && device->write_long(shading_middle) &&
              device->write_long(shading_outline) && device->write_byte(0) && device->write_byte(0) &&
              device->write_long(static_cast<uint32_t>(menu_mode_setting));
    for (uint8_t flag : menu_flags)
        ok = ok && device->write_byte(flag);
    for (uint8_t flag : list_flags)
        ok = ok && device->write_byte(flag);
    ok = ok && write_client(device, &hint_style) && write_client(device, &dialog_background_style) &&
         write_client(device, &dialog_title_style) && write_client(device, &dialog_third_style) &&
         device->write_byte(live_dialog_drag) && device->write_byte(grey_behind_dialogs);
    ok = ok && write_table(device, [this] { return get_style_set_count(); }, [this](int32_t i) { return get_style_set(i); }) &&
         write_table(device, [this] { return get_font_count(); }, [this](int32_t i) { return get_font(i); }) &&
         write_table(device, [this] { return get_colour_count(); }, [this](int32_t i) { return get_colour(i); }) &&
         write_table(device, [this] { return get_image_count(); }, [this](int32_t i) { return get_image(i); }) &&
         write_table(device, [this] { return get_constant_count(); }, [this](int32_t i) { return get_constant(i); });
    ok = ok && device->write_long(static_cast<uint32_t>(areas.size()));
    for (const auto& area : areas)
        ok = ok && write_client(device, area.get());
    return ok;
}

WM_PAGE_MANAGER* WM_PTM_APP_INFO::apply_settings(WM_PAGE_MANAGER* manager)
{
    if (!loaded)
        return nullptr;
    // Page templates (and so a page manager made from them) come later; a given
    // manager is linked.
    if (manager)
        page_manager = manager;
    default_shading_type = default_shading;
    shading_dark_colour = shading_dark;
    shading_light_colour = shading_light;
    shading_middle_colour = shading_middle;
    shading_outline_colour = shading_outline;
    if (page_manager)
    {
        page_manager->fade_in_first_pages = fade_in_first_pages != 0;
        page_manager->transition_time = transition_time;
    }
    menu_mode = menu_mode_setting;
    get_hint_style_set().copy_from(hint_style);
    hint_style_filled = true;
    default_dialog_background_style.copy_from(dialog_background_style);
    default_dialog_title_style.copy_from(dialog_title_style);
    default_dialog_item_style.copy_from(dialog_third_style);
    return page_manager;
}
