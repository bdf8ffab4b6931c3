#pragma once
// The player editor's fields: one descriptor per control id (caption, kind of control,
// accepted range, the record field behind it and the rule of a change), from which the
// editor tab is laid out and each change is applied. Applying works on the record alone
// and says what the page must do after it (rewrite labels, rebuild), so the rules can be
// checked without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"

class PLAYER;

enum EDITOR_CONTROL : uint8_t
{
    EDITOR_TEXT,
    EDITOR_LIST,
    EDITOR_CHECK,
    EDITOR_DATE,
};

enum EDITOR_RULE : uint8_t
{
    EDITOR_RULE_STORE,         // a number stored when the text is non-empty and in range
    EDITOR_RULE_RATING,        // the same, then the derived ratings and the preview
    EDITOR_RULE_PREVIEW,       // the same, then the preview
    EDITOR_RULE_CHOICE,        // a list's value or a check box's state, nothing else
    EDITOR_RULE_CHOICE_RATING, // the same, then the derived ratings and the preview
    EDITOR_RULE_SPECIAL,       // a rule of its own (see apply_editor_input)
};

struct EDITOR_FIELD
{
    int32_t id;
    const char* caption;
    EDITOR_CONTROL control;
    int32_t min;
    int32_t max;
    EDITOR_RULE rule;
    // The record field; set answers false for a value its width cannot hold. Null for
    // fields with a rule of their own.
    int32_t (*get)(const PLAYER&);
    bool (*set)(PLAYER&, int32_t);
    // A potential's target, kept equal to the potential.
    bool (*set_target)(PLAYER&, int32_t);
};

enum EDITOR_FIELD_ID : int32_t
{
    EDITOR_LAST_NAME = 300,
    EDITOR_FIRST_NAME = 301,
    EDITOR_NICK_NAME = 302,
    EDITOR_REGENERATE_NAME = 303,
    EDITOR_TEAM = 304,
    EDITOR_LEAGUE = 305,
    EDITOR_UNIFORM_NUMBER = 306,
    EDITOR_BIRTH_DATE = 307,
    EDITOR_NATION = 308,
    EDITOR_FACIAL_TYPE = 309,
    EDITOR_BIRTH_CITY = 310,
    EDITOR_CITY_SEARCH = 311,
    EDITOR_HEIGHT = 312,
    EDITOR_WEIGHT = 313,
    EDITOR_THROWS = 314,
    EDITOR_BATS = 315,
    EDITOR_POSITION = 316,
    EDITOR_INJURY_LEFT = 320,
    EDITOR_DTD_EFFECT = 322,
    EDITOR_CAREER_ENDING = 323,
    EDITOR_DIAGNOSIS = 324,
    EDITOR_PREVIEW_AT_BATS_AGAINST = 347,
    EDITOR_PREVIEW_AT_BATS = 348,
    EDITOR_MLB_SERVICE_DAYS = 399,
    EDITOR_SECONDARY_SERVICE_DAYS = 400,
    EDITOR_PRO_SERVICE_YEARS = 401,
    EDITOR_OPTIONS_USED = 402,
    EDITOR_SALARY_FIRST = 403,
    EDITOR_EXTENSION_SALARY_FIRST = 413,
    EDITOR_CONTRACT_YEARS = 423,
    EDITOR_CONTRACT_CURRENT_YEAR = 424,
    EDITOR_CONTRACT_SIGNED = 425,
    EDITOR_CONTRACT_OPTION = 426,
    EDITOR_CONTRACT_MAJOR = 427,
    EDITOR_EXTENSION_YEARS = 428,
    EDITOR_EXTENSION_MAJOR = 430,
    EDITOR_GAMES_SUSPENDED = 464,
    EDITOR_FIELD_FIRST = 300,
    EDITOR_FIELD_LAST = 500,
};

// The descriptor of an id; null for ids without a control.
const EDITOR_FIELD* find_editor_field(int32_t id);
// Every descriptor, in id order.
const std::vector<EDITOR_FIELD>& get_editor_fields();

// What a control reported.
struct EDITOR_INPUT
{
    const char* text = nullptr; // a text field's text
    int32_t value = 0;          // a list's chosen value
    bool checked = false;       // a check box's state
    CALENDAR_DATE date;         // the date selector's date
};

// What survives the editor's rebuilds in the page.
struct EDITOR_PAGE_STATE
{
    int32_t league_id = 0;     // whose teams the team list offers
    std::string birthplace;    // the city search text
};

enum EDITOR_REBUILD : uint8_t
{
    EDITOR_REBUILD_NONE,
    EDITOR_REBUILD_PAGE,
    EDITOR_REBUILD_ALL,
};

struct EDITOR_OUTCOME
{
    bool stored = false;
    bool preview = false;      // rewrite the derived labels
    bool height_label = false; // rewrite the height or weight result
    bool weight_label = false;
    bool service_label = false; // rewrite the service-time result of the field
    bool new_photo = false;
    bool refused_name = false; // a name with characters no name may hold
    EDITOR_REBUILD rebuild = EDITOR_REBUILD_NONE;
};

// The counts the batting and pitching previews are worked out for; they start at 550
// so the first preview has something to divide by, and keep what the user typed for the
// rest of the run (reset_editor_preview_counts puts them back).
extern int32_t editor_preview_at_bats;
extern int32_t editor_preview_at_bats_against;
void reset_editor_preview_counts();

// A typed number: leading blanks skipped, an optional sign and the digits after it;
// anything after them is ignored and a text without digits reads as 0.
int32_t parse_editor_number(const char* text);
// Applies one change to the record. Names holding "<", ">" or a control character are
// refused.
EDITOR_OUTCOME apply_editor_input(PLAYER& player, int32_t id, const EDITOR_INPUT& input, EDITOR_PAGE_STATE& state);

// The days as " => 2 Years, 56 Days" by the days of a service year (0 counts as 172).
std::string make_service_time_text(int32_t days, int32_t days_per_year);
// The service days of a service year by the rules league the roster rows sit in: his
// league or its parent, or the same of his last league; 0 when there is none.
int32_t get_editor_service_days_per_year(const PLAYER& player, bool* found);

// The derived labels: the twelve overall and contact ratings, the eleven batting and
// eight pitching preview values and the nine position ratings ("---" for 0). Leaves
// the player's values worked out anew from the ratings.
struct EDITOR_PREVIEW
{
    std::vector<std::string> overall;  // contact, vs LHP, vs RHP, potential, BABIP, gap,
                                       // power, eye, avoid K, stuff, movement, control
    std::vector<std::string> batting;  // PA H 2B 3B HR BB K AVG OBP SLG OPS
    std::vector<std::string> pitching; // BF IP HA HRA BB K OAVG ERA
    std::vector<std::string> positions;
};
EDITOR_PREVIEW compute_editor_preview(PLAYER& player);
