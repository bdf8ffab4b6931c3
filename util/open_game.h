#pragma once
// What the utilities need of the open game. The game database lives in a higher layer;
// it installs its hooks when it starts (and tests install a fake). Until then the
// default answers "no game open" everywhere, so nothing below writes into a game.
//
// The folders are those of the open game's folder tree under its game folder in
// $SAVEDGAMES; the database keeps them, so the pointers stay valid until it closes the
// game or opens another.
#include <cstdint>

class FOLDER;

// Folders of the open game.
enum OPEN_GAME_FOLDER : int32_t
{
    OPEN_GAME_FOLDER_GAME = 0,        // the game folder itself
    OPEN_GAME_FOLDER_TXT_LEAGUES,     // news/txt/leagues  (league history files)
    OPEN_GAME_FOLDER_TXT_TEAMS,       // news/txt/teams    (team history files)
    OPEN_GAME_FOLDER_TXT_PLAYERS,     // news/txt/players  (player history files)
    OPEN_GAME_FOLDER_HTML,            // news/pages
    OPEN_GAME_FOLDER_HTML_LEAGUES,    // news/pages/leagues
    OPEN_GAME_FOLDER_HTML_TEAMS,      // news/pages/teams
    OPEN_GAME_FOLDER_HTML_PLAYERS,    // news/pages/players
    OPEN_GAME_FOLDER_HTML_BOX_SCORES, // news/pages/box_scores
    OPEN_GAME_FOLDER_HTML_GAME_LOGS,  // news/pages/game_logs
    OPEN_GAME_FOLDER_HTML_COACHES,    // news/pages/coaches
    OPEN_GAME_FOLDER_HTML_HISTORY,    // news/pages/history
    OPEN_GAME_FOLDER_HTML_IMAGES,     // news/pages/images
    OPEN_GAME_FOLDER_IMPORT_EXPORT,   // import_export
    OPEN_GAME_FOLDER_BALLCAPS,        // ballcaps
    OPEN_GAME_FOLDER_JERSEYS,         // jerseys
    OPEN_GAME_FOLDER_COUNT
};

class OPEN_GAME_HOOKS
{
  public:
    virtual ~OPEN_GAME_HOOKS() = default;
    // A current game exists and has been opened.
    virtual bool is_game_open() const = 0;
    // One folder of the open game; null while no game is open (or for a bad value).
    virtual const FOLDER* get_folder(OPEN_GAME_FOLDER which) const = 0;
    // Rebuilds the open game's list of almanacs from the "almanac_" folders of its
    // news folder. Nothing while no game is open.
    virtual void load_almanac_list() = 0;
};

// The installed hooks (never null: the "no game" default when nothing is installed).
OPEN_GAME_HOOKS& open_game();
// Installs hooks (null restores the default); answers the ones installed before.
// Queued history lines are written out first, into the game they were queued for.
OPEN_GAME_HOOKS* install_open_game_hooks(OPEN_GAME_HOOKS* hooks);

// Shorthands over open_game().
bool is_game_open();
const FOLDER* get_open_game_folder(OPEN_GAME_FOLDER which);

// The database calls this before it closes the open game or opens another one, and
// before it saves the game's files: every queued history line is written into the game
// it was queued for, so none lands in the wrong game or misses a save.
void flush_history_for_open_game();
