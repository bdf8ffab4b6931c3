// The game setup page's world sections on a small played world (eight clubs in two
// sub-leagues): the rows of Global Setup, Player & Picture Options and AI Options as
// the open game shows them, each command through the page's handler with what it leaves
// in the world and the players, and the one reading of typed numbers, the same under a
// locale whose decimal sign is a comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/person_pictures.h"
#include "common/test_files.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/game_options_tab.h"
#include "pages/setting_rows/setting_number.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/rating_scales.h"

namespace
{
using namespace schedule_pages_fixture;

// Commands reach the page the way a user's input would: a test opens a section, finds the control
// by its command number, puts a value in it and passes it to the page's static callback, then
// looks at the world, the players and the message boxes. Boxes are never drawn; a recorder takes
// their title and text into a shared list that tests clear before counting. Row texts are also
// read without a page, built straight from the database's current world. The last test leaves the
// page aside and runs one table of typed texts through the number parsers twice, once per locale.
struct BOX
{
    std::string title, text;
};
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<BOX> shown_boxes;

// Takes the place of the page services' box maker. A null title or text is stored as an empty
// string, since building a std::string from null is undefined. The buttons are ignored, so no box
// answers itself: a test sends the confirming command on its own.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown_boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : ""});
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// A generator that is there but draws nothing: enough for the options to come alive.
class FAKE_GENERATOR final : public PERSON_PICTURE_GENERATOR
{
  public:
    bool is_available() override { return true; }
    KWEL_STRING make_photo(PERSON*, int32_t) override { return KWEL_STRING(""); }
    KWEL_STRING make_player_photo(PERSON*) override { return KWEL_STRING(""); }
};

// A generator with three beard styles in its first list, of which the other four lists
// hold the first two only; it records every frequency it is given.
class RECORDING_GENERATOR final : public PERSON_PICTURE_GENERATOR
{
  public:
    struct SET
    {
        int32_t list, index;
        int16_t frequency;
    };
    std::vector<PERSON_BEARD_LAYER> lists[PERSON_BEARD_LISTS];
    std::vector<SET> sets;

