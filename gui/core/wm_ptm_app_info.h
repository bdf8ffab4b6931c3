#pragma once
// WM_PTM_APP_INFO: the skin database. A settings block and five tables, each sorted by
// name, of style sets, fonts, colours, images and constants, filled by compiling a
// skin folder or by reading its compiled cache skin.bin. Widgets and pages find their
// looks here by name (through GUI_SKIN); look-ups are binary searches.
//
// A skin folder: defaults.cfg (skin_version, font_name, font_x_sz, font_y_sz), and
// the sub-folders fonts (.ttf, .otf; without it $APPDATA/fonts), style_sets (.ss),
// constants, images and colours (.cfg files of key = name, value = number, picture
// file name or colour text), each scanned recursively in alphabetical order.
//
// Exactly one exists at a time; a second is fatal (0x6C). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/wm_ptm_area_info.h"
#include "gui/core/wm_types.h"
#include "gui/core/wm_style_set.h"
#include "platform/data_device_client.h"
#include "platform/folder.h"
#include "platform/include/colour.h"

class DATA_DEVICE;
class WM_PAGE_MANAGER;
class WM_PTM_CONSTANT_INFO;
class WM_PTM_COLOUR_INFO;
class WM_PTM_FONT_INFO;
class WM_PTM_IMAGE_INFO;

// Version of skin.bin this program writes; newer files are refused.
constexpr int16_t WM_SKIN_FILE_VERSION = 16;

// The version of the skin.bin being read; record readers consult it.
extern int16_t skin_file_version;
// Called once per file a compile reads and at the stages of reading skin.bin, with
// skin_progress_argument; nothing when null. The skin loader sets both for one load.
typedef void (*WM_SKIN_PROGRESS_HOOK)(void* argument);
extern WM_SKIN_PROGRESS_HOOK skin_progress_hook;
extern void* skin_progress_argument;
void call_skin_progress_hook();

class WM_PTM_APP_INFO;
// Copies at most 255 bytes of text into the program-wide application-name buffer and
// points *out at it; answers out.
char** make_application_name(char** out, const char* text);
// Tests: the database and callback of the last start and the splash-shown flag cleared.
void reset_page_template_start();

// The one skin database while it exists (its constructor sets it); null otherwise.
extern WM_PTM_APP_INFO* current_page_tool_manager;

// Font resolvers handed to the style-set file reader and writer.
// The id of the skin's font of that name, -1 when it has none.
int font_id_of_name(const char* name, WM_PTM_APP_INFO* skin);
// The name of the first font whose id equals id (as 8 bits); null when none.
const char* font_name_of_id(int id, WM_PTM_APP_INFO* skin);

// Entry handlers of the configuration-file reader during a compile: each adds one
// record named key to the skin given as user data (a WM_PTM_APP_INFO pointer).
// Constants read the value as a decimal integer ("12px" is 12, "px" 0); colours through
// parse_colour; images take the value as a picture file in the current scan folder.
void add_constant_entry(const char* key, const char* value, intptr_t skin);
void add_image_entry(const char* key, const char* value, intptr_t skin);
void add_colour_entry(const char* key, const char* value, intptr_t skin);

// One name-sorted table of owned records.
template <class RECORD> class WM_PTM_TABLE
{
  public:
    WM_PTM_TABLE() = default;
    ~WM_PTM_TABLE() { reset(0); }
    WM_PTM_TABLE(const WM_PTM_TABLE&) = delete;
    WM_PTM_TABLE& operator=(const WM_PTM_TABLE&) = delete;

    // Appends a default record named pattern % (count + 1) when it has no name.
    bool add(const char* pattern);
    bool remove(int32_t index);
    // Empties the table, then n default records without names (false when they cannot
    // be made; the table is then empty).
    bool reset(int32_t n);
    // Byte-wise by name; a record without a name sorts as the empty text.
    void sort();
    // Binary search of a sorted table; index gets the position or -1.
    RECORD* find(const char* name, int32_t* index) const;

    int32_t count() const { return static_cast<int32_t>(records.size()); }
    RECORD* at(int32_t index) const
    {
        return index >= 0 && index < count() ? records[static_cast<size_t>(index)] : nullptr;
    }
    RECORD* last() const { return records.empty() ? nullptr : records.back(); }

  private:
    std::vector<RECORD*> records;
};

