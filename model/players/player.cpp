// The player record: construction, destruction, the stored form of its fixed part and
// the small operations on the record itself.
#include "model/players/player.h"
#include "model/players/kept_season_totals.h"
#include "model/players/player_kept_lists.h"
#include "model/players/player_roster_state_fields.h"
#include "model/players/recent_run_memo.h"
#include "model/players/season_split_totals.h"

#include <cstdint>
#include <span>

#include "model/database/record_table.h"
#include "platform/data_device.h"
#include "util/random_numbers.h"

// Builds and tears down a PLAYER and moves its fixed part to and from a DATA_DEVICE. Tables of
// field descriptors list the members in stored order, and the same tables drive reading and
// writing, so an entry's place in its table is part of the stored format. A record runs as the
// PERSON part, status_fields, rating_fields (left out for some retired players), career_fields,
// then the lists. After the last read the loader derives overall ratings and fills in missing
// talent targets, in that order. Plain reads take their version from the shared
// player_data_version, while plain writes use PLAYER_DATA_VERSION.
int32_t player_data_version = PLAYER_DATA_VERSION;

// Puts the shared read version back to the current one. A lower value left over from one load
// would otherwise govern the next get_from_data_device too, and the version-gated entries would no
// longer match the data on the device. Writing doesn't look at this variable.
void reset_player_data_version()
{
    player_data_version = PLAYER_DATA_VERSION;
}