    // The same two styles sit at indexes 0 and 1 of the later lists under other ids: "Goatee" is
    // 11 in list 0 and 311 in list 3. A test can therefore tell from an id which list it was read
    // from.
    RECORDING_GENERATOR()
    {
        lists[0] = {{11, "Goatee", 10}, {12, "Full Beard", 10}, {13, "Chin Strap", 10}};
        for (int32_t k = 1; k < PERSON_BEARD_LISTS; ++k)
            lists[k] = {{11 + 100 * k, "Goatee", 10}, {12 + 100 * k, "Full Beard", 10}};
    }
    bool is_available() override { return true; }
    KWEL_STRING make_photo(PERSON*, int32_t) override { return KWEL_STRING(""); }
    KWEL_STRING make_player_photo(PERSON*) override { return KWEL_STRING(""); }
    int32_t get_beard_style_count() override { return 4; }
    // A pair outside the lists gives false and leaves the layer untouched. A null layer is allowed
    // and turns the call into a plain test of whether the style exists.
    bool get_beard_layer(int32_t list, int32_t index, PERSON_BEARD_LAYER* layer) override
    {
        if (list < 0 || list >= PERSON_BEARD_LISTS || index < 0 || static_cast<size_t>(index) >= lists[list].size())
            return false;
        if (layer != nullptr)
            *layer = lists[list][static_cast<size_t>(index)];
        return true;
    }
    // The list and index are used unchecked, so they must be a pair that get_beard_layer accepts.
    // The frequency is also written into the layer, so a later read returns the new value and not
    // the starting 10.
    void set_beard_layer_frequency(int32_t list, int32_t index, int16_t frequency) override
    {
        sets.push_back({list, index, frequency});
        lists[list][static_cast<size_t>(index)].frequency = frequency;
    }
};

class GameSetupWorldTest : public SchedulePagesTest
{
  protected:
    // The recorder goes in after the base set-up, so it replaces whatever box maker the base left
    // there. The texts are cleared because the list is global and would otherwise carry boxes over
    // from an earlier test.
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        shown_boxes.clear();
    }
    // The generator and the rating scales are global state that the tests change, so both are put
    // back here for the next test. The box objects are freed last, after the base teardown has
    // run.
    void TearDown() override
    {
        install_person_picture_generator(nullptr);
        reset_rating_display_settings();
        SchedulePagesTest::TearDown();
        boxes.clear();
    }
    // The pointer from new is not kept; the page under test is the one show_content finds in the
    // content area. It can be null, which is why callers assert on it first.
    GAME_SETUP_PAGE* open(int32_t section)
    {
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, section);
        return show_content<GAME_SETUP_PAGE>();
    }
    // Null covers three cases: no page, a page without settings, and a command that no control of
    // this section sends.
    WM_SCREEN_OBJECT* control(GAME_SETUP_PAGE* page, int32_t command)
    {
        const GAME_SETUP_SETTINGS* s = page != nullptr ? page->get_settings() : nullptr;
        return s != nullptr ? s->grid.find_control(command, 0) : nullptr;
    }
    // Sets the control as its type needs and then runs the page's callback. A list takes the value
    // as a whole number, a check box takes any value but 0 as checked, and an edit uses only the
    // text, with null read as empty. False means just that no control has the command: a disabled
    // control still gets the callback and gives true, so a refusal has to be checked in the world.
    bool send(GAME_SETUP_PAGE* page, int32_t command, double value, const char* text = nullptr)
    {
        WM_SCREEN_OBJECT* object = control(page, command);
        if (object == nullptr)
            return false;
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            list->selected_value = static_cast<int32_t>(value);
        else if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            box->checked = value != 0;
        else if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            edit->text.assign(text != nullptr ? text : "");
        GAME_SETUP_PAGE::handle_callback(object, reinterpret_cast<intptr_t>(page), 0);
        return true;
    }
    // The context is made anew from the database on each call, so a change to the world, or a swap
    // of the world itself, shows in the next result. Any section other than Global Setup and AI
    // gives the picture rows.
    std::vector<SHOWN_SETTING_ROW> rows_of(int32_t section)
    {
        const NEW_GAME_TAB_CONTEXT c = make_game_setup_settings_context(database, 0);
        std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> rows;
        if (section == GAME_SETUP_SECTION_GLOBAL_SETUP)
            rows = make_global_setup_rows(c);
        else if (section == GAME_SETUP_SECTION_AI)
            rows = make_ai_options_rows(c);
        else
            rows = make_picture_options_rows(c, is_face_generator_available(),
                                             get_person_picture_generator() != nullptr);
        return build_setting_rows(rows, c);
    }
    static std::vector<std::string> captions(const std::vector<SHOWN_SETTING_ROW>& rows)
    {
        std::vector<std::string> out;
        // Only notes without a caption are dropped. Headings and captioned notes keep their place,
        // so the indexes used by the tests count them too.
        for (const SHOWN_SETTING_ROW& r : rows)
            if (r.control != SETTING_CONTROL::NOTE || !r.caption.empty())
                out.push_back(r.caption);
        return out;
    }
};

