#include "dialogs/application/select_file_dialog.h"

#include <cstdio>
#include <cstring>

#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "platform/desktop.h"
#include "platform/drive_list.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"

ENTER_TEXT_DIALOG* SELECT_FILE_DIALOG::new_folder_dialog = nullptr;
std::string SELECT_FILE_DIALOG::last_box_title;

namespace select_file_dialog_impl
{
enum : int32_t
{
    COMMAND_BUTTON = 0,
    COMMAND_CREATE = 10,
    COMMAND_CANCEL_FOLDER = 11,
    COMMAND_BOX_OK = 12,
    COMMAND_FAVORITE = 50,
    COMMAND_FAVORITE_LAST = 99,
    COMMAND_ROW = 100,
    COMMAND_ROW_LAST = 19999,
    COMMAND_DRIVE_MENU = 20000,
};
constexpr int32_t STORED_FAVORITES = 10;
constexpr int32_t RECENT_KEYS = 5;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

std::string drive_caption(int16_t index)
{
    std::string name = get_drive_list_entry_name(index) != nullptr ? get_drive_list_entry_name(index) : "";
    if (!name.empty() && (name.back() == '/' || name.back() == '\\'))
        name.pop_back();
    return "[ " + name + " ]";
}

std::string expression_of(const FOLDER& folder)
{
    char buffer[FOLDER_PATH_SIZE] = {};
    folder.make_path_expression(buffer);
    return buffer;
}

bool ends_with_no_case(const std::string& name, const std::string& ending)
{
    if (name.size() <= ending.size())
        return false;
    return compare_no_case(name.c_str() + name.size() - ending.size(), ending.c_str()) == 0;
}

WM_RESULT_CODE chooser_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    return SELECT_FILE_DIALOG::handle_callback(object, dialog, command);
}

// The favourites file: $USERDATA/config/favorite_paths, read from the file each time.
bool open_favorites(CONFIG_FILE& file)
{
    if (!file.set("$USERDATA"))
        return false;
    if (!file.enter("config", true))
        return false;
    file.init("favorite_paths", false);
    return true;
}
} // namespace select_file_dialog_impl

namespace sfd = select_file_dialog_impl;

bool SELECT_FILE_DIALOG::is_image_name(const char* name)
{
    const std::string text = name != nullptr ? name : "";
    return sfd::ends_with_no_case(text, ".png") || sfd::ends_with_no_case(text, ".jpg") ||
           sfd::ends_with_no_case(text, ".pcx");
}

std::string SELECT_FILE_DIALOG::make_selected_path(const char* name, const char* extension,
                                                   SELECT_FILE_MODE mode)
{
    if ((mode & SELECT_FILE_FOLDER_MODE) != 0)
        return "";
    std::string path = name != nullptr ? name : "";
    const std::string ext = extension != nullptr ? extension : "";
    if (!path.empty() && !ext.empty() && !sfd::ends_with_no_case(path, ext))
        path += ext;
    // The result has 255 characters at most; a longer one is no name at all.
    if (path.size() > 255)
        return "";
    return path;
}

bool SELECT_FILE_DIALOG::is_acceptable_folder_name(const char* name)
{
    if (name == nullptr || name[0] == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    for (const char* c = name; *c != 0; ++c)
        if (*c == '/' || *c == '\\' || static_cast<unsigned char>(*c) < 32 || *c == 127)
            return false;
    return true;
}

bool SELECT_FILE_DIALOG::shorten_path_once(std::string& text)
{
    size_t anchor = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '/')
            continue;
        if (anchor != std::string::npos && i > anchor + 4)
        {
            text.replace(anchor + 1, i - anchor, ".../");
            return true;
        }
        anchor = i;
    }
    return false;
}

SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(GUI_SKIN* skin, const char* title, const FOLDER& start,
                                       const char* initial_name, SELECT_FILE_MODE mode, const char* extension,
                                       CONFIG_FILE* recent_paths, const char* key,
                                       const DIALOG_BUTTON_SPEC* buttons, int32_t button_count,
                                       const FAVORITE_FOLDER* fixed, int32_t fixed_count)
    : DIALOG_BASE(skin, -1, -1, static_cast<int16_t>(skin->get_constant("SELECT_FILE_DIALOG_WIDTH")), 600,
                  title, buttons, button_count, false)
{
    current_folder = start;
    start_folder = start;
    scan_folder = start;
    selected_name = initial_name != nullptr ? initial_name : "";
    if (selected_name.size() > 255)
        selected_name.resize(255);
    default_extension = extension != nullptr ? extension : "";
    flags = mode;
    recent_paths_file = recent_paths;
    recent_key = key != nullptr && key[0] != 0 ? std::string(key) + "_RECENT_PATH" : "RECENT_PATH";
    for (int32_t i = 0; fixed != nullptr && i < fixed_count; ++i)
    {
        FAVORITE_FOLDER f;
        f.folder = fixed[i].folder;
        std::snprintf(f.caption, sizeof f.caption, "%s", fixed[i].caption);
        f.is_standard = true;
        f.separator_before = fixed[i].separator_before;
        favorites.push_back(f);
    }
    fixed_favorite_count = static_cast<int32_t>(favorites.size());
    setup();
}

SELECT_FILE_DIALOG::~SELECT_FILE_DIALOG()
{
    if (current_dialog == this)
        current_dialog = nullptr;
}

void SELECT_FILE_DIALOG::add_row(WM_SCREEN_OBJECT* row)
{
    if (grid->set_cell(0, listed_rows, row) == nullptr)
    {
        delete row;
        return;
    }
    ++listed_rows;
}

