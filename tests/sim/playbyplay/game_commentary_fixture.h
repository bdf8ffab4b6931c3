#pragma once
// A watched game of the fixture league for the commentary and sound-cue tests, and the
// open game folder that holds the in-game log.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/folder.h"
#include "sim/playbyplay/game_commentary.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/open_game.h"

namespace game_fixture
{
// Opens the fixture's game so that its folder exists; answers the in-game log's path. The
// database's open-game hooks stay installed until the test removes them.
inline std::string open_game_with_log(DATABASE* database)
{
    database->game_loaded = 1;
    database->create_game_folder();
    install_database_open_game_hooks();
    return std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path(IN_GAME_LOG_NAME));
}

inline std::string read_whole_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommentaryFixture : public GameFixture
{
  protected:
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = make_game();
        game->auto_play = 0;
    }

    void TearDown() override
    {
        game_dump_commentary_switch = 0;
        install_open_game_hooks(nullptr);
        game.reset();
        GameFixture::TearDown();
    }
};
} // namespace game_fixture
