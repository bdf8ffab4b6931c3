/*
 * Checks people and their small records: byte layouts, names and links, ages, team moves, and the
 * looks drawn for faces. Record tests write into a MESSAGE, rewind it and read into a fresh
 * object, often with both settings of the byte swap. Tests of drawn values queue raw draws with
 * script_random_draws, so the queue has to match the order in which the code under test asks for
 * numbers. The random generator, the face tables, person_data_version and db are shared by the
 * whole process, so tests that change them put them back.
 */
#include "model/people/person.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h" // db, the open game
#include "model/people/face_tables.h"
#include "model/database/person_ethnicity.h"
#include "model/people/person_face.h"
#include "model/database/person_name.h"
#include "model/teams/team.h"
#include "platform/message.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"

namespace person_test
{
// The raw draw that makes get_random_number(n) answer k.
int32_t draw_for(int32_t k, int32_t n)
{
    // The 0.5 aims at the middle of the k-th of n equal slices, so rounding cannot tip the draw
    // into a neighbouring slice. For k = 1 and n = 2 this is a quarter of RANDOM_DRAW_MAX. It also
    // makes the division a floating point one.
    return static_cast<int32_t>((k - 1 + 0.5) / n * RANDOM_DRAW_MAX);
}
// The raw draw that makes get_random_number_in_range(low, high) answer v.
int32_t draw_in_range(int32_t v, int32_t low, int32_t high)
{
    // Turns the value into its place in the range, counted from 1. For 70 in 0 to 100 that is
    // place 71 of 101, since both ends belong to the range.
    return draw_for(v - low + 1, high - low + 1);
}

// Gives tests three name entries and a known starting state for the shared generator, tables and
// record version. The state is reset both before and after, so neither an earlier test nor this
// one can leak settings into the next.
class PersonFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_random_generator();
        reset_face_tables();
        reset_person_data_version();
        first.text.assign("Joe");
        first.is_first_name = 1;
        first.id = 4;
        last.text.assign("Smith");
        last.id = 9;
        nick.text.assign("Slugger");
        nick.is_nick_name = 1;
        nick.id = 11;
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_face_tables();
        reset_person_data_version();
    }

    // Builds a person whose first and last name are the fixture's own entries, handed over by
    // address. The entries live as long as the test. Tests that want other texts assign them
    // before calling this.
    PERSON named(PERSON_TYPE type, int32_t id)
    {
        PERSON p;
        p.person_type = type;
        p.id = id;
        p.set_first_name_entry(&first);
        p.set_last_name_entry(&last);
        return p;
    }

    PERSON_NAME first;
    PERSON_NAME last;
    PERSON_NAME nick;
};

// Builds a record in which a misplaced or wrongly swapped field is likely to show. The ids of
// teams, leagues and names all differ, the person id has four different bytes, and the birthday is
// a leap day with a time of day.
PERSON make_full_person()
{
    PERSON p;
    p.id = 0x11223344;
    p.team_id = 5;
    p.last_team_id = 6;
    p.organization_id = 7;
    p.last_organization_id = 8;
    p.league_id = 9;
    p.last_league_id = 10;
    p.deleted = 0;
    p.retired = 1;
    p.free_agent = 1;
    p.gender = 1;
    p.first_name_id = 101;
    p.last_name_id = 102;
    p.nick_name_id = 103;
    p.date_of_birth.set_date_and_time(29, 2, 1996, 4, 5, 6);
    p.age = 30;
    p.nation_id = 12;
    p.second_nation_id = 13;
    p.language_ids0 = 2;
    p.language_ids1 = -1;
    p.ethnicity = 3;
    p.city_of_birth_id = 0x00ABCDEF;
    p.bats = 3;
    p.throws = 2;
    p.weight = 205;
    p.height = 188;
    p.uniform_number = 42;
    p.person_type = PERSON_TYPE_HUMAN_MANAGER;
    p.experience = -4;
    // The fourteen bytes get 180 to 193 in this order. Being above 127, they would come back
    // negative if they were read as signed bytes, and being distinct they reveal two swapped
    // fields.
    uint8_t* personality[] = {&p.personality_greed,         &p.personality_loyalty,  &p.personality_extra1,
                              &p.personality_play_for_winner, &p.personality_extra2,   &p.personality_work_ethic,
                              &p.personality_extra3,        &p.personality_intelligence, &p.personality_extra4,
                              &p.personality_leader,        &p.personality_extra5,   &p.personality_extra6,
                              &p.personality_extra7,        &p.personality_extra8};
    uint8_t value = 180;
    for (uint8_t* field : personality)
        *field = value++;
    return p;
}

