// World templates: the writer (names refused before anything is touched, an existing
// file or link never overwritten, the world's secrets left out, the file's layout) and
// the loader (dates moved, ids given anew, nations and cities merged by text, names
// repaired, texts that name files made safe), a template cut or with bad counts refused
// with the target unchanged, and a template loaded into an empty database written again
// byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/record_buffer_device.h"
#include "model/database/scouting_set.h"
#include "model/database/weather.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
namespace fs = std::filesystem;

// A path that cannot be opened gives an empty string and no error, so two missing files would
// compare equal. Tests that compare contents check a size as well.
std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates, so one name can be written again and again with different bytes. The folder must
// exist already, since a stream does not create directories and a failure here is not reported.
void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The city takes its nation's id, so the nation must have its id before its cities are added. The
// population is left as the constructor sets it; the population test builds its city by hand for
// that reason.
CITY* add_city(NATION* nation, int32_t id, const char* name)
{
    auto* city = new CITY();
    city->city_id = id;
    city->name = name;
    city->nation_id = nation->nation_id;
    nation->add_city(city);
    return city;
}

// The one name fills the long, the short and the nationality text. The merge tests find the nation
// again by this name, whatever id or abbreviation the other world gave it.
NATION* add_nation(WORLD* world, int32_t id, const char* name, const char* abbreviation)
{
    auto* nation = new NATION();
    nation->nation_id = id;
    nation->name = name;
    nation->short_name = name;
    nation->name_nationality = name;
    nation->abbreviation = abbreviation;
    world->nations.add(nation);
    return nation;
}

// Dates are given as day, month, year: the season starts on 1 April, the draft is on 10 June and
// the all-star game on 14 July. One sub-league with one division is the least that can hold clubs,
// and make_world reaches for exactly that pair. The nation is fixed at id 1.
LEAGUE* add_league(DATABASE* d, int32_t id, const char* abbr, int32_t year)
{
    auto* league = new LEAGUE();
    league->league_id = id;
    league->abbr = abbr;
    league->name = abbr;
    league->nation_id = 1;
    league->season_year = year;
    league->start_date.set_date_and_time(1, 4, year, 0, 0, 0);
    league->draft_date.set_date_and_time(10, 6, year, 0, 0, 0);
    league->allstar_date.set_date_and_time(14, 7, year, 0, 0, 0);
    auto* sub = new SUB_LEAGUE();
    sub->divisions.add(new DIVISION());
    league->sub_leagues.add(sub);
    d->world->leagues.add(league);
    // The league went straight into the world's list and not through the database, so the league
    // cache is cleared to keep later get_league calls from answering out of the older list.
    d->clear_league_cache();
    return league;
}

