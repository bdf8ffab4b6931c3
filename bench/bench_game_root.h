#pragma once
// A scratch folder per benchmark run with the data and saved-game folders a game needs,
// installed as $MYBASEDATA, $MYCUSTDATA and $SAVEDGAMES on first use.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "text/text_engine.h"

inline std::string bench_game_root(const char* name)
{
    static std::string root;
    if (root.empty())
    {
        root = (std::filesystem::temp_directory_path() / (std::string(name) + "." + std::to_string(getpid()))).string();
        std::filesystem::create_directories(root + "/saved");
        std::filesystem::create_directories(root + "/data/stats");
        std::filesystem::create_directories(root + "/data/database");
        FOLDER data;
        data.set_from_absolute_path((root + "/data").c_str());
        set_path_variable("$MYBASEDATA", data);
        set_path_variable("$MYCUSTDATA", data);
        FOLDER saved;
        saved.set_from_absolute_path((root + "/saved").c_str());
        set_path_variable("$SAVEDGAMES", saved);
    }
    return root;
}

// The program's text engine with the shipped text file, read from the source tree's data
// folder, which stays $MYCUSTDATA (its sounds too) until the caller sets it again.
inline void load_shipped_text_engine()
{
    FOLDER shipped;
    shipped.set_from_absolute_path(KWEL_SOURCE_DIR "/data");
    set_path_variable("$MYCUSTDATA", shipped);
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    g_text_engine->load_default_text_file();
}
