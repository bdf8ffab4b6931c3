#pragma once
// A fake open game for tests: a game folder below a fresh temporary folder with the
// folder tree the database creates, installed as the open game while it lives.
#include "common/test_support.h"
#include "platform/folder.h"
#include "util/open_game.h"

#include <filesystem>
#include <string>

class FAKE_OPEN_GAME : public OPEN_GAME_HOOKS
{
  public:
    std::string game_path;
    bool open = true;
    int almanac_list_loads = 0;

    // With install false the caller installs it (or hands out its folders otherwise).
    explicit FAKE_OPEN_GAME(const char* tag = "game", bool install = true)
    {
        game_path = kwel_test::make_temp_folder(tag);
        static const char* const paths[OPEN_GAME_FOLDER_COUNT] = {
            "",
            "news/txt/leagues",
            "news/txt/teams",
            "news/txt/players",
            "news/html",
            "news/html/leagues",
            "news/html/teams",
            "news/html/players",
            "news/html/box_scores",
            "news/html/game_logs",
            "news/html/coaches",
            "news/html/history",
            "news/html/images",
            "import_export",
            "ballcaps",
            "jerseys",
        };
        for (int i = 0; i < OPEN_GAME_FOLDER_COUNT; ++i)
        {
            std::string path = game_path + (paths[i][0] ? "/" : "") + paths[i];
            std::filesystem::create_directories(path);
            folders[i].set_from_absolute_path(path.c_str());
        }
        if (install)
        {
            previous_ = install_open_game_hooks(this);
            installed_ = true;
        }
    }
    ~FAKE_OPEN_GAME() override
    {
        if (installed_)
            install_open_game_hooks(previous_);
    }
    FAKE_OPEN_GAME(const FAKE_OPEN_GAME&) = delete;
    FAKE_OPEN_GAME& operator=(const FAKE_OPEN_GAME&) = delete;

    bool is_game_open() const override { return open; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        if (!open || which < 0 || which >= OPEN_GAME_FOLDER_COUNT)
            return nullptr;
        return &folders[which];
    }
    void load_almanac_list() override { ++almanac_list_loads; }

    // Absolute path of a file below the game folder.
    std::string path(const std::string& relative) const { return game_path + "/" + relative; }

  private:
    FOLDER folders[OPEN_GAME_FOLDER_COUNT];
    OPEN_GAME_HOOKS* previous_ = nullptr;
    bool installed_ = false;
};

// Hooks that answer for whichever fake game they point at: the open game changes
// beneath them without a new installation.
class SWITCHING_OPEN_GAME : public OPEN_GAME_HOOKS
{
  public:
    const OPEN_GAME_HOOKS* target = nullptr;

    SWITCHING_OPEN_GAME() { previous_ = install_open_game_hooks(this); }
    ~SWITCHING_OPEN_GAME() override { install_open_game_hooks(previous_); }
    SWITCHING_OPEN_GAME(const SWITCHING_OPEN_GAME&) = delete;
    SWITCHING_OPEN_GAME& operator=(const SWITCHING_OPEN_GAME&) = delete;

    bool is_game_open() const override { return target && target->is_game_open(); }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return target ? target->get_folder(which) : nullptr;
    }
    void load_almanac_list() override {}

  private:
    OPEN_GAME_HOOKS* previous_ = nullptr;
};
