#pragma once
// Dragging players between lists. Every draggable player entry, lineup place, ballot
// place, draft-list entry and ballpark marker carries one drag callback,
// APP_FRAMEWORK::handle_drag_and_drop. It does not know its caller: it asks the page
// on screen (through DROP_PAGE, which each page implements) what the object under the
// mouse stands for, as a place identity, and hands that to the rule of the page. The
// rules below are plain functions over those identities and the model, so each can be
// tried without a window; what a rule decides (a rebuild, a message, an action) comes
// back as a DROP_OUTCOME and the dispatcher carries it out.
//
// Main thread only.
#include <cstdint>
#include <string>

class DRAFT;
class GAME;
class LEAGUE;
class PARK;
class RULE5_DRAFT;
class TEAM;
class TRADE;
class WM_SCREEN_OBJECT;

// Page ids the dispatcher serves (the page registry's numbers).
enum : int32_t
{
    DROP_PAGE_ID_TEAM = 3,
    DROP_PAGE_ID_TRANSACTIONS = 18,
    DROP_PAGE_ID_DRAFT = 28,
    DROP_PAGE_ID_RULE5_DRAFT = 35,
    DROP_PAGE_ID_PARK = 36,
    DROP_PAGE_ID_VOTE = 41,
};

// The drag events the button reports; only the start and a release over another object
// do anything.
enum : int32_t
{
    DROP_EVENT_STARTED = 1,
    DROP_EVENT_AT_START = 2,
    DROP_EVENT_OVER_OTHER = 4,
    DROP_EVENT_OVER_SELF = 8,
};

// What a screen object stands for on its page.
enum DROP_PLACE_KIND : uint8_t
{
    DROP_NONE = 0,
    DROP_PICTURE,        // the ballpark or field picture itself
    DROP_BATTING_PLACE,  // group: lineup 0..3; row: place 0..8
    DROP_DAY_PLACE,      // group: day 0..6; row: place 0..8
    DROP_DAY_STARTER,    // group: day 0..6
    DROP_DEPTH_PLACE,    // row: 0..12; column: 0 depth starter, 1 and 2 utility, 3 defensive substitute
    DROP_STAFF_PLACE,    // group: pitching role (TEAM_ROLE_*); row: index in the role
    DROP_PLAYER_BOX,     // the player strategy tab's player
    DROP_ALLSTAR_BOX,    // group: all-star team 0 or 1
    DROP_AWARD_PLACE,    // group: award 0..4; column: league 0 or 1; row: place
    DROP_DRAFT_POSITION, // row: position 1..1000; column: 0 the first object, 1 the second
    DROP_PICK_BOX,
    DROP_PROTECTED_TABLE,
    DROP_OFFER_BOX, // either side of a trade under construction
    DROP_SHOP_BOX,
    DROP_GAME_BATTING_PLACE, // row: place 0..8 of the shown team's game lineup
    DROP_PITCHER_BOX,
    DROP_WARM_UP, // row: warm-up place 0 or 1
};

// A place identity. named: the occupant's name button rather than the empty-place
// marker (both are drop targets of one place; some rules tell them apart).
struct DROP_PLACE
{
    DROP_PLACE_KIND kind = DROP_NONE;
    bool named = false;
    int32_t group = 0;
    int32_t row = 0;
    int32_t column = 0;

    bool is(DROP_PLACE_KIND k) const { return kind == k; }
    bool same_place(const DROP_PLACE& o) const
    {
        return kind == o.kind && group == o.group && row == o.row && column == o.column;
    }
};

// The award ballot of the vote page: four awards of three places and one of nine, for
// each of two leagues; a place holds a player id (0 empty).
constexpr int32_t DROP_AWARD_COUNT = 5;
constexpr int32_t DROP_AWARD_LEAGUES = 2;
constexpr int32_t DROP_AWARD_MOST_PLACES = 9;
struct AWARD_BALLOT
{
    int32_t places[DROP_AWARD_COUNT][DROP_AWARD_LEAGUES][DROP_AWARD_MOST_PLACES] = {};
    static int32_t count_places(int32_t award) { return award == DROP_AWARD_COUNT - 1 ? 9 : 3; }
};

