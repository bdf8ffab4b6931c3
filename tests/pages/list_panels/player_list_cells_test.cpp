// The styled cells of the player lists: the grade styles at their band edges, the
// name colours by precedence, the cell kinds per column family, and the star panel's
// layout and tag; the profile grid's rows and styles.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/hyper_text.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "pages/list_panels/trading_card.h"
#include "model/players/basic_batting_stats.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "platform/image.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/rating_scales.h"

namespace
{
std::string text_of(const WM_SCRIPT* label)
{
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
}

// Gives each test its own empty database and world behind the global db pointer, with rating
// scales and list selections at their defaults. The old pointer is taken into saved when the
// fixture is constructed, before SetUp replaces it.
class PlayerListCellsTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    void SetUp() override
    {
        // Set before the base SetUp runs, so the base already finds it false. Tests that need a
        // manager install their own in db->current_manager.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_rating_display_settings();
        PLAYER_LIST_PANEL::reset_list_state();
        db = new DATABASE("cells.lg");
        db->world = new WORLD();
    }
    void TearDown() override
    {
        // The test's database is deleted while db still points at it, and only then does the old
        // pointer return. The base TearDown therefore runs with the database it started with, and
        // the registered paths go last, after the database that was opened under them.
        delete db;
        db = saved;
        reset_rating_display_settings();
        PLAYER_LIST_PANEL::reset_list_state();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
};
} // namespace

// Pairs of neighbouring grades pin each band edge: 30 and 31, 45 and 46, 60 and 61, 75 and 76. A
// grade below zero falls into the lowest band instead of being refused.
TEST_F(PlayerListCellsTest, GradesTakeTheirStyleAtTheBandEdges)
{
    struct ROW
    {
        int32_t grade;
        const char* style;
    };
    const ROW grades[] = {{-5, "TABLE_CELL_VERY_LOW_VALUE"}, {0, "TABLE_CELL_VERY_LOW_VALUE"},
                          {30, "TABLE_CELL_VERY_LOW_VALUE"}, {31, "TABLE_CELL_LOW_VALUE"},
                          {45, "TABLE_CELL_LOW_VALUE"},      {46, "TABLE_CELL_MEDIUM_VALUE"},
                          {60, "TABLE_CELL_MEDIUM_VALUE"},   {61, "TABLE_CELL_HIGH_VALUE"},
                          {75, "TABLE_CELL_HIGH_VALUE"},     {76, "TABLE_CELL_VERY_HIGH_VALUE"},
                          {80, "TABLE_CELL_VERY_HIGH_VALUE"}};
    for (const ROW& row : grades)
    {
        EXPECT_STREQ(get_grade_cell_style_name(row.grade, false), row.style) << row.grade;
        // Skips the 11 characters of "TABLE_CELL_" and puts the highlighted prefix in their place:
        // "TABLE_CELL_LOW_VALUE" becomes "TABLE_CELL_HIGHLIGHTED_LOW_VALUE". The two families of
        // style names must keep the same endings for this to hold.
        const std::string highlighted = std::string("TABLE_CELL_HIGHLIGHTED_") + (row.style + 11);
        EXPECT_EQ(get_grade_cell_style_name(row.grade, true), highlighted) << row.grade;
    }
    // Values on a display scale: the grade of each scale's edges, and no rating.
    struct SCALE_ROW
    {
        int32_t scale;
        int32_t value;
        const char* style;
    };
    // Each value passes through two steps: get_rating_grade turns it into a grade for its scale,
    // then get_table_grade_style_name names the style. The same number can land differently by
    // scale: 5 is very high on 1 to 5, while 6 is medium on 1 to 10.
    const SCALE_ROW scales[] = {
        {RATING_SCALE_20_TO_80, 60, "TABLE_CELL_MEDIUM_VALUE"},
        {RATING_SCALE_20_TO_80, 65, "TABLE_CELL_HIGH_VALUE"},
        {RATING_SCALE_20_TO_80, 80, "TABLE_CELL_VERY_HIGH_VALUE"},
        {RATING_SCALE_1_TO_5, 1, "TABLE_CELL_VERY_LOW_VALUE"},
        {RATING_SCALE_1_TO_5, 5, "TABLE_CELL_VERY_HIGH_VALUE"},
        {RATING_SCALE_1_TO_10, 6, "TABLE_CELL_MEDIUM_VALUE"},
        {RATING_SCALE_1_TO_100, 81, "TABLE_CELL_VERY_HIGH_VALUE"},
        {RATING_SCALE_1_TO_20, 0, "TABLE_CELL_NO_VALUE"},
    };
    for (const SCALE_ROW& row : scales)
        EXPECT_STREQ(
            get_table_grade_style_name(get_rating_grade(static_cast<int16_t>(row.value), row.scale), false),
            row.style)
            << row.scale << " " << row.value;
    // Grade 0 means "no rating" to this function, whereas get_grade_cell_style_name above puts 0
    // in the very low band. The two are not interchangeable.
    EXPECT_STREQ(get_table_grade_style_name(0, true), "TABLE_CELL_HIGHLIGHTED_NO_VALUE");
}