TEST_F(GameSetupWorldTest, GlobalSetupShowsScoutingAccuracyOnlyWithTheScoutingSystem)
{
    world()->complete_scouting_system = 1;
    std::vector<std::string> on = captions(rows_of(GAME_SETUP_SECTION_GLOBAL_SETUP));
    // Guards the reads of on[0] to on[3] below.
    ASSERT_GT(on.size(), 3u);
    EXPECT_EQ("Game Options", on[0]);
    EXPECT_EQ("Use Complete Scouting System", on[1]);
    EXPECT_EQ("Scouting Accuracy", on[2]);
    EXPECT_EQ("Use Complete Coaching System", on[3]);
    world()->complete_scouting_system = 0;
    std::vector<std::string> off = captions(rows_of(GAME_SETUP_SECTION_GLOBAL_SETUP));
    // With the accuracy row gone, the coaching row moves up from index 3 to 2, which shows that
    // the row is left out and not merely disabled.
    EXPECT_EQ("Use Complete Coaching System", off[2]);
    for (const char* expected : {"Financial Coefficient", "Player Actual Ratings Scale", "Coach/Scout Ratings Scale",
                                 "Top Prospect List", "Keep transaction logs...", "Re-Import Injury Database"})
        EXPECT_NE(std::find(off.begin(), off.end(), expected), off.end()) << expected;
    // The re-imports are live.
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    for (int32_t command : {5092, 5094})
    {
        auto* reimport = dynamic_cast<WM_BUTTON*>(control(page, command));
        ASSERT_NE(reimport, nullptr) << command;
        EXPECT_TRUE(reimport->enabled) << command;
    }
    ASSERT_NE(page->add_league_button, nullptr);
    EXPECT_STREQ("Add League via Wizard", page->add_league_button->get_text());
}

TEST_F(GameSetupWorldTest, PictureOptionsAreDisabledWithoutAGeneratorOrTheCommissionersRight)
{
    // The headings and the lists follow different conditions. Only a missing generator changes the
    // heading text, while the lists also need the right to change them. An online player who is
    // not the commissioner therefore sees plain headings over disabled lists.
    struct CASE
    {
        const char* name;
        bool generator;
        bool online;
        bool commissioner;
        bool headings_disabled;
        bool controls_enabled;
    };
    FAKE_GENERATOR generator;
    for (const CASE c : {CASE{"no generator", false, false, true, true, false},
                         CASE{"online, not the commissioner", true, true, false, false, false},
                         CASE{"online, the commissioner", true, true, true, false, true},
                         CASE{"offline", true, false, false, false, true}})
    {
        install_person_picture_generator(c.generator ? &generator : nullptr);
        world()->online_league_mode = c.online ? 1 : 0;
        human->set_commissioner_mode(c.commissioner);
        const auto rows = rows_of(GAME_SETUP_SECTION_PLAYER_PICTURE);
        int headings = 0;
        int disabled_headings = 0;
        // The total is counted apart from the disabled ones, so the cases expecting 0 disabled
        // headings cannot pass just because the headings are missing.
        for (const SHOWN_SETTING_ROW& r : rows)
            if (r.control == SETTING_CONTROL::HEADING && r.caption.find("Picture") != std::string::npos)
            {
                ++headings;
                if (r.caption.find(" disabled - FaceGen not initialized") != std::string::npos)
                    ++disabled_headings;
            }
        EXPECT_EQ(5, headings) << c.name;
        EXPECT_EQ(c.headings_disabled ? 5 : 0, disabled_headings) << c.name;
        for (const SHOWN_SETTING_ROW& r : rows)
        {
            if (r.control == SETTING_CONTROL::LIST)
            {
                EXPECT_EQ(c.controls_enabled, r.enabled) << c.name << ": " << r.caption;
            }
        }
    }
    world()->online_league_mode = 0;
}

