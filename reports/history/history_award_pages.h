#pragma once
// The award pages of a league's history section: per sub-league the season awards
// (hitter, pitcher, newcomer), the fielding award by position and the league's own award,
// one row per archived season; and the awards index linking them and the Hall of Fame
// register. Each writes only the body into the page the dispatcher opened; 1 when
// written, 0 (nothing written) without a file, a league or the sub-league.
#include <cstdint>
#include <string>

class DATA_FILE;
class PLAYER;

int make_history_sub_league_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league);
int make_history_sub_league_golden_glove_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league);
int make_history_sub_league_custom_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league);
int make_history_league_awards_index(DATA_FILE* file, int32_t league_id);

// A winner's season line from his working totals: batting ".328/.411/.602, 41 HR,
// 128 RBI, 71.6 VORP", pitching "22-6, 2.41 ERA, 251.1 IP, 246 K, 66.0 VORP" (saves
// only when there are any).
std::string get_award_batting_text(const PLAYER& player);
std::string get_award_pitching_text(const PLAYER& player);
