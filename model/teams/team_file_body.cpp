// The team body of a team file: the subset of a club's record a manager changes in a
// day, in the file's own order and widths. A body is read whole into a scratch team
// before any field of the club changes, and its pending transaction texts come from
// another manager's machine, so their markup is defused on the way in.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_files.h"
#include "model/teams/team_file_parts.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kwel_string.h"

namespace team_file_parts
{
// When set, this team replaces the club's own organisation as the measure of which links a pending
// text may keep. It is a plain pointer that is not owned here, so the team must outlive every body
// read while it is set.
const TEAM* team_file_link_scope = nullptr;

// The table order is the file's order, and writing, reading and the final copy all go through it,
// so moving an entry changes the format. There is no bounds check: the index must stay within the
// thirteen entries, and STAFF_SLOTS must not exceed them.
int32_t* team_file_staff_slot(TEAM& t, int32_t i)
{
    int32_t* const slots[] = {&t.head_scout,     &t.scouts0,       &t.scouts1, &t.scouts2, &t.scouts3,
                              &t.scouts4,        &t.manager,       &t.general_manager, &t.pitching_coach,
                              &t.hitting_coach,  &t.bench_coach,   &t.owner,   &t.doctor};
    return slots[i];
}

// Valid for 0 to 3. As with the staff slots, the order of the table is the order in the file.
KWEL_STRING* team_file_pending_text(TEAM& t, int32_t i)
{
    KWEL_STRING* const texts[] = {&t.day_transactions_text, &t.day_all_transactions_text,
                                  &t.day_league_all_transactions_text, &t.day_league_transactions_text};
    return texts[i];
}

// Goes up a single level. A club whose parent cannot be looked up, or that has none, stands for
// its own organisation; null gives null.
TEAM* team_file_organization_of(TEAM* club)
{
    if (club == nullptr)
        return nullptr;
    if (club->parent_team_id != 0 && db != nullptr)
        if (TEAM* parent = db->get_team(club->parent_team_id))
            return parent;
    return club;
}

// Refusing ids of 0 and below first means an affiliate slot holding 0 cannot match an id of 0.
bool is_team_file_org_team(const TEAM* top, int32_t id)
{
    if (top == nullptr || id <= 0)
        return false;
    if (id == top->team_id)
        return true;
    for (int32_t affiliate : top->affiliates)
        if (affiliate == id)
            return true;
    return false;
}
} // namespace team_file_parts

