// A game with play-by-play records a snapshot of every pitch step and one of its end,
// stores replay_<id>.rpl when the game object goes (has_replay only once the file is
// whole), and saves under a name the user typed only when the name is a safe one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "platform/folder.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace
{
using namespace game_fixture;

REPLAY_WRITE_STEP failing_step = REPLAY_WRITE_OPEN;
bool fail_at_step(REPLAY_WRITE_STEP step) { return step == failing_step; }

class GameReplayRecording : public GameFixture
{
  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        make_league_average(*this);
        league->rules_active_roster_limit = 26;
        park->set_default_geometry(false);
        dir = kwel_test::make_temp_folder("replays");
        database->replays_folder = new FOLDER(kwel_test::folder_at(dir));
        seed_random_generator(11);
    }
    void TearDown() override
    {
        install_replay_write_fault(nullptr);
        GameFixture::TearDown();
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::string automatic_name() const { return get_replay_file_name(scheduled->game_id).c_str(); }

    // Plays the game out with play-by-play; answers the pitch steps it took.
    int32_t play_out(GAME& game)
    {
        EXPECT_TRUE(game.prepare_game());
        game.start_game();
        game.pbp_on = 1;
        int32_t steps = 0;
        while (!game.game_over && steps < 3000)
        {
            game.step(0);
            ++steps;
        }
        return steps;
    }

    std::string dir;
};

TEST_F(GameReplayRecording, EveryPitchStepAndTheEndAreRecordedAndStoredWhenTheGameGoes)
{
    {
        GAME game(scheduled, &options);
        const int32_t steps = play_out(game);
        ASSERT_TRUE(game.game_over);
        ASSERT_NE(game.replay, nullptr);
        EXPECT_EQ(game.replay->entries.count, steps + 1);
        EXPECT_EQ(game.replay->game_id, scheduled->game_id);
        EXPECT_NE(std::string(game.replay->title.c_str()).find(", "), std::string::npos);
        EXPECT_NE(std::string(game.replay->title.c_str()).find(" vs. "), std::string::npos);
        // The last snapshot shows the final score.
        const GAME_REPLAY_ENTRY* last = game.replay->get_entry(game.replay->entries.count - 1);
        EXPECT_EQ(last->runs[0], scheduled->runs0);
        EXPECT_EQ(last->runs[1], scheduled->runs1);
        int32_t lines = 0;
        for (int32_t i = 0; i < game.replay->entries.count; ++i)
            lines += game.replay->get_entry(i)->lines.count;
        // Without a text file only the narrators' fixed lines are made, and each is kept.
        EXPECT_GT(lines, 0);
        game.finish_game();
        EXPECT_EQ(scheduled->has_replay, 0);
    }
    EXPECT_EQ(scheduled->has_replay, 1);
    std::unique_ptr<GAME_REPLAY> read(read_replay_file(*database->replays_folder, automatic_name().c_str()));
    ASSERT_NE(read, nullptr);
    EXPECT_GT(read->entries.count, 50);
}

// A game nobody watches drops its lines after every step, so its replay takes them over:
// each entry owns its own lines, a named cue is kept as a plain cue of its category, and
// the game-over entry, recorded in the same step as the last pitch's, shows that pitch's
// lines again before its own, as a copy of the lines then waiting would.
TEST_F(GameReplayRecording, AGameNobodyWatchesHandsItsLinesToItsReplay)
{
    GAME game(scheduled, &options);
    ASSERT_EQ(game.auto_play, 1);
    play_out(game);
    ASSERT_TRUE(game.game_over);
    ASSERT_NE(game.replay, nullptr);
    EXPECT_EQ(game.pbp_lines.count, 0);
    const int32_t n = game.replay->entries.count;
    ASSERT_GE(n, 2);
    std::set<const void*> owned;
    int32_t cues = 0;
    for (int32_t i = 0; i < n; ++i)
    {
        const GAME_REPLAY_ENTRY* entry = game.replay->get_entry(i);
        for (int32_t l = 0; l < entry->lines.count; ++l)
        {
            const GAME_PBP* line = entry->get_line(l);
            EXPECT_TRUE(owned.insert(line).second) << "entry " << i << " line " << l;
            for (int32_t c = 0; c < line->sound_cues.count; ++c, ++cues)
            {
                const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
                EXPECT_TRUE(owned.insert(cue).second);
                EXPECT_EQ(cue->named, 0);
                EXPECT_FALSE(cue->name.has_buffer());
            }
        }
    }
    EXPECT_GT(cues, 0);
    const GAME_REPLAY_ENTRY* pitch = game.replay->get_entry(n - 2);
    const GAME_REPLAY_ENTRY* over = game.replay->get_entry(n - 1);
    ASSERT_GT(pitch->lines.count, 0);
    ASSERT_GE(over->lines.count, pitch->lines.count);
    for (int32_t l = 0; l < pitch->lines.count; ++l)
    {
        EXPECT_STREQ(over->get_line(l)->text.c_str(), pitch->get_line(l)->text.c_str());
        EXPECT_EQ(over->get_line(l)->sound_cues.count, pitch->get_line(l)->sound_cues.count);
    }
}

// A lineup entry that comes to name nobody the game knows shows an empty place from then
// on, however long the recording remembered the player who stood there before.
TEST_F(GameReplayRecording, ALineupPlaceNamingNobodyIsRecordedEmpty)
{
    GAME game(scheduled, &options);
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    game.pbp_on = 1;
    TEAM* batting = game.teams[game.batting_side == 1 ? 1 : 0];
    ASSERT_NE(batting, nullptr);
    const int32_t known = batting->game_lineup[0].player_id;
    ASSERT_NE(known, 0);
    game.record_replay_entry();
    batting->game_lineup[0].player_id = 987654321;
    game.record_replay_entry();
    game.record_replay_entry();
    ASSERT_EQ(game.replay->entries.count, 3);
    EXPECT_EQ(game.replay->get_entry(0)->batter_ids[0], known);
    for (int32_t i = 1; i < 3; ++i)
    {
        EXPECT_EQ(game.replay->get_entry(i)->batter_ids[0], 0) << i;
        EXPECT_EQ(game.replay->get_entry(i)->batter_positions[0], 0) << i;
    }
    batting->game_lineup[0].player_id = known;
    game.record_replay_entry();
    EXPECT_EQ(game.replay->get_entry(3)->batter_ids[0], known);
}

TEST_F(GameReplayRecording, AFailedStoreLeavesNoFileAndNoReplayOffered)
{
    for (REPLAY_WRITE_STEP step : {REPLAY_WRITE_OPEN, REPLAY_WRITE_DATA, REPLAY_WRITE_RENAME})
    {
        SCOPED_TRACE(static_cast<int>(step));
        scheduled->has_replay = 1;
        {
            GAME game(scheduled, &options);
            game.record_replay_entry();
            failing_step = step;
            install_replay_write_fault(fail_at_step);
        }
        install_replay_write_fault(nullptr);
        EXPECT_EQ(scheduled->has_replay, 0);
        EXPECT_FALSE(std::filesystem::exists(path(automatic_name())));
    }
}

TEST_F(GameReplayRecording, AGameNeverStartedStoresNoReplay)
{
    {
        GAME game(scheduled, &options);
    }
    EXPECT_FALSE(std::filesystem::exists(path(automatic_name())));
    EXPECT_EQ(scheduled->has_replay, 0);
}

TEST_F(GameReplayRecording, SavingUnderATypedName)
{
    GAME game(scheduled, &options);
    EXPECT_FALSE(game.save_replay_as(KWEL_STRING("first"), true)) << "no replay recorded yet";
    EXPECT_FALSE(std::filesystem::exists(path("first.rpl")));
    game.record_replay_entry();

    ASSERT_TRUE(game.save_replay_as(KWEL_STRING("first"), false));
    ASSERT_TRUE(std::filesystem::exists(path("first.rpl")));
    kwel_test::write_file(path("mine.rpl"), "my own file");
    EXPECT_FALSE(game.save_replay_as(KWEL_STRING("mine"), false));
    EXPECT_EQ(kwel_test::read_file(path("mine.rpl")), "my own file");
    // A failed write over it keeps the user's file.
    failing_step = REPLAY_WRITE_DATA;
    install_replay_write_fault(fail_at_step);
    EXPECT_FALSE(game.save_replay_as(KWEL_STRING("mine"), true));
    install_replay_write_fault(nullptr);
    EXPECT_EQ(kwel_test::read_file(path("mine.rpl")), "my own file");
    EXPECT_TRUE(game.save_replay_as(KWEL_STRING("mine"), true));
    std::unique_ptr<GAME_REPLAY> read(read_replay_file(*database->replays_folder, "mine.rpl"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->entries.count, 1);

    const std::string hostile[] = {"../x", "a/b", ".x", "", std::string("a\x01") + "b"};
    for (const std::string& name : hostile)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game.save_replay_as(KWEL_STRING(name.c_str()), true));
    }
    // Nothing but the two good names was written, inside the folder or beside it.
    int32_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        ++files;
        EXPECT_TRUE(entry.path().filename() == "first.rpl" || entry.path().filename() == "mine.rpl")
            << entry.path();
    }
    EXPECT_EQ(files, 2);
    EXPECT_FALSE(std::filesystem::exists(dir + "/../x.rpl"));
}
} // namespace
