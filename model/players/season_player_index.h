#pragma once
// Which active players of the open game hold a yearly batting or pitching record of a
// league's season. A leader list of the season asks every active player whether he
// played for the league that year; in a world of many leagues most of them did not, so
// the season's leader lists ask only the players named here.
//
// The index is made from one pass over the active players the first time a year is
// asked, and kept up as game recording makes new yearly records. It may name more
// players than hold such a record (a record deleted since, a player gone): the asker
// checks each one. Records that arrive other than by game recording (a load, an import,
// a change of ids) are only seen once the index starts over, which its user does on the
// first day after the record clock below counts such an arrival, and on every new game.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PLAYER;

class SEASON_PLAYER_INDEX
{
  public:
    // The ids of the active players with a record of the league in the year (and maybe
    // a few more), in the order they were found. Empty without an open game.
    const std::vector<int32_t>& get_player_ids(int32_t league_id, int32_t year);
    // Game recording made the player a yearly record of the league and year.
    void note_record(const PLAYER& player, int32_t league_id, int32_t year);
    // Forgets everything: the next question passes over the players again.
    void start_over();
    // Passes over the active players so far (for the tests of its reuse).
    int32_t passes = 0;

  private:
    struct PLAYERS
    {
        std::vector<int32_t> ids;
        // Who is in ids: one bit per player id (the index is refilled daily, and a set of
        // a few thousand ids cost more to build than the pass that fills it), a set for
        // any id below 0.
        std::vector<uint64_t> held_bits;
        std::unordered_set<int32_t> held_others;
        // Marks the id held; false when it already was.
        bool hold(int32_t player_id);
    };
    void add(int32_t league_id, int32_t year, int32_t player_id);
    void pass_over_players(int32_t year);
    static int64_t key_of(int32_t league_id, int32_t year)
    {
        return static_cast<int64_t>(league_id) << 32 | static_cast<uint32_t>(year);
    }

    std::unordered_map<int64_t, PLAYERS> by_league_year;
    std::vector<int32_t> years_passed;
    uint64_t database_serial = 0;
};

// When each player's yearly batting or pitching records last changed, by a clock that
// only moves forward. Game recording and every other writer of those records tell it,
// so that a keeper of season totals re-totals only the players changed since it last
// looked. A change it cannot pin on one player (ids remapped) moves every player.
// The index above is passed over again whenever records arrive other than by game
// recording.
class SEASON_LINE_CLOCK
{
  public:
    // The player's records changed now.
    void note_change(int32_t player_id);
    // Every player's records may have changed now.
    void note_everything_changed();
    // Records came other than by game recording (read, or renumbered): who holds a
    // record of which season must be found again. Counts as a change of the player, or
    // of everybody when player_id is 0.
    void note_records_arrived(int32_t player_id);
    // How many times records arrived so.
    uint64_t arrivals() const { return arrived; }
    // The clock's reading: a total made at this reading is current until the player's
    // next change.
    uint64_t now() const { return clock; }
    // When the player's records last changed (the latest of his own changes and the
    // last change of everybody); 0 when the clock saw none.
    uint64_t changed_at(int32_t player_id) const;
    // Game recording added counts into records the player already held: no record came
    // or went and none moved, so his lists keep their layout (a change all the same).
    // Game recording notes it at every event: the common case is kept beside the caller.
    void note_counts_added(int32_t player_id)
    {
        ++clock;
        if (player_id >= 0 && static_cast<size_t>(player_id) < by_id.size())
        {
            by_id[static_cast<size_t>(player_id)] = clock;
            return;
        }
        mark(by_id, others, player_id, clock);
    }
    // When records of the player last came, went or moved (or everybody's might have):
    // every change but the counts game recording adds.
    uint64_t layout_changed_at(int32_t player_id) const;
    // Game recording changed the player's lines of a league's present season alone (a
    // record of it appended, or some dropped): a change of his layout, but every line of
    // a year before every league's present season stays where it was and as it was.
    void note_present_season_change(int32_t player_id);
    // When lines of the player's earlier seasons last came, went, moved or changed (or
    // everybody's might have): every change but the counts game recording adds and the
    // present seasons' lines it appends or drops.
    uint64_t earlier_seasons_changed_at(int32_t player_id) const;
    // Asks ahead for what changed_at and earlier_seasons_changed_at read of the player (a
    // walk over many players, whose ids lie far apart).
    void prefetch_player(int32_t player_id) const
    {
        const auto at = static_cast<size_t>(player_id);
        if (player_id < 0)
            return;
        if (at < by_id.size())
            __builtin_prefetch(&by_id[at]);
        if (at < earlier_by_id.size())
            __builtin_prefetch(&earlier_by_id[at]);
    }

  private:
    std::vector<uint64_t> by_id;
    std::unordered_map<int32_t, uint64_t> others; // ids below 0 or far beyond by_id
    uint64_t everybody = 0;
    uint64_t clock = 0;
    uint64_t arrived = 0;
    std::vector<uint64_t> layout_by_id;
    std::unordered_map<int32_t, uint64_t> layout_others; // as others
    std::vector<uint64_t> earlier_by_id;
    std::unordered_map<int32_t, uint64_t> earlier_others; // as others
    // Marks the player changed now in by_id/others, or in the layout's own pair.
    static void mark(std::vector<uint64_t>& ids, std::unordered_map<int32_t, uint64_t>& sparse,
                     int32_t player_id, uint64_t when);
    static uint64_t read(const std::vector<uint64_t>& ids, const std::unordered_map<int32_t, uint64_t>& sparse,
                         int32_t player_id);
};

// The program's index (main thread only).
SEASON_PLAYER_INDEX& season_player_index();
// The program's clock of record changes (main thread only). Game recording asks for it at
// every event: the look-up is kept beside the caller instead of a call each time.
inline SEASON_LINE_CLOCK& season_line_clock()
{
    static SEASON_LINE_CLOCK clock;
    return clock;
}
// Forgets the program's index (opening another game, tests).
void reset_season_player_index();
