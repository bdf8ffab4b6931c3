#pragma once
// PLAYER_CONTRACT_PAGE: the content page (page id 34) on which the current manager
// builds a contract offer (kind 0) or an extension (kind 1) for one player, term by
// term, reads what the player asks and whether the owner approves, and submits it.
// The offer lives in the database from the first build on, so every edit is stored at
// once and a rebuild (or a new page for the other tab) finds it again.
//
// Its link holds the player id, the offer kind and the tab written as 1.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"
#include "platform/image.h"

class CONTRACT_OFFER;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_SCREEN_OBJECT;

// What an edit asks of the page afterwards.
enum class OFFER_EDIT_RESULT
{
    NOTHING,
    REFRESH_SUMMARY,
    REBUILD,
    // Refresh at once, and rebuild so the edit shows the stored value.
    REFRESH_AND_REBUILD,
};

class PLAYER_CONTRACT_PAGE : public PAGE_BASE
{
  public:
    explicit PLAYER_CONTRACT_PAGE(PAGE_LINK& link);
    PLAYER_CONTRACT_PAGE(int32_t player_id, uint8_t offer_kind, int32_t tab_item_id);
    ~PLAYER_CONTRACT_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void load_photo();
    void create_player_details();
    void create_offer_builder();
    void create_offer_summary();
    void create_scouting_report();

    // One edit of the offer's terms (commands 102 to 905): list choices come as value,
    // typed texts as text; currency_factor is the world's shown-money factor.
    static OFFER_EDIT_RESULT apply_offer_edit(CONTRACT_OFFER* offer, int32_t command, const char* text,
                                              int32_t value, double currency_factor);
    // "Meet Demand": the player's demand becomes the offer's terms; false when nothing
    // was changed.
    static bool meet_demand(PLAYER* player, CONTRACT_OFFER* offer, int32_t team_id, uint8_t offer_kind);
    // Why the manager's club may not make this offer now (empty: it may); shown is set
    // to the offer the summary should describe then (a pending or favoured one).
    static std::string find_offer_refusal(PLAYER* player, int32_t team_id, uint8_t offer_kind, bool online,
                                          CONTRACT_OFFER** shown);

    int32_t user_id = -1;
    int32_t tab_item_id = 1;
    uint8_t offer_kind = 0;
    PANEL_FRAME* frame = nullptr;
    IMAGE photo;
    CONTRACT_OFFER* current_offer = nullptr; // the database's
    WM_SCREEN_OBJECT* summary_box = nullptr;
    WM_BUTTON* submit_button = nullptr;
    WM_BUTTON* meet_demand_button = nullptr;
    WM_BUTTON* profile_button = nullptr;
    // Layout: the builder's left edge and width, its rows, the summary's top edge.
    int32_t builder_left = 0;
    int32_t builder_width = 0;
    int32_t builder_rows = 18;
    int32_t summary_top = 0;
    int32_t details_width = 0;
    // The last summary text and the manager-without-team notice (tests read them).
    std::string summary_text;
    std::string information_text;
    // What the scouting tab showed: the row labels of its grid, the written report's
    // title and text, and whether the text scrolls.
    std::vector<std::string> scouting_rows;
    std::string scouting_title;
    std::string scouting_text;
    bool scouting_scrolls = false;

  private:
    TEAM* manager_team() const;
    void show_information(const char* message);
};

// The cell style of a value already on the potential scale, by its grade.
const class WM_STYLE_SET& get_potential_grade_style(int32_t value, int32_t potential_scale);

// The mood word of a morale from 1 to 100 ("Great" .. "Angry"), untranslated.
const char* get_contract_mood_word(int32_t morale);

// Registers page 34's maker and opener in the page registry.
void register_player_contract_page();
