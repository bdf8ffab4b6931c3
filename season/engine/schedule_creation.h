#pragma once
// How leagues get their games: WORLD::generate_schedule (a fitting schedule file, else
// the round-robin generator), LEAGUE::create_spring_training_schedule,
// LEAGUE::alter_schedule at the season change and LEAGUE::load_default_schedule are
// declared with their classes and defined in season/engine; this header holds the rest.
#include <cstdint>

class LEAGUE;

// The schedule editor's "make it afresh": refused (with a message box) while any game
// of the league has been played.
void schedule_rebuild(int32_t league_id);

// After a league's schedule changes its season calendar is laid out again
// (create_season_events with with_spring_training false and keep_draft_year true).
// Tests install a recorder in its place; null restores the calendar. Answers the
// builder it replaced.
typedef void (*SEASON_EVENTS_BUILDER)(LEAGUE* league, bool with_spring_training, bool keep_draft_year);
SEASON_EVENTS_BUILDER install_season_events_builder(SEASON_EVENTS_BUILDER builder);
// Calls the builder for the league with (false, true).
void rebuild_season_events(LEAGUE* league);
