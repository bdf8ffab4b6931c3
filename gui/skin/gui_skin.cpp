// Loading the skin and finding its looks by name.
#include "gui/skin/gui_skin.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "code/config_file.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "gui/core/wm_style_set.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/window.h"

namespace
{
bool can_write_folder(const FOLDER& folder)
{
    return access(folder.path_text(), W_OK) == 0;
}
} // namespace

bool (*skin_folder_is_writable)(const FOLDER& skin_folder) = can_write_folder;

namespace
{
constexpr const char* skin_bin_name = "skin.bin";
constexpr const char* defaults_name = "defaults.cfg";

// Made on first use and kept to the end of the process (the program resets it at
// shutdown, before the image cache and the font system go).
GUI_SKIN* the_skin = nullptr;

// The key asked for, composed without allocating: "<prefix>_<name>" when the prefix
// is not empty, else the name. False when it would not fit in 255 characters: such a
// key names nothing, and a cut one could name something else.
constexpr size_t key_size = 256;
bool compose(char (&key)[key_size], const char* name, const char* prefix)
{
    const size_t name_length = std::strlen(name);
    size_t at = 0;
    if (prefix && *prefix)
    {
        const size_t prefix_length = std::strlen(prefix);
        if (prefix_length + 1 + name_length >= key_size)
            return false;
        std::memcpy(key, prefix, prefix_length);
        key[prefix_length] = '_';
        at = prefix_length + 1;
    }
    else if (name_length >= key_size)
        return false;
    std::memcpy(key + at, name, name_length + 1);
    return true;
}

// The record of the key: the kept index first (when it still names the key and, for
// pictures, holds one), then the search, which refreshes it (-1 on a miss).
template <class RECORD, class AT, class FIND, class USABLE>
RECORD* look_up(const char* name, const char* prefix, int32_t* kept, int32_t count, AT at, FIND find, USABLE usable)
{
    char key[key_size];
    if (!name || !compose(key, name, prefix))
    {
        if (kept && name)
            *kept = -1;
        return nullptr;
    }
    if (kept && *kept >= 0 && *kept < count)
    {
        RECORD* record = at(*kept);
        const char* record_name = record ? record->get_name() : nullptr;
        if (record && usable(record) && std::strcmp(record_name ? record_name : "", key) == 0)
            return record;
    }
    return find(key, kept);
}

template <class RECORD> bool any_record(const RECORD*)
{
    return true;
}
} // namespace

GUI_SKIN& get_gui_skin()
{
    if (!the_skin)
        the_skin = new GUI_SKIN();
    return *the_skin;
}

void reset_gui_skin()
{
    skin_folder_is_writable = can_write_folder;
    delete the_skin;
    the_skin = nullptr;
}

GUI_SKIN::~GUI_SKIN()
{
    delete app_info;
}

WM_PTM_APP_INFO& GUI_SKIN::get_app_info()
{
    if (!app_info)
        app_info = new WM_PTM_APP_INFO();
    return *app_info;
}

bool GUI_SKIN::find_skin_bin_folder(const FOLDER& skin_folder, const char* skin_name, bool create, FOLDER* out)
{
    if (skin_folder_is_writable(skin_folder))
    {
        *out = skin_folder;
        return true;
    }
    // A skin folder we may not write would be compiled at every start.
    FOLDER user;
    if (!user.set("$USERDATA", create) || !user.enter("skins", create) || !user.enter(skin_name, create))
        return false;
    *out = user;
    return true;
}

