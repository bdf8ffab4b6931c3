#include "util/open_game.h"

#include "util/txt_file_cache.h"

namespace open_game_impl
{
// No game: every question answers "none", so nothing below writes into a game.
class NO_GAME_HOOKS final : public OPEN_GAME_HOOKS
{
  public:
    bool is_game_open() const override { return false; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER) const override { return nullptr; }
    void load_almanac_list() override {}
};

NO_GAME_HOOKS no_game;
OPEN_GAME_HOOKS* installed = nullptr;
} // namespace open_game_impl

OPEN_GAME_HOOKS& open_game()
{
    return open_game_impl::installed ? *open_game_impl::installed : open_game_impl::no_game;
}

OPEN_GAME_HOOKS* install_open_game_hooks(OPEN_GAME_HOOKS* hooks)
{
    // Lines queued so far belong to the game the old hooks describe.
    flush_history_for_open_game();
    OPEN_GAME_HOOKS* previous = open_game_impl::installed;
    open_game_impl::installed = hooks;
    return previous;
}

bool is_game_open()
{
    return open_game().is_game_open();
}

const FOLDER* get_open_game_folder(OPEN_GAME_FOLDER which)
{
    if (which < OPEN_GAME_FOLDER_GAME || which >= OPEN_GAME_FOLDER_COUNT)
        return nullptr;
    return open_game().get_folder(which);
}

void flush_history_for_open_game()
{
    flush_txt_file_cache();
}