// Tests put the game under test in the global db or db_new, and TearDown frees it through
// reset_databases even when an assertion ends the test early. A source world is held in a local
// pointer and deleted by hand as soon as its template is written, so what a load produces comes
// from the file alone.
class WorldTemplateTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths;
    // Installed by address, so it must live as long as it is installed: TearDown puts the former
    // hooks back before this member is destroyed. It records the error boxes and the progress
    // steps that some tests count.
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;

    // The paths come first because the folder below is made under them. The template folder is
    // deliberately not made here: the test of refused names checks that it does not exist.
    void SetUp() override
    {
        paths = database_test_paths::register_database_test_paths();
        fs::create_directories(paths.custom + "/database/nation_flags");
        reset_data_versions();
        hooks_before = install_app_hooks(&hooks);
    }
    // The databases go while the recording hooks are still installed and the test folders still
    // exist; the folders are removed last.
    void TearDown() override
    {
        reset_databases();
        reset_data_versions();
        install_app_hooks(hooks_before);
        database_test_paths::remove_database_test_paths();
    }

    // Builds the path and creates nothing. A test that puts something into the folder before the
    // first save must create it itself.
    std::string templates() const { return paths.custom + "/world_templates"; }

    // A small world of 2010: nations Home (cities Springfield 101 and Newtown 102) and
    // Away, the leagues 100 and 101 with two clubs each, four players a club (one
    // retired, one nicknamed "NULL", one whose first name is past the pool), a coach, a
    // park, two climates, a scheduled game and an opening-day event.
    // With repairs false nothing in it needs the loader's repairs: no nickname "NULL"
    // used, no name id past the pool, "Joe" and "Unknown" in the pool, plain pictures.
    static DATABASE* make_world(const char* name, bool repairs = true)
    {
        auto* d = new DATABASE(name);
        d->world = new WORLD();
        // The day is 20 March, before the players' birthday on 15 May, so an age worked out from
        // the year alone would be one too high.
        d->world->date.set_date_and_time(20, 3, 2010, 12, 0, 0);
        d->world->start_year = 2010;
        d->world->batter_aging_speed = 1.25;
        d->world->injury_frequency = 2;
        NATION* home = add_nation(d->world, 1, "Home", "HOM");
        add_city(home, 101, "Springfield");
        add_city(home, 102, "Newtown");
        add_nation(d->world, 2, "Away", "AWY");
        for (const char* n : {"Ann", "Bob", "Cid", "Dee"})
            d->add_first_name(n);
        // First and last names share one list and one run of ids, so these four follow the first
        // names as 5 to 8.
        for (const char* n : {"Ash", "Birch", "Cedar", "Doe"})
            d->add_last_name(n);
        // The ninth entry, which is why the nicknamed player below carries the id 9.
        d->add_nick_name("NULL");
        // With both texts in the pool already, a load has no default name to add, and the template
        // written afterwards can match the one that was read.
        if (!repairs)
        {
            d->add_first_name("Joe");
            d->add_last_name("Unknown");
        }
        int32_t park_id = 0;
        {
            auto* park = new PARK();
            park->init_default_park(0, d);
            park->name = "Home Field";
            // The unsafe form tries to climb out of the picture folder; the test of file texts
            // expects neither a slash nor a leading dot to be left of it.
            park->picture = repairs ? "../../etc/passwd" : "field.png";
            park->nation_id = 1;
            park_id = d->add_park(park);
        }
        for (const char* region : {"North", "South"})
        {
            auto* climate = new WEATHER();
            climate->region = region;
            climate->nation_id = 1;
            d->add_weather(climate);
        }
        // Runs on across clubs and leagues from 0 to 15, so each special player below exists once
        // in the whole world and not once per club.
        int32_t player_number = 0;
        for (int32_t l = 0; l < 2; ++l)
        {
            LEAGUE* league = add_league(d, 100 + l, l == 0 ? "AL" : "BL", 2010);
            auto* division = static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->divisions.items[0]);
            for (int32_t t = 0; t < 2; ++t)
            {
                const std::string club = "Club" + std::to_string(l) + std::to_string(t);
                auto* team = new TEAM(club.c_str(), club.substr(0, 3).c_str(), "Nicks");
                // The club has to be added before its team_id is read for the division a few lines
                // down; nothing here sets that id by hand.
                d->add_team(team, false);
                team->league_id = league->league_id;
                team->nation_id = 1;
                team->city_id = 101;
                team->park_id = park_id;
                team->logo_file = repairs ? "../logo.png" : "club.png";
                division->add_team_id(team->team_id);
                for (int32_t p = 0; p < 4; ++p, ++player_number)
                {
                    auto* player = new PLAYER();
                    // Walks through the four names in turn: player 6 gets first name 1 + 2 = 3,
                    // "Cid", and last name 5 + 2 = 7, "Cedar".
                    player->first_name_id = 1 + player_number % 4;
                    player->last_name_id = 5 + player_number % 4;
                    player->nation_id = 1;
                    // Even numbers are born in Springfield (101), odd ones in Newtown (102), so
                    // the first two players are enough to test how both cities are mapped.
                    player->city_of_birth_id = 101 + player_number % 2;
                    player->date_of_birth.set_date_and_time(15, 5, 1985, 0, 0, 0);
                    player->update_age(d->world->date);
                    // Player 3 is the last of the first club. He stays out of the club, the league
                    // and the roster below, which leaves 15 active players of 16.
                    player->retired = player_number == 3 ? 1 : 0;
                    player->nick_name_id = player_number == 1 && repairs ? 9 : 0;
                    // The pool holds nine entries, so 500 points at nothing and the loader has to
                    // find a replacement. This is the player whose last name is "Cedar", and the
                    // names test checks both on him.
                    if (player_number == 2 && repairs)
                        player->first_name_id = 500;
                    // Names, birth date and the retired flag are set before the player is added,
                    // and the roster cell is filled after it, because it needs the id that the
                    // player has by then.
                    d->add_player(player);
                    if (!player->retired)
                    {
                        player->team_id = team->team_id;
                        player->league_id = league->league_id;
                        team->roster[p] = player->id;
                    }
                }
            }
            // The id of each league's first club: 1 for the first league and 3 for the second. As
            // the number is written out, it holds only while clubs are numbered from 1 in the
            // order of this loop.
            league->allstar_team_id0 = 1 + 2 * l;
        }
        auto* coach = new COACH();
        coach->first_name_id = 1;
        coach->last_name_id = 5;
        coach->nation_id = 1;
        coach->date_of_birth.set_date_and_time(1, 1, 1960, 0, 0, 0);
        d->add_coach(coach);
        // Set after add_coach, so that the manager cell holds the coach's id in the database.
        static_cast<TEAM*>(d->teams.items[0])->manager = coach->id;
        // The first two clubs meet on 2 April 2010, the day after the season starts. The game goes
        // into the world's list directly, so its id is given by hand.
        auto* game = new SCHEDULED_GAME();
        game->league_id = 100;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 2;
        game->month = 4;
        game->year = 2010;
        game->game_id = 1;
        d->world->scheduled_games.add(game);
        // The year stands in the text twice on purpose: a load into another year is expected to
        // change the one at the front and leave the second alone.
        d->world->add_event(static_cast<LEAGUE*>(d->world->leagues.items[0])->start_date, 12, 100,
                            "2010 Opening Day of the 2010 season");
        return d;
    }

    // The open game's bytes as a template writes them (for "nothing changed" checks).
    static std::string dump(DATABASE* d)
    {
        RECORD_BUFFER_DEVICE device;
        d->world->put_to_data_device(&device);
        // The counts go before the records, so a list that grew or shrank shows even where its
        // records are not written.
        for (PTRARRAY* list : {&d->teams, &d->players, &d->coaches, &d->parks, &d->weather, &d->names})
            device.write_long(static_cast<uint32_t>(list->count));
        for (int32_t i = 0; i < d->teams.count; ++i)
            static_cast<TEAM*>(d->teams.items[i])->put_to_data_device(&device);
        for (int32_t i = 0; i < d->players.count; ++i)
            static_cast<PLAYER*>(d->players.items[i])->put_to_data_device(&device);
        for (int32_t i = 0; i < d->names.count; ++i)
            static_cast<PERSON_NAME*>(d->names.items[i])->put_to_data_device(&device);
        // The length is passed along because the records contain zero bytes, at which a plain C
        // string would end.
        return std::string(reinterpret_cast<const char*>(device.get_data()), static_cast<size_t>(device.get_size()));
    }

    // The save completes the text it is given, "Classic" becoming "Classic.wtp", and the path is
    // built from the completed text. A failed save is recorded as a failure but does not stop the
    // test, since gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string save(DATABASE* d, const char* name)
    {
        KWEL_STRING text(name);
        EXPECT_TRUE(d->save_world_template(text)) << name;
        return templates() + "/" + text.c_str();
    }
};

