#pragma once
// Tabs, command ids and the fixed layout of the vote page: its tabs, the three list
// selectors of the title bar with their captions and items, and the five award boxes.
// The page's code fills only what follows the game (ballots, players, all-star teams).
#include <cstdint>

enum : int32_t
{
    VOTE_PAGE_ID = 41,
    VOTE_TAB_AWARDS = 1,
    VOTE_TAB_ALL_STARS = 2,

    VOTE_COMMAND_AWARD_COMPUTER = 1,
    VOTE_COMMAND_ALL_STAR_COMPUTER = 2,
    VOTE_COMMAND_ASK_AWARD_FINISH = 3,
    VOTE_COMMAND_ASK_ALL_STAR_FINISH = 4,
    VOTE_COMMAND_AWARD_FINISH = 5,
    VOTE_COMMAND_ALL_STAR_FINISH = 6,
    VOTE_COMMAND_CANCEL = -5,
    VOTE_COMMAND_QUALIFY = 10,
    VOTE_COMMAND_ROOKIES = 11,
    VOTE_COMMAND_SUB_LEAGUE = 12,
    VOTE_COMMAND_REMOVE_ALL_STAR_0 = 30,
    VOTE_COMMAND_REMOVE_ALL_STAR_1 = 31,

    VOTE_GLOBAL_OPEN_PLAYER = -1005,

    // The drag source of a filled ballot place (0 is the player list).
    VOTE_DRAG_SOURCE_BALLOT = 1,
};

// The awards of the ballot, in box order (the drop rules' award numbers).
enum : int32_t
{
    VOTE_AWARD_HITTER = 0,
    VOTE_AWARD_PITCHER = 1,
    VOTE_AWARD_ROOKIE = 2,
    VOTE_AWARD_CUSTOM = 3,
    VOTE_AWARD_DEFENSE = 4,
    VOTE_AWARD_COUNT = 5,
};

// PLAYER_AWARD_TYPE of each award box and of the all-star selection.
enum : int32_t
{
    VOTE_AWARD_TYPE_PITCHER = 4,
    VOTE_AWARD_TYPE_HITTER = 5,
    VOTE_AWARD_TYPE_ROOKIE = 6,
    VOTE_AWARD_TYPE_DEFENSE = 7,
    VOTE_AWARD_TYPE_ALL_STAR = 9,
    VOTE_AWARD_TYPE_CUSTOM = 10,
};

struct VOTE_TAB_ENTRY
{
    const char* caption;
    int32_t id;
};
inline constexpr VOTE_TAB_ENTRY vote_tab_entries[2] = {
    {"Award Voting", VOTE_TAB_AWARDS},
    {"All-Star Voting", VOTE_TAB_ALL_STARS},
};

struct VOTE_SELECTOR_ITEM
{
    const char* caption;
    int32_t value;
};
// A title-bar selector: its caption for each value (value + caption_offset indexes
// captions) and its menu items.
struct VOTE_SELECTOR
{
    int32_t command;
    int32_t caption_offset;
    const char* captions[3];
    VOTE_SELECTOR_ITEM items[3];
    int32_t item_count;
};
inline constexpr int16_t VOTE_SELECTOR_WIDTH = 220;
inline constexpr VOTE_SELECTOR vote_qualify_selector = {
    VOTE_COMMAND_QUALIFY,
    0,
    {"Qualify: All Players", "Qualify: Batting Qualifiers", "Qualify: Pitching Qualifiers"},
    {{"All Players", 0}, {"Batting Qualifiers (3.1 PA per team game)", 1}, {"Pitching Qualifiers (1 IP per team game)", 2}},
    3,
};
inline constexpr VOTE_SELECTOR vote_players_selector = {
    VOTE_COMMAND_ROOKIES,
    0,
    {"Players: All", "Players: Rookies", nullptr},
    {{"All Players", 0}, {"Rookies", 1}, {nullptr, 0}},
    2,
};
// The league selector's captions and items after "Both" are the sub-leagues' names.
inline constexpr const char* VOTE_LEAGUE_CAPTION = "League: ";
inline constexpr const char* VOTE_LEAGUE_BOTH = "Both";

// One award box of the award tab, left to right.
struct VOTE_AWARD_BOX
{
    int32_t award;      // VOTE_AWARD_*
    int32_t award_type; // PLAYER_AWARD_TYPE given to place 1 (each position for the defense)
    int32_t places;     // places a sub-league
};
inline constexpr VOTE_AWARD_BOX vote_award_boxes[VOTE_AWARD_COUNT] = {
    {VOTE_AWARD_HITTER, VOTE_AWARD_TYPE_HITTER, 3},   {VOTE_AWARD_PITCHER, VOTE_AWARD_TYPE_PITCHER, 3},
    {VOTE_AWARD_ROOKIE, VOTE_AWARD_TYPE_ROOKIE, 3},   {VOTE_AWARD_CUSTOM, VOTE_AWARD_TYPE_CUSTOM, 3},
    {VOTE_AWARD_DEFENSE, VOTE_AWARD_TYPE_DEFENSE, 9},
};
inline constexpr const char* VOTE_CUSTOM_AWARD_DEFAULT = "Custom Award";
inline constexpr const char* VOTE_EMPTY_PLACE_TEXT = "Drag & drop the #%n here!";
inline constexpr const char* VOTE_AWARD_OVER_TEXT = "The award voting is over!";
inline constexpr const char* VOTE_AWARD_OFFSEASON_TEXT = "The award voting is only available in the offseason!";
inline constexpr const char* VOTE_ALL_STAR_CLOSED_TEXT =
    "The All-Star voting is not available now! It becomes available 30 days before the All-Star game.";
inline constexpr const char* VOTE_ALL_STAR_DROP_TEXT = "Drag & drop players here!";
inline constexpr int32_t VOTE_ALL_STAR_MINIMUM = 20;
inline constexpr int32_t VOTE_ALL_STAR_LEAD_DAYS = 30;
