#pragma once
// The real answers to what recording a game into the players' statistics asks (the
// leagues' seasons and levels, the scheduled games, the clubs' leagues, the world's
// career settings, the hand of the pitcher a batter faces), read from the open game and
// the game being played. The application installs them at start-up.
class GAME;

void install_game_recording_answers();

// While a game steps, it is the one whose pitcher a recorded batter faces; the scope
// restores the game stepped before (another game of the date may step inside).
namespace game_recording_answers_impl
{
// The game stepping now; null between games.
extern const GAME* stepping_game;
} // namespace game_recording_answers_impl

// Every step of a game opens one: it is kept inline, a store and a load.
class GAME_RECORDING_SCOPE
{
  public:
    explicit GAME_RECORDING_SCOPE(const GAME* game) : previous(game_recording_answers_impl::stepping_game)
    {
        game_recording_answers_impl::stepping_game = game;
    }
    ~GAME_RECORDING_SCOPE() { game_recording_answers_impl::stepping_game = previous; }
    GAME_RECORDING_SCOPE(const GAME_RECORDING_SCOPE&) = delete;
    GAME_RECORDING_SCOPE& operator=(const GAME_RECORDING_SCOPE&) = delete;

  private:
    const GAME* previous;
};
