// The ballpark sound through a recording sink: the banks its folder sorts into, what a
// cue plays and when it does not, the switch, the name cues, and a watched game that
// starts the crowd loops with it, follows the crowd's level and stops every channel at
// its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/sound.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_sound.h"
#include "tests/sim/engine/game_fixture.h"
#include "tests/text/english_xml_lint.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace
{
struct RECORDING_SINK final : GAME_SOUND_SINK
{
    std::vector<std::string> calls;
    std::set<int32_t> busy;
    void play(int32_t channel, const FOLDER&, const char* file, int32_t volume, bool loop) override
    {
        calls.push_back("play " + std::to_string(channel) + " " + file + " " + std::to_string(volume) +
                        (loop ? " loop" : ""));
    }
    bool is_playing(int32_t channel) override { return busy.count(channel) != 0; }
    void set_volume(int32_t channel, int32_t volume) override
    {
        calls.push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
    }
    void stop(int32_t channel) override { calls.push_back("stop " + std::to_string(channel)); }
};

class GameSound : public testing::Test
{
  protected:
    void SetUp() override
    {
        folder_path = kwel_test::make_temp_folder("sounds");
        for (const char* name : {"cheer_light_out.wav", "Cheer_light.wav", "crowd1.wav", "crowd2.wav", "hit_normal_1.wav",
                                 "announcer_smith.wav", "announcer_jones.wav"})
            kwel_test::write_file(folder_path + "/" + name, "RIFF");
        folder.set_from_absolute_path(folder_path.c_str());
        sound = std::make_unique<GAME_SOUND>(&sink, folder);
    }
    void TearDown() override { game_sound_enabled = true; }

    std::string folder_path;
    FOLDER folder;
    RECORDING_SINK sink;
    std::unique_ptr<GAME_SOUND> sound;
};

TEST_F(GameSound, TheFolderIsSortedByTheFirstWordOfTheTable)
{
    EXPECT_EQ(sound->get_bank(3), std::vector<std::string>{"cheer_light_out.wav"});
    EXPECT_EQ(sound->get_bank(9), std::vector<std::string>{"hit_normal_1.wav"});
    // The test is case-sensitive, and the crowd loops are in no bank.
    std::vector<std::string> named = sound->get_bank(13);
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"Cheer_light.wav", "announcer_jones.wav", "announcer_smith.wav"}));
    EXPECT_TRUE(sound->get_bank(14).empty());
}

TEST_F(GameSound, ACuePlaysItsBankOnItsChannelUnlessTheChannelIsBusy)
{
    sound->play_sound(9, 70, false);
    sound->play_sound(14, 70, false); // an empty bank plays nothing
    sound->play_sound(1, 150, true);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"play 9 hit_normal_1.wav 70", "play 1 crowd1.wav 100 loop"}));
    sink.calls.clear();
    sink.busy.insert(9);
    sound->play_sound(9, 70, false);
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(GameSound, TheSwitchSilencesPlaysAndVolumesButNotStopping)
{
    game_sound_enabled = false;
    sound->play_sound(9, 70, false);
    sound->play_named_sound("smith", false);
    sound->set_volume(1, 50);
    EXPECT_TRUE(sink.calls.empty());
    sound->stop_all();
    ASSERT_EQ(sink.calls.size(), 17u);
    EXPECT_EQ(sink.calls.front(), "stop 1");
    EXPECT_EQ(sink.calls.back(), "stop 17");
}

TEST_F(GameSound, NameCuesPlayOnTheirChannelAndNeverACrowdLoop)
{
    sink.busy.insert(13);
    sound->play_named_sound("smith", false); // replaces what the channel plays
    sound->play_named_sound("nobody", false);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"play 13 announcer_smith.wav 90"});
    sink.calls.clear();
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        seed_random_generator(seed);
        sound->play_named_sound("", true);
    }
    for (const std::string& call : sink.calls)
        EXPECT_EQ(call.find("crowd"), std::string::npos) << call;
    EXPECT_EQ(sink.calls.size(), 60u);
}