class WM_PTM_APP_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_APP_INFO();
    ~WM_PTM_APP_INFO();
    WM_PTM_APP_INFO(const WM_PTM_APP_INFO&) = delete;
    WM_PTM_APP_INFO& operator=(const WM_PTM_APP_INFO&) = delete;

    // ---- skin.bin ----
    // Writes the file in marker mode (first byte 0, little-endian): version 16, the
    // image-cache flag and, when with_cache, the image cache, then the database record.
    // False when anything could not be written.
    bool write_file(const FOLDER& folder, const char* file_name, bool with_cache);
    // Reads the file into the database (any byte order, versions up to 16), sorts the
    // tables and sets the loaded flag. Skin files come from users and add-ons: every
    // count and length is bounded by the bytes left, folders must end inside their
    // field, and any failure answers false with the database left empty.
    bool read_file(const FOLDER& folder, const char* file_name, bool* carried_cache = nullptr);
    // The database record: read by skin_file_version, written as version 16.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Hands the settings block to the toolkit; null and nothing changed when the
    // database is not loaded. Returns the linked page manager.
    WM_PAGE_MANAGER* apply_settings(WM_PAGE_MANAGER* manager);
    void set_name(const char* text) { application_name.assign(text ? text : ""); }
    const char* get_name() const { return application_name.empty() ? nullptr : application_name.c_str(); }

    // ---- compiling a skin folder ----
    // Empties every table and restores the settings' defaults.
    void clear();
    // The steps of a compile, in this order: fonts (the skin's fonts folder, else
    // $APPDATA/fonts), style sets, constants, images, colours; each table sorted.
    // A missing sub-folder leaves its table empty.
    void compile(const FOLDER& skin_folder);
    // Scans of one folder (recursive, alphabetical); they add records and leave
    // sorting to the caller, except that the outermost font scan sorts and loads fonts.
    void scan_fonts(const FOLDER& folder);
    // With rewrite, each style-set file read is written back in normal form (through
    // a temporary file renamed over it).
    void scan_style_sets(const FOLDER& folder, bool rewrite);
    void scan_constants(const FOLDER& folder);
    void scan_images(const FOLDER& folder);
    void scan_colours(const FOLDER& folder);

    // ---- tables ----
    bool add_style_set() { return style_sets.add("Style Set %d"); }
    bool add_font() { return fonts.add("Font %d"); }
    bool add_colour() { return colours.add("Colour %d"); }
    bool add_image() { return images.add("Image %d"); }
    bool add_constant() { return constants.add("Constant %d"); }
    bool remove_style_set(int32_t index) { return style_sets.remove(index); }
    bool remove_font(int32_t index) { return fonts.remove(index); }
    bool remove_colour(int32_t index) { return colours.remove(index); }
    bool remove_image(int32_t index) { return images.remove(index); }
    bool remove_constant(int32_t index) { return constants.remove(index); }
    bool reset_style_sets(int32_t n) { return style_sets.reset(n); }
    bool reset_fonts(int32_t n) { return fonts.reset(n); }
    bool reset_colours(int32_t n) { return colours.reset(n); }
    bool reset_images(int32_t n) { return images.reset(n); }
    bool reset_constants(int32_t n) { return constants.reset(n); }
    void sort_style_sets() { style_sets.sort(); }
    void sort_fonts() { fonts.sort(); }
    void sort_colours() { colours.sort(); }
    void sort_images() { images.sort(); }
    void sort_constants() { constants.sort(); }
    WM_STYLE_SET* find_style_set(const char* name, int32_t* index = nullptr) const
    {
        return style_sets.find(name, index);
    }
    WM_PTM_FONT_INFO* find_font(const char* name, int32_t* index = nullptr) const { return fonts.find(name, index); }
    WM_PTM_COLOUR_INFO* find_colour(const char* name, int32_t* index = nullptr) const
    {
        return colours.find(name, index);
    }
    WM_PTM_IMAGE_INFO* find_image(const char* name, int32_t* index = nullptr) const
    {
        return images.find(name, index);
    }
    WM_PTM_CONSTANT_INFO* find_constant(const char* name, int32_t* index = nullptr) const
    {
        return constants.find(name, index);
    }
    int32_t get_style_set_count() const { return style_sets.count(); }
    int32_t get_font_count() const { return fonts.count(); }
    int32_t get_colour_count() const { return colours.count(); }
    int32_t get_image_count() const { return images.count(); }
    int32_t get_constant_count() const { return constants.count(); }
    WM_STYLE_SET* get_style_set(int32_t index) const { return style_sets.at(index); }
    WM_PTM_FONT_INFO* get_font(int32_t index) const { return fonts.at(index); }
    WM_PTM_COLOUR_INFO* get_colour(int32_t index) const { return colours.at(index); }
    WM_PTM_IMAGE_INFO* get_image(int32_t index) const { return images.at(index); }
    WM_PTM_CONSTANT_INFO* get_constant(int32_t index) const { return constants.at(index); }
    // Screen areas with their page templates: a compile makes none; skin.bin carries
    // what an editor made. A new area is named "Area <n>".
    int32_t get_area_count() const { return static_cast<int32_t>(areas.size()); }
    WM_PTM_AREA_INFO* get_area(int32_t index) const
    {
        return index >= 0 && index < get_area_count() ? areas[static_cast<size_t>(index)].get() : nullptr;
    }
    bool add_area();
    bool remove_area(int32_t index);
    bool reset_areas(int32_t n);

    bool is_loaded() const { return loaded; }

    // ---- screens from page templates ----
    // Opens the program window with the settings' name, size and full-screen flag; a
    // linked page manager's background 0 is filled with the background colour. False
    // when nothing is loaded or the window did not open.
    bool open_window();
    // The window opened again in the other mode (the old mode again when that fails);
    // answers whether the switch worked.
    bool toggle_full_screen();
    // With the logo-splash setting and an end callback: the "logo" picture of
    // $APPDATA/images once per run, the areas laid out when it ends; otherwise the
    // areas are laid out at once and end_callback is called.
    void start(void (*end_callback)());
    // The splash's end: the areas of the database given to start laid out, its end
    // callback called; 11 (areas shown with a transition), 0 when nothing is loaded.
    static WM_RESULT_CODE layout_areas();
    // Moves and sizes the linked page manager's area containers as the area records say.
    void lay_out_areas();
    // Builds the objects of the page `page_id` of area `area_index` (-1: the page
    // manager's current area) into the current area, its background picture (from
    // $APPDATA/images) drawn behind; callback is given to every object and called once
    // for each object with a control id. False without that area or page.
    bool show_page(int32_t page_id, WM_CALLBACK callback, int16_t area_index);
    // Each record's screen object (records of unknown kinds skipped with their
    // children), children complete and told before their parent, added to parent.
    void build_objects(WM_SCREEN_OBJECT* parent, WM_CALLBACK callback,
                       const std::vector<std::unique_ptr<WM_PTM_OBJECT_INFO>>& records);
    // Records the objects shown in the page manager's current area as a new page of area
    // area_index (area 0, made when there is none, for an index outside the records)
    // and writes skin.bin.
    bool capture_page(const FOLDER& folder, const char* file_name, int32_t area_index, bool with_cache);
    // One label record per screen object of the list, added to the page (or, without a
    // page, as children of the object record).
    static void add_template_objects(const std::vector<WM_SCREEN_OBJECT*>& objects, WM_PTM_PAGE_INFO* page,
                                     WM_PTM_OBJECT_INFO* object);

    // ---- settings block (defaults restored by clear) ----
    int16_t window_width = 800;
    int16_t window_height = 600;
    uint8_t full_screen = 0;
    uint8_t logo_splash = 0;
    COLOUR background_colour = 0xFFC0C0C0u;
    // Carried through the file; nothing interprets it.
    int16_t spare_setting = 200;
    int32_t default_shading = 6;
    COLOUR shading_dark = 0xFF808080u;
    COLOUR shading_light = 0xFFFFFFFFu;
    COLOUR shading_middle = 0xFF000000u;
    COLOUR shading_outline = 0xFFFFFF00u;
    uint8_t fade_in_first_pages = 0;
    int32_t transition_time = 700;
    int32_t menu_mode_setting = 0;
    uint8_t menu_flags[4] = {0, 0, 0, 1};
    uint8_t list_flags[4] = {1, 1, 1, 1};
    WM_STYLE_SET hint_style;
    WM_STYLE_SET dialog_background_style;
    WM_STYLE_SET dialog_title_style;
    WM_STYLE_SET dialog_third_style;
    uint8_t grey_behind_dialogs = 1;
    uint8_t live_dialog_drag = 1;

  private:
    void restore_settings();
    bool read_settings(DATA_DEVICE* device, int16_t version);
    bool read_tables(DATA_DEVICE* device);
    bool read_areas(DATA_DEVICE* device);
    void scan_config_files(const FOLDER& folder, void (*handler)(const char*, const char*, intptr_t));
    void scan_style_set_folder(const FOLDER& folder);
    void scan_font_folder(const FOLDER& folder, const char* extension, bool with_folders);
    void read_style_set_file(const FOLDER& folder, const char* file_name);

    std::string application_name;
    WM_PTM_TABLE<WM_STYLE_SET> style_sets;
    WM_PTM_TABLE<WM_PTM_FONT_INFO> fonts;
    WM_PTM_TABLE<WM_PTM_COLOUR_INFO> colours;
    WM_PTM_TABLE<WM_PTM_IMAGE_INFO> images;
    WM_PTM_TABLE<WM_PTM_CONSTANT_INFO> constants;
    std::vector<std::unique_ptr<WM_PTM_AREA_INFO>> areas;
    bool loaded = false;
    WM_PAGE_MANAGER* page_manager = nullptr;
};

// Tests: the process-wide values of the skin database back to their start.
void reset_skin_database_state();
