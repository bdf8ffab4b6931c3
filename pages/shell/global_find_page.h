#pragma once
// GLOBAL_FIND_PAGE: the content page (page id 32) with the search box's results: every
// player, coach or scout and team whose name contains the typed text, compared without
// case and accents, in three stacked tables of links.
//
// The folded names live in an index per open game, folded once and again only for a
// name that changed, so a search compares prepared texts.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"
#include "platform/kwel_string.h"

class WM_GRID;

// A text folded for the search: cut to its first 511 characters, each letter replaced
// by the first letter of its plain spelling (UTF-8 and Latin-1 accents dropped) and
// upper-cased.
std::string fold_search_text(const char* text);

// The folded names of the open game's players, coaches and teams, by list position.
struct GLOBAL_FIND_INDEX
{
    struct ENTRY
    {
        const void* object = nullptr;
        // Where the two parts of the name stood when it was folded (a person's first and
        // last name entries, which change when he is renamed; a team's name and nickname
        // texts), compared without building the name, and the name as matched.
        const void* first_part = nullptr;
        const void* second_part = nullptr;
        std::string first, second;
        std::string raw;
        std::string folded;
    };
    const void* database = nullptr;
    std::vector<ENTRY> players, coaches, teams;
    int64_t folds = 0; // names folded so far (tests)
    // person_name_changes when the people's lists were last brought up to date.
    uint64_t seen_name_changes = 0;

    // Brings every entry up to date with the database's lists.
    void refresh();
};
GLOBAL_FIND_INDEX& get_global_find_index();
void reset_global_find_index();

class GLOBAL_FIND_PAGE : public PAGE_BASE
{
  public:
    explicit GLOBAL_FIND_PAGE(const char* text);
    explicit GLOBAL_FIND_PAGE(PAGE_LINK* link);
    ~GLOBAL_FIND_PAGE() override = default;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t extra) override;
    WM_RESULT_CODE monitor_page() override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    KWEL_STRING search_text;
    WM_GRID* players_table = nullptr;
    WM_GRID* coaches_table = nullptr;
    WM_GRID* teams_table = nullptr;
    int32_t player_rows = 0, coach_rows = 0, team_rows = 0;
    // The matches of the last build, by table row - 1 (positions in the index's lists),
    // and which rows have their widgets: only rows that have come into view get them.
    std::vector<size_t> player_matches, coach_matches, team_matches;
    std::vector<bool> player_rows_filled, coach_rows_filled, team_rows_filled;

    // Makes the widgets of the rows in view that have none yet (every frame).
    void fill_visible_rows();

  private:
    // The index entry of a match, or null when the index no longer holds it.
    const GLOBAL_FIND_INDEX::ENTRY* match(const std::vector<GLOBAL_FIND_INDEX::ENTRY>& list,
                                          const std::vector<size_t>& matches, int32_t row) const;
    void make_player_row(int32_t row);
    void make_coach_row(int32_t row);
    void make_team_row(int32_t row);
};

// Page 32's maker.
bool make_global_find_page(PAGE_LINK& link);
