/*
 * Builds the card as a stack of screen objects on one background label: the card picture, the
 * photo and logo slice, a transparent shade, the text lines and last a grid of season rows. The
 * constructor makes the background once and hands over to create_objects, which empties it before
 * filling it, so a later call redraws the card from the player's present data. Texts are put
 * together at build time from the player, his team and the database, and do not follow later
 * changes. The choice between pitcher and batter is made once and steers the position text, the
 * columns and the records alike.
 */
#include "pages/list_panels/trading_card.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace trading_card_impl
{
// Sent as the first user value of a button, with the player or team id as the second, so the
// global callback knows which page to open.
constexpr int32_t COMMAND_PLAYER = -1005;
constexpr int32_t COMMAND_TEAM = -1004;
// Compared with the player's position; all other positions get the batter's columns.
constexpr uint8_t PITCHER = 1;

// One column of the statistics grid. A width of zero or more goes to the grid unchanged; a
// negative one is a least width that create_objects may widen to fit the texts, keeping the sign.
struct CARD_COLUMN
{
    const char* caption;
    int16_t width;
};
// The order of the captions must match the order of the strings pushed for each season line, since
// both are placed by the same index. Each table has seven entries because the grid, the widths and
// the lines are all built for seven.
constexpr CARD_COLUMN pitcher_columns[7] = {{"Yr", -26}, {"Tm", -26}, {"G", 80},   {"W", 80},
                                            {"L", 80},   {"S", 80},   {"ERA", 140}};
constexpr CARD_COLUMN batter_columns[7] = {{"Yr", -26}, {"Tm", -26}, {"AB", 80},  {"H", 80},
                                           {"HR", 80},  {"RBI", 90}, {"AVG", 100}};

// The first name, nickname and last name are each a button of their own carrying the same player
// id, so a click on any of them leads to the same player.
WM_BUTTON* add_name_button(WM_SCRIPT* background, int16_t top, const std::string& text, int32_t player_id)
{
    auto* button =
        new WM_BUTTON(1, top, 181, -1, get_gui_skin().get_style_set("VERDANA_WHITE_BIG_BOLD"), text.c_str(),
                      nullptr, APP_FRAMEWORK::global_handle_callback, COMMAND_PLAYER, player_id, 2);
    background->add_object(button, true);
    return button;
}

void add_label(WM_SCRIPT* background, int16_t top, const std::string& text, const char* style)
{
    background->add_object(new WM_SCRIPT(1, top, 181, -1, get_gui_skin().get_style_set(style), text.c_str()),
                           true);
}
} // namespace trading_card_impl

namespace tci = trading_card_impl;

// A null player is accepted: the card then shows just its background and card picture, and the
// failure of create_objects brings up a message.
TRADING_CARD::TRADING_CARD(int16_t left, int16_t top, PLAYER* shown, WM_CALLBACK callback,
                           intptr_t user_data_1, intptr_t user_data_2)
    : WM_SCREEN_OBJECT(true, callback, user_data_1, user_data_2), player(shown)
{
    x = left;
    y = top;
    width = CARD_WIDTH;
    height = CARD_HEIGHT;
    // Placed relative to the card, so the card's corner is the background's.
    background =
        new WM_SCRIPT(0, 0, CARD_WIDTH - 1, CARD_HEIGHT - 1, get_gui_skin().get_style_set("BLANK"), "");
    if (background == nullptr)
        fatal_error("%s", "TRADING_CARD::TRADING_CARD - unable to create background script");
    add_object(background, true);
    if (!create_objects())
        error_msgbox("TRADING_CARD::TRADING_CARD - unable to create objects");
}

