/*
 * Imports a 1997 league from the bundled sample, then brings in the players who debuted in a later
 * season, as a draft pool or as rookies signed to clubs. SetUp builds the league in db_new, hands
 * it over to db and sets the date to October 1997; the tests then import into that same league.
 * What to expect is worked out from the sample's own tables by debutants, so the tests hold no
 * player lists. The last test reaches the import through the league's create_draft_pool, which
 * needs the era file readers installed first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data_io/creation/blank_game.h"
#include "data_io/history/era_file_hooks.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace historical_draft_pool_test
{
namespace fs = std::filesystem;

std::string sample_folder()
{
    return (fs::current_path() / "data" / "historical_sample").string();
}

// What the sample says of one debutant. first_stint stays empty when neither batting nor pitching
// has a first stint of his for that year.
struct DEBUTANT
{
    int32_t birth_year = 0;
    std::string first_stint;
};

// The sample's players who debuted in the year, by id, with the club of their first
// stint of that year.
std::map<std::string, DEBUTANT> debutants(int32_t year)
{
    // The three reads are EXPECT checks, so a table that cannot be read is reported and the
    // function still returns what it has.
    HISTORICAL_FILES files(sample_folder());
    std::vector<HISTORICAL_ROW> people, batting, pitching;
    EXPECT_TRUE(files.read_rows(HISTORICAL_MASTER, nullptr, &people));
    EXPECT_TRUE(files.read_rows(HISTORICAL_BATTING, nullptr, &batting));
    EXPECT_TRUE(files.read_rows(HISTORICAL_PITCHING, nullptr, &pitching));
    std::map<std::string, DEBUTANT> out;
    for (const HISTORICAL_ROW& row : people)
        if (parse_leading_long(row.field(25)) == year)
            out[std::string(row.field(1))].birth_year = row.field_long(4);
    // Batting is searched before pitching and a club once found is kept, so a pitcher listed in
    // both tables gets the club of his batting row.
    for (const std::vector<HISTORICAL_ROW>* rows : {&batting, &pitching})
        for (const HISTORICAL_ROW& row : *rows)
            if (auto it = out.find(std::string(row.field(0)));
                it != out.end() && row.field_long(1) == year && row.field_long(2) == 1 && it->second.first_stint.empty())
                it->second.first_stint = row.field(3);
    return out;
}

// Every test starts from a freshly imported league. The database paths are registered while the
// members are built, before SetUp uses paths.custom.
class HistoricalDraftPool : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        // Draws must not depend on which tests ran earlier, nor may an alert left by one of them
        // be taken for an alert of this import.
        reset_random_generator();
        reset_pending_alert();
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        db_new->historical_import_options.source_folder.set_from_absolute_path(sample_folder().c_str());
        db_new->historical_import_options.start_year = 1997;
        std::string error;
        league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
        ASSERT_NE(league_id, 0) << error;
        // The game of that league, after its 1997 season.
        db = db_new;
        // The one database object moves from db_new to db, so a single global points at it from
        // here on. Its import options move with it, and later imports still find the sample
        // folder.
        db_new = nullptr;
        db->create_folder_tree();
        // The autumn after the 1997 season, when the newcomers of 1998 are still to be drafted.
        // The rookie test moves the date on to March 1998 itself.
        db->world->date.set_date(15, 10, 1997);
        league()->season_year = 1997;
        league()->league_state = 3;
    }
    void TearDown() override
    {
        // Done for every test, so the readers are gone even when the test that installs them stops
        // at a failed assertion.
        install_era_file_readers(false);
        // TearDown also runs after a SetUp that stopped early, when db may not have been set.
        if (db != nullptr)
            db->game_loaded = 0;
        reset_databases();
        reset_pending_alert();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    LEAGUE* league() const { return db->get_league(league_id); }
    // Imports into the league SetUp made, hence the league_id in the options; the first import had
    // none to name. For a draft pool the result is the number of players made, and 0 means nobody
    // was. The message of a failure is left in the member error.
    int32_t import(int32_t kind, int32_t year)
    {
        db->historical_import_options.start_year = year;
        db->historical_import_options.league_id = league_id;
        return run_historical_import(kind, db, &error);
    }
    int32_t league_id = 0;
    std::string error;
};

TEST_F(HistoricalDraftPool, TheSeasonsDebutantsFormTheDraftPool)
{
    const std::map<std::string, DEBUTANT> expected = debutants(1998);
    // Without enough debutants the loop below would check little or nothing and still pass.
    ASSERT_GT(expected.size(), 10u);
    EXPECT_EQ(import(HISTORICAL_IMPORT_DRAFT_POOL, 1998), static_cast<int32_t>(expected.size())) << error;
    for (const auto& [id, debutant] : expected)
    {
        SCOPED_TRACE(id);
        const PLAYER* p = db->find_player_by_historical_id(KWEL_STRING(id.c_str()));
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->free_agent);
        EXPECT_EQ(p->team_id, 0);
        EXPECT_EQ(p->draft_eligible, 1);
        EXPECT_EQ(p->draft_league_id, league_id);
        // In the pool of 1997 at the age he had then: 1997 - 1998 + 1 moves nothing.
        EXPECT_EQ(p->date_of_birth.get_year(), debutant.birth_year);
        // The limit lies above 19: a player of 19 has college 0, one of 20 has college 1.
        EXPECT_EQ(p->college, p->age > 19 ? 1 : 0);
    }
}

// A league that rebuilds its ratings every season rates the pool by those rules too;
// the players already in the league are not touched by it.
TEST_F(HistoricalDraftPool, ALeagueThatRebuildsItsRatingsRatesThePoolByTheSameRules)
{
    // Imports the pool with the rule off or on and returns a few ratings of each newcomer as text,
    // by historical id. On the way it checks that the players already in the league kept theirs.
    auto ratings_of_pool = [this](bool rebuild)
    {
        league()->rules_recalc_ratings = rebuild;
        // Taken before the import and keyed by player id, so the same players can be looked up
        // again afterwards among the added ones.
        std::map<int32_t, std::string> league_players;
        for (int32_t i = 0; i < db->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p->league_id == league_id)
                league_players[p->id] = std::to_string(p->batting_ratings_overall.contact) + "," +
                                        std::to_string(p->running_ratings.speed) + "," +
                                        std::to_string(p->fielding_ratings.infield_range);
        // Both runs draw from the same starting point, so a difference in the ratings comes from
        // the rule and not from chance.
        reset_random_generator();
        EXPECT_GT(import(HISTORICAL_IMPORT_DRAFT_POOL, 1998), 0) << error;
        for (const auto& [id, text] : league_players)
        {
            const PLAYER* p = db->get_player(id);
            EXPECT_EQ(std::to_string(p->batting_ratings_overall.contact) + "," +
                          std::to_string(p->running_ratings.speed) + "," +
                          std::to_string(p->fielding_ratings.infield_range),
                      text)
                << id;
        }
        std::map<std::string, std::string> pool;
        for (const auto& [id, debutant] : debutants(1998))
            if (const PLAYER* p = db->find_player_by_historical_id(KWEL_STRING(id.c_str())))
                pool[id] = std::to_string(p->batting_ratings_overall.contact) + "," +
                           std::to_string(p->batting_ratings_talent.contact) + "," +
                           std::to_string(p->running_ratings.speed) + "," + std::to_string(p->position);
        return pool;
    };
    const auto imported = ratings_of_pool(false);
    // The same game again, made the same way.
    db->game_loaded = 0;
    // The first game goes away here. The ratings kept from it are plain strings, so they outlive
    // its players.
    reset_databases();
    reset_random_generator();
    // A new folder, so the second game does not meet the files of the first.
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(kwel_test::make_temp_folder("saved")));
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    db_new->historical_import_options.source_folder.set_from_absolute_path(sample_folder().c_str());
    db_new->historical_import_options.start_year = 1997;
    league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
    ASSERT_NE(league_id, 0) << error;
    db = db_new;
    db_new = nullptr;
    db->create_folder_tree();
    db->world->date.set_date(15, 10, 1997);
    league()->season_year = 1997;
    league()->league_state = 3;
    const auto rebuilt = ratings_of_pool(true);
    // Equal sizes come first, as the lookup by id below throws for a player the second pool does
    // not have.
    ASSERT_EQ(imported.size(), rebuilt.size());
    ASSERT_FALSE(imported.empty());
    int differ = 0;
    for (const auto& [id, text] : imported)
        differ += rebuilt.at(id) != text ? 1 : 0;
    // One changed player is enough: the rule may well give some of them the same numbers.
    EXPECT_GT(differ, 0);
}

TEST_F(HistoricalDraftPool, RookiesJoinTheClubOfTheirFirstStint)
{
    // Rookies join during their own season, so the league is moved from autumn 1997 to 1 March
    // 1998 before the import.
    db->world->date.set_date(1, 3, 1998);
    league()->season_year = 1998;
    league()->league_state = 0;
    const std::map<std::string, DEBUTANT> expected = debutants(1998);
    ASSERT_NE(import(HISTORICAL_IMPORT_ROOKIES, 1998), 0) << error;
    int32_t signed_up = 0, unplaced = 0;
    for (const auto& [id, debutant] : expected)
    {
        SCOPED_TRACE(id);
        const PLAYER* p = db->find_player_by_historical_id(KWEL_STRING(id.c_str()));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->draft_eligible, 0);
        EXPECT_EQ(p->date_of_birth.get_year(), debutant.birth_year) << "a 1998 rookie in 1998 keeps his year";
        // Tampa Bay and Arizona are not clubs of the 1997 league: their rookies stay free.
        if (debutant.first_stint == "TBA" || debutant.first_stint == "ARI" || debutant.first_stint == "MIL")
        {
            // Rookies of MIL are counted here too. For all of these the club is left unchecked,
            // after the tests of eligibility and birth year above.
            ++unplaced;
            continue;
        }
        const TEAM* club = db->get_team(p->team_id);
        ASSERT_NE(club, nullptr) << debutant.first_stint;
        // Clubs are matched by the team code of the databank, not by name.
        EXPECT_STREQ(club->historical_id.c_str(), debutant.first_stint.c_str());
        ++signed_up;
    }
    // Both counts must be above zero, or one of the two branches was never tried.
    EXPECT_GT(signed_up, 0);
    EXPECT_GT(unplaced, 0);
}

// Two ways to get 0 players: a year without debutants is normal and raises no alert, while a
// folder without the tables raises one. The quiet case has to run first, because the alert of the
// other stays pending.
TEST_F(HistoricalDraftPool, NobodyDebutingOrNoMasterFileMakesNobody)
{
    const int32_t before = db->players.count;
    EXPECT_EQ(import(HISTORICAL_IMPORT_DRAFT_POOL, 1950), 0);
    EXPECT_FALSE(is_pending_alert());
    const std::string empty = kwel_test::make_temp_folder("empty");
    db->historical_import_options.source_folder.set_from_absolute_path(empty.c_str());
    EXPECT_EQ(import(HISTORICAL_IMPORT_DRAFT_POOL, 1998), 0);
    EXPECT_TRUE(is_pending_alert());
    EXPECT_STREQ(get_pending_alert().text.c_str(),
                 "Could not find Historical Database! Please check your database path in the league options!");
    // Counted once at the end, this covers both imports.
    EXPECT_EQ(db->players.count, before);
}

TEST_F(HistoricalDraftPool, CopiesRegularPhotosOnlyAndPngFirst)
{
    const std::map<std::string, DEBUTANT> expected = debutants(1998);
    const fs::path photos = fs::path(paths.custom) / "photos";
    // The photos must be in place before the import, which is what copies them.
    fs::create_directories(photos);
    // Names of three debutants of the sample, as their photos are called.
    auto photo_of = [&](const std::string& id)
    {
        // A photo is named after first and last name in lower case with an underscore between, so
        // A and B give a_b. An id missing from the master table makes rows.at(0) throw.
        HISTORICAL_FILES files(sample_folder());
        std::vector<HISTORICAL_ROW> rows;
        files.read_rows(HISTORICAL_MASTER, [&id](const HISTORICAL_RECORD& r) { return r.field(1) == id; }, &rows);
        std::string name = std::string(rows.at(0).field(16)) + "_" + std::string(rows.at(0).field(17));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    // The first three debutants in id order, each with a different case: both formats, .jpg alone,
    // and a symbolic link.
    auto it = expected.begin();
    const std::string both = photo_of((it++)->first), jpg = photo_of((it++)->first), link = photo_of(it->first);
    kwel_test::write_file((photos / (both + ".png")).string(), "png");
    kwel_test::write_file((photos / (both + ".jpg")).string(), "jpg");
    kwel_test::write_file((photos / (jpg + ".jpg")).string(), "jpg only");
    // The link's target lies outside the photos folder, so copying through the link would bring a
    // foreign file into the game's images.
    const std::string secret = kwel_test::make_temp_folder("secret") + "/secret.txt";
    kwel_test::write_file(secret, "secret");
    fs::create_symlink(secret, photos / (link + ".png"));
    ASSERT_NE(import(HISTORICAL_IMPORT_DRAFT_POOL, 1998), 0) << error;
    // The files differ in content, so reading a copy back shows which source it came from.
    const fs::path images = db->html_images_folder->path_text();
    EXPECT_EQ(kwel_test::read_file((images / (both + ".png")).string()), "png");
    EXPECT_FALSE(fs::exists(images / (both + ".jpg"))) << ".png comes first";
    EXPECT_EQ(kwel_test::read_file((images / (jpg + ".jpg")).string()), "jpg only");
    // symlink_status looks at the link itself and not at its target, so a link copied as a link
    // would be found as well.
    EXPECT_FALSE(fs::exists(fs::symlink_status(images / (link + ".png")))) << "a link is never copied";
}

TEST_F(HistoricalDraftPool, ALeagueTakingRealRookiesFillsItsPoolFromTheFolder)
{
    // With the readers installed, create_draft_pool can take its players from the folder; this
    // test never calls the importer itself.
    install_era_file_readers(true);
    LEAGUE* l = league();
    l->rules_historical_import_rookies = true;
    // The pool is that of the year after historical_year: 1997 brings the debutants of 1998.
    l->historical_year = 1997;
    const int32_t before = db->players.count;
    l->create_draft_pool();
    const int32_t real = static_cast<int32_t>(debutants(1998).size());
    // New players are added at the end of the list, so those from index before onwards are the
    // pool.
    EXPECT_EQ(db->players.count, before + real) << "the debutants of 1998 and no made-up prospect";
    for (int32_t i = before; i < db->players.count; ++i)
        EXPECT_NE(static_cast<PLAYER*>(db->players.items[i])->historical_id.length(), 0) << i;
    // A season nobody debuted in: fictional prospects.
    l->historical_year = 1960;
    const int32_t again = db->players.count;
    l->create_draft_pool();
    EXPECT_GT(db->players.count, again);
    // A made-up prospect has no historical id. The last player in the list is one of those just
    // added, as the count has grown.
    EXPECT_EQ(static_cast<PLAYER*>(db->players.items[db->players.count - 1])->historical_id.length(), 0);
}
} // namespace historical_draft_pool_test
