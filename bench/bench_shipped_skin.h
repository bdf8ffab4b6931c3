#pragma once
// The shipped skin "vorn modern" of data/skins, copied into a fresh $APPDATA with the
// fonts its fonts.list names (as the build installs it), over a headless screen; load
// compiles it or reads its skin.bin. Everything is removed when it goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "code/config_file.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/skin/gui_skin.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/window.h"

struct SHIPPED_SKIN
{
    SHIPPED_SKIN()
    {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/kwel_skin_bench_XXXXXX";
        root = mkdtemp(pattern);
        setenv("HOME", root.c_str(), 1);
        init_font_system();
        open_headless_screen(800, 600);
        const std::string source = std::string(KWEL_SOURCE_DIR) + "/data/skins/vorn modern";
        const std::string skin = root + "/skins/vorn modern";
        fs::create_directories(skin);
        fs::copy(source, skin, fs::copy_options::recursive);
        fs::remove(skin + "/skin.bin");
        std::ifstream list(source + "/fonts/fonts.list");
        std::string line;
        while (std::getline(list, line))
        {
            const size_t equals = line.find('=');
            if (!line.empty() && line[0] != '#' && equals != std::string::npos)
                fs::copy_file("/usr/share/fonts/truetype/dejavu/" + line.substr(equals + 1),
                              skin + "/fonts/" + line.substr(0, equals),
                              fs::copy_options::overwrite_existing);
        }
        FOLDER app_data;
        app_data.set_from_absolute_path(root.c_str());
        set_path_variable("$APPDATA", app_data);
        static_cast<FOLDER&>(settings) = app_data;
        settings.init("app", true);
    }
    ~SHIPPED_SKIN()
    {
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        reset_window_state();
        close_font_system();
        std::filesystem::remove_all(root);
    }
    bool load(bool force) { return get_gui_skin().load("vorn modern", &settings, force, nullptr, nullptr); }

    std::string root;
    CONFIG_FILE settings;
};
