// The files a finished game leaves: its game log (log_<id>.txt in the league text
// folder) and, by the world's box-score setting, its box-score page through the report
// code's hook; and the plain description of a batted ball.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sim/playbyplay/game_box_score_hooks.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/playbyplay/game_commentary_fixture.h"
#include "tests/sim/engine/game_fixture.h"
#include "tests/util/fake_open_game.h"
#include "util/kept_game_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace game_log_file_test
{
using namespace game_fixture;

// Records the pages asked for instead of writing them.
class RECORDING_BOX_SCORES final : public GAME_BOX_SCORE_HOOKS
{
  public:
    std::vector<std::string> files;
    std::vector<std::string> folders;
    void write_box_score_page(GAME* game, const char* file_name, const FOLDER& folder) override
    {
        EXPECT_NE(game, nullptr);
        files.emplace_back(file_name);
        folders.emplace_back(folder.get_path(""));
    }
};

class GameFiles : public GameFixture
{
  public:
    FAKE_OPEN_GAME open_game{"logs"};
    RECORDING_BOX_SCORES box_scores;
    GAME_BOX_SCORE_HOOKS* box_scores_before = nullptr;

    std::string log_path() const
    {
        return open_game.path("news/txt/leagues/log_" + std::to_string(scheduled->game_id) + ".txt");
    }
    // The log as its readers get it; the stored file is compressed.
    bool log_kept() const
    {
        return std::filesystem::exists(log_path() + ".gz") && !std::filesystem::exists(log_path());
    }
    std::string read_log() const
    {
        FOLDER folder;
        folder.set_from_absolute_path(open_game.path("news/txt/leagues").c_str());
        std::string text;
        EXPECT_TRUE(read_kept_file(folder, ("log_" + std::to_string(scheduled->game_id) + ".txt").c_str(), &text));
        return text;
    }

    static void add_lines(GAME& game, const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            game.scoring_log.add("", 0, line.c_str(), static_cast<int32_t>(line.size()));
    }

    TEAM* add_other_team(const char* name)
    {
        TEAM* team = new TEAM(name, "OTH", name);
        database->add_team(team, false);
        team->league_id = 1;
        return team;
    }

    void set_box_scores(uint8_t setting) { database->world->box_scores_from = setting; }

  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        box_scores_before = install_game_box_score_hooks(&box_scores);
    }

    void TearDown() override
    {
        install_game_box_score_hooks(box_scores_before);
        GameFixture::TearDown();
    }
};

// Empty lines are skipped, every other line ends in one newline, a line of 4,000
// characters stays whole, and a second write replaces the first with the same bytes.
TEST_F(GameFiles, GameLogIsWrittenWholeAndTheSameTwice)
{
    std::unique_ptr<GAME> game = make_game();
    const std::string long_line = "[%N]\t" + std::string(4000, 'z');
    add_lines(*game, {"[%T]\tTop of the 1st", "", "[%N]\t0-0: Ball", long_line});
    game->write_game_log();
    const std::string first = read_log();
    EXPECT_EQ(first, "[%T]\tTop of the 1st\n[%N]\t0-0: Ball\n" + long_line + "\n");
    game->write_game_log();
    EXPECT_EQ(read_log(), first);
    EXPECT_EQ(game->scoring_log.get_line_count(), 3); // the lines stay for the game's own write
}