bool TRADING_CARD::create_objects()
{
    if (background == nullptr)
    {
        error_msgbox("TRADING_CARD::create_objects - invalid background script");
        return false;
    }
    // The old pictures and texts go first, so a rebuild replaces them instead of stacking a second
    // set on top.
    background->remove_all_objects(false, true);
    // The old grid was a child of the background just emptied; clearing the pointer here keeps it
    // from dangling if the build stops early for lack of a player.
    stats_grid = nullptr;
    GUI_SKIN& skin = get_gui_skin();
    auto* card = new WM_IMAGE(0, 0, CARD_WIDTH, CARD_HEIGHT, true, nullptr, 0, 0, 0);
    if (const IMAGE* picture = skin.get_image("PLAYER_TRADING_CARD"))
        card->image.copy_from(*picture);
    background->add_object(card, true);
    if (player == nullptr)
        return false;

    auto* photo = new WM_IMAGE(1, 1, 90, 135, true, nullptr, 0, 0, 0);
    APP_FRAMEWORK::load_person_picture(player, &photo->image, true);
    background->add_object(photo, true);
    // Stays null for a player without a team or when no database is loaded; the logo slice is then
    // left out and the team line reads as a free agent.
    TEAM* team = player->team_id > 0 && db != nullptr ? db->get_team(player->team_id) : nullptr;
    if (team != nullptr)
    {
        // Starts at x 91, right where the 90 pixel wide photo that began at x 1 ends. A team
        // without a logo still gets the empty image object.
        auto* slice = new WM_IMAGE(91, 1, 90, 135, true, nullptr, 0, 0, 0);
        if (team->get_logo_image().get_width() > 0)
        {
            slice->image.set_size(90, 135);
            slice->image.blit(&team->get_logo_image(), 30, 7, 0, 0, 90, 135, BLIT_MODE_COPY);
        }
        background->add_object(slice, true);
    }
    // Added after both pictures and before the texts, so it lies between them and the white
    // letters stand out.
    background->add_object(
        new WM_SCRIPT(1, 1, 181, 136, skin.get_style_set("BLACK_TRANSPARENT_BACKGROUND"), ""), true);

    const char* nick = player->get_nick_name();
    const bool has_nick = nick != nullptr && nick[0] != 0;
    // The lines are 18 pixels apart either way: 13, 31, 49 and 67 with a nickname, 25, 43 and 61
    // without, so the shorter block starts lower.
    tci::add_label(background, has_nick ? 13 : 25,
                   std::string(translate("#")) + std::to_string(player->uniform_number),
                   "VERDANA_WHITE_BIG_BOLD");
    tci::add_name_button(background, has_nick ? 31 : 43, player->get_first_name(), player->id);
    if (has_nick)
        tci::add_name_button(background, 49, std::string("\"") + nick + "\"", player->id);
    tci::add_name_button(background, has_nick ? 67 : 61, player->get_last_name(), player->id);

    const bool pitcher = player->position == tci::PITCHER;
    // Kept as a string of its own because it is used twice: in front of a pitcher's position and
    // again after the throwing caption. A hand text of "R" would make the position "RHP" when the
    // suffix is not translated.
    const std::string throws = get_hand_string(static_cast<uint8_t>(player->throws), false).c_str();
    std::string position =
        pitcher ? throws + translate("HP") : get_position_string(player->position, false).c_str();
    position += std::string(" - ") + translate("Bats: ") +
                get_hand_string(static_cast<uint8_t>(player->bats), false).c_str() + " - " +
                translate("Throws: ") + throws;
    tci::add_label(background, 95, position, "VERDANA_WHITE");
    tci::add_label(background, 109, std::string(translate("Age: ")) + std::to_string(player->age),
                   "VERDANA_WHITE");
    if (team != nullptr)
    {
        // Grows from the team name to something like "Name Nickname (ABC, level)". The bracket
        // appears only if the team has a parent that the database finds.
        std::string caption = team->name.c_str();
        if (team->nickname.length() > 0)
            caption += std::string(" ") + team->nickname.c_str();
        // The database needs no check of its own here, as a team that is not null can only have
        // come from it.
        if (team->parent_team_id != 0)
            if (TEAM* parent = db->get_team(team->parent_team_id))
            {
                const LEAGUE* parent_league = db->get_league(parent->league_id);
                caption += std::string(" (") + parent->abbr.c_str() + ", " +
                           (parent_league != nullptr
                                ? get_league_level_string(parent_league->league_level, false).c_str()
                                : "") +
                           ")";
            }
        background->add_object(new WM_BUTTON(1, 123, 181, -1, skin.get_style_set("VERDANA_WHITE"),
                                             caption.c_str(), nullptr, APP_FRAMEWORK::global_handle_callback,
                                             tci::COMMAND_TEAM, team->team_id, 2),
                               true);
    }
    else
        tci::add_label(background, 123, translate("Free Agent"), "VERDANA_WHITE");
    tci::add_label(background, 144, translate("Historical Stats"), "VERDANA_BLACK_SMALL");

    const int16_t W = background->width;
    const int16_t H = background->height;
    // The fallback also keeps the row count below from dividing by zero. With a height of 276 and
    // rows of 16, (276 - 158) / 16 gives 7 rows, captions included.
    int16_t row_height = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    if (row_height <= 0)
        row_height = 16;
    const tci::CARD_COLUMN* columns = pitcher ? tci::pitcher_columns : tci::batter_columns;
    // The card's lines first, so the fixed columns (year, club) can be made as wide as
    // their widest text with the cell's gaps and spacing: a four-digit year does not fit
    // the narrowest width and was cut.
    std::vector<std::array<std::string, 7>> lines;
    // In 2025 this gives 2022, so the seasons 2022 to 2025 pass. Without a world the limit is -3,
    // which lets every real year through.
    const int32_t first_year = (db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0) - 3;
    // Chosen by the same flag as the casts in the loop; the two must agree, because the array
    // holds untyped pointers.
    const PTRARRAY& records = pitcher ? player->yearly_pitching_records : player->yearly_batting_records;
    for (int32_t i = 0; i < records.count; ++i)
    {
        if (pitcher)
        {
            const auto* r = static_cast<const BASIC_PITCHING_STATS*>(records.items[i]);
            // Rows keep the order of the record list. A season with several matching records gives
            // several rows, as nothing is added up across records.
            if (r == nullptr || r->year < first_year || r->split_id != 1)
                continue;
            // The card's own total: the player's working totals stay untouched.
            PITCHING_STATS total;
            total.add_basic(r);
            lines.push_back({std::to_string(r->year), db != nullptr ? db->get_team_abbr(r->team_id).c_str() : "",
                             std::to_string(total.g), std::to_string(total.w), std::to_string(total.l),
                             std::to_string(total.s), get_double_string(total.era, 2).c_str()});
        }
        else
        {
            const auto* r = static_cast<const BASIC_BATTING_STATS*>(records.items[i]);
            if (r == nullptr || r->year < first_year || r->split_id != 1)
                continue;
            // A fresh total for each record, so no figures carry over from one row to the next.
            BATTING_STATS total;
            total.add_basic(r);
            lines.push_back({std::to_string(r->year), db != nullptr ? db->get_team_abbr(r->team_id).c_str() : "",
                             std::to_string(total.ab), std::to_string(total.h), std::to_string(total.hr),
                             std::to_string(total.rbi), get_double_string(total.avg, 3).c_str()});
        }
    }
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_WHITE_FILL_LINES");
    const WM_STYLE_SET& head = skin.get_style_set("VERDANA_BLACK_BOLD_SMALL");
    const WM_STYLE_SET& cell = skin.get_style_set("VERDANA_BLACK_SMALL");
    int16_t widths[7];
    for (int32_t i = 0; i < 7; ++i)
    {
        widths[i] = columns[i].width;
        if (widths[i] >= 0)
            continue;
        int16_t widest = 0, w = 0, h = 0;
        // The caption is measured in the heading style and the lines in the cell style, the same
        // styles they are drawn in below. Without any season lines the caption alone decides.
        head.get_text_size(translate(columns[i].caption), &w, &h);
        widest = w;
        for (const std::array<std::string, 7>& line : lines)
        {
            cell.get_text_size(line[static_cast<size_t>(i)].c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        // Compared as positive numbers and then negated again. With a gap of 2 and a spacing of 1,
        // a widest text of 30 needs 34 and turns -26 into -34, while one of 20 needs 24 and leaves
        // -26.
        widths[i] = static_cast<int16_t>(-std::max<int32_t>(-widths[i], widest + grid_style.get_cell_gap_width() + grid_style.x_spacing + 1));
    }
    auto* grid =
        new WM_GRID(4, 158, static_cast<int16_t>(W - 10), static_cast<int16_t>(H - 10), 7, widths,
                    static_cast<int16_t>((H - 158) / row_height), grid_style, skin.get_style_set("BLANK"), nullptr,
                    0, 0);
    // Year and club are aligned left, the figures right. A cell for which the grid returns no
    // label is passed over.
    auto put = [&](int16_t column, int32_t row, const std::string& text, const WM_STYLE_SET& style)
    {
        if (WM_SCRIPT* label = grid->new_cell_label(column, row, text.c_str(), style))
            label->label_flags = column < 2 ? WM_LABEL_LEFT : WM_LABEL_RIGHT;
    };
    for (int16_t c = 0; c < 7; ++c)
        put(c, 0, translate(columns[c].caption), head);
    // Row 0 holds the captions.
    int32_t row = 1;
    for (const std::array<std::string, 7>& line : lines)
    {
        for (int16_t c = 0; c < 7; ++c)
            put(c, row, line[static_cast<size_t>(c)], cell);
        ++row;
    }
    grid->update_visible_rows();
    background->add_object(grid, true);
    // Set only once the grid is filled and on the card; the pointer is good until the next
    // create_objects call.
    stats_grid = grid;
    return true;
}