// Compares field by field, so a failure names the field. Some stored values, such as the birth
// month and personality_extra2 to personality_extra7, are not compared here; the round trip test
// covers them by comparing the bytes of a second write.
void expect_same_stored_fields(const PERSON& a, const PERSON& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.team_id, b.team_id);
    EXPECT_EQ(a.last_team_id, b.last_team_id);
    EXPECT_EQ(a.organization_id, b.organization_id);
    EXPECT_EQ(a.last_organization_id, b.last_organization_id);
    EXPECT_EQ(a.league_id, b.league_id);
    EXPECT_EQ(a.last_league_id, b.last_league_id);
    EXPECT_EQ(a.deleted, b.deleted);
    EXPECT_EQ(a.retired, b.retired);
    EXPECT_EQ(a.free_agent, b.free_agent);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.first_name_id, b.first_name_id);
    EXPECT_EQ(a.last_name_id, b.last_name_id);
    EXPECT_EQ(a.nick_name_id, b.nick_name_id);
    EXPECT_EQ(a.date_of_birth.get_day(), b.date_of_birth.get_day());
    EXPECT_EQ(a.date_of_birth.get_year(), b.date_of_birth.get_year());
    EXPECT_EQ(a.date_of_birth.get_second(), b.date_of_birth.get_second());
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.nation_id, b.nation_id);
    EXPECT_EQ(a.second_nation_id, b.second_nation_id);
    EXPECT_EQ(a.language_ids0, b.language_ids0);
    EXPECT_EQ(a.language_ids1, b.language_ids1);
    EXPECT_EQ(a.ethnicity, b.ethnicity);
    EXPECT_EQ(a.city_of_birth_id, b.city_of_birth_id);
    EXPECT_EQ(a.bats, b.bats);
    EXPECT_EQ(a.throws, b.throws);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.uniform_number, b.uniform_number);
    EXPECT_EQ(a.person_type, b.person_type);
    EXPECT_EQ(a.experience, b.experience);
    EXPECT_EQ(a.personality_greed, b.personality_greed);
    EXPECT_EQ(a.personality_loyalty, b.personality_loyalty);
    EXPECT_EQ(a.personality_extra1, b.personality_extra1);
    EXPECT_EQ(a.personality_play_for_winner, b.personality_play_for_winner);
    EXPECT_EQ(a.personality_work_ethic, b.personality_work_ethic);
    EXPECT_EQ(a.personality_intelligence, b.personality_intelligence);
    EXPECT_EQ(a.personality_leader, b.personality_leader);
    EXPECT_EQ(a.personality_extra8, b.personality_extra8);
}

// The parameter is the value given to set_swap. The version is reset in TearDown because that runs
// even when a fatal assertion ends the test early.
class PersonByteOrder : public ::testing::TestWithParam<int32_t>
{
  protected:
    void TearDown() override { reset_person_data_version(); }
};

TEST_P(PersonByteOrder, RoundTripIsByteExactAt102Bytes)
{
    PERSON original = make_full_person();
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));
    ASSERT_EQ(out.get_size(), 102);

    // Reading goes on from the current position, which is at the end after writing, so the message
    // has to be rewound first.
    out.set_position(0, false);
    PERSON copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(out.get_position(), 102);
    expect_same_stored_fields(original, copy);

    MESSAGE again;
    again.set_swap(GetParam());
    // Writing the copy again and comparing all bytes also catches a field that was lost in reading
    // but is missing from the list of compared fields.
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));
}

TEST_P(PersonByteOrder, VersionOneReads104BytesAndDropsTheExtraShort)
{
    PERSON original = make_full_person();
    MESSAGE current;
    current.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&current));
    // The old layout: the same bytes with one int16 more right after the ethnicity,
    // which ends at byte 74.
    std::vector<uint8_t> old(current.get_data(), current.get_data() + current.get_size());
    // Two bytes go in at offset 74, so 102 become 104. If the reader did not skip them, each field
    // behind the ethnicity would be read two bytes too early and the comparison would fail.
    old.insert(old.begin() + 74, {0x5A, 0xA5});
    MESSAGE in;
    in.set_swap(GetParam());
    ASSERT_EQ(in.write(old.data(), static_cast<int32_t>(old.size())), 104);
    uint8_t trailing = 0x77;
    // One byte more than the record needs. The position must stop at 104 of 105, which shows that
    // the reader takes exactly one old record and leaves what follows it.
    ASSERT_EQ(in.write(&trailing, 1), 1);
    in.set_position(0, false);

    // This global selects the layout used for reading: 104 bytes for version 1, against 102 in the
    // round trip test.
    person_data_version = 1;
    PERSON copy;
    ASSERT_TRUE(copy.get_from_data_device(&in));
    EXPECT_EQ(in.get_position(), 104);
    expect_same_stored_fields(original, copy);
}

// Runs both PersonByteOrder tests twice, with the swap off and on.
INSTANTIATE_TEST_SUITE_P(PersonOrders, PersonByteOrder, ::testing::Values(0, 1));

// An ethnicity of 7 must not survive a trip through the record. It comes back as 0, the value for
// one not drawn yet.
TEST(PersonRecord, StoredEthnicitySevenReadsAsNotDrawn)
{
    PERSON p = make_full_person();
    p.ethnicity = 7;
    MESSAGE out;
    ASSERT_TRUE(p.put_to_data_device(&out));
    out.set_position(0, false);
    PERSON copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(copy.ethnicity, 0);
}

TEST(PersonRecord, TruncatedRecordFails)
{
    PERSON p = make_full_person();
    MESSAGE out;
    ASSERT_TRUE(p.put_to_data_device(&out));
    MESSAGE shortened;
    // Just one byte short of the 102, so it is only the end of the record that is missing. The
    // read must return false and leave the message marked as failed.
    ASSERT_EQ(shortened.write(out.get_data(), 101), 101);
    shortened.set_position(0, false);
    PERSON copy;
    EXPECT_FALSE(copy.get_from_data_device(&shortened));
    EXPECT_TRUE(shortened.has_failed());
}