namespace player_record_impl
{
// Data version from which the split ratios and the second statistics value are stored.
constexpr int32_t RATIOS_VERSION = 5;
// Gates two entries of career_fields, the cached flag and the value itself, so the two come and go
// together. Version 5 data has the nine ratios but neither of these; version 4 data has none of
// the three.
constexpr int32_t STATS_VALUE2_VERSION = 6;
// Retired players of older files carry no strategy and no ratings.
constexpr int32_t RETIRED_RATINGS_VERSION = 4;

// Expands to six comma-separated entries without a trailing comma, so each use in a table supplies
// its own. The babip rating is left out on purpose here: it is stored much later, in
// career_fields. Adding it to this list would shift everything that follows the first batting set.
#define PLAYER_BATTING_SET(SET)                                                               \
    record_nested_field<&PLAYER::SET, &BATTING_RATINGS::contact>(),                           \
        record_nested_field<&PLAYER::SET, &BATTING_RATINGS::gap>(),                           \
        record_nested_field<&PLAYER::SET, &BATTING_RATINGS::power>(),                         \
        record_nested_field<&PLAYER::SET, &BATTING_RATINGS::eye>(),                           \
        record_nested_field<&PLAYER::SET, &BATTING_RATINGS::strikeouts>(),                    \
        record_nested_field<&PLAYER::SET, &BATTING_RATINGS::hp>()

// Control comes before movement in this set and in the talent targets, but the split ratios store
// movement before control. The two orders are independent and each must stay as it is.
#define PLAYER_PITCHING_SET(SET)                                                              \
    record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::stuff>(),                            \
        record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::control>(),                      \
        record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::movement>(),                     \
        record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::balk>(),                         \
        record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::hp>(),                           \
        record_nested_field<&PLAYER::SET, &PITCHING_RATINGS::wild_pitch>()

// The pitching extras in stored order; the cutter has a place of its own further on.
#define PLAYER_PITCHING_EXTRAS(SET)                                                           \
    record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::velocity>(),                    \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::fastball>(),                \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::slider>(),                  \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::curveball>(),               \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::screwball>(),               \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::forkball>(),                \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::changeup>(),                \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::sinker>(),                  \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::splitter>(),                \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::knuckleball>(),             \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::circlechange>(),            \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::knucklecurve>(),            \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::endurance>(),               \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::ground_fly>(),              \
        record_nested_field<&PLAYER::SET, &PITCHING_MISC_RATINGS::hold>()

// Used once for the shown ratings and once for the actual ones, shown first, like the other sets
// in rating_fields.
#define PLAYER_BATTING_EXTRAS(SET)                                                            \
    record_nested_field<&PLAYER::SET, &BATTING_MISC_RATINGS::bunt>(),                         \
        record_nested_field<&PLAYER::SET, &BATTING_MISC_RATINGS::bunt_for_hit>(),             \
        record_nested_field<&PLAYER::SET, &BATTING_MISC_RATINGS::hitter_type>(),              \
        record_nested_field<&PLAYER::SET, &BATTING_MISC_RATINGS::groundball_pct>()

// The two error ratings come last rather than beside their range and arm ratings. Regrouping them
// would look tidier but would make stored records load into the wrong members.
#define PLAYER_FIELDING_SET(SET)                                                              \
    record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::infield_range>(),                    \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::infield_arm>(),                  \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::turn_doubleplay>(),              \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::outfield_range>(),               \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::outfield_arm>(),                 \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::catcher_arm>(),                  \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::catcher_ability>(),              \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::infield_error>(),                \
        record_nested_field<&PLAYER::SET, &FIELDING_RATINGS::outfield_error>()

// These entries close rating_fields, so the bytes after the second running set already belong to
// career_fields.
#define PLAYER_RUNNING_SET(SET)                                                               \
    record_nested_field<&PLAYER::SET, &RUNNING_RATINGS::speed>(),                             \
        record_nested_field<&PLAYER::SET, &RUNNING_RATINGS::stealing>(),                      \
        record_nested_field<&PLAYER::SET, &RUNNING_RATINGS::baserunning>()

// Names a member of the nested PLAYER::values. Like the other table macros it is undefined after
// the last table, so it can't leak into the code below.
#define PLAYER_VALUE(FIELD) record_nested_field<&PLAYER::values, &PLAYER_VALUES::FIELD>()

// Everything from the texts after the PERSON part to the extension contract.
constexpr RECORD_FIELD status_fields[] = {
    record_field<&PLAYER::historical_id>(),
    record_field<&PLAYER::historical_team_id>(),
    record_field<&PLAYER::status_code>(),
    record_field<&PLAYER::best_contract_offer_id>(),
    record_field<&PLAYER::injury_is_injured>(),
    record_field<&PLAYER::injury_dl_left>(),
    record_field<&PLAYER::injury_left>(),
    record_field<&PLAYER::injury_id>(),
    record_field<&PLAYER::prone_overall>(),
    record_field<&PLAYER::prone_leg>(),
    record_field<&PLAYER::prone_back>(),
    record_field<&PLAYER::prone_arm>(),
    record_field<&PLAYER::injury_career_ending>(),
    record_field<&PLAYER::injury_dtd_injury>(),
    record_field<&PLAYER::dtd_injury_effect>(),
    record_field<&PLAYER::fatigue_reserve>(),
    record_field<&PLAYER::fatigue_played_today>(),
    record_field<&PLAYER::fatigue_points>(),
    record_field<&PLAYER::fatigue_pitches>(),
    PLAYER_ROSTER_STATE_FIELDS,
    record_field<&PLAYER::contract>(),
    record_field<&PLAYER::contract_extension>(),
};

// Strategy and ratings: absent for retired players of older files.
constexpr RECORD_FIELD rating_fields[] = {
    record_field<&PLAYER::strategy_override_team>(),
    record_field<&PLAYER::strategy_stealing>(),
    record_field<&PLAYER::strategy_running>(),
    record_field<&PLAYER::strategy_hit_run>(),
    record_field<&PLAYER::strategy_bunt_for_hit>(),
    record_field<&PLAYER::strategy_sac_bunt>(),
    record_field<&PLAYER::strategy_hook_start>(),
    record_field<&PLAYER::strategy_hook_relief>(),
    record_field<&PLAYER::strategy_pitch_count>(),
    record_field<&PLAYER::strategy_only_allow_single_inning_saves>(),
    record_field<&PLAYER::strategy_pitch_around>(),
    record_field<&PLAYER::strategy_sticky_lineup>(),
    record_field<&PLAYER::strategy_sticky_position>(),
    record_field<&PLAYER::strategy_no_pinch_if_rested>(),
    record_field<&PLAYER::strategy_never_pinch_hit>(),
    record_field<&PLAYER::strategy_defensive_sub>(),
    record_field<&PLAYER::strategy_never_defensive_sub_for>(),
    PLAYER_BATTING_SET(shown_batting_overall),
    PLAYER_BATTING_SET(shown_batting_vsr),
    PLAYER_BATTING_SET(shown_batting_vsl),
    PLAYER_BATTING_SET(shown_batting_talent),
    PLAYER_BATTING_SET(batting_ratings_overall),
    PLAYER_BATTING_SET(batting_ratings_vsr),
    PLAYER_BATTING_SET(batting_ratings_vsl),
    PLAYER_BATTING_SET(batting_ratings_talent),
    PLAYER_BATTING_EXTRAS(shown_batting_misc),
    PLAYER_BATTING_EXTRAS(batting_ratings_misc),
    PLAYER_PITCHING_SET(shown_pitching_overall),
    PLAYER_PITCHING_SET(shown_pitching_vsr),
    PLAYER_PITCHING_SET(shown_pitching_vsl),
    PLAYER_PITCHING_SET(shown_pitching_talent),
    PLAYER_PITCHING_SET(pitching_ratings_overall),
    PLAYER_PITCHING_SET(pitching_ratings_vsr),
    PLAYER_PITCHING_SET(pitching_ratings_vsl),
    PLAYER_PITCHING_SET(pitching_ratings_talent),
    PLAYER_PITCHING_EXTRAS(shown_pitching_misc),
    PLAYER_PITCHING_EXTRAS(pitching_ratings_misc),
    PLAYER_FIELDING_SET(shown_fielding_ratings),
    PLAYER_FIELDING_SET(fielding_ratings),
    record_field<&PLAYER::fielding_experience>(),
    PLAYER_RUNNING_SET(shown_running_ratings),
    PLAYER_RUNNING_SET(running_ratings),
};

// Reads the nine ratios as one custom entry. The version goes unused because the table entry
// already limits this reader to RATIOS_VERSION and later.
bool read_ratios(DATA_DEVICE* device, void* record, int32_t)
{
    PLAYER* p = static_cast<PLAYER*>(record);
    // The order must match write_ratios item for item. All nine are plain doubles, so a swapped
    // pair would still load without an error and only show up as wrong ratios.
    double* stored_order[9] = {&p->ratio_contact, &p->ratio_gap,   &p->ratio_power,
                               &p->ratio_babip,   &p->ratio_strikeouts, &p->ratio_eye,
                               &p->ratio_stuff,   &p->ratio_movement,   &p->ratio_control};
    // Stops at the first failed read. If the fourth one fails, contact, gap and power already hold
    // new values while the other six keep their old ones, so a false result means the player is
    // only partly loaded.
    for (double* ratio : stored_order)
        if (!device->read_double(ratio))
            return false;
    return true;
}

// Counterpart of read_ratios, with the same nine values in the same order. It works on a const
// record, so saving doesn't alter the player.
bool write_ratios(DATA_DEVICE* device, const void* record, int32_t)
{
    const PLAYER* p = static_cast<const PLAYER*>(record);
    // Copies of the values rather than pointers, since nothing is written back. A ratio added here
    // needs the same place in read_ratios and a data version of its own, because existing records
    // hold exactly nine.
    const double stored_order[9] = {p->ratio_contact,    p->ratio_gap, p->ratio_power,
                                    p->ratio_babip,      p->ratio_strikeouts,
                                    p->ratio_eye,        p->ratio_stuff,
                                    p->ratio_movement,   p->ratio_control};
    for (double ratio : stored_order)
        if (!device->write_double(ratio))
            return false;
    return true;
}

// Older files carry no ratios: they come from the ratings just read.
void derive_ratios(void* record)
{
    // The split_ratios entry stands after rating_fields and after the babip entries of
    // career_fields, so the ratings have been read by the time the ratios are worked out. Moving
    // the entry ahead of the babip ones would derive from babip ratings not yet loaded.
    PLAYER* p = static_cast<PLAYER*>(record);
    // The ratios are stored first and applied second, so that the second call works from this
    // player's ratios and not from whatever the members held before.
    p->store_rating_ratios();
    p->apply_rating_ratios();
}

// From the main position to the suspension counts.
constexpr RECORD_FIELD career_fields[] = {
    record_field<&PLAYER::position>(),
    record_field<&PLAYER::role>(),
    record_field<&PLAYER::fixed_position>(),
    record_field<&PLAYER::position_reserve>(),
    PLAYER_VALUE(offensive_value),
    PLAYER_VALUE(offensive_value_talent),
    PLAYER_VALUE(offensive_value_vsl),
    PLAYER_VALUE(offensive_value_vsr),
    PLAYER_VALUE(leadoff_value_vsl),
    PLAYER_VALUE(leadoff_value_vsr),
    PLAYER_VALUE(pitching_value),
    PLAYER_VALUE(pitching_value_talent),
    PLAYER_VALUE(pitching_value_vsl),
    PLAYER_VALUE(pitching_value_vsr),
    PLAYER_VALUE(reserved_values),
    PLAYER_VALUE(overall_value),
    PLAYER_VALUE(overall_value_vsl),
    PLAYER_VALUE(overall_value_vsr),
    PLAYER_VALUE(talent_value),
    PLAYER_VALUE(career_value),
    PLAYER_VALUE(running_value),
    PLAYER_VALUE(stealing_value),
    PLAYER_VALUE(season_performance),
    record_field<&PLAYER::college>(),
    record_field<&PLAYER::draft_year>(),
    record_field<&PLAYER::draft_round>(),
    record_field<&PLAYER::draft_pick>(),
    record_field<&PLAYER::draft_eligible>(),
    record_field<&PLAYER::draft_league_id>(),
    record_field<&PLAYER::draft_reserve>(),
    record_field<&PLAYER::hidden>(),
    record_field<&PLAYER::hidden_roll_c>(),
    record_field<&PLAYER::hidden_roll_d>(),
    record_field<&PLAYER::hot>(),
    record_field<&PLAYER::cold>(),
    record_field<&PLAYER::turned_coach>(),
    record_field<&PLAYER::game_flag_1>(),
    record_field<&PLAYER::game_flag_2>(),
    record_field<&PLAYER::fa_compensation_class>(),
    record_field<&PLAYER::hidden_value_1>(),
    record_field<&PLAYER::hidden_value_2>(),
    record_field<&PLAYER::draft_team_id>(),
    record_field<&PLAYER::hall_of_fame>(),
    record_field<&PLAYER::has_received_arbitration>(),
    record_field<&PLAYER::was_traded>(),
    record_field<&PLAYER::waiver_recall>(),
    record_field<&PLAYER::rust>(),
    record_field<&PLAYER::inducted>(),
    record_nested_field<&PLAYER::pitching_ratings_misc, &PITCHING_MISC_RATINGS::cutter>(),
    PLAYER_VALUE(stats_value),
    PLAYER_VALUE(stats_mod),
    PLAYER_VALUE(ratings_value),
    record_field<&PLAYER::trade_status>(),
    record_field<&PLAYER::local_pop>(),
    record_field<&PLAYER::national_pop>(),
    record_field<&PLAYER::draft_protected>(),
    record_field<&PLAYER::third_text>(),
    record_field<&PLAYER::morale>(),
    record_field<&PLAYER::morale_player_performance>(),
    record_field<&PLAYER::morale_team_performance>(),
    record_field<&PLAYER::morale_team_transactions>(),
    record_field<&PLAYER::expectation>(),
    record_field<&PLAYER::morale_player_role>(),
    record_nested_field<&PLAYER::shown_batting_overall, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::shown_batting_vsr, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::shown_batting_vsl, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::shown_batting_talent, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::batting_ratings_overall, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::batting_ratings_vsr, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::batting_ratings_vsl, &BATTING_RATINGS::babip>(),
    record_nested_field<&PLAYER::batting_ratings_talent, &BATTING_RATINGS::babip>(),
    record_field<&PLAYER::signing_hold_days>(),
    record_field<&PLAYER::roster_reserve_2>(),
    record_field<&PLAYER::popularity_locked>(),
    record_field<&PLAYER::stats_value_cached>(),
    record_field<&PLAYER::prospect_rank>(),
    record_nested_field<&PLAYER::pitching_talent_target, &PITCHING_TALENT_TARGET::stuff>(),
    record_nested_field<&PLAYER::pitching_talent_target, &PITCHING_TALENT_TARGET::control>(),
    record_nested_field<&PLAYER::pitching_talent_target, &PITCHING_TALENT_TARGET::movement>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::contact>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::gap>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::power>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::eye>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::strikeouts>(),
    record_nested_field<&PLAYER::batting_talent_target, &BATTING_RATINGS::babip>(),
    record_field<&PLAYER::strategy_extra>(),
    record_field<&PLAYER::free_agent_wait_days>(),
    // The reserved block: its first two bytes now carry fields that must persist.
    record_field<&PLAYER::exclusive_days>(),
    record_field<&PLAYER::retiring>(),
    record_padding<8>("reserved"),
    record_custom("split_ratios", &read_ratios, &write_ratios, RATIOS_VERSION,
                  RECORD_VERSION_MAX, &derive_ratios),
    record_field<&PLAYER::stats_value2_cached>(STATS_VALUE2_VERSION),
    record_nested_field<&PLAYER::values, &PLAYER_VALUES::stats_value2>(STATS_VALUE2_VERSION),
    record_field<&PLAYER::unavailable_for_draft_lists>(),
    record_field<&PLAYER::suspended>(),
    record_field<&PLAYER::games_suspended>(),
    record_field<&PLAYER::failed_drug_tests>(),
};

#undef PLAYER_BATTING_SET
#undef PLAYER_PITCHING_SET
#undef PLAYER_PITCHING_EXTRAS
#undef PLAYER_BATTING_EXTRAS
#undef PLAYER_FIELDING_SET
#undef PLAYER_RUNNING_SET
#undef PLAYER_VALUE

// Old records hold negative hidden values where none was drawn yet.
void draw_missing_hidden_value(int32_t* value)
{
    // Only a negative value counts as missing. A stored 0 is a valid draw and stays, as does any
    // positive value, so a player keeps the number once it has been saved.
    if (*value < 0)
        *value = get_random_number(10000000);
}

// Zero stands for a target never set. With a talent of 120, a target of 0 becomes 120, while a
// target of 95 stays 95. Both arguments share the type T, so a target and a talent of different
// types won't compile. A talent of 0 leaves the target at 0, and it is tried again on the next
// load.
template <typename T> void fill_missing_target(T* target, T talent)
{
    if (*target == 0)
        *target = talent;
}
} // namespace player_record_impl

