#pragma once
// The column catalogues of the player, coach and message lists and the column arrays
// their views are built from. A column id is a persistent key: saved views store it,
// so an id is never renumbered, reused or dropped. Every array is the whole catalogue
// in catalogue order (each list lays its views over its Default view) ended by an
// entry with an empty name; the arrays are built once, on first use, and never change.
#include <cstdint>

class TABLE_VIEW_COLUMN;
class TABLE_VIEW_CATEGORY;

constexpr int32_t PLAYER_COLUMN_COUNT = 221;
constexpr int32_t COACH_COLUMN_COUNT = 34;

// One column as the catalogue describes it.
struct LIST_COLUMN_SPEC
{
    int16_t id;
    int16_t category;
    int16_t width;      // negative: fixed pixels; positive: a weight
    int16_t team_width; // coach columns: the width in one team's staff list
    const char* name;
    const char* abbreviation;
    const char* description;
};

// The catalogues in catalogue order.
const LIST_COLUMN_SPEC* get_player_column_specs();
const LIST_COLUMN_SPEC* get_coach_column_specs();

// Player arrays (222 entries: the columns and the end entry).
const TABLE_VIEW_COLUMN* player_columns_default_team();
const TABLE_VIEW_COLUMN* player_columns_default_league();
const TABLE_VIEW_COLUMN* player_columns_financial_info();
const TABLE_VIEW_COLUMN* player_columns_popularity_info();
const TABLE_VIEW_COLUMN* player_columns_batting_ratings();
const TABLE_VIEW_COLUMN* player_columns_batting_potential();
const TABLE_VIEW_COLUMN* player_columns_pitching_ratings();
const TABLE_VIEW_COLUMN* player_columns_pitching_potential();
const TABLE_VIEW_COLUMN* player_columns_fielding_ratings();
const TABLE_VIEW_COLUMN* player_columns_position_ratings();
const TABLE_VIEW_COLUMN* player_columns_batting_stats_1();
const TABLE_VIEW_COLUMN* player_columns_batting_stats_2();
const TABLE_VIEW_COLUMN* player_columns_pitching_stats_1();
const TABLE_VIEW_COLUMN* player_columns_pitching_stats_2();
const TABLE_VIEW_COLUMN* player_columns_fielding_stats();
// The eight player categories and the end entry.
const TABLE_VIEW_CATEGORY* player_column_categories();

// Coach arrays (35 entries) and categories (four and the end entry).
const TABLE_VIEW_COLUMN* coach_columns_default_team();
const TABLE_VIEW_COLUMN* coach_columns_default_league();
const TABLE_VIEW_COLUMN* coach_columns_scout_ratings();
const TABLE_VIEW_COLUMN* coach_columns_coach_ratings();
const TABLE_VIEW_COLUMN* coach_columns_trainer_ratings();
const TABLE_VIEW_CATEGORY* coach_column_categories();

// Message arrays: all three columns, or "Subject" and "Date"; one category.
const TABLE_VIEW_COLUMN* message_columns_all();
const TABLE_VIEW_COLUMN* message_columns_league();
const TABLE_VIEW_CATEGORY* message_column_categories();

// A named preset view of the player lists.
struct PLAYER_PRESET_VIEW
{
    const char* name;
    const TABLE_VIEW_COLUMN* (*columns)();
};
// The presets a list type adds when its table has no saved views (the full set, the
// ratings set of the draft lists 7 and 8, the statistics set of the retired list 10);
// count receives how many.
const PLAYER_PRESET_VIEW* get_player_preset_views(int32_t list_type, int32_t* count);