TEST_F(GameSetupWorldTest, AiOptionsOfANewWorldAndTheirCommands)
{
    // A new world's settings, as its constructor makes them; the lineup list reads the
    // world's byte as it stands (the world's record makes sabermetric lineups the
    // default).
    WORLD fresh;
    fresh.sabermetric_lineups = 0;
    WORLD* kept = database->world;
    // The local world stands in only while the rows are read. The played world must be back before
    // the page opens and before the local one goes out of scope, or the database would point at a
    // dead object.
    database->world = &fresh;
    std::vector<std::string> shown;
    for (const SHOWN_SETTING_ROW& r : rows_of(GAME_SETUP_SECTION_AI))
        if (r.control == SETTING_CONTROL::LIST || r.control == SETTING_CONTROL::EDIT)
            shown.push_back(r.text);
    database->world = kept;
    EXPECT_EQ((std::vector<std::string>{"Traditional", "30", "50", "15", "5", "Average", "Average", "Neutral"}), shown);

    // A weight keystroke stores the percentage and makes every player's values stale.
    for (int32_t i = 0; i < database->active_players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->active_players.items[i]))
            p->stats_value_cached = p->stats_value2_cached = 1;
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_AI);
    ASSERT_NE(page, nullptr);
    // Typing 40 reaches the page as "4" and then "40", and each step is stored at once; the second
    // replaces the first and does not add to it.
    ASSERT_TRUE(send(page, GAME_OPTIONS_WEIGHT_RATINGS, 0, "4"));
    EXPECT_EQ(4, world()->evaluation_weights[3]);
    ASSERT_TRUE(send(page, GAME_OPTIONS_WEIGHT_RATINGS, 0, "40"));
    EXPECT_EQ(40, world()->evaluation_weights[3]);
    // A weight above 100 is held to 100, so "300" is neither refused nor stored as typed.
    ASSERT_TRUE(send(page, GAME_OPTIONS_WEIGHT_CURRENT, 0, "300"));
    EXPECT_EQ(100, world()->evaluation_weights[0]) << "a percentage";
    int32_t stale = 0;
    for (int32_t i = 0; i < database->active_players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(database->active_players.items[i]))
            stale += p->stats_value_cached == 0 && p->stats_value2_cached == 0 ? 1 : 0;
    // A null entry is skipped by the count of stale players but not by the list's own count, so
    // this also fails if the list has a gap.
    EXPECT_EQ(database->active_players.count, stale);
    ASSERT_TRUE(send(page, GAME_OPTIONS_TRADING_FREQUENCY, 2));
    EXPECT_EQ(2, world()->ai_trading_frequency);
    // Weights and trading frequency are stored without any message, which also makes the single
    // box counted below the button's own.
    EXPECT_TRUE(shown_boxes.empty());

    // "Apply Changes Now" reports once.
    auto* apply = dynamic_cast<WM_BUTTON*>(control(page, GAME_OPTIONS_APPLY_WEIGHTS));
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->enabled);
    GAME_SETUP_PAGE::handle_callback(apply, reinterpret_cast<intptr_t>(page), 0);
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Operation complete. Player ratings have been updated and adjusted.", shown_boxes[0].text);
}

