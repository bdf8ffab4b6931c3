// The team record of teams.dat, and the two small records it nests (a season of
// history and a draft-list entry).
//
// The record carries no length or tags, so reader and writer must agree field by field:
// the table below describes the record once, in file order, and both directions run
// through it. Blocks whose file order differs from their memory order (depth charts,
// strategies, finances) are described once each by a mover that the reader and the
// writer share.
#include <string>

#include "model/teams/draft_list.h"
#include "model/database/game_result.h"
#include "model/database/record_table.h"
#include "model/people/scouting_report.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/teams/team_record_io.h"
#include "platform/data_device.h"

// Moves a team between memory and its binary record by walking two field tables, a common one and
// one for what follows the histories. Table entries are either plain members or functions that
// cast the untyped record back to TEAM and run a mover with a reader or a writer as its io object.
// A mover returns false at the first failure, and that false ends the whole record. The two
// variables here tell TEAM::get_from_data_device the version and form of the file being loaded, so
// they must be right before teams are read; writing ignores them.
int32_t teams_data_version = TEAM_DATA_VERSION;
// True makes TEAM::get_from_data_device stop after the common table. TEAM::read_team_record does
// not look at this variable but takes the form as an argument.
bool teams_reduced_load = false;

// Both settings outlive a load, so values set for an older file would otherwise be applied to the
// next one. This puts back the current version and the full form.
void reset_team_reading_state()
{
    teams_data_version = TEAM_DATA_VERSION;
    teams_reduced_load = false;
}

namespace team_storage_impl
{
// Sane upper bounds for what a team record may hold; a file claiming more is corrupt.
constexpr int32_t max_name_length = 4096;
// Day texts may run far longer than names: 1 << 22 is 4194304, against 4096 for a name.
constexpr int32_t max_day_text_length = 1 << 22;
// The list bounds below are applied on reading; write_list checks none of them. Keep them above
// what a team can really gather, or a record that was written without complaint is refused when it
// is loaded.
constexpr int32_t max_game_results = 100000;
constexpr int32_t max_team_histories = 10000;
constexpr int32_t max_scouting_reports = 200000;
constexpr int32_t max_draft_list_entries = 100000;
// Fewest bytes an item of each list takes in the file (for the bytes-left check).
constexpr int32_t game_result_bytes = 9;
// Must not exceed the true size of the smallest item, or a good list near the end of a file could
// be turned away. With 100 bytes as the least, a claimed 50 seasons needs 5000 bytes.
constexpr int32_t team_history_min_bytes = 100;
constexpr int32_t scouting_report_min_bytes = 116;
constexpr int32_t draft_list_bytes = 13;

// Moves three values per place. The reserved one has to go through as well: it takes up room in
// the record, and skipping it would shift whatever follows.
template <typename IO> bool move_place(IO& io, TEAM_DEPTH_PLACE& place)
{
    return io(place.player_id) && io(place.starts) && io(place.reserved);
}

// Moves count pairs of player and position; the array must hold at least that many spots. No count
// is stored, so changing the number passed in changes the file layout.
template <typename IO> bool move_spots(IO& io, TEAM_LINEUP_SPOT* spots, int32_t count)
{
    for (int32_t i = 0; i < count; i++)
        if (!io(spots[i].player_id) || !io(spots[i].position))
            return false;
    return true;
}

// The strategy settings in their file order (alphabetical, unlike memory).
constexpr int32_t TEAM_STRATEGY::*strategy_file_order[] = {
    &TEAM_STRATEGY::bunt,         &TEAM_STRATEGY::bunt_hit,    &TEAM_STRATEGY::closer,
    &TEAM_STRATEGY::corners_in,   &TEAM_STRATEGY::guard_lines, &TEAM_STRATEGY::hit_run,
    &TEAM_STRATEGY::run_hit,      &TEAM_STRATEGY::hold_runner, &TEAM_STRATEGY::hook_relief,
    &TEAM_STRATEGY::hook_start,   &TEAM_STRATEGY::infield_in,  &TEAM_STRATEGY::intentional_walk,
    &TEAM_STRATEGY::lr_matchup,   &TEAM_STRATEGY::outfield_in, &TEAM_STRATEGY::pinchhit_pitch,
    &TEAM_STRATEGY::pinchhit_pos, &TEAM_STRATEGY::pinchrun,    &TEAM_STRATEGY::pitch_around,
    &TEAM_STRATEGY::running,      &TEAM_STRATEGY::shift_if,    &TEAM_STRATEGY::shift_of,
    &TEAM_STRATEGY::squeeze,      &TEAM_STRATEGY::stealing,
};
// Catches an entry added to or lost from the list above, which would shift the rest of the record.
// It cannot notice two entries that changed places.
static_assert(sizeof(strategy_file_order) / sizeof(strategy_file_order[0]) == 23);

// Each block: one static mover shared by reading and writing.
struct DEPTH_CHARTS
{
    // The signature is the one read_block and write_block call, with io deciding the direction. An
    // entry is a starter followed by four places of three values, so 13 values go through for it.
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        for (auto& chart : team.depth_charts)
            for (TEAM_DEPTH_CHART_ENTRY& e : chart)
                if (!io(e.starter) || !move_place(io, e.utility1) || !move_place(io, e.utility2) ||
                    !move_place(io, e.defensive_sub) || !move_place(io, e.spare))
                    return false;
        return true;
    }
};