PLAYER::PLAYER()
{
    // Both contracts are put into their cleared state explicitly, so a new player starts with
    // neither a contract nor an extension carrying terms.
    contract.clear();
    contract_extension.clear();
    // The team's view of the values starts equal to the player's own, so the two agree until one
    // is recalculated.
    team_values = values;
    // Set in the body, after the PERSON base has been constructed, so it replaces whatever type
    // the base chose.
    person_type = PERSON_TYPE_PLAYER;
}

PLAYER::~PLAYER()
{
    // A player who goes while a game is under way still holds the game's own lines.
    clear_game_links();
    // From here on the player's own records go, one kind at a time. The game links are cleared
    // first, while the records they may refer to still exist.
    free_stats_records();
    free_scouting_reports();
    contract_offers.free_all();
    game_plate_appearances.free_all();
    free_spare_game_records();
    // These last two calls drop data kept outside the record and looked up by the player's
    // address. A later player could be allocated at the same address and would otherwise pick up
    // the totals of the one destroyed here.
    forget_recent_run_memo(this);
    forget_season_split_totals(this);
}

void PLAYER::free_game_pitches()
{
    // The game engine owns the layout of these items and sets the delete callback
    // that frees them.
    game_pitches.free_all();
}

// This signature has no version parameter, so the version comes from the shared variable. Code
// that loads older data must set it before the call, or call get_from_data_device_version
// directly.
bool PLAYER::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device_version(device, player_data_version);
}

