#pragma once
// What the report, letter and award composers share: a message started with its head
// (date, distribution, category, sender, receiver), plain names made safe for tagged
// text, a scouting grade line and the recipient of a scout's mail.
#include <cstdint>

#include "platform/kwel_string.h"
#include "season/news/game_news_message.h"

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class MAIL_MESSAGE;
class PLAYER;
class SUB_LEAGUE;
class TEAM;

// A new message stamped with the world's date and clock. Personal mail names its
// receiver (human_manager_id); news passes 0, or -1 for every manager of the league.
MAIL_MESSAGE* start_report_message(int32_t distribution, int32_t category, int32_t sender_type,
                                   int32_t sender_id, int32_t human_manager_id);
// The database takes the message; without an open game it is dropped.
void post_report_message(MAIL_MESSAGE* message, bool response_needed);

// A plain name (a team's name, a league's) as it may stand in tagged text: "<", ">"
// and ":" become entities, so it can neither open nor close a tag nor carry a link
// marker of its own.
KWEL_STRING get_plain_name_for_tags(const KWEL_STRING& name);
// The translated fixed text.
const char* tr(const char* english);

// The sub-league of that index in the league, or null.
SUB_LEAGUE* get_sub_league(const LEAGUE* league, int32_t index);
// "SP", "MR", "CL" for a pitcher (his role), else the position ("C", "1B" ...).
KWEL_STRING get_player_position_abbreviation(const PLAYER* player);
// The position name for running text: a pitcher's role, else his position.
int32_t get_player_position_class(const PLAYER* player);

// The human manager a scout's report goes to: the current user when he runs the
// scout's team; otherwise the manager of the team's human_id when a human runs it;
// otherwise none. In a hot-seat game the answer depends on who is playing now: a
// computer-run club's scout still reports to the user who manages that club.
HUMAN_MANAGER* get_scout_report_recipient(const COACH* scout);

// The grades of one line of a scout's list, written by the world's overall/potential
// display setting (0 stars, 1 values 20 to 80, 2 none). The first line of a list
// carries the labels; with_ability adds the current ability (the top-players lists).
struct REPORT_LINE_GRADES
{
    int32_t ability = 0;
    int32_t potential = 0;
};
KWEL_STRING get_report_line_fields(int32_t age, const REPORT_LINE_GRADES& grades, bool with_ability,
                                   bool first, int32_t display);
// "n. POS <Full Name:player#id> (fields)(nl)".
void append_report_line(KWEL_STRING& text, int32_t number, const PLAYER* player,
                        const REPORT_LINE_GRADES& grades, bool with_ability, bool first, int32_t display);
// The stars of a grade with one decimal (".5", "3.0").
KWEL_STRING get_stars_text(int32_t grade);
// The world's overall/potential display setting (0 when there is no world).
int32_t get_overall_display_setting();
