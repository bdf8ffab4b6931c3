// Telling a game never changes it: the same seeded game played with its play-by-play
// told, and played the same way with every narrator silenced, ends with the same line
// score, the same player lines and the same next draws of the simulation's generator,
// whether it is recorded with play-by-play or every line is dumped to the in-game log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "tests/sim/engine/average_players.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "tests/sim/engine/game_fixture.h"
#include "tests/text/english_xml_lint.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"
#include "util/random_numbers.h"

namespace
{
using namespace game_fixture;

enum MODE
{
    SILENT,   // nobody sees the game: no play-by-play, no box score, nothing dumped
    RECORDED, // play-by-play on, as replays_from covering the game makes it
    DUMPED,   // every commentary line to the in-game log
    WATCHED,  // on screen, the computer managing both sides, stepped phase by phase
    SHORT,    // recorded in the short mode: the scoring log's lines become the commentary
    WARM_UP,  // watched with the warm-up rule on
    MANAGED,  // watched, the visitors' batting and pitching decided by a fixed script
};

// The decisions a user of the visitors' side makes, pitch after pitch, whatever the play:
// what a script can answer at every decision point without reading the game.
constexpr int32_t SCRIPTED_PITCHING[] = {PITCHING_PITCH, PITCHING_PITCH, PITCHING_PITCH_AROUND, PITCHING_PITCH,
                                         PITCHING_HOLD_RUNNERS};
constexpr int32_t SCRIPTED_BATTING[] = {BATTING_SWING_AWAY, BATTING_TAKE_PITCH, BATTING_SWING_AWAY,
                                        BATTING_SWING_AWAY};


constexpr const char* MODE_NAMES[] = {"silent", "recorded", "dumped", "watched", "short", "warm-up", "managed"};

struct OUTCOME
{
    std::string text;
    int32_t lines = 0;
};

// Counts the commentary lines the narrators make; silenced, it lets no play's event reach
// them (the introductions are told either way: they still draw from the simulation).
struct NARRATION_SWITCH final : GAME_EVENT_OUTLETS
{
    bool silenced = false;
    int32_t lines = 0;
    void narrate(GAME* game, int32_t code, const int32_t* details) override
    {
        if (silenced && code != GAME_EVENT_INTRODUCTION && code != GAME_EVENT_PLAYER_ENTERS)
            return;
        const int32_t before = game->pbp_lines.count;
        GAME_EVENT_OUTLETS::narrate(game, code, details);
        lines += game->pbp_lines.count - before;
        if (game->pbp_lines.count > before)
            ++told_codes[code];
    }
    void narrate_half_inning_summary(GAME* game) override
    {
        if (!silenced)
        {
            GAME_EVENT_OUTLETS::narrate_half_inning_summary(game);
            ++told_codes[HALF_INNING_SUMMARY];
        }
    }
    void narrate_end_of_game(GAME* game) override
    {
        if (!silenced)
        {
            GAME_EVENT_OUTLETS::narrate_end_of_game(game);
            ++told_codes[END_OF_GAME];
        }
    }
    // The codes whose narrator told at least one line, and how often.
    static constexpr int32_t HALF_INNING_SUMMARY = -1;
    static constexpr int32_t END_OF_GAME = -2;
    std::map<int32_t, int32_t> told_codes;
};

class GameNarrationEquivalence : public GameFixture
{
  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        prepare_league();
        outlets_before = install_game_event_outlets(&narration);
    }