TEST_F(GameSetupWorldTest, GlobalAndPlayerCommandsStoreWhatTheirRulesSay)
{
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    // "2 to 8" stores 3, and the next rating text is on that scale.
    ASSERT_TRUE(send(page, GAME_OPTIONS_SCALE_RATINGS, 3));
    EXPECT_EQ(3, world()->actual_ratings_scale);
    EXPECT_EQ(3, rating_display_settings.player_actual_scale);
    ASSERT_TRUE(send(page, GAME_OPTIONS_SCALE_STAFF, 2));
    EXPECT_EQ(2, rating_display_settings.coach_scout_scale);
    EXPECT_EQ(std::to_string(get_rating_scale_shown_value(100, 2)), get_rating_string(100))
        << "a coach's rating text is on the new scale";
    // Scale 4 must give another text for 100; otherwise the comparison above could hold without
    // the staff scale having changed.
    EXPECT_NE(std::to_string(get_rating_scale_shown_value(100, 4)), get_rating_string(100));
    // The coefficient keeps a factor that is finite and above 0.
    world()->financial_coefficient = 2.0;
    // The entries run in order on one stored factor. It goes from 2 to 2.5, where "-3" and "inf"
    // leave it. Then "0" makes it 1, and an empty text gives 1 as well. "1e999" is too large for a
    // double and leaves the factor at 1.
    for (const auto& [typed, stored] : std::vector<std::pair<const char*, double>>{
             {"2.5x", 2.5}, {"-3", 2.5}, {"inf", 2.5}, {"0", 1.0}, {"1.", 1.0}, {"", 1.0}, {"1e999", 1.0}})
    {
        ASSERT_TRUE(send(page, GAME_OPTIONS_FINANCIAL_COEFFICIENT, 0, typed));
        EXPECT_DOUBLE_EQ(stored, world()->financial_coefficient) << typed;
    }

    page = open(GAME_SETUP_SECTION_PLAYER_PICTURE);
    ASSERT_NE(page, nullptr);
    // The randomness is held to 1 through 200: "0", "-12" and an empty text all end at 1, and
    // "250" ends at 200.
    for (const auto& [typed, stored] :
         std::vector<std::pair<const char*, int>>{{"0", 1}, {"150", 150}, {"250", 200}, {"-12", 1}, {"", 1}})
    {
        ASSERT_TRUE(send(page, GAME_OPTIONS_TALENT_RANDOMNESS, 0, typed));
        EXPECT_EQ(stored, world()->talent_change_randomness) << typed;
    }
    // Development off: the speeds and the randomness show, disabled, after the rebuild.
    ASSERT_TRUE(send(page, GAME_OPTIONS_DEVELOPMENT_DISABLED, 1));
    EXPECT_EQ(1, world()->player_development_disabled);
    frame();
    // The page is fetched again from the content area because the frame may have put a new one
    // there; the pointer from before the command must not be used after it.
    page = dynamic_cast<GAME_SETUP_PAGE*>(
        static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    ASSERT_NE(page, nullptr);
    auto* speed = dynamic_cast<WM_TEXT_EDIT*>(control(page, GAME_OPTIONS_BATTER_AGING));
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->enabled);
    // The present speed is taken as the reference, so the check does not depend on the fixture's
    // starting value.
    const double before = world()->batter_aging_speed;
    send(page, GAME_OPTIONS_BATTER_AGING, 0, "3.5");
    EXPECT_DOUBLE_EQ(before, world()->batter_aging_speed) << "a disabled edit takes no change";
}

TEST_F(GameSetupWorldTest, TheNoBeardShareIsHeldToItsRangeAndShownAsStored)
{
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_PLAYER_PICTURE);
    ASSERT_NE(page, nullptr);
    // The share must fit a signed 16-bit field, so 99999 stops at 32767 instead of wrapping, and
    // -5 becomes 0. Reading ends at the first character that is no part of the number, which makes
    // "12x" 12.
    for (const auto& [typed, stored] :
         std::vector<std::pair<const char*, int>>{{"40", 40}, {"99999", 32767}, {"-5", 0}, {"12x", 12}})
    {
        ASSERT_TRUE(send(page, 999, 0, typed)) << typed;
        EXPECT_EQ(stored, world()->no_beard_share) << typed;
    }
    world()->no_beard_share = 40;
    frame();
    page = dynamic_cast<GAME_SETUP_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    ASSERT_NE(page, nullptr);
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(control(page, 999));
    ASSERT_NE(edit, nullptr);
    // This test installs no picture generator, yet the edit is expected to be live: the share
    // belongs to the world, not to the generator's styles.
    EXPECT_TRUE(edit->enabled);
}