// Roster list groups of the team page's transactions tabs; 9 + k is affiliate k; -1 the
// page's lower section (no list).
enum : int32_t
{
    DROP_GROUP_NONE = -1,
    DROP_GROUP_ACTIVE = 1,
    DROP_GROUP_SECONDARY = 2,
    DROP_GROUP_DISABLED = 3,
    DROP_GROUP_RESERVE = 4,
    DROP_GROUP_WAIVERS = 5,
    DROP_GROUP_DFA = 6,
    DROP_GROUP_ON_THE_BLOCK = 7,
    DROP_GROUP_UNTOUCHABLE = 8,
    DROP_GROUP_FIRST_AFFILIATE = 9,
};

// The player actions a transactions drop asks for.
enum : int32_t
{
    DROP_ACTION_SET_AVAILABLE = 126,
    DROP_ACTION_SET_UNTOUCHABLE = 127,
    DROP_ACTION_SET_ON_THE_BLOCK = 128,
    DROP_ACTION_RELEASE = 129,
    DROP_ACTION_DESIGNATE = 130,
    DROP_ACTION_WAIVE = 131,
    DROP_ACTION_REMOVE_FROM_WAIVERS = 132,
    DROP_ACTION_TO_SECONDARY = 138,
    DROP_ACTION_OFF_SECONDARY = 139,
    DROP_ACTION_TO_RESERVE = 140,
    DROP_ACTION_TO_ACTIVE = 141,
    DROP_ACTION_TO_DISABLED_LIST = 142,
    DROP_ACTION_TO_AFFILIATE = 146, // + affiliate number
};

// The page side of a drop. Pages that take drops derive from it beside PAGE_BASE and
// answer what they have; the defaults answer "nothing here".
class DROP_PAGE
{
  public:
    virtual ~DROP_PAGE() = default;
    // The page's current tab (0 when it has none).
    virtual int32_t get_drop_tab() const { return 0; }
    // The place the object stands for (kind DROP_NONE: no place of this page).
    virtual DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const = 0;
    // The page's screen area (-1: the current one), for the rebuild; by default the
    // area the page was registered in.
    virtual int16_t get_drop_area() const;
    // A box with OK and Help over the page: by default the content page's own
    // (PAGE_BASE::message_box_ok_help); the live game screen shows its own box.
    virtual void show_drop_message(const char* title, const char* text, int32_t help_command);

    // --- what the page shows ---
    // Team page: its team. Transactions page: the human manager's team.
    virtual TEAM* get_drop_team() { return nullptr; }
    // Ballpark page: its park. Live game and replay: the park of the game.
    virtual PARK* get_drop_park() { return nullptr; }
    // Drawn size of the field picture on the live game screen and in the replay viewer.
    virtual int16_t get_picture_width() const { return 0; }
    virtual int16_t get_picture_height() const { return 0; }
    // Full-screen pages: the replay viewer (true) or the live game screen.
    virtual bool is_replay_viewer() const { return false; }
    virtual GAME* get_drop_game() { return nullptr; }
    // Vote page: 1 award voting, 2 all-star voting; its league and award ballot.
    virtual int32_t get_vote_mode() const { return 0; }
    virtual LEAGUE* get_drop_league() { return nullptr; }
    virtual AWARD_BALLOT* get_award_ballot() { return nullptr; }
    virtual DRAFT* get_drop_draft() { return nullptr; }
    virtual RULE5_DRAFT* get_drop_rule5_draft() { return nullptr; }
    // The trade under construction; null while no second team is chosen.
    virtual TRADE* get_drop_trade() { return nullptr; }
    virtual void clear_trade_summary() {}
    virtual int32_t get_draft_list_kind() const { return 0; }
    // The page's chosen player: the strategy tab's player, the draft pick, the shopped
    // player (0 none).
    virtual int32_t get_selected_player() const { return 0; }
    virtual void set_selected_player(int32_t player_id) {}
    // Shop-around requests the human manager has left today (null: the page has none).
    virtual int32_t* get_shop_requests_left() { return nullptr; }

    // --- the transactions tabs' list panels, in page order ---
    virtual int32_t count_list_panels() const { return 0; }
    virtual int32_t get_list_panel_group(int32_t index) const { return 0; }
    virtual bool list_panel_contains(int32_t index, int16_t x, int16_t y) const { return false; }
};

// One release over another object, as the rules see it.
struct DROP_EVENT
{
    int32_t value = 0;  // the dragged player, or a ballpark marker code
    int32_t source = 0; // where the drag came from (per page; 0 a plain list)
    DROP_PLACE from;    // the dragged object's own place (kind DROP_NONE: a list entry)
    DROP_PLACE to;      // the place under the mouse
    bool has_target = false;
    int16_t x = 0, y = 0;             // the mouse at the release
    int16_t start_x = 0, start_y = 0; // the mouse when the drag started
};

