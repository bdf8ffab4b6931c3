// Damaged schedule files: an exported schedule and a hand-written one mutated at random
// (the save fuzzer's mutations, and long runs and numbers at the edges of their types)
// must import or be refused within a second, without undefined behaviour. A refused file
// leaves the league's games as they were; an imported one leaves only games between
// the league's own clubs, each with the id of its slot. The inputs that once went wrong
// are kept in fuzz_corpus/ as "<seed file>--<what>" and replayed here.
//
// KWEL_FUZZ_RUNS sets the mutations per seed (default a few, with a fixed seed); with
// KWEL_FUZZ_OUT set to a folder, each input is written there before it is read.
#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "season/engine/schedule_export.h"
#include "season/engine/schedule_importer.h"
#include "tests/common/fuzz_mutator.h"
#include "tests/common/test_support.h"
#include "tests/season/engine/schedule_league_fixture.h"

using namespace schedule_fixture;

namespace
{
using kwel_fuzz::Bytes;

constexpr int64_t time_limit_milliseconds = 1000;

int64_t thread_cpu_milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Every kind of entry a file may hold: start rules, an all-star day and game, spring,
// playoff and regular games.
const char* const written_schedule =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<SCHEDULE type=\"CODE\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"10\" start_day=\"7\" "
    "start_month=\"4\" start_day_of_week=\"3\" allstar_game_day=\"5\">\n<GAMES>\n"
    "<GAME day=\"1\" time=\"1305\" away=\"1\" home=\"2\" />\n"
    "<GAME day=\"2\" time=\"1905\" away=\"3\" home=\"4\" type=\"2\" />\n"
    "<GAME day=\"5\" away=\"0\" home=\"0\" type=\"4\" />\n"
    "<GAME day=\"9\" time=\"705\" away=\"8\" home=\"5\" type=\"3\" />\n"
    "</GAMES>\n</SCHEDULE>\n";

Bytes as_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
} // namespace

class ScheduleFilesFuzz : public ScheduleLeague
{
  protected:
    std::map<std::string, Bytes> seeds;

    void SetUp() override
    {
        ScheduleLeague::SetUp();
        build({{3, 2}, {3}}, 10);
        league->allstar_game = true;
        ASSERT_TRUE(db->world->generate_schedule(LEAGUE_ID, 10, league->start_date, 2, true, false, 0, false));
        FOLDER folder = schedules_folder();
        ASSERT_TRUE(export_schedule(LEAGUE_ID, &folder, "exported.lsdl"));
        seeds["exported.lsdl"] = as_bytes(kwel_test::read_file(schedules_path() + "/exported.lsdl"));
        std::string written = written_schedule;
        written.replace(written.find("CODE"), 4, league->get_schedule_file_code(-1).c_str());
        seeds["written.lsdl"] = as_bytes(written);
        hooks.errors.clear();
    }

    // Imports the bytes for the whole league and for its first sub-league, checking
    // what each leaves; the milliseconds the two took.
    int64_t import_checked(const Bytes& bytes, const std::string& what)
    {
        write_schedule("fuzzed.lsdl", std::string(bytes.begin(), bytes.end()));
        std::set<int32_t> clubs;
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]))
                clubs.insert(team->team_id);
        int64_t milliseconds = 0;
        for (int16_t scope : {int16_t(-1), int16_t(0)})
        {
            const auto before = game_keys();
            // The thread's own processor time: a busy machine stretches the wall clock, not
            // the work an import does.
            const int64_t started = thread_cpu_milliseconds();
            SCHEDULE_IMPORTER importer(LEAGUE_ID, scope, schedules_folder(), "fuzzed.lsdl");
            const bool imported = importer.import();
            milliseconds += thread_cpu_milliseconds() - started;
            if (!imported)
            {
                EXPECT_EQ(game_keys(), before) << what << " (scope " << scope << ")";
            }
            const PTRARRAY& list = db->world->scheduled_games;
            for (int32_t i = 0; i < list.count; ++i)
            {
                const auto* game = static_cast<const SCHEDULED_GAME*>(list.items[i]);
                EXPECT_NE(game, nullptr) << what;
                if (game == nullptr)
                    continue;
                EXPECT_EQ(game->game_id, i + 1) << what;
                if (!game->deleted)
                {
                    EXPECT_TRUE(clubs.count(game->home_team) == 1 && clubs.count(game->away_team) == 1) << what;
                }
            }
        }
        return milliseconds;
    }
};

TEST_F(ScheduleFilesFuzz, MutatedSchedulesImportOrAreRefusedInBoundedTime)
{
    const int32_t runs = kwel_fuzz::fuzz_runs(20);
    const char* out = std::getenv("KWEL_FUZZ_OUT");
    std::mt19937 random(kwel_fuzz::fuzz_seed(57u));
    for (const auto& [name, original] : seeds)
        for (int32_t run = 0; run < runs; ++run)
        {
            const Bytes bytes = kwel_fuzz::mutate(original, random, true);
            if (out != nullptr)
                kwel_test::write_file(std::string(out) + "/current." + name, std::string(bytes.begin(), bytes.end()));
            const std::string what = name + " run " + std::to_string(run);
            const int64_t milliseconds = import_checked(bytes, what);
            EXPECT_LT(milliseconds, time_limit_milliseconds) << what;
            if (out != nullptr && milliseconds >= time_limit_milliseconds)
                kwel_test::write_file(std::string(out) + "/" + name + "--found" + std::to_string(run),
                                      std::string(bytes.begin(), bytes.end()));
        }
}

TEST_F(ScheduleFilesFuzz, CorpusInputsImportOrAreRefusedInBoundedTime)
{
    int32_t replayed = 0;
    for (const auto& [name, path] :
         kwel_fuzz::list_corpus(kwel_test::source_folder() + "/tests/season/engine/fuzz_corpus"))
    {
        ASSERT_EQ(seeds.count(name), 1u) << path;
        EXPECT_LT(import_checked(as_bytes(kwel_test::read_file(path)), path), time_limit_milliseconds) << path;
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
