// The awards and history tab of the player page: the awards list in the upper half and
// the history file below it, shown with its links or opened in a plain editor.
#include <string>
#include <vector>

#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/player/player_award_rows.h"
#include "pages/player/player_page.h"
#include "pages/player/player_text_box.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_panel_grid.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"
#include "util/vocabulary_texts.h"

namespace player_awards_tab_impl
{
// Turns a player's awards into grid lines and lays out the tab that shows them above his history
// file. build_award_lines makes one pass over the list, wording each award from its league and
// counting it by kind, and then appends the totals from those counts. It needs no page, so other
// screens can call it. create_awards_tab fills the upper grid with the result and builds the lower
// box either as linked text or as an editor, depending on history_edit_mode. The vertical position
// it keeps in content_y joins the two halves.
const std::vector<int16_t> one_column = {1};
const std::vector<int16_t> two_columns = {-90, 1};

// Kinds in the order of the totals; -1: listed but not counted.
struct AWARD_KIND
{
    // An empty text marks kinds that award_text either words from the league's own award names or
    // leaves without a wording here.
    const char* text;  // the list's text (kinds 0-3 and 9), else empty
    const char* total; // the name in the totals, null when not counted
};
// The position in this table is the award_id, so entries may be added at the end but not moved or
// removed.
constexpr AWARD_KIND award_kinds[] = {
    {"Player of the Week", "Player of the Week"},
    {"Pitcher of the Month", "Pitcher of the Month"},
    {"Batter of the Month", "Batter of the Month"},
    {"Rookie of the Month", "Rookie of the Month"},
    {"", "Pitcher of the Year"},
    {"", "Batter of the Year"},
    {"", "Rookie of the Year"},
    {"", "Best Fielder"},
    {"", nullptr},
    {"All-Star Selection", "All-Star Selection"},
    {"", nullptr},
};
constexpr int32_t AWARD_KIND_COUNT = static_cast<int32_t>(sizeof(award_kinds) / sizeof(award_kinds[0]));

// Names where the award was won. An index at or past the league's sub-league count, or a
// sub-league without a name, falls back to the full league name; with sub-league "East" of a
// league abbreviated "XL" the result is "XL East", or "East" without the abbreviation. A null
// league gives an empty text.
std::string league_text(const LEAGUE* league, int32_t sub_league, bool with_abbreviation)
{
    if (league == nullptr)
        return "";
    const SUB_LEAGUE* sub =
        sub_league < league->sub_leagues.count ? league->get_sub_league(sub_league) : nullptr;
    if (sub != nullptr && sub->name.length() > 0)
        return with_abbreviation ? std::string(league->abbr.c_str()) + " " + sub->name.c_str()
                                 : std::string(sub->name.c_str());
    return league->name.c_str();
}

// Words the award itself. Kinds 4 to 7 and 10 carry names the league chose, so they need the
// league and give an empty text without one; the others come from the table and do not depend on
// it.
std::string award_text(const PLAYER_AWARD& award, const LEAGUE* league)
{
    // The callers must test the league before calling this, because naming the member in the
    // argument already goes through the pointer.
    const auto season = [&](const KWEL_STRING& name)
    { return std::to_string(award.season) + " " + (league != nullptr ? name.c_str() : ""); };
    switch (award.award_id)
    {
    case 4:
        return league != nullptr ? season(league->pitcher_award_name) : "";
    case 5:
        return league != nullptr ? season(league->hitter_award_name) : "";
    case 6:
        return league != nullptr ? season(league->rookie_award_name) : "";
    case 7:
        // The only kind that adds the fielding position, since this award is given per position.
        return league != nullptr ? season(league->defense_award_name) + translate(" at ") +
                                       get_position_string(award.position, true).c_str()
                                 : "";
    case 10:
        // The league's fifth award name, stored after the defense award's.
        return league != nullptr ? season(league->custom_award_name) : "";
    default:
        // An id past the end of the table gives an empty text, so the award's line shows the
        // league text alone.
        return award.award_id < AWARD_KIND_COUNT ? translate(award_kinds[award.award_id].text) : "";
    }
}
} // namespace player_awards_tab_impl