TEST(PersonRecord, DefaultsOfANewPerson)
{
    reset_face_tables();
    PERSON p;
    EXPECT_EQ(p.language_ids0, -1);
    EXPECT_EQ(p.language_ids1, -1);
    EXPECT_EQ(p.gender, 0);
    // The default gender is taken from the shared tables when a person is constructed, so the flag
    // has to be set before the second person is declared. The first person was made with the flag
    // at 0 and has gender 0.
    face_tables().female_faces = 1;
    PERSON woman;
    EXPECT_EQ(woman.gender, 1);
    reset_face_tables();
}

// --- names ---

TEST_F(PersonFixture, FullAndShortNames)
{
    PERSON p = named(PERSON_TYPE_PLAYER, 12);
    EXPECT_STREQ(p.get_full_name(false).c_str(), "Joe Smith");
    EXPECT_STREQ(p.get_full_name(true).c_str(), "Joe Smith");
    // The nickname shows only when the caller asks for it with true, and setting the entry copies
    // its id into nick_name_id. Passing null takes the nickname away and sets the id to 0.
    p.set_nick_name_entry(&nick);
    EXPECT_EQ(p.nick_name_id, 11);
    EXPECT_STREQ(p.get_full_name(true).c_str(), "Joe 'Slugger' Smith");
    EXPECT_STREQ(p.get_full_name(false).c_str(), "Joe Smith");
    p.set_nick_name_entry(nullptr);
    EXPECT_EQ(p.nick_name_id, 0);
    EXPECT_STREQ(p.get_full_name(true).c_str(), "Joe Smith");
    // For short names the flag means something else: it decides whether a space follows the
    // initial's dot.
    EXPECT_STREQ(p.get_short_name(false).c_str(), "J.Smith");
    EXPECT_STREQ(p.get_short_name(true).c_str(), "J. Smith");
    EXPECT_STREQ(p.write_short_name(true), "J. Smith");

    // A person without name entries yields empty texts, with no stray space or dot and no null
    // pointer.
    PERSON nameless;
    EXPECT_STREQ(nameless.get_full_name(true).c_str(), "");
    EXPECT_STREQ(nameless.get_short_name(true).c_str(), "");
    EXPECT_STREQ(nameless.get_first_name(), "");
}

TEST_F(PersonFixture, LongNamesAreNotCut)
{
    std::string long_first(600, 'a');
    first.text.assign(long_first.c_str());
    PERSON p = named(PERSON_TYPE_PLAYER, 1);
    // 600 letters, one space and the five of Smith make 606, so the name is not squeezed into a
    // buffer of fixed size.
    EXPECT_EQ(p.get_full_name(false).length(), 600 + 1 + 5);
}

// The person type picks the word before the number sign, and the flag picks the full or the short
// name. Without a name the tag is still complete, with an empty text before the colon, so the link
// keeps its target.
TEST_F(PersonFixture, LinkMarkupByPersonType)
{
    EXPECT_STREQ(named(PERSON_TYPE_PLAYER, 12).get_link_markup(true).c_str(), "<Joe Smith:player#12>");
    EXPECT_STREQ(named(PERSON_TYPE_HUMAN_MANAGER, 3).get_link_markup(false).c_str(), "<J. Smith:manager#3>");
    EXPECT_STREQ(named(PERSON_TYPE_STAFF, 7).get_first_name_link_markup().c_str(), "<Joe:coach#7>");
    EXPECT_STREQ(named(PERSON_TYPE_STAFF, 7).get_last_name_link_markup().c_str(), "<Smith:coach#7>");
    PERSON nameless;
    nameless.id = 5;
    EXPECT_STREQ(nameless.get_link_markup(true).c_str(), "<:player#5>");
}

// Brackets inside a name must not end the tag early or bring in markup of their own. The test
// follows such a name through the tagged text, its conversion to HTML and the direct HTML link,
// where the brackets appear as numeric character references.
TEST_F(PersonFixture, AngleBracketsInANameDoNotBreakTheLink)
{
    last.text.assign("Smith><b>x");
    PERSON p = named(PERSON_TYPE_PLAYER, 12);
    KWEL_STRING markup = p.get_link_markup(true);
    std::string text = markup.c_str();
    // Exactly one opening and one closing bracket: those of the tag itself.
    EXPECT_EQ(text.find('<'), 0u);
    EXPECT_EQ(text.rfind('<'), 0u);
    EXPECT_EQ(text.find('>'), text.size() - 1);
    // Converts the string in place, so the tagged form was copied into text beforehand.
    convert_tagged_text_to_html(markup);
    std::string html = markup.c_str();
    EXPECT_EQ(html.find("<a href=\"../players/player_12.html\">"), 0u);
    EXPECT_EQ(html.find("<b>"), std::string::npos);

    std::string link = p.get_html_link();
    EXPECT_EQ(link.find("<b>"), std::string::npos);
    EXPECT_EQ(link, "<a href=\"../players/player_12.html\">J. Smith&#062;&#060;b&#062;x</a>");
}

