#pragma once
// Fictional players: the small generators DATABASE::generate_player runs besides the
// rating steps (handedness, bunting, body, injury proneness, personality, service
// time, prospect scaling) and the language draw of a nation. The driver itself and the
// birthplace draw are DATABASE operations (database.h). Every draw goes through the
// utilities' generator, in the order the steps give, so a seed or a script of raw
// draws reproduces a player exactly.
#include <cstdint>

#include "model/generation/rating_generation.h"

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class NATION;
class PERSON;
class PLAYER;

// What kind of player the generator makes (the create-player dialog's "Player Type").
typedef uint8_t PLAYER_GENERATION_TYPE;
constexpr PLAYER_GENERATION_TYPE GENERATION_DRAFT_PROSPECT = 0;    // "Draft eligible Prospect"
constexpr PLAYER_GENERATION_TYPE GENERATION_YOUNG_ESTABLISHED = 1; // "Young & slightly established"
constexpr PLAYER_GENERATION_TYPE GENERATION_ESTABLISHED = 2;       // "Established"
constexpr PLAYER_GENERATION_TYPE GENERATION_YOUNG_RAW = 3;         // "Very young & raw"

// The dialog text of a generation type ("" outside 0..3).
const char* get_player_generation_type_text(int32_t type);

// Position requests beyond the position codes: 0 draws a position, 1 a pitcher with a
// drawn role; 2..9 a fielding position; 11..13 a pitcher in that role.
constexpr uint8_t POSITION_REQUEST_RANDOM = 0;

// Position (and role) for a request: a draw of 1..1100 for request 0, a role draw of
// 1..120 for request 1; any other value is taken as it stands.
void pick_generated_position(uint8_t request, uint8_t* position, uint8_t* role);

// `throws`, then `bats`, from position and role.
void generate_handedness(PLAYER* player);
// Bunting, bunting for a hit and the hitter type, from position, speed and power.
void generate_bunting_and_hitter_type(PLAYER* player);
// Height (centimetres) and weight (pounds), from position, power and speed.
void generate_height_and_weight(PLAYER* player);
// Leg, back, arm and overall proneness; `prone` worsens every band and removes the
// chance of an injury-free body (the generator passes 0).
void generate_injury_proneness(PLAYER* player, uint8_t prone);
// The date people are made for: the world's date, else (no world yet) today's.
CALENDAR_DATE get_generation_date(const DATABASE* database);

// The personality values, biased by the current generation tier. A personality value
// always lies in 1..200.
void generate_personality(PERSON* person);
// Service days and years, options and rule 5 protection for an established player;
// nothing without a league or for an amateur league (one that feeds a draft).
void generate_service_time(PLAYER* player, const LEAGUE* league);
// Lowers a draft prospect's split ratings to his present share of them.
void scale_prospect_split_ratings(PLAYER* player);

// What the players of a league average in each rating before any of them were measured
// (the league's averages still 0): the modern line's players average 100, and a league
// of another reference line the share its average hitter's and pitcher's ratings make of
// the modern line's. The young players a new world makes are held to these.
RATING_TARGETS get_unmeasured_rating_averages(const LEAGUE* league);

// The two language draws of a person of the nation: the primary language and, 49 times
// in 50 the same, else a second independent draw. Both 0 without a nation or shares.
void pick_languages(const NATION* nation, int32_t* second, int32_t* primary);
// Puts a language into the person's first empty slot (a negative id) unless he has it.
void add_person_language(PERSON* person, int32_t language_id);