TEST_F(WorldTemplateTest, SavingTwiceKeepsTheFirstFileByteForByte)
{
    db = make_world("a.lg");
    const std::string path = save(db, "Classic");
    EXPECT_EQ(path, templates() + "/Classic.wtp");
    const std::string first = read_bytes(path);
    // Without this, two failed reads would give two empty strings and the comparison at the end
    // would pass.
    ASSERT_GT(first.size(), 100u);
    // Makes the world differ from the file, so that a second write would be visible in the bytes.
    db->world->injury_frequency = -2;
    KWEL_STRING again("Classic");
    EXPECT_FALSE(db->save_world_template(again));
    // The name is completed even though the save is refused.
    EXPECT_STREQ(again.c_str(), "Classic.wtp");
    EXPECT_EQ(read_bytes(path), first);
}

TEST_F(WorldTemplateTest, NamesThatCouldLeaveTheFolderAreRefusedBeforeAnythingIsTouched)
{
    db = make_world("a.lg");
    // Covers a way up, a subfolder, a hidden file, two dots inside a name, the empty name, a
    // control character and a semicolon. The check gives a message for each, and the save must
    // refuse the same names by itself, without the caller having asked the check first.
    for (const char* name : {"../x", "a/b", ".hidden", "x..y", "", "tab\tname", "semi;colon"})
    {
        EXPECT_NE(DATABASE::check_template_name(name), nullptr) << name;
        KWEL_STRING text(name);
        EXPECT_FALSE(db->save_world_template(text)) << name;
    }
    EXPECT_FALSE(fs::exists(templates())) << "the folder was made for a refused name";
    // The place where "../x" would end up if it were simply appended to the template folder.
    EXPECT_FALSE(fs::exists(paths.custom + "/x.wtp"));
    // Null means accepted: underscores, spaces, hyphens and single dots inside a name are allowed.
    for (const char* name : {"my_template", "Season 2010", "v1.2-final"})
        EXPECT_EQ(DATABASE::check_template_name(name), nullptr) << name;
}

TEST_F(WorldTemplateTest, AnEntryOfTheNameIsNeverWrittenThroughEvenALinkToNothing)
{
    db = make_world("a.lg");
    fs::create_directories(templates());
    const std::string target = paths.custom + "/elsewhere.bin";
    // The link's target does not exist. A test for existence that follows links therefore reports
    // the name as free, and an ordinary open for writing would create the target.
    fs::create_symlink(target, templates() + "/Linked.wtp");
    KWEL_STRING name("Linked");
    EXPECT_FALSE(db->save_world_template(name));
    // Looks at the target and not at the link, since a write through the link would show up there.
    EXPECT_FALSE(fs::exists(target)) << "the link was followed";
}

TEST_F(WorldTemplateTest, AWriteThatFailsHalfWayLeavesNoFileAndSaysSo)
{
    db = make_world("a.lg");
    fs::create_directories(templates());
    // Files may grow to 4 KB only: the write stops short, as on a full disk.
    struct rlimit before = {};
    // The limit holds for the whole process, so the old values are kept and put back before any
    // other file is written.
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &before));
    struct rlimit small = before;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit without
    // special rights, but could not undo a lowered hard limit.
    small.rlim_cur = 4096;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can handle.
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    KWEL_STRING name("Full");
    // The result is kept and checked further down, after the limit and the signal handler are
    // back, so that gtest's own output is not written under the limit.
    const bool saved = db->save_world_template(name);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(fs::exists(templates() + "/Full.wtp")) << "the half-written file stayed";
    // Room again: the same name saves.
    KWEL_STRING again("Full");
    EXPECT_TRUE(db->save_world_template(again));
}

// The records go to a hidden file first: whatever stops the save (the name taken by the
// time it is published, a disk that fills up), the folder holds afterwards exactly what
// it held before, and no other listing ever shows a partial template.
TEST_F(WorldTemplateTest, ASaveThatCannotFinishLeavesNothingOfItBehind)
{
    db = make_world("a.lg");
    fs::create_directories(templates());
    // Lists hidden files too, since a directory iterator leaves out only "." and "..", so a
    // forgotten work file would be found. The order is unspecified, which does not matter while at
    // most one entry is expected.
    auto entries = [this]
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(templates()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    // A link to nothing passes the first look for the name; the publish still refuses it.
    fs::create_symlink(paths.custom + "/nowhere.bin", templates() + "/Taken.wtp");
    KWEL_STRING taken("Taken");
    EXPECT_FALSE(db->save_world_template(taken));
    // One check for two things: the link is still there and no work file lies next to it.
    EXPECT_EQ(entries(), std::vector<std::string>{"Taken.wtp"});
    // Asks about the link itself. A plain existence check would follow it to the missing target
    // and report nothing there.
    EXPECT_TRUE(fs::is_symlink(templates() + "/Taken.wtp"));

    // The folder must be empty for the next part, which expects no entries at all after the failed
    // save.
    fs::remove(templates() + "/Taken.wtp");
    struct rlimit before = {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &before));
    struct rlimit small = before;
    small.rlim_cur = 4096;
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    KWEL_STRING full("Full");
    const bool saved = db->save_world_template(full);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    // The text after the macro is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(entries().empty()) << entries().front();

    // A template saved whole is the only entry, with the mode of any file the program
    // creates for others to read (0644 under the user's umask).
    const std::string path = save(db, "Whole");
    EXPECT_EQ(entries(), std::vector<std::string>{"Whole.wtp"});
    const std::string reference = paths.custom + "/reference.bin";
    // Goes through the same umask as the template did, so the test compares two results and not a
    // fixed mode: a umask of 022 gives 0644 for both, 077 gives 0600.
    const int fd = ::open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(fs::status(path).permissions(), fs::status(reference).permissions());
}