// One player collects conditions from the weakest to the strongest, and the earlier ones mostly
// stay set. Each expectation thus shows that the new condition wins over those below it, so the
// order of the steps matters.
TEST_F(PlayerListCellsTest, TheNameColourFollowsItsPrecedence)
{
    PLAYER p;
    // A player with nothing to report gets a null name, not a default style, so a caller has to
    // handle null.
    EXPECT_EQ(get_name_cell_style_name(&p, false), nullptr);
    p.list_status_code = PLAYER_STATUS_TIRED;
    EXPECT_STREQ(get_name_cell_style_name(&p, false), "TABLE_CELL_YELLOW");
    p.list_placed = 1;
    EXPECT_STREQ(get_name_cell_style_name(&p, false), "TABLE_CELL_GREEN");
    // Injury and tiredness share list_status_code, so this replaces tired. list_placed is still 1,
    // which shows injury winning over the green of a placed player.
    p.list_status_code = PLAYER_STATUS_INJURED;
    EXPECT_STREQ(get_name_cell_style_name(&p, true), "TABLE_CELL_HIGHLIGHTED_RED");
    p.list_status_code = PLAYER_STATUS_INJURED_DTD;
    EXPECT_STREQ(get_name_cell_style_name(&p, false), "TABLE_CELL_ORANGE");
    // Suspension is tested before injury, the current game before everything.
    p.suspended = 1;
    EXPECT_STREQ(get_name_cell_style_name(&p, false), "TABLE_CELL_VERY_HIGH_VALUE");
    p.game.used_in_current_game = 1;
    EXPECT_STREQ(get_name_cell_style_name(&p, false), "TABLE_CELL_RED");
}

