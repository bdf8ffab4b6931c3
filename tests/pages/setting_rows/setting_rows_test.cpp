// The settings row engine without widgets: the one number reading, the rows a context
// shows, and a command table writing its fields held to their ranges, prefix by prefix
// as keys are typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/setting_rows/setting_number.h"
#include "pages/setting_rows/setting_row.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// A database needs its folders' path variables while it lives.
struct TEST_GAME
{
    // Members are constructed in the order they are declared, so the path variables are registered
    // before the database that needs them is built. Keep paths above game.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE game{"money"};
    ~TEST_GAME() { database_test_paths::remove_database_test_paths(); }
};

// One field for each kind of storage the rows write to: narrow and wide integers, a double, a bool
// and text. The narrow types matter, because some expected results are the limits of the type and
// not of a row.
struct RECORD
{
    uint8_t age = 20;
    int16_t percentage = 50;
    uint8_t weight = 200;
    int32_t games = 0;
    double modifier = 1.0;
    int32_t salary = 0;
    bool flag = false;
    int32_t choice = 2;
    KWEL_STRING name;
};

// Holds plain pointers and owns nothing, so the records must outlive it. The Choice row's shown
// test reads through record, which therefore has to be set before rows are built.
struct CONTEXT
{
    RECORD* record = nullptr;
    // Two further records reached by id, as team rows reach their teams.
    RECORD* by_id[2] = {};
};

// Ignores the id, so whatever id a control carries, the write reaches the context's one main
// record.
std::function<RECORD*(const CONTEXT&, int32_t)> main_record()
{
    return [](const CONTEXT& c, int32_t) { return c.record; };
}

// The order of the rows is part of the tests: ShownRowsFollowTheContext picks Modifier, Choice and
// Name by the indexes 5, 8 and 9. A row inserted before them shifts those numbers.
std::vector<SETTING_ROW<CONTEXT>> make_rows()
{
    std::vector<SETTING_ROW<CONTEXT>> rows;
    // Returns a pointer into the vector, which the next push_back may invalidate. Use it up before
    // the following add, as the list row below does.
    auto add = [&](SETTING_CONTROL control, const char* caption, int32_t command, SETTING_FIELD<CONTEXT> field)
    {
        SETTING_ROW<CONTEXT> r;
        r.control = control;
        r.caption = caption;
        r.command = command;
        r.field = std::move(field);
        rows.push_back(std::move(r));
        return &rows.back();
    };
    add(SETTING_CONTROL::HEADING, "Heading", 0, {});
    add(SETTING_CONTROL::EDIT, "Age", 10, make_number_field(main_record(), &RECORD::age))->clamp_high = 99;
    add(SETTING_CONTROL::EDIT, "Percentage", 11, make_number_field(main_record(), &RECORD::percentage));
    rows.back().clamp_low = 0;
    rows.back().clamp_high = 100;
    // No clamp is set here, yet a typed 256 is expected to store 255, the most a uint8_t holds.
    add(SETTING_CONTROL::EDIT, "Weight", 12, make_number_field(main_record(), &RECORD::weight));
    add(SETTING_CONTROL::EDIT, "Games", 13, make_number_field(main_record(), &RECORD::games));
    add(SETTING_CONTROL::EDIT, "Modifier", 14, make_number_field(main_record(), &RECORD::modifier))->form =
        SETTING_FORM::DECIMAL;
    add(SETTING_CONTROL::EDIT, "Salary", 15, make_number_field(main_record(), &RECORD::salary))->form =
        SETTING_FORM::MONEY;
    // This flag decides whether the Choice row is shown, so changing it has to ask for the rows to
    // be built again.
    add(SETTING_CONTROL::CHECK, "Flag", 16, make_number_field(main_record(), &RECORD::flag))->rebuild = true;
    SETTING_ROW<CONTEXT>* list =
        add(SETTING_CONTROL::LIST, "Choice", 17, make_number_field(main_record(), &RECORD::choice));
    list->choices = {{"One", 1}, {"Two", 2}, {"Three", 3}};
    list->shown = [](const CONTEXT& c) { return !c.record->flag; };
    add(SETTING_CONTROL::EDIT, "Name", 18, make_text_field(main_record(), &RECORD::name))->form =
        SETTING_FORM::TEXT;
    rows.back().max_length = 10;
    // The same command for two records, told apart by the id the control carries.
    for (int32_t id = 0; id < 2; ++id)
    {
        // The lambda is wrapped to give the argument the same std::function type that
        // main_record() returns. The id indexes by_id directly, so only 0 and 1 are valid.
        add(SETTING_CONTROL::EDIT, "Team", 20,
            make_text_field(std::function<RECORD*(const CONTEXT&, int32_t)>(
                                [](const CONTEXT& c, int32_t i) { return c.by_id[i]; }),
                            &RECORD::name))
            ->form = SETTING_FORM::TEXT;
        rows.back().id = id;
    }
    return rows;
}

