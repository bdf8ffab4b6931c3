// The list report: one temporary page of what a list's table shows.
#include "reports/frame/player_list_from_table.h"

#include <string>

#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "platform/data_file.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace player_list_from_table_impl
{
// What one table cell contributes to the page: its text, not yet escaped, and whether it is
// right-aligned. The defaults describe an empty, left-aligned cell.
struct CELL
{
    std::string text;
    bool right = false;
};

// Tries the kinds of cell object in turn: button, script label, then whatever read_stars
// recognises. A null object, or one that none of them accepts, gives the default cell.
CELL read_cell(const WM_SCREEN_OBJECT* object, REPORT_STAR_READER read_stars)
{
    CELL cell;
    if (object == nullptr)
        return cell;
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
    {
        cell.text = button->get_text() != nullptr ? button->get_text() : "";
        // Right alignment needs the right flag without the left one; with both set the cell counts
        // as left-aligned.
        cell.right = (button->button_flags & WM_BUTTON_RIGHT) != 0 && (button->button_flags & WM_BUTTON_LEFT) == 0;
        return cell;
    }
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
    {
        // A label whose value is not a string leaves the text empty, but its alignment is still
        // read below.
        if (label->text.type == STRING_TYPE && label->text.value.text != nullptr)
            cell.text = label->text.value.text;
        cell.right = (label->label_flags & WM_LABEL_RIGHT) != 0 && (label->label_flags & WM_LABEL_LEFT) == 0;
        return cell;
    }
    double stars = 0.0;
    if (read_stars != nullptr && read_stars(object, &stars))
        cell.text = get_report_stars_text(stars).c_str();
    return cell;
}

// Takes the first text that is not empty: abbreviation, name, then description. The pointer
// belongs to the column and is valid only as long as the column is unchanged.
const char* heading_of(const TABLE_VIEW_COLUMN& column)
{
    if (!column.abbreviation.empty())
        return column.abbreviation.c_str();
    if (!column.name.empty())
        return column.name.c_str();
    return column.description.c_str();
}

void fill_cell(TEMPLATES_ENGINE* piece, const char* line, bool right, const std::string& text)
{
    if (piece == nullptr)
        return;
    piece->clear_values();
    piece->set_value("LINE", line);
    // The value is a suffix: "_l" for left, nothing for right.
    piece->set_value("ALIGN", right ? "" : "_l");
    piece->set_escaped_value("VALUE", text.c_str());
}
} // namespace player_list_from_table_impl

KWEL_STRING get_report_stars_text(double stars)
{
    // Rounding comes before the choice of words, so 1.4 gives "1 star" and 3.5 gives "4 stars".
    const int32_t whole = round_to_long(stars);
    if (whole == 0)
        return KWEL_STRING("No star");
    if (whole == 1)
        return KWEL_STRING("1 star");
    return KWEL_STRING((std::to_string(whole) + " stars").c_str());
}

KWEL_STRING make_player_list_from_table(const char* title, const char* filter_text, TABLE* table, bool open,
                                        REPORT_STAR_READER read_stars)
{
    using namespace player_list_from_table_impl;
    TEMPLATES_ENGINE* header = get_template("player_list_from_table_header.tpl", true, TEMPLATE_KIND_REPORT);
    if (header == nullptr || table == nullptr)
    {
        finish_report_maker();
        return KWEL_STRING("");
    }
    add_head_bits(header);
    DATA_FILE* file = header->open_temp_target_file(nullptr, "html");
    // Folder and file name are copied now because the answer is put together after
    // finish_report_maker has run.
    const FOLDER folder = header->get_target_folder();
    const std::string file_name = header->get_target_file_name() != nullptr ? header->get_target_file_name() : "";
    TEMPLATES_ENGINE* heading = get_template("player_list_from_table_td_header.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* cell_piece = get_template("player_list_from_table_td.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* newline = get_template("player_list_from_table_newline.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* footer = get_template("player_list_from_table_footer.tpl", true, TEMPLATE_KIND_REPORT);
    if (file == nullptr)
    {
        finish_report_maker();
        return KWEL_STRING("");
    }
    // A missing piece is skipped, so the page goes on without that part.
    auto write = [file](TEMPLATES_ENGINE* piece)
    {
        if (piece != nullptr)
            piece->write_buffer_to_target_file(file);
    };
    header->set_escaped_value("TITLE", title != nullptr ? title : "");
    header->set_escaped_value("FILTER", filter_text != nullptr ? filter_text : "");
    header->set_value("PAGE_HEADER_WIDE", make_page_header_wide(0).c_str());
    write(header);

    TABLE_VIEW view;
    view.copy_from(table->current_view);
    // This starting range is empty: if it is left unchanged, the row loop does not run and the
    // page has headings only.
    int32_t first = 0, last = -1;
    table->get_shown_row_range(&first, &last);
    // A table that fills its rows as they are scrolled to makes the rest now.
    table->fill_missing_rows(first, last);
    const int32_t columns = view.get_visible_count();
    for (int32_t p = 0; p < columns; ++p)
    {
        const TABLE_VIEW_COLUMN* column = view.get_column(p);
        if (column == nullptr)
            continue;
        // A heading takes the alignment of its column's cell in the first row, when
        // the table holds that row.
        bool right = false;
        if (last >= first && first == 0)
            right = read_cell(table->get_cell(static_cast<int16_t>(p), 0), read_stars).right;
        fill_cell(heading, "0", right, heading_of(*column));
        write(heading);
    }
    write(newline);
    for (int32_t r = first; r <= last; ++r)
    {
        // Shading counts from the first row written, not from row 0: if first is 4, row 4 gets "1"
        // and row 5 gets "2". Headings use "0".
        const char* line = (r - first) % 2 == 0 ? "1" : "2";
        for (int32_t p = 0; p < columns; ++p)
        {
            const CELL cell = read_cell(table->get_cell(static_cast<int16_t>(p), r), read_stars);
            fill_cell(cell_piece, line, cell.right, cell.text);
            write(cell_piece);
        }
        // Separates rows only. For rows 0 to 2 it is written after 0 and 1, and the footer follows
        // row 2 directly.
        if (r < last)
            write(newline);
    }
    if (footer != nullptr)
    {
        footer->clear_values();
        set_page_footer_and_bottom_line(footer);
    }
    write(footer);
    // The file was opened through header, so it is closed through header, after the last piece and
    // before the run ends.
    header->close_target_file(file);
    finish_report_maker();
    if (!open)
        return KWEL_STRING(file_name.c_str());
    std::string path = folder.get_path();
    // Trailing separators go first so that exactly one backslash stands before the name:
    // "saves/temp/" and "a.html" give "saves/temp\a.html".
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return KWEL_STRING((path + "\\" + file_name).c_str());
}