// make_styled_player_cell picks the kind of object from the column id: a button for the name, a
// label for numbers, a star panel for overall grades, or null for nothing. The test owns each
// returned object and deletes it before asking for the next.
TEST_F(PlayerListCellsTest, EachColumnFamilyGetsItsKindOfCell)
{
    auto* p = new PLAYER();
    db->add_player(p);
    p->set_first_name("Al", db);
    p->set_last_name("Kline", db);
    p->shown_batting_overall.contact = 150;
    // Both grades are 65, so the star cells of columns 29 and 30 differ just in their gold flag
    // and not in their number of stars.
    p->list_ability_grade = 65;
    p->list_potential_grade = 65;
    rating_display_settings.player_actual_scale = RATING_SCALE_20_TO_80;
    const WM_STYLE_SET& text = get_gui_skin().get_style_set("TABLE_CELL");
    const WM_STYLE_SET& icon = get_gui_skin().get_style_set("TABLE_CELL_WITH_ICON");

    WM_SCREEN_OBJECT* name = make_styled_player_cell(p, 4, text, icon, false, PLAYER_LIST_TEAM);
    auto* button = dynamic_cast<WM_BUTTON*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::string(button->get_text()), "Al Kline");
    EXPECT_EQ(button->right_user_data_1, -1006);
    // The right-click data carries the player's id, which ties the button to its player without a
    // pointer.
    EXPECT_EQ(button->right_user_data_2, p->id);
    EXPECT_FALSE(button->right_drag);
    delete name;

    WM_SCREEN_OBJECT* contact = make_styled_player_cell(p, 101, text, icon, false, PLAYER_LIST_TEAM);
    auto* label = dynamic_cast<WM_SCRIPT*>(contact);
    ASSERT_NE(label, nullptr);
    // The expected text is computed with the scale set in player_actual_scale above. The cell has
    // to follow that setting, not show the stored 150.
    EXPECT_EQ(text_of(label), get_rating_scale_string(150, RATING_SCALE_20_TO_80, nullptr));
    delete contact;

    // Stars by default, values in the values mode, nothing with "None displayed"; the
    // league-wide reports under the complete scouting system show "-".
    db->world->complete_scouting_system = 0;
    db->world->overall_rating_display = 0;
    WM_SCREEN_OBJECT* stars = make_styled_player_cell(p, 29, text, icon, false, PLAYER_LIST_TEAM);
    ASSERT_TRUE(is_star_panel(stars));
    // Exact equality is meant: the panel has to keep the number get_stars_from_rating gives,
    // unrounded. The cast is valid because is_star_panel has just been asserted.
    EXPECT_DOUBLE_EQ(static_cast<STAR_PANEL*>(stars)->get_stars(), get_stars_from_rating(65));
    EXPECT_TRUE(static_cast<STAR_PANEL*>(stars)->gold);
    delete stars;
    stars = make_styled_player_cell(p, 30, text, icon, false, PLAYER_LIST_TEAM);
    // Column 30 draws its stars without gold, while column 29 above has gold ones.
    EXPECT_FALSE(static_cast<STAR_PANEL*>(stars)->gold);
    delete stars;
    db->world->overall_rating_display = 1;
    WM_SCREEN_OBJECT* value = make_styled_player_cell(p, 29, text, icon, false, PLAYER_LIST_TEAM);
    EXPECT_EQ(text_of(dynamic_cast<WM_SCRIPT*>(value)), "65");
    delete value;
    db->world->overall_rating_display = 2;
    // Display mode 2 yields no object at all, so there is nothing to delete and code that places
    // cells must accept null.
    EXPECT_EQ(make_styled_player_cell(p, 29, text, icon, false, PLAYER_LIST_TEAM), nullptr);
    // Under the complete scouting system the league-wide view is every user's view while
    // he has no scouting director: it shows its grades. A user who has one and switches
    // to the league-wide view sees "-" where his director's grades would be.
    db->world->complete_scouting_system = 1;
    db->world->overall_rating_display = 1;
    PLAYER_LIST_PANEL::list_scout_id = -1;
    // The potential grade now differs from the ability grade of 65, so a cell that read the wrong
    // one would show.
    p->list_potential_grade = 70;
    value = make_styled_player_cell(p, 30, text, icon, false, PLAYER_LIST_TEAM);
    EXPECT_EQ(text_of(dynamic_cast<WM_SCRIPT*>(value)), "70");
    delete value;
    auto* club = new TEAM();
    db->add_team(club, false);
    HUMAN_MANAGER user;
    user.team_id = club->team_id;
    // The database now points at an object on this test's stack. The pointer is set back to null
    // below, before user goes out of scope.
    db->current_manager = &user;
    value = make_styled_player_cell(p, 30, text, icon, false, PLAYER_LIST_TEAM);
    EXPECT_EQ(text_of(dynamic_cast<WM_SCRIPT*>(value)), "70") << "a club without a director";
    delete value;
    auto* director = new COACH();
    db->add_coach(director);
    // The director is linked from both sides: his own team_id names the club and the club's
    // head_scout holds his id. The view is still the league-wide one, so the next cell turns from
    // "70" to "-" through this link alone.
    director->team_id = club->team_id;
    club->head_scout = director->id;
    value = make_styled_player_cell(p, 30, text, icon, false, PLAYER_LIST_TEAM);
    EXPECT_EQ(text_of(dynamic_cast<WM_SCRIPT*>(value)), "-");
    delete value;
    db->current_manager = nullptr;
    // A high-school player's status in the draft pool.
    value = make_styled_player_cell(p, 25, text, icon, false, PLAYER_LIST_DRAFT_POOL);
    EXPECT_EQ(text_of(dynamic_cast<WM_SCRIPT*>(value)), "*");
    delete value;
    // A statistics number is right-aligned alone.
    value = make_styled_player_cell(p, 505, text, icon, false, PLAYER_LIST_TEAM);
    // Both bits are tested because they are separate flags: a label could carry right and left
    // together, and the first check would still pass.
    EXPECT_NE(dynamic_cast<WM_SCRIPT*>(value)->label_flags & WM_LABEL_RIGHT, 0u);
    EXPECT_EQ(dynamic_cast<WM_SCRIPT*>(value)->label_flags & WM_LABEL_LEFT, 0u);
    delete value;
}