TEST_F(GameSetupWorldTest, EachBeardStyleHasItsEditAndATypedFrequencyReachesEveryListHoldingIt)
{
    RECORDING_GENERATOR generator;
    install_person_picture_generator(&generator);
    // Starting from an empty table means that any row found later was made by the commands,
    // including the -1 marks in lists that do not hold the style.
    world()->beard_table.clear();
    // Kept to show at the end that the style commands, numbered from 1000, never reach the
    // separate share for no beard.
    const int16_t no_beard = world()->no_beard_share;
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_PLAYER_PICTURE);
    ASSERT_NE(page, nullptr);
    // The styles follow "No beard" in the first list's order, each sending 1000 + i.
    const auto& rows = page->get_settings()->table.get_rows();
    size_t at = 0;
    while (at < rows.size() && rows[at].caption != "No beard")
        ++at;
    ASSERT_LT(at, rows.size());
    const char* names[] = {"Goatee", "Full Beard", "Chin Strap"};
    for (int32_t i = 0; i < 3; ++i)
    {
        ASSERT_LT(at + 1 + i, rows.size());
        EXPECT_EQ(names[i], rows[at + 1 + i].caption);
        EXPECT_EQ(1000 + i, rows[at + 1 + i].command);
    }
    // With "No beard" at row 10, for example, the styles take rows 11 to 13 and the table has 14
    // rows, which is at + 4.
    EXPECT_EQ(at + 4, rows.size()) << "nothing after the last style";
    ASSERT_EQ(3u, page->beard_frequency_edits.size());
    for (WM_TEXT_EDIT* edit : page->beard_frequency_edits)
    {
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->enabled);
        EXPECT_STREQ("10", edit->text.c_str());
    }

    // Styles 0 and 1 are in all five lists and style 2 only in the first, so a change to style 2
    // must make one call and not five. The shown text is the stored number written back into the
    // edit: "99999" turns into "32767" and an empty text into "0".
    struct CASE
    {
        int32_t index;
        const char* typed;
        int16_t stored;
        const char* shown;
        int32_t lists; // how many lists are given the frequency
    };
    for (const CASE c : {CASE{0, "40", 40, "40", 5}, CASE{1, "99999", 32767, "32767", 5}, CASE{2, "-5", 0, "0", 1},
                         CASE{2, "12x", 12, "12", 1}, CASE{0, "", 0, "0", 5}})
    {
        // Cleared for each case, so the number of calls below belongs to one command alone.
        generator.sets.clear();
        WM_TEXT_EDIT* edit = page->beard_frequency_edits[static_cast<size_t>(c.index)];
        edit->text.assign(c.typed);
        GAME_SETUP_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(page), 0);
        EXPECT_STREQ(c.shown, edit->text.c_str()) << c.typed;
        // Stops the test before the loop reads past the recorded calls. The loop then also expects
        // them in list order, starting from list 0.
        ASSERT_EQ(static_cast<size_t>(c.lists), generator.sets.size()) << c.typed;
        for (int32_t k = 0; k < c.lists; ++k)
        {
            EXPECT_EQ(k, generator.sets[k].list) << c.typed;
            EXPECT_EQ(c.index, generator.sets[k].index) << c.typed;
            EXPECT_EQ(c.stored, generator.sets[k].frequency) << c.typed;
        }
        // The world's table, saved with the game, follows in the same lists only.
        ASSERT_GT(world()->beard_table.size(), static_cast<size_t>(c.index)) << c.typed;
        const WORLD_BEARD_ROW& row = world()->beard_table[static_cast<size_t>(c.index)];
        // For "Chin Strap", only list 0 has an id and a share. Lists 1 to 4 hold -1 in both, which
        // keeps a style that is absent apart from one whose share is 0.
        for (int32_t k = 0; k < WORLD_BEARD_LISTS; ++k)
            if (k < c.lists)
            {
                EXPECT_EQ(generator.lists[k][static_cast<size_t>(c.index)].id, row[k].id) << c.typed << " list " << k;
                EXPECT_EQ(c.stored, row[k].share) << c.typed << " list " << k;
            }
            else
            {
                EXPECT_EQ(-1, row[k].id) << c.typed << " list " << k;
                EXPECT_EQ(-1, row[k].share) << c.typed << " list " << k;
            }
    }
    EXPECT_EQ(no_beard, world()->no_beard_share) << "the styles leave \"No beard\" alone";

    // A command past the page's edits changes nothing.
    generator.sets.clear();
    WM_SCRIPT sender(true);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&sender, 1999, 0));
    // The three edits send 1000 to 1002, so 1003 is the first number past them; 1999 tries one far
    // beyond.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&sender, 1003, 0));
    EXPECT_TRUE(generator.sets.empty());

    // Where pictures cannot be made now the edits show, disabled, and take no change.
    world()->online_league_mode = 1;
    human->set_commissioner_mode(false);
    page = open(GAME_SETUP_SECTION_PLAYER_PICTURE);
    ASSERT_NE(page, nullptr);
    // The edits are still built when the player lacks the right, unlike the case without a
    // generator, where the list is empty.
    ASSERT_EQ(3u, page->beard_frequency_edits.size());
    WM_TEXT_EDIT* edit = page->beard_frequency_edits[0];
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->enabled);
    edit->text.assign("25");
    // The callback is run directly on the disabled edit, so it is the page's own handling that has
    // to turn the change away.
    GAME_SETUP_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(page), 0);
    EXPECT_TRUE(generator.sets.empty());
    world()->online_league_mode = 0;

    // Without a generator only "No beard" follows the heading.
    install_person_picture_generator(nullptr);
    page = open(GAME_SETUP_SECTION_PLAYER_PICTURE);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->beard_frequency_edits.empty());
    EXPECT_EQ("No beard", page->get_settings()->table.get_rows().back().caption);
}