namespace pati = player_awards_tab_impl;

STAT_LINES build_award_lines(const PTRARRAY& awards, bool with_league_abbreviation)
{
    STAT_LINES lines;
    lines.push_back({{{translate("Awards"), "GRID_TITLE_LEFT"}}, pati::one_column});
    // Indexed by award_id; filled in the same pass that writes the lines, so list and totals
    // cannot drift apart.
    int32_t counts[pati::AWARD_KIND_COUNT] = {};
    for (int32_t i = 0; i < awards.count; ++i)
    {
        const auto* award = static_cast<const PLAYER_AWARD*>(awards.items[i]);
        if (award == nullptr)
            continue;
        // A league that is not found leaves a null pointer, which both text helpers accept.
        const LEAGUE* league = db != nullptr ? db->get_league(award->league_id) : nullptr;
        std::string text = pati::league_text(league, award->sub_league_id, with_league_abbreviation);
        const std::string what = pati::award_text(*award, league);
        if (!what.empty())
            text += " " + what;
        lines.push_back({{{std::to_string(award->month) + "/" + std::to_string(award->day) + "/" +
                               std::to_string(award->year),
                           "GRID_ENTRY_LEFT"},
                          {text, "GRID_ENTRY_LEFT"}},
                         pati::two_columns});
        // The bound is tested before the table is read. Kinds with a null total stay in the list
        // above but never reach the counts.
        if (award->award_id < pati::AWARD_KIND_COUNT && pati::award_kinds[award->award_id].total != nullptr)
            ++counts[award->award_id];
    }
    // The length of the list decides, not the number of counted awards. Three weekly awards and
    // one of kind 8 give a single totals row, "3 times".
    if (awards.count < 2)
        return lines;
    lines.push_back({{{translate("Totals"), "GRID_TITLE_LEFT"}}, pati::one_column});
    for (int32_t kind = 0; kind < pati::AWARD_KIND_COUNT; ++kind)
    {
        if (counts[kind] == 0)
            continue;
        // The singular is a phrase of its own for the translation, while the plural is joined from
        // the number and " times", whose leading blank separates them.
        const std::string times = counts[kind] == 1 ? std::string(translate("1 time"))
                                                    : std::to_string(counts[kind]) + translate(" times");
        lines.push_back(
            {{{times, "GRID_ENTRY_LEFT"}, {translate(pati::award_kinds[kind].total), "GRID_ENTRY_LEFT"}},
             pati::two_columns});
    }
    return lines;
}

