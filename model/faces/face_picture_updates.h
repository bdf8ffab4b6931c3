#pragma once
// Many face pictures in one go: the persons are collected first, then made one by one
// with a progress box, and ESC stops after the current picture. Update runs keep made
// pictures current (new, missing, outdated, or all when forced); reset runs throw the
// made faces away and make new ones. Each checks that a generator exists, a game is
// loaded and, in an online league, that the commissioner asks.
#include <cstdint>

// Scope: a league id, or -1 for every league. True unless ESC stopped the run.
bool update_human_manager_pictures(int32_t scope, bool force);
bool update_coach_pictures(int32_t scope, bool force);
bool update_player_pictures(int32_t scope, bool force);
void reset_human_manager_pictures(int32_t scope);
void reset_coach_pictures(int32_t scope);
void players_generate_all_faces(int32_t scope);
// The made pictures of one club's players, coaches and human managers (not deleted, not
// retired, with a face) made again; pictures of their own are left alone. ESC ends only
// the group being made. False when ESC ended a group.
bool update_team_member_pictures(int32_t team_id);

// Performance lines in the log for players_generate_all_faces.
extern bool performance_tests_enabled;