// The type decides both the file name's prefix and the folder. Staff and human managers share the
// coaches folder, and the unknown type 9 gets no prefix and falls back to the players folder.
TEST_F(PersonFixture, HtmlFileNamesAndLinks)
{
    struct CASE
    {
        PERSON_TYPE type;
        const char* file;
        const char* link;
    };
    const CASE cases[] = {
        {PERSON_TYPE_STAFF, "coach_7.html", "<a href=\"../coaches/coach_7.html\">J. Smith</a>"},
        {PERSON_TYPE_HUMAN_MANAGER, "human_manager_7.html", "<a href=\"../coaches/human_manager_7.html\">J. Smith</a>"},
        {PERSON_TYPE_PLAYER, "player_7.html", "<a href=\"../players/player_7.html\">J. Smith</a>"},
        {9, "7.html", "<a href=\"../players/7.html\">J. Smith</a>"},
    };
    for (const CASE& c : cases)
    {
        PERSON p = named(c.type, 7);
        EXPECT_STREQ(p.get_html_file_name(), c.file);
        EXPECT_STREQ(p.get_html_link(), c.link);
        EXPECT_STREQ(p.get_html_link_string().c_str(), c.link);
    }
    // The widest id a record holds keeps every digit.
    EXPECT_STREQ(named(PERSON_TYPE_PLAYER, 2147483647).get_html_file_name(), "player_2147483647.html");
    EXPECT_STREQ(named(PERSON_TYPE_HUMAN_MANAGER, 1).get_html_file_name(), "human_manager_1.html");
}

// Names become lower case, dots are dropped, hyphens stay, and other characters that are not plain
// letters become an underscore each; one more underscore joins the two names. "St. Smith" turns
// into st_smith: the dot goes and the space is replaced. When no usable character is left, the id
// is appended so that the file name still tells people apart, as in ___6 for "?" and "*".
TEST_F(PersonFixture, PictureFileNames)
{
    struct CASE
    {
        const char* first;
        const char* last;
        int32_t id;
        const char* expected;
    };
    const CASE cases[] = {
        {"Joe Bob", "St. Smith", 1, "joe_bob_st_smith"},
        {"Jean-Luc", "O'Neil", 2, "jean-luc_o_neil"},
        {"..", "/etc/passwd", 3, "__etc_passwd"},
        {"Ren\xe9", "M\xfcller", 4, "ren__m_ller"},
        {"", "", 5, "_5"},
        {"?", "*", 6, "___6"},
    };
    for (const CASE& c : cases)
    {
        first.text.assign(c.first);
        last.text.assign(c.last);
        PERSON p = named(PERSON_TYPE_PLAYER, c.id);
        EXPECT_STREQ(p.get_picture_file_name(false).c_str(), c.expected) << c.first << " " << c.last;
        std::string with = p.get_picture_file_name(true).c_str();
        EXPECT_EQ(with, std::string(c.expected) + ".png");
    }
}

// With no open game a real name cannot be entered in a pool, so setting one returns false and
// leaves the pointer null. Null arguments leave nothing to do and count as success.
TEST(PersonNamePool, WithoutAGameNothingIsSetAndTextsAreHarmless)
{
    DATABASE* saved = db;
    // The checks below are all of the non-fatal kind, so the test always reaches the line that
    // restores the global pointer.
    db = nullptr;
    PERSON p;
    EXPECT_FALSE(p.set_first_name("Joe"));
    EXPECT_EQ(p.first_name, nullptr);
    EXPECT_TRUE(p.set_nick_name(nullptr));
    EXPECT_TRUE(p.add_history_line(nullptr));
    EXPECT_STREQ(p.get_picture_path().c_str(), "");
    KWEL_STRING unknown;
    // The expected word goes through the same translation as the person's text, so the comparison
    // does not depend on the language.
    set_translated_text(unknown, "Unknown");
    EXPECT_STREQ(p.get_birth_city_text(true).c_str(), unknown.c_str());
    db = saved;
}

// --- ages and teams ---

TEST(PersonAges, AgeAtDatesAndOnJuneFirst)
{
    PERSON p;
    p.date_of_birth.set_date(15, 6, 2000);
    CALENDAR_DATE d;
    // The day before the birthday still counts as 25. get_age_at only computes, so the stored age
    // stays 0 until update_age writes it.
    d.set_date(14, 6, 2026);
    EXPECT_EQ(p.get_age_at(d), 25);
    EXPECT_EQ(p.age, 0);
    d.set_date(15, 6, 2026);
    EXPECT_EQ(p.update_age(d), 26);
    EXPECT_EQ(p.age, 26);
    // 1 June comes before the birthday on the 15th, hence 25 although the person turns 26 that
    // year. A date before the birth, or a person without a birth date, gives 0 and not a negative
    // age.
    EXPECT_EQ(p.get_age_on_june_first(2026), 25);
    d.set_date(1, 1, 1990);
    EXPECT_EQ(p.get_age_at(d), 0);
    PERSON unborn;
    EXPECT_EQ(unborn.get_age_on_june_first(2026), 0);
}

TEST(PersonTeams, AssignAndRelease)
{
    PERSON p;
    // The arguments are team, organization and league. An organization of 0 means that the team is
    // its own organization, so team 5 also becomes organization 5.
    p.assign_to_team(5, 0, 2);
    EXPECT_EQ(p.team_id, 5);
    EXPECT_EQ(p.organization_id, 5);
    EXPECT_EQ(p.league_id, 2);
    EXPECT_EQ(p.free_agent, 0);
    p.assign_to_team(8, 3, 4);
    EXPECT_EQ(p.organization_id, 3);
    // Releasing has to copy the current ids to the last_ fields before clearing them; in the other
    // order the last team would read 0 instead of 8.
    p.release_to_free_agency();
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(p.team_id, 0);
    EXPECT_EQ(p.last_team_id, 8);
    EXPECT_EQ(p.last_organization_id, 3);
    EXPECT_EQ(p.last_league_id, 4);
    EXPECT_EQ(p.organization_id, 0);
    EXPECT_EQ(p.league_id, 0);
}