TEST_F(PlayerListCellsTest, StarsSitCentredInTheirPanel)
{
    struct ROW
    {
        double stars;
        int32_t full;
        int32_t half;
    };
    // A half star appears from a fraction of .5 upward and no fraction rounds up to a whole star:
    // 3.4 gives three, 3.5 and 3.6 give three and a half.
    const ROW rows[] = {{5.0, 5, 0}, {3.5, 3, 1}, {3.4, 3, 0}, {3.6, 3, 1}, {0.5, 0, 1}, {0.0, 0, 0}};
    for (const ROW& row : rows)
    {
        STAR_PANEL panel(0, 0, 99, 29, row.stars, true, nullptr, nullptr, 0, 0);
        ASSERT_NE(panel.background, nullptr);
        const auto& stars = panel.background->children;
        ASSERT_EQ(static_cast<int32_t>(stars.size()), row.full + row.half) << row.stars;
        for (size_t i = 0; i < stars.size(); ++i)
        {
            // Positions are those of a full row of five, whatever the rating: the first star
            // starts at 1, the next at 20, then 39, 58 and 77, ending at 96 within 99. A single
            // half star also sits at 1. Vertically, 5 above, 19 for the star and 5 below make 29.
            EXPECT_EQ(stars[i]->x, static_cast<int16_t>(1 + 19 * i)) << row.stars;
            EXPECT_EQ(stars[i]->y, 5);
            EXPECT_EQ(stars[i]->width, 19);
        }
    }
    // Built empty for a grid cell, it draws once sized, and the same size again keeps it.
    STAR_PANEL cell(0, 0, 0, 0, 2.0, false, nullptr, nullptr, 0, 0);
    EXPECT_TRUE(cell.background->children.empty());
    cell.resize(100, 30, true);
    ASSERT_EQ(cell.background->children.size(), 2u);
    WM_SCRIPT* before = cell.background;
    cell.resize(100, 30, true);
    // The background object must survive a repeated resize, so a pointer to it stays usable when a
    // grid lays out its cells again at an unchanged size.
    EXPECT_EQ(cell.background, before);
    // A panel lower than a fifth of its width: stars as tall as the panel, at the top.
    STAR_PANEL flat(0, 0, 199, 10, 1.0, true, nullptr, nullptr, 0, 0);
    ASSERT_EQ(flat.background->children.size(), 1u);
    // A fifth of the width would be about 39 pixels, far more than the panel's height, so the
    // height of 10 sets the star size.
    EXPECT_EQ(flat.background->children[0]->width, 10);
    EXPECT_EQ(flat.background->children[0]->y, 0);
}

// A list's scroll bar narrows its columns by a pixel or two; the stars keep the size a
// list without one shows in a column of that width (not a size less, which the scaler
// draws far smaller) and still lie inside their cell.
TEST_F(PlayerListCellsTest, StarsKeepTheirSizeInAColumnAScrollBarNarrowed)
{
    struct CASE
    {
        int16_t width;
        int16_t size;
    };
    // Widths 52 down to 49 all give stars of 10 pixels; at 47 the size drops to 9. At 49 five
    // stars need 50 pixels, one more than there is.
    const CASE cases[] = {{52, 10}, {51, 10}, {50, 10}, {49, 10}, {47, 9}};
    for (const CASE& c : cases)
    {
        STAR_PANEL panel(0, 0, 0, 0, 5.0, true, nullptr, nullptr, 0, 0);
        panel.resize(c.width, 17, true);
        const auto& stars = panel.background->children;
        ASSERT_EQ(stars.size(), 5u) << c.width;
        for (size_t i = 0; i < stars.size(); ++i)
        {
            EXPECT_EQ(stars[i]->width, c.size) << c.width;
            EXPECT_GE(stars[i]->x, 0) << c.width;
            EXPECT_LE(stars[i]->x + stars[i]->width, c.width) << c.width;
            if (i > 0)
            {
                // Neighbouring stars may overlap by one pixel, which is how five stars of 10 fit
                // into 49. More overlap than that is an error.
                EXPECT_GE(stars[i]->x - stars[i - 1]->x, c.size - 1) << c.width;
            }
        }
    }
}