// Reads the parts in the order put_to_data_device_version writes them. A failure returns false at
// once and nothing is rolled back, so the caller must not go on using the player as a loaded one.
bool PLAYER::get_from_data_device_version(DATA_DEVICE* device, int32_t version)
{
    using namespace player_record_impl;
    // The null test comes first, so the PERSON part is read only with a device present.
    if (!device || !PERSON::get_from_data_device(device))
        return false;
    if (!read_record_fields(device, this, status_fields, version))
        return false;
    // The retired flag must hold its stored value by now, since it decides whether ratings follow.
    // In version 3 data an active player has them and a retired one doesn't; from version 4 on
    // both do. Reading them when they are absent would consume the career fields as ratings.
    if (!retired || version >= RETIRED_RATINGS_VERSION)
    {
        if (!read_record_fields(device, this, rating_fields, version))
            return false;
    }
    if (!read_record_fields(device, this, career_fields, version))
        return false;

    // Comes after career_fields, which brings in both hidden values. Drawing earlier would be
    // undone by the read.
    draw_missing_hidden_value(&hidden_value_1);
    draw_missing_hidden_value(&hidden_value_2);

    // The lists are the last stored part. A failure here returns before the overall ratings are
    // derived and the targets filled, so those steps never run on a player whose lists didn't
    // load.
    if (!read_lists(device, version, retired && retired_load))
        return false;
    derive_overall_ratings();

    // A missing talent target is the talent the player ends up with, so it is taken
    // only once the talent set has been rebuilt above (as a generated player's is).
    // Taken from the talent as stored, it would lag one load behind: the next save
    // would write the old talent as the target and the next open would change it again.
    fill_missing_target(&pitching_talent_target.stuff, pitching_ratings_talent.stuff);
    // Each target is judged by itself: a player may keep a stored stuff target and still have
    // control filled in from the talent.
    fill_missing_target(&pitching_talent_target.control, pitching_ratings_talent.control);
    fill_missing_target(&pitching_talent_target.movement, pitching_ratings_talent.movement);
    // A reference, not a copy, so it shows the talent set as rebuilt by derive_overall_ratings.
    const BATTING_RATINGS& talent = batting_ratings_talent;
    fill_missing_target(&batting_talent_target.contact, talent.contact);
    fill_missing_target(&batting_talent_target.gap, talent.gap);
    fill_missing_target(&batting_talent_target.power, talent.power);
    fill_missing_target(&batting_talent_target.eye, talent.eye);
    fill_missing_target(&batting_talent_target.strikeouts, talent.strikeouts);
    fill_missing_target(&batting_talent_target.babip, talent.babip);
    return true;
}