bool GUI_SKIN::load(const char* skin_name, CONFIG_FILE* app_config, bool force_rebuild,
                    WM_SKIN_PROGRESS_HOOK progress, void* progress_argument)
{
    if (!skin_name || !*skin_name)
        return false;
    FOLDER skin_folder;
    // enter() takes one plain folder name only, so a skin name can never lead outside.
    if (!skin_folder.set("$APPDATA") || !skin_folder.enter("skins") || !skin_folder.enter(skin_name))
        return false;

    loaded = false;
    WM_PTM_APP_INFO& skin = get_app_info();
    skin.clear();

    CONFIG_FILE defaults;
    static_cast<FOLDER&>(defaults) = skin_folder;
    defaults.init(defaults_name, false);
    int32_t version = 1;
    char value[CONFIG_VALUE_LIMIT + 1];
    if (!defaults.get_value(defaults, "skin_version", value))
        defaults.set_number(defaults, "skin_version", 1, false);
    else
        defaults.get_number(defaults, "skin_version", &version, false);

    int32_t recorded = -1;
    if (app_config && !app_config->get_number(*app_config, skin_name, &recorded, false))
        recorded = -1;

    skin_progress_hook = progress;
    skin_progress_argument = progress_argument;

    FOLDER bin_folder;
    bool read = false;
    if (!force_rebuild && recorded == version && find_skin_bin_folder(skin_folder, skin_name, false, &bin_folder))
        read = skin.read_file(bin_folder, skin_bin_name);
    if (!read)
    {
        skin.clear();
        skin.compile(skin_folder);
        // The version is recorded only once the cache exists, or the next start would
        // trust a skin.bin that was never written.
        if (find_skin_bin_folder(skin_folder, skin_name, true, &bin_folder) &&
            skin.write_file(bin_folder, skin_bin_name, true) && app_config)
            app_config->set_number(*app_config, skin_name, version, false);
    }
    loaded = true;

    if (IMAGE* screen = get_screen_image(0))
    {
        // The skin names the screen's text font; a name it does not have gives 255, as
        // every font look-up does.
        if (defaults.get_value(defaults, "font_name", value))
            screen->set_default_font_id(static_cast<int8_t>(get_font(value)));
        int16_t width = screen->get_default_glyph_width();
        int16_t height = screen->get_default_glyph_height();
        int16_t size = 0;
        if (defaults.get_short(defaults, "font_x_sz", &size, false) && size > 0)
            width = size;
        if (defaults.get_short(defaults, "font_y_sz", &size, false) && size > 0)
            height = size;
        screen->set_default_glyph_size(width, height);
    }
    name = skin_name;
    skin_progress_hook = nullptr;
    skin_progress_argument = nullptr;
    return true;
}

const WM_STYLE_SET& GUI_SKIN::get_style_set(const char* name_text, const char* prefix, int32_t* kept)
{
    static const WM_STYLE_SET default_style;
    WM_PTM_APP_INFO& skin = get_app_info();
    const WM_STYLE_SET* found = look_up<WM_STYLE_SET>(
        name_text, prefix, kept, skin.get_style_set_count(), [&](int32_t i) { return skin.get_style_set(i); },
        [&](const char* n, int32_t* index) { return skin.find_style_set(n, index); }, any_record<WM_STYLE_SET>);
    return found ? *found : default_style;
}

uint8_t GUI_SKIN::get_font(const char* name_text, const char* prefix, int32_t* kept)
{
    WM_PTM_APP_INFO& skin = get_app_info();
    const WM_PTM_FONT_INFO* found = look_up<WM_PTM_FONT_INFO>(
        name_text, prefix, kept, skin.get_font_count(), [&](int32_t i) { return skin.get_font(i); },
        [&](const char* n, int32_t* index) { return skin.find_font(n, index); }, any_record<WM_PTM_FONT_INFO>);
    return found ? found->font_id : 255;
}

COLOUR GUI_SKIN::get_colour(const char* name_text, const char* prefix, int32_t* kept)
{
    WM_PTM_APP_INFO& skin = get_app_info();
    const WM_PTM_COLOUR_INFO* found = look_up<WM_PTM_COLOUR_INFO>(
        name_text, prefix, kept, skin.get_colour_count(), [&](int32_t i) { return skin.get_colour(i); },
        [&](const char* n, int32_t* index) { return skin.find_colour(n, index); }, any_record<WM_PTM_COLOUR_INFO>);
    return found ? found->colour : 0;
}

const IMAGE* GUI_SKIN::get_image(const char* name_text, const char* prefix, int32_t* kept)
{
    static const IMAGE empty_image;
    WM_PTM_APP_INFO& skin = get_app_info();
    const WM_PTM_IMAGE_INFO* found = look_up<WM_PTM_IMAGE_INFO>(
        name_text, prefix, kept, skin.get_image_count(), [&](int32_t i) { return skin.get_image(i); },
        [&](const char* n, int32_t* index) { return skin.find_image(n, index); },
        [](const WM_PTM_IMAGE_INFO* record) { return record->get_image() != nullptr; });
    return found && found->get_image() ? found->get_image() : &empty_image;
}

int32_t GUI_SKIN::get_constant(const char* name_text, const char* prefix, int16_t* kept)
{
    WM_PTM_APP_INFO& skin = get_app_info();
    int32_t index = kept ? *kept : -1;
    const WM_PTM_CONSTANT_INFO* found = look_up<WM_PTM_CONSTANT_INFO>(
        name_text, prefix, &index, skin.get_constant_count(), [&](int32_t i) { return skin.get_constant(i); },
        [&](const char* n, int32_t* out) { return skin.find_constant(n, out); }, any_record<WM_PTM_CONSTANT_INFO>);
    if (!found)
        return 0;
    if (kept)
        *kept = static_cast<int16_t>(index);
    return found->value;
}
