/*
 * Loads, saves, dates, resets and exports one scheduled game. The read and write methods walk the
 * same fields in the same order through chains that stop at the first failed transfer, so a field
 * added to one needs its twin at the same place in the other. Two helpers move the per-team block,
 * once for the visitors and once for the home side. The start-time draw and the table export both
 * take the calendar date from get_date, which combines the separately stored day, month and year.
 */
#include "model/world/scheduled_game.h"

#include <cstring>

#include "model/database/sql_column_setter.h"
#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "util/random_numbers.h"

namespace scheduled_game_impl
{
// Reads the 49 bytes of one team: 4 for the starter, 3 for runs, hits and errors, 2 reserved and
// 40 of line score. The reserved bytes are kept rather than dropped, so that a game that is loaded
// and saved again writes the same values back.
bool read_team_block(DATA_DEVICE* device, int32_t* starter, uint8_t* runs, uint8_t* hits, uint8_t* errors,
                     uint8_t* reserved, uint8_t* line_score)
{
    bool ok = device->read_long(starter) && device->read_byte(runs) && device->read_byte(hits) &&
              device->read_byte(errors) && device->read_byte(&reserved[0]) && device->read_byte(&reserved[1]);
    // Testing ok in the loop condition skips the line score when an earlier field failed and ends
    // the loop at the first byte that can't be read.
    for (int32_t i = 0; ok && i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        ok = device->read_byte(&line_score[i]);
    return ok;
}

// Bytes need no turning in either byte order: a run of them moves in one copy.
bool write_bytes(DATA_DEVICE* device, const uint8_t* bytes, int32_t count)
{
    // When the device hands out a window of count bytes, the copy goes straight into it. With no
    // window the bytes take the ordinary write, whose result check_transfer compares with the
    // wanted count.
    if (uint8_t* out = device->claim_write_window(count))
    {
        std::memcpy(out, bytes, static_cast<size_t>(count));
        return true;
    }
    return device->check_transfer(device->write(bytes, count), count);
}

bool write_team_block(DATA_DEVICE* device, int32_t starter, uint8_t runs, uint8_t hits, uint8_t errors,
                      const uint8_t* reserved, const uint8_t* line_score)
{
    return device->write_long(static_cast<uint32_t>(starter)) && device->write_byte(runs) &&
           device->write_byte(hits) && device->write_byte(errors) && device->write_byte(reserved[0]) &&
           device->write_byte(reserved[1]) && write_bytes(device, line_score, SCHEDULED_GAME_LINE_SCORE_SIZE);
}

// Used by both the reader and the writer. Games are stored one after another, so a different
// number on either side would shift the start of each following record.
constexpr int32_t trailing_reserved_bytes = 5;
} // namespace scheduled_game_impl

bool SCHEDULED_GAME::get_from_data_device(DATA_DEVICE* device)
{
    using namespace scheduled_game_impl;
    if (device == nullptr)
        return false;
    // The order here is the stored order, not that of the class: attendance comes before the
    // league and the away team before the home team. A failure part way leaves the fields read so
    // far overwritten, so after false the object holds a mixture and should not be used as a game.
    bool ok = device->read_long(&game_id) && device->read_long(&attendance) && device->read_long(&league_id) &&
              device->read_long(&away_team) && device->read_long(&home_team) && device->read_byte(&day) &&
              device->read_byte(&month) && device->read_short(&year) && device->read_short(&time) &&
              device->read_long(&winning_pitcher) && device->read_long(&losing_pitcher) &&
              device->read_long(&save_pitcher) && device->read_short(&game_type) && device->read_byte(&innings) &&
              device->read_byte(&exhibition_flag0) && device->read_byte(&exhibition_flag1) &&
              device->read_byte(&played) && device->read_byte(&dh) && device->read_byte(&deleted) &&
              device->read_byte(&extra_game) &&
              read_team_block(device, &starter0, &runs0, &hits0, &errors0, reserved0, line_score0) &&
              read_team_block(device, &starter1, &runs1, &hits1, &errors1, reserved1, line_score1) &&
              recap.get_from_data_device(device) && device->read_byte(&has_replay);
    for (int32_t i = 0; ok && i < trailing_reserved_bytes; ++i)
    {
        // The value is dropped, but the byte has to be consumed for the next record to start at
        // the right place.
        uint8_t unused = 0;
        ok = device->read_byte(&unused);
    }
    if (!ok)
        return false;
    // Runs after the stored deleted byte has been read, so it can turn a 0 into 1 but never clears
    // a mark that was stored.
    if (home_team == 0 || away_team == 0)
        deleted = 1;
    return true;
}

bool SCHEDULED_GAME::put_to_data_device(DATA_DEVICE* device)
{
    using namespace scheduled_game_impl;
    if (device == nullptr)
        return false;
    // Fields wider than a byte are cast to unsigned of the same width, which keeps their bit
    // pattern: a team id of -1 goes out as 0xFFFFFFFF.
    bool ok = device->write_long(static_cast<uint32_t>(game_id)) &&
              device->write_long(static_cast<uint32_t>(attendance)) &&
              device->write_long(static_cast<uint32_t>(league_id)) &&
              device->write_long(static_cast<uint32_t>(away_team)) &&
              device->write_long(static_cast<uint32_t>(home_team)) && device->write_byte(day) &&
              device->write_byte(month) && device->write_short(static_cast<uint16_t>(year)) &&
              device->write_short(static_cast<uint16_t>(time)) &&
              device->write_long(static_cast<uint32_t>(winning_pitcher)) &&
              device->write_long(static_cast<uint32_t>(losing_pitcher)) &&
              device->write_long(static_cast<uint32_t>(save_pitcher)) &&
              device->write_short(static_cast<uint16_t>(game_type)) && device->write_byte(innings) &&
              device->write_byte(exhibition_flag0) && device->write_byte(exhibition_flag1) &&
              device->write_byte(played) && device->write_byte(dh) && device->write_byte(deleted) &&
              device->write_byte(extra_game) &&
              write_team_block(device, starter0, runs0, hits0, errors0, reserved0, line_score0) &&
              write_team_block(device, starter1, runs1, hits1, errors1, reserved1, line_score1) &&
              recap.put_to_data_device(device) && device->write_byte(has_replay);
    constexpr uint8_t zeros[trailing_reserved_bytes] = {};
    return ok && write_bytes(device, zeros, trailing_reserved_bytes);
}

CALENDAR_DATE SCHEDULED_GAME::get_date() const
{
    CALENDAR_DATE result;
    // A date with a missing part never reaches set_date; the result then stays as its default
    // constructor left it.
    if (day != 0 && month != 0 && year != 0)
        result.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), year);
    return result;
}