TEST_F(PlayerListCellsTest, TheProfileGridSetsOnlyItsRowsInTheirStyles)
{
    VORN_PROFILE_PANEL_GRID panel(nullptr, 0, 0, 199, 79, 4, "Rotation Settings", nullptr, 0, 0);
    // Of the four rows, 1 to 3 take a label and value. Row 0 is refused here and is reached
    // through set_row_line, and row 4 lies past the end. A refusal returns null.
    EXPECT_EQ(panel.set_row(0, "x", "y", 0), nullptr);
    EXPECT_EQ(panel.set_row(4, "x", "y", 0), nullptr);
    // The returned script is the value, not the label; the label is fetched separately with
    // get_row_label.
    WM_SCRIPT* value = panel.set_row(1, "Rotation Size", "5-Man Rotation", 0x6);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(text_of(value), "5-Man Rotation");
    ASSERT_NE(panel.get_row_label(1), nullptr);
    EXPECT_EQ(text_of(panel.get_row_label(1)), "Rotation Size");
    EXPECT_STREQ(get_profile_value_style_name(0x6), "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE");
    EXPECT_STREQ(get_profile_value_style_name(0x1), "PANEL_PROFILE_ENTRY");
    EXPECT_STREQ(get_profile_value_style_name(0x100), "PANEL_PROFILE_ENTRY_NEGATIVE_CASH");
    // Graded numbers: high from high on, low up to low.
    EXPECT_EQ(text_of(panel.set_row_graded_number(2, "n", 70, 40, 70)), "70");
    WM_SCRIPT* line = panel.set_row_line(0, "New Title");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text_of(line), "New Title");
    WM_BUTTON* row = panel.set_row_button(3, "Next Starter", "#1", 0, nullptr, 152, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(panel.get_row_object(3), row);
    // The kind flag tells a profile panel apart from other panels, so the star panel test must
    // answer false for it.
    EXPECT_NE(panel.kind_flags & PROFILE_PANEL_KIND, 0u);
    EXPECT_FALSE(is_star_panel(&panel));
}