    void prepare_league()
    {
        make_league_average(*this);
        league->rules_active_roster_limit = 26;
        // The park has its real field: a park without ball locations draws no landing
        // point, and would hide a picture's draw taken from the play's generator.
        park->set_default_geometry(false);
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&pitchers[side], &hitters[side]})
                for (PLAYER* player : *list)
                {
                    ASSERT_TRUE(player->set_last_name(("P" + std::to_string(player->id)).c_str(), database));
                    ASSERT_TRUE(player->set_first_name(side == 0 ? "Ray" : "Sam", database));
                }
        if (!shipped_text_folder.empty())
        {
            // The file is read once; each game starts from its first usage.
            if (!shipped_text_loaded)
            {
                FOLDER folder;
                folder.set_from_absolute_path(shipped_text_folder.c_str());
                set_path_variable("$MYCUSTDATA", folder);
                english_xml_lint::load_shipped_file(shipped_text_folder);
                shipped_text_loaded = true;
            }
            g_text_engine->reset_text_usage();
            return;
        }
        // Every narrator category answers with one plain text, so the lines are made.
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        std::set<int32_t> added;
        for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
            if (added.insert(use.id).second)
            {
                auto* category = new TEXT_CATEGORY();
                category->set_id(use.id);
                auto* object = new TEXT_OBJECT();
                object->id = use.id;
                object->set_text(("t" + std::to_string(use.id)).c_str());
                category->add_text(object);
                g_text_engine->add_category(category);
            }
        g_text_engine->reset_text_usage();
    }

    void TearDown() override
    {
        install_game_event_outlets(outlets_before);
        if (!shipped_text_folder.empty())
            remove_path_variable("$MYCUSTDATA");
        game_dump_commentary_switch = 0;
        game_short_pbp_switch = 0;
        reset_text_engine();
        GameFixture::TearDown();
    }

    // A playoff game is the third of a best-of-seven final the visitors lead 2-0.
    void make_series()
    {
        scheduled->game_type = GAME_TYPE_PLAYOFF;
        league->playoffs.max_round = 1;
        league->playoffs.round_names[0].assign("Championship Series");
        auto* series = new PLAYOFF_FIXTURE();
        series->team_id0 = static_cast<uint32_t>(teams[0]->team_id);
        series->team_id1 = static_cast<uint32_t>(teams[1]->team_id);
        series->best_of = 7;
        series->result0 = 2;
        series->played = 2;
        league->playoff_fixtures.add(series);
    }

    // Every game starts from a fresh league: a finished game moves the rotations, the
    // players' fatigue and their records on.
    OUTCOME play(uint32_t seed, MODE mode, bool told)
    {
        reset_databases();
        for (int32_t side = 0; side < 2; ++side)
        {
            pitchers[side].clear();
            hitters[side].clear();
        }
        build(new DATABASE("league.lg"));
        prepare_league();
        if (game_type == GAME_TYPE_PLAYOFF)
            make_series();
        if (game_type == GAME_TYPE_ALL_STAR)
            scheduled->game_type = GAME_TYPE_ALL_STAR;
        seed_random_generator(seed);
        const bool stepped = mode == WATCHED || mode == WARM_UP || mode == MANAGED;
        options.auto_play = stepped ? 0 : 1;
        options.live_display = mode == WARM_UP ? 1 : 0;
        game_short_pbp_switch = mode == SHORT ? 1 : 0;
        // Box scores for no club unless the game is told: the silent game keeps none.
        database->world->box_scores_from = mode == SILENT ? 4 : 0;
        game_dump_commentary_switch = mode == DUMPED ? 1 : 0;
        narration.silenced = !told;
        narration.lines = 0;
        OUTCOME outcome;
        {
            GAME game(scheduled, &options);
            if (!game.prepare_game())
                return outcome;
            if (mode == MANAGED)
            {
                game.manual_batting[0] = 1;
                game.manual_pitching[0] = 1;
            }
            game.start_game();
            if (mode == RECORDED || mode == SHORT)
                game.pbp_on = 1;
            for (int32_t pitch = 0; !game.game_over && pitch < 3000; ++pitch)
            {
                if (!stepped)
                {
                    game.step(0);
                    continue;
                }
                // The live screen's phases, its lines read and dropped after each pitch;
                // the user's decisions are made where the screen waits for them.
                for (int32_t phase = 1; phase <= 6 && !game.game_over; ++phase)
                {
                    if (phase == 3 && game.manual_pitching[game.fielding_side] != 0)
                        game.pitching_decision = SCRIPTED_PITCHING[pitch % std::size(SCRIPTED_PITCHING)];
                    if (phase == 4 && game.manual_batting[game.batting_side] != 0)
                        game.batting_decision = SCRIPTED_BATTING[pitch % std::size(SCRIPTED_BATTING)];
                    game.step(phase);
                }
                if (collected != nullptr)
                    for (int32_t i = 0; i < game.pbp_lines.count; ++i)
                    {
                        const auto* line = static_cast<GAME_PBP*>(game.pbp_lines.items[i]);
                        std::string told = line->text.c_str();
                        if (with_cues)
                            for (int32_t c = 0; c < line->sound_cues.count; ++c)
                            {
                                const auto* cue = static_cast<GAME_PBP_SOUND*>(line->sound_cues.items[c]);
                                told += " [" + std::to_string(cue->category) + "/" + std::to_string(cue->volume) +
                                        "/" + std::to_string(cue->excitement) +
                                        (cue->named ? std::string(cue->random ? " random" : " ") + cue->name.c_str()
                                                    : std::string()) +
                                        "]";
                            }
                        collected->push_back(told);
                    }
                game.clear_pbp_lists();
            }
            std::string& t = outcome.text;
            t += "runs " + std::to_string(scheduled->runs0) + "-" + std::to_string(scheduled->runs1);
            t += " innings " + std::to_string(scheduled->innings) + " line";
            for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
                t += " " + std::to_string(scheduled->line_score0[i]) + "/" + std::to_string(scheduled->line_score1[i]);
            for (int32_t side = 0; side < 2; ++side)
                for (auto* list : {&pitchers[side], &hitters[side]})
                    for (PLAYER* player : *list)
                    {
                        const PLAYER_GAME_BLOCK& g = player->game;
                        t += " p" + std::to_string(player->id) + ":" + std::to_string(g.game_plate_appearances) +
                             "," + std::to_string(g.game_pitches_thrown) + "," +
                             std::to_string(g.game_entry_inning) + "," + std::to_string(g.game_position);
                    }
            t += " left " + std::to_string(game.left_on_base[0]) + "/" + std::to_string(game.left_on_base[1]);
        }
        game_dump_commentary_switch = 0;
        game_short_pbp_switch = 0;
        options.live_display = 0;
        outcome.lines = narration.lines;
        outcome.text += " draws";
        for (int32_t i = 0; i < 16; ++i)
            outcome.text += " " + std::to_string(get_random_number(RANDOM_DRAW_MAX));
        return outcome;
    }

    NARRATION_SWITCH narration;
    GAME_EVENT_OUTLETS* outlets_before = nullptr;
    // Set, the games are told with the shipped text file (written into this folder).
    std::string shipped_text_folder;
    bool shipped_text_loaded = false;
    // Set, a watched game's lines are gathered here as the screen would show them.
    std::vector<std::string>* collected = nullptr;
    int16_t game_type = GAME_TYPE_REGULAR_SEASON; // of every game played
    bool with_cues = false; // each gathered line followed by its cues [category/volume/excitement name]
};

