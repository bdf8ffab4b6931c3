#pragma once
// One numbered category of the text file: its alternative texts, the choice among them
// (usage, conditions, repetition, mutual exclusion) and the filling of the tokens of
// the chosen text from the request's context objects.
//
// Indexed categories (440-446, 450-456, ... 610-616 and 620-649) keep a fixed order and
// may be asked for the text at a given place; all others rotate through a random order.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "text/text_context.h"

class TEXT_OBJECT;
class CONTRACT_OFFER;
class LEAGUE;
class PERSON;
class PLAYER;
class SUB_LEAGUE;
class TEAM;

// The text when no text of a category fits.
extern const char* const TEXT_NOT_FOUND;

// Whether a category id is an indexed one.
bool is_indexed_category_id(int32_t id);

class TEXT_CATEGORY
{
  public:
    TEXT_CATEGORY() = default;
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    void set_id(int32_t new_id);
    void add_text(TEXT_OBJECT* text)
    {
        texts.add(text);
        slots_valid = false;
    }
    TEXT_OBJECT* get_text_object(int32_t i) const { return static_cast<TEXT_OBJECT*>(texts.items[i]); }

    // Chooses a text for the context and writes it, tokens filled, into out. start is
    // -1 normally; for an indexed category a place in its fixed order.
    void get_text(const TEXT_CONTEXT* request_context, KWEL_STRING& out, int32_t start);
    // Whether every usage limit, chance, exclusion and condition of the text holds now.
    bool check_conditions(TEXT_OBJECT* text);
    // Counters, flags and orders back to a game's start.
    void reset_usage();
    void clear_x1_usage();
    // Texts of an indexed category by id modulo 9, then id, both descending.
    void sort_texts();

    // Fills every "[%token]" of the text in one left-to-right pass (see the .cpp).
    void expand_tokens(KWEL_STRING& text);

    // --- context look-ups (null when the context has no such object) ---
    const PERSON* get_person_object() const;
    const CONTRACT_OFFER* get_contract_offer_object() const;
    const TEAM* get_team_object() const;
    const TEAM* get_second_team_object() const;
    const void* get_game_object() const;
    const LEAGUE* get_league_object() const;
    const void* get_nth_context_object(TEXT_OBJECT_KIND kind, int32_t n) const;

    // --- token vocabularies; token lower-cased, result empty on entry ---
    void expand_player_token(const char* token, KWEL_STRING& result);
    void expand_person_token(const char* token, KWEL_STRING& result);
    void expand_team_token(const char* token, KWEL_STRING& result);
    void expand_game_token(const char* token, KWEL_STRING& result);
    void expand_batting_token(const char* token, KWEL_STRING& result);
    void expand_fielding_token(const char* token, KWEL_STRING& result);
    void expand_pitching_token(const char* token, KWEL_STRING& result);
    void expand_injury_token(const char* token, KWEL_STRING& result);
    void expand_help_token(const char* token, KWEL_STRING& result);
    void expand_other_token(const char* token, KWEL_STRING& result);

    // --- fields ---
    const TEXT_CONTEXT* context = nullptr;
    uint8_t sorted = 0;
    uint8_t has_conditional_texts = 0;
    int32_t last_text_id = -1;
    TEXT_OBJECT* current_text = nullptr;
    int32_t id = 0;
    uint8_t indexed = 0;
    PTRARRAY texts{10}; // TEXT_OBJECT*, owned
    int32_t position = 0;

  private:
    // What the choice of a text reads of every text of the category, kept side by side
    // in the texts' order: a request walks the whole category, and reading each text
    // object for it costs a cache miss per text.
    struct TEXT_SLOT
    {
        uint32_t generation = 0; // of the request whose condition result state holds
        int16_t state = -1;
        uint8_t conditional = 0;
        int32_t usage = 0;
        int32_t id = 0;
    };
    std::vector<TEXT_SLOT> slots;
    // The positions of the texts with conditions, in order: the first round of a
    // request looks at these only.
    std::vector<int32_t> conditional_positions;
    // Per text id, the other texts whose exclusions name it: choosing it disables them.
    std::unordered_map<int32_t, std::vector<TEXT_OBJECT*>> excluded_by;
    bool slots_valid = false;
    // The slots and the exclusion index from the texts, when the texts changed.
    void ensure_slots();
    // At the start of a round from the third on: on to the first round that can find
    // a text the round before could not.
    void skip_unchanged_rounds(int32_t* threshold, int32_t* round) const;
    void dispatch_token(const char* token, KWEL_STRING& result);
    void expand_level(KWEL_STRING& text, int32_t depth, int32_t& budget);
    bool check_condition(int32_t condition_id, double value);
    void choose(TEXT_OBJECT* chosen, KWEL_STRING& out);
    // Generation of the current request: condition results of older ones are stale.
    uint32_t request_generation = 0;
};

// Texts from data (names of persons, teams, leagues, parks, injuries) never open a
// token: every "[%" in them becomes "[ %".
void neutralise_token_openers(KWEL_STRING& text);
// The result becomes a text read from data, neutralised as above. For link markup the
// program made itself (its names escaped already).
void assign_data_text(KWEL_STRING& result, const char* text);
// The result becomes a name read from data (a person's, a team's, a park's): neutralised
// as above, and with "<", ">" and ":" written as the tagged text of news, mail and
// reports writes them (get_link_markup_escaped_string), so that a name never forms a
// tag or markup where the text becomes HTML and reads as itself there.
void assign_name_text(KWEL_STRING& result, const char* text);
// The person as a player, or null when the person is a coach or manager.
const PLAYER* get_player_of(const PERSON* person);

class DATABASE;
// What commentary calls a person: the last name, or now and then (one draw in 15) the
// nickname when he has one. Answers 1.
int32_t get_person_call_name(const PERSON* person, KWEL_STRING& out);
// Name and description of an injury type; " " for an unknown id.
KWEL_STRING get_injury_name_text(const DATABASE* database, int32_t injury_id);
KWEL_STRING get_injury_description_text(const DATABASE* database, int32_t injury_id);
