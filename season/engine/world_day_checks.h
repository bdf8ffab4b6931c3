#pragma once
// The day's checks and the league events share the expansion protection-list step.
class LEAGUE;
class LEAGUE_EVENT;
class WORLD;

// Computer-run teams of the league (every team while the current manager is away) fill
// their protection lists; the event is over once the league has no team, or every
// other team has submitted its list or is an expansion team.
void settle_protection_lists(LEAGUE& league, LEAGUE_EVENT& event);
// Whether the current human manager is on vacation (the computer stands in for him).
bool is_current_manager_away();
// The league of an event due on the world's day: the event is neither deleted nor over,
// and its league exists and is not removed; null otherwise.
LEAGUE* get_league_of_todays_event(const WORLD& world, const LEAGUE_EVENT* event);