// No lineup count is stored: the number of lineups and TEAM_LINEUP_SPOTS fix the size of this
// block.
struct LINEUPS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        for (auto& lineup : team.lineups)
            if (!move_spots(io, lineup, TEAM_LINEUP_SPOTS))
                return false;
        return true;
    }
};

// Both ends are inclusive. The record splits the week: the table uses <0, 3> right after the
// lineups and <4, 6> after allow_beards, so the seven days are covered once between them.
template <int32_t First, int32_t Last> struct SEVEN_DAY_LINEUPS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        for (int32_t day = First; day <= Last; day++)
            if (!move_spots(io, team.seven_day_lineups[day], TEAM_LINEUP_SPOTS))
                return false;
        return true;
    }
};

// The file pairs a starter with his percentage, first slot 0 and then slot 1, while memory keeps
// two separate arrays. Moving the arrays whole would give starter, starter, percentage,
// percentage.
struct SPOT_STARTERS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        TEAM_PITCHING_STAFF& s = team.pitching_staff;
        return io(s.spot_starters[0]) && io(s.spot_start_pct[0]) && io(s.spot_starters[1]) &&
               io(s.spot_start_pct[1]);
    }
};

struct STRATEGIES
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        // The innermost loop runs over the member pointers, so the 23 settings of one strategy lie
        // together in the file before the next strategy begins.
        for (auto& group : team.manager_strategies)
            for (TEAM_STRATEGY& strategy : group)
                for (int32_t TEAM_STRATEGY::*field : strategy_file_order)
                    if (!io(strategy.*field))
                        return false;
        return true;
    }
};

// Seven values, five leanings and then the two player counts, in the order written here;
// rearranging the expression rearranges the file.
struct GM_PREFERENCES
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        TEAM_GM_PREFERENCES& p = team.gm_preferences;
        return io(p.favor_avg_to_obp) && io(p.favor_defense_to_offense) && io(p.favor_speed_to_power) &&
               io(p.favor_veterans_to_prospects) && io(p.favor_pitching_to_hitting) && io(p.num_hitters) &&
               io(p.num_pitchers);
    }
};

// Works on a bare TEAM_RECORD; RECORD below wraps it in the TEAM signature that block_field needs.
template <typename IO> bool move_record(IO& io, TEAM_RECORD& r)
{
    return io(r.g) && io(r.w) && io(r.l) && io(r.pos) && io(r.pct) && io(r.gb) && io(r.streak) &&
           io(r.magic_number);
}

struct RECORD
{
    template <typename IO> static bool move(IO& io, TEAM& team) { return move_record(io, team.record); }
};

