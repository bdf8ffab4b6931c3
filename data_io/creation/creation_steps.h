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
// when it follows them; then the era step of its first preseason. The era files are read
// through the era file hooks; without them nothing changes.
void set_up_league_era(const WORLD& world, LEAGUE& league);
void generate_fantasy_draft_pool();
void add_default_human_manager();
