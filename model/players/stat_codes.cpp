// The table of statistic codes and the player comparators it gives.
#include "model/players/stat_codes.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/people/person_comparators.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"

// Gives the player's working total of the asked kind without its type, so that one table of
// readers can serve all three classes. The pointer refers into the player itself: it shows
// whatever was totalled last, and nothing is totalled here. The caller must pair it with a reader
// of the same record kind, since the readers cast it back unchecked.
const void* get_player_stat_total(const PLAYER* player, STAT_RECORD record)
{
    switch (record)
    {
    case STAT_RECORD_BATTING:
        return &player->batting_stats;
    // Each case must return the class that the readers of that record kind cast to: BAT rows read
    // BATTING_STATS, PIT rows PITCHING_STATS and FLD rows FIELDING_STATS.
    case STAT_RECORD_PITCHING:
        return &player->pitching_stats;
    // Any kind other than batting and pitching lands here, so a new record kind needs its own case
    // before a row may use it.
    default:
        return &player->fielding_stats;
    }
}

namespace stat_codes_impl
{
// Makes a reader for one field. The lambda captures nothing, so it turns into a plain function
// pointer that fits in a constexpr table. Every field, count or rate, comes out as a double, which
// holds any 32-bit count exactly, so one comparison serves them all.
#define BAT(field)                                                                                           \
    [](const void* total) { return static_cast<double>(static_cast<const BATTING_STATS*>(total)->field); }
// The cast is unchecked: a PIT reader is right only in a row marked STAT_RECORD_PITCHING. Several
// field names, such as g, sb and avg, exist in both the batting and pitching classes, so the wrong
// macro would still compile.
#define PIT(field)                                                                                           \
    [](const void* total) { return static_cast<double>(static_cast<const PITCHING_STATS*>(total)->field); }
// As above for fielding rows. These share names such as g, ip and er with pitching, so the record
// kind beside the macro has to agree with it.
#define FLD(field)                                                                                           \
    [](const void* total) { return static_cast<double>(static_cast<const FIELDING_STATS*>(total)->field); }
// Innings are kept as whole innings in ip and left-over thirds in ipf. A row whose value is ip
// needs this second reader, or 100 innings and 100 2/3 would count as equal. It returns the
// integer as it is, not a fraction to add to the value.
#define PIT_THIRDS [](const void* total) { return static_cast<const PITCHING_STATS*>(total)->ipf; }
// The fielding counterpart, used by the row for fielding innings (714), the only other row with a
// thirds reader.
#define FLD_THIRDS [](const void* total) { return static_cast<const FIELDING_STATS*>(total)->ipf; }

// clang-format off
constexpr STAT_CODE codes[] = {
    {501, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(g), nullptr, false, false, STAT_QUALIFY_NONE},
    {502, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(gs), nullptr, false, false, STAT_QUALIFY_NONE},
    {503, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(pa), nullptr, false, false, STAT_QUALIFY_NONE},
    {504, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ab), nullptr, false, false, STAT_QUALIFY_NONE},
    {505, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(h), nullptr, false, false, STAT_QUALIFY_NONE},
    {506, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(k), nullptr, false, true, STAT_QUALIFY_NONE},
    {507, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(tb), nullptr, false, false, STAT_QUALIFY_NONE},
    {508, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(s), nullptr, false, false, STAT_QUALIFY_NONE},
    {509, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(d), nullptr, false, false, STAT_QUALIFY_NONE},
    {510, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(t), nullptr, false, false, STAT_QUALIFY_NONE},
    {511, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(hr), nullptr, false, false, STAT_QUALIFY_NONE},
    {512, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(sb), nullptr, false, false, STAT_QUALIFY_NONE},
    {513, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(cs), nullptr, false, false, STAT_QUALIFY_NONE},
    {514, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(rbi), nullptr, false, false, STAT_QUALIFY_NONE},
    {515, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(r), nullptr, false, false, STAT_QUALIFY_NONE},
    {516, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(bb), nullptr, false, false, STAT_QUALIFY_NONE},
    {517, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ibb), nullptr, false, false, STAT_QUALIFY_NONE},
    {518, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(hp), nullptr, false, false, STAT_QUALIFY_NONE},
    {519, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(sh), nullptr, false, false, STAT_QUALIFY_NONE},
    {520, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(sf), nullptr, false, false, STAT_QUALIFY_NONE},
    {521, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ci), nullptr, false, false, STAT_QUALIFY_NONE},
    {522, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(gdp), nullptr, false, false, STAT_QUALIFY_NONE},
    {524, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ebh), nullptr, false, false, STAT_QUALIFY_NONE},
    {525, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(pitches_seen), nullptr, false, false, STAT_QUALIFY_NONE},
    {526, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(avg), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {527, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(obp), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {528, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(slg), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {529, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(rc), nullptr, false, false, STAT_QUALIFY_NONE},
    {530, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(rc27), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {531, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(iso), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {532, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(tavg), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {533, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ops), nullptr, false, false, STAT_QUALIFY_PLATE_APPEARANCES},
    {534, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(sbp), nullptr, false, false, STAT_QUALIFY_NONE},
    {535, STAT_RECORD_BATTING, true, STAT_TEAM_MAIN, BAT(ws), nullptr, false, false, STAT_QUALIFY_NONE},
    {536, STAT_RECORD_BATTING, true, STAT_TEAM_NONE, BAT(vorp), nullptr, false, false, STAT_QUALIFY_NONE},
    {601, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(g), nullptr, false, false, STAT_QUALIFY_NONE},
    {602, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(gs), nullptr, false, false, STAT_QUALIFY_NONE},
    {603, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(w), nullptr, false, false, STAT_QUALIFY_NONE},
    {604, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(l), nullptr, false, false, STAT_QUALIFY_NONE},
    {605, STAT_RECORD_PITCHING, true, STAT_TEAM_NONE, PIT(winp), nullptr, false, false, STAT_QUALIFY_INNINGS},
    {606, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(svo), nullptr, false, false, STAT_QUALIFY_NONE},
    {607, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(s), nullptr, false, false, STAT_QUALIFY_NONE},
    {608, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(svp), nullptr, false, false, STAT_QUALIFY_NONE},
    {609, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bs), nullptr, false, false, STAT_QUALIFY_NONE},
    {610, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bsvp), nullptr, false, false, STAT_QUALIFY_NONE},
    {611, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(hld), nullptr, false, false, STAT_QUALIFY_NONE},
    {612, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ip), PIT_THIRDS, false, false, STAT_QUALIFY_NONE},
    {613, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bf), nullptr, false, false, STAT_QUALIFY_NONE},
    {614, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ab), nullptr, false, false, STAT_QUALIFY_NONE},
    {615, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ha), nullptr, false, true, STAT_QUALIFY_NONE},
    {616, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(sa), nullptr, false, true, STAT_QUALIFY_NONE},
    {617, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(da), nullptr, false, true, STAT_QUALIFY_NONE},
    {618, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ta), nullptr, false, true, STAT_QUALIFY_NONE},
    {619, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(hra), nullptr, false, true, STAT_QUALIFY_NONE},
    {620, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(tb), nullptr, false, true, STAT_QUALIFY_NONE},
    {622, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(r), nullptr, false, true, STAT_QUALIFY_NONE},
    {623, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(er), nullptr, false, true, STAT_QUALIFY_NONE},
    {624, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bb), nullptr, false, true, STAT_QUALIFY_NONE},
    {625, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(k), nullptr, false, false, STAT_QUALIFY_NONE},
    {626, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(iw), nullptr, false, false, STAT_QUALIFY_NONE},
    {627, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(hp), nullptr, false, false, STAT_QUALIFY_NONE},
    {628, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(sh), nullptr, false, false, STAT_QUALIFY_NONE},
    {629, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(sf), nullptr, false, false, STAT_QUALIFY_NONE},
    {630, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(wp), nullptr, false, false, STAT_QUALIFY_NONE},
    {631, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bk), nullptr, false, false, STAT_QUALIFY_NONE},
    {632, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ci), nullptr, false, false, STAT_QUALIFY_NONE},
    {633, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(dp), nullptr, false, false, STAT_QUALIFY_NONE},
    {634, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(era), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {635, STAT_RECORD_PITCHING, false, STAT_TEAM_BULLPEN, PIT(era), nullptr, false, true, STAT_QUALIFY_NONE},
    {636, STAT_RECORD_PITCHING, false, STAT_TEAM_STARTERS, PIT(era), nullptr, false, true, STAT_QUALIFY_NONE},
    {637, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(avg), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {638, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(obp), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {639, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(slg), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {640, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ops), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {641, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(babip), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {642, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(whip), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {643, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(kbb), nullptr, false, false, STAT_QUALIFY_INNINGS},
    {644, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(r9), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {645, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(hr9), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {646, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(h9), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {647, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(bb9), nullptr, true, true, STAT_QUALIFY_INNINGS},
    {648, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(k9), nullptr, false, false, STAT_QUALIFY_INNINGS},
    {649, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(cera), nullptr, true, true, STAT_QUALIFY_NONE},
    {650, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ws), nullptr, false, false, STAT_QUALIFY_NONE},
    {651, STAT_RECORD_PITCHING, true, STAT_TEAM_NONE, PIT(vorp), nullptr, false, false, STAT_QUALIFY_NONE},
    {652, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(ra), nullptr, false, false, STAT_QUALIFY_NONE},
    {653, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(gf), nullptr, false, false, STAT_QUALIFY_NONE},
    {654, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(gfp), nullptr, false, false, STAT_QUALIFY_NONE},
    {655, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(qs), nullptr, false, false, STAT_QUALIFY_NONE},
    {656, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(qsp), nullptr, false, false, STAT_QUALIFY_SEASON_INNINGS},
    {657, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(cg), nullptr, false, false, STAT_QUALIFY_NONE},
    {658, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(cgp), nullptr, false, false, STAT_QUALIFY_SEASON_INNINGS},
    {659, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(sho), nullptr, false, false, STAT_QUALIFY_NONE},
    {660, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(pig), nullptr, false, false, STAT_QUALIFY_NONE},
    {661, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(rs), nullptr, false, false, STAT_QUALIFY_NONE},
    {662, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(rsg), nullptr, false, false, STAT_QUALIFY_NONE},
    {663, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(pi), nullptr, false, false, STAT_QUALIFY_NONE},
    {664, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(gb), nullptr, false, false, STAT_QUALIFY_NONE},
    {665, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(fb), nullptr, false, false, STAT_QUALIFY_NONE},
    {666, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(gbfbp), nullptr, false, false, STAT_QUALIFY_SEASON_INNINGS},
    {667, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(sb), nullptr, false, false, STAT_QUALIFY_NONE},
    {668, STAT_RECORD_PITCHING, true, STAT_TEAM_MAIN, PIT(cs), nullptr, false, false, STAT_QUALIFY_NONE},
    {701, STAT_RECORD_FIELDING, true, STAT_TEAM_NONE, FLD(g), nullptr, false, false, STAT_QUALIFY_NONE},
    {702, STAT_RECORD_FIELDING, true, STAT_TEAM_NONE, FLD(gs), nullptr, false, false, STAT_QUALIFY_NONE},
    {703, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(tc), nullptr, false, false, STAT_QUALIFY_NONE},
    {704, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(a), nullptr, false, false, STAT_QUALIFY_NONE},
    {705, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(po), nullptr, false, false, STAT_QUALIFY_NONE},
    {706, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(e), nullptr, false, false, STAT_QUALIFY_NONE},
    {707, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(dp), nullptr, false, false, STAT_QUALIFY_NONE},
    {708, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(tp), nullptr, false, false, STAT_QUALIFY_NONE},
    {709, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(pct), nullptr, false, false, STAT_QUALIFY_FIELDING_GAMES},
    {710, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(range), nullptr, false, false, STAT_QUALIFY_FIELDING_GAMES},
    {711, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(sba), nullptr, false, false, STAT_QUALIFY_NONE},
    {712, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(rto), nullptr, false, false, STAT_QUALIFY_NONE},
    {713, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(rtop), nullptr, false, false, STAT_QUALIFY_FIELDING_GAMES},
    {714, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(ip), FLD_THIRDS, false, false, STAT_QUALIFY_NONE},
    {715, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(pb), nullptr, false, false, STAT_QUALIFY_NONE},
    {716, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(er), nullptr, false, false, STAT_QUALIFY_NONE},
    {717, STAT_RECORD_FIELDING, true, STAT_TEAM_MAIN, FLD(cera), nullptr, true, true, STAT_QUALIFY_FIELDING_GAMES},
};
// clang-format on

#undef BAT
#undef PIT
#undef FLD
#undef PIT_THIRDS
#undef FLD_THIRDS

// Taken from the table itself, so adding a row also extends the index and the comparators below.
constexpr int32_t code_count = static_cast<int32_t>(sizeof(codes) / sizeof(codes[0]));
// Stops the build when a row is added or removed here without changing STAT_CODE_ROWS in the
// header.
static_assert(code_count == STAT_CODE_ROWS, "the header's row count follows the table");
// These two bounds size the index and guard every look-up. Both are inclusive, and every code in
// the table must lie within them: a row outside would make the index constructor write past its
// array. Move them when a code below 501 or above 717 is added.
constexpr int32_t first_code = 501;
constexpr int32_t last_code = 717;

// Row index by code, -1 for none; built once from the table.
struct CODE_INDEX
{
    // One slot per possible code, 717 - 501 + 1 = 217, more than there are rows. The slots of
    // unused codes, such as 523, 621 and the gaps between the three groups, keep -1.
    int16_t row[last_code - first_code + 1];
    CODE_INDEX()
    {
        // Every slot must be -1 before the rows are entered, because a slot left at 0 would pass
        // for the first row, code 501.
        for (int16_t& slot : row)
            slot = -1;
        // Code 501 goes to slot 0 as row 0. Code 524 goes to slot 23 but is row 22, since 523 has
        // no row: slot and row numbers drift apart after each gap. Were a code listed twice, the
        // later row would win here.
        for (int32_t i = 0; i < code_count; ++i)
            row[codes[i].code - first_code] = static_cast<int16_t>(i);
    }
};

// Built on the first call and then shared, so it does not depend on the order in which static
// objects of other files are initialised. The language makes sure the construction happens once.
const CODE_INDEX& code_index()
{
    static const CODE_INDEX index;
    return index;
}

// The team's counterpart of get_player_stat_total, but it takes the whole row because a team keeps
// several pitching totals. The same rule holds: the result may only go to that row's own reader.
const void* team_total(const TEAM* team, const STAT_CODE& row)
{
    switch (row.record)
    {
    case STAT_RECORD_BATTING:
        return &team->batting_stats;
    case STAT_RECORD_PITCHING:
        // Block 1 is the bullpen, 2 the starters and 0 everything else. So code 635 reads the era
        // of block 1, 636 that of block 2 and 634 that of block 0. Rows marked STAT_TEAM_NONE also
        // come to block 0: the mark is not checked here.
        return &team->pitching_stats[row.team_block == STAT_TEAM_BULLPEN    ? 1
                                     : row.team_block == STAT_TEAM_STARTERS ? 2
                                                                            : 0];
    default:
        return &team->fielding_stats;
    }
}

// One comparator per row: the field in the argument's direction, the thirds of equal
// innings, then the names.
template <int32_t ROW> int32_t compare_row(const void* a, const void* b, int32_t ascending)
{
    // The row is a template argument because a comparator receives only the two players and the
    // direction. Each instance has its own row built in, so no global has to say which statistic
    // is being sorted.
    const STAT_CODE& row = codes[ROW];
    // Both players' totals must already be filled for the same period before a sort starts, and
    // must stay unchanged while it runs, since they are read afresh at each comparison.
    const void* x = get_player_stat_total(static_cast<const PLAYER*>(a), row.record);
    const void* y = get_player_stat_total(static_cast<const PLAYER*>(b), row.record);
    // The caller's direction is handed on unchanged, so the same comparator serves lists with the
    // highest first and lists with the lowest first.
    int32_t result = compare_keys(row.read(x), row.read(y), ascending);
    // Thirds count only when the whole innings are equal. With 100 innings and 2 thirds against
    // 100 and 1, the first keys tie at 100.0 and 2 against 1 decides. With 101 and 0 against 100
    // and 2, the whole innings have decided already and the thirds are not read.
    if (result == 0 && row.read_thirds != nullptr)
        result = compare_keys(row.read_thirds(x), row.read_thirds(y), ascending);
    // Players level on the statistic are ordered by name, so that their places do not depend on
    // how the list stood before the sort.
    return result != 0 ? result : compare_players_by_name(a, b, ascending);
}

// Expands to one compare_row instance per number in the sequence, in order, so entry i compares by
// codes[i].
template <int32_t... ROWS> constexpr auto make_comparators(std::integer_sequence<int32_t, ROWS...>)
{
    return std::array<STAT_COMPARATOR, sizeof...(ROWS)>{&compare_row<ROWS>...};
}

// Filled at compile time and parallel to the table: the row number that row_of gives indexes both.
// Rows not meant for players have an entry too, to keep the numbering equal;
// get_player_stat_comparator withholds those.
constexpr auto comparators = make_comparators(std::make_integer_sequence<int32_t, code_count>{});

// Turns a code into its row number, or -1 when the table has none. The finders below go through
// it, so any integer may be passed to them.
int32_t row_of(int32_t code)
{
    // Must come before the subtraction is used as an index: code 500 would give slot -1 and 718
    // slot 217, both outside the array.
    if (code < first_code || code > last_code)
        return -1;
    // Inside the range a code may still have no row: 523 reads slot 22, which holds -1, while 526
    // reads slot 25, which holds row 24.
    return code_index().row[code - first_code];
}
} // namespace stat_codes_impl

// Null for a code without a row. Otherwise the pointer leads into the constant table, so it stays
// valid for the whole run and must not be freed.
const STAT_CODE* find_stat_code(int32_t code)
{
    const int32_t row = stat_codes_impl::row_of(code);
    return row < 0 ? nullptr : &stat_codes_impl::codes[row];
}

// Gives the whole table for walking, in ascending order of code. count may be null when the caller
// has no use for the number of rows; the codes have gaps, so position cannot be worked out from
// code.
const STAT_CODE* get_stat_codes(int32_t* count)
{
    if (count != nullptr)
        *count = stat_codes_impl::code_count;
    return stat_codes_impl::codes;
}

// Tests the group's range, not the table: 523 answers true although it has no row. A caller about
// to read a value still needs find_stat_code, or has to accept the 0.0 given for a missing row.
bool is_batting_stat_code(int32_t code)
{
    return code >= 501 && code <= 536;
}
// Likewise true for 621, which has no row, and for 635 and 636, which have rows but only for
// teams.
bool is_pitching_stat_code(int32_t code)
{
    return code >= 601 && code <= 668;
}
// This group has no gaps, so here the range and the table agree.
bool is_fielding_stat_code(int32_t code)
{
    return code >= 701 && code <= 717;
}
// Streak codes lie beyond last_code and have no rows: find_stat_code gives null for them, the
// value functions give 0 and there is no comparator. Callers have to branch on this before using
// the table.
bool is_streak_stat_code(int32_t code)
{
    return code >= 800 && code <= 809;
}

// Reads the statistic out of the player's current working total, so that total has to be made
// first. A result of 0.0 may mean a true zero, an unknown code or a code kept for teams only;
// find_stat_code tells these apart.
double get_player_stat_value(const PLAYER* player, int32_t code)
{
    const STAT_CODE* row = find_stat_code(code);
    // Refuses the bullpen and starters rows (635 and 636). Their reader would otherwise return the
    // player's own era, since it is the same reader as that of 634.
    if (row == nullptr || !row->for_players)
        return 0.0;
    return row->read(get_player_stat_total(player, row->record));
}

// The thirds that go with get_player_stat_value for innings, codes 612 and 714; 0 for every other
// code. For 100 2/3 innings the value is 100.0 and this gives 2.
int32_t get_player_stat_thirds(const PLAYER* player, int32_t code)
{
    const STAT_CODE* row = find_stat_code(code);
    if (row == nullptr || !row->for_players || row->read_thirds == nullptr)
        return 0;
    return row->read_thirds(get_player_stat_total(player, row->record));
}

// Reads a team's figure, the split pitching rows included: for_players is not consulted, so 635
// and 636 work here. known may be null; when given, it tells a real 0.0 from a code without a row.
double get_team_stat_value(const TEAM* team, int32_t code, bool* known)
{
    const STAT_CODE* row = find_stat_code(code);
    // Set before the early return, so the caller's flag is written in both cases and need not be
    // initialised.
    if (known != nullptr)
        *known = row != nullptr;
    if (row == nullptr)
        return 0.0;
    return row->read(stat_codes_impl::team_total(team, *row));
}

// The direction to hand to the comparator for a leader list, 1 for a statistic whose leaders have
// the lowest value. An unknown code gives 0, the same as a statistic led by the highest.
int32_t get_leader_sort_argument(int32_t code)
{
    const STAT_CODE* row = find_stat_code(code);
    return row != nullptr && row->leaders_lowest_first ? 1 : 0;
}

// Null for an unknown code and for rows kept for teams only, so the result has to be checked
// before sorting. The comparator reads the players' working totals, which must be made beforehand.
STAT_COMPARATOR get_player_stat_comparator(int32_t code)
{
    const int32_t row = stat_codes_impl::row_of(code);
    if (row < 0 || !stat_codes_impl::codes[row].for_players)
        return nullptr;
    // The row is known to be 0 or more here, so the conversion to an unsigned index cannot wrap.
    return stat_codes_impl::comparators[static_cast<size_t>(row)];
}