namespace team_file_body_impl
{
using namespace team_file_parts;

constexpr int32_t BODY_RESERVED_BYTES = TEAM_FILE_BODY_RESERVED_BYTES;
// A pending transaction text longer than this is cut: a day's lines of one club never
// come near it, and the master copy shows the texts on its pages.
constexpr int32_t MAX_PENDING_TEXT_BYTES = 64 * 1024;

// Must stay the mirror of read_team_file_place: id, starts, then the reserved short, which is
// carried through and not zeroed. The chain stops at the first write that fails.
bool write_team_file_place(DATA_DEVICE* d, const TEAM_DEPTH_PLACE& place)
{
    return d->write_long(static_cast<uint32_t>(place.player_id)) && d->write_short(static_cast<uint16_t>(place.starts)) &&
           d->write_short(static_cast<uint16_t>(place.reserved));
}

bool read_team_file_place(DATA_DEVICE* d, TEAM_DEPTH_PLACE& place)
{
    return d->read_long(&place.player_id) && d->read_short(&place.starts) && d->read_short(&place.reserved);
}

// The player id followed by one byte for the position; read_team_file_spot takes them back in the
// same order.
bool write_team_file_spot(DATA_DEVICE* d, const TEAM_LINEUP_SPOT& spot)
{
    return d->write_long(static_cast<uint32_t>(spot.player_id)) && d->write_byte(spot.position);
}

bool read_team_file_spot(DATA_DEVICE* d, TEAM_LINEUP_SPOT& spot)
{
    return d->read_long(&spot.player_id) && d->read_byte(&spot.position);
}

// The strategy row in the file's order, which is not the order the row declares.
constexpr int32_t TEAM_STRATEGY::*team_file_strategy_order[] = {
    &TEAM_STRATEGY::bunt,           &TEAM_STRATEGY::bunt_hit,     &TEAM_STRATEGY::closer,
    &TEAM_STRATEGY::corners_in,     &TEAM_STRATEGY::guard_lines,  &TEAM_STRATEGY::hit_run,
    &TEAM_STRATEGY::run_hit,        &TEAM_STRATEGY::hold_runner,  &TEAM_STRATEGY::hook_relief,
    &TEAM_STRATEGY::hook_start,     &TEAM_STRATEGY::infield_in,   &TEAM_STRATEGY::intentional_walk,
    &TEAM_STRATEGY::lr_matchup,     &TEAM_STRATEGY::outfield_in,  &TEAM_STRATEGY::pinchhit_pitch,
    &TEAM_STRATEGY::pinchhit_pos,   &TEAM_STRATEGY::pinchrun,     &TEAM_STRATEGY::pitch_around,
    &TEAM_STRATEGY::running,        &TEAM_STRATEGY::shift_if,     &TEAM_STRATEGY::shift_of,
    &TEAM_STRATEGY::squeeze,        &TEAM_STRATEGY::stealing,
};
// Guards the number of fields only. Swapping two entries still compiles but shifts the meaning of
// every strategy row in files already written.
static_assert(sizeof(team_file_strategy_order) / sizeof(team_file_strategy_order[0]) == 23);

// Bytes in file order, valid for 0 to 9. The team focus sits among them and is also stored a
// second time later in the body.
uint8_t* team_file_flag_byte(TEAM& t, int32_t i)
{
    uint8_t* const flags[] = {&t.pitching_coach_fired,        &t.hitting_coach_fired,        &t.manager_fired,
                              &t.general_manager_fired,       &t.protection_list_submitted,  &t.team_focus,
                              &t.use_seven_day_lineups,       &t.seven_day_allow_alternative, &t.seven_day_allow_depth_chart,
                              &t.seven_day_clear_after_use};
    return flags[i];
}
// Must equal the number of entries in the table above, since the loops index it without a check.
constexpr int32_t LEADING_TEAM_BYTES = 10;



// Five budget figures in file order, valid for 0 to 4.
int32_t* team_file_scouting_value(TEAM& t, int32_t i)
{
    int32_t* const values[] = {&t.finances.scouting_budget, &t.finances.scouting_major, &t.finances.scouting_minor,
                               &t.finances.scouting_amateur, &t.finances.scouting_international};
    return values[i];
}




// The link tags a pending text may keep: those naming the organisation's own teams,
// players, staff and manager as the master copy holds them.
bool is_own_link(const TEAM* top, const std::string& kind, int32_t id)
{
    // Without a database or an organisation nothing counts as its own, so every link in the text
    // is reduced to its shown name.
    if (db == nullptr || top == nullptr || id <= 0)
        return false;
    if (kind == "team")
        return is_team_file_org_team(top, id);
    if (kind == "player" || kind == "coach")
    {
        const PERSON* person = kind == "player" ? static_cast<const PERSON*>(db->get_player(id))
                                                : static_cast<const PERSON*>(db->get_coach(id));
        // Either tie is enough: the person's organisation is the top club, or his team is the top
        // club or one of its affiliates.
        return person != nullptr &&
               (person->organization_id == top->team_id || is_team_file_org_team(top, person->team_id));
    }
    // Managers are matched by the human id held on the top club or on an affiliate, because the id
    // in the link is a manager's and not a team's.
    if (kind == "manager")
    {
        if (top->human_id == id)
            return true;
        for (int32_t affiliate : top->affiliates)
            if (const TEAM* team = affiliate > 0 ? db->get_team(affiliate) : nullptr)
                if (team->human_id == id)
                    return true;
    }
    return false;
}

// The report link a day text carries for a player, club, staff member or manager:
// <a href="../players/player_12.html">Name</a>. Answers its length and fills the kind,
// id and shown name; 0 when the text at `at` is no such link.
size_t match_report_link(const std::string& in, size_t at, std::string* kind, int32_t* id, std::string* name)
{
    static const char* const forms[][2] = {{"players/player_", "player"},
                                           {"teams/team_", "team"},
                                           {"coaches/coach_", "coach"},
                                           {"coaches/human_manager_", "manager"}};
    const std::string lead = "<a href=\"../";
    if (in.compare(at, lead.size(), lead) != 0)
        return 0;
    for (const auto& form : forms)
    {
        const size_t prefix = std::strlen(form[0]);
        size_t p = at + lead.size();
        if (in.compare(p, prefix, form[0]) != 0)
            continue;
        p += prefix;
        const size_t digits = p;
        // At most nine digits are read, so the number fits 32 bits. A tenth digit makes the match
        // of the file ending below fail, and the text is then not taken as a link.
        while (p < in.size() && p - digits < 9 && in[p] >= '0' && in[p] <= '9')
            ++p;
        if (p == digits || in.compare(p, 7, ".html\">") != 0)
            return 0;
        const int32_t number = static_cast<int32_t>(std::stol(in.substr(digits, p - digits)));
        p += 7;
        const size_t close = in.find("</a>", p);
        // The first opening bracket after the link's start must be the closing tag itself, so a
        // shown name with another tag inside it is refused.
        if (close == std::string::npos || in.find('<', p) != close)
            return 0;
        *kind = form[1];
        *id = number;
        *name = in.substr(p, close - p);
        // The length runs through the closing tag. For player 12 shown as Name it is 12 for the
        // lead, 15 for the path, 2 digits, 7 for the ending, 4 for the name and 4 for the closing
        // tag: 44 characters.
        return close + 4 - at;
    }
    return 0;
}

// The tagged form of a link, <Name:player#12>; the same answers as above.
size_t match_tagged_link(const std::string& in, size_t at, std::string* kind, int32_t* id, std::string* name)
{
    const size_t close = in.find('>', at + 1);
    const size_t next_open = in.find('<', at + 1);
    // Another opening bracket before the closing one means this bracket starts no tag; the caller
    // escapes it and goes on to find the inner one by itself.
    if (close == std::string::npos || (next_open != std::string::npos && next_open < close))
        return 0;
    const std::string inner = in.substr(at + 1, close - at - 1);
    // The last colon separates name from kind, so a shown name may contain colons. In
    // Name:player#12 the colon is at 4 and the hash at 11, which leaves 12 as the id.
    const size_t colon = inner.rfind(':');
    const size_t hash = colon != std::string::npos ? inner.find('#', colon) : std::string::npos;
    // The hash and what follows may take 10 characters, so an id has one to nine digits and fits
    // 32 bits.
    if (hash == std::string::npos || hash + 1 >= inner.size() || inner.size() - hash > 10)
        return 0;
    const std::string digits = inner.substr(hash + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
        return 0;
    const std::string found = inner.substr(colon + 1, hash - colon - 1);
    // The outputs are set only after this last test, so a failed match leaves the caller's values
    // alone.
    if (found != "player" && found != "team" && found != "coach" && found != "manager")
        return 0;
    *kind = found;
    *id = static_cast<int32_t>(std::stol(digits));
    *name = inner.substr(0, colon);
    return close + 1 - at;
}

// Only the angle brackets are rewritten. Ampersands pass unchanged, so entities already in the
// text are not escaped a second time.
void append_escaped_markup(std::string& out, const std::string& text)
{
    for (char c : text)
    {
        if (c == '<')
            out += "&#060;";
        else if (c == '>')
            out += "&#062;";
        else
            out += c;
    }
}

// Markup in a pending text is written as entities; the program's own links (report
// links and link tags) naming something of the organisation stay links, one naming
// anything else keeps only its shown name. The result is cut to MAX_PENDING_TEXT_BYTES
// at its last line break below the limit.
std::string clean_pending_text(const char* text, const TEAM* top)
{
    const std::string in = text != nullptr ? text : "";
    std::string out;
    out.reserve(std::min<size_t>(in.size(), MAX_PENDING_TEXT_BYTES + 16));
    size_t i = 0;
    // The limit is tested on the output, since escaping lengthens the text. One long link can
    // carry the output well past it, and the cut after the loop deals with that.
    while (i < in.size() && out.size() <= static_cast<size_t>(MAX_PENDING_TEXT_BYTES))
    {
        const char c = in[i];
        if (c == '<')
        {
            std::string kind, name;
            int32_t id = 0;
            size_t length = match_report_link(in, i, &kind, &id, &name);
            if (length == 0)
                length = match_tagged_link(in, i, &kind, &id, &name);
            if (length > 0)
            {
                // An own link is copied character for character. For a foreign one the name still
                // goes through the escaping, because the report form allows a closing bracket
                // inside the name.
                if (is_own_link(top, kind, id))
                    out.append(in, i, length);
                else
                    append_escaped_markup(out, name);
                // Steps over the whole link, so its brackets are not looked at again.
                i += length;
                continue;
            }
            // Only this one character is consumed, so a link that begins right after a stray
            // bracket is still recognised.
            out += "&#060;";
        }
        else if (c == '>')
            out += "&#062;";
        else
            out += c;
        ++i;
    }
    if (out.size() > static_cast<size_t>(MAX_PENDING_TEXT_BYTES))
    {
        // The search starts at the last index below the limit. A break found at 65535 is kept and
        // leaves exactly 65536 bytes.
        const size_t cut = out.rfind('\n', MAX_PENDING_TEXT_BYTES - 1);
        if (cut != std::string::npos)
            out.resize(cut + 1);
        else
        {
            // No line break: cut on a character boundary.
            size_t end = MAX_PENDING_TEXT_BYTES;
            // Bytes of the form 10xxxxxx continue a UTF-8 character. If the limit falls on the
            // second byte of a two-byte character, the end moves back by one and the whole
            // character is dropped. Reading at the limit is valid because the text is longer than
            // that here.
            while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
                --end;
            out.resize(end);
        }
    }
    return out;
}
} // namespace team_file_body_impl

using namespace team_file_body_impl;

// Writes the fields in exactly the order in which get_team_file_body reads them; any change here
// needs the same change there. Once a write fails, ok stays false and the rest is skipped, but
// what was already written remains on the device, so a false answer means an incomplete body.
bool TEAM::put_team_file_body(DATA_DEVICE* d)
{
    if (d == nullptr)
        return false;
    bool ok = true;
    for (auto& chart : depth_charts)
        for (TEAM_DEPTH_CHART_ENTRY& e : chart)
            ok = ok && d->write_long(static_cast<uint32_t>(e.starter)) && write_team_file_place(d, e.utility1) &&
                 write_team_file_place(d, e.utility2) && write_team_file_place(d, e.defensive_sub) && write_team_file_place(d, e.spare);
    for (auto& lineup : lineups)
        for (TEAM_LINEUP_SPOT& s : lineup)
            ok = ok && write_team_file_spot(d, s);
    for (auto& lineup : seven_day_lineups)
        for (TEAM_LINEUP_SPOT& s : lineup)
            ok = ok && write_team_file_spot(d, s);
    const TEAM_PITCHING_STAFF& p = pitching_staff;
    ok = ok && d->write_longs(p.rotation, 6);
    // Each spot starter is followed at once by his percentage; the two arrays are interleaved and
    // not written one after the other.
    for (int32_t i = 0; i < 2; ++i)
        ok = ok && d->write_long(static_cast<uint32_t>(p.spot_starters[i])) && d->write_byte(p.spot_start_pct[i]);
    ok = ok && d->write_longs(p.mop_up, 2) && d->write_longs(p.middle_relief, 4) && d->write_longs(p.setup, 4) &&
         d->write_longs(p.closers, 2) && d->write_byte(p.next_starter) && d->write_byte(p.rotation_mode) &&
         d->write_byte(p.rotation_size);
    // Goes through the order table and not the struct's layout, so the members of TEAM_STRATEGY
    // can be rearranged without touching the format.
    for (auto& group : manager_strategies)
        for (TEAM_STRATEGY& row : group)
            for (int32_t TEAM_STRATEGY::*field : team_file_strategy_order)
                ok = ok && d->write_long(static_cast<uint32_t>(row.*field));
    const TEAM_GM_PREFERENCES& g = gm_preferences;
    for (int32_t value : {g.favor_avg_to_obp, g.favor_defense_to_offense, g.favor_speed_to_power,
                          g.favor_veterans_to_prospects, g.favor_pitching_to_hitting})
        ok = ok && d->write_long(static_cast<uint32_t>(value));
    ok = ok && d->write_byte(g.num_hitters) && d->write_byte(g.num_pitchers);
    ok = ok && d->write_longs(active_roster, TEAM_ROSTER_SIZE) && d->write_longs(forty_man_roster, TEAM_ROSTER_SIZE) &&
         d->write_longs(disabled_list, TEAM_ROSTER_SIZE) && d->write_longs(roster, TEAM_ROSTER_SIZE);
    for (int32_t i = 0; i < STAFF_SLOTS; ++i)
        ok = ok && d->write_long(static_cast<uint32_t>(*team_file_staff_slot(*this, i)));
    for (int32_t i = 0; i < LEADING_TEAM_BYTES; ++i)
        ok = ok && d->write_byte(*team_file_flag_byte(*this, i));
    for (uint8_t flag : seven_day_game_flags)
        ok = ok && d->write_byte(flag);
    // The second copy of the team focus, after the one among the flag bytes. Both must be written
    // for the fields behind them to keep their place.
    ok = ok && d->write_byte(team_focus) && d->write_double(finances.ticket_price) &&
         last_export_date.put_to_data_device(d);
    for (int32_t i = 0; i < 4; ++i)
        ok = ok && team_file_pending_text(*this, i)->put_to_data_device(d);
    for (int32_t i = 0; i < 5; ++i)
        ok = ok && d->write_long(static_cast<uint32_t>(*team_file_scouting_value(*this, i)));
    ok = ok && d->write_longs(seven_day_starters, TEAM_DAYS_PER_WEEK) && d->write_byte(seven_day_sit_tired_starter);
    // The reserved bytes go out as zeros, and the reader discards whatever they hold.
    for (int32_t i = 0; i < BODY_RESERVED_BYTES; ++i)
        ok = ok && d->write_byte(0);
    // The device's own failure state is asked as well, so an error it recorded counts even if
    // every call answered true.
    return ok && !d->has_failed();
}

// Works in three stages: read everything into the scratch team, check or correct it there, then
// copy it over. Every return of false comes before the first copy.
bool TEAM::get_team_file_body(DATA_DEVICE* d)
{
    if (d == nullptr)
        return false;
    // Read whole into a scratch body first: a body that breaks off changes nothing.
    auto t = std::make_unique<TEAM>("x", "y", "z");
    bool ok = true;
    for (auto& chart : t->depth_charts)
        for (TEAM_DEPTH_CHART_ENTRY& e : chart)
            ok = ok && d->read_long(&e.starter) && read_team_file_place(d, e.utility1) && read_team_file_place(d, e.utility2) &&
                 read_team_file_place(d, e.defensive_sub) && read_team_file_place(d, e.spare);
    for (auto& lineup : t->lineups)
        for (TEAM_LINEUP_SPOT& s : lineup)
            ok = ok && read_team_file_spot(d, s);
    for (auto& lineup : t->seven_day_lineups)
        for (TEAM_LINEUP_SPOT& s : lineup)
            ok = ok && read_team_file_spot(d, s);
    // This reference points into the scratch team, so the corrections made through it below reach
    // the club with the later copy.
    TEAM_PITCHING_STAFF& p = t->pitching_staff;
    ok = ok && d->read_longs(p.rotation, 6);
    for (int32_t i = 0; i < 2; ++i)
        ok = ok && d->read_long(&p.spot_starters[i]) && d->read_byte(&p.spot_start_pct[i]);
    ok = ok && d->read_longs(p.mop_up, 2) && d->read_longs(p.middle_relief, 4) && d->read_longs(p.setup, 4) &&
         d->read_longs(p.closers, 2) && d->read_byte(&p.next_starter) && d->read_byte(&p.rotation_mode) &&
         d->read_byte(&p.rotation_size);
    for (auto& group : t->manager_strategies)
        for (TEAM_STRATEGY& row : group)
            for (int32_t TEAM_STRATEGY::*field : team_file_strategy_order)
                ok = ok && d->read_long(&(row.*field));
    TEAM_GM_PREFERENCES& g = t->gm_preferences;
    for (int32_t* value : {&g.favor_avg_to_obp, &g.favor_defense_to_offense, &g.favor_speed_to_power,
                           &g.favor_veterans_to_prospects, &g.favor_pitching_to_hitting})
        ok = ok && d->read_long(value);
    ok = ok && d->read_byte(&g.num_hitters) && d->read_byte(&g.num_pitchers);
    ok = ok && d->read_longs(t->active_roster, TEAM_ROSTER_SIZE) && d->read_longs(t->forty_man_roster, TEAM_ROSTER_SIZE) &&
         d->read_longs(t->disabled_list, TEAM_ROSTER_SIZE) && d->read_longs(t->roster, TEAM_ROSTER_SIZE);
    for (int32_t i = 0; i < STAFF_SLOTS; ++i)
        ok = ok && d->read_long(team_file_staff_slot(*t, i));
    for (int32_t i = 0; i < LEADING_TEAM_BYTES; ++i)
        ok = ok && d->read_byte(team_file_flag_byte(*t, i));
    for (uint8_t& flag : t->seven_day_game_flags)
        ok = ok && d->read_byte(&flag);
    // Overwrites the focus read among the flag bytes, so the second copy in the file is the one
    // that counts.
    ok = ok && d->read_byte(&t->team_focus) && d->read_double(&t->finances.ticket_price) &&
         t->last_export_date.get_from_data_device(d);
    // The loop stops at the first text that fails, so no further string is read from a position
    // that is already wrong.
    for (int32_t i = 0; i < 4 && ok; ++i)
        ok = team_file_pending_text(*t, i)->get_from_data_device(d);
    for (int32_t i = 0; i < 5; ++i)
        ok = ok && d->read_long(team_file_scouting_value(*t, i));
    ok = ok && d->read_longs(t->seven_day_starters, TEAM_DAYS_PER_WEEK) && d->read_byte(&t->seven_day_sit_tired_starter);
    for (int32_t i = 0; i < BODY_RESERVED_BYTES && ok; ++i)
    {
        uint8_t ignored = 0;
        ok = d->read_byte(&ignored);
    }
    // Nothing read so far is looked at until the whole body, reserved bytes included, has arrived.
    if (!ok || d->has_failed())
        return false;
    // Stored disabled-list slots only; a club's rotation holds one to six starters and
    // the next starter is one of them.
    for (int32_t i = TEAM_STORED_DISABLED_LIST_SLOTS; i < TEAM_ROSTER_SIZE; ++i)
        if (t->disabled_list[i] != 0)
            return false;
    // A negative id in one of the four rosters rejects the whole body, while 0 passes.
    for (const int32_t* group : {t->active_roster, t->forty_man_roster, t->disabled_list, t->roster})
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (group[i] < 0)
                return false;
    // Out-of-range rotation numbers are corrected and not refused. The size must come first,
    // because it is the upper bound for the next starter and has to be at least 1: a size of 9
    // with next starter 8 becomes 6 and 6, and a size of 0 gives 1 and 1.
    p.rotation_size = std::clamp<uint8_t>(p.rotation_size, 1, 6);
    p.next_starter = std::clamp<uint8_t>(p.next_starter, 1, p.rotation_size);
    for (uint8_t& pct : p.spot_start_pct)
        pct = std::min<uint8_t>(pct, 100);
    // Values 0 to 2 are kept; a higher one falls back to 0 without rejecting the body.
    if (t->team_focus > 2)
        t->team_focus = 0;
    // The finite test is needed beside the sign test, since a NaN compares false with 0 and would
    // pass.
    if (!std::isfinite(t->finances.ticket_price) || t->finances.ticket_price < 0.0)
        return false;
    // The organisation is found from the club itself and not from the scratch team, because the
    // body carries neither a team id nor a parent or affiliates.
    const TEAM* scope = team_file_link_scope != nullptr ? team_file_link_scope : team_file_organization_of(this);
    // Cleaned while still in the scratch team, so the raw text does not reach the club. The
    // temporary string lives to the end of the statement, long enough for assign.
    for (int32_t i = 0; i < 4; ++i)
        team_file_pending_text(*t, i)->assign(clean_pending_text(team_file_pending_text(*t, i)->c_str(), scope).c_str());

    // From here on nothing can reject the body. The byte copies rely on these members being arrays
    // of plain data; sizeof then covers the whole array, and a member turned into a pointer or
    // given a string would break them.
    std::memcpy(depth_charts, t->depth_charts, sizeof(depth_charts));
    std::memcpy(lineups, t->lineups, sizeof(lineups));
    std::memcpy(seven_day_lineups, t->seven_day_lineups, sizeof(seven_day_lineups));
    pitching_staff = t->pitching_staff;
    std::memcpy(manager_strategies, t->manager_strategies, sizeof(manager_strategies));
    gm_preferences = t->gm_preferences;
    std::memcpy(active_roster, t->active_roster, sizeof(active_roster));
    std::memcpy(forty_man_roster, t->forty_man_roster, sizeof(forty_man_roster));
    std::memcpy(disabled_list, t->disabled_list, sizeof(disabled_list));
    std::memcpy(roster, t->roster, sizeof(roster));
    for (int32_t i = 0; i < STAFF_SLOTS; ++i)
        *team_file_staff_slot(*this, i) = *team_file_staff_slot(*t, i);
    // This also copies the team focus, with the corrected value; the separate assignment below
    // sets the same one again.
    for (int32_t i = 0; i < LEADING_TEAM_BYTES; ++i)
        *team_file_flag_byte(*this, i) = *team_file_flag_byte(*t, i);
    std::memcpy(seven_day_game_flags, t->seven_day_game_flags, sizeof(seven_day_game_flags));
    team_focus = t->team_focus;
    finances.ticket_price = t->finances.ticket_price;
    last_export_date = t->last_export_date;
    // The texts go over through assign, one by one, so the club's strings hold the text
    // independently of the raw copies above.
    for (int32_t i = 0; i < 4; ++i)
        team_file_pending_text(*this, i)->assign(team_file_pending_text(*t, i)->c_str());
    for (int32_t i = 0; i < 5; ++i)
        *team_file_scouting_value(*this, i) = *team_file_scouting_value(*t, i);
    std::memcpy(seven_day_starters, t->seven_day_starters, sizeof(seven_day_starters));
    seven_day_sit_tired_starter = t->seven_day_sit_tired_starter;
    return true;
}