TEST_F(GameSetupWorldTest, TheReimportsAskFirstThenReadTheTablesAgain)
{
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    WM_SCRIPT sender(true);
    // The first command only asks: it opens one question box and leaves the page as it is. The
    // work is done by the separate OK command, sent further down as the box's button would send
    // it.
    for (int32_t command : {GAME_SETUP_REIMPORT_NAMES, GAME_SETUP_REIMPORT_INJURIES})
    {
        shown_boxes.clear();
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&sender, command, 0));
        ASSERT_EQ(1u, shown_boxes.size()) << command;
        EXPECT_EQ("Question", shown_boxes[0].title);
    }
    shown_boxes.clear();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, GAME_SETUP_REIMPORT_INJURIES_OK, 0));
    ASSERT_FALSE(shown_boxes.empty());
    // Only the last box is compared, so other boxes may come before the final report.
    EXPECT_EQ("Reimport done!", shown_boxes.back().text);
    shown_boxes.clear();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, GAME_SETUP_REIMPORT_NAMES_OK, 0));
}

TEST_F(GameSetupWorldTest, ScoutingAccuracyMakesTheAssociationsAndTheHumanClubsReports)
{
    TEAM* club = database->get_team(human->team_id);
    ASSERT_NE(club, nullptr);
    // Exactly one club is made human, here and in the loop below, so its head scout is the only
    // club scout whose reports this test looks for.
    club->human_team = 1;
    club->hire_staff_for_vacancies(1);
    const int32_t head_scout = club->get_head_scout_id();
    ASSERT_GT(head_scout, 0) << "the fixture's clubs have their staff";
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]); t != nullptr && t != club)
            t->human_team = 0;
    // Shows that the reports found at the end come from the accuracy command and were not there
    // from the start.
    for (int32_t i = 0; i < database->active_players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(database->active_players.items[i]);
        ASSERT_EQ(database->find_scouting_report(player->id, head_scout), nullptr) << "no report before";
    }
    // Must be set before the page opens: without the scouting system there is no accuracy row, and
    // send would find no control.
    world()->complete_scouting_system = 1;
    GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    // The counter keeps running through the fixture's life, so only the difference from here on is
    // compared.
    const int steps = hooks.progress_steps;
    ASSERT_TRUE(send(page, GAME_OPTIONS_SCOUTING_ACCURACY, 1));
    EXPECT_EQ(1, world()->scouting_accuracy);
    const int32_t players = database->active_players.count;
    // One step is counted for each started group of 50 players, in each of the two passes. With
    // 120 players, (120 + 49) / 50 is 3, giving 6 steps.
    EXPECT_EQ(2 * ((players + 49) / 50), hooks.progress_steps - steps) << "two passes";
    for (int32_t i = 0; i < players; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(database->active_players.items[i]);
        // The id -1 in place of a scout stands for the association's own report.
        const bool association = database->find_scouting_report(player->id, -1) != nullptr;
        const bool scout = database->find_scouting_report(player->id, head_scout) != nullptr;
        EXPECT_TRUE(association && scout) << player->id;
    }
}

