// The nation page's editor: the nation's names, population, baseball programme and its
// five rows of name origins with their shares, written into the nation at every change.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/nation.h"
#include "pages/world/nation_page.h"
#include "pages/world/nation_page_commands.h"
#include "platform/translation.h"

namespace nation_editor_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Null objects, list boxes and edits whose text pointer is null all give an empty string, so
// callers never meet a null pointer. The result points into the edit's own text and is good only
// while that text stays unchanged, so copy or parse it at once.
const char* text_of(WM_SCREEN_OBJECT* object)
{
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    return edit != nullptr && edit->text.c_str() != nullptr ? edit->text.c_str() : "";
}

// As strtol reads a number: blanks and a sign, then the digits; none gives 0.
int32_t read_number(const char* text)
{
    // Reading stops at the first character that is no digit: "12abc" gives 12, and "1,500" gives
    // 1. The population field therefore starts from plain digits, not from the form with commas
    // that the profile shows.
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

// Keeps at most NATION_FIELD_LENGTH characters, the same limit the edits are built with. The text
// must not be null, which text_of ensures; an empty text stays empty.
std::string cut(const char* text)
{
    return std::string(text).substr(0, NATION_FIELD_LENGTH);
}
} // namespace nation_editor_impl

namespace nei = nation_editor_impl;

// Needs nation and panel_frame to be set; create_page calls it only once both are, and only for a
// commissioner. Each widget carries a command and an index, and these are what handle_editor later
// uses to find the field to write.
void NATION_PAGE::create_editor()
{
    WM_MANAGER* centre = panel_frame->get_content();
    // At least 1, so a skin without a usable height cannot give the grid rows of no height.
    const auto row_height = static_cast<int16_t>(std::max<int32_t>(1, get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width / 2), static_cast<int16_t>(centre->height - 1),
                             row_height, 1, one, nei::style("GRID_BLUE_LINES_FILL_LINES"), nei::style("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    // The cell's corners are asked for first because the edit's width comes from them. They depend
    // on the columns in force, so set_columns has to come before the cells of a row are made.
    auto edit = [&](int16_t column, int32_t row, const std::string& text, int32_t command, int32_t index)
    {
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
        auto* e = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(x2 - x1 + 1), NATION_FIELD_LENGTH, text.c_str(),
                                   nei::style("DIALOG_TEXT_EDIT"), page_handle_callback, command, index);
        // Without this the page would not hear of the typing, and the nation would keep its old
        // value.
        e->notify_changes = true;
        grid->set_cell(column, row, e);
    };
    auto list = [&](int16_t column, int32_t row, int32_t command, int32_t index)
    {
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
        auto* box = new WM_LIST_BOX(0, 0, static_cast<int16_t>(x2 - x1), static_cast<int16_t>(y2 - y1), 0, 0, nullptr,
                                    -1, nei::style("DIALOG_LIST_BOX_BUTTON"), nei::style("DIALOG_LIST_BOX_POPUP"), 0,
                                    &nei::style("DIALOG_LIST_BOX_ITEM"), &nei::style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                    nullptr, nullptr, page_handle_callback, command, index, nullptr);
        grid->set_cell(column, row, box);
        return box;
    };
    const WM_STYLE_SET& label = nei::style("PANEL_PROFILE_LABEL");
    grid->new_cell_label(0, 0, translate("Basic Information"), nei::style("GRID_TITLE_LEFT"));
    const int16_t halves[2] = {1, 1};
    // The title above takes the single full-width column; the rows from here on pair a caption
    // with its field. The same switch back to one column and on to three happens around the
    // language title.
    grid->set_columns(2, halves);
    grid->new_cell_label(0, 1, translate("Nation Name"), label);
    edit(1, 1, nation->name.c_str(), NATION_COMMAND_NAME, 0);
    grid->new_cell_label(0, 2, translate("Nation Abbriviation"), label);
    edit(1, 2, nation->abbreviation.c_str(), NATION_COMMAND_ABBREVIATION, 0);
    grid->new_cell_label(0, 3, translate("Nationality"), label);
    edit(1, 3, nation->name_nationality.c_str(), NATION_COMMAND_NATIONALITY, 0);
    grid->new_cell_label(0, 4, translate("Population"), label);
    edit(1, 4, std::to_string(nation->population), NATION_COMMAND_POPULATION, 0);
    grid->new_cell_label(0, 5, translate("Baseball Program"), label);
    WM_LIST_BOX* quality = list(1, 5, NATION_COMMAND_QUALITY, 0);
    // Each item's value is the quality number itself, so select_value and handle_editor deal in 0
    // to 5 and not in list positions.
    for (int32_t q = 0; q < 6; ++q)
        quality->add_item(translate(nation_quality_names[q]), q);
    quality->select_value(nation->baseball_quality, true);
    grid->set_columns(1, one);
    grid->new_cell_label(0, 6, translate("Language Information (last column = %)"), nei::style("GRID_TITLE_LEFT"));
    const int16_t three[3] = {3, 2, 1};
    grid->set_columns(3, three);
    // The index r ties a grid row to its array slot: r = 2 stands in grid row 9 under the caption
    // number 3 and edits language_ids[2] and language_ids_pct[2].
    for (int32_t r = 0; r < NATION_LANGUAGES; ++r)
    {
        const std::string caption = std::string(translate("Language / Name Origin #")) + std::to_string(r + 1);
        grid->new_cell_label(0, 7 + r, caption.c_str(), label);
        WM_LIST_BOX* origins = list(1, 7 + r, NATION_COMMAND_ORIGIN, r);
        for (const NATION_ORIGIN& o : nation_origins)
            origins->add_item(o.name, o.id);
        origins->select_value(nation->language_ids[r], true);
        edit(2, 7 + r, std::to_string(nation->language_ids_pct[r]), NATION_COMMAND_SHARE, r);
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    // Its command is answered in handle_page with a question and does not reach handle_editor.
    panel_frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, nei::style("PANEL_ACTION_BUTTON"),
                                                 translate("Add a new nation"), nullptr, page_handle_callback,
                                                 NATION_COMMAND_ASK_ADD, 0, WM_CLICK_RELEASE));
}