// Shared by the current and the last finances, so a value added here enters the record twice. The
// scouting budgets and previous_balance are missing on purpose of layout: they stand later in the
// record and have blocks of their own.
template <typename IO> bool move_finances_main(IO& io, TEAM_FINANCES& f)
{
    return io(f.gate_revenue) && io(f.playoff_revenue) && io(f.media_revenue) &&
           io(f.merchandising_revenue) && io(f.other_revenue) && io(f.revenue_sharing) && io(f.cash) &&
           io(f.ticket_price) && io(f.player_expenses) && io(f.staff_expenses) && io(f.stadium_expenses) &&
           io(f.fan_interest) && io(f.fan_loyalty) && io(f.fan_modifier) && io(f.media_contract) &&
           io(f.media_contract_expires) && io(f.market) && io(f.budget) && io(f.attendance) &&
           io(f.owner_expectation);
}

// Kept apart from the main finances because these five values come after the histories, in the
// part a reduced record does not have.
template <typename IO> bool move_finances_scouting(IO& io, TEAM_FINANCES& f)
{
    return io(f.scouting_budget) && io(f.scouting_major) && io(f.scouting_minor) && io(f.scouting_amateur) &&
           io(f.scouting_international);
}

// Twenty values of finances and then the same twenty of last_finances, not interleaved.
struct FINANCES_MAIN
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return move_finances_main(io, team.finances) && move_finances_main(io, team.last_finances);
    }
};

// Thirteen values: the head scout, five further scouts, then the manager and the others. The order
// is that of the file, and io takes them one by one, so the members need not be neighbours in
// memory.
struct STAFF
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io(team.head_scout) && io(team.scouts0) && io(team.scouts1) && io(team.scouts2) &&
               io(team.scouts3) && io(team.scouts4) && io(team.manager) && io(team.general_manager) &&
               io(team.pitching_coach) && io(team.hitting_coach) && io(team.bench_coach) && io(team.owner) &&
               io(team.doctor);
    }
};

// The limit and the label are passed for both directions because the mover is shared; the limit is
// what keeps a damaged length from being accepted as a name.
struct NAMES
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io.text(team.name, max_name_length, "name") &&
               io.text(team.abbr, max_name_length, "abbreviation") &&
               io.text(team.nickname, max_name_length, "nickname") &&
               io.text(team.logo_file, max_name_length, "logo file name");
    }
};

// The order here is pitching coach, hitting coach, manager, general manager, unlike STAFF, where
// the managers come first.
struct FIRED_FLAGS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io(team.pitching_coach_fired) && io(team.hitting_coach_fired) && io(team.manager_fired) &&
               io(team.general_manager_fired);
    }
};

// A block of its own, apart from the franchise id, because last_power_rank and
// protection_list_submitted stand between the two in the record.
struct HISTORICAL_ID
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io.text(team.historical_id, max_name_length, "historical id");
    }
};

struct HISTORICAL_FRANCHISE_ID
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io.text(team.historical_franchise_id, max_name_length, "historical franchise id");
    }
};

// Kept in the team rather than dropped, so text found in a file is written back when the team is
// saved.
struct RESERVED_TEXT
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io.text(team.reserved_text, max_name_length, "reserved text");
    }
};

// Mind the order: the team's texts go plain and then "all", the league's go "all" and then plain.
// Swapping the last two would still load without an error but exchange their contents.
struct DAY_TEXTS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io.text(team.day_transactions_text, max_day_text_length, "transaction text") &&
               io.text(team.day_all_transactions_text, max_day_text_length, "transaction text") &&
               io.text(team.day_league_all_transactions_text, max_day_text_length, "transaction text") &&
               io.text(team.day_league_transactions_text, max_day_text_length, "transaction text");
    }
};

// One value from each of the two finance records, stored far behind FINANCES_MAIN, so it cannot be
// folded into move_finances_main.
struct PREVIOUS_BALANCES
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io(team.finances.previous_balance) && io(team.last_finances.previous_balance);
    }
};

// The caps come first and the jersey after them; jersey_id follows as a separate table entry.
struct UNIFORM_COLOURS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return io(team.ballcaps_main_color) && io(team.ballcaps_visor_color) && io(team.jersey_main_color) &&
               io(team.jersey_secondary_color) && io(team.jersey_pin_stripes_color);
    }
};

