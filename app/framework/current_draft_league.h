#pragma once
// The league whose draft the draft pages show: one id for the program, beside the
// current league. Whoever opens a draft page names the league first (the day check's
// notice, the home page's and the main menu's draft entries, a page link read back),
// and the page reads it at every build, so a page always shows the league it was
// opened for. Opening a game forgets it.
//
// Main thread only.
#include <cstdint>

int32_t get_current_draft_league_id();
void set_current_draft_league_id(int32_t league_id);
// Back to none (0): at game open and in tests.
void reset_current_draft_league();