// Two promises are tested: the texts are missing from the file, and the running game still has
// them after the save. A writer that cleared the fields to keep them out and did not put them back
// would pass the first half and fail the second.
TEST_F(WorldTemplateTest, TheWorldsSecretsStayOutOfTheFileAndInTheGame)
{
    db = make_world("a.lg");
    db->world->password = "$argon2id$secret-hash-9f3";
    db->world->key_text = "KEYTEXT-77c1";
    db->world->ftp_user = "ftp-user-q81";
    db->world->ftp_host = "ftp.host-z.example";
    const std::string bytes = read_bytes(save(db, "Open"));
    // Searches for a distinctive part of each text in the raw bytes, so the test also notices a
    // value that was stored in some other field or with something in front of it.
    for (const char* secret : {"secret-hash-9f3", "KEYTEXT-77c1", "ftp-user-q81", "host-z"})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    EXPECT_STREQ(db->world->password.c_str(), "$argon2id$secret-hash-9f3");
    EXPECT_STREQ(db->world->key_text.c_str(), "KEYTEXT-77c1");
    EXPECT_STREQ(db->world->ftp_user.c_str(), "ftp-user-q81");
}

TEST_F(WorldTemplateTest, TheFileIsTheMarkerTheMarkTheWorldAndEachCountedList)
{
    db = make_world("a.lg");
    const std::string bytes = read_bytes(save(db, "Layout"));
    // Builds the expected file by hand from the records' own writers. It pins down the order and
    // the counts, not the inside of a record: a change to a record's writer alters both sides
    // alike.
    RECORD_BUFFER_DEVICE want;
    want.write_byte(0);
    want.write_long(2008);
    db->world->put_to_data_device(&want);
    // The second parameter is a null pointer used for its type alone. It tells the lambda which
    // class the untyped list entries are, and is never read.
    auto list = [&](PTRARRAY& items, auto* kind)
    {
        using T = std::remove_pointer_t<decltype(kind)>;
        want.write_long(static_cast<uint32_t>(items.count));
        for (int32_t i = 0; i < items.count; ++i)
            static_cast<T*>(items.items[i])->put_to_data_device(&want);
    };
    list(db->teams, static_cast<TEAM*>(nullptr));
    list(db->players, static_cast<PLAYER*>(nullptr));
    list(db->coaches, static_cast<COACH*>(nullptr));
    list(db->parks, static_cast<PARK*>(nullptr));
    list(db->weather, static_cast<WEATHER*>(nullptr));
    list(db->names, static_cast<PERSON_NAME*>(nullptr));
    // The world has no scouting sets, but their count is still written, so the file ends with four
    // zero bytes.
    want.write_long(0);
    const std::string expected(reinterpret_cast<const char*>(want.get_data()), static_cast<size_t>(want.get_size()));
    EXPECT_EQ(bytes.size(), expected.size());
    // Compared as a bool so that a failure does not print two long binary strings; the size check
    // before it already gives a first hint.
    EXPECT_TRUE(bytes == expected);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 0);
    int32_t mark = 0;
    // The mark starts at offset 1, right behind the single marker byte, and so is not aligned for
    // an integer; it is copied out instead of read through a cast pointer.
    std::memcpy(&mark, bytes.data() + 1, 4);
    EXPECT_EQ(mark, 2008);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0')) << "no scouting sets end the file";
}

TEST_F(WorldTemplateTest, IntoTheGameUnderCreationItTakesTheYearAndTheOptions)
{
    DATABASE* source = make_world("a.lg");
    const std::string path = save(source, "Creation");
    delete source;
    db_new = new DATABASE("new.lg");
    db_new->world = new WORLD();
    // The game starts in 2024 and the template in 2010. Under creation the template's year wins,
    // so no date has to move and the league still starts in 2010.
    db_new->world->date.set_date_and_time(1, 1, 2024, 0, 0, 0);
    db_new->world->start_year = 2024;
    ASSERT_TRUE(db_new->load_world_template("Creation.wtp"));
    WORLD& w = *db_new->world;
    EXPECT_EQ(w.date.get_year(), 2010);
    EXPECT_EQ(w.start_year, 2010);
    EXPECT_DOUBLE_EQ(w.batter_aging_speed, 1.25);
    EXPECT_EQ(w.injury_frequency, 2);
    ASSERT_EQ(w.leagues.count, 2);
    const auto* first = static_cast<LEAGUE*>(w.leagues.items[0]);
    EXPECT_EQ(first->start_date.get_year(), 2010);
    EXPECT_EQ(first->season_year, 2010);
    EXPECT_TRUE(first->players_supplied);
    EXPECT_EQ(db_new->teams.count, 4);
    // Two leagues of two clubs with four players each give 16, and the retired one makes the
    // difference to the 15 active players.
    EXPECT_EQ(db_new->players.count, 16);
    EXPECT_EQ(db_new->active_players.count, 15) << "the retired player joined the active list";
    for (int32_t i = 0; i < db_new->active_players.count; ++i)
        EXPECT_FALSE(static_cast<PLAYER*>(db_new->active_players.items[i])->retired);
}

