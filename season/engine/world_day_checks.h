#pragma once
// The day's checks and the league events share the expansion protection-list step.
class LEAGUE;
class LEAGUE_EVENT;

// Computer-run teams of the league (every team while the current manager is away) fill
// their protection lists; the event is over once the league has no team, or every
// other team has submitted its list or is an expansion team.
void settle_protection_lists(LEAGUE& league, LEAGUE_EVENT& event);
// Whether the current human manager is on vacation (the computer stands in for him).
bool is_current_manager_away();
