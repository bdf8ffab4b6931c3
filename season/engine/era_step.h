#pragma once
// The era step of a league's preseason: a league that follows a real season (its
// historical_year) takes that year's reference totals or moves its totals modifiers
// towards it, its strategy and its player-creation modifiers, as its switches ask, and
// its minor leagues take its strategy. The turn of every season runs it after the year
// has moved on; a new world runs it once for its first season.
class LEAGUE;
class WORLD;

void run_league_era_step(const WORLD& world, LEAGUE& league);
