#pragma once
// The box-score page of a finished game. The engine decides which games keep one; the
// page itself is built by the report code, which lives above the engine and installs
// its writer at start-up. Until then (and in tests without a recording fake) nothing is
// written.
class FOLDER;
class GAME;

class GAME_BOX_SCORE_HOOKS
{
  public:
    virtual ~GAME_BOX_SCORE_HOOKS() = default;
    // Writes the game's box-score page as file_name ("game_box_<id>.html") into folder
    // (the open game's box-score folder). Failures are the writer's to report.
    virtual void write_box_score_page(GAME* game, const char* file_name, const FOLDER& folder);
};

// The installed hooks (never null).
GAME_BOX_SCORE_HOOKS& game_box_score_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
GAME_BOX_SCORE_HOOKS* install_game_box_score_hooks(GAME_BOX_SCORE_HOOKS* hooks);
