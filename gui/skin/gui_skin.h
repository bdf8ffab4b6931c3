#pragma once
// GUI_SKIN: the program's one skin holder. It loads a skin (skins/<name> of $APPDATA)
// from its compiled cache skin.bin when the version recorded for it in the
// application's settings matches the skin's skin_version, and otherwise compiles the
// folder and writes skin.bin anew; then answers look-ups of style sets, fonts,
// colours, pictures and constants by name.
//
// A skin folder that cannot be written (an installation owned by root) keeps its
// skin.bin in $USERDATA/skins/<name> instead, so it is not compiled at every start.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_ptm_app_info.h"
#include "platform/include/colour.h"

class CONFIG_FILE;
class FOLDER;
class IMAGE;
class WM_STYLE_SET;

class GUI_SKIN
{
  public:
    GUI_SKIN() = default;
    ~GUI_SKIN();
    GUI_SKIN(const GUI_SKIN&) = delete;
    GUI_SKIN& operator=(const GUI_SKIN&) = delete;

    // Loads the skin named skin_name. False when $APPDATA/skins/<name> is missing (the
    // database then keeps what it held). The version read is recorded under the skin's
    // name in app_config only after skin.bin was written. force_rebuild compiles even
    // when the versions match. progress is called as the compile reads files and as
    // skin.bin is read.
    bool load(const char* skin_name, CONFIG_FILE* app_config, bool force_rebuild, WM_SKIN_PROGRESS_HOOK progress,
              void* progress_argument);

    // Look-ups by name, composed as "<prefix>_<name>" when the prefix is not empty.
    // kept, when given, is the caller's index of its last hit: tried first, refreshed
    // by a search. A miss gives a default style set, font 255, colour 0, an empty
    // picture (never null) or constant 0.
    const WM_STYLE_SET& get_style_set(const char* name, const char* prefix = nullptr, int32_t* kept = nullptr);
    uint8_t get_font(const char* name, const char* prefix = nullptr, int32_t* kept = nullptr);
    COLOUR get_colour(const char* name, const char* prefix = nullptr, int32_t* kept = nullptr);
    const IMAGE* get_image(const char* name, const char* prefix = nullptr, int32_t* kept = nullptr);
    // The constant look-up keeps a 16-bit index, changed only on a hit.
    int32_t get_constant(const char* name, const char* prefix = nullptr, int16_t* kept = nullptr);

    bool is_loaded() const { return loaded; }
    const char* get_name() const { return name.c_str(); }
    // The skin database (made on first use).
    WM_PTM_APP_INFO& get_app_info();
    // The folder that holds (or would hold) the skin's skin.bin.
    static bool find_skin_bin_folder(const FOLDER& skin_folder, const char* skin_name, bool create, FOLDER* out);

  private:
    WM_PTM_APP_INFO* app_info = nullptr;
    bool loaded = false;
    std::string name;
};

// Whether the program may write into a skin folder (the default asks the file
// system); tests replace it to play an installation the user cannot write.
extern bool (*skin_folder_is_writable)(const FOLDER& skin_folder);

// The program's skin holder.
GUI_SKIN& get_gui_skin();
// Tests: deletes the skin database and forgets the loaded skin.
void reset_gui_skin();
