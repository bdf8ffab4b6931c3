// Compiling a skin folder into the skin database.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_ptm_font_info.h"
#include "gui/core/wm_ptm_image_info.h"
#include "platform/folder_scan.h"
#include "platform/image_cache.h"

namespace
{
// The folder whose files are being read; image and font records take it as theirs.
FOLDER current_scan_folder;
// Only the outermost font scan sorts and loads the fonts.
bool load_fonts_after_scan = true;
// Style-set files are written back in normal form during this scan.
bool rewrite_style_sets = false;

// Saves the current scan folder and makes another one current for one scope.
class SCAN_FOLDER_SCOPE
{
  public:
    explicit SCAN_FOLDER_SCOPE(const FOLDER& folder) : saved(current_scan_folder) { current_scan_folder = folder; }
    ~SCAN_FOLDER_SCOPE() { current_scan_folder = saved; }
    SCAN_FOLDER_SCOPE(const SCAN_FOLDER_SCOPE&) = delete;
    SCAN_FOLDER_SCOPE& operator=(const SCAN_FOLDER_SCOPE&) = delete;

  private:
    FOLDER saved;
};

// Calls visit (folder, entry name, is_folder) for every entry whose name ends with the
// extension and for every sub-folder, in alphabetical order. Linked folders are not
// followed, so a link loop cannot make the scan endless.
template <class VISIT> void for_each_skin_entry(const FOLDER& folder, const char* extension, VISIT visit)
{
    FOLDER_SCAN* scan = folder.begin_scan(extension, true, FOLDER_MATCH_END, false);
    if (!scan)
        return;
    FOLDER_SCAN_ENTRY entry;
    while (scan->get_next_entry(&entry))
    {
        if (entry.info.is_folder && entry.info.is_link)
            continue;
        visit(entry.name, entry.info.is_folder);
    }
    scan->destroy();
}

int32_t read_decimal(const char* text)
{
    errno = 0;
    const long value = std::strtol(text ? text : "", nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

WM_PTM_APP_INFO* skin_of(intptr_t user_data)
{
    return reinterpret_cast<WM_PTM_APP_INFO*>(user_data);
}
} // namespace

void add_constant_entry(const char* key, const char* value, intptr_t skin)
{
    WM_PTM_APP_INFO* app = skin_of(skin);
    if (!app || !app->add_constant())
        return;
    WM_PTM_CONSTANT_INFO* record = app->get_constant(app->get_constant_count() - 1);
    record->set_name(key);
    record->value = read_decimal(value);
}

void add_colour_entry(const char* key, const char* value, intptr_t skin)
{
    WM_PTM_APP_INFO* app = skin_of(skin);
    if (!app || !app->add_colour())
        return;
    WM_PTM_COLOUR_INFO* record = app->get_colour(app->get_colour_count() - 1);
    record->set_name(key);
    parse_colour(&record->colour, value);
}

void add_image_entry(const char* key, const char* value, intptr_t skin)
{
    WM_PTM_APP_INFO* app = skin_of(skin);
    if (!app || !app->add_image())
        return;
    WM_PTM_IMAGE_INFO* record = app->get_image(app->get_image_count() - 1);
    record->set_name(key);
    char expression[FOLDER_PATH_SIZE] = {};
    current_scan_folder.make_path_expression(expression);
    record->set_folder(expression);
    record->set_file_name(value);
    record->load();
}

void WM_PTM_APP_INFO::compile(const FOLDER& skin_folder)
{
    // Fonts first: style-set files name them.
    FOLDER fonts_folder = skin_folder;
    if (fonts_folder.enter("fonts"))
    {
        scan_fonts(fonts_folder);
        sort_fonts();
    }
    else if (fonts_folder.set("$APPDATA") && fonts_folder.enter("fonts"))
    {
        scan_fonts(fonts_folder);
        sort_fonts();
    }

    // The new skin loads its pictures afresh from its files.
    style_set_image_load_mode = 1;
    get_image_cache().purge_idle();
    // Every style set asks for some two hundred state picture names, nearly all absent:
    // each picture folder is listed once and only names in its listing are opened.
    IMAGE_CACHE_LISTED_LOADING listed_loading;

    FOLDER sub = skin_folder;
    if (sub.enter("style_sets"))
    {
        scan_style_sets(sub, false);
        sort_style_sets();
    }
    sub = skin_folder;
    if (sub.enter("constants"))
    {
        scan_constants(sub);
        sort_constants();
    }
    sub = skin_folder;
    if (sub.enter("images"))
    {
        scan_images(sub);
        sort_images();
    }
    sub = skin_folder;
    if (sub.enter("colours"))
    {
        scan_colours(sub);
        sort_colours();
    }
}

void WM_PTM_APP_INFO::scan_config_files(const FOLDER& folder, void (*handler)(const char*, const char*, intptr_t))
{
    SCAN_FOLDER_SCOPE scope(folder);
    for_each_skin_entry(folder, ".cfg",
                        [&](const char* name, bool is_folder)
                        {
                            if (is_folder)
                            {
                                FOLDER sub = folder;
                                if (sub.enter(name))
                                    scan_config_files(sub, handler);
                                return;
                            }
                            call_skin_progress_hook();
                            CONFIG_FILE file;
                            static_cast<FOLDER&>(file) = folder;
                            file.init(name, true);
                            file.for_each_entry(file, handler, reinterpret_cast<intptr_t>(this));
                        });
}

void WM_PTM_APP_INFO::scan_constants(const FOLDER& folder)
{
    scan_config_files(folder, add_constant_entry);
}

void WM_PTM_APP_INFO::scan_images(const FOLDER& folder)
{
    scan_config_files(folder, add_image_entry);
}

void WM_PTM_APP_INFO::scan_colours(const FOLDER& folder)
{
    scan_config_files(folder, add_colour_entry);
}

void WM_PTM_APP_INFO::scan_style_sets(const FOLDER& folder, bool rewrite)
{
    const bool saved = rewrite_style_sets;
    rewrite_style_sets = rewrite;
    scan_style_set_folder(folder);
    rewrite_style_sets = saved;
}

void WM_PTM_APP_INFO::scan_style_set_folder(const FOLDER& folder)
{
    SCAN_FOLDER_SCOPE scope(folder);
    for_each_skin_entry(folder, ".ss",
                        [&](const char* name, bool is_folder)
                        {
                            if (is_folder)
                            {
                                FOLDER sub = folder;
                                if (sub.enter(name))
                                    scan_style_set_folder(sub);
                                return;
                            }
                            read_style_set_file(folder, name);
                        });
}

void WM_PTM_APP_INFO::read_style_set_file(const FOLDER& folder, const char* file_name)
{
    call_skin_progress_hook();
    if (!add_style_set())
        return;
    WM_STYLE_SET* style = style_sets.last();
    {
        CONFIG_FILE file;
        static_cast<FOLDER&>(file) = folder;
        file.init(file_name, true);
        // A set whose file fails part-way stays in the table with what was read.
        style->read_from_config_file(&file, font_id_of_name, this, folder);
    }
    if (!rewrite_style_sets)
        return;
    // The normal form goes to a temporary file first, so a failed write never costs
    // the skin author the original.
    char temporary[64];
    if (!folder.make_unique_file_name(temporary, sizeof(temporary), ".tmp") ||
        !folder.copy_file(file_name, folder, temporary))
        return;
    bool written = false;
    {
        CONFIG_FILE file;
        static_cast<FOLDER&>(file) = folder;
        file.init(temporary, true);
        written = style->write_to_config_file(&file, font_name_of_id, this, folder);
    }
    if (!written || !folder.rename_file(temporary, folder, file_name))
        folder.delete_file(temporary);
}

void WM_PTM_APP_INFO::scan_fonts(const FOLDER& folder)
{
    const bool outermost = load_fonts_after_scan;
    load_fonts_after_scan = false;
    {
        SCAN_FOLDER_SCOPE scope(folder);
        scan_font_folder(folder, ".ttf", true);
        // Sub-folders were scanned by the first pass, with both extensions.
        scan_font_folder(folder, ".otf", false);
    }
    load_fonts_after_scan = outermost;
    if (!outermost)
        return;
    // Sorted first, so the fonts take consecutive ids in name order.
    sort_fonts();
    for (int32_t i = 0; i < get_font_count(); ++i)
        get_font(i)->load();
}

void WM_PTM_APP_INFO::scan_font_folder(const FOLDER& folder, const char* extension, bool with_folders)
{
    for_each_skin_entry(folder, extension,
                        [&](const char* name, bool is_folder)
                        {
                            if (is_folder)
                            {
                                FOLDER sub = folder;
                                if (with_folders && sub.enter(name))
                                    scan_fonts(sub);
                                return;
                            }
                            call_skin_progress_hook();
                            if (!add_font())
                                return;
                            WM_PTM_FONT_INFO* font = fonts.last();
                            font->set_file_name(name);
                            const size_t length = std::strlen(name);
                            font->set_name(std::string(name, length > 4 ? length - 4 : 0).c_str());
                            char expression[FOLDER_PATH_SIZE] = {};
                            current_scan_folder.make_path_expression(expression);
                            font->set_folder(expression);
                        });
}