bool SELECT_FILE_DIALOG::setup()
{
    visited_folders.clear();
    drives_view = false;
    remember_folder = true;
    keep_scroll = false;
    visited_position = 0;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    const int16_t H = client != nullptr ? client->height : height;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t ch = static_cast<int16_t>(skin.get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"));
    const WM_STYLE_SET& background = skin.get_style_set("DIALOG_BACKGROUND");
    const int16_t xs = background.x_spacing;
    const int16_t ys = background.y_spacing;
    const int16_t v = static_cast<int16_t>(H - 3 * (ch + ys) - 1);
    exact_match = false;
    refresh_needed = false;
    clear_name = false;
    if (recent_paths_file != nullptr && (flags & SELECT_FILE_RESTORE_LAST_FOLDER) != 0)
    {
        char value[CONFIG_VALUE_LIMIT + 1] = {};
        const std::string key = recent_key + "_0";
        if (recent_paths_file->get_value(*recent_paths_file, key.c_str(), value))
        {
            FOLDER restored;
            if (restored.set_from_path(value, false))
                current_folder = restored;
        }
    }
    // Bottom row.
    const int16_t bottom_y = static_cast<int16_t>(H - ch - 1);
    if ((flags & SELECT_FILE_SAVE_MODE) != 0)
    {
        auto* label = new WM_SCRIPT(0, bottom_y, -1, static_cast<int16_t>(bottom_y + ch - 1),
                                    sfd::style("DIALOG_LABEL"), "Enter file name:");
        add_object(label, true);
        const int16_t x = static_cast<int16_t>(label->width + xs);
        name_edit = new WM_TEXT_EDIT(x, bottom_y, static_cast<int16_t>(W - x), 255, selected_name.c_str(),
                                     sfd::style("DIALOG_TEXT_EDIT"), sfd::chooser_callback,
                                     reinterpret_cast<intptr_t>(this), sfd::COMMAND_BUTTON);
        add_object(name_edit, true);
    }
    else
    {
        info_label = new WM_SCRIPT(0, bottom_y, static_cast<int16_t>(W - 1),
                                   static_cast<int16_t>(bottom_y + ch - 1), sfd::style("DIALOG_LABEL"), "");
        add_object(info_label, true);
    }
    // Button row.
    int16_t x = 0;
    auto button = [&](const char* caption)
    {
        auto* b = new WM_BUTTON(x, 0, -1, static_cast<int16_t>(ch - 1), sfd::style("DIALOG_BUTTON_NORMAL"),
                                caption, nullptr, sfd::chooser_callback, reinterpret_cast<intptr_t>(this),
                                sfd::COMMAND_BUTTON, WM_CLICK_RELEASE);
        add_object(b, true);
        x = static_cast<int16_t>(b->x - get_container()->x + b->width + xs);
        return b;
    };
    auto menu = [&](const char* caption, bool arrow)
    {
        auto* m =
            new WM_MENU(x, 0, -1, static_cast<int16_t>(ch - 1), caption, WM_MENU_BELOW,
                        sfd::style("DIALOG_BUTTON_NORMAL_MENU"), sfd::style("DIALOG_MENU_POPUP"),
                        &sfd::style("DIALOG_MENU_ITEM"), &sfd::style("DIALOG_MENU_ITEM_ALTERNATE"),
                        &sfd::style("DIALOG_MENU_SEPARATOR"), &sfd::style("DIALOG_MENU_SCROLL_UP"),
                        &sfd::style("DIALOG_MENU_SCROLL_DOWN"), nullptr, &sfd::style("DIALOG_MENU_ITEM"));
        if (arrow)
            if (const IMAGE* image = skin.get_image("MENU_ARROW_DOWN"))
                m->icon.copy_from(*image);
        add_object(m, true);
        x = static_cast<int16_t>(m->x - get_container()->x + m->width + xs);
        return m;
    };
    up_button = button("Up");
    previous_button = button("Previous");
    next_button = button("Next");
    favorites_menu = menu("Favorites", true);
    create_button = button("Create folder");
    open_button = button("Open");
    drives_menu = menu("Drives", false);
    // A menu entry hands its callback its two words as they are set; the chooser's
    // callback reads the first as the chooser and the second as the command, as its
    // buttons do.
    auto owned_by_chooser = [this](WM_BUTTON* entry, int32_t command)
    {
        if (entry == nullptr)
            return;
        entry->user_data_1 = reinterpret_cast<intptr_t>(this);
        entry->user_data_2 = command;
    };
    for (int16_t i = 0; i < get_drive_list_count(); ++i)
        owned_by_chooser(drives_menu->add_command(sfd::drive_caption(i).c_str(), sfd::chooser_callback,
                                                  sfd::COMMAND_DRIVE_MENU + i, 0, false),
                         sfd::COMMAND_DRIVE_MENU + i);
    // Favourites: the caller's, then the stored ones.
    CONFIG_FILE stored;
    if (sfd::open_favorites(stored))
        for (int32_t n = 0; n < sfd::STORED_FAVORITES; ++n)
        {
            char key[24];
            std::snprintf(key, sizeof key, "path_%d", n);
            char value[CONFIG_VALUE_LIMIT + 1] = {};
            if (!stored.get_value(stored, key, value))
                continue;
            FAVORITE_FOLDER f;
            if (!f.folder.set_from_path(value, false))
                continue;
            std::snprintf(f.caption, sizeof f.caption, "%s", f.folder.get_path());
            favorites.push_back(f);
        }
    for (size_t i = 0; i < favorites.size(); ++i)
    {
        const bool separator = favorites[i].separator_before ||
                               (fixed_favorite_count > 0 && static_cast<int32_t>(i) == fixed_favorite_count);
        owned_by_chooser(favorites_menu->add_command(favorites[i].caption, sfd::chooser_callback,
                                                     sfd::COMMAND_FAVORITE + static_cast<int32_t>(i), 0,
                                                     separator),
                         sfd::COMMAND_FAVORITE + static_cast<int32_t>(i));
    }
    grid_left = 0;
    grid_top = static_cast<int16_t>(2 * (ch + ys));
    visible_rows = static_cast<int16_t>(ch > 0 ? v / ch : 0);
    grid_right = static_cast<int16_t>(W - 1);
    grid_bottom = static_cast<int16_t>(grid_top + visible_rows * ch);
    update_positive_button();
    refresh();
    return true;
}

void SELECT_FILE_DIALOG::update_positive_button()
{
    const std::string chosen = make_selected_path(selected_name.c_str(), default_extension.c_str(), 0);
    const bool on =
        (flags & SELECT_FILE_FOLDER_MODE) != 0 ||
        (!selected_name.empty() && !chosen.empty() && ((flags & SELECT_FILE_SAVE_MODE) != 0 || exact_match));
    set_button_enabled(DIALOG_BUTTON_POSITIVE, on);
}

void SELECT_FILE_DIALOG::make_path_label()
{
    if (path_label != nullptr)
    {
        remove_object(path_label, true, true);
        path_label = nullptr;
    }
    std::string text;
    if (!drives_view)
    {
        text = current_folder.get_path();
        for (char& c : text)
            if (c == '\\' || c == ':')
                c = '/';
    }
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    const int16_t ch = static_cast<int16_t>(get_gui_skin().get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"));
    const int16_t ys = get_gui_skin().get_style_set("DIALOG_BACKGROUND").y_spacing;
    const WM_STYLE_SET& label_style = sfd::style("DIALOG_LABEL_LEFT_ALIGNED");
    int16_t text_width = 0, text_height = 0;
    label_style.get_text_size(text.c_str(), &text_width, &text_height);
    while (text_width > W && !text.empty() && shorten_path_once(text))
        label_style.get_text_size(text.c_str(), &text_width, &text_height);
    path_label = new WM_SCRIPT(0, static_cast<int16_t>(ch + ys), static_cast<int16_t>(W - 1),
                               static_cast<int16_t>(2 * ch + ys - 1), label_style, text.c_str());
    add_object(path_label, true);
}

void SELECT_FILE_DIALOG::list_folder()
{
    entries.clear();
    const WM_STYLE_SET& item = sfd::style("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& greyed = sfd::style("DIALOG_LIST_ITEM_GREYED_OUT");
    const WM_STYLE_SET& highlighted = sfd::style("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const auto owner = reinterpret_cast<intptr_t>(this);
    // Whether the entry has a row in this pass (0 folders, 1 files).
    auto listable = [&](const FOLDER_SCAN_ENTRY& e, int pass)
    {
        if (e.info.is_folder != (pass == 0))
            return false;
        return pass == 0 || (flags & SELECT_FILE_IMAGES_ONLY) == 0 || is_image_name(e.name);
    };
    // One scan of the folder (sorted, hidden names left out), split into its folders and
    // its listable files: the folders' rows come first, then the files'.
    struct FOUND
    {
        std::string name;
        FILE_INFO info;
    };
    std::vector<FOUND> found[2];
    if (FOLDER_SCAN* scan = scan_folder.begin_scan(nullptr, false, FOLDER_MATCH_END, false))
    {
        FOLDER_SCAN_ENTRY e;
        while (scan->get_next_entry(&e))
        {
            const int pass = e.info.is_folder ? 0 : 1;
            if (!listable(e, pass))
                continue;
            found[pass].push_back(FOUND{e.name != nullptr ? e.name : "", e.info});
        }
        scan->destroy();
    }
    const bool more = found[0].size() + found[1].size() > static_cast<size_t>(SELECT_FILE_ROW_LIMIT);
    for (int pass = 0; pass < 2; ++pass)
        for (const FOUND& one : found[pass])
        {
            if (static_cast<int32_t>(entries.size()) >= SELECT_FILE_ROW_LIMIT)
                break;
            const std::string& name = one.name;
            const FILE_INFO& info = one.info;
            const int32_t command = sfd::COMMAND_ROW + static_cast<int32_t>(entries.size());
            FILE_LIST_ENTRY entry;
            entry.folder = scan_folder;
            entry.name = name;
            entry.is_folder = pass == 0;
            entry.info = info;
            entries.push_back(std::move(entry));
            if (pass == 0)
            {
                const std::string caption = "/" + name;
                add_row(new WM_BUTTON(0, 0, -1, -1, item, caption.c_str(), nullptr, sfd::chooser_callback,
                                      owner, command, WM_CLICK_RELEASE));
                continue;
            }
            const WM_STYLE_SET* look = &item;
            bool chosen = false;
            if ((flags & SELECT_FILE_SAVE_MODE) != 0)
                look = &greyed;
            else if ((flags & SELECT_FILE_FOLDER_MODE) != 0)
            {
                look = &greyed;
                chosen = name == selected_name;
            }
            else if ((flags & SELECT_FILE_FIXED_FILE_NAME) != 0 &&
                     compare_no_case(name.c_str(), default_extension.c_str()) != 0)
            {
                look = &greyed;
                chosen = name == selected_name;
            }
            else if (name == selected_name)
            {
                look = &highlighted;
                exact_match = true;
                chosen = true;
            }
            if (chosen && info_label != nullptr)
            {
                char text[600];
                std::snprintf(text, sizeof text, "\"%s\", Size: %s, Date: %s", name.c_str(),
                              format_byte_size(info), get_file_time_text(info));
                info_label->set_string_and_fit(text, false);
            }
            add_row(new WM_BUTTON(0, 0, -1, -1, *look, name.c_str(), nullptr, sfd::chooser_callback, owner,
                                  command, WM_CLICK_RELEASE));
        }
    if (more)
    {
        add_row(new WM_SCRIPT(
            0, 0, -1, -1, highlighted,
            "...only 1000 files are being displayed. This directory contains more than 1000 files."));
        note_row_shown = true;
    }
}

void SELECT_FILE_DIALOG::refresh()
{
    exact_match = false;
    if (remember_folder)
        visited_folders.push_back(current_folder);
    remember_folder = true;
    make_path_label();
    if (info_label != nullptr)
        info_label->set_string_and_fit("", false);
    int32_t scroll = -1;
    if (grid != nullptr)
    {
        if (keep_scroll)
            scroll = grid->get_offset();
        remove_object(grid, true, true);
        grid = nullptr;
    }
    keep_scroll = false;
    const int16_t widths[1] = {static_cast<int16_t>(grid_right - grid_left + 1)};
    const int16_t row_height =
        static_cast<int16_t>(get_gui_skin().get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"));
    grid = new WM_GRID(grid_left, grid_top, grid_right, grid_bottom, row_height, 1, widths,
                       sfd::style("DIALOG_LIST_GRID"), sfd::style("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    add_object(grid, true);
    scan_folder = current_folder;
    listed_rows = 0;
    note_row_shown = false;
    if (drives_view)
    {
        const auto owner = reinterpret_cast<intptr_t>(this);
        for (int16_t i = 0; i < get_drive_list_count(); ++i)
            add_row(new WM_BUTTON(0, 0, -1, -1, sfd::style("DIALOG_LIST_ITEM"), sfd::drive_caption(i).c_str(),
                                  nullptr, sfd::chooser_callback, owner, -1 - i, WM_CLICK_RELEASE));
    }
    else
        list_folder();
    if (scroll >= 0)
        grid->scroll.set_value(grid->scroll.get_maximum() - scroll);
    grid->update_visible_rows();
    update_positive_button();
}

WM_RESULT_CODE SELECT_FILE_DIALOG::monitor()
{
    if (clear_name)
    {
        clear_name = false;
        if ((flags & SELECT_FILE_SAVE_MODE) == 0)
            selected_name.clear();
    }
    if (refresh_needed)
    {
        refresh_needed = false;
        refresh();
    }
    return DIALOG_BASE::monitor();
}

const char* SELECT_FILE_DIALOG::get_selected_path(TEMP_STRING_RING* ring) const
{
    char* out = ring != nullptr ? ring->get_buffer(256) : nullptr;
    static char fallback[256];
    if (out == nullptr)
        out = fallback;
    const std::string path = make_selected_path(selected_name.c_str(), default_extension.c_str(), flags);
    std::snprintf(out, 256, "%s", path.c_str());
    return out;
}

void SELECT_FILE_DIALOG::store_selected_path()
{
    const std::string expression = sfd::expression_of(current_folder);
    if (recent_paths_file != nullptr)
    {
        CONFIG_FILE& file = *recent_paths_file;
        std::string values[sfd::RECENT_KEYS];
        bool present[sfd::RECENT_KEYS] = {};
        for (int32_t n = 0; n < sfd::RECENT_KEYS; ++n)
        {
            char key[300];
            std::snprintf(key, sizeof key, "%s_%d", recent_key.c_str(), n);
            char value[CONFIG_VALUE_LIMIT + 1] = {};
            present[n] = file.get_value(file, key, value);
            values[n] = value;
        }
        int32_t p = sfd::RECENT_KEYS - 1;
        for (int32_t n = 0; n < sfd::RECENT_KEYS; ++n)
            if (!present[n] || compare_no_case(values[n].c_str(), expression.c_str()) == 0)
            {
                p = n;
                break;
            }
        if (!(present[0] && compare_no_case(values[0].c_str(), expression.c_str()) == 0))
        {
            for (int32_t n = p - 1; n >= 0; --n)
                if (present[n])
                {
                    char key[300];
                    std::snprintf(key, sizeof key, "%s_%d", recent_key.c_str(), n + 1);
                    file.set_value(file, key, values[n].c_str());
                }
            char key[300];
            std::snprintf(key, sizeof key, "%s_0", recent_key.c_str());
            file.set_value(file, key, expression.c_str());
        }
    }
    for (int32_t i = fixed_favorite_count; i < static_cast<int32_t>(favorites.size()); ++i)
        if (favorites[static_cast<size_t>(i)].folder.is_same_folder(current_folder))
            return;
    CONFIG_FILE stored;
    if (!sfd::open_favorites(stored))
        return;
    stored.set_value(stored, "path_0", expression.c_str());
    int32_t n = 1;
    for (int32_t i = fixed_favorite_count;
         i < static_cast<int32_t>(favorites.size()) && n < sfd::STORED_FAVORITES; ++i, ++n)
    {
        char key[24];
        std::snprintf(key, sizeof key, "path_%d", n);
        stored.set_value(stored, key, sfd::expression_of(favorites[static_cast<size_t>(i)].folder).c_str());
    }
}

void SELECT_FILE_DIALOG::open_box(const char* title, const char* text)
{
    DIALOG_BUTTON_SPEC ok;
    ok.caption = "Ok";
    ok.user_data_1 = reinterpret_cast<intptr_t>(this);
    ok.user_data_2 = sfd::COMMAND_BOX_OK;
    ok.kind = DIALOG_BUTTON_POSITIVE;
    ok.callback = sfd::chooser_callback;
    auto* box = new MESSAGE_BOX(&get_gui_skin(), title, text, &ok, 1);
    last_box_title = title;
    add_top_level_object(box, false);
}

WM_RESULT_CODE SELECT_FILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner,
                                                   intptr_t command_word)
{
    auto* d = reinterpret_cast<SELECT_FILE_DIALOG*>(owner);
    if (object == nullptr || d == nullptr)
        return WM_RESULT_NOTHING;
    const int32_t command = static_cast<int32_t>(command_word);
    if (object == d->name_edit && d->name_edit != nullptr)
    {
        d->selected_name = d->name_edit->text.c_str();
        d->update_positive_button();
        return WM_RESULT_NOTHING;
    }
    if (command == sfd::COMMAND_BUTTON)
    {
        if (object == d->create_button)
        {
            DIALOG_BUTTON_SPEC buttons[2];
            buttons[0] = {
                "Cancel", owner, sfd::COMMAND_CANCEL_FOLDER, DIALOG_BUTTON_CANCEL, sfd::chooser_callback,
                0,        0};
            buttons[1] = {"Create", owner, sfd::COMMAND_CREATE, DIALOG_BUTTON_POSITIVE, sfd::chooser_callback,
                          0,        0};
            new_folder_dialog = new ENTER_TEXT_DIALOG(&get_gui_skin(), "New Folder", "Folder Name", nullptr,
                                                      "", 255, 0, buttons, 2, 0);
            d->add_top_level_object(new_folder_dialog, false);
        }
        else if (object == d->previous_button || object == d->next_button)
        {
            const int32_t count = static_cast<int32_t>(d->visited_folders.size());
            if (count == 0)
                return WM_RESULT_NOTHING;
            int32_t p = d->visited_position + (object == d->next_button ? 1 : -1);
            if (p < 0)
                p = count - 1;
            if (p >= count)
                p = 0;
            d->visited_position = p;
            d->current_folder = d->visited_folders[static_cast<size_t>(p)];
            d->remember_folder = false;
            d->refresh_needed = true;
        }
        else if (object == d->up_button)
        {
            if (!d->current_folder.go_to_parent())
                d->drives_view = true;
            d->refresh_needed = true;
        }
        else if (object == d->open_button)
            open_document(&d->current_folder, d->selected_name.empty() ? nullptr : d->selected_name.c_str());
        return WM_RESULT_NOTHING;
    }
    if (command >= sfd::COMMAND_FAVORITE && command <= sfd::COMMAND_FAVORITE_LAST)
    {
        const size_t i = static_cast<size_t>(command - sfd::COMMAND_FAVORITE);
        if (i >= d->favorites.size())
            return WM_RESULT_NOTHING;
        d->current_folder = d->favorites[i].folder;
        d->clear_name = d->remember_folder = d->refresh_needed = true;
        d->drives_view = false;
        return WM_RESULT_NOTHING;
    }
    if (command >= sfd::COMMAND_ROW && command <= sfd::COMMAND_ROW_LAST)
    {
        const size_t i = static_cast<size_t>(command - sfd::COMMAND_ROW);
        if (i >= d->entries.size())
            return WM_RESULT_NOTHING;
        const FILE_LIST_ENTRY& entry = d->entries[i];
        if (entry.is_folder)
        {
            d->current_folder = entry.folder;
            if (!d->current_folder.enter(entry.name.c_str(), false))
                d->current_folder = d->start_folder;
            d->clear_name = d->remember_folder = d->refresh_needed = true;
            return WM_RESULT_NOTHING;
        }
        if ((d->flags & SELECT_FILE_FOLDER_MODE) != 0)
            return WM_RESULT_NOTHING;
        d->selected_name = entry.name;
        if (d->name_edit != nullptr)
            d->name_edit->set_text(entry.name.c_str());
        d->keep_scroll = true;
        d->remember_folder = false;
        d->refresh_needed = true;
        return WM_RESULT_NOTHING;
    }
    if (command >= sfd::COMMAND_DRIVE_MENU || command < 0)
    {
        const int16_t i =
            static_cast<int16_t>(command < 0 ? -1 - command : command - sfd::COMMAND_DRIVE_MENU);
        if (get_drive_list_entry_path(&d->current_folder, i))
            d->drives_view = false;
        else
        {
            d->drives_view = true;
            d->current_folder = d->start_folder;
        }
        d->clear_name = d->refresh_needed = true;
        return WM_RESULT_NOTHING;
    }
    if (command == sfd::COMMAND_CREATE)
    {
        const char* name = new_folder_dialog != nullptr ? new_folder_dialog->get_text() : "";
        char text[400];
        if (!is_acceptable_folder_name(name))
        {
            std::snprintf(text, sizeof text, "The folder '%s' could not be created in this location.", name);
            d->open_box("Unable To Create Folder", text);
            return WM_RESULT_NOTHING;
        }
        FOLDER probe = d->current_folder;
        if (probe.enter(name, false))
        {
            std::snprintf(text, sizeof text, "The folder '%s' already exists in this location.", name);
            d->open_box("Folder Already Exists", text);
            return WM_RESULT_NOTHING;
        }
        FOLDER made = d->current_folder;
        if (!made.enter(name, true))
        {
            std::snprintf(text, sizeof text, "The folder '%s' could not be created in this location.", name);
            d->open_box("Unable To Create Folder", text);
            return WM_RESULT_NOTHING;
        }
        d->current_folder = made;
        d->refresh_needed = true;
        new_folder_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == sfd::COMMAND_CANCEL_FOLDER)
    {
        new_folder_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == sfd::COMMAND_BOX_OK)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    return WM_RESULT_NOTHING;
}
