#pragma once
// EXPANSION_DIALOG: "League Expansion Wizard", opened by the game setup page for one top
// league. The user picks 2 to 10 new clubs, names them and places each in a division,
// chooses whether an expansion draft follows and how many players each club protects,
// and "Expand League" makes the clubs with their parks, staff, books and affiliates,
// schedules the league again (played games stay) and, when asked, posts the draft.
// The page of controls is built again on the next frame after the count or the draft
// choice changes; the typed entries live in the dialog and survive it.
//
// Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "model/world/league.h"

class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;

class EXPANSION_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        EXPAND_COMMAND = 1,
        TEAM_COUNT_COMMAND = 2,
        DRAFT_COMMAND = 3,
        PROTECTED_COMMAND = 4,
        CANCEL_COMMAND = 5,
        NAME_COMMAND = 10,         // + entry 0 .. 9
        NICKNAME_COMMAND = 20,     // + entry
        ABBREVIATION_COMMAND = 30, // + entry
        TARGET_COMMAND = 40,       // + entry
        PROBLEM_HELP_COMMAND = 20000019,
    };
    static constexpr int32_t MAX_TEAMS = 10;
    static constexpr int32_t ENTRY_LENGTH = 20;
    static constexpr int32_t HELP_ID = 1009;

    explicit EXPANSION_DIALOG(int32_t league_id);
    ~EXPANSION_DIALOG() override;

    // Builds the page of controls for the current count; false without the league.
    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    // 0: the plan may be carried out; 1: a shown club has no division; 2: a sub-league
    // would end with an odd number of clubs; 3: a shown club has the name (city and
    // nickname) or the abbreviation of a club already in the league.
    int32_t check_alignment() const;
    // Carries the plan out (the caller checked it); false when the league refuses now,
    // when a shown club's division is gone, or once the plan was carried out (a second
    // click must not make the clubs again). Every club is made or none.
    bool expand_league();

    WM_BUTTON* expand_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    bool needs_rebuild = false;
    int32_t league_id = 0;
    std::array<EXPANSION_TEAM_ENTRY, MAX_TEAMS> new_teams{};
    int32_t team_count = 2;
    bool hold_draft = false;
    // The entry grid of the last build (owned by the dialog).
    WM_GRID* grid = nullptr;
    // The last problem shown in the error box, "" when none (tests read it).
    const char* last_problem = "";
    // Set once the clubs were made; the dialog then makes nothing more.
    bool expanded = false;
    // What the closing box said the expansion did, "" before (tests read it).
    std::string last_report;

  private:
    std::array<WM_SCREEN_OBJECT*, 7> page_objects{};
    void clear_page();
    void show_problem(int32_t result);
    void show_report(const std::vector<class TEAM*>& teams);
    void add_box(WM_SCREEN_OBJECT* box);
};

// Why the league may not be expanded now, or null: it must be a top league outside its
// season (preseason or off-season) in a world that is not locked, and its inaugural draft
// must be behind it. "" refuses without a word (the page never offers the command
// then); any other text is the reason to show.
const char* get_expansion_refusal(int32_t league_id);