TEST_F(GameSound, ALinesCuesPlayAsTheLineIsShown)
{
    PTRARRAY cues;
    auto* hit = new GAME_PBP_SOUND();
    hit->category = GAME_SOUND_HIT_NORMAL;
    hit->volume = 66;
    auto* excitement = new GAME_PBP_SOUND(); // carries excitement only
    auto* name = new GAME_PBP_SOUND();
    name->category = GAME_SOUND_OTHER;
    name->named = 1;
    name->name.assign("jones");
    for (GAME_PBP_SOUND* cue : {hit, excitement, name})
        cues.add(cue);
    for (int32_t i = 0; i < cues.count; ++i)
        sound->play_cue(*static_cast<GAME_PBP_SOUND*>(cues.items[i]));
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"play 9 hit_normal_1.wav 66", "play 13 announcer_jones.wav 90"}));
    GAME_PBP::delete_sound_cues(cues);
}

class WatchedGameSound : public game_fixture::GameFixture
{
};

TEST_F(WatchedGameSound, AWatchedGameStartsFollowsAndStopsTheCrowd)
{
    const std::string path = kwel_test::make_temp_folder("sounds");
    kwel_test::write_file(path + "/crowd1.wav", "RIFF");
    FOLDER sounds;
    sounds.set_from_absolute_path(path.c_str());
    RECORDING_SINK sink;
    GAME_SOUND sound(&sink, sounds);
    ballpark_sound = &sound;
    options.auto_play = 0;
    {
        auto game = make_game();
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
        const int32_t level = game->crowd_level;
        ASSERT_GE(sink.calls.size(), 2u);
        EXPECT_EQ(sink.calls[0], "play 1 crowd1.wav " + std::to_string(level) + " loop");
        EXPECT_EQ(sink.calls[1], "play 2 crowd2.wav " + std::to_string(std::max(level - 20, 0)) + " loop");
        sink.calls.clear();
        game->crowd_level = 61;
        game->update_crowd_volume();
        EXPECT_EQ(sink.calls, (std::vector<std::string>{"volume 1 61", "volume 2 41"}));
        sink.calls.clear();
        for (int32_t pitch = 0; !game->game_over && pitch < 3000; ++pitch)
            game->step(0);
        sink.calls.clear();
        game->finish_game();
        ASSERT_GE(sink.calls.size(), 17u);
        EXPECT_EQ(sink.calls.front(), "stop 1");
    }
    ballpark_sound = nullptr;
}

// The program's own sound on ALSA's null device: a watched game told with the shipped
// texts plays every cue of every line through the real mixer and the shipped sounds, and
// ends its crowd; nothing is reported, and the mixer stops with the sound.
TEST_F(WatchedGameSound, AWatchedGamePlaysEveryCueOnTheNullDevice)
{
    RECORDING_HOOKS hooks;
    set_sound_device_name("null");
    const std::string custom = kwel_test::make_temp_folder("sound_custom");
    std::filesystem::create_directory_symlink(kwel_test::source_folder() + "/data/sounds", custom + "/sounds");
    FOLDER custom_folder;
    custom_folder.set_from_absolute_path(custom.c_str());
    set_path_variable("$MYCUSTDATA", custom_folder);
    english_xml_lint::load_shipped_file(custom);
    int32_t cues = 0;
    {
        GAME_SOUND sound;
        sound.load_custom_data_sounds();
        ASSERT_TRUE(is_sound_device_open()) << "ALSA's null device did not open";
        ASSERT_FALSE(sound.get_bank(GAME_SOUND_HIT_NORMAL).empty());
        ballpark_sound = &sound;
        options.auto_play = 0;
        {
            auto game = make_game();
            ASSERT_TRUE(game->prepare_game());
            game->start_game();
            for (int32_t pitch = 0; !game->game_over && pitch < 3000; ++pitch)
            {
                for (int32_t phase = 1; phase <= 6 && !game->game_over; ++phase)
                    game->step(phase);
                for (int32_t i = 0; i < game->pbp_lines.count; ++i)
                {
                    const auto* line = static_cast<GAME_PBP*>(game->pbp_lines.items[i]);
                    for (int32_t c = 0; c < line->sound_cues.count; ++c)
                        sound.play_cue(*static_cast<GAME_PBP_SOUND*>(line->sound_cues.items[c]));
                    cues += line->sound_cues.count;
                }
                game->clear_pbp_lists();
            }
            game->finish_game();
        }
        ballpark_sound = nullptr;
    }
    EXPECT_FALSE(is_sound_device_open()) << "the mixer outlived the sound";
    EXPECT_GT(cues, 300);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    reset_text_engine();
    remove_path_variable("$MYCUSTDATA");
    set_sound_device_name(nullptr);
}
} // namespace