TEST(SettingNumberTest, ReadsTheStartOfTheTextTheSameEverywhere)
{
    struct CASE
    {
        const char* text;
        bool decimal;
        double expected;
    };
    // Reading stops at the first character that no longer fits, and text without a leading number
    // gives 0. Without decimals "16.9" ends at the dot as 16; with them "1e2" is 100, while "1e"
    // has no exponent digits and stays 1.
    const CASE cases[] = {
        {"", false, 0},        {"abc", false, 0},      {"  162", false, 162},   {"-5", false, -5},
        {"+7x", false, 7},     {"16.9", false, 16},    {".850", true, 0.85},    {".", true, 0},
        {"1.000", true, 1.0},  {"-0.500", true, -0.5}, {"1e2", true, 100},      {"1e", true, 1},
        {"-", true, 0},        {"nan", true, 0},       {"inf", true, 0},        {"12.9", true, 12.9},
    };
    for (const CASE& c : cases)
        EXPECT_DOUBLE_EQ(parse_setting_number(c.text, c.decimal), c.expected) << c.text;
}

TEST(SettingNumberTest, ShowsDecimalsWithoutTheLeadingZero)
{
    EXPECT_EQ(format_setting_decimal(0.85, 3), ".850");
    EXPECT_EQ(format_setting_decimal(0.296, 3), ".296");
    EXPECT_EQ(format_setting_decimal(1.0, 3), "1.000");
    // Only the zero of a positive fraction or of zero itself is dropped; a negative one keeps it.
    EXPECT_EQ(format_setting_decimal(-0.5, 3), "-0.500");
    EXPECT_EQ(format_setting_decimal(0.0, 3), ".000");
}

TEST(SettingNumberTest, MoneyTakesSeparatorsAndRoundsCents)
{
    TEST_GAME test;
    const DATABASE& game = test.game;
    for (const char* text : {"390,000", "$390000", "390000.00", "$390,000.4"})
        EXPECT_EQ(parse_setting_money(&game, text), 390000) << text;
}

TEST(SettingRowsTest, ShownRowsFollowTheContext)
{
    RECORD r;
    r.name.assign("Abc");
    CONTEXT c{&r, {}};
    const auto rows = make_rows();
    std::vector<SHOWN_SETTING_ROW> shown = build_setting_rows(rows, c);
    // Every row is shown at first, the two Team rows included, although by_id holds null pointers
    // here.
    ASSERT_EQ(shown.size(), rows.size());
    EXPECT_EQ(shown[5].text, "1.000");
    EXPECT_EQ(shown[8].text, "Two");
    EXPECT_EQ(shown[9].text, "Abc");
    // The context points at r, so the next build sees the change without a new context.
    r.flag = true;
    shown = build_setting_rows(rows, c);
    ASSERT_EQ(shown.size(), rows.size() - 1);
    for (const SHOWN_SETTING_ROW& s : shown)
        EXPECT_NE(s.caption, "Choice");
}