TEST_F(GameNarrationEquivalence, TellingAGameLeavesItsPlayAlone)
{
    int32_t lines = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        for (MODE mode : {RECORDED, DUMPED, SHORT})
        {
            const OUTCOME untold = play(seed, mode, false);
            ASSERT_FALSE(untold.text.empty());
            const OUTCOME told = play(seed, mode, true);
            EXPECT_EQ(told.text, untold.text) << MODE_NAMES[mode];
            lines += told.lines;
        }
    }
    // The games were told for real: well over a hundred lines a game.
    EXPECT_GT(lines, 100 * 100);
}

// A game nobody sees and the same game told, recorded or dumped, plays the same: the
// pitch locations, the introductions and every narrator draw from the commentary stream.
TEST_F(GameNarrationEquivalence, AGameToldPlaysAsTheSameGameNobodySees)
{
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const OUTCOME silent = play(seed, SILENT, false);
        ASSERT_FALSE(silent.text.empty());
        EXPECT_EQ(silent.lines, 0);
        for (MODE mode : {RECORDED, DUMPED, WATCHED, SHORT, WARM_UP})
        {
            const OUTCOME told = play(seed, mode, true);
            EXPECT_GT(told.lines, mode == SHORT ? 20 : 50) << MODE_NAMES[mode];
            EXPECT_EQ(told.text, silent.text) << MODE_NAMES[mode];
        }
    }
}

// An all-star game is told and recorded even when nobody watches it, and its play always
// drew its pitch locations (with the pitch kind and the third strike in the dirt that
// read them) and its introductions from the simulation's generator: a season's all-star
// games nobody watches play as they always have, the narrators of its plays and the
// in-game log never move it. The digest of 20 seeded games was recorded from the build
// whose seeded year of the major-league structure (bench/year_digest_bench.cpp) prints
// the digest of the build before the play-by-play narrators; a change of the engine's
// play updates it only once that year's digest is shown unchanged.
TEST_F(GameNarrationEquivalence, AnAllStarGameNobodyWatchesPlaysAsItAlwaysHas)
{
    game_type = GAME_TYPE_ALL_STAR;
    uint64_t digest = 14695981039346656037ULL;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const OUTCOME unseen = play(seed, SILENT, true);
        ASSERT_FALSE(unseen.text.empty());
        // Told in full even so: the all-star game keeps everything.
        EXPECT_GT(unseen.lines, 50);
        for (const char c : unseen.text)
            digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        // The narrators of the plays and the recorded picture never move its play.
        EXPECT_EQ(play(seed, SILENT, false).text, unseen.text);
        EXPECT_EQ(play(seed, DUMPED, true).text, unseen.text);
    }
    EXPECT_EQ(digest, 0x569baea24addd6a8ULL) << std::hex << digest;
}

// A game one side's user manages plays by his decisions: told or not, the same decisions
// give the same game.
TEST_F(GameNarrationEquivalence, AManagedGamePlaysTheSameToldOrNot)
{
    int32_t lines = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const OUTCOME untold = play(seed, MANAGED, false);
        ASSERT_FALSE(untold.text.empty());
        const OUTCOME told = play(seed, MANAGED, true);
        EXPECT_EQ(told.text, untold.text);
        lines += told.lines;
    }
    EXPECT_GT(lines, 30 * 100);
}

