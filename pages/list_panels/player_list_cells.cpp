// The styled cells of the player lists: the grade colours of rating cells, the name
// colours by the player's state, name buttons that open his page and his action menu
// and drag him, status and mood icons, stars and right-aligned numbers.
#include <cstdlib>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/star_panel.h"
#include "platform/translation.h"
#include "util/rating_scales.h"

namespace player_list_cells_impl
{
constexpr int32_t COMMAND_PLAYER_PAGE = -1005;
constexpr int32_t COMMAND_PLAYER_ACTIONS = -1006;
// All justification and text-effect bits of a label. Clearing them together before setting one
// keeps a style's own justification from mixing with it.
constexpr uint32_t TEXT_FLAGS = WM_LABEL_LEFT | WM_LABEL_RIGHT | WM_LABEL_TOP | WM_LABEL_BOTTOM |
                                WM_LABEL_SHADOW_TEXT | WM_LABEL_INSET_TEXT | WM_LABEL_CHISELED_TEXT;
constexpr uint32_t BUTTON_TEXT_FLAGS = WM_BUTTON_LEFT | WM_BUTTON_RIGHT | WM_BUTTON_TOP | WM_BUTTON_BOTTOM |
                                       WM_BUTTON_SHADOW_TEXT | WM_BUTTON_INSET_TEXT | WM_BUTTON_CHISELED_TEXT;

const WM_STYLE_SET& style_named(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

} // namespace player_list_cells_impl

// The grade is a band code, 2 for the best down to 32 for the worst, matched for equality and not
// as a bit mask: 8 gives the medium style, while 0 or 6 fall to the no-value style. The names
// returned are literals, so callers may keep the pointer.
const char* get_table_grade_style_name(int32_t grade, bool highlighted)
{
    static constexpr struct
    {
        int32_t grade;
        const char* plain;
        const char* highlighted;
    } styles[] = {
        {2, "TABLE_CELL_VERY_HIGH_VALUE", "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"},
        {4, "TABLE_CELL_HIGH_VALUE", "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE"},
        {8, "TABLE_CELL_MEDIUM_VALUE", "TABLE_CELL_HIGHLIGHTED_MEDIUM_VALUE"},
        {16, "TABLE_CELL_LOW_VALUE", "TABLE_CELL_HIGHLIGHTED_LOW_VALUE"},
        {32, "TABLE_CELL_VERY_LOW_VALUE", "TABLE_CELL_HIGHLIGHTED_VERY_LOW_VALUE"},
    };
    for (const auto& s : styles)
        if (s.grade == grade)
            return highlighted ? s.highlighted : s.plain;
    return highlighted ? "TABLE_CELL_HIGHLIGHTED_NO_VALUE" : "TABLE_CELL_NO_VALUE";
}

namespace player_list_cells_impl
{
const char* grade_style_name(int32_t grade, bool highlighted)
{
    return get_table_grade_style_name(grade, highlighted);
}

// Columns whose plain text lines up on the right. Name, icon and graded rating cells return
// earlier in make_styled_player_cell and do not ask this.
bool is_right_aligned(int32_t id)
{
    return id == 213 || id == 216 || (id >= 501 && id <= 717) || (id >= 801 && id <= 812);
}

WM_SCRIPT* label(const WM_STYLE_SET& style, const std::string& text, bool right)
{
    auto* cell = new WM_SCRIPT(0, 0, 0, 0, style, text.c_str());
    // Right-justified alone: every justification and text effect of the style goes.
    if (right)
        cell->label_flags = (cell->label_flags & ~TEXT_FLAGS) | WM_LABEL_RIGHT;
    return cell;
}

// The button comes back even when the skin lacks the picture, then showing no image but still
// carrying any hint. A null picture asks for just that. The hint is passed untranslated and
// translated here.
WM_BUTTON* icon_button(const WM_STYLE_SET& icon_style, const char* picture, const char* hint)
{
    auto* button =
        new WM_BUTTON(0, 0, 0, 0, icon_style, "", nullptr, APP_FRAMEWORK::global_handle_callback, 0, 0, 3);
    if (picture != nullptr)
        if (const IMAGE* image = get_gui_skin().get_image(picture))
            button->icon.copy_from(*image);
    if (hint != nullptr && *hint != 0)
        button->set_hint_text(translate(hint));
    return button;
}

struct STATE_TEXT
{
    const char* text;
    const char* picture;
};

// First match wins, so one icon stands for the state ranked highest: a suspended player who is
// also tired shows Suspended, and a hot streak shows only when he is neither hurt nor tired. A
// null picture means nothing to report, which the caller tests.
STATE_TEXT status_of(const PLAYER* p)
{
    if (p->suspended != 0)
        return {"Suspended", "PLAYER_STATUS_SUSPENDED"};
    if (p->list_status_code == PLAYER_STATUS_INJURED)
        return {"Injured", "PLAYER_STATUS_INJURED"};
    if (p->list_status_code == PLAYER_STATUS_INJURED_DTD)
        return {"Day-to-Day Injury", "PLAYER_STATUS_LIGHTLY_INJURED"};
    if (p->list_status_code == PLAYER_STATUS_VERY_TIRED)
        return {"Exhausted", "PLAYER_STATUS_EXHAUSTED"};
    if (p->list_status_code == PLAYER_STATUS_TIRED)
        return {"Tired", "PLAYER_STATUS_TIRED"};
    if (p->list_hot != 0)
        return {"On Hot Streak", "PLAYER_STATUS_HOT"};
    if (p->list_cold != 0)
        return {"In Slump", "PLAYER_STATUS_COLD"};
    return {nullptr, nullptr};
}

// Each bound is exclusive: 91 is Ecstatic, 90 Very Happy, 55 only Normal, and 10 or less Angry.
STATE_TEXT mood_of(int32_t m)
{
    static constexpr struct
    {
        int32_t above;
        STATE_TEXT state;
    } moods[] = {
        {90, {"Ecstatic", "PLAYER_MOOD_GREAT"}},  {75, {"Very Happy", "PLAYER_MOOD_VERY_GOOD"}},
        {55, {"Happy", "PLAYER_MOOD_GOOD"}},      {40, {"Normal", "PLAYER_MOOD_UNDECIDED"}},
        {30, {"Unhappy", "PLAYER_MOOD_UNHAPPY"}}, {10, {"Very Unhappy", "PLAYER_MOOD_VERY_UNHAPPY"}},
    };
    // Needs the table in falling order; were 10 first, 95 would come out Very Unhappy.
    for (const auto& mood : moods)
        if (m > mood.above)
            return mood.state;
    return {"Angry", "PLAYER_MOOD_ANGRY"};
}
} // namespace player_list_cells_impl

using namespace player_list_cells_impl;

// The value is graded on the scale set for coaches or the one set for players, so the same number
// may get another colour under each. It is narrowed to 16 bits first.
const WM_STYLE_SET& get_rating_cell_style(int32_t value, bool highlighted, bool coach_scale)
{
    const int32_t scale =
        coach_scale ? rating_display_settings.coach_scout_scale : rating_display_settings.player_actual_scale;
    return style_named(grade_style_name(get_rating_grade(static_cast<int16_t>(value), scale), highlighted));
}

const char* get_grade_cell_style_name(int32_t grade, bool highlighted)
{
    // Compared as the 16-bit value, so 0 and negative grades are very low.
    const int16_t g = static_cast<int16_t>(grade);
    // Upper bounds are inclusive: 45 gives 16, 46 gives 8 and 76 gives 2, the codes
    // get_table_grade_style_name knows.
    const int32_t band = g <= 30 ? 32 : g <= 45 ? 16 : g <= 60 ? 8 : g <= 75 ? 4 : 2;
    return grade_style_name(band, highlighted);
}

const WM_STYLE_SET& PLAYER_LIST_PANEL::get_grade_cell_style(int32_t grade, bool highlighted)
{
    return style_named(get_grade_cell_style_name(grade, highlighted));
}

// Null tells the caller to keep the style it has. The order ranks the states: use in the current
// game hides everything else, and a placed player who is tired is green, not yellow. A hot or cold
// streak does not colour the name.
const char* get_name_cell_style_name(const PLAYER* p, bool highlighted)
{
    if (p == nullptr)
        return nullptr;
    if (p->game.used_in_current_game != 0)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    if (p->suspended != 0)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE" : "TABLE_CELL_VERY_HIGH_VALUE";
    if (p->list_status_code == PLAYER_STATUS_INJURED_DTD)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_ORANGE" : "TABLE_CELL_ORANGE";
    if (p->list_status_code == PLAYER_STATUS_INJURED)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    if (p->list_placed != 0)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_GREEN" : "TABLE_CELL_GREEN";
    if (p->list_status_code == PLAYER_STATUS_TIRED || p->list_status_code == PLAYER_STATUS_VERY_TIRED)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_YELLOW" : "TABLE_CELL_YELLOW";
    return nullptr;
}

// Picks the widget by column id and hands back a new object, or null when there is no player, no
// text or no rating display for the column. Ratings are tried before plain text, so a column that
// yields a rating gets its grade colour.
WM_SCREEN_OBJECT* make_styled_player_cell(PLAYER* player, int16_t column_id, const WM_STYLE_SET& style,
                                          const WM_STYLE_SET& icon_style, bool highlighted, uint8_t list_type)
{
    if (player == nullptr)
        return nullptr;
    const int32_t id = column_id;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (id >= 1 && id <= 5)
    {
        std::string text;
        get_player_column_text(player, column_id, &text);
        const char* colour = get_name_cell_style_name(player, highlighted);
        // The state colour, where there is one, replaces the style passed in.
        const WM_STYLE_SET& look = colour != nullptr ? style_named(colour) : style;
        auto* button =
            new WM_BUTTON(0, 0, 0, 0, look, text.c_str(), nullptr, APP_FRAMEWORK::global_handle_callback,
                          COMMAND_PLAYER_PAGE, player->id, 2);
        button->button_flags = (button->button_flags & ~BUTTON_TEXT_FLAGS) | WM_BUTTON_LEFT;
        button->right_callback = APP_FRAMEWORK::global_handle_callback;
        button->right_user_data_1 = COMMAND_PLAYER_ACTIONS;
        button->right_user_data_2 = player->id;
        // The menu opens once, when the second button is let go.
        button->click_mode = 1;
        make_draggable(button, player->id, 0);
        // Set after make_draggable so that nothing there overrides it; the second button stays
        // free for the action menu.
        button->right_drag = false;
        return button;
    }
    if (id == 25)
    {
        // In the draft pool a player with no college gets the star mark before his state is looked
        // at, so it hides an injury or suspension.
        if (list_type == PLAYER_LIST_DRAFT_POOL && player->college == 0)
            return label(style, "*", false);
        const STATE_TEXT state = status_of(player);
        if (state.picture == nullptr)
            return label(icon_style, "", false);
        return icon_button(icon_style, state.picture, state.text);
    }
    if (id == 26)
    {
        const STATE_TEXT mood = mood_of(player->calculate_morale());
        // Without a world the picture is shown; with the morale system off the button has only its
        // hint.
        const bool pictures = world == nullptr || world->morale_system != 0;
        return icon_button(icon_style, pictures ? mood.picture : nullptr, mood.text);
    }
    if (id == 29 || id == 30)
    {
        // Asked before any grade is read, so neither the number nor its colour nor the stars are
        // built for a withheld grade.
        if (are_view_grades_withheld(PLAYER_LIST_PANEL::list_scout_id))
            return label(style, "-", false);
        const int32_t grade = id == 29 ? player->list_ability_grade : player->list_potential_grade;
        // Mode 1 shows the number, 0 the stars; any other mode has no cell here, which is why the
        // dash for an unseen player leaves out mode 2 as well.
        const int32_t mode = world != nullptr ? world->overall_rating_display : 0;
        // None is known of a player the scout never saw.
        if (grade == PLAYER_LIST_NO_GRADE && mode != 2)
            return label(style, "-", false);
        if (mode == 1)
            return label(PLAYER_LIST_PANEL::get_grade_cell_style(grade, highlighted), std::to_string(grade),
                         false);
        if (mode == 0)
            return new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(grade), id == 29, &style, nullptr, 0, 0);
        return nullptr;
    }
    int32_t rating = 0, scale = 0;
    if (get_player_column_rating(player, column_id, &rating, &scale))
    {
        const int32_t value = get_rating_scale_value(static_cast<int16_t>(rating), scale);
        const char* text = get_rating_scale_string(static_cast<int16_t>(rating), scale, nullptr);
        // The colour is graded from the converted value, not the raw rating, on the same scale as
        // the text.
        const WM_STYLE_SET& look =
            style_named(grade_style_name(get_rating_grade(static_cast<int16_t>(value), scale), highlighted));
        return label(look, text != nullptr ? text : "-", false);
    }
    std::string text;
    if (!get_player_column_text(player, column_id, &text))
        return nullptr;
    return label(style, text, is_right_aligned(id));
}