TEST(SettingCommandTableTest, TypedNumbersStoreEachPrefixHeldToTheirRange)
{
    struct CASE
    {
        int32_t command;
        const char* text;
        double stored;
    };
    // All cases write to the same record in turn, so the last case of each command decides what
    // the checks after the loop find.
    const CASE cases[] = {
        {13, "1", 1},       {13, "16", 16},    {13, "162", 162}, {10, "300", 99},  {10, "-4", 0},
        {11, "150", 100},   {11, "-5", 0},     {12, "256", 255}, {12, "12", 12},   {14, ".", 0},
        {14, ".8", 0.8},    {14, ".850", 0.85}, {14, "-0.500", -0.5}, {15, "390,000", 390000},
        {15, "$390000", 390000}, {15, "390000.00", 390000},
    };
    RECORD r;
    CONTEXT c{&r, {}};
    TEST_GAME test;
    const DATABASE& game = test.game;
    const SETTING_COMMAND_TABLE<CONTEXT> table(make_rows());
    for (const CASE& k : cases)
    {
        const SETTING_CHANGE change = table.apply_text(c, k.command, 0, k.text, &game);
        EXPECT_TRUE(change.found) << k.text;
        EXPECT_FALSE(change.rebuild) << k.text;
        // The change reports the value after it was held to its range, not the typed one: "150"
        // for Percentage gives 100.
        EXPECT_DOUBLE_EQ(change.stored, k.stored) << k.command << " " << k.text;
    }
    EXPECT_EQ(r.age, 0);
    EXPECT_EQ(r.weight, 12);
    EXPECT_EQ(r.salary, 390000);
}

TEST(SettingCommandTableTest, BoxesAndListsAskForARebuildOnlyWhenTheirRowSays)
{
    RECORD r;
    CONTEXT c{&r, {}};
    const SETTING_COMMAND_TABLE<CONTEXT> table(make_rows());
    SETTING_CHANGE change = table.apply_value(c, 16, 0, 1);
    EXPECT_TRUE(change.found);
    EXPECT_TRUE(change.rebuild);
    EXPECT_TRUE(r.flag);
    // A list is set by its choice's value, not by its position, and this row leaves rebuild unset.
    change = table.apply_value(c, 17, 0, 3);
    EXPECT_TRUE(change.found);
    EXPECT_FALSE(change.rebuild);
    EXPECT_EQ(r.choice, 3);
    // A heading has no command; an unknown command is not this table's.
    EXPECT_FALSE(table.apply_value(c, 0, 0, 1).found);
    EXPECT_FALSE(table.apply_value(c, 99, 0, 1).found);
}

TEST(SettingCommandTableTest, TextIsKeptWithinItsLengthAndReachesOnlyItsRecord)
{
    RECORD r;
    RECORD one;
    RECORD two;
    one.name.assign("One");
    two.name.assign("Two");
    CONTEXT c{&r, {&one, &two}};
    const SETTING_COMMAND_TABLE<CONTEXT> table(make_rows());
    const std::string hostile = "<script>\"/../" + std::string(300, 'x');
    EXPECT_TRUE(table.apply_text(c, 18, 0, hostile.c_str(), nullptr).found);
    // The text is cut to max_length, 10 bytes, and otherwise kept as typed, markup and slashes
    // included.
    EXPECT_EQ(std::string(r.name.c_str()), hostile.substr(0, 10));
    // A cut never splits a character: "é" takes two bytes.
    EXPECT_TRUE(table.apply_text(c, 18, 0, "abcdefghi\xC3\xA9", nullptr).found);
    // Nine letters and the two-byte character make 11 bytes. A cut at 10 would leave half of it,
    // so the whole character goes and nine bytes remain.
    EXPECT_EQ(std::string(r.name.c_str()), "abcdefghi");
    // Both Team rows share command 20; id 1 selects the second, whose field writes to by_id[1].
    EXPECT_TRUE(table.apply_text(c, 20, 1, "Changed", nullptr).found);
    EXPECT_STREQ(one.name.c_str(), "One");
    EXPECT_STREQ(two.name.c_str(), "Changed");
}
} // namespace
