#pragma once
// Creation steps that are not members of the game: a league's era at creation,
// draft-pool players for the top leagues that start with an inaugural draft (the open
// game), and the default human manager "Joe Nobody" of the game under creation.
class LEAGUE;
class WORLD;

// The league's year (the world's start year when it has none) and its era at creation:
// a league imported from history takes the year's parks; any other takes the year's
// reference line together with the player-creation modifiers of the same year (its
// players and its reference line must describe one league), and the year's money rules
// when it follows them, and its errors modifier takes what the year's fielders make of
// the fielding modifier (first_season_errors_factor); then the era step of its first
// preseason. The era files are read through the era file hooks; without them nothing
// changes.
void set_up_league_era(const WORLD& world, LEAGUE& league);
// The factor on a new league's errors modifier for its first season: the share of the
// year's errors (against the modern line's) that its fielding modifier does not bring
// about through the fielders' ratings. 1 for the modern line's modifier of 1.
double first_season_errors_factor(double fielding_modifier);
void generate_fantasy_draft_pool();
void add_default_human_manager();
