// The replay file: what is written reads back field by field, and a damaged file (cut
// anywhere, a count or length beyond the bytes, an index out of range) is refused whole;
// a write that fails at any step leaves no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <random>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/common/fuzz_mutator.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"

namespace
{
using BYTES = std::vector<uint8_t>;

// Returns a bare pointer that make_replay hands straight to an entry's lines list. The elements of
// an initializer list are const and die with the call, so each cue is copied field by field into a
// heap object the line can go on pointing to.
GAME_PBP* make_line(const char* text, std::initializer_list<GAME_PBP_SOUND> cues)
{
    auto* line = new GAME_PBP();
    line->text.assign(text);
    for (const GAME_PBP_SOUND& cue : cues)
    {
        // A field added to the cue type has to be copied here too, or the fixture drops it before
        // the writer sees it.
        auto* copy = new GAME_PBP_SOUND();
        copy->category = cue.category;
        copy->volume = cue.volume;
        copy->excitement = cue.excitement;
        copy->named = cue.named;
        copy->name.assign(cue.name.c_str());
        line->sound_cues.add(copy);
    }
    return line;
}

// Builds a plain cue. The flag and the name stay as default construction leaves them; the one
// named cue sets both itself afterwards.
GAME_PBP_SOUND cue(int32_t category, int32_t volume, int32_t excitement)
{
    GAME_PBP_SOUND c;
    c.category = category;
    c.volume = volume;
    c.excitement = excitement;
    return c;
}

// Three plays: bases empty, a runner on second only, and a named cue.
std::unique_ptr<GAME_REPLAY> make_replay()
{
    // Deterministic: two calls give equal replays. The tests rely on this, writing one replay and
    // comparing what is read back, or computing offsets, from another.
    auto replay = std::make_unique<GAME_REPLAY>();
    // 56 characters long. It must stay under 256, since a test expects the whole length in the
    // file's first byte and 0 in the second.
    replay->title.assign("Tuesday, June 14th, 2011, Aurora Owls vs. Bay City Gulls");
    replay->crowd_base_level = 55;
    replay->park_id = 3;
    replay->away_team_id = 7;
    replay->home_team_id = 9;
    replay->away_name.assign("Aurora Owls");
    replay->home_name.assign("Bay City Gulls");
    replay->away_abbr.assign("AUR");
    replay->home_abbr.assign("BCG");
    // The box score is left empty on purpose of the offsets: the damage test counts only its four
    // length bytes when it locates the entry count.
    replay->game_id = 412;
    for (int32_t i = 0; i < 3; ++i)
    {
        auto* entry = new GAME_REPLAY_ENTRY();
        // The halves run 0, 1, 0 and the innings 1, 2, 3, so neighbouring entries differ and a
        // swapped or repeated entry shows. The visitors_batting field is not set here; the
        // read-back test expects it to follow from the half.
        entry->half = static_cast<uint8_t>(i % 2);
        entry->inning = static_cast<uint8_t>(1 + i);
        // Negative on purpose of coverage: -120, -119 and -118 only read back right if the sign
        // survives the two-byte value.
        entry->ball_x = static_cast<int16_t>(-120 + i);
        entry->ball_y = static_cast<int16_t>(300 + i);
        entry->ball_type = 2;
        entry->ball_speed = 1;
        entry->crowd_mood = 40;
        // Slot 0 is skipped and keeps its defaults, while the comparison loop starts at 0, so an
        // unused slot has to read back as well.
        for (int32_t p = 1; p < REPLAY_FIELDER_SLOTS; ++p)
        {
            entry->fielder_names[p].assign(("F. Fielder" + std::to_string(p)).c_str());
            entry->fielder_ids[p] = 100 + p;
        }
        for (int32_t s = 0; s < REPLAY_LINEUP_SLOTS; ++s)
        {
            entry->batter_names[s].assign(("B. Batter" + std::to_string(s)).c_str());
            entry->batter_ids[s] = 200 + s;
            entry->batter_positions[s] = static_cast<uint8_t>(s + 1);
        }
        // Only the middle play has a runner. The damage test works on entry 0 and counts three
        // empty runner names there, so that entry must keep its bases empty.
        if (i == 1)
        {
            entry->runner_names[1].assign("R. Runner");
            entry->runner_ids[1] = 301;
        }
        entry->batting_slot = static_cast<uint8_t>(i + 3);
        entry->foul = i == 2 ? 1 : 0;
        entry->bats_left = 1;
        entry->outs = 1;
        entry->balls = 3;
        entry->strikes = 2;
        entry->runs[0] = 4;
        entry->runs[1] = 2;
        entry->hits[0] = 8;
        entry->hits[1] = 5;
        entry->errors[1] = 1;
        entry->line_score[0][0] = 4;
        // The column moves with the entry: the 2 stands in column 0, 1, then 2, so a row read at a
        // shifted offset does not match.
        entry->line_score[1][i] = 2;
        entry->lines.add(make_line("Here's the pitch...", {cue(7, 70, 0)}));
        // The last play gets a second line holding two cues, so the lists in the file differ in
        // length and a reader assuming one line or one cue per play fails.
        if (i == 2)
        {
            GAME_PBP_SOUND named = cue(GAME_SOUND_OTHER, 90, 15);
            named.named = 1;
            named.name.assign("Walker");
            entry->lines.add(make_line("And Walker is up!", {named, cue(3, 60, 30)}));
        }
        replay->entries.add(entry);
    }
    return replay;
}

// Binary mode keeps line-end bytes untouched. A file that cannot be opened gives an empty vector,
// so a comparison against expected bytes fails instead of crashing.
BYTES read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so a short input leaves no tail of a longer one written before it. The stream
// closes on return, which puts the bytes in the file before a reader opens it.
void write_bytes(const std::string& path, const BYTES& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Overwrites four bytes in place, lowest first: 0x80000000 becomes 00 00 00 80. The size stays the
// same, so the value is the only thing changed. The caller must leave at least four bytes from the
// offset on.
void put_long(BYTES& bytes, size_t at, uint32_t value)
{
    for (int32_t i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// The fault hook is a plain function taking only the step, so the step chosen to fail reaches it
// through this variable. Set it before installing the hook.
REPLAY_WRITE_STEP failing_step = REPLAY_WRITE_OPEN;
bool fail_at_step(REPLAY_WRITE_STEP step) { return step == failing_step; }

// Gives each test its own folder, known both as a path string for the raw byte helpers and as the
// FOLDER that the replay functions take.
class GameReplayFile : public testing::Test
{
  protected:
    void SetUp() override
    {
        dir = kwel_test::make_temp_folder("replays");
        folder = kwel_test::folder_at(dir);
    }
    // An installed fault would outlast the test and fail the writes of the next one. The
    // failed-write test ends with its hook still in place, and a failing ASSERT can leave a test
    // early, so the removal belongs here.
    void TearDown() override { install_replay_write_fault(nullptr); }

    std::string path(const char* name) const { return dir + "/" + name; }

    // The bytes of the three-play replay as the writer writes them.
    BYTES written()
    {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed
        // write the bytes come back empty and the caller's own checks fail.
        EXPECT_TRUE(write_replay_file(*make_replay(), folder, "three.rpl"));
        return read_bytes(path("three.rpl"));
    }

    // True when the reader accepts the bytes, through a real file since the reader takes a folder
    // and a name.
    bool loads(const BYTES& bytes)
    {
        write_bytes(path("damaged.rpl"), bytes);
        std::unique_ptr<GAME_REPLAY> replay(read_replay_file(folder, "damaged.rpl"));
        return replay != nullptr;
    }

    std::string dir;
    FOLDER folder;
};

TEST_F(GameReplayFile, WhatIsWrittenReadsBackFieldByField)
{
    const BYTES bytes = written();
    // The header starts with the title's little-endian length: no byte-order byte.
    ASSERT_GT(bytes.size(), 4u);
    // With the 56-character title the file starts 56, 0. A big-endian length would start with 0,
    // and a byte-order mark would push the length back.
    EXPECT_EQ(bytes[0], make_replay()->title.length());
    EXPECT_EQ(bytes[1], 0);

    std::unique_ptr<GAME_REPLAY> read(read_replay_file(folder, "three.rpl"));
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<GAME_REPLAY> made = make_replay();
    EXPECT_STREQ(read->title.c_str(), made->title.c_str());
    EXPECT_EQ(read->crowd_base_level, 55);
    EXPECT_EQ(read->park_id, 3);
    EXPECT_EQ(read->away_team_id, 7);
    EXPECT_EQ(read->home_team_id, 9);
    EXPECT_STREQ(read->away_name.c_str(), "Aurora Owls");
    EXPECT_STREQ(read->home_abbr.c_str(), "BCG");
    EXPECT_EQ(read->game_id, 412);
    EXPECT_STREQ(read->box_score_html.c_str(), "");
    // ASSERT, because the loop below dereferences entries by index.
    ASSERT_EQ(read->entries.count, 3);
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const GAME_REPLAY_ENTRY& a = *made->get_entry(i);
        const GAME_REPLAY_ENTRY& b = *read->get_entry(i);
        EXPECT_EQ(b.half, a.half);
        // Checked against the half and not against the made replay, which never sets it: the three
        // plays must give 1, 0, 1.
        EXPECT_EQ(b.visitors_batting, a.half != 1 ? 1 : 0);
        EXPECT_EQ(b.inning, a.inning);
        EXPECT_EQ(b.ball_x, a.ball_x);
        EXPECT_EQ(b.ball_y, a.ball_y);
        EXPECT_EQ(b.batting_slot, a.batting_slot);
        EXPECT_EQ(b.foul, a.foul);
        for (int32_t p = 0; p < REPLAY_FIELDER_SLOTS; ++p)
        {
            EXPECT_STREQ(b.fielder_names[p].c_str(), a.fielder_names[p].c_str());
            EXPECT_EQ(b.fielder_ids[p], a.fielder_ids[p]);
        }
        for (int32_t s = 0; s < REPLAY_LINEUP_SLOTS; ++s)
        {
            EXPECT_STREQ(b.batter_names[s].c_str(), a.batter_names[s].c_str());
            EXPECT_EQ(b.batter_ids[s], a.batter_ids[s]);
            EXPECT_EQ(b.batter_positions[s], a.batter_positions[s]);
        }
        for (int32_t base = 0; base < 3; ++base)
        {
            EXPECT_STREQ(b.runner_names[base].c_str(), a.runner_names[base].c_str());
            EXPECT_EQ(b.runner_ids[base], a.runner_ids[base]);
        }
        EXPECT_EQ(std::vector<uint8_t>(b.line_score[1], b.line_score[1] + 40),
                  std::vector<uint8_t>(a.line_score[1], a.line_score[1] + 40));
        ASSERT_EQ(b.lines.count, a.lines.count);
        for (int32_t l = 0; l < a.lines.count; ++l)
        {
            EXPECT_STREQ(b.get_line(l)->text.c_str(), a.get_line(l)->text.c_str());
            // This has to stop the test on a mismatch, since the named cue is fetched further down
            // by fixed indexes.
            ASSERT_EQ(b.get_line(l)->sound_cues.count, a.get_line(l)->sound_cues.count);
        }
    }
    // The named cue comes back as a plain cue of its category, without its name.
    const auto* named = static_cast<const GAME_PBP_SOUND*>(read->get_entry(2)->get_line(1)->sound_cues.items[0]);
    EXPECT_EQ(named->category, GAME_SOUND_OTHER);
    EXPECT_EQ(named->volume, 90);
    EXPECT_EQ(named->excitement, 15);
    EXPECT_EQ(named->named, 0);
    EXPECT_STREQ(named->name.c_str(), "");

    // Written again, the replay read back gives the very same bytes.
    ASSERT_TRUE(write_replay_file(*read, folder, "again.rpl"));
    // Catches a stored field the checks above do not compare. It also shows that the file holds
    // neither a cue's name nor its flag: the replay read back has lost both, yet the bytes agree.
    EXPECT_EQ(read_bytes(path("again.rpl")), bytes);
}

TEST_F(GameReplayFile, AReplayWithoutEntriesReadsBackEmpty)
{
    GAME_REPLAY empty;
    empty.title.assign("none");
    ASSERT_TRUE(write_replay_file(empty, folder, "empty.rpl"));
    const BYTES bytes = read_bytes(path("empty.rpl"));
    // The last value is the entry count 0.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(BYTES(bytes.end() - 4, bytes.end()), (BYTES{0, 0, 0, 0}));
    std::unique_ptr<GAME_REPLAY> read(read_replay_file(folder, "empty.rpl"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->entries.count, 0);
}

TEST_F(GameReplayFile, AFileCutAtAnyByteIsRefusedWhole)
{
    const BYTES bytes = written();
    // Runs from the empty file to one byte short of the whole. The ASSERT inside stops at the
    // first prefix that loads, and the trace gives its length.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        ASSERT_FALSE(loads(BYTES(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))));
    }
    // Bytes after the last entry are not what the counts say either.
    BYTES longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(loads(longer));
    // The control: the same helper accepts the undamaged bytes, so the refusals above come from
    // the cuts.
    EXPECT_TRUE(loads(bytes));
}

TEST_F(GameReplayFile, CountsLengthsAndIndexesOutOfRangeAreRefused)
{
    const BYTES bytes = written();
    const std::unique_ptr<GAME_REPLAY> made = make_replay();
    // Header: title, four ids, four names, the game id, the box score, the entry count.
    size_t at = 4 + made->title.length() + 16;
    // Four length bytes and the characters for each name: 15 + 18 + 7 + 7 = 47. With 4 + 56 + 16 =
    // 76 bytes before them, the game id lies at 123, the box score at 127, the entry count at 131
    // and the first entry at 135.
    for (const KWEL_STRING* name : {&made->away_name, &made->home_name, &made->away_abbr, &made->home_abbr})
        at += 4 + static_cast<size_t>(name->length());
    const size_t game_id_at = at;
    const size_t box_score_at = game_id_at + 4;
    const size_t entries_at = box_score_at + 4;
    const size_t first_entry = entries_at + 4;
    ASSERT_EQ(bytes[entries_at], 3);
    // Walks over the first entry up to its batting slot: nine fixed bytes, the fielder and batter
    // names with their lengths, four bytes for each id, one for each position, then the three
    // runners. Those take 3 * 4 bytes of empty name lengths and 3 * 4 of ids.
    const size_t batting_slot_at = first_entry + 9 + [&] {
        size_t texts = 0;
        const GAME_REPLAY_ENTRY& e = *made->get_entry(0);
        for (const KWEL_STRING& t : e.fielder_names)
            texts += 4 + static_cast<size_t>(t.length());
        for (const KWEL_STRING& t : e.batter_names)
            texts += 4 + static_cast<size_t>(t.length());
        return texts + 4 * (REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS) + REPLAY_LINEUP_SLOTS;
    }() + 3 * 4 + 3 * 4;
    // The positions lie right before the runners, so this steps back over the 24 runner bytes and
    // one byte for each lineup slot.
    const size_t positions_at = batting_slot_at - 3 * 4 - 3 * 4 - REPLAY_LINEUP_SLOTS;
    // These two checks hold the computed offsets to the real layout. If the format shifts, a patch
    // would land on some other byte and a refusal would no longer prove the case named.
    ASSERT_EQ(bytes[batting_slot_at], made->get_entry(0)->batting_slot);
    ASSERT_EQ(bytes[positions_at], made->get_entry(0)->batter_positions[0]);

    // One patch to the good file. The value goes in as four bytes or as one, depending on
    // whole_long: a four-byte write to a single-byte field would also change the three bytes after
    // it, and the refusal could come from those.
    struct CASE
    {
        const char* name;
        size_t at;
        uint32_t value;
        bool whole_long;
    } const cases[] = {
        {"entry count 2^31 - 1", entries_at, 0x7FFFFFFFu, true},
        {"entry count negative", entries_at, 0x80000000u, true},
        {"entry count one more than held", entries_at, 4, true},
        {"entry count above the cap", entries_at, REPLAY_MAX_ENTRIES + 1, true},
        {"box-score length beyond the bytes left", box_score_at, static_cast<uint32_t>(bytes.size()), true},
        {"title length negative", 0, 0xFFFFFFFFu, true},
        {"half 2", first_entry, 2, false},
        {"batting slot 9", batting_slot_at, 9, false},
        {"position 13", positions_at, 13, false},
    };
    // Each case starts from a fresh copy, so one value is wrong at a time. An entry count of 4
    // asks for an entry past the end of the file, and a box-score length equal to the whole file
    // size exceeds what follows it.
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        BYTES damaged = bytes;
        if (c.whole_long)
            put_long(damaged, c.at, c.value);
        else
            damaged[c.at] = static_cast<uint8_t>(c.value);
        EXPECT_FALSE(loads(damaged));
    }
    EXPECT_TRUE(loads(bytes));
}

TEST_F(GameReplayFile, AFailedWriteLeavesNoFileAndTheOldOneAsItWas)
{
    for (REPLAY_WRITE_STEP step : {REPLAY_WRITE_OPEN, REPLAY_WRITE_DATA, REPLAY_WRITE_RENAME})
    {
        SCOPED_TRACE(static_cast<int>(step));
        // Chosen before the write, and the hook is removed right after it, so each round fails at
        // exactly one step.
        failing_step = step;
        install_replay_write_fault(fail_at_step);
        EXPECT_FALSE(write_replay_file(*make_replay(), folder, "new.rpl"));
        install_replay_write_fault(nullptr);
        EXPECT_FALSE(std::filesystem::exists(path("new.rpl")));
        // The temporary file has the target's name with .tmp added. It must be gone too, also when
        // the failure comes only at the rename.
        EXPECT_FALSE(std::filesystem::exists(path("new.rpl.tmp")));
    }
    // Three bytes that are no replay will do: the check is that the existing file keeps its
    // content when the write meant to replace it fails.
    write_bytes(path("old.rpl"), BYTES{1, 2, 3});
    failing_step = REPLAY_WRITE_DATA;
    install_replay_write_fault(fail_at_step);
    EXPECT_FALSE(write_replay_file(*make_replay(), folder, "old.rpl"));
    EXPECT_EQ(read_bytes(path("old.rpl")), (BYTES{1, 2, 3}));
    // Nor does a missing file read as a replay.
    EXPECT_EQ(read_replay_file(folder, "missing.rpl"), nullptr);
}

// The three-play replay is checked in: the writer keeps writing exactly its bytes, so a
// replay saved by one version reads in the next. KWEL_UPDATE_GOLDEN=1 writes it again.
TEST_F(GameReplayFile, TheWriterWritesTheCheckedInReplayByteForByte)
{
    const BYTES bytes = written();
    const std::string golden = kwel_test::source_folder() + "/tests/sim/playbyplay/golden/three_plays.rpl";
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    // With the variable set, the file is rewritten first and the comparison below then matches
    // what was just written, so such a run tests nothing about the format. Look at the changed
    // golden file instead.
    if (update != nullptr && std::string(update) == "1")
        write_bytes(golden, bytes);
    EXPECT_EQ(read_bytes(golden), bytes);
    // Also bounds the cut test, which writes and loads one file for each byte of this replay.
    EXPECT_LT(bytes.size(), 2048u);
}

// Damaged replays, mutated at random from the checked-in one and from an empty one, load
// whole or are refused within a second of processor time, without undefined behaviour;
// one that loads writes and reads back again. KWEL_FUZZ_RUNS sets the mutations per seed.
TEST_F(GameReplayFile, DamagedReplaysAreReadOrRefusedSafely)
{
    std::vector<BYTES> seeds = {written()};
    GAME_REPLAY empty;
    ASSERT_TRUE(write_replay_file(empty, folder, "empty.rpl"));
    seeds.push_back(read_bytes(path("empty.rpl")));
    const char* runs_text = std::getenv("KWEL_FUZZ_RUNS");
    // Unset means 100 runs for each seed, 200 in all. Text that is no number reads as 0 and is
    // raised to 1, so the loop is never empty.
    const int32_t runs = runs_text != nullptr ? std::max(1, std::atoi(runs_text)) : 100;
    // The fixed seed makes a failure repeatable with the same run count. Both seed files draw from
    // this one generator, so another count also changes the mutations the second file gets.
    std::mt19937 random(20261229);
    int32_t loaded = 0;
    for (const BYTES& seed : seeds)
        for (int32_t run = 0; run < runs; ++run)
        {
            const BYTES input = kwel_fuzz::mutate(seed, random);
            // Processor time, so waiting on a busy machine does not count. For an input that
            // loads, the span also covers writing it again and rereading it.
            const std::clock_t start = std::clock();
            write_bytes(path("damaged.rpl"), input);
            std::unique_ptr<GAME_REPLAY> replay(read_replay_file(folder, "damaged.rpl"));
            if (replay != nullptr)
            {
                ++loaded;
                // Whatever the reader accepts must be something the writer can store and the
                // reader accepts again, so its range checks may not be looser than the format.
                ASSERT_TRUE(write_replay_file(*replay, folder, "again.rpl"));
                std::unique_ptr<GAME_REPLAY> again(read_replay_file(folder, "again.rpl"));
                EXPECT_NE(again, nullptr);
            }
            const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            ASSERT_LT(seconds, 1.0) << "run " << run;
        }
    // Some mutations leave a readable file (a changed text or volume): the reader is not
    // merely refusing everything.
    EXPECT_GT(loaded, 0);
}
} // namespace