// Builds the tab from top to bottom; the flush has to come before the history is read further
// down, or the newest lines would be absent from the text.
void PLAYER_PAGE::create_awards_tab()
{
    // The latest history lines may still wait in the cache.
    flush_txt_file_cache();
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const auto style = [&](const char* name) -> const WM_STYLE_SET& { return skin.get_style_set(name); };
    WM_SCREEN_OBJECT* centre = frame->get_content();
    const int16_t w = centre->get_width();
    const int16_t h = centre->get_height();
    const int32_t ys = style("PANEL_FRAME_CENTRE").y_spacing;
    // The spacing is taken off here and added back for content_y, so the lower box begins at half
    // the height: with h 600 and spacing 5 the grid ends at 295 and the box starts at 300.
    const int32_t half = h / 2 - ys;
    content_x = 0;
    const int16_t one[] = {1};
    // The row count comes from the plain half height and is kept at one or more, so a very low
    // frame still gets a grid with a row.
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(half), 1, one,
                             static_cast<int16_t>(std::max<int32_t>(1, (h / 2) / player_row_height())),
                             style("GRID_BLUE_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    fill_stat_grid(grid, build_award_lines(player->awards), 0);
    grid->update_visible_rows();
    frame->add_object(grid, true);
    content_y = ys + half;

    auto* box = new WM_SCRIPT(static_cast<int16_t>(content_x), static_cast<int16_t>(content_y), w,
                              static_cast<int16_t>(h - 1), style("BOX_STATS"), "");
    frame->add_object(box, true);
    // What goes inside the box is placed by the box's own size, while the buttons belong to the
    // frame and use content_y.
    const int16_t bw = box->get_width();
    const int16_t bh = box->get_height();
    std::string title;
    if (!history_edit_mode)
    {
        title = translate("Player History");
        // The button ends 20 below the top of the box, which is why the text starts at 24.
        frame->add_object(new WM_BUTTON(static_cast<int16_t>(w - 120), static_cast<int16_t>(content_y), w,
                                        static_cast<int16_t>(content_y + 20), style("PANEL_BUTTON_SMALL"),
                                        translate("Edit History"), nullptr, page_handle_callback,
                                        PLAYER_COMMAND_TOGGLE_HISTORY_EDIT, 0, WM_CLICK_RELEASE),
                          true);
        auto* text = new HYPER_TEXT(nullptr, 4, 24, static_cast<int16_t>(bw - 4),
                                    static_cast<int16_t>(bh - 4), "BLACK");
        // The file holds what users typed; only the program's own tags become links.
        text->set_text(keep_only_program_link_tags(read_player_history(player->id).c_str()).c_str());
        // The last value is the height left for the text, from 24 down to bh - 4: a box 300 high
        // leaves 272.
        add_player_text_box(box, text, 4, 24, static_cast<int16_t>(bw - 4), static_cast<int16_t>(bh - 4), bh - 28);
    }
    else
    {
        bool too_long = false;
        // history_text is not a local, so the text being edited outlives this method. The same
        // call reports whether the file exceeds what the editor takes.
        history_text = read_player_history_for_editing(player->id, &too_long);
        // Save sends the same toggle command as Edit History, so one command switches the mode in
        // both directions.
        frame->add_object(new WM_BUTTON(static_cast<int16_t>(w - 120), static_cast<int16_t>(content_y + 1), w,
                                        static_cast<int16_t>(content_y + 19), style("PANEL_BUTTON_SMALL"),
                                        translate("Save"), nullptr, page_handle_callback,
                                        PLAYER_COMMAND_TOGGLE_HISTORY_EDIT, 0, WM_CLICK_RELEASE),
                          true);
        KWEL_STRING caption(translate("Edit Player History : File player_%n_history.txt"));
        std::string t = caption.c_str();
        // The number is put in after translation, so a translated caption may place %n anywhere;
        // player 57 reads "player_57_history.txt". A caption without %n stays as it is.
        if (const size_t at = t.find("%n"); at != std::string::npos)
            t.replace(at, 2, std::to_string(player->id));
        title = t;
        // A file longer than the box takes is shown whole and read-only: editing it
        // would cut it at the limit and the next keystroke would write the cut text.
        constexpr int16_t editable_flags = 335;
        constexpr int16_t read_only_flags = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_LITERAL;
        // For a long file the text's own length serves as the limit, so the editor has room for
        // the whole of it. It ends at bh - 20, higher than the linked text does, to leave the
        // strip below for the note.
        auto* editor = new TEXT_BOX_BASE(
            &skin, 4, 24, static_cast<int16_t>(bw - 4), static_cast<int16_t>(bh - 20), history_text.c_str(),
            too_long ? static_cast<int32_t>(history_text.length()) : PLAYER_HISTORY_EDIT_LIMIT, nullptr,
            too_long ? read_only_flags : editable_flags, "HTML_INPUT", page_handle_callback,
            PLAYER_COMMAND_HISTORY_TEXT, 0);
        box->add_object(editor, true);
        // Focus goes to the editor after it has joined the box, and not to a read-only text, where
        // typing has no use.
        if (!too_long)
            editor->set_focus();
        const char* note =
            too_long
                ? translate("Note: This history is longer than the editor takes; it is shown read-only.")
                : translate("Note: Each entry must begin with a date in this format: YYYYMMDD ... Example: "
                            "\"20060315 Released by Atlanta.\"");
        box->add_object(new WM_SCRIPT(4, static_cast<int16_t>(bh - 18), static_cast<int16_t>(bw - 4),
                                      static_cast<int16_t>(bh - 2), style("BLACK_HYPER_TEXT_SCRIPT"), note),
                        true);
    }
    // Added after both branches because each of them sets its own title.
    box->add_object(new WM_SCRIPT(22, 0, -1, 19, style("DEFAULT"), title.c_str()), true);
}