TEST_F(WorldTemplateTest, IntoAnOpenGameThreeYearsLaterEveryDateMoves)
{
    DATABASE* source = make_world("a.lg");
    save(source, "Later");
    // Read before the source is deleted, to be compared with the age after the load.
    const int32_t age_before = static_cast<PLAYER*>(source->players.items[0])->age;
    delete source;
    db = new DATABASE("open.lg");
    db->world = new WORLD();
    // Three years after the template's 2010. An open game keeps its own date, so everything that
    // is loaded moves by 2013 - 2010 = 3 years.
    db->world->date.set_date_and_time(20, 3, 2013, 12, 0, 0);
    add_nation(db->world, 1, "Home", "HOM");
    ASSERT_TRUE(db->load_world_template("Later.wtp"));
    const auto* league = db->get_league(100);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->start_date.get_year(), 2013);
    EXPECT_EQ(league->start_date.get_month(), 4);
    EXPECT_EQ(league->draft_date.get_year(), 2013);
    EXPECT_EQ(league->allstar_date.get_year(), 2013);
    EXPECT_EQ(league->season_year, 2013);
    ASSERT_EQ(db->world->scheduled_games.count, 1);
    const auto* game = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[0]);
    EXPECT_EQ(game->year, 2013);
    EXPECT_EQ(game->league_id, 100);
    ASSERT_EQ(db->world->events.count, 1);
    const auto* event = static_cast<LEAGUE_EVENT*>(db->world->events.items[0]);
    EXPECT_EQ(event->start_date.get_year(), 2013);
    EXPECT_STREQ(event->name.c_str(), "2013 Opening Day of the 2010 season");
    const auto* player = static_cast<PLAYER*>(db->players.items[0]);
    // Birth dates move along with the rest, 1985 + 3 = 1988, which is why the age checked next
    // stays the same: on 20 March the player is 24 in both worlds.
    EXPECT_EQ(player->date_of_birth.get_year(), 1988);
    EXPECT_EQ(player->age, age_before);
}

TEST_F(WorldTemplateTest, LeaguesTakeTheFreeIdsFromOneHundredAndASeasonYearOfZeroBecomesTheYear)
{
    DATABASE* source = make_world("a.lg");
    // 2010 + (2013 - 2010) would be 0 for this season year.
    static_cast<LEAGUE*>(source->world->leagues.items[1])->season_year = -3;
    save(source, "Ids");
    delete source;
    db = new DATABASE("open.lg");
    db->world = new WORLD();
    db->world->date.set_date_and_time(1, 2, 2013, 0, 0, 0);
    // Leaves a gap at 101, so the two incoming leagues must take 101 and then 103 and not simply
    // continue after the highest id.
    add_league(db, 100, "OLD", 2013);
    add_league(db, 102, "OLE", 2013);
    ASSERT_TRUE(db->load_world_template("Ids.wtp"));
    ASSERT_EQ(db->world->leagues.count, 4);
    // The target's own two leagues keep the first two places; the loaded ones are appended behind
    // them in the template's order.
    const auto* a = static_cast<LEAGUE*>(db->world->leagues.items[2]);
    const auto* b = static_cast<LEAGUE*>(db->world->leagues.items[3]);
    EXPECT_EQ(a->league_id, 101);
    EXPECT_EQ(b->league_id, 103);
    // The season year -3 + 3 gives 0, which is replaced by the year of the open game.
    EXPECT_EQ(b->season_year, 2013);
    // The clubs, the game and the event follow their leagues; the clubs' all-star ids
    // and cells the new club ids.
    const auto* club = static_cast<TEAM*>(db->teams.items[0]);
    EXPECT_EQ(club->league_id, 101);
    EXPECT_EQ(static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[0])->league_id, 101);
    EXPECT_EQ(static_cast<LEAGUE_EVENT*>(db->world->events.items[0])->league_id, 101);
    const auto* division =
        static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(b->sub_leagues.items[0])->divisions.items[0]);
    // The target had no clubs, so the loaded ones are numbered 1 to 4 and the second league's
    // first club is number 3.
    EXPECT_EQ(division->get_team_id(0), 3);
    EXPECT_EQ(b->allstar_team_id0, 3);
}

TEST_F(WorldTemplateTest, NationsMergeByNameAndKeepTheirCitiesForPeopleClubsAndParks)
{
    DATABASE* source = make_world("a.lg");
    save(source, "Nations");
    delete source;
    db = new DATABASE("open.lg");
    db->world = new WORLD();
    db->world->date.set_date_and_time(20, 3, 2010, 0, 0, 0);
    // Takes id 1, which is Home's id in the template. Anything that kept its old nation id would
    // now belong to Elsewhere, and the checks for id 2 below would fail.
    add_nation(db->world, 1, "Elsewhere", "ELS");
    // Id and abbreviation both differ from the template's Home; the name is what the two have in
    // common.
    NATION* home = add_nation(db->world, 2, "Home", "HME");
    // The same city has id 101 in the template, so references to 101 must become 7. Newtown is new
    // here and gets the next id, 8.
    add_city(home, 7, "Springfield");
    ASSERT_TRUE(db->load_world_template("Nations.wtp"));
    // Home merged into the target's Home (id 2); Away appended as the third nation.
    ASSERT_EQ(db->world->nations.count, 3);
    EXPECT_EQ(home->cities.count, 2) << "Newtown joins the kept nation";
    const CITY* newtown = nullptr;
    for (int32_t i = 0; i < home->cities.count; ++i)
        if (std::strcmp(static_cast<CITY*>(home->cities.items[i])->name.c_str(), "Newtown") == 0)
            newtown = static_cast<CITY*>(home->cities.items[i]);
    ASSERT_NE(newtown, nullptr);
    EXPECT_EQ(newtown->city_id, 8);
    const auto* team = static_cast<TEAM*>(db->teams.items[0]);
    EXPECT_EQ(team->nation_id, 2);
    EXPECT_EQ(team->city_id, 7);
    // Player 0 was born in Springfield and player 1 in Newtown, which covers a merged city and an
    // added one.
    const auto* born_springfield = static_cast<PLAYER*>(db->players.items[0]);
    const auto* born_newtown = static_cast<PLAYER*>(db->players.items[1]);
    EXPECT_EQ(born_springfield->nation_id, 2);
    EXPECT_EQ(born_springfield->city_of_birth_id, 7);
    EXPECT_EQ(born_newtown->city_of_birth_id, 8);
    EXPECT_EQ(static_cast<PARK*>(db->parks.items[0])->nation_id, 2);
    EXPECT_EQ(static_cast<COACH*>(db->coaches.items[0])->nation_id, 2);
    EXPECT_EQ(db->get_league(100)->nation_id, 2);
}