TEST(PersonFlags, DeletingMarksTheFace)
{
    PERSON p;
    PERSON_FACE face(1, PERSON_TYPE_PLAYER);
    // Deleting must also work while the person has no face. With one attached, the mark follows
    // the person in both directions, set and cleared.
    p.set_deleted(true);
    EXPECT_TRUE(p.is_deleted());
    p.face = &face;
    p.set_deleted(true);
    EXPECT_TRUE(face.is_deleted());
    p.set_deleted(false);
    EXPECT_FALSE(face.is_deleted());
}

// --- face parameters ---

TEST(PersonFace, PictureOutdated)
{
    PERSON p;
    EXPECT_TRUE(p.is_picture_outdated()); // no face
    PERSON_FACE face(1, PERSON_TYPE_PLAYER);
    p.face = &face;
    p.age = 30;
    p.team_id = 4;
    p.weight = 200;
    face.age = 30;
    face.team_id = 4;
    face.weight = 200;
    EXPECT_FALSE(p.is_picture_outdated());
    // Two years apart is outdated, one year is still accepted.
    face.age = 32;
    EXPECT_TRUE(p.is_picture_outdated());
    face.age = 29;
    EXPECT_FALSE(p.is_picture_outdated());
    face.team_id = 5;
    EXPECT_TRUE(p.is_picture_outdated());
    face.team_id = 4;
    // The limit lies at 20: against a weight of 200, a face drawn for 221 is outdated and one
    // drawn for 220 is not.
    face.weight = 221;
    EXPECT_TRUE(p.is_picture_outdated());
    face.weight = 220;
    EXPECT_FALSE(p.is_picture_outdated());
    face.needs_update = 1;
    EXPECT_TRUE(p.is_picture_outdated());
    // Retirement overrides all the other reasons. The team, the age and the needs_update mark
    // would each call for a new picture here, yet the answer is no.
    p.retired = 1;
    face.team_id = 99;
    face.age = 1;
    EXPECT_FALSE(p.is_picture_outdated());
}

TEST_F(PersonFixture, HeightBandWithoutInchesKeepsZero)
{
    PERSON p;
    p.weight = 180;
    // band 130..199 (0 inches), coin heads, the 1-in-10 step hits, then +3 - 2.
    script_random_draws({draw_for(150, 1000), draw_for(1, 2), draw_for(1, 10), draw_for(3, 5)});
    p.get_body_mass_index();
    EXPECT_EQ(p.height, 184); // 182.88 + 1 rounded
    // Zero left in the queue shows that all four draws were used.
    EXPECT_EQ(count_scripted_random_draws(), 0);

    PERSON q;
    q.weight = 180;
    // band 1..79: 152.4 + 10 inches; coin heads takes one, the 1-in-10 step another.
    script_random_draws({draw_for(10, 1000), draw_for(1, 2), draw_for(1, 10), draw_for(1, 5)});
    q.get_body_mass_index();
    EXPECT_EQ(q.height, 172); // 152.4 + 8 * 2.54 - 1 = 171.72
}

// The weight is 162 plus the draw, rounded to the nearest multiple of five. A draw of 20 gives 182
// and so 180, while 21 gives 183 and so 185.
TEST_F(PersonFixture, DrawnWeightsRoundToMultiplesOfFive)
{
    struct CASE
    {
        int32_t draw;
        int16_t expected;
    };
    // height 180: 162 + draw
    const CASE cases[] = {{20, 180}, {21, 185}, {22, 185}, {23, 185}, {18, 180}};
    for (const CASE& c : cases)
    {
        PERSON p;
        p.height = 180;
        script_random_draws({draw_for(c.draw, 50)});
        double bmi = p.get_body_mass_index();
        EXPECT_EQ(p.weight, c.expected) << c.draw;
        // The returned index is worked out from the rounded weight, in kilograms over metres
        // squared: 180 pounds at 1.80 m give about 25.2.
        EXPECT_NEAR(bmi, c.expected * 0.45359236 / (1.8 * 1.8), 1e-9);
    }
}