// A log with one character past ASCII, or one escape of a run, anywhere in it (the
// first bytes, the ends of the wide steps the log is read in, the last bytes; in a long
// log of repeated lines, where its packing copies most bytes from earlier ones) is
// written in its UTF-8 form; a log of ASCII alone as it stands.
TEST_F(GameFiles, GameLogWithAnyCharacterPastAsciiIsWrittenAsUtf8)
{
    std::unique_ptr<GAME> game = make_game();
    std::string repeated;
    for (int32_t n = 0; repeated.size() < 3000; ++n)
        repeated += "[%N]\t" + std::to_string(n % 4) + "-" + std::to_string(n % 3) + ": Ball, " +
                    std::string(static_cast<size_t>(n % 7), 'b') + "\n";
    repeated.pop_back();
    const size_t long_length = repeated.size();
    const struct
    {
        std::string ascii;
        std::vector<size_t> places;
    } logs[] = {
        {std::string(150, 'a'), {0, 63, 64, 127, 128, 143, 144, 149}},
        {repeated, {0, 1000, long_length - 300, long_length - 200, long_length - 9, long_length - 1}},
    };
    for (const auto& log : logs)
    {
        game->scoring_log.delete_all();
        add_lines(*game, {log.ascii});
        game->write_game_log();
        EXPECT_EQ(read_log(), log.ascii + "\n");
        for (const char marker : {static_cast<char>(0xE9), TEXT_ESCAPE_RUN})
            for (const size_t at : log.places)
            {
                SCOPED_TRACE(std::to_string(static_cast<unsigned char>(marker)) + " at " + std::to_string(at) +
                             " of " + std::to_string(log.ascii.size()));
                std::string line = log.ascii;
                line[at] = marker;
                const std::string utf8 = convert_internal_to_utf8((line + "\n").c_str());
                ASSERT_NE(utf8, line + "\n");
                game->scoring_log.delete_all();
                add_lines(*game, {line});
                game->write_game_log();
                EXPECT_EQ(read_log(), utf8);
            }
    }
}

TEST_F(GameFiles, NoGameLogWithoutAnOpenGame)
{
    std::unique_ptr<GAME> game = make_game();
    add_lines(*game, {"[%N]\t0-0: Ball"});
    open_game.open = false;
    game->write_game_log();
    EXPECT_FALSE(std::filesystem::exists(log_path()));
    EXPECT_FALSE(log_kept());
}

// A played game that keeps a log leaves it; one that keeps none leaves nothing.
TEST_F(GameFiles, PlayedGamesLeaveTheirLogByTheSetting)
{
    make_league_average(*this);
    league->rules_active_roster_limit = 26;
    for (const uint8_t setting : {uint8_t{4}, uint8_t{0}})
    {
        SCOPED_TRACE(static_cast<int>(setting));
        database->world->game_logs_from = setting;
        unplay_scheduled_game();
        seed_random_generator(3);
        play_scheduled_game(scheduled);
        const bool written = log_kept();
        EXPECT_EQ(written, setting == 0);
        if (written)
        {
            const std::string text = read_log();
            EXPECT_EQ(text.rfind("[%T]\tTop of the 1st", 0), 0U);
            EXPECT_NE(text.find("[%T]\tGame Over ... "), std::string::npos);
            EXPECT_EQ(text.back(), '\n');
        }
    }
}

struct BOX_SCORE_CASE
{
    const char* name;
    std::function<void(GameFiles&)> arrange;
    bool written;
};

class BoxScores : public GameFiles, public ::testing::WithParamInterface<BOX_SCORE_CASE>
{
};