void SCHEDULED_GAME::set_random_start_time()
{
    // Day, month and year must be set before this is called, because the weekday decides which
    // draws are made.
    const int32_t weekday = get_date().get_day_of_week(); // 1 Sunday .. 7 Saturday
    if (weekday == 7)
    {
        // Any draw but 1 settles a Saturday at 13:05. The rest either move to a later afternoon
        // hour or fall through to the general draw at the end, so a Saturday game can still be
        // played in the evening.
        if (get_random_number(4) != 1)
        {
            time = 1305;
            return;
        }
        if (get_random_bool())
        {
            // Adding 100 moves the time by one hour and leaves the minutes alone: a draw of 2
            // gives 1305 + 200 = 1505.
            time = static_cast<int16_t>(1305 + 100 * get_random_number_in_range(1, 3));
            return;
        }
    }
    else if (weekday == 1 && get_random_bool())
    {
        // The draw starts at 1, so the earliest Sunday time here is 1305 and not 1205; a draw of 3
        // gives 1505. A Sunday that loses the coin toss goes on to the general draw below.
        time = static_cast<int16_t>(1205 + 100 * get_random_number_in_range(1, 3));
        return;
    }
    if (get_random_number(7) == 1)
        time = static_cast<int16_t>(1205 + 100 * get_random_number_in_range(1, 2));
    else
        time = 1905;
}

void SCHEDULED_GAME::clear_result()
{
    // The fixture itself is kept: id, league, teams, date, time, type, dh, extra_game and deleted
    // are not touched, so clearing a deleted game does not bring it back.
    played = 0;
    exhibition_flag0 = exhibition_flag1 = 0;
    reserved0[0] = reserved0[1] = reserved1[0] = reserved1[1] = 0;
    innings = 0;
    attendance = 0;
    for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        line_score0[i] = line_score1[i] = 0;
    runs0 = runs1 = hits0 = hits1 = errors0 = errors1 = 0;
    winning_pitcher = losing_pitcher = save_pitcher = 0;
    starter0 = starter1 = 0;
    has_replay = 0;
    recap = "";
}

bool SCHEDULED_GAME::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const
{
    if (table == nullptr)
    {
        error_msgbox("SCHEDULED_GAME::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Set before the table type is checked, so a refused type leaves this column filled; a caller
    // that gets false should not use the row.
    table->set_long("game_id", game_id);
    if (table_type != 0)
    {
        error_msgbox("SCHEDULED_GAME::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    table->set_long("league_id", league_id);
    table->set_long("home_team", home_team);
    table->set_long("away_team", away_team);
    table->set_long("attendance", attendance);
    // An impossible date is as empty as one with a zero part: both go out as NULL.
    table->set_date("date", get_date());
    table->set_ushort("time", static_cast<uint16_t>(time));
    table->set_short("game_type", game_type);
    table->set_uchar("played", played);
    table->set_uchar("dh", dh);
    table->set_uchar("innings", innings);
    table->set_uchar("runs0", runs0);
    table->set_uchar("runs1", runs1);
    table->set_uchar("hits0", hits0);
    table->set_uchar("hits1", hits1);
    table->set_uchar("errors0", errors0);
    table->set_uchar("errors1", errors1);
    table->set_long("winning_pitcher", winning_pitcher);
    table->set_long("losing_pitcher", losing_pitcher);
    table->set_long("save_pitcher", save_pitcher);
    table->set_long("starter0", starter0);
    table->set_long("starter1", starter1);
    return true;
}