// --- the one reading of typed numbers --------------------------------------------------

struct PARSED
{
    const char* text;
    double integer;
    double decimal;
    int32_t money; // at coefficient 2
    double coefficient; // the old factor is 3
};
// Money at coefficient 2: "$" and "," go, decimals are read and the amount rounded,
// and nothing falls below 0.
const PARSED parsed[] = {
    {" 12abc", 12, 12, 6, 12},
    {"", 0, 0, 0, 1},
    {"abc", 0, 0, 0, 1},
    {"-7", -7, -7, 0, 3},
    {"1e9", 1, 1e9, 1, 1e9},
    {"99999999999", 99999999999.0, 99999999999.0, 2147483647, 99999999999.0},
    {"1.5", 1, 1.5, 1, 1.5},
    {"1,5", 1, 1, 8, 1},
    {"inf", 0, 0, 0, 3},
    {"nan", 0, 0, 0, 3},
    {"-0", 0, 0, 0, 1},
};

// The game must have a financial coefficient of 2 when this is called, since the money column is
// worked out for that factor. The locale name serves only to label failures.
void expect_parsed_table(DATABASE* game, const char* locale)
{
    for (const PARSED& p : parsed)
    {
        EXPECT_DOUBLE_EQ(p.integer, parse_setting_number(p.text, false)) << locale << " \"" << p.text << "\"";
        EXPECT_DOUBLE_EQ(p.decimal, parse_setting_number(p.text, true)) << locale << " \"" << p.text << "\"";
        EXPECT_DOUBLE_EQ(p.coefficient, parse_setting_coefficient(p.text, 3.0)) << locale << " \"" << p.text << "\"";
        EXPECT_EQ(p.money, parse_setting_money(game, p.text)) << locale << " \"" << p.text << "\"";
    }
}

TEST_F(GameSetupWorldTest, TypedNumbersReadTheSameInEveryLocale)
{
    world()->financial_coefficient = 2.0;
    expect_parsed_table(database, "C");
    // A locale whose decimal sign is the comma: made for the test when the system has
    // none installed.
    const std::string folder = kwel_test::make_temp_folder("locales");
    // A failed setlocale returns null and leaves the locale as it was, so the call both tests for
    // the locale and switches to it.
    bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!german)
    {
        const std::string made = folder + "/de_DE.UTF-8";
        const std::string command = "localedef -i de_DE -f UTF-8 " + made + " >/dev/null 2>&1";
        // localedef can end with a non-zero status over mere warnings although it wrote the
        // locale, so a finished LC_NUMERIC file counts as success too.
        if (std::system(command.c_str()) == 0 || std::filesystem::exists(made + "/LC_NUMERIC"))
        {
            // The C library looks for locales in this folder only once the variable is set, so it
            // has to come before the second setlocale.
            setenv("LOCPATH", folder.c_str(), 1);
            german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
    }
    if (!german)
        GTEST_SKIP() << "no de_DE locale can be made here";
    // Makes sure that the comma is really in force; without it the second run could just repeat
    // the first one under the "C" rules.
    ASSERT_STREQ(",", std::localeconv()->decimal_point);
    expect_parsed_table(database, "de_DE");
    // The numeric locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}
} // namespace