TEST_F(WorldTemplateTest, NamesAreMergedByTextAndMissingOnesRepaired)
{
    DATABASE* source = make_world("a.lg");
    save(source, "Names");
    delete source;
    db = new DATABASE("open.lg");
    db->world = new WORLD();
    db->world->date.set_date_and_time(20, 3, 2010, 0, 0, 0);
    // Becomes entry 1 here, while "Cedar" is entry 7 in the template. The player's id must
    // therefore change from 7 to 1 for the text to stay the same.
    db->add_last_name("Cedar");
    db->add_first_name("Zed");
    ASSERT_TRUE(db->load_world_template("Names.wtp"));
    // Cedar was there; the other seven texts and "NULL" are added, and "Joe" for the
    // player whose first name pointed past the pool.
    int32_t cedars = 0;
    for (int32_t i = 0; i < db->names.count; ++i)
        cedars += std::strcmp(static_cast<PERSON_NAME*>(db->names.items[i])->text.c_str(), "Cedar") == 0;
    EXPECT_EQ(cedars, 1);
    // Player 2 has both cases at once: a last name found by its text and a first name id of 500
    // that led nowhere.
    const auto* with_cedar = static_cast<PLAYER*>(db->players.items[2]);
    ASSERT_NE(with_cedar->last_name, nullptr);
    EXPECT_STREQ(with_cedar->last_name->text.c_str(), "Cedar");
    EXPECT_EQ(with_cedar->last_name_id, 1);
    ASSERT_NE(with_cedar->first_name, nullptr);
    EXPECT_STREQ(with_cedar->first_name->text.c_str(), "Joe");
    const auto* nicknamed = static_cast<PLAYER*>(db->players.items[1]);
    // The nickname entry "NULL" counts as no nickname: the text is in the pool, but the player's
    // reference to it is dropped.
    EXPECT_EQ(nicknamed->nick_name_id, 0);
    EXPECT_EQ(nicknamed->nick_name, nullptr);
    // Stops the test here if no default was found, before the next line uses the entry behind the
    // id.
    ASSERT_GT(db->default_first_name_id, 0);
    EXPECT_STREQ(db->get_name_entry(db->default_first_name_id)->text.c_str(), "Joe");
    EXPECT_STREQ(db->get_name_entry(db->default_last_name_id)->text.c_str(), "Unknown");
}

TEST_F(WorldTemplateTest, FewNamesStepTheBarTwentyTimes)
{
    // The counts lie around the twenty steps: none, fewer than twenty, exactly twenty and more. A
    // step size worked out as names / 20 would be 0 for the first four of them.
    for (int32_t names : {0, 1, 7, 19, 20, 45})
    {
        auto* source = new DATABASE("a.lg");
        source->world = new WORLD();
        source->world->date.set_date_and_time(1, 1, 2010, 0, 0, 0);
        for (int32_t i = 0; i < names; ++i)
            source->add_first_name(("N" + std::to_string(i)).c_str());
        const std::string name = "Names" + std::to_string(names);
        save(source, name.c_str());
        delete source;
        db_new = new DATABASE("new.lg");
        db_new->world = new WORLD();
        // Set after the save and just before the load, so that steps from elsewhere are not
        // counted.
        hooks.progress_steps = 0;
        ASSERT_TRUE(db_new->load_world_template((name + ".wtp").c_str())) << names;
        // World, teams, players, coaches, parks, names, scouting sets, the five id
        // passes, and twenty through the names.
        EXPECT_EQ(hooks.progress_steps, 12 + 20) << names;
        reset_databases();
    }
}

TEST_F(WorldTemplateTest, TextsThatNameFilesAreMadeSafe)
{
    DATABASE* source = make_world("a.lg");
    auto* first = static_cast<LEAGUE*>(source->world->leagues.items[0]);
    auto* second = static_cast<LEAGUE*>(source->world->leagues.items[1]);
    // Points outside the game's folders and must come back empty; the second league's path starts
    // with a path variable and must come back unchanged.
    first->historical_import_path = "/etc/cron.d";
    second->historical_import_path = "$MYCUSTDATA/historical/1998";
    save(source, "Files");
    delete source;
    db_new = new DATABASE("new.lg");
    db_new->world = new WORLD();
    ASSERT_TRUE(db_new->load_world_template("Files.wtp"));
    EXPECT_STREQ(db_new->get_league(100)->historical_import_path.c_str(), "");
    EXPECT_STREQ(db_new->get_league(101)->historical_import_path.c_str(), "$MYCUSTDATA/historical/1998");
    const std::string logo = static_cast<TEAM*>(db_new->teams.items[0])->logo_file.c_str();
    const std::string picture = static_cast<PARK*>(db_new->parks.items[0])->picture.c_str();
    for (const std::string& text : {logo, picture})
    {
        EXPECT_EQ(text.find('/'), std::string::npos) << text;
        // Indexing position 0 is valid even for an empty string, where it gives the terminating
        // zero.
        EXPECT_NE(text[0], '.') << text;
    }
}