// Ownership follows the return value: when set_row_hyper_text returns the text, the panel has it;
// when it returns null, the caller still does.
TEST_F(PlayerListCellsTest, AProfileRowOfLinkTextTakesTheCallersObjectWithTheLabelOverIt)
{
    VORN_PROFILE_PANEL_GRID panel(nullptr, 0, 0, 299, 99, 4, "Scouting", nullptr, 0, 0);
    // Refused rows and a missing object leave the object with its maker.
    for (int16_t row : {0, 4})
    {
        // The text lives on the stack on purpose: a refusing panel that kept or deleted it would
        // break the test. Each row is then searched to show that it was stored nowhere.
        HYPER_TEXT text(nullptr, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(panel.set_row_hyper_text(row, "Scout", "<Sam Scout:coach#7>", &text), nullptr) << row;
        for (int16_t r = 0; r < panel.rows; ++r)
            EXPECT_NE(panel.get_row_object(r), &text) << row;
    }
    EXPECT_EQ(panel.set_row_hyper_text(1, "Scout", "x", nullptr), nullptr);
    EXPECT_EQ(panel.get_row_object(1), nullptr);

    panel.set_row(2, "Old", "Value", 0);
    // Allocated with new because the panel takes it over on success; the test must not delete it.
    auto* text = new HYPER_TEXT(nullptr, 0, 0, 0, 0, nullptr);
    ASSERT_EQ(panel.set_row_hyper_text(2, "Reported by", "by <Sam Scout:coach#7> today", text), text);
    EXPECT_EQ(panel.get_row_object(2), text);
    // The text took the row's size and laid its link out as a button.
    int16_t x1, y1, x2, y2;
    panel.grid->get_cell_area(0, 2, &x1, &y1, &x2, &y2);
    // Cell corners are inclusive, so the width is the difference plus one.
    EXPECT_EQ(text->width, x2 - x1 + 1);
    int32_t links = 0;
    // The part of the link before the colon becomes the button's caption. The comparison adds 1
    // for each match, so a link laid out twice would fail as well.
    for (WM_SCREEN_OBJECT* o : text->get_background()->get_children())
        if (auto* b = dynamic_cast<WM_BUTTON*>(o))
            links += std::string(b->get_text()) == "Sam Scout";
    EXPECT_EQ(links, 1);
    WM_SCRIPT* label = panel.get_row_label(2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(text_of(label), "Reported by");
    EXPECT_EQ(label->width, text->width);
    // A row set over it frees the text with the row.
    ASSERT_NE(panel.set_row(2, "New", "Value", 0), nullptr);
    EXPECT_EQ(text_of(panel.get_row_label(2)), "New");
}

TEST_F(PlayerListCellsTest, AProfilePhotoIsScaledToItsRowsAndIndentsTheirLabels)
{
    VORN_PROFILE_PANEL_GRID panel(nullptr, 0, 0, 299, 99, 5, "Profile", nullptr, 0, 0);
    for (int16_t row = 1; row < 5; ++row)
        panel.set_row(row, "Label", "Value", 0);
    // The label's indent without a photo is kept as the baseline for the comparisons below.
    const int16_t plain = panel.get_row_label(1)->border_left_gap;
    IMAGE tall;
    tall.create(40, 400);
    // Filled with white so that a black corner pixel can come only from the frame.
    tall.clear(0xFFFFFFFFu, true);
    panel.set_image(tall, nullptr, 0, 0);
    ASSERT_NE(panel.photo, nullptr);
    int16_t x1, y1, x2, y2, lx1, ly1, lx2, ly2;
    panel.grid->get_cell_area(0, 1, &x1, &y1, &x2, &y2);
    panel.grid->get_cell_area(0, 4, &lx1, &ly1, &lx2, &ly2);
    // The photo spans rows 1 to 4, from the top of the first to the bottom of the last, both
    // inclusive. Row 0 stays free of it. The width shrinks along with the height.
    EXPECT_EQ(panel.photo->image.get_height(), ly2 - y1 + 1);
    EXPECT_LT(panel.photo->image.get_width(), 40);
    // Framed in black.
    EXPECT_EQ(panel.photo->image.get_pixel(0, 0), 0xFF000000u);
    EXPECT_GT(panel.get_row_label(1)->border_left_gap, plain);
    // A row set afterwards indents itself; removing the photo restores every row.
    panel.set_row(2, "Again", "Value", 0);
    EXPECT_GT(panel.get_row_label(2)->border_left_gap, plain);
    panel.remove_image();
    EXPECT_EQ(panel.photo, nullptr);
    for (int16_t row = 1; row < 5; ++row)
        EXPECT_EQ(panel.get_row_label(row)->border_left_gap, plain) << row;
    // A short photo keeps its size.
    IMAGE small;
    small.create(10, 10);
    panel.set_image(small, nullptr, 0, 0);
    EXPECT_EQ(panel.photo->image.get_height(), 10);
}

namespace
{
// The card's year and club columns are as wide as their widest text: a four-digit year
// reads whole instead of "20...".
TEST_F(PlayerListCellsTest, TheTradingCardsYearColumnHoldsAWholeYear)
{
    // The world stands in 2008, so the lines of 2006 and 2007 belong to past seasons.
    db->world->date.set_date(1, 5, 2008);
    auto* p = new PLAYER();
    db->add_player(p);
    p->set_first_name("Al", db);
    p->set_last_name("Kline", db);
    p->position = 6;
    for (int16_t year : {2006, 2007})
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->split_id = 1;
        line->pa = line->ab = 400;
        line->h = 120;
        p->yearly_batting_records.add(line);
    }
    TRADING_CARD card(0, 0, p, nullptr, 0, 0);
    ASSERT_NE(card.stats_grid, nullptr);
    const WM_STYLE_SET& cell = get_gui_skin().get_style_set("VERDANA_BLACK_SMALL");
    int16_t needed = 0, h = 0;
    cell.get_text_size("2007", &needed, &h);
    // A measured width of zero would let the width comparison below pass whatever the column does,
    // so the test stops here.
    ASSERT_GT(needed, 0) << "the test's font measures text";
    for (int32_t row = 1; row <= 2; ++row)
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(card.stats_grid->get_cell(0, row));
        ASSERT_NE(label, nullptr) << row;
        // Seasons run oldest first from row 1: row 1 holds 2006 and row 2 holds 2007.
        EXPECT_EQ(std::string(label->text.value.text), std::to_string(2005 + row));
        EXPECT_GE(label->width, needed) << row;
    }
}
} // namespace
