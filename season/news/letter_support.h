#pragma once
// What the league office's notices, the players' and owners' letters and the trade and
// contract mail share: a message stamped with the world's date and clock, the manager a
// club's mail reaches, the name, money and position texts they insert, and the posting.
// Every composer builds its texts as std::string and hands them over here.
#include <cstdint>
#include <string>

#include "text/text_context.h"

class KWEL_STRING;
class LEAGUE;
class MAIL_MESSAGE;
class PLAYER;
class TEAM;

// A new message with its head fields set and the world's date and clock.
MAIL_MESSAGE* start_letter(int32_t distribution, int32_t category, int32_t sender_type, int32_t sender_id,
                           int32_t human_manager_id);
// Sets subject and body and hands the message to the database (dropped without an
// open game); response_needed makes the recipients wait for the manager's answer.
void post_letter(MAIL_MESSAGE* message, const std::string& subject, const std::string& body,
                 bool response_needed);

// The club's human_id.
int32_t get_club_manager_id(const TEAM* team);
// The club's human_id; when that is 0 and the manager playing now runs this club (his
// team_id), his id. In a hot-seat game the answer thus depends on who is at the
// keyboard when the mail is written.
int32_t get_club_manager_id_or_current(const TEAM* team);
// Whether the club is run by a person, or is the club of the manager playing now.
bool is_watched_club(const TEAM* team);

// The league of the club's summary sentences: its league, or that league's parent.
LEAGUE* get_summary_league(const TEAM* team);
LEAGUE* get_team_league(const TEAM* team);

std::string text_of(const KWEL_STRING& text);
// The translated fixed text as a string to build on.
std::string translated(const char* text);
// The money text with the currency sign ("$1,500,000").
std::string money_text(int32_t amount);
// "SS", "CF" ...; a pitcher's role instead: "SP", "MR" or "CL".
std::string get_short_position_text(const PLAYER* player);
// "shortstop" ...; a pitcher's role name instead: "starting pitcher", "reliever", "closer".
std::string get_position_name_text(const PLAYER* player);
// A name as plain words of a tagged text: its "<", ">" and ":" written as marks, so
// that no name forms a link tag; a page shows them as the characters they are.
std::string name_for_tags(const KWEL_STRING& name);
// The full name without nickname, the club's name (with or without nickname), both
// for tagged text.
std::string full_name(const PLAYER* player);
std::string team_name(const TEAM* team, bool with_nickname);
// The tagged links: "<J. Smith:player#12>" (short) or "<Joe Smith:player#12>" (full);
// "<Name Nickname:team#3>".
std::string short_link(const PLAYER* player);
std::string full_link(const PLAYER* player);
std::string team_link(const TEAM* team, bool with_nickname);

// A text-engine category about up to five objects; the error text without an engine.
std::string get_category_text(int32_t category, const void* o1, TEXT_OBJECT_KIND k1, const void* o2 = nullptr,
                              TEXT_OBJECT_KIND k2 = STRING_OBJECT, const void* o3 = nullptr,
                              TEXT_OBJECT_KIND k3 = STRING_OBJECT, const void* o4 = nullptr,
                              TEXT_OBJECT_KIND k4 = STRING_OBJECT, const void* o5 = nullptr,
                              TEXT_OBJECT_KIND k5 = STRING_OBJECT);
