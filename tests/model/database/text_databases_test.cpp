/*
 * Runs the database's text loaders on small files written by the tests, then on the shipped data,
 * and checks the records, lists and error messages that result. The name, ethnicity, injury and
 * weather tests follow one path: write a file into the custom folder, load it, perhaps change or
 * remove it and load again, and compare what was kept, replaced or refused. The team tests build a
 * nation and a league in memory and run the passes that hand out cities and nicknames. Path
 * variables and the random generator are shared beyond one test, so the fixtures register or reset
 * them and clean up afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/database/injury.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/database/off_field_injury.h"
#include "model/database/person_ethnicity.h"
#include "model/database/person_name.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/database/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace text_databases_test
{
// Members are built in the order they stand: the test folders are registered first, then the
// database is made, then the hooks that collect reported errors. Tests compare the number of
// messages as well as their text, so an unexpected report fails them.
class TextDatabasesTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"text.lg"};
    RECORDING_HOOKS hooks;

    // The generator outlives a test. Resetting it here and again in TearDown keeps earlier draws
    // out of this test and this test's draws out of later ones.
    void SetUp() override { reset_random_generator(); }
    void TearDown() override
    {
        reset_random_generator();
        database_test_paths::remove_database_test_paths();
    }

    // Puts the file where the loaders look for it, creating the database folder if needed. A
    // second call with the same name replaces the text, which is how the tests stage a changed
    // file.
    void write(const char* name, const std::string& text)
    {
        kwel_test::write_file(paths.custom + "/database/" + name, text);
    }
    // The three files go together because a load is refused as a whole when names.txt cannot be
    // opened.
    void write_name_files(const std::string& first, const std::string& last, const std::string& nick)
    {
        write("first_names.txt", first);
        write("names.txt", last);
        write("nick_names.txt", nick);
    }

    // Takes a slot counted from 0, while ids count from 1: the entry in slot 4 has id 5.
    PERSON_NAME* entry(int32_t slot) const { return static_cast<PERSON_NAME*>(database.names.items[slot]); }
    // Text alone does not identify an entry, since James may be both a first and a last name, so
    // the kind must match too. A last name is an entry with neither flag set. Excluded entries are
    // found as well, which lets the import tests look at names that were dropped. The first match
    // in slot order is returned, or null.
    PERSON_NAME* find(const std::string& text, bool first, bool nick = false) const
    {
        for (int32_t i = 0; i < database.names.count; ++i)
        {
            PERSON_NAME* e = entry(i);
            if (text == e->text.c_str() && bool(e->is_first_name) == first && bool(e->is_nick_name) == nick)
                return e;
        }
        return nullptr;
    }
    // Compares pointers, not texts, so another entry with the same name does not count as a hit.
    static bool list_holds(const PTRARRAY& list, const PERSON_NAME* e)
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (list.items[i] == e)
                return true;
        return false;
    }
    // Every list holds exactly the usable entries of its kind and language, and each
    // weight total is the sum over its list.
    void expect_lists_consistent() const
    {
        for (int32_t language = 0; language < DATABASE_NAME_LANGUAGES; ++language)
            for (bool first : {true, false})
            {
                // First and last names have separate lists and totals per language, so both kinds
                // are checked for each language in the table.
                const PTRARRAY& list = first ? database.first_names_by_language[language]
                                             : database.last_names_by_language[language];
                int32_t expected_count = 0;
                int32_t expected_weight = 0;
                for (int32_t i = 0; i < database.names.count; ++i)
                {
                    const PERSON_NAME* e = entry(i);
                    // The expected content is worked out from the pool itself. An entry whose
                    // language lies outside the table matches no round of the outer loop, so it is
                    // expected in no list and no total.
                    if (!e->is_nick_name && !e->is_excluded && e->name_group == language &&
                        bool(e->is_first_name) == first)
                    {
                        ++expected_count;
                        expected_weight += e->weight;
                        EXPECT_TRUE(list_holds(list, e)) << e->text.c_str();
                    }
                }
                // The loop above shows that no usable entry is missing; the equal count then shows
                // that nothing else is in the list, such as an excluded name or a second copy.
                EXPECT_EQ(list.count, expected_count) << language << first;
                EXPECT_EQ(first ? database.first_name_weights[language]
                                : database.last_name_weights[language],
                          expected_weight)
                    << language << first;
            }
    }
};

// ---------------------------------------------------------------- name files

TEST_F(TextDatabasesTest, NameLinesBecomeEntriesOfTheirKindAndLanguage)
{
    // Eight first names come from this: 42 turns into Joe while 0 stays as it is, a missing weight
    // reads 1 and a missing language 0, but the weight left empty in "Kim,,2" reads 0, and ",,5,3"
    // gives an empty text of weight 5. The last names give three: 3rdbase turns into Smith and the
    // one-letter Q is dropped. Blank lines give nothing, so with two nicknames the pool holds 13.
    write_name_files("Maria,250,7\nAnna\nOlga,3,45\n42\n0\nX\n,,5,3\nKim,,2\n\n",
                     "Lopez,10,1\n3rdbase\nQ\nJames\n", "Lefty\n\nDoc, the elder\n");
    ASSERT_TRUE(database.load_name_files());
    EXPECT_TRUE(hooks.errors.empty());

    struct CASE
    {
        const char* text;
        bool first;
        int32_t weight;
        int32_t language;
    } cases[] = {
        {"Maria", true, 250, 7}, {"Anna", true, 1, 0},   {"Olga", true, 3, 45},  {"Joe", true, 1, 0},
        {"0", true, 1, 0},       {"X", true, 1, 0},      {"", true, 5, 3},       {"Kim", true, 0, 2},
        {"Lopez", false, 10, 1}, {"Smith", false, 1, 0}, {"James", false, 1, 0},
    };
    for (const CASE& c : cases)
    {
        PERSON_NAME* e = find(c.text, c.first);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->weight, c.weight) << c.text;
        EXPECT_EQ(e->name_group, c.language) << c.text;
        EXPECT_EQ(e->is_nick_name, 0) << c.text;
    }
    EXPECT_EQ(find("Q", false), nullptr) << "a one-character last name is skipped";
    EXPECT_TRUE(list_holds(database.first_names_by_language[7], find("Maria", true)));
    EXPECT_EQ(database.first_name_weights[7], 250);
    // The entry itself is kept with its language number; only the lists per language leave it out.
    PERSON_NAME* olga = find("Olga", true);
    for (const PTRARRAY& list : database.first_names_by_language)
        EXPECT_FALSE(list_holds(list, olga)) << "language 45 is in no list";

    EXPECT_NE(find("Lefty", false, true), nullptr);
    EXPECT_NE(find("Doc, the elder", false, true), nullptr) << "a nickname line is one text, commas included";
    EXPECT_EQ(database.names.count, 8 + 3 + 2);
    // Ids run on without gaps across the three files, so skipped lines must not use one up.
    for (int32_t i = 0; i < database.names.count; ++i)
        EXPECT_EQ(entry(i)->id, i + 1);
    expect_lists_consistent();
}

TEST_F(TextDatabasesTest, MissingNameFileLeavesThePoolAsItWas)
{
    write_name_files("Anna\n", "Lopez\n", "Lefty\n");
    ASSERT_TRUE(database.load_name_files());
    const int32_t count = database.names.count;
    std::remove((paths.custom + "/database/names.txt").c_str());
    // The first file now has new names and can be opened, while the second is gone. If the first
    // were applied before the second was found missing, Berta would turn up in the pool.
    write("first_names.txt", "Berta\nCarla\n");

    EXPECT_FALSE(database.load_name_files());
    EXPECT_FALSE(database.import_name_files());
    EXPECT_EQ(database.names.count, count);
    EXPECT_NE(find("Anna", true), nullptr);
    EXPECT_EQ(find("Berta", true), nullptr);
    EXPECT_EQ(database.first_names_by_language[0].count, 1);
    // One message for each refused call, in the order of the calls, each naming the method that
    // failed.
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::load_name_files - could not open names.txt");
    EXPECT_EQ(hooks.errors[1], "DATABASE::import_name_files - could not open names.txt");
}

TEST_F(TextDatabasesTest, BrokenNameLinesAreReportedAndSkipped)
{
    // Too long for one line of the file. A reader that took it in pieces could make names out of
    // the rest.
    const std::string long_line(300, 'a');
    write_name_files("Anna\n" + long_line + "\nBerta,40000,1\nCarla,7\n", "Lopez\n", "Lefty\n");
    ASSERT_TRUE(database.load_name_files());
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::load_name_files - first_names.txt line 2: line too long (and 1 "
                               "more broken lines skipped)");
    EXPECT_NE(find("Anna", true), nullptr);
    EXPECT_NE(find("Carla", true), nullptr);
    EXPECT_EQ(find("Berta", true), nullptr);
    // The test is for a small a, so Anna with her capital passes while any piece of the long line
    // would fail.
    for (int32_t i = 0; i < database.names.count; ++i)
        EXPECT_EQ(entry(i)->text.c_str()[0] == 'a', false) << "no piece of the long line became a name";
    EXPECT_EQ(database.names.count, 4);
}

TEST_F(TextDatabasesTest, ReimportOfUnchangedFilesKeepsEveryIdAndKind)
{
    // "James" stands in both files: the import must not turn one entry into the other.
    write_name_files("James,50,0\nMaria,250,7\nAnna\n", "Lopez,10,1\nJames,30,0\nSmith,5\n", "Lefty\nDoc\n");
    ASSERT_TRUE(database.load_name_files());
    std::vector<std::string> texts;
    std::vector<uint8_t> kinds;
    for (int32_t i = 0; i < database.names.count; ++i)
    {
        texts.push_back(entry(i)->text.c_str());
        // The shift binds tighter than the or, so a first name gives 1, a nickname 2 and a last
        // name 0. A James that changed kind in the import would change this number.
        kinds.push_back(entry(i)->is_first_name | entry(i)->is_nick_name << 1);
    }
    // Language 0 has James 50 and Anna 1 among the first names, 51 in all, and James 30 and Smith
    // 5 among the last names, 35. Importing the same files must leave these sums alone; adding the
    // weights a second time would give 102 and 70.
    const int32_t first_weights_0 = database.first_name_weights[0];
    const int32_t last_weights_0 = database.last_name_weights[0];

    ASSERT_TRUE(database.import_name_files());
    ASSERT_EQ(database.names.count, static_cast<int32_t>(texts.size()));
    for (int32_t i = 0; i < database.names.count; ++i)
    {
        EXPECT_EQ(texts[i], entry(i)->text.c_str());
        EXPECT_EQ(kinds[i], entry(i)->is_first_name | entry(i)->is_nick_name << 1) << texts[i];
        EXPECT_EQ(entry(i)->is_excluded, 0) << texts[i];
        EXPECT_EQ(entry(i)->id, i + 1);
    }
    EXPECT_EQ(database.first_name_weights[0], first_weights_0);
    EXPECT_EQ(database.last_name_weights[0], last_weights_0);
    expect_lists_consistent();
}

TEST_F(TextDatabasesTest, ImportMergesChangedFilesIntoThePool)
{
    write_name_files("Anna,5\nBerta,6\n42\n", "Lopez\n", "Lefty\n");
    ASSERT_TRUE(database.load_name_files());
    // The pointers are kept across the import on purpose: it updates entries where they stand, so
    // the checks below read the same objects after the merge.
    PERSON_NAME* anna = find("Anna", true);
    PERSON_NAME* berta = find("Berta", true);
    PERSON_NAME* joe = find("Joe", true);
    const int32_t berta_id = berta->id;

    // Berta changes weight and language, Carla is new, 17 is again a number in place of a name,
    // Anna moves to the last names, and Doc takes the place of Lefty.
    write_name_files("Berta,9,2\nCarla\n17\n", "Lopez\nAnna\n", "Doc\n");
    ASSERT_TRUE(database.import_name_files());
    EXPECT_EQ(anna->is_excluded, 1) << "a first name no longer in the file";
    EXPECT_EQ(anna->is_first_name, 1) << "the last name Anna is a new entry, not this one";
    EXPECT_NE(find("Anna", false), nullptr);
    EXPECT_EQ(berta->id, berta_id);
    EXPECT_EQ(berta->weight, 9);
    EXPECT_EQ(berta->name_group, 2);
    EXPECT_EQ(joe->is_excluded, 0) << "the numeric slip matches last import's Joe";
    EXPECT_EQ(find("Lefty", false, true)->is_excluded, 1);
    EXPECT_EQ(find("Doc", false, true)->is_excluded, 0);
    // Five entries from the load (Anna, Berta, Joe, Lopez, Lefty) plus three new ones (Carla, the
    // last name Anna, Doc). Dropped names are only marked excluded and keep their slots, so the
    // pool does not shrink.
    EXPECT_EQ(database.names.count, 5 + 3);
    // Berta went from language 0 to language 2, so her entry and weight must have left one list
    // and total and joined the other.
    expect_lists_consistent();
}

// ---------------------------------------------------------------- ethnicities

TEST_F(TextDatabasesTest, EthnicityLines)
{
    // Three records come out of this: the one with id 7, an all-zero one for the blank line, and
    // the short one with id 9. The line with a share of 2000 and the line x add none.
    write("ethnicities.txt",
          "// id,group,shares\n7,Any,0,0,0,100,900\n\n9,Short,1000\n3,Bad,0,0,2000,0,0\nx\n");
    EXPECT_TRUE(database.load_ethnicities_txt());
    ASSERT_EQ(database.ethnicities.count, 3);
    const PERSON_ETHNICITY* seven = static_cast<PERSON_ETHNICITY*>(database.ethnicities.items[0]);
    EXPECT_EQ(seven->id, 7);
    const int16_t expected_shares[5] = {0, 0, 0, 100, 900};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(seven->shares[g], expected_shares[g]);
    const PERSON_ETHNICITY* empty = static_cast<PERSON_ETHNICITY*>(database.ethnicities.items[1]);
    EXPECT_EQ(empty->id, 0);
    EXPECT_EQ(empty->shares[3], 0);
    const PERSON_ETHNICITY* short_line = static_cast<PERSON_ETHNICITY*>(database.ethnicities.items[2]);
    EXPECT_EQ(short_line->id, 9);
    EXPECT_EQ(short_line->shares[0], 1000);
    EXPECT_EQ(short_line->shares[4], 0) << "missing fields read 0";
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_NE(hooks.errors[0].find("ethnicities.txt line 5: share outside 0 to 1000"), std::string::npos);
}

TEST_F(TextDatabasesTest, MissingEthnicityFileKeepsTheRecords)
{
    write("ethnicities.txt", "1,A,0,0,0,1000,0\n2,B,0,0,0,1000,0\n");
    ASSERT_TRUE(database.load_ethnicities_txt());
    // With the file gone the second load fails, and the two records of the first must still be
    // there: the list may not be emptied before the file is known to open.
    std::remove((paths.custom + "/database/ethnicities.txt").c_str());
    EXPECT_FALSE(database.load_ethnicities_txt());
    EXPECT_EQ(database.ethnicities.count, 2);
}

// ---------------------------------------------------------------- injuries

TEST_F(TextDatabasesTest, InjuryLines)
{
    // The 13 fields are least days, most days, day-to-day effect, long-term, career-ending, five
    // kind flags, body area, name and description. Of the five data lines two become records. The
    // others are refused: one has only twelve fields, one starts with an empty field, and one has
    // 9 as its least days and 2 as its most.
    write("injuries.txt", "// comment\n"
                          "1,3,5,1,0,1,0,1,0,0,2,\"bruised knee\",a bruised knee\n"
                          "1,3,5,0,0,1,0,1,0,0,2,twelve fields\n"
                          "2,9,0,yes,1,0,1,0,1,1,0,flu,\tthe flu\n"
                          ",1,1,1,1,1,1,1,1,1,1,empty first,x\n"
                          "9,2,0,0,0,0,0,0,0,0,1,backwards,x\n");
    EXPECT_TRUE(database.load_injuries_txt());
    ASSERT_EQ(database.injuries.count, 2);
    const INJURY* knee = static_cast<INJURY*>(database.injuries.items[0]);
    EXPECT_STREQ(knee->name.c_str(), "bruised knee") << "quotes are dropped";
    EXPECT_EQ(knee->min_days, 1);
    EXPECT_EQ(knee->max_days, 3);
    EXPECT_EQ(knee->day_to_day_effect, 5);
    EXPECT_EQ(knee->may_be_long_term, 1);
    EXPECT_EQ(knee->kind_flag1, 1);
    EXPECT_EQ(knee->kind_flag2, 0);
    EXPECT_EQ(knee->kind_flag3, 1);
    EXPECT_EQ(knee->body_area, 2);
    EXPECT_EQ(knee->injury_id, 1);
    const INJURY* flu = static_cast<INJURY*>(database.injuries.items[1]);
    EXPECT_EQ(flu->may_be_long_term, 0) << "only the text 1 is true";
    EXPECT_EQ(flu->may_be_career_ending, 1);
    EXPECT_EQ(flu->kind_flag5, 1);
    EXPECT_EQ(flu->body_area, 4) << "body area 0 reads as other";
    EXPECT_STREQ(flu->description.c_str(), "the flu") << "the first TAB of a field goes";
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::load_injuries_txt - injuries.txt line 3: fewer than 13 fields "
                               "(and 1 more broken lines skipped)");
}

TEST_F(TextDatabasesTest, InjuryReloadUpdatesKnownTypesAndKeepsTheirIds)
{
    write("injuries.txt", "1,3,5,0,0,1,0,0,0,0,2,bruised knee,old\n2,4,0,0,0,1,0,0,0,0,1,sore arm,x\n");
    ASSERT_TRUE(database.load_injuries_txt());
    // The known injury now stands on the second line and the new one on the first, so matching by
    // line or by slot would mix them up.
    write("injuries.txt", "5,8,0,0,0,0,1,0,0,0,3,new kind,y\n4,6,1,0,0,0,1,0,0,0,3,bruised knee,new\n");
    ASSERT_TRUE(database.load_injuries_txt());
    ASSERT_EQ(database.injuries.count, 3);
    // Found by name, it keeps id 1 and takes over its new line in full: flag 1 goes from 1 to 0 as
    // flag 2 goes from 0 to 1. The new kind gets id 3, after the 2 of sore arm.
    INJURY* knee = database.find_injury_by_name(KWEL_STRING("bruised knee"));
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(knee->injury_id, 1);
    EXPECT_EQ(knee->min_days, 4);
    EXPECT_EQ(knee->kind_flag1, 0);
    EXPECT_EQ(knee->kind_flag2, 1);
    EXPECT_STREQ(knee->description.c_str(), "new");
    EXPECT_EQ(database.find_injury_by_name(KWEL_STRING("new kind"))->injury_id, 3);
    EXPECT_NE(database.find_injury_by_name(KWEL_STRING("sore arm")), nullptr)
        << "types no longer listed stay";
}

TEST_F(TextDatabasesTest, OffFieldInjuryLines)
{
    EXPECT_FALSE(database.load_off_field_injuries_txt()) << "no database folder";
    // An unrelated file is written only to create the folder. A missing folder is a failure, while
    // a folder without this file is a success with no records.
    write("injuries.txt", "");
    EXPECT_TRUE(database.load_off_field_injuries_txt()) << "the file is optional";
    EXPECT_EQ(database.off_field_injuries.count, 0);

    // Three lines are good: kinds 4 and 6, and kind 3, whose 2 in the serious field reads as not
    // serious. Kind 7 is out of range and "2,0,0" has no text.
    write("off_field_injuries.txt", "// kind,serious,year,text\n4,1,1990,was hurt in a car accident\n"
                                    "6,0,0,left the team\n7,0,0,no such kind\n2,0,0\n3,2,0,not serious\n");
    EXPECT_TRUE(database.load_off_field_injuries_txt());
    EXPECT_TRUE(database.load_off_field_injuries_txt()) << "appends, never empties";
    // Three good lines loaded twice. The errors come twice as well, one message for each load.
    ASSERT_EQ(database.off_field_injuries.count, 6);
    const OFF_FIELD_INJURY* car = static_cast<OFF_FIELD_INJURY*>(database.off_field_injuries.items[0]);
    EXPECT_EQ(car->injury_kind, 4);
    EXPECT_EQ(car->is_serious, 1);
    EXPECT_EQ(car->first_year, 1990);
    EXPECT_STREQ(car->text.c_str(), "was hurt in a car accident");
    EXPECT_EQ(static_cast<OFF_FIELD_INJURY*>(database.off_field_injuries.items[2])->is_serious, 0);
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0],
              "DATABASE::load_off_field_injuries_txt - off_field_injuries.txt line 4: injury "
              "kind outside 1 to 6 (and 1 more broken lines skipped)");
}

// ---------------------------------------------------------------- weather

std::string weather_line(int32_t nation, const char* city, int32_t wind, int32_t fields = 28)
{
    // Writes the first four fields, the third left empty, and the loop pads the line to the wanted
    // number. With 28 it is complete; 27 makes it one field short.
    std::string line = std::to_string(nation) + "," + city + ",," + std::to_string(wind);
    for (int32_t i = 4; i < fields; ++i)
        line += "," + std::to_string(i);
    return line + "\n";
}

TEST_F(TextDatabasesTest, WeatherImportReplacesRecordsSlotBySlot)
{
    EXPECT_FALSE(database.load_weather_txt());
    write("weather.txt", "// nation,city\n" + weather_line(1, "", 9) + weather_line(1, "Boston", 12) +
                             weather_line(2, "", 7));
    ASSERT_TRUE(database.load_weather_txt());
    ASSERT_EQ(database.weather.count, 3);

    // Two good lines with a short one between them. The short line uses no slot, so Oslo lands in
    // slot 2 and not in slot 3.
    write("weather.txt",
          weather_line(3, "", 5) + weather_line(3, "Short", 5, 27) + weather_line(4, "\t\"Oslo\"", 6));
    ASSERT_TRUE(database.load_weather_txt());
    ASSERT_EQ(database.weather.count, 3) << "the surplus old record keeps its slot";
    const WEATHER* first = database.get_weather(1);
    EXPECT_EQ(first->nation_id, 3);
    EXPECT_FALSE(first->deleted);
    const WEATHER* second = database.get_weather(2);
    EXPECT_EQ(second->nation_id, 4);
    EXPECT_STREQ(second->city.c_str(), "Oslo");
    EXPECT_EQ(second->weather_id, 2);
    // Slot 3 has no new line to fill it. The old record keeps its data, nation 2, and is only
    // marked deleted, so the list stays at three.
    const WEATHER* old = database.get_weather(3);
    EXPECT_TRUE(old->deleted);
    EXPECT_EQ(old->nation_id, 2);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::load_weather_txt - weather.txt line 2: fewer than 28 fields");

    std::remove((paths.custom + "/database/weather.txt").c_str());
    EXPECT_FALSE(database.load_weather_txt());
    EXPECT_FALSE(database.get_weather(1)->deleted) << "a missing file changes nothing";
}

// ---------------------------------------------------------------- team passes

class TextDatabasesTeamTest : public TextDatabasesTest
{
  protected:
    // The league made last, kept so that tests can change its nation and remove_league can delete
    // it.
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        // The base set-up runs first, so the generator is back at its start before a test draws
        // cities or nicknames.
        TextDatabasesTest::SetUp();
        database.world = new WORLD();
    }

    // City ids run from 1 within the nation, so two nations can hold the same ids and a city has
    // to be looked up through its nation. With a city name given, all its cities share that name;
    // otherwise they are City1, City2 and so on.
    NATION* add_nation(int32_t id, int32_t city_count, const char* city_name = nullptr)
    {
        NATION* nation = new NATION();
        nation->nation_id = id;
        nation->name = ("Nation " + std::to_string(id)).c_str();
        for (int32_t i = 1; i <= city_count; ++i)
        {
            CITY* city = new CITY();
            city->city_id = i;
            city->nation_id = id;
            city->name = city_name ? city_name : ("City" + std::to_string(i)).c_str();
            nation->add_city(city);
        }
        database.world->nations.add(nation);
        return nation;
    }

    // A league of the given teams in two sub-leagues of one division each.
    std::vector<TEAM*> add_league(int32_t nation_id, int32_t team_count, uint8_t level = 1,
                                  int32_t parent = 0)
    {
        league = new LEAGUE();
        // The id is fixed, so a test that needs another league has to call remove_league before
        // building it.
        league->league_id = 100;
        league->nation_id = nation_id;
        league->league_level = level;
        league->parent_league_id = parent;
        std::vector<TEAM*> teams;
        for (int32_t s = 0; s < 2; ++s)
        {
            SUB_LEAGUE* sub_league = new SUB_LEAGUE();
            DIVISION* division = new DIVISION();
            // Teams are dealt alternately: of four, the first sub-league takes numbers 0 and 2,
            // the second 1 and 3. The returned vector follows creation order, so teams[0] and
            // teams[1] share the first division and teams[2] opens the second.
            for (int32_t t = s; t < team_count; t += 2)
            {
                TEAM* team = new TEAM("Old", "OLD", "Olds");
                // The division stores the team's id, not a pointer, so the team goes into the
                // database before its id is read.
                database.add_team(team, false);
                division->add_team_id(team->team_id);
                teams.push_back(team);
            }
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        database.world->leagues.add(league);
        return teams;
    }

    // The league leaves the world's list before it is deleted, so the list never holds a dead
    // pointer. The cache is cleared because the next league has the same id 100, and a lookup
    // could otherwise return the deleted one. The teams stay in the database.
    void remove_league()
    {
        database.world->leagues.clear();
        delete league;
        league = nullptr;
        database.clear_league_cache();
    }
};

TEST_F(TextDatabasesTeamTest, CityGroupsFollowTheLeaguesPlace)
{
    // 120 cities: 1-40 big, 41-100 middle, 101-120 small. A top league never draws a
    // small city; a league below another never a big one while the others have enough.
    struct CASE
    {
        // A parent of 0 makes a top league; any other id, here 5, places the league below another.
        int32_t parent;
        int32_t lowest_id;
        int32_t highest_id;
    } cases[] = {{0, 1, 100}, {5, 41, 120}};
    for (const CASE& c : cases)
        for (uint32_t seed = 1; seed <= 5; ++seed)
        {
            // Fixed seeds vary the draws but repeat from run to run, so a failing seed can be run
            // again.
            seed_random_generator(seed);
            const NATION* nation = add_nation(1, 120);
            std::vector<TEAM*> teams = add_league(1, 12, 1, c.parent);
            database.assign_team_cities(100);
            for (const TEAM* team : teams)
            {
                EXPECT_EQ(team->nation_id, 1);
                const CITY* city = nation->find_city(team->city_id);
                ASSERT_NE(city, nullptr);
                EXPECT_GE(city->city_id, c.lowest_id) << c.parent;
                EXPECT_LE(city->city_id, c.highest_id) << c.parent;
                EXPECT_STREQ(team->name.c_str(), city->name.c_str());
                // The names are City1 to City120, so the first three letters in capitals are the
                // same whichever city is drawn.
                EXPECT_STREQ(team->abbr.c_str(), "CIT");
            }
            // The league goes before the nation it refers to. Both have to go, as the next round
            // builds a nation with id 1 and a league with id 100 again.
            remove_league();
            database.world->nations.clear();
            delete nation;
        }
}

TEST_F(TextDatabasesTeamTest, NamesAndAbbreviationsByLeagueLevel)
{
    struct CASE
    {
        const char* city;
        uint8_t level;
        const char* name;
        // Level 10 adds HS to the city name and level 9 adds College, and the abbreviation takes
        // one initial from each part. Other levels keep the plain name: two words give their
        // initials in capitals, so New york becomes NY, and a single word gives up to three
        // letters, SPR or BO.
        const char* abbr;
    } cases[] = {
        {"Springfield", 10, "Springfield HS", "SH"}, {"Springfield", 9, "Springfield College", "SC"},
        {"New york", 1, "New york", "NY"},           {"Bo", 1, "Bo", "BO"},
        {"Springfield", 1, "Springfield", "SPR"},
    };
    int32_t nation_id = 1;
    for (const CASE& c : cases)
    {
        // All six cities carry the name under test, so the result does not depend on which one is
        // drawn. The nations stay in the world from case to case, hence a new id for each.
        add_nation(nation_id, 6, c.city);
        std::vector<TEAM*> teams = add_league(nation_id, 4, c.level);
        database.assign_team_cities(100);
        for (const TEAM* team : teams)
        {
            EXPECT_STREQ(team->name.c_str(), c.name);
            EXPECT_STREQ(team->abbr.c_str(), c.abbr) << c.name;
        }
        remove_league();
        ++nation_id;
    }
}

TEST_F(TextDatabasesTeamTest, GuardsAgainstUnknownNationsAndTooFewCities)
{
    add_nation(1, 4);
    std::vector<TEAM*> teams = add_league(1, 4);
    database.assign_team_cities(100);
    EXPECT_STREQ(teams[0]->name.c_str(), "Old") << "a nation of fewer than 5 big cities stops the pass";

    add_nation(2, 6);
    // The league moves to a nation with enough cities, so the pass runs this time and reaches the
    // check on each team's own nation.
    league->nation_id = 2;
    teams[0]->nation_id = 99; // no such nation
    database.assign_team_cities(100);
    EXPECT_STREQ(teams[0]->name.c_str(), "Old") << "a team of an unknown nation keeps its identity";
    EXPECT_EQ(teams[0]->city_id, 0);
    EXPECT_EQ(teams[1]->nation_id, 2) << "the next team still gets the league's nation";
    EXPECT_NE(teams[1]->city_id, 0);

    // Nothing is compared after this call or the one for nation 77: the test is that both return.
    database.assign_team_cities(12345); // no such league
    league->nation_id = 77;
    database.assign_team_cities(100); // league of an unknown nation
}

TEST_F(TextDatabasesTeamTest, CrowdedNationEndsThePass)
{
    // Five cities for a league of four teams: candidates are often refused, but the pass
    // must finish with every team placed.
    add_nation(1, 5);
    std::vector<TEAM*> teams = add_league(1, 4, 1, 0);
    database.assign_team_cities(100);
    for (const TEAM* team : teams)
        EXPECT_NE(team->city_id, 0);
}

TEST_F(TextDatabasesTeamTest, MarkedTeamKeepsItsIdentityThroughBothPasses)
{
    add_nation(1, 40);
    write("team_nick_names.txt", "Comets\nFoxes\nGulls\nOwls\n");
    std::vector<TEAM*> teams = add_league(1, 4);
    teams[2]->keep_identity_mark = TEAM_KEEP_IDENTITY;
    database.assign_team_cities(100);
    // The order matters: the city pass has to leave the mark in place for the nickname pass to see
    // it. Once both have run the mark is 0, so it protects the team for one round only.
    database.assign_random_nicknames(100);
    EXPECT_STREQ(teams[2]->name.c_str(), "Old");
    EXPECT_STREQ(teams[2]->abbr.c_str(), "OLD");
    EXPECT_STREQ(teams[2]->nickname.c_str(), "Olds");
    EXPECT_EQ(teams[2]->keep_identity_mark, 0);
    EXPECT_STRNE(teams[0]->nickname.c_str(), "Olds");
}

TEST_F(TextDatabasesTeamTest, NicknamesAreDrawnWithoutRepeats)
{
    std::string file;
    for (int32_t i = 1; i <= 29; ++i)
        file += (i == 15 ? std::string() : "Nick" + std::to_string(i)) + "\n";
    file += "Nick30\n";
    write("team_nick_names.txt", file);
    add_nation(1, 40);
    std::vector<TEAM*> teams = add_league(1, 30);
    database.assign_random_nicknames(100);
    std::set<std::string> seen;
    // There are as many teams as lines, so every text must be used exactly once. The insert
    // reports false as soon as one comes up again.
    for (const TEAM* team : teams)
        EXPECT_TRUE(seen.insert(team->nickname.c_str()).second) << team->nickname.c_str();
    EXPECT_EQ(seen.size(), 30u) << "30 lines give 30 texts, the empty one included";
    EXPECT_EQ(seen.count(""), 1u);
}

TEST_F(TextDatabasesTeamTest, TooFewNicknamesStillNameEveryTeam)
{
    write("team_nick_names.txt", "Comets\nFoxes\nGulls\n");
    add_nation(1, 40);
    std::vector<TEAM*> teams = add_league(1, 8);
    database.assign_random_nicknames(100);
    std::map<std::string, int> uses;
    for (const TEAM* team : teams)
        ++uses[team->nickname.c_str()];
    EXPECT_EQ(uses.size(), 3u);
    // Eight teams share three texts. Going through the whole set before starting again gives 3, 3
    // and 2 uses, so a count of 4 would mean that a text came back too early.
    for (const auto& [text, count] : uses)
        EXPECT_LE(count, 3) << text << ": the texts are used up in turn";

    std::remove((paths.custom + "/database/team_nick_names.txt").c_str());
    teams[0]->nickname = "Kept";
    database.assign_random_nicknames(100);
    EXPECT_STREQ(teams[0]->nickname.c_str(), "Kept") << "no file, no change";
}

// ---------------------------------------------------------------- the shipped data

class TextDatabasesShippedDataTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"shipped.lg"};
    RECORDING_HOOKS hooks;
    std::string data = kwel_test::source_folder() + "/data";

    // Points the custom data path at the source tree after the test folders are registered, so the
    // loaders read the shipped files. These tests write no files, as a write would change the
    // shipped data.
    void SetUp() override { set_path_variable("$MYCUSTDATA", database_test_paths::folder_at_path(data)); }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    // A plain reader that does not depend on the loaders under test. It drops blank lines, lines
    // that begin with a slash and, if asked, the heading. A file that cannot be opened gives no
    // rows, so the callers must check that they got some.
    std::vector<std::vector<std::string>> read_csv(const char* name, bool skip_first)
    {
        std::ifstream in(data + "/database/" + name);
        std::vector<std::vector<std::string>> rows;
        std::string line;
        while (std::getline(in, line))
        {
            if (skip_first)
            {
                skip_first = false;
                continue;
            }
            if (line.empty() || line[0] == '/')
                continue;
            std::vector<std::string> fields;
            std::stringstream stream(line);
            std::string field;
            // Splits at every comma and knows no quotes, and a comma at the very end adds no empty
            // field. The callers read fields with at(), so a row that is too short throws and
            // fails the test.
            while (std::getline(stream, field, ','))
                fields.push_back(field);
            rows.push_back(fields);
        }
        return rows;
    }
};

TEST_F(TextDatabasesShippedDataTest, EveryFileLoadsCleanly)
{
    ASSERT_TRUE(database.load_name_files());
    // The ethnicities are not loaded by a call of their own here: loading the names has to bring
    // them in.
    EXPECT_GT(database.ethnicities.count, 0);
    ASSERT_TRUE(database.load_injuries_txt());
    ASSERT_TRUE(database.load_off_field_injuries_txt());
    ASSERT_TRUE(database.load_weather_txt());
    // The messages are joined so that a failure prints them all at once and not just their number.
    std::string errors;
    for (const std::string& error : hooks.errors)
        errors += error + "\n";
    EXPECT_EQ(errors, "");

    bool joe = false, unknown = false;
    for (int32_t i = 0; i < database.names.count; ++i)
    {
        const PERSON_NAME* e = static_cast<PERSON_NAME*>(database.names.items[i]);
        joe |= e->is_first_name && e->text.equals("Joe");
        unknown |= e->is_last_name() && e->text.equals("Unknown");
    }
    EXPECT_TRUE(joe);
    EXPECT_TRUE(unknown);
    EXPECT_NE(database.find_injury_by_name(KWEL_STRING("undisclosed injury")), nullptr);
    bool kinds[6] = {};
    // Kinds run from 1 to 6 and the array from 0 to 5. The loader refuses other kinds, which keeps
    // the index in range.
    for (int32_t i = 0; i < database.off_field_injuries.count; ++i)
        kinds[static_cast<OFF_FIELD_INJURY*>(database.off_field_injuries.items[i])->injury_kind - 1] = true;
    for (bool seen : kinds)
        EXPECT_TRUE(seen) << "every off-field kind has an incident";
}

TEST_F(TextDatabasesShippedDataTest, EveryNationHasClimateCitiesAndNameLists)
{
    ASSERT_TRUE(database.load_name_files());
    ASSERT_TRUE(database.load_weather_txt());
    std::map<int32_t, int32_t> cities_per_nation;
    // The third field is the id of the nation the city belongs to.
    for (const auto& row : read_csv("cities.txt", false))
        ++cities_per_nation[std::stoi(row.at(2))];
    std::set<std::string> cities2_nations;
    // This file names the nation in words in its fifth field, so the check below compares text and
    // not an id.
    for (const auto& row : read_csv("cities2.txt", false))
        cities2_nations.insert(row.at(4));
    EXPECT_EQ(cities2_nations.count("The United States"), 1u);

    const auto nations = read_csv("nations.txt", true);
    // Guards the loop below, which would pass without checking anything if the file gave no rows.
    ASSERT_GE(nations.size(), 10u);
    for (const auto& row : nations)
    {
        const int32_t id = std::stoi(row.at(0));
        int32_t defaults = 0;
        for (int32_t i = 0; i < database.weather.count; ++i)
        {
            const WEATHER* w = static_cast<WEATHER*>(database.weather.items[i]);
            // The comparison adds 1 or 0, so this counts the nation's default climates. Two are as
            // wrong as none.
            defaults += w->nation_id == id && w->is_nation_default();
        }
        EXPECT_EQ(defaults, 1) << row.at(1) << ": one nation-default climate";
        // A nation without a single city is not in the map yet; the lookup adds it with 0, and the
        // check fails for it by name.
        EXPECT_GE(cities_per_nation[id], 5) << row.at(1) << ": enough cities for a league";
        // Fields 7 to 14 are four pairs of a language and its share: 7 with 8, 9 with 10, 11 with
        // 12 and 13 with 14. A pair with no share is never drawn on, so its language may have
        // empty lists.
        for (int32_t k = 7; k <= 13; k += 2)
            if (std::stoi(row.at(k + 1)) > 0)
            {
                // Used directly as the index into both name tables, so a share above 0 must come
                // with a language that the tables cover.
                const int32_t language = std::stoi(row.at(k));
                EXPECT_GT(database.first_names_by_language[language].count, 0)
                    << row.at(1) << " " << language;
                EXPECT_GT(database.last_names_by_language[language].count, 0) << row.at(1) << " " << language;
            }
    }
}
} // namespace text_databases_test