// The twelve bytes older files keep zero: the keep-identity mark of world creation and
// the expansion flag live here, so files of every version read them (as 0 when old).
struct RESERVED_BLOCK
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        // Fillers that keep the block at its full length. Writing sends out zeros; reading takes
        // in whatever stands there and drops it, so a value placed in them does not survive a load
        // and a save.
        uint8_t spare[3] = {0, 0, 0};
        return io(team.keep_identity_mark) && io(team.expansion_team) && io(spare[0]) && io(spare[1]) &&
               io(spare[2]);
    }
};

// Belongs to the full table: a reduced record leaves these ten values as they were in the team
// before the read.
struct SCOUTING_FIELDS
{
    template <typename IO> static bool move(IO& io, TEAM& team)
    {
        return move_finances_scouting(io, team.finances) && move_finances_scouting(io, team.last_finances);
    }
};

// The adapter the table stores for reading. The pointer arrives untyped, so the table holding it
// must be run on a TEAM and nothing else; the last argument is not used.
template <typename BLOCK> bool read_block(DATA_DEVICE* device, void* record, int32_t)
{
    TEAM_RECORD_READER io{device, "TEAM::get_from_data_device"};
    return BLOCK::move(io, *static_cast<TEAM*>(record));
}

// The writing twin of read_block. It runs the very same BLOCK::move, which is what keeps both
// directions in step.
template <typename BLOCK> bool write_block(DATA_DEVICE* device, const void* record, int32_t)
{
    TEAM_RECORD_WRITER io{device};
    // The writer only reads the members it is given.
    return BLOCK::move(io, *const_cast<TEAM*>(static_cast<const TEAM*>(record)));
}

// Builds the table entry from one BLOCK, so its reader and writer cannot be paired with different
// blocks by mistake. The blocks in this file leave first at 0.
template <typename BLOCK> constexpr RECORD_FIELD block_field(const char* name, int32_t first = 0)
{
    return record_custom(name, &read_block<BLOCK>, &write_block<BLOCK>, first);
}

// Owned lists: an int32 count, then each item's own record.
template <typename ITEM> bool write_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    // The count goes out before the items because read_list has no end mark to look for.
    if (!device->write_long(static_cast<uint32_t>(list.count)))
        return false;
    // The items are stored untyped and cast without a check: the list must hold ITEM objects and
    // no null entries.
    for (int32_t i = 0; i < list.count; i++)
        if (!static_cast<ITEM*>(list.items[i])->put_to_data_device(device))
        {
            // The failure is noted on the device as well as returned, so code that looks at the
            // device's state afterwards sees it too.
            device->mark_failed();
            return false;
        }
    return true;
}

// Appends to the list without emptying it first, so a team being loaded should start with empty
// lists. On success the list has gained exactly the number of items the file announced.
template <typename ITEM>
bool read_list(DATA_DEVICE* device, PTRARRAY& list, int32_t maximum, int32_t min_bytes, const char* what)
{
    int32_t count = 0;
    // The count is tested before anything is allocated, so a damaged number fails here instead of
    // driving the loop below.
    if (!read_bounded_team_count(device, &count, maximum, min_bytes, "TEAM::get_from_data_device", what))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        // Until it is added to the list, the new item belongs to this function, which is why the
        // failing branch has to delete it.
        ITEM* item = new ITEM();
        if (!item->get_from_data_device(device))
        {
            // The unfinished item is dropped; the whole record fails.
            delete item;
            device->mark_failed();
            return false;
        }
        // From here the list holds the item. When a later one fails, those already added stay in
        // the list although the function returns false.
        list.add(item);
    }
    return true;
}

// Binds the shared list reader to one list, its item type and its limits. The item type must match
// that of the writer below, since the file does not name it.
bool read_game_results(DATA_DEVICE* device, void* record, int32_t)
{
    return read_list<GAME_RESULT>(device, static_cast<TEAM*>(record)->game_results, max_game_results,
                                  game_result_bytes, "game result count");
}

bool write_game_results(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<GAME_RESULT>(device, static_cast<const TEAM*>(record)->game_results);
}

