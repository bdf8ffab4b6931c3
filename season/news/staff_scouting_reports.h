#pragma once
// A scout's report at the end of a team, organisation, league or draft-pool task: the
// players of the subject ranked by the grades his organisation's scouting reports give
// them, the best ten by current ability and the best ten prospects (the draft pool: the
// best twenty by potential). The mail goes to the human manager of the scout's club:
// the current user when he runs it, else the club's human manager; a club no human
// runs gets nothing. In a hot-seat game the current-user rule depends on who is
// playing when the task ends.
class COACH;
class LEAGUE;
class TEAM;

// The team's player_list holds its roster (build_roster_player_list) and is left
// sorted by potential.
void post_team_report_message(TEAM* team, COACH* scout);
// The team's player_list holds the organisation (build_organization_player_list).
void post_organization_report_message(TEAM* team, COACH* scout);
// Every player of the league and the free agents who last played in it, not hidden.
void post_league_report_message(LEAGUE* league, COACH* scout);
// The league's first-year draft pool, rebuilt first.
void post_draft_pool_report_message(LEAGUE* league, COACH* scout);