// What the loader's checks of a path expression keep, as one table.
TEST_F(WorldTemplateTest, OnlyPathsUnderAPathVariableSurvive)
{
    struct CASE
    {
        const char* path;
        bool kept;
    };
    // The kept paths are the variable alone or followed by a slash and plain parts. The others
    // fail for a ".." part, a missing or empty variable, a variable in lower case, or backslashes
    // used as separators. In the last row the variable's name merely begins like the known one.
    const CASE cases[] = {{"$MYCUSTDATA/historical", true},  {"$MYCUSTDATA", true},
                          {"$MYCUSTDATA/../x", false},       {"$MYCUSTDATA/a/../../b", false},
                          {"/etc", false},                   {"historical", false},
                          {"$/x", false},                    {"$mycustdata/x", false},
                          {"$MYCUSTDATA\\..\\x", false},     {"$MYCUSTDATAx/..", false}};
    for (const CASE& c : cases)
    {
        DATABASE* source = make_world("a.lg");
        static_cast<LEAGUE*>(source->world->leagues.items[0])->historical_import_path = c.path;
        KWEL_STRING name("Paths");
        ASSERT_TRUE(source->save_world_template(name));
        delete source;
        db_new = new DATABASE("new.lg");
        db_new->world = new WORLD();
        ASSERT_TRUE(db_new->load_world_template("Paths.wtp")) << c.path;
        // A refused path does not make the load fail; the field is emptied and the rest of the
        // template is taken.
        EXPECT_EQ(std::string(db_new->get_league(100)->historical_import_path.c_str()), c.kept ? c.path : "")
            << c.path;
        reset_databases();
        // A save does not overwrite, so the next row could not use the same name if the file
        // stayed.
        fs::remove(templates() + "/Paths.wtp");
    }
}

TEST_F(WorldTemplateTest, ADamagedTemplateIsRefusedAndTheTargetStaysAsItWas)
{
    DATABASE* source = make_world("a.lg");
    const std::string whole = read_bytes(save(source, "Whole"));
    RECORD_BUFFER_DEVICE world_bytes;
    source->world->put_to_data_device(&world_bytes);
    // The marker byte and the four bytes of the mark make 5, then comes the world record. The
    // number of clubs, the first count in the file, stands right after it.
    const size_t team_count_at = 5 + static_cast<size_t>(world_bytes.get_size());
    delete source;
    db = make_world("open.lg");
    // Three years off the template, so a load that moved dates or took over the year before it
    // noticed the damage would show.
    db->world->date.set_year(2013);
    const std::string before = dump(db);
    const int32_t leagues = db->world->leagues.count;

    // Every list of the target as counted, checked after each refusal; the whole dump
    // once at the end (writing the world for each of thousands of cuts would take
    // minutes).
    auto counts = [&]
    {
        return std::vector<int32_t>{db->world->leagues.count,         db->world->nations.count,
                                    db->world->scheduled_games.count, db->world->events.count,
                                    db->teams.count,                  db->players.count,
                                    db->active_players.count,         db->coaches.count,
                                    db->parks.count,                  db->weather.count,
                                    db->names.count,                  db->scouting_sets.count,
                                    db->world->date.get_year()};
    };
    const std::vector<int32_t> counted = counts();
    // The target is not rebuilt between calls. A leftover from one refusal would therefore make
    // the checks of all later ones fail as well, and the first failure names the cause.
    auto refused = [&](const std::string& bytes, const std::string& what)
    {
        write_bytes(templates() + "/Broken.wtp", bytes);
        EXPECT_FALSE(db->load_world_template("Broken.wtp")) << what;
        EXPECT_EQ(counts(), counted) << what;
    };
    // Every 50th offset of the file's head and of everything after the world record;
    // through the world record itself (its leagues' tables are most of the file, and its
    // reader has tests of its own) every 16381st.
    for (size_t cut = 0; cut < whole.size(); cut += cut < 4000 || cut >= team_count_at ? 50 : 16381)
        refused(whole.substr(0, cut), "cut at " + std::to_string(cut));
    EXPECT_TRUE(dump(db) == before) << "the target changed";
    refused(whole.substr(0, whole.size() - 1), "last byte missing");
    // A complete copy with just the club count changed, so the refusal must come from the count
    // and not from missing bytes.
    std::string bad = whole;
    const int32_t negative = -1;
    std::memcpy(&bad[team_count_at], &negative, 4);
    refused(bad, "negative team count");
    // One more than the number of bytes behind the count: with 1000 bytes left it is 1001. Even
    // records of a single byte could not fit, so the count can be refused before any record is
    // read.
    const int32_t past = static_cast<int32_t>(whole.size() - team_count_at - 4 + 1);
    std::memcpy(&bad[team_count_at], &past, 4);
    refused(bad, "team count past the bytes left");
    // Starts again from the sound bytes, so that the bad club count does not hide whether the mark
    // is checked.
    std::string wrong_mark = whole;
    wrong_mark[1] = 7;
    refused(wrong_mark, "unknown format mark");
    // The sound file still loads.
    write_bytes(templates() + "/Broken.wtp", whole);
    EXPECT_TRUE(db->load_world_template("Broken.wtp"));
    // The target already holds leagues with the same ids and still gains two, which also shows
    // that the many refusals before left it usable.
    EXPECT_EQ(db->world->leagues.count, leagues + 2);
}