bool read_histories(DATA_DEVICE* device, void* record, int32_t)
{
    return read_list<TEAM_HISTORY>(device, static_cast<TEAM*>(record)->team_histories, max_team_histories,
                                   team_history_min_bytes, "team history count");
}

// Seasons are written in list order, and reading appends them in that same order, so their order
// survives a save.
bool write_histories(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<TEAM_HISTORY>(device, static_cast<const TEAM*>(record)->team_histories);
}

// First entry of the full table, so a reduced record leaves this list untouched.
bool read_scouting_reports(DATA_DEVICE* device, void* record, int32_t)
{
    return read_list<SCOUTING_REPORT>(device, static_cast<TEAM*>(record)->scouting_reports,
                                      max_scouting_reports, scouting_report_min_bytes,
                                      "scouting report count");
}

bool write_scouting_reports(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<SCOUTING_REPORT>(device, static_cast<const TEAM*>(record)->scouting_reports);
}

// Entries have no length of their own in the file; a change to what DRAFT_LIST stores must be
// matched by the byte count given here.
bool read_draft_lists(DATA_DEVICE* device, void* record, int32_t)
{
    return read_list<DRAFT_LIST>(device, static_cast<TEAM*>(record)->draft_lists, max_draft_list_entries,
                                 draft_list_bytes, "draft list count");
}

bool write_draft_lists(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<DRAFT_LIST>(device, static_cast<const TEAM*>(record)->draft_lists);
}

// Everything up to and including the team histories: the part every record holds.
constexpr RECORD_FIELD team_fields_common[] = {
    block_field<DEPTH_CHARTS>("depth_charts"),
    block_field<LINEUPS>("lineups"),
    block_field<SEVEN_DAY_LINEUPS<0, 3>>("seven_day_lineups 0-3"),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::rotation>(),
    block_field<SPOT_STARTERS>("spot_starters"),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::mop_up>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::middle_relief>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::setup>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::closers>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::next_starter>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::rotation_mode>(),
    record_nested_field<&TEAM::pitching_staff, &TEAM_PITCHING_STAFF::rotation_size>(),
    block_field<STRATEGIES>("manager_strategies"),
    block_field<GM_PREFERENCES>("gm_preferences"),
    record_named_field<&TEAM::batting_stats>("batting_stats"),
    record_named_field<&TEAM::pitching_stats>("pitching_stats"),
    record_named_field<&TEAM::fielding_stats>("fielding_stats"),
    block_field<RECORD>("record"),
    block_field<FINANCES_MAIN>("finances"),
    record_named_field<&TEAM::active_roster>("active_roster"),
    record_named_field<&TEAM::forty_man_roster>("forty_man_roster"),
    record_field_prefix<&TEAM::disabled_list, TEAM_STORED_DISABLED_LIST_SLOTS>(),
    record_named_field<&TEAM::allow_beards>("allow_beards"),
    block_field<SEVEN_DAY_LINEUPS<4, 6>>("seven_day_lineups 4-6"),
    record_named_field<&TEAM::roster>("roster"),
    block_field<STAFF>("staff"),
    record_named_field<&TEAM::team_id>("team_id"),
    record_named_field<&TEAM::deleted>("deleted"),
    block_field<NAMES>("names"),
    record_named_field<&TEAM::gender>("gender"),
    record_named_field<&TEAM::city_id>("city_id"),
    record_named_field<&TEAM::park_id>("park_id"),
    record_named_field<&TEAM::league_id>("league_id"),
    record_named_field<&TEAM::sub_league_id>("sub_league_id"),
    record_named_field<&TEAM::nation_id>("nation_id"),
    record_named_field<&TEAM::human_team>("human_team"),
    record_named_field<&TEAM::human_id>("human_id"),
    record_named_field<&TEAM::prevent_any_moves>("prevent_any_moves"),
    record_named_field<&TEAM::background_color>("background_color"),
    record_named_field<&TEAM::third_color>("third_color"),
    record_named_field<&TEAM::text_color>("text_color"),
    record_named_field<&TEAM::level>("level"),
    record_named_field<&TEAM::parent_team_id>("parent_team_id"),
    record_named_field<&TEAM::affiliates>("affiliates"),
    block_field<FIRED_FLAGS>("fired flags"),
    record_named_field<&TEAM::reserved_values>("reserved_values"),
    record_named_field<&TEAM::allstar_team>("allstar_team"),
    block_field<HISTORICAL_ID>("historical_id"),
    record_named_field<&TEAM::last_power_rank>("last_power_rank"),
    record_named_field<&TEAM::protection_list_submitted>("protection_list_submitted"),
    block_field<HISTORICAL_FRANCHISE_ID>("historical franchise id"),
    record_named_field<&TEAM::protection_list_required>("protection_list_required"),
    record_named_field<&TEAM::team_focus>("team_focus"),
    record_named_field<&TEAM::team_focus_changed>("team_focus_changed"),
    record_named_field<&TEAM::use_seven_day_lineups>("use_seven_day_lineups"),
    record_named_field<&TEAM::seven_day_allow_alternative>("seven_day_allow_alternative"),
    record_named_field<&TEAM::seven_day_allow_depth_chart>("seven_day_allow_depth_chart"),
    record_named_field<&TEAM::seven_day_clear_after_use>("seven_day_clear_after_use"),
    record_named_field<&TEAM::seven_day_game_flags>("seven_day_game_flags"),
    block_field<RESERVED_TEXT>("reserved text"),
    record_named_field<&TEAM::last_export_date>("last_export_date"),
    block_field<DAY_TEXTS>("day texts"),
    block_field<PREVIOUS_BALANCES>("previous_balance"),
    block_field<UNIFORM_COLOURS>("uniform colours"),
    record_named_field<&TEAM::jersey_id>("jersey_id"),
    record_named_field<&TEAM::pending_transactions_logged>("pending_transactions_logged"),
    block_field<RESERVED_BLOCK>("reserved"),
    record_custom("game_results", &read_game_results, &write_game_results),
    record_custom("team_histories", &read_histories, &write_histories),
};

