#pragma once
// Names of players and teams inside a free text (a game recap, a league news article)
// become links: HTML anchors to their report pages when the text goes onto a page,
// tagged links (":player#", ":team#") when it stays inside the program. A message given
// along also learns which players and teams it is about.
class KWEL_STRING;
class MAIL_MESSAGE;
class PTRARRAY;

// players holds PLAYER pointers (null entries are skipped); each player's full name,
// full name with nickname, short name with and without the blank, and last name are
// tried in that order. message may be null.
void link_player_names(KWEL_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message);
// teams holds TEAM pointers; name with nickname, name, nickname. All-star and deleted
// teams are never linked.
void link_team_names(KWEL_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message);
