#pragma once
// The report code's writer of the box-score pages the game engine asks for when a game
// ends. The application installs it at start-up.
#include "sim/playbyplay/game_box_score_hooks.h"

class REPORT_BOX_SCORE_HOOKS final : public GAME_BOX_SCORE_HOOKS
{
  public:
    void write_box_score_page(GAME* game, const char* file_name, const FOLDER& folder) override;
};

// Installs one process-wide instance.
void install_report_box_score_hooks();