// Watched games told with the shipped text file: every narrator of a common play speaks,
// and no line shows a text the file could not make nor a placeholder left unfilled.
TEST_F(GameNarrationEquivalence, WatchedGamesAreToldInFullWithTheShippedTexts)
{
    shipped_text_folder = kwel_test::make_temp_folder("narration_texts");
    std::vector<std::string> lines;
    collected = &lines;
    narration.told_codes.clear();
    constexpr uint32_t GAMES = 60;
    for (uint32_t seed = 1; seed <= GAMES; ++seed)
        ASSERT_FALSE(play(seed, WATCHED, true).text.empty()) << seed;
    collected = nullptr;
    const std::regex unfilled("%[a-z]|\\[%[A-Za-z]");
    int32_t bad = 0;
    for (const std::string& line : lines)
        if (line.find("#Error") != std::string::npos || line.find("Content...") != std::string::npos ||
            std::regex_search(line, unfilled))
        {
            ADD_FAILURE() << line;
            if (++bad > 20)
                break;
        }
    EXPECT_GT(lines.size(), GAMES * 150u);
    // The plays of every game and the ones sixty games surely hold (the fixture's average
    // runners seldom steal: the steal's narrator has tests of its own).
    for (int32_t code :
         {int32_t{GAME_EVENT_CALLED_STRIKE}, int32_t{GAME_EVENT_SWINGING_STRIKE}, int32_t{GAME_EVENT_BALL},
          int32_t{GAME_EVENT_FOUL}, int32_t{GAME_EVENT_STRIKEOUT}, int32_t{GAME_EVENT_WALK}, int32_t{GAME_EVENT_SINGLE},
          int32_t{GAME_EVENT_DOUBLE}, int32_t{GAME_EVENT_AFTER_DOUBLE}, int32_t{GAME_EVENT_HOME_RUN},
          int32_t{GAME_EVENT_GROUND_PLAY}, int32_t{GAME_EVENT_AIR_OUT}, int32_t{GAME_EVENT_DOUBLE_PLAY},
          int32_t{GAME_EVENT_ERROR}, int32_t{GAME_EVENT_RUNNER_ADVANCES}, int32_t{GAME_EVENT_RUNNER_TRIES},
          int32_t{GAME_EVENT_RUNNER_PLAY}, int32_t{GAME_EVENT_PICKOFF},
          int32_t{GAME_EVENT_NEW_PITCHER}, int32_t{GAME_EVENT_PLAYER_ENTERS}, int32_t{GAME_EVENT_INTRODUCTION},
          NARRATION_SWITCH::HALF_INNING_SUMMARY, NARRATION_SWITCH::END_OF_GAME})
        EXPECT_GT(narration.told_codes[code], 0) << "code " << code;
    // Every game gets its final call, a walk-off's included.
    EXPECT_EQ(narration.told_codes[NARRATION_SWITCH::END_OF_GAME], static_cast<int32_t>(GAMES));

}

// Two seeded games told with the shipped texts, every line with its cues, against their
// checked-in commentary: a regular-season game of nine innings and a playoff game the home
// side wins in the tenth. KWEL_UPDATE_GOLDEN=1 writes them again; read the diff.
TEST_F(GameNarrationEquivalence, SeededGamesAreToldAsTheirGoldenCommentary)
{
    shipped_text_folder = kwel_test::make_temp_folder("narration_texts");
    with_cues = true;
    const struct
    {
        uint32_t seed;
        int16_t type;
        int32_t innings;
        const char* file;
    } games[] = {{1, GAME_TYPE_REGULAR_SEASON, 9, "regular_season_game.txt"},
                 {166, GAME_TYPE_PLAYOFF, 10, "extra_inning_playoff_game.txt"}};
    for (const auto& g : games)
    {
        game_type = g.type;
        std::vector<std::string> lines;
        collected = &lines;
        ASSERT_FALSE(play(g.seed, WATCHED, true).text.empty());
        collected = nullptr;
        EXPECT_EQ(scheduled->innings, g.innings) << g.file;
        std::string told;
        for (const std::string& line : lines)
            told += line + "\n";
        const std::string path = kwel_test::source_folder() + "/tests/sim/playbyplay/golden/" + g.file;
        const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
        if (update != nullptr && std::string(update) == "1")
        {
            kwel_test::write_file(path, told);
            continue;
        }
        const std::string golden = kwel_test::read_file(path);
        if (told == golden)
            continue;
        size_t at = 0;
        while (at < told.size() && at < golden.size() && told[at] == golden[at])
            ++at;
        const size_t from = at > 80 ? at - 80 : 0;
        ADD_FAILURE() << g.file << " differs at byte " << at << "\n told:   " << told.substr(from, 200)
                      << "\n golden: " << golden.substr(from, 200);
    }
}
} // namespace
