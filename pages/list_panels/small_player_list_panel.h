#pragma once
// SMALL_PLAYER_LIST_PANEL: a compact roster grid of one group of an organisation's
// players (active roster, 40-man roster, an affiliate, waivers, ...), chosen in a list
// box at its top; most groups switch between a statistics line and ratings in a
// second list box at its bottom. Every name opens the player page, his action menu
// with the second button, and drags him with the group code as source.
//
// Which group, mode and scroll position a panel shows lives in a SMALL_LIST_STATE cell
// the caller keeps (one per panel position of a page), so the choices survive the
// panel's own rebuilds and the rebuilds of its page.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/ptrarray.h"

class PLAYER;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

// Group codes; 9 + k is the active roster of the organisation's affiliate slot k.
enum SMALL_LIST_GROUP : int16_t
{
    SMALL_LIST_SEPARATOR = 0,
    SMALL_LIST_ACTIVE = 1,
    SMALL_LIST_SECONDARY = 2,
    SMALL_LIST_DISABLED = 3,
    SMALL_LIST_RESERVE = 4,
    SMALL_LIST_WAIVERS = 5,
    SMALL_LIST_DFA = 6,
    SMALL_LIST_ON_THE_BLOCK = 7,
    SMALL_LIST_UNTOUCHABLE = 8,
    SMALL_LIST_FIRST_AFFILIATE = 9,
    SMALL_LIST_LAST_AFFILIATE = 28,
};

struct SMALL_LIST_STATE
{
    int16_t group = 0;
    // Low byte not 0: "Show Statistics"; 0: "Show Ratings".
    int16_t statistics = 0;
    // The grid's content pixels above its view, kept when the panel goes.
    int16_t scroll = 0;
};

class SMALL_PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT
{
  public:
    SMALL_PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, TEAM* team,
                            int32_t scout_id, SMALL_LIST_STATE* state, WM_CALLBACK callback,
                            intptr_t user_data_1, intptr_t user_data_2);
    ~SMALL_PLAYER_LIST_PANEL() override;

    bool create_objects();
    void build_player_list();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* list_box, intptr_t panel, intptr_t command);
    WM_RESULT_CODE monitor() override;

    // The groups the selector offers for the team, in order (0 a separator line).
    static void list_groups(const TEAM* team, std::basic_string<int16_t>* groups);
    // The selector's text for a group of the team.
    static std::string get_group_text(const TEAM* team, int32_t group);
    // A player's statistics line in the grid of the group (a line totalled apart from
    // the working totals a list on screen may show).
    static std::string get_statistics_line(const PLAYER* player, int32_t group);
    // The status cell of a waived (group 5) or designated (group 6) player.
    static std::string get_status_text(const PLAYER* player, int32_t group);

    WM_LIST_BOX* group_selector = nullptr;
    WM_LIST_BOX* mode_selector = nullptr;
    int32_t scout_id = -1;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    int16_t height_span = 0, width_span = 0;
    SMALL_LIST_STATE* state = nullptr;
    bool rebuild_flag = false;
    WM_SCRIPT* background = nullptr;
    PTRARRAY players{10};
    TEAM* team = nullptr;
    TEAM* affiliate = nullptr;
    WM_GRID* grid = nullptr;
};

// The grid style of a 20 to 80 grade.
const char* get_rating_style(int32_t grade);