// Populations of an exchanged template: a negative one, cities that together pass what
// a nation holds, and cities that would pass it only once they join the target's nation
// of the same name are each refused with the reason, and the target stays as it was;
// large but fitting populations still load and add up.
TEST_F(WorldTemplateTest, PopulationsThatOverflowANationAreRefused)
{
    struct CASE
    {
        const char* what;
        int32_t springfield; // of the template
        int32_t newtown;     // of the template
        int32_t target_home; // the target's own city of Home
        const char* error;   // first error box, or null: it loads
    };
    // In the second row each city fits alone, but 1500000000 twice is 3000000000. In the third the
    // template is sound and passes the limit only with the target's own city. In the last,
    // 2000000000 + 100000000 = 2100000000 fits because the template's Springfield is not added to
    // the target's; with it the sum would be 3100000000.
    const CASE cases[] = {
        {"negative", -5, 10, 1000, "NATION::get_from_data_device - the population -5 of a city of Home is negative or "
                                   "takes the nation past 2147483647"},
        {"template overflows", 1500000000, 1500000000, 1000,
         "NATION::get_from_data_device - the population 1500000000 of a city of Home is negative or takes the nation "
         "past 2147483647"},
        {"merge overflows", 1000, 1500000000, 1500000000,
         "DATABASE::load_world_template - the cities of Home would take its population past 2147483647"},
        {"fits", 1000000000, 100000000, 2000000000, nullptr},
    };
    for (const CASE& c : cases)
    {
        DATABASE* source = make_world("a.lg");
        NATION* home = static_cast<NATION*>(source->world->nations.items[0]);
        // Set on the cities directly, after they joined the nation, so that values which do not
        // fit can get into the file at all.
        static_cast<CITY*>(home->cities.items[0])->population = c.springfield;
        static_cast<CITY*>(home->cities.items[1])->population = c.newtown;
        // Clears the file of the row before, since a save refuses a name that is taken. Removing a
        // file that does not exist is no error, so the first row passes too.
        fs::remove(templates() + "/Populous.wtp");
        save(source, "Populous");
        delete source;
        db = new DATABASE("open.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(20, 3, 2010, 0, 0, 0);
        NATION* own = add_nation(db->world, 2, "Home", "HME");
        // Built by hand because the population must be set before the city joins: the nation's
        // total is expected to contain it from then on.
        auto* kept = new CITY();
        kept->city_id = 7;
        kept->name = "Springfield";
        kept->population = c.target_home;
        ASSERT_TRUE(own->add_city(kept));
        // The first error is compared below, so errors from earlier rows or from the save must be
        // gone.
        hooks.errors.clear();
        const bool loaded = db->load_world_template("Populous.wtp");
        if (c.error != nullptr)
        {
            EXPECT_FALSE(loaded) << c.what;
            ASSERT_FALSE(hooks.errors.empty()) << c.what;
            EXPECT_EQ(hooks.errors[0], c.error) << c.what;
            // Away would be a second nation and Newtown a second city, so these counts show that
            // the merge had not begun when the load was refused.
            EXPECT_EQ(db->world->nations.count, 1) << c.what;
            EXPECT_EQ(own->cities.count, 1) << c.what;
            EXPECT_EQ(own->population, c.target_home) << c.what;
            EXPECT_EQ(db->players.count, 0) << c.what;
        }
        else
        {
            EXPECT_TRUE(loaded) << c.what;
            EXPECT_TRUE(hooks.errors.empty()) << c.what;
            // Springfield is the target's own city; Newtown joins it.
            EXPECT_EQ(own->cities.count, 2) << c.what;
            // Added in 64 bits, so the expected sum itself cannot overflow whatever numbers a new
            // row brings.
            EXPECT_EQ(own->population, int64_t{c.target_home} + c.newtown) << c.what;
        }
        reset_databases();
    }
}

TEST_F(WorldTemplateTest, OnlyANameOfTheListingIsOpened)
{
    db_new = new DATABASE("new.lg");
    db_new->world = new WORLD();
    // The folder is there but empty, so the refusals do not come from a missing folder.
    fs::create_directories(templates());
    // Paths that lead out, a hidden name and the empty name are refused, and so is a well-formed
    // name that has no file behind it.
    for (const char* name : {"../Whole.wtp", "/etc/passwd", ".hidden.wtp", "", "missing.wtp"})
        EXPECT_FALSE(db_new->load_world_template(name)) << name;
    EXPECT_EQ(db_new->world->leagues.count, 0);
}

// Through a load into an empty database every record comes back: the template of the
// loaded world is the same file again. (The first pass also lets the record readers
// settle what a hand-made world leaves unset, such as ratings of 0, so the comparison
// is between the second and third files; the first has the same size.)
TEST_F(WorldTemplateTest, LoadedIntoAnEmptyDatabaseAndSavedAgainItIsTheSameFile)
{
    // Made without anything to repair, since a repair changes names or texts and the files would
    // differ for that reason.
    DATABASE* source = make_world("a.lg", false);
    const std::string first = read_bytes(save(source, "Round1"));
    delete source;
    std::string files[2];
    const char* names[2] = {"Round1", "Round2"};
    // The first pass reads Round1 and writes Round2, the second reads Round2 and writes Round3.
    // Each starts from a new database, so nothing is carried over but the file.
    for (int pass = 0; pass < 2; ++pass)
    {
        db_new = new DATABASE("new.lg");
        db_new->world = new WORLD();
        // Another year: the template's becomes the world's, the day and time stay.
        db_new->world->date.set_date_and_time(20, 3, 2024, 12, 0, 0);
        ASSERT_TRUE(db_new->load_world_template((std::string(names[pass]) + ".wtp").c_str()));
        files[pass] = read_bytes(save(db_new, pass == 0 ? "Round2" : "Round3"));
        reset_databases();
    }
    // Only the sizes are compared here: values that the readers settle may differ between the
    // first two files, but no record may be lost or added.
    EXPECT_EQ(first.size(), files[0].size());
    EXPECT_EQ(files[0].size(), files[1].size());
    EXPECT_TRUE(files[0] == files[1]) << "a template through a load is not the same template";
}
} // namespace