// Each row of the world's "Save Box Scores from..." setting, with the games it names and
// the ones it leaves out; all-star and watched games always keep their page.
const BOX_SCORE_CASE box_score_cases[] = {
    {"AllLeagues", [](GameFiles& t) { t.set_box_scores(0); }, true},
    {"HumanLeaguesWithAHumanTeamInTheLeague",
     [](GameFiles& t) {
         t.set_box_scores(1);
         t.add_other_team("Other")->human_team = 1;
     },
     true},
    {"HumanLeaguesWithoutOne", [](GameFiles& t) { t.set_box_scores(1); }, false},
    {"HumanOrganisationsWithAHumanParent",
     [](GameFiles& t) {
         t.set_box_scores(2);
         TEAM* parent = t.add_other_team("Parent");
         parent->human_team = 1;
         t.teams[0]->parent_team_id = parent->team_id;
     },
     true},
    {"HumanOrganisationsWithAComputerParent",
     [](GameFiles& t) {
         t.set_box_scores(2);
         t.teams[1]->parent_team_id = t.add_other_team("Parent")->team_id;
     },
     false},
    {"HumanTeamsWithAHumanTeam",
     [](GameFiles& t) {
         t.set_box_scores(3);
         t.teams[1]->human_team = 1;
     },
     true},
    // Another team of the league is human, neither of these two.
    {"HumanTeamsWithoutOne",
     [](GameFiles& t) {
         t.set_box_scores(3);
         t.add_other_team("Other")->human_team = 1;
     },
     false},
    {"NoneAtAll",
     [](GameFiles& t) {
         t.set_box_scores(4);
         t.teams[0]->human_team = 1;
     },
     false},
    {"NoneButAnAllStarGame",
     [](GameFiles& t) {
         t.set_box_scores(4);
         t.scheduled->game_type = GAME_TYPE_ALL_STAR;
     },
     true},
    {"NoneButAWatchedGame",
     [](GameFiles& t) {
         t.set_box_scores(7);
         t.options.auto_play = 0;
     },
     true},
    {"HumanTeamsButAWatchedGame",
     [](GameFiles& t) {
         t.set_box_scores(3);
         t.options.auto_play = 0;
     },
     true},
};

TEST_P(BoxScores, FinishedGamesWriteThePagesTheSettingNames)
{
    const BOX_SCORE_CASE& c = GetParam();
    c.arrange(*this);
    std::unique_ptr<GAME> game = make_game();
    game->finish_game();
    if (!c.written)
    {
        EXPECT_TRUE(box_scores.files.empty());
        return;
    }
    ASSERT_EQ(box_scores.files, (std::vector<std::string>{"game_box_" + std::to_string(scheduled->game_id) + ".html"}));
    EXPECT_EQ(std::filesystem::path(box_scores.folders[0]).lexically_normal(),
              std::filesystem::path(open_game.path("news/html/box_scores/")).lexically_normal());
}

INSTANTIATE_TEST_SUITE_P(Settings, BoxScores, ::testing::ValuesIn(box_score_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFiles, NoBoxScoreWithoutAnOpenGame)
{
    std::unique_ptr<GAME> game = make_game();
    open_game.open = false;
    game->write_box_score();
    EXPECT_TRUE(box_scores.files.empty());
}

// The batted ball in words: a deep fly to the center fielder, then a ground ball without
// a direction and a location past the ones a ball in play can take.
TEST_F(GameFiles, BattedBallDescription)
{
    std::unique_ptr<GAME> game = make_game();
    game->auto_play = 0;
    auto told = [&game] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            out.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        game->clear_pbp_lists();
        return out;
    };
    game->fielder = 8;
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->hit_location = HL_89XD;
    game->ball_speed = 1;
    game->ball_depth = 3;
    game->range_class = 4;
    game->pa_outcome = game->drawn_pa_outcome = PA_AIR_OUT;
    game->write_debug_play_description();
    EXPECT_EQ(told(), (std::vector<std::string>{"Fielded by CF...", "Balltype: Flyball...", "Ball Location: 89XD...",
                                                "Ball Speed: Normal...", "Flyball Depth: Deep...",
                                                "Ball Difficulty: Very Hard..."}));

    game->fielder = 0;
    game->ball_type = BALL_TYPE_GROUND_BALL;
    game->hit_location = HL_W_L;
    game->ball_speed = 5;
    game->infield_lane = 0;
    game->infield_depth = 1;
    game->range_class = 0;
    game->drawn_pa_outcome = PA_SINGLE;
    game->write_debug_play_description();
    EXPECT_EQ(told(), (std::vector<std::string>{"Fielded by NO ONE :(...", "Balltype: Groundball...",
                                                "Ball Location: UNKNOWN...", "Ball Speed: UNKNOWN...",
                                                "Groundball Direction: UNKNOWN...", "Groundball Depth: Short...",
                                                "Ball Difficulty: Very Easy...",
                                                "Play has been changed by defense!"}));
}
} // namespace game_log_file_test