// What a rule decided.
struct DROP_OUTCOME
{
    bool rebuild = false;
    std::string title; // a message when not empty
    std::string text;
    int32_t help_command = 0;
    // A transactions drop: the player action to perform on the player (0: none) with
    // the target group; the page's team checks its contracts after it succeeded.
    int32_t action = 0;
    int32_t action_group = 0;

    void message(const char* box_title, const char* box_text, int32_t help = 0);
};

// The drag start point, one pair for the program.
extern int16_t drag_start_x;
extern int16_t drag_start_y;
// Set when a page of the team, vote, live game or replay branch took a drop: list panels
// keep their view when the page is rebuilt after it.
extern bool keep_list_state;

// Runs a player action for a transactions drop (the player action service installs it);
// true when the action succeeded. Null: the action is not performed.
typedef bool (*DROP_PLAYER_ACTION)(int32_t player_id, int32_t team_id, int32_t action, int32_t target_group);
void install_drop_player_action(DROP_PLAYER_ACTION action);

void reset_drag_and_drop_state();

// ---- The rules (drag_and_drop_rules.cpp) --------------------------------------------
namespace drop_rules
{
// The transactions table: the action id for a drop from the source group onto the
// target group, 0 for nothing, or -1 / -2 for the waivers / secondary-roster message.
int32_t get_transactions_action(int32_t source_group, int32_t target_group);
// The target group under the point: DROP_GROUP_NONE when no panel holds it, 0 when a
// panel of the source's own group holds it (nothing happens then).
int32_t find_target_group(const DROP_PAGE& page, int32_t source_group, int16_t x, int16_t y);

DROP_OUTCOME drop_on_park(PARK* park, const DROP_EVENT& e);
// The live game screen and replay viewer: the fielders, batters and runners move by the
// drag scaled to the field picture's drawn size; a size of 0 moves nothing.
DROP_OUTCOME drop_on_field_view(PARK* park, int16_t picture_width, int16_t picture_height,
                                const DROP_EVENT& e);
DROP_OUTCOME drop_on_allstar_ballot(LEAGUE* league, const DROP_EVENT& e);
DROP_OUTCOME drop_on_award_ballot(AWARD_BALLOT* ballot, const DROP_EVENT& e);
// The team page by its tab (after the control check).
DROP_OUTCOME drop_on_seven_day_lineups(TEAM* team, const DROP_EVENT& e);
DROP_OUTCOME drop_on_lineups(TEAM* team, int32_t tab, const DROP_EVENT& e);
DROP_OUTCOME drop_on_pitching_staff(TEAM* team, const DROP_EVENT& e);
DROP_OUTCOME drop_on_strategy(DROP_PAGE& page, const DROP_EVENT& e);
DROP_OUTCOME drop_on_transactions_tab(const DROP_PAGE& page, const DROP_EVENT& e);
DROP_OUTCOME drop_on_team_page(DROP_PAGE& page, const DROP_EVENT& e);
DROP_OUTCOME drop_on_draft_page(DROP_PAGE& page, const DROP_EVENT& e);
DROP_OUTCOME drop_on_transactions_page(DROP_PAGE& page, const DROP_EVENT& e);
DROP_OUTCOME drop_on_rule5_page(DROP_PAGE& page, const DROP_EVENT& e);
// The live game screen's lineups of team row 0 (visitors) or 1 (home).
DROP_OUTCOME drop_on_game_lineups(DROP_PAGE& page, int32_t row, const DROP_EVENT& e);
} // namespace drop_rules

// What is on screen at a drop.
struct DROP_SCENE
{
    DROP_PAGE* page = nullptr; // the page of the current area
    int32_t page_id = 0;
    DROP_PAGE* full_screen = nullptr; // the page of the full-screen area while it is shown
};
// The dispatch of a release over another object, in its fixed order: the page that takes
// the drop names both objects' places, its rule decides, and the outcome (message,
// player action, rebuild) is carried out on that page; returns it.
DROP_OUTCOME dispatch_drop(const DROP_SCENE& scene, WM_SCREEN_OBJECT* dragged, WM_SCREEN_OBJECT* target,
                           int16_t x, int16_t y, int32_t value, int32_t source);