TEST_F(PersonFixture, WomenNeverGetBeards)
{
    // The table has models with plenty of weight, so the 0 comes from the gender and not from a
    // lack of beards. An existing beard is dropped as well: updating from 2 gives 0.
    face_tables().beard_table = {{1, 100}, {2, 100}};
    PERSON p;
    p.gender = 1;
    EXPECT_EQ(p.pick_new_beard(), 0);
    EXPECT_EQ(p.update_beard(2), 0);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

TEST_F(PersonFixture, BeardDrawsWalkTheTable)
{
    // No world open: "No beard" weighs 70.
    face_tables().beard_table = {{3, 10}, {8, 20}};
    PERSON p;
    struct CASE
    {
        int32_t r;
        int16_t beard;
    };
    // The weights add up to 70 + 10 + 20 = 100 and the draw runs from 0 to 100 inclusive. Up to 69
    // means no beard, 70 to 79 model 3 and 80 to 99 model 8; a draw of 100 lies past the last
    // entry and falls back to 0.
    const CASE cases[] = {{0, 0}, {69, 0}, {70, 3}, {79, 3}, {80, 8}, {99, 8}, {100, 0}};
    for (const CASE& c : cases)
    {
        script_random_draws({draw_in_range(c.r, 0, 100)});
        EXPECT_EQ(p.pick_new_beard(), c.beard) << c.r;
    }

    // With weights of 0 the range shrinks to 0 to 70, and even the top draw must not pick a model
    // that has no weight.
    face_tables().beard_table = {{3, 0}, {8, 0}};
    for (int32_t r : {0, 69, 70})
    {
        script_random_draws({draw_in_range(r, 0, 70)});
        EXPECT_EQ(p.pick_new_beard(), 0) << r;
    }
}

TEST_F(PersonFixture, UpdateBeardKeepsTheBeardMostly)
{
    face_tables().beard_table = {{3, 10}};
    PERSON p;
    // The first draw decides whether to change at all: 10 keeps beard 6, 9 leads to a new pick.
    // That pick draws from 0 to 80, the 70 for no beard plus the 10 of model 3, and 75 lands on
    // model 3.
    script_random_draws({draw_for(10, 100)});
    EXPECT_EQ(p.update_beard(6), 6);
    script_random_draws({draw_for(9, 100), draw_in_range(75, 0, 80)});
    EXPECT_EQ(p.update_beard(6), 3);
}

TEST_F(PersonFixture, HairColourAndStyle)
{
    PERSON p;
    p.age = 60;
    // Greying at 55 + 4 = 59: grey.
    script_random_draws({draw_for(1, 100), draw_for(4, 45)});
    EXPECT_EQ(p.pick_new_hair_colour(), 5);
    // Greying at 45 + 40 = 85; ethnicity 4 draws the colour: 50 gives 4.
    p.ethnicity = 4;
    script_random_draws({draw_for(81, 100), draw_for(40, 45), draw_for(50, 100)});
    EXPECT_EQ(p.pick_new_hair_colour(), 4);
    p.ethnicity = 2;
    // Ethnicity 2 leads to colour 1 with only the two greying draws queued, unlike ethnicity 4,
    // which needs a third for the colour itself.
    script_random_draws({draw_for(81, 100), draw_for(40, 45)});
    EXPECT_EQ(p.pick_new_hair_colour(), 1);
    // An update repeats the greying draws. As 85 is not reached, the present colour 3 is kept.
    script_random_draws({draw_for(81, 100), draw_for(40, 45)});
    EXPECT_EQ(p.update_hair_colour(3), 3);

    // Without any styles the answer is 0, and with a single one it is 1. Only a larger count needs
    // the scripted draw. An update leaves the style as it is.
    EXPECT_EQ(pick_new_hair_style(), 0);
    face_tables().hair_style_count = 1;
    EXPECT_EQ(pick_new_hair_style(), 1);
    face_tables().hair_style_count = 12;
    script_random_draws({draw_for(7, 12)});
    EXPECT_EQ(pick_new_hair_style(), 7);
    EXPECT_EQ(p.update_hair_style(9), 9);
}

TEST_F(PersonFixture, BmiFactorAndWeightControl)
{
    PERSON p;
    p.height = 180;
    p.weight = 160; // bmi 22.4
    p.personality_work_ethic = 45;
    EXPECT_FLOAT_EQ(p.pick_bmi_factor(), 1.1f);
    EXPECT_EQ(count_scripted_random_draws(), 0);
    // The control falls as the factor rises: 5.0 at a factor of 0.5, 0.05 at 1.0 and -5.8 at 2.0.
    EXPECT_FLOAT_EQ(p.get_face_weight_control(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(p.get_face_weight_control(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(p.get_face_weight_control(2.0f), -5.8f);

    p.weight = 240; // bmi 33.6
    p.personality_work_ethic = 0;
    // A heavy person gets a factor below one, chosen by a single draw together with the work
    // ethic. The light person above got 1.1 with no draw scripted.
    script_random_draws({draw_for(95, 100)});
    EXPECT_FLOAT_EQ(p.pick_bmi_factor(), 0.9f);
    p.personality_work_ethic = 10;
    script_random_draws({draw_for(59, 100)});
    EXPECT_FLOAT_EQ(p.pick_bmi_factor(), 0.95f);
}

// --- small records ---

TEST(PersonName, EmptyTextsBecomeJoeOrSmith)
{
    for (uint8_t is_first : {uint8_t{1}, uint8_t{0}})
    {
        PERSON_NAME entry;
        entry.is_first_name = is_first;
        entry.id = 3;
        entry.name_group = 17;
        entry.weight = 5;
        entry.is_excluded = 1;
        MESSAGE out;
        out.set_swap(1);
        ASSERT_TRUE(entry.put_to_data_device(&out));
        // The text is followed by id, group, weight and three flags, so the fixed part is 17 bytes
        // and the totals are 20 for Joe and 22 for Smith. The size shows that the substitute is
        // already in the written bytes and not first supplied on reading.
        EXPECT_EQ(out.get_size(), 4 + (is_first ? 3 : 5) + 4 + 4 + 2 + 3);
        out.set_position(0, false);
        PERSON_NAME copy;
        ASSERT_TRUE(copy.get_from_data_device(&out));
        EXPECT_STREQ(copy.text.c_str(), is_first ? "Joe" : "Smith");
        EXPECT_EQ(copy.id, 3);
        EXPECT_EQ(copy.name_group, 17);
        EXPECT_EQ(copy.weight, 5);
        EXPECT_EQ(copy.is_excluded, 1);
        EXPECT_EQ(copy.is_first_name, is_first);
    }
}

TEST(PersonEthnicity, RoundTripAndDraw)
{
    PERSON_ETHNICITY mix;
    mix.id = 6;
    const int16_t shares[] = {100, 200, 0, 300, 350};
    for (int32_t i = 0; i < 5; i++)
        mix.shares[i] = shares[i];
    MESSAGE out;
    out.set_swap(1);
    ASSERT_TRUE(mix.put_to_data_device(&out));
    // Four bytes of id and five shares of two bytes each.
    EXPECT_EQ(out.get_size(), 14);
    out.set_position(0, false);
    PERSON_ETHNICITY copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(copy.id, 6);
    EXPECT_EQ(copy.shares[4], 350);
    // The shares are walked as running sums: 100, 300, 300, 600 and 950. Hence 1 to 100 is group 1
    // and 101 to 300 group 2. Group 3 has no share, so 301 goes straight to group 4.
    EXPECT_EQ(copy.pick_group(1), 1);
    EXPECT_EQ(copy.pick_group(100), 1);
    EXPECT_EQ(copy.pick_group(101), 2);
    EXPECT_EQ(copy.pick_group(300), 2);
    EXPECT_EQ(copy.pick_group(301), 4);
    EXPECT_EQ(copy.pick_group(950), 5);
    EXPECT_EQ(copy.pick_group(951), 4); // above the sum
}

// The parameter is again the swap setting of the message.
class PersonFaceOrder : public ::testing::TestWithParam<int32_t>
{
};

TEST_P(PersonFaceOrder, FaceRoundTrip)
{
    PERSON_FACE face(77, PERSON_TYPE_STAFF);
    face.reserved = 5;
    face.age = 33;
    face.team_id = 12;
    face.bmi_factor = 1.05;
    face.ears_out = 40;
    face.weight = 190;
    face.hair_color = 4;
    face.hair_style = 9;
    face.beard = 3;
    face.byte_order = 1;
    // The cast keeps the low eight bits, so the values wrap around: index 37 gives 259, stored as
    // 3. Neighbouring coordinates differ, so a shift by one byte would be noticed.
    for (int32_t i = 0; i < PERSON_FACE_COORDINATE_COUNT; i++)
        face.coordinates[i] = static_cast<uint8_t>(i * 7);
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(face.put_to_data_device(&out));
    // 337 bytes in all: 33 of single fields, the coordinate count of 4 and the 300 coordinates.
    // The factor takes 8 of them, so it returns as the same double.
    EXPECT_EQ(out.get_size(), 4 + 1 + 4 + 2 + 4 + 8 + 2 + 1 + 2 + 2 + 2 + 1 + 4 + 300);
    out.set_position(0, false);
    // Starts with id and type 0, so the expected 77 and staff type can only come from the bytes.
    PERSON_FACE copy(0, 0);
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(copy.person_id, 77);
    EXPECT_EQ(copy.person_type, PERSON_TYPE_STAFF);
    EXPECT_DOUBLE_EQ(copy.bmi_factor, 1.05);
    EXPECT_EQ(copy.hair_color, 4);
    EXPECT_EQ(copy.coordinates, face.coordinates);
    MESSAGE again;
    again.set_swap(GetParam());
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));
}

// Builds an old face by hand, because the order and width of the fields are what is tested. It
// differs from the current layout in a 4-byte factor and in 50 unused bytes where the single
// byte_order byte now stands.
TEST_P(PersonFaceOrder, VersionTwoFaceHasAFloatAndFiftyUnusedBytes)
{
    MESSAGE old;
    old.set_swap(GetParam());
    old.write_long(0u);      // reserved
    old.write_byte(0);       // person type
    old.write_long(15u);     // person id
    old.write_short(28);     // age
    old.write_long(3u);      // team
    float factor = 0.85f;
    uint32_t raw;
    // The float's bits are copied into an integer so that write_long stores them with the same
    // byte swapping as the other four-byte fields.
    std::memcpy(&raw, &factor, 4);
    old.write_long(raw);
    old.write_short(180);    // weight
    old.write_byte(20);      // ears
    old.write_short(2);      // hair colour
    old.write_short(5);      // hair style
    old.write_short(1);      // beard
    uint8_t unused[50] = {};
    old.write(unused, 50);
    old.write_long(0u);      // no coordinates
    old.set_position(0, false);
    PERSON_FACE face(0, 0);
    ASSERT_TRUE(face.get_from_data_device_version(&old, 2));
    EXPECT_EQ(face.person_id, 15);
    EXPECT_FLOAT_EQ(static_cast<float>(face.bmi_factor), 0.85f);
    // The old record has no byte order, and 255 marks that. The coordinates still have their full
    // 300 entries although the record holds none, so code that indexes them needs no special case.
    EXPECT_EQ(face.byte_order, 255);
    EXPECT_EQ(face.beard, 1);
    EXPECT_EQ(face.coordinates.size(), 300u);
    // The whole message must be used up, which shows that the unused bytes were skipped and the
    // zero count was read.
    EXPECT_EQ(old.get_position(), old.get_size());
}

INSTANTIATE_TEST_SUITE_P(PersonFaceOrders, PersonFaceOrder, ::testing::Values(0, 1));

TEST(PersonFaceRecord, BadCoordinateCountFails)
{
    PERSON_FACE face(1, 0);
    MESSAGE out;
    ASSERT_TRUE(face.put_to_data_device(&out));
    // Coordinate count sits right before the 300 bytes.
    std::vector<uint8_t> bytes(out.get_data(), out.get_data() + out.get_size());
    // Hits the first of the four count bytes, at offset 337 - 304 = 33. Whichever end of the
    // number is stored first, the count is no longer 300, and the read must refuse it.
    bytes[bytes.size() - 304] = 17;
    MESSAGE in;
    in.write(bytes.data(), static_cast<int32_t>(bytes.size()));
    in.set_position(0, false);
    PERSON_FACE copy(0, 0);
    EXPECT_FALSE(copy.get_from_data_device(&in));
}

TEST(PersonFaceTables, OurDataFileLoads)
{
    reset_face_tables();
    // Loads the data file from the source tree into the shared tables, so a mistake in the file
    // itself fails this test. The tables are reset afterwards.
    std::string path = kwel_test::source_folder() + "/data/facegen/face_tables.txt";
    ASSERT_TRUE(face_tables().load_from_file(path.c_str()));
    EXPECT_GT(face_tables().hair_style_count, 1);
    EXPECT_FALSE(face_tables().beard_table.empty());
    reset_face_tables();
}

TEST(PersonFaceTables, MalformedTextIsRefusedAndKeepsTheTables)
{
    // Collects the error messages raised while it exists, so it is declared before the first load.
    RECORDING_HOOKS hooks;
    FACE_TABLES tables;
    ASSERT_TRUE(tables.load_from_text("// c\nhair_styles 4\nbeard 2 7\n\nfemale_faces 1\n"));
    EXPECT_EQ(tables.hair_style_count, 4);
    ASSERT_EQ(tables.beard_table.size(), 1u);
    EXPECT_EQ(tables.beard_table[0].model_id, 2);
    EXPECT_EQ(tables.beard_table[0].weight, 7);
    EXPECT_EQ(tables.female_faces, 1);
    // In turn: a missing weight, a negative count, a flag other than 0 or 1, an unknown word and a
    // number too many. Each must add one error and leave the values of the last good text in
    // place.
    for (const char* bad : {"beard 2\n", "hair_styles -1\n", "female_faces 2\n", "whiskers 3\n", "beard 1 2 3\n"})
    {
        EXPECT_FALSE(tables.load_from_text(bad)) << bad;
        EXPECT_EQ(tables.hair_style_count, 4);
    }
    ASSERT_EQ(hooks.errors.size(), 5u);
    EXPECT_EQ(hooks.errors[0].rfind("FACE_TABLES::load_from_file - ", 0), 0u);
    EXPECT_FALSE(tables.load_from_file("/nonexistent/face_tables.txt"));

    // The curl tendencies: the curled styles and a per cent for each group.
    ASSERT_TRUE(tables.load_from_text("hair_styles 12\ncurly_styles 5 9\nhair_curl 1 60\nhair_curl 4 0\n"));
    EXPECT_EQ(tables.curly_styles, (std::vector<int16_t>{5, 9}));
    EXPECT_EQ(tables.hair_curl[1], 60);
    EXPECT_EQ(tables.hair_curl[2], -1) << "a group the tables do not name has none";
    EXPECT_EQ(tables.hair_curl[4], 0);
    // An empty list, style 0 and a word that is no number are refused for the curled styles. For
    // the tendencies it is the groups 5 and 0, a per cent of 101 and a missing per cent.
    for (const char* bad : {"curly_styles\n", "curly_styles 0\n", "curly_styles 5 x\n", "hair_curl 5 10\n",
                            "hair_curl 0 10\n", "hair_curl 1 101\n", "hair_curl 1\n"})
    {
        EXPECT_FALSE(tables.load_from_text(bad)) << bad;
        EXPECT_EQ(tables.hair_curl[1], 60) << bad;
    }
}

// A new face of a group with a curl tendency draws a curled style that often, else one
// of the other styles, evenly; a group without one, or no group, draws from all styles.
TEST_F(PersonFixture, NewFacesOfAGroupWearCurlsAsOftenAsTheirTablesSay)
{
    // A reference to the shared tables, because pick_new_hair_style looks there and not in an
    // object of its own.
    FACE_TABLES& tables = face_tables();
    tables.hair_style_count = 12;
    tables.curly_styles = {5, 9};
    tables.hair_curl[1] = 60;
    struct CASE
    {
        int32_t group;
        std::vector<int32_t> draws;
        int16_t style;
    };
    // The first draw of 1 to 100 is held against the 60 per cent, the second picks within the
    // chosen set. Leaving out 5 and 9, the ten others are 1, 2, 3, 4, 6, 7, 8, 10, 11 and 12, so
    // the fifth is 6 and the tenth is 12.
    const CASE cases[] = {
        {1, {draw_for(60, 100), draw_for(2, 2)}, 9},   // within the per cent: the second curled style
        {1, {draw_for(1, 100), draw_for(1, 2)}, 5},    // the first
        {1, {draw_for(61, 100), draw_for(1, 10)}, 1},  // beyond it: the first of the ten others
        {1, {draw_for(61, 100), draw_for(5, 10)}, 6},  // the fifth other skips style 5
        {1, {draw_for(100, 100), draw_for(10, 10)}, 12},
        {2, {draw_for(5, 12)}, 5},                      // no tendency: all styles evenly
        {0, {draw_for(9, 12)}, 9},
    };
    for (const CASE& c : cases)
    {
        script_random_draws(c.draws);
        EXPECT_EQ(pick_new_hair_style(c.group), c.style) << "group " << c.group;
    }
    // A table of curls that covers every style leaves the draw as it was.
    tables.curly_styles = {1, 2, 3};
    tables.hair_style_count = 3;
    script_random_draws({draw_for(2, 3)});
    EXPECT_EQ(pick_new_hair_style(1), 2);
    reset_face_tables();
}
} // namespace person_test
