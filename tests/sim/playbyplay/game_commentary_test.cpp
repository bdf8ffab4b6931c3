// The commentary emitter: how a text becomes display lines, which line takes the queued
// cues, which games get no lines, and the in-game log in the open game's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "tests/sim/playbyplay/game_commentary_fixture.h"

namespace game_commentary_test
{
using LINES = std::vector<std::string>;
using CUES = std::vector<std::vector<int32_t>>; // categories of each line's cues

using game_fixture::read_whole_file;

class Commentary : public game_fixture::CommentaryFixture
{
  protected:
    void queue_cues(const std::vector<int32_t>& categories)
    {
        for (int32_t category : categories)
        {
            auto* cue = new GAME_PBP_SOUND();
            cue->category = category;
            game->pending_cues.add(cue);
        }
    }

    LINES line_texts() const
    {
        LINES texts;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            texts.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return texts;
    }

    CUES line_cues() const
    {
        CUES cues;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
        {
            const PTRARRAY& list = static_cast<GAME_PBP*>(game->pbp_lines.items[i])->sound_cues;
            std::vector<int32_t> categories;
            for (int32_t j = 0; j < list.count; ++j)
                categories.push_back(static_cast<GAME_PBP_SOUND*>(list.items[j])->category);
            cues.push_back(categories);
        }
        return cues;
    }
};

// Two cues (3, 7) are queued before each text; the cues that no line takes stay queued.
TEST_F(Commentary, TextsBecomeLinesWithTheirCues)
{
    struct CASE
    {
        const char* name;
        const char* text;
        LINES lines;
        CUES cues; // of each line
    };
    const std::string long_text = std::string(600, 'a') + " b";
    const std::vector<CASE> cases = {
        {"a letter at the end gets dots", "Here's the pitch", {"Here's the pitch..."}, {{3, 7}}},
        {"closing marks stay", "Swung on and missed!", {"Swung on and missed!"}, {{3, 7}}},
        {"a comma closes too", "And the runner,", {"And the runner,"}, {{3, 7}}},
        {"a question too", "Will he go?", {"Will he go?"}, {{3, 7}}},
        {"runs of blanks become one", "Low    and  away.", {"Low and away."}, {{3, 7}}},
        {"tabs stay", "Low\t\tand away.", {"Low\t\tand away."}, {{3, 7}}},
        {"trimmed at both ends", "  \tBall one.  ", {"Ball one."}, {{3, 7}}},
        {"the first line takes the cues", "Ball one.(nl)Holds", {"Ball one.", "Holds..."}, {{3, 7}, {}}},
        {"only the last line gets dots", "He swings(nl)Fouled", {"He swings", "Fouled..."}, {{3, 7}, {}}},
        {"a leading separator: empty first line", "(nl)Strike two!", {"", "Strike two!"}, {{3, 7}, {}}},
        {"a trailing separator: dots alone", "Strike!(nl)", {"Strike!", "..."}, {{3, 7}, {}}},
        {"an empty middle line", "One.(nl)(nl)Two.", {"One.", "", "Two."}, {{3, 7}, {}, {}}},
        {"pieces trimmed, the last keeps a blank", "One. (nl) Two.", {"One.", " Two."}, {{3, 7}, {}}},
        {"the separator in capitals is text", "One.(NL)Two.", {"One.(NL)Two."}, {{3, 7}}},
        {"a null text", nullptr, {}, {}},
        {"blanks only", "  \t  ", {}, {}},
        {"blanks after a last separator go", "Strike! (nl)  ", {"Strike!", "..."}, {{3, 7}, {}}},
        {"a line longer than the working buffer", long_text.c_str(), {long_text + "..."}, {{3, 7}}},
    };
    for (const CASE& c : cases)
    {
        game->clear_pbp_lists();
        queue_cues({3, 7});
        game->add_pbp_line(c.text);
        EXPECT_EQ(line_texts(), c.lines) << c.name;
        EXPECT_EQ(line_cues(), c.cues) << c.name;
        EXPECT_EQ(game->pending_cues.count, c.lines.empty() ? 2 : 0) << c.name;
    }
}

// Lines are made for a watched game, a background game with play-by-play, and any game
// while every line is dumped to the log; a game nobody sees gets none.
TEST_F(Commentary, GamesNobodySeesGetNoLines)
{
    struct CASE
    {
        const char* name;
        uint8_t auto_play;
        uint8_t pbp_on;
        uint8_t dump;
        int32_t lines;
    };
    const std::vector<CASE> cases = {
        {"watched", 0, 0, 0, 1},
        {"nobody sees it", 1, 0, 0, 0},
        {"background with play-by-play", 1, 1, 0, 1},
        {"background while the log is dumped", 1, 0, 1, 1},
    };
    for (const CASE& c : cases)
    {
        game->clear_pbp_lists();
        game->auto_play = c.auto_play;
        game->pbp_on = c.pbp_on;
        game_dump_commentary_switch = c.dump;
        game->add_pbp_line("Ball one.");
        EXPECT_EQ(game->pbp_lines.count, c.lines) << c.name;
    }
}

// Lines add up across calls; cues queued after the last call wait for the next one.
TEST_F(Commentary, LinesAccumulateAndLateCuesWait)
{
    game->add_pbp_line("Ball one.");
    queue_cues({9});
    game->add_pbp_line("A hit!(nl)Into center");
    queue_cues({4});
    EXPECT_EQ(line_texts(), (LINES{"Ball one.", "A hit!", "Into center..."}));
    EXPECT_EQ(line_cues(), (CUES{{}, {9}, {}}));
    EXPECT_EQ(game->pending_cues.count, 1);

    game->clear_pbp_lists();
    EXPECT_EQ(game->pbp_lines.count, 0);
    EXPECT_EQ(game->pending_cues.count, 0);
    game->add_pbp_line("Strike.");
    EXPECT_EQ(line_cues(), (CUES{{}}));
}

// With the dump on, every line goes to in_game.log in the open game's folder, in the
// order the lines were made, after what the file held; empty lines are not written.
TEST_F(Commentary, InGameLogGetsTheLinesInOrder)
{
    const std::string path = game_fixture::open_game_with_log(database);
    {
        std::ofstream earlier(path);
        earlier << "from an earlier game\n";
    }
    game_dump_commentary_switch = 1;
    game->add_pbp_line("(nl)Strike one");
    game->add_pbp_line("Ball.(nl)Ball   two");
    game_dump_commentary_switch = 0;
    game->add_pbp_line("Not written.");
    EXPECT_EQ(read_whole_file(path), "from an earlier game\nStrike one...\nBall.\nBall two...\n");
    EXPECT_EQ(line_texts(), (LINES{"", "Strike one...", "Ball.", "Ball two...", "Not written."}));
}

// A missing log is created.
TEST_F(Commentary, InGameLogIsCreated)
{
    const std::string path = game_fixture::open_game_with_log(database);
    game_dump_commentary_switch = 1;
    game->add_pbp_line("Play ball!");
    EXPECT_EQ(read_whole_file(path), "Play ball!\n");
}

// A log that cannot be opened or created is skipped without a word; the lines are made.
TEST_F(Commentary, UnwritableInGameLogIsSkipped)
{
    const std::string path = game_fixture::open_game_with_log(database);
    std::filesystem::create_directory(path); // a folder where the file should be
    game_dump_commentary_switch = 1;
    game->add_pbp_line("Ball one.(nl)Ball two.");
    EXPECT_EQ(line_texts(), (LINES{"Ball one.", "Ball two."}));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(hooks.errors.empty());

    // Without an open game there is no folder to write to.
    install_open_game_hooks(nullptr);
    game->add_pbp_line("Strike.");
    EXPECT_EQ(game->pbp_lines.count, 3);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace game_commentary_test