// Saves in the newest format whatever version was last loaded, so a player read from old data is
// written back with the ratios and the second statistics value.
bool PLAYER::put_to_data_device(DATA_DEVICE* device)
{
    return put_to_data_device_version(device, PLAYER_DATA_VERSION);
}

// Can also write an older format, for versions 1 up to PLAYER_DATA_VERSION. Later failures leave
// the parts already written on the device.
bool PLAYER::put_to_data_device_version(DATA_DEVICE* device, int32_t version)
{
    using namespace player_record_impl;
    // The tests run left to right, so a null device or a version out of range is turned down
    // before the first byte is written.
    if (!device || version < 1 || version > PLAYER_DATA_VERSION || !PERSON::put_to_data_device(device))
        return false;
    if (!write_record_fields(device, this, status_fields, version))
        return false;
    // Must be the same condition as in get_from_data_device_version. If a retired player were
    // written with ratings at version 3, the reader would skip none of them and take them for
    // career fields.
    if ((!retired || version >= RETIRED_RATINGS_VERSION) && !write_record_fields(device, this, rating_fields, version))
        return false;
    if (!write_record_fields(device, this, career_fields, version))
        return false;
    // Written last, so the result of the lists is the result of the whole save.
    return write_lists(device, version);
}

// Records the position a player takes in a game, both as the current one and in the list of
// positions held. With a list starting 2, 0, adding 6 makes it 2, 6. Repeats aren't filtered:
// adding 6 again takes another slot.
void PLAYER::add_game_position(uint8_t position_code)
{
    // Set before the search, so the current position is right even when the list is full and the
    // new one can't be added there.
    game.game_position = position_code;
    for (uint8_t& slot : game.game_positions)
    {
        // Zero marks a free slot, and the first one is taken, which keeps the list in order of
        // play. A position_code of 0 would therefore leave its slot still free.
        if (slot == 0)
        {
            slot = position_code;
            return;
        }
    }
}

// Slot 5 is the most recent day and slot 0 the oldest. If the latest pitches are in slot 3, the
// answer is 5 - 3 = 2; pitches in slot 5 give 0.
int32_t PLAYER::days_since_last_pitched() const
{
    // Goes from the newest day back, so the first slot with pitches is the latest outing and older
    // ones don't matter.
    for (int32_t day = 5; day >= 0; day--)
        if (fatigue_pitches[day] != 0)
            return 5 - day;
    // One more than the largest answer the loop can give, which is 5 for slot 0. It means no
    // pitches in the six days kept, so the real gap may be longer.
    return 6;
}