// What follows the histories; absent from records of the reduced form.
constexpr RECORD_FIELD team_fields_full[] = {
    record_custom("scouting_reports", &read_scouting_reports, &write_scouting_reports),
    block_field<SCOUTING_FIELDS>("scouting budget"),
    record_custom("draft_lists", &read_draft_lists, &write_draft_lists, 3),
    record_named_field<&TEAM::seven_day_starters>("seven_day_starters", 4),
    record_named_field<&TEAM::seven_day_sit_tired_starter>("seven_day_sit_tired_starter", 4),
};
} // namespace team_storage_impl

// Writes the full form at the current version, whatever teams_data_version and teams_reduced_load
// say. It cannot be const because it tidies the disabled list first.
bool TEAM::put_to_data_device(DATA_DEVICE* device)
{
    using namespace team_storage_impl;
    if (device == nullptr)
        return false;
    // Only the first slots of the disabled list are stored: close its gaps so every
    // player on it lands in one of them.
    compact_disabled_list();
    // The common part must come first, and if it fails the second table is not started.
    return write_record_fields(device, this, team_fields_common, TEAM_DATA_VERSION) &&
           write_record_fields(device, this, team_fields_full, TEAM_DATA_VERSION);
}

// Takes the version and form from the two file-level variables; a caller that knows them otherwise
// can use read_team_record directly.
bool TEAM::get_from_data_device(DATA_DEVICE* device)
{
    return read_team_record(device, teams_data_version, teams_reduced_load);
}

// Fills this team in place. When it returns false the members read up to that point have already
// changed, so the team should not be used as if it were loaded.
bool TEAM::read_team_record(DATA_DEVICE* device, int32_t data_version, bool reduced_load)
{
    using namespace team_storage_impl;
    if (device == nullptr)
        return false;
    // The version goes along to the table reader, since some entries, such as the draft lists,
    // carry a version number of their own.
    if (!read_record_fields(device, this, team_fields_common, data_version))
        return false;
    // Records of the older form end after the histories.
    if (reduced_load)
        return true;
    // Starts exactly where the histories ended, so it depends on the common table having been read
    // to its last byte.
    return read_record_fields(device, this, team_fields_full, data_version);
}
