#pragma once
// The texts of the player header: the personal details, the mood words of a morale and
// the rows of the health status, as plain rows so that they can be checked without
// widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/player/player_stat_lines.h"

class IMAGE;
class PLAYER;

struct MOOD_TEXT
{
    const char* word;
    const char* icon;
};
// The word and icon of an overall morale of 1 to 100.
MOOD_TEXT get_mood_text(int32_t morale);
// A component put on the same scale: performance, team and transactions by tenths,
// the role by hundredths, around 50.
int32_t get_morale_component_scale(int32_t component, bool role);

struct REST_TEXT
{
    std::string text; // "75% - Slightly Tired"
    int32_t grade;    // 2 .. 32
};
// The words the health rows use where the player page and the player screen over a
// game differ; the defaults are the player page's.
struct HEALTH_STATUS_WORDS
{
    // On the disabled list with no days left.
    const char* dl_no_days_left = "May return";
    // A readiness of 100 or more.
    const char* fully_rested = "Rested";
    // The rest row is left out while the player is in the game being played.
    bool rest_only_out_of_game = false;
};
REST_TEXT get_rest_text(double readiness_percent, const HEALTH_STATUS_WORDS& words = {});

// "Personal Details" rows 1..17: label and value.
struct LABEL_VALUE
{
    std::string label;
    std::string value;
    int32_t flags = 0;
    // A link row: the navigation command and its id (0: plain text).
    int32_t command = 0;
    int32_t value_id = 0;
    // A star row: the value drawn as this many stars (below 0: the value text instead),
    // gold for the ability, silver for the potential.
    bool star_row = false;
    double stars = -1.0;
    bool gold_stars = false;
    // A picture beside the value (the nation's flag, the mood icon); not owned.
    const IMAGE* image = nullptr;
};
std::vector<LABEL_VALUE> build_personal_detail_rows(const PLAYER& player, const std::string& birthplace);

// "Health Status" rows after the title: one-column rows (diagnosis) and label and value
// rows, the values in their grade styles.
STAT_LINES build_health_status_lines(const PLAYER& player, const HEALTH_STATUS_WORDS& words = {});