// Writes one changed field straight into the nation. The nation is looked up by id at each call
// instead of through the pointer kept by create_page, so a change for a nation no longer found is
// dropped. No result asks for a rebuild, so the widgets stay in place while the user types.
WM_RESULT_CODE NATION_PAGE::handle_editor(WM_SCREEN_OBJECT* object, int32_t command, int32_t row)
{
    NATION* n = db != nullptr ? db->find_nation(nation_id) : nullptr;
    if (n == nullptr)
        return WM_RESULT_NOTHING;
    const char* text = nei::text_of(object);
    // The value of the chosen item, or 0 when the sender is no list box.
    auto chosen = [&]()
    {
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        return box != nullptr ? box->selected_value : 0;
    };
    switch (command)
    {
    case NATION_COMMAND_NAME:
        n->name = nei::cut(text).c_str();
        break;
    case NATION_COMMAND_ABBREVIATION:
        n->abbreviation = nei::cut(text).c_str();
        break;
    case NATION_COMMAND_NATIONALITY:
        n->name_nationality = nei::cut(text).c_str();
        break;
    case NATION_COMMAND_POPULATION:
        n->population = nei::read_number(text);
        break;
    case NATION_COMMAND_QUALITY:
        n->baseball_quality = std::clamp(chosen(), 0, 5);
        // The weight is derived from the quality, so both must change together.
        n->quality_total = get_quality_total(n->baseball_quality);
        break;
    case NATION_COMMAND_ORIGIN:
        // The row comes from the widget's index and is checked before it reaches the five-slot
        // arrays.
        if (row >= 0 && row < NATION_LANGUAGES)
            n->language_ids[row] = chosen();
        break;
    case NATION_COMMAND_SHARE:
        if (row >= 0 && row < NATION_LANGUAGES)
        {
            n->language_ids_pct[row] = nei::read_number(text);
            // The total follows every share: with shares 100, 0, 0, 0, 0, typing 50 in the second
            // row stores a total of 150.
            recompute_language_total(n);
        }
        break;
    default:
        break;
    }
    return WM_RESULT_NOTHING;
}
