/*
 * Turns the binary files of a league folder into a league with teams, parks and games inside a
 * DATABASE. run_previous_league_import notes what the database holds, builds the structure and
 * then runs five steps in a fixed order; the first failure ends the run, and undo_import takes the
 * additions out again. The steps pass nothing to one another directly: they meet in the database
 * through import_team_number, import_park_number and import_player_number, which are cleared once
 * the run is over. Exact reasons for a failure go to the log, while the caller gets one of a few
 * fixed texts.
 */
#include "data_io/previous_league/previous_league_import.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "data_io/history/historical_importer.h"
#include "data_io/previous_league/previous_league_files.h"
#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

// These texts reach the caller through the message of run_previous_league_import. They name the
// step that failed; the precise cause is in the log entry written by fail.
const char* const PREVIOUS_LEAGUE_STRUCTURE_FAILED =
    "League import failed - can only import VORN 6/6.5 leagues which are on Opening Day! Also, if this in an "
    "online league, clear the password from within VORN 6 first!";
const char* const PREVIOUS_LEAGUE_TEAMS_FAILED = "League import failed - Could not import teams!";
const char* const PREVIOUS_LEAGUE_PLAYERS_FAILED = "League import failed - Could not import players!";
const char* const PREVIOUS_LEAGUE_PARKS_FAILED = "League import failed - Could not import ballparks!";
const char* const PREVIOUS_LEAGUE_SCHEDULE_FAILED = "League import failed - Could not import schedule!";
const char* const PREVIOUS_LEAGUE_IMPORT_COMPLETE = "Import Complete!";

namespace previous_league_import_impl
{
// Texts of the files are kept to what the new game's fields show; control bytes go.
constexpr size_t TEXT_LIMIT = 250;

std::string clean(const std::string& text)
{
    return clean_historical_text(text, TEXT_LIMIT);
}

// Returns false in every case, so a step can log and leave in one statement. It frees nothing:
// whatever the step has allocated and not handed over must be deleted before the call.
bool fail(const char* where, const char* problem)
{
    std::string text = std::string(where) + " - " + problem;
    add_to_log_file(where, text.c_str());
    return false;
}

// The structure step's refusal: no league id.
int32_t refuse(const char* where, const char* problem)
{
    // Zero is the failure value of import_previous_league_structure, whose ids start at 100, so it
    // cannot be mistaken for a league.
    fail(where, problem);
    return 0;
}

// The league's teams by the number league.dat gave them, looked up once per step.
class TEAM_NUMBERS
{
public:
    // Teams with number 0 are left out, which covers a team whose number league.dat had already
    // placed. The map is a snapshot: teams or numbers changed after construction are not seen, so
    // a step builds it before its loop and leaves the numbers alone.
    TEAM_NUMBERS(DATABASE* database, const LEAGUE* league)
    {
        PTRARRAY teams{64};
        list_previous_league_teams(database, league, &teams);
        for (int32_t i = 0; i < teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(teams.items[i]); team->import_team_number != 0)
                by_number.emplace(team->import_team_number, team);
    }
    TEAM* find(int32_t number) const
    {
        const auto it = by_number.find(number);
        return it != by_number.end() ? it->second : nullptr;
    }

private:
    std::unordered_map<int32_t, TEAM*> by_number;
};

// The team steps use this sum as the highest record number and walk from 1 to it. That works only
// when the numbers in league.dat run from 1 without a gap; a gap makes TEAM_NUMBERS::find return
// nullptr and the step fails.
int32_t placed_teams(const LEAGUE* league)
{
    int32_t n = 0;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        n += league->count_teams(s);
    return n;
}

// Limits the value to the range of T before the cast, where a plain cast could change the sign.
// For example fit<int16_t>(40000) gives 32767, not -25536.
template <typename T> T fit(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// One record of teams.dat or teams2.dat for team number k, which league.dat must have
// placed; false names the failure in the log.
bool read_team_record(PREVIOUS_LEAGUE_FILE& file, int32_t size, int32_t k, PREVIOUS_RECORD* record,
                      const char* where)
{
    // Record 0 is skipped, so team numbers serve as record indexes directly: team 1 of teams.dat
    // starts at byte 2980, team 2 at 5960.
    if (!file.read_at(size * k, record))
        return fail(where, "the file ends before the record of a team");
    return true;
}
} // namespace previous_league_import_impl

namespace pli = previous_league_import_impl;

// Collects the teams through the structure and not through the database's whole team list, so
// teams of other leagues stay out. An id that resolves to no team is passed over. The list is
// emptied first, even when there is nothing to list, and must not be null.
void list_previous_league_teams(DATABASE* database, const LEAGUE* league, PTRARRAY* list)
{
    // The divisions' ids resolved in the database the import works on (the game under
    // creation, the open game or a test's), in structure order.
    list->count = 0;
    if (database == nullptr || league == nullptr)
        return;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]))
            for (int32_t d = 0; d < sub->divisions.count; ++d)
                if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]))
                    for (int32_t t = 0; t < division->teams.count; ++t)
                        if (TEAM* team = database->get_team(division->get_team_id(t)))
                            list->add(team);
}

// Builds the league with placeholder teams and returns its id, or 0 when it refuses. The refusals
// come before the world is touched, and the league joins world->leagues only at the end, when it
// is filled in. The later steps rely on the import_team_number given here.
int32_t import_previous_league_structure(const FOLDER& folder, DATABASE* database)
{
    const char* where = "PREVIOUS_LEAGUE_IMPORT::import_previous_league_structure";
    if (database == nullptr || database->world == nullptr)
        return pli::refuse(where, "no database to import into");
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, "league.dat"))
        return pli::refuse(where, "league.dat cannot be opened");
    // The first part is read on its own so that the password and opening-day checks can answer
    // before the full settings block is demanded. A file of 1200 bytes gets past this read and is
    // refused at the second one.
    PREVIOUS_RECORD head(PREVIOUS_LEAGUE_FIRST_PART);
    if (!file.read_at(0, &head))
        return pli::refuse(where, "league.dat is shorter than its header");
    const int32_t today = head.i16(26);
    const int32_t opening = head.i16(40);
    // Both bytes must be set for a refusal: an online league without a password goes on, and its
    // byte 56 is later copied to online_league_mode.
    if (head.u8(56) != 0 && head.u8(292) != 0)
        return pli::refuse(where, "an online league with a password");
    // Both values are day numbers, and a window of eight days is accepted. With opening day 91,
    // today may be 91 to 98; 90 and 99 are refused.
    if (today < opening || today > opening + 7)
        return pli::refuse(where, "the league is not on its opening day");
    PREVIOUS_RECORD r(PREVIOUS_LEAGUE_FILE_SIZE);
    if (!file.read_at(0, &r))
        return pli::refuse(where, "league.dat ends inside its settings");
    file.close();

    WORLD* world = database->world;
    const int32_t season = r.i16(34);
    // Up to this check nothing has been allocated or added, so each refusal can simply return. A
    // new check that needs no league object belongs above the allocation below.
    if (season < 1800 || season > 9999)
        return pli::refuse(where, "league.dat holds no usable season year");

    auto* league = new LEAGUE;
    league->name = pli::clean(r.text(0, 26)).c_str();
    league->abbr = "IPL";
    league->league_level = 1;
    // Nation 1 stands in when the lookup finds nothing, so the league and the teams that copy
    // nation_id from it do not get 0.
    int32_t usa = database->find_nation_id(KWEL_STRING("The United States"));
    league->nation_id = usa != 0 ? usa : 1;
    league->rules_amateur_draft = true;
    league->rules_trading = r.u8(865) != 0;
    // Takes the first free id from 100 up, so leagues already in an open game keep theirs: with
    // 100 and 101 in use the new league becomes 102.
    int32_t id = 100;
    while (id < 10000 && database->get_league(id) != nullptr)
        ++id;
    league->league_id = id;

    // The fixed blocks hold two sub-leagues of four divisions; larger counts are read as
    // the blocks there are.
    const int32_t sub_count = std::clamp<int32_t>(r.i16(44), 0, PREVIOUS_SUB_LEAGUES_MAX);
    std::vector<int32_t> made_teams;
    std::set<int32_t> numbers_seen;
    for (int32_t j = 0; j < sub_count; ++j)
    {
        // The two blocks start at 522 and 696. Within a block come the name (25 bytes), the
        // abbreviation (3), four division names of 25 bytes from +28, and four groups of ten team
        // numbers from +128, which end at +168 where the designated hitter flag sits.
        const int32_t block = 522 + PREVIOUS_SUB_LEAGUE_BLOCK * j;
        auto* sub = new SUB_LEAGUE;
        sub->sub_league_id = j;
        sub->name = pli::clean(r.text(block, 25)).c_str();
        std::string abbr;
        // The three bytes are tested one by one: a zero or control byte is left out but does not
        // end the text, so a printable byte after it is still taken.
        for (int32_t c = 0; c < 3; ++c)
            if (const uint8_t b = r.u8(block + 25 + c); b >= 0x20 && b != 0x7F)
                abbr.push_back(static_cast<char>(b));
        sub->abbr = abbr.c_str();
        sub->designated_hitter = r.u8(block + 168) != 0;
        const int32_t division_count = std::clamp<int32_t>(r.u8(block + 170), 0, PREVIOUS_DIVISIONS_MAX);
        // Divisions count from 1 because d becomes the division_id; the offsets therefore use d -
        // 1.
        for (int32_t d = 1; d <= division_count; ++d)
        {
            auto* division = new DIVISION;
            division->division_id = d;
            division->name = pli::clean(r.text(block + 28 + 25 * (d - 1), 25)).c_str();
            for (int32_t place = 0; place < PREVIOUS_DIVISION_PLACES; ++place)
            {
                // Each place is one byte with a team number. Zero marks an empty place, and the
                // loop goes on after it because a filled place may follow.
                const int32_t number = r.u8(block + 128 + PREVIOUS_DIVISION_PLACES * (d - 1) + place);
                if (number == 0)
                    continue;
                // Name, nickname and abbreviation are placeholders until
                // import_previous_league_teams2 fills them from teams.dat.
                auto* team = new TEAM("Team 1", "T1", "");
                team->set_background_color(1);
                team->set_text_color(0);
                team->league_id = id;
                team->sub_league_id = j;
                // A zero id means the database did not take the team, so it is still owned here
                // and is deleted. After any other result the database holds it, and the division
                // stores just the id.
                const int32_t team_id = database->add_team(team, false);
                if (team_id == 0)
                {
                    delete team;
                    continue;
                }
                made_teams.push_back(team_id);
                // A number placed twice keeps its first team; the second leaves a gap
                // that the teams step refuses.
                if (numbers_seen.insert(number).second)
                    team->import_team_number = number;
                division->add_team_id(team_id);
                team->nation_id = league->nation_id;
            }
            sub->divisions.add(division);
        }
        league->sub_leagues.add(sub);
    }
    // Tests the teams that were really added, not the counts in the file, so divisions full of
    // empty places are refused as well. No team is in the database at this point, which leaves
    // only the league object to remove.
    if (made_teams.empty())
    {
        // Nothing to play with: the placeholders made so far go again.
        delete league;
        return pli::refuse(where, "league.dat places no team");
    }

    // Nothing below refuses any more, so the world is changed only once this step is sure to
    // succeed. When a later step fails, undo_import puts the old start year back.
    world->start_year = season;
    league->historical_league = season <= 2005;
    league->season_year = season;
    league->historical_year = static_cast<int16_t>(season);
    // The default season dates first: they would put the start back to 1 April.
    league->set_default_season_dates(static_cast<int16_t>(season));
    league->start_date.set_date(1, 1, static_cast<int16_t>(season));
    // Opening is a day of the year counted from 1, so one day less is added to 1 January: 91 adds
    // 90 days and gives 1 April in a common year.
    if (opening > 1)
        league->start_date.add_days(opening - 1);
    league->preferred_start_date = league->start_date;
    league->pitcher_award_name = pli::clean(r.text(311, 50)).c_str();
    league->hitter_award_name = pli::clean(r.text(361, 50)).c_str();
    league->rookie_award_name = pli::clean(r.text(411, 50)).c_str();
    league->defense_award_name = pli::clean(r.text(461, 50)).c_str();

    league->rules_schedule_inter_league = false;
    league->rules_schedule_balanced = true;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_games_per_team = r.u16(28);
    uint16_t rounds = r.u16(1444);
    // A count over 100 is replaced by 10 and not cut to 100: 100 stays 100, while 101 becomes 10.
    // The draft object gets the same number as the rule, and the two must agree.
    if (rounds > 100)
        rounds = 10;
    league->rules_amateur_draft_rounds = rounds;
    league->draft.rounds = rounds;
    league->allstar_game = true;
    league->auto_schedule_allstar = true;
    league->stats_detail = 3;
    league->rules_rule_5 = r.u8(1511) != 0;
    league->rules_minor_league_options = r.u8(1483) != 0;
    league->rules_draft_pick_trading = r.u8(1571) != 0;
    league->rules_financials = r.u8(57) != 0;
    league->rules_fa_compensation = r.u8(57) != 0;
    league->rules_schedule_force_start_day = false;
    league->rules_trades_other_leagues = true;
    league->rules_free_agents_from_other_leagues = true;
    league->rules_free_agents_leave_other_leagues = true;
    league->rules_spring_training = true;
    league->rules_active_roster_limit = r.u16(1506);
    // The file has just a flag here, while the new rule is a number of places: a set flag becomes
    // a limit of 40, a clear one becomes 0.
    league->rules_secondary_roster_limit = r.u8(1510) != 0 ? 40 : 0;
    league->rules_expanded_roster_limit = r.u16(1508);
    league->rules_min_service_days = r.u16(1504);
    // The period counts only while its flag at 1513 is set. The next rule works differently: one
    // byte is both switch and length, and a zero there gives ten days.
    league->rules_waiver_period_length = r.u8(1513) != 0 ? r.u16(1554) : 0;
    league->rules_dfa_period_length = r.u8(1567) != 0 ? r.u8(1567) : 10;
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_fa_minimum_years = 6;
    // The flag works in reverse: when it is set the minimum is 0 years, and when it is clear the
    // minimum is 3.
    league->rules_salary_arbitration_minimum_years = r.u8(1478) != 0 ? 0 : 3;
    league->rules_foreigner_limit = 0;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->foreigner_percentage = 35;
    league->rules_average_ticket_price = 10.0;
    // The file's amounts are signed and the rules unsigned. Without the lower bound a -1 would
    // turn into 4294967295; here it becomes 0. The salary cap, media contract and cash maximum are
    // treated alike.
    league->rules_minimum_salary = static_cast<uint32_t>(std::max(0, r.i32(1448)));
    league->rules_salary_cap = static_cast<uint32_t>(std::max(0, r.i32(1440)));
    league->rules_average_coach_salary = 200000;
    league->rules_average_scouting_budget = 2000000;
    league->rules_average_attendance = 28000;
    league->rules_average_media_contract = static_cast<uint32_t>(std::max(0, r.i32(1560)));
    league->rules_cash_maximum = static_cast<uint32_t>(std::max(0, r.i32(1036)));
    league->rules_revenue_sharing = 1;
    league->rules_owner_decides_budget = true;
    league->rules_schedule_auto_adjust_dates = false;
    league->rules_allow_ghost_players = true;
    league->rules_media_contract_fixed = r.u8(1564) == 0;
    league->rules_historical_import_rookies = r.u8(1610) != 0;
    league->league_totals_ab = r.i32(880);
    league->league_totals_pa = r.i32(884);
    league->league_totals_h = r.i32(888);
    league->league_totals_d = r.i32(892);
    league->league_totals_t = r.i32(896);
    league->league_totals_hr = r.i32(900);
    league->league_totals_bb = r.i32(904);
    league->league_totals_k = r.i32(908);
    league->league_totals_hp = r.i32(912);
    const double babip = r.f64(1496);
    // A value that is no number would spread into every rating computed from it.
    league->league_totals_babip = babip == babip && babip >= 0.0 && babip <= 1.0 ? babip : 0.0;
    // The file stores a signed difference in percent and the league a factor: 0 gives 1.0, 20
    // gives 1.2 and -25 gives 0.75.
    auto modifier = [&r](int32_t offset) { return (r.i16(offset) + 100) / 100.0; };
    league->player_creation_modifier_contact = modifier(1540);
    league->player_creation_modifier_gap = modifier(1542);
    league->player_creation_modifier_power = modifier(1544);
    league->player_creation_modifier_eye = modifier(1546);
    league->player_creation_modifier_strikeouts = modifier(1548);
    // The offsets do not follow the order of the assignments: control sits at 1534, between stuff
    // at 1532 and movement at 1536.
    league->player_creation_modifier_stuff = modifier(1532);
    league->player_creation_modifier_movement = modifier(1536);
    league->player_creation_modifier_control = modifier(1534);
    league->player_creation_modifier_speed = modifier(1550);
    league->was_vorn6 = true;
    // An exact comparison works because 6.5 has an exact binary form.
    league->was_65 = r.f64(1576) == 6.5;

    world->online_league_mode = r.u8(56);

    const SUB_LEAGUE* first = league->sub_leagues.count > 0 ? static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])
                                                            : nullptr;
    // Only the first sub-league decides the mode. With at most four divisions, mode 1 is chosen
    // for three divisions, or for a lone sub-league with one division; one division in each of two
    // sub-leagues gives 0, as do two or four.
    const int32_t first_divisions = first != nullptr ? first->divisions.count : 0;
    league->playoffs.play_off_mode =
        first != nullptr && ((first_divisions % 2 == 1 && first_divisions > 2) ||
                             (league->sub_leagues.count == 1 && first_divisions == 1))
            ? 1
            : 0;
    league->get_playoff_rounds();
    // Four fields of 40 bytes each, at 131, 171, 211 and 251.
    for (int32_t round = 0; round < 4; ++round)
        league->playoffs.round_names[round] = pli::clean(r.text(131 + 40 * round, 40)).c_str();
    league->inherit_parent_modifiers(database);
    world->leagues.add(league);
    // The next steps find the league through get_league, so the cache is cleared after the league
    // has joined the world.
    database->clear_league_cache();
    return id;
}

// Fills the placeholder teams from teams.dat and teams2.dat. It runs before the step that builds
// the rosters and must also precede the parks step, which needs the import_park_number stored
// here. On failure the teams already filled stay as they are, and clearing up is left to
// run_previous_league_import.
bool import_previous_league_teams2(const FOLDER& folder, DATABASE* database, int32_t league_id)
{
    const char* where = "PREVIOUS_LEAGUE_IMPORT::import_previous_league_teams2";
    LEAGUE* league = database != nullptr ? database->get_league(league_id) : nullptr;
    if (league == nullptr)
        return pli::fail(where, "no league to import into");
    const int32_t n = pli::placed_teams(league);
    const pli::TEAM_NUMBERS numbers(database, league);
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, "teams.dat"))
        return pli::fail(where, "teams.dat cannot be opened");
    PREVIOUS_RECORD r(PREVIOUS_TEAM_RECORD);
    for (int32_t k = 1; k <= n; ++k)
    {
        if (!pli::read_team_record(file, PREVIOUS_TEAM_RECORD, k, &r, where))
            return false;
        // This is where a number placed twice shows up. With teams numbered 1, 2 and 2 the sum is
        // 3, the third team carries no number, and the lookup of 3 finds nobody.
        TEAM* team = numbers.find(k);
        if (team == nullptr)
            return pli::fail(where, "a team number of teams.dat has no team in league.dat");
        team->name = pli::clean(r.text(0, 50)).c_str();
        team->nickname = pli::clean(r.text(50, 250)).c_str();
        std::string abbr;
        for (int32_t c = 0; c < 5; ++c)
            if (const uint8_t b = r.u8(300 + c); b >= 0x20 && b != 0x7F)
                abbr.push_back(static_cast<char>(b));
        team->abbr = abbr.c_str();
        TEAM_FINANCES& now = team->finances;
        TEAM_FINANCES& last = team->last_finances;
        // Rescales the file's byte by 10/7: 70 becomes 100, and 5 becomes 7.14, rounded to 7.
        now.fan_loyalty = pli::fit<int16_t>(round_to_long(r.u8(1941) * 10.0 / 7.0));
        now.media_revenue = r.i32(1948);
        now.merchandising_revenue = r.i32(1944);
        now.gate_revenue = r.i32(1960);
        now.attendance = r.i32(1968);
        now.cash = r.i32(1976);
        now.ticket_price = static_cast<double>(r.i32(2004));
        now.market = r.u8(1940);
        last.player_expenses = r.i32(1992);
        last.playoff_revenue = r.i32(1996);
        last.merchandising_revenue = r.i32(1952);
        last.gate_revenue = r.i32(1964);
        last.media_revenue = r.i32(1956);
        last.attendance = r.i32(1972);
        // Current cash and media revenue are added to last season's playoff, merchandising and
        // gate revenue, so the fields above must be set first. Five int32 values can exceed the
        // int32 range, hence the 64-bit sum and the limit on the next line.
        const int64_t budget = static_cast<int64_t>(now.cash) + now.media_revenue + last.playoff_revenue +
                               last.merchandising_revenue + last.gate_revenue;
        now.budget = pli::fit<int32_t>(budget);
        team->pitching_staff.rotation_size = r.u8(1630);
        // Kept until the parks step turns it into a park_id. Parks are counted from 1, so a 0
        // matches none.
        team->import_park_number = r.u8(2020);
        team->set_default_colours();
    }
    file.close();
    if (!file.open(folder, "teams2.dat"))
        return pli::fail(where, "teams2.dat cannot be opened");
    PREVIOUS_RECORD r2(PREVIOUS_TEAM2_RECORD);
    for (int32_t k = 1; k <= n; ++k)
    {
        if (!pli::read_team_record(file, PREVIOUS_TEAM2_RECORD, k, &r2, where))
            return false;
        TEAM* team = numbers.find(k);
        if (team == nullptr)
            return pli::fail(where, "a team number of teams2.dat has no team in league.dat");
        // Two amounts make up the contract; they are added in 64 bits and then limited, so a large
        // pair cannot wrap.
        team->finances.media_contract = pli::fit<int32_t>(static_cast<int64_t>(r2.i32(3276)) + r2.i32(3280));
        team->finances.media_contract_expires = r2.i32(3284);
        team->finances.fan_interest = static_cast<int16_t>(r2.i32(3272) & 0xFFFF);
    }
    return true;
}

// Puts the players into their teams by the numbers in teams.dat. It has to follow the players
// step, because it looks up players who are in the database and carry an import_player_number. The
// file is read a second time here since those players did not exist during the first pass.
bool import_previous_league_teams(const FOLDER& folder, DATABASE* database, int32_t league_id)
{
    const char* where = "PREVIOUS_LEAGUE_IMPORT::import_previous_league_teams";
    LEAGUE* league = database != nullptr ? database->get_league(league_id) : nullptr;
    if (league == nullptr)
        return pli::fail(where, "no league to import into");
    const int32_t n = pli::placed_teams(league);
    const pli::TEAM_NUMBERS numbers(database, league);
    // The players still waiting for their team, by their number in players.dat.
    std::unordered_map<int32_t, PLAYER*> waiting;
    // Numbers of 0 and deleted players are left out. If two players share a number, emplace keeps
    // the one that comes first in the database.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && p->import_player_number != 0 && !p->is_deleted())
            waiting.emplace(p->import_player_number, p);
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, "teams.dat"))
        return pli::fail(where, "teams.dat cannot be opened");
    PREVIOUS_RECORD r(PREVIOUS_TEAM_RECORD);
    // Writes the id into the first zero entry. When no entry is free the list stays unchanged and
    // nothing is reported. The list must have at least TEAM_ROSTER_SIZE entries.
    auto first_empty = [](int32_t* list, int32_t id)
    {
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (list[i] == 0)
            {
                list[i] = id;
                return;
            }
    };
    for (int32_t k = 1; k <= n; ++k)
    {
        if (!pli::read_team_record(file, PREVIOUS_TEAM_RECORD, k, &r, where))
            return false;
        TEAM* team = numbers.find(k);
        if (team == nullptr)
            return pli::fail(where, "a team number of teams.dat has no team in league.dat");
        // The 250 two-byte numbers run from 2022 up to 2522, where the 50 numbers of the active
        // list begin.
        for (int32_t place = 0; place < PREVIOUS_ORGANISATION_PLACES; ++place)
        {
            const int32_t number = r.u16(2022 + 2 * place);
            if (number == 0)
                continue;
            const auto it = waiting.find(number);
            // A number without a waiting player does not fail the import; the place is passed
            // over.
            if (it == waiting.end())
                continue;
            PLAYER* player = it->second;
            player->assign_to_team(team->team_id, team->team_id, league_id);
            player->last_team_id = team->team_id;
            player->last_organization_id = team->team_id;
            player->last_league_id = league_id;
            player->draft_eligible = 0;
            // The active list is consulted just for players found in the organisation list, so a
            // number that stands in the active list alone places nobody.
            for (int32_t a = 0; a < PREVIOUS_ACTIVE_PLACES; ++a)
                if (r.u16(2522 + 2 * a) == number)
                {
                    player->is_active = 1;
                    break;
                }
            // Placed once: a number in a second team's list finds nobody.
            player->import_player_number = 0;
            waiting.erase(it);
            // Each list is filled on its own and in file order. The two flags are read after
            // assign_to_team and the active-list search, so these lines must stay behind both.
            first_empty(team->roster, player->id);
            if (player->is_on_secondary)
                first_empty(team->forty_man_roster, player->id);
            if (player->is_active)
                first_empty(team->active_roster, player->id);
        }
    }
    return true;
}

// Adds the parks of park.dat and gives their new ids to the teams that asked for them by number.
// Needs import_park_number from import_previous_league_teams2. A failure halfway leaves the parks
// added so far in the database, where undo_import finds them by their position.
bool import_previous_league_parks(const FOLDER& folder, DATABASE* database, int32_t league_id)
{
    const char* where = "PREVIOUS_LEAGUE_IMPORT::import_previous_league_parks";
    LEAGUE* league = database != nullptr ? database->get_league(league_id) : nullptr;
    if (league == nullptr)
        return pli::fail(where, "no league to import into");
    PTRARRAY teams{64};
    list_previous_league_teams(database, league, &teams);
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, "park.dat"))
        return pli::fail(where, "park.dat cannot be opened");
    // The first 140-byte block holds the count, so park k starts at 140 * k and the loop can run
    // from 1 to count.
    const int32_t count = file.read_count(PREVIOUS_PARK_RECORD, PREVIOUS_PARKS_MAX);
    if (count < 0)
        return pli::fail(where, "park.dat's park count does not fit the file");
    PREVIOUS_RECORD r(PREVIOUS_PARK_RECORD);
    for (int32_t k = 1; k <= count; ++k)
    {
        if (!file.read_at(PREVIOUS_PARK_RECORD * k, &r))
            return pli::fail(where, "park.dat ends inside a park");
        auto* park = new PARK;
        // The defaults go in first so that the values from the file overwrite them and the
        // remaining fields keep a default.
        park->init_default_park(0, database);
        park->name = pli::clean(r.text(0, 80)).c_str();
        // The order of this table is the order of the fields in the file, two bytes each from 108
        // to 122, and must not be rearranged. The values are hundredths: 105 becomes 1.05.
        double* factors[8] = {&park->avg, &park->hr, &park->avg_r, &park->d, &park->t, &park->hr_r, &park->avg_l,
                              &park->hr_l};
        for (int32_t f = 0; f < 8; ++f)
            *factors[f] = r.i16(108 + 2 * f) / 100.0;
        // Two limits apply: PARK_DIRECTIONS for the arrays of the park and 7 for the fields in the
        // file. An eighth distance would read at 94, where the wall heights begin.
        for (int32_t i = 0; i < PARK_DIRECTIONS && i < 7; ++i)
        {
            park->distances[i] = pli::fit<int16_t>(r.u16(80 + 2 * i));
            park->wall_heights[i] = pli::fit<int16_t>(r.u16(94 + 2 * i));
        }
        park->capacity = r.i32(136);
        park->type = pli::fit<int16_t>(r.u16(124));
        // Only the low byte decides: 1 means turf, while 256 does not.
        park->turf = (r.u16(130) & 0xFF) != 0;
        const int32_t park_id = database->add_park(park);
        if (park_id == 0)
        {
            delete park;
            return pli::fail(where, "a park cannot be added");
        }
        // Several teams may share a park, so the search does not stop at the first match. A team
        // whose number fits no park keeps the park_id it had.
        for (int32_t t = 0; t < teams.count; ++t)
        {
            auto* team = static_cast<TEAM*>(teams.items[t]);
            if (team->import_park_number == k)
                team->park_id = park_id;
        }
    }
    return true;
}

// Makes games from the 365 day records of schedule.dat. It needs the team numbers from the
// structure step, and those must still be set, so it has to run before forget_import_numbers.
bool import_previous_league_schedule(const FOLDER& folder, DATABASE* database, int32_t league_id)
{
    const char* where = "PREVIOUS_LEAGUE_IMPORT::import_previous_league_schedule";
    LEAGUE* league = database != nullptr ? database->get_league(league_id) : nullptr;
    if (league == nullptr || database->world == nullptr)
        return pli::fail(where, "no league to import into");
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, "schedule.dat"))
        return pli::fail(where, "schedule.dat cannot be opened");
    const pli::TEAM_NUMBERS numbers(database, league);
    // Every day is read and checked before the first game is added, so a schedule cut
    // short adds nothing.
    std::vector<SCHEDULED_GAME*> games;
    PREVIOUS_RECORD r(PREVIOUS_SCHEDULE_DAY);
    for (int32_t day = 1; day <= PREVIOUS_SCHEDULE_DAYS; ++day)
    {
        // The day number is the record index, with block 0 skipped: day 1 starts at byte 3944.
        if (!file.read_at(PREVIOUS_SCHEDULE_DAY * day, &r))
        {
            for (SCHEDULED_GAME* game : games)
                delete game;
            return pli::fail(where, "schedule.dat ends before its last day");
        }
        for (int32_t s = 0; s < PREVIOUS_SCHEDULE_SLOTS; ++s)
        {
            // Slots begin at 12, 208 and so on up to 3736. The farthest byte read from the last
            // slot is its time at 3910, which lies before the date fields from 3924.
            const int32_t slot = 12 + PREVIOUS_SCHEDULE_SLOT * s;
            // Read as a signed byte, so values of 128 and up become negative and are skipped with
            // the zeros. Valid numbers fit: two sub-leagues of four divisions with ten places
            // allow 80 teams at most.
            const int32_t home_number = r.s8(slot);
            if (home_number <= 0)
                continue;
            const TEAM* home = numbers.find(home_number);
            const TEAM* away = numbers.find(r.s8(slot + 1));
            // A game against a number with no team is left out, and the rest of the day is still
            // read.
            if (home == nullptr || away == nullptr)
                continue;
            auto* game = new SCHEDULED_GAME;
            game->league_id = league_id;
            game->home_team = home->team_id;
            game->away_team = away->team_id;
            // The date belongs to the day record, so the games of one day share it.
            game->day = static_cast<uint8_t>(r.i32(3924) & 0xFF);
            game->month = static_cast<uint8_t>(r.i32(3928) & 0xFF);
            game->year = static_cast<int16_t>(r.i32(3932) & 0xFFFF);
            // The byte counts hours from 12:05 in a number written as hours and minutes: 0 gives
            // 1205 and 7 gives 1905.
            game->time = static_cast<int16_t>(r.s8(slot + 174) * 100 + 1205);
            game->game_type = 0;
            games.push_back(game);
        }
    }
    // The world takes over each game it accepts. One that gets id 0 is deleted here, and the step
    // still succeeds.
    for (SCHEDULED_GAME* game : games)
        if (database->world->add_scheduled_game(game) == 0)
            delete game;
    return true;
}

namespace previous_league_import_impl
{
// What the database held before the import, to take out what a failed import made.
struct BEFORE_IMPORT
{
    // undo_import treats the counts as marks: with 30 teams before the import, index 30 and above
    // belong to the import. This depends on new entries going to the end of their lists; reused
    // player slots are the exception and are noted separately.
    int32_t teams = 0;
    int32_t parks = 0;
    int32_t players = 0;
    int32_t names = 0;
    int32_t scheduled_games = 0;
    int32_t start_year = 0;
    uint8_t online_league_mode = 0;
    // Slots of deleted players the import may fill (add_player reuses them).
    std::vector<int32_t> deleted_player_slots;
};

// Deletes from the end until count entries are left, so the indexes of the kept ones do not move.
// T must be the real type of the items, since the list holds untyped pointers and the destructor
// is chosen by T.
template <typename T> void drop_from(PTRARRAY& list, int32_t count)
{
    while (list.count > count)
    {
        delete static_cast<T*>(list.items[list.count - 1]);
        list.remove_at(list.count - 1);
    }
}

void remove_names_from(PTRARRAY& list, const std::set<void*>& gone, int32_t* weight)
{
    // Goes backwards because remove_at moves the later entries down, and those have been checked
    // already. The pointers are compared and not followed. The weight falls by one per removed
    // entry and stops at 0.
    for (int32_t i = list.count - 1; i >= 0; --i)
        if (gone.count(list.items[i]) != 0)
        {
            list.remove_at(i);
            if (weight != nullptr && *weight > 0)
                --*weight;
        }
}

// The links are made (or the import gave up): the numbers of the files mean nothing
// any more, and a later import must not find a player by a number of this one.
void forget_import_numbers(DATABASE* database)
{
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]))
            p->import_player_number = 0;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]))
        {
            t->import_team_number = 0;
            t->import_park_number = 0;
        }
}

// Brings the database back to the state noted in before. Objects are taken out of the lists that
// refer to them before they are deleted. It also runs when the structure step refused; league_id
// is 0 then, and the loops find nothing beyond the marks.
void undo_import(DATABASE* database, int32_t league_id, const BEFORE_IMPORT& before)
{
    WORLD* world = database->world;
    if (league_id != 0)
        database->remove_league(league_id, true);
    // Players: those past the old end go; one that took a deleted player's slot stays
    // deleted there.
    for (int32_t i = database->players.count - 1; i >= before.players; --i)
        if (auto* player = static_cast<PLAYER*>(database->players.items[i]))
            database->remove_active_player(player);
    drop_from<PLAYER>(database->players, before.players);
    // These slots lie below the old count, so drop_from has not touched them. A slot whose player
    // is still deleted was not reused and is skipped. Marking the player as deleted, and not
    // removing the entry, keeps the indexes of the others.
    for (int32_t slot : before.deleted_player_slots)
        if (auto* player = static_cast<PLAYER*>(database->players.items[slot]);
            player != nullptr && !player->is_deleted())
        {
            database->remove_active_player(player);
            player->set_deleted(true);
        }
    // The list has become shorter and reused slots are free again, so hints gathered during the
    // import no longer fit.
    database->invalidate_free_slot_hints();
    drop_from<TEAM>(database->teams, before.teams);
    drop_from<PARK>(database->parks, before.parks);
    drop_from<SCHEDULED_GAME>(world->scheduled_games, before.scheduled_games);
    if (database->names.count > before.names)
    {
        // The lists by language point to the same PERSON_NAME objects as database->names. The new
        // ones are collected and removed from those lists before drop_from deletes them, otherwise
        // the lists would keep dangling pointers.
        std::set<void*> gone;
        for (int32_t i = before.names; i < database->names.count; ++i)
            gone.insert(database->names.items[i]);
        for (int32_t l = 0; l < DATABASE_NAME_LANGUAGES; ++l)
        {
            remove_names_from(database->first_names_by_language[l], gone, &database->first_name_weights[l]);
            remove_names_from(database->last_names_by_language[l], gone, &database->last_name_weights[l]);
        }
        drop_from<PERSON_NAME>(database->names, before.names);
    }
    // These two world values were overwritten by the structure step; the date and rule settings
    // sit in the league, which is gone already.
    world->start_year = before.start_year;
    world->online_league_mode = before.online_league_mode;
    database->clear_league_cache();
}
} // namespace previous_league_import_impl

// Runs the whole import and returns the new league's id, or 0 after putting the database back.
// message may be null; otherwise it receives a text for success as well as for failure.
int32_t run_previous_league_import(const FOLDER& folder, DATABASE* database, std::string* message)
{
    std::string text;
    if (database == nullptr || database->world == nullptr)
    {
        if (message != nullptr)
            *message = PREVIOUS_LEAGUE_STRUCTURE_FAILED;
        return 0;
    }
    // Must be filled before the first step runs, since undo_import has no other way to tell old
    // entries from new ones.
    pli::BEFORE_IMPORT before;
    before.teams = database->teams.count;
    before.parks = database->parks.count;
    before.players = database->players.count;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]); p != nullptr && p->is_deleted())
            before.deleted_player_slots.push_back(i);
    before.names = database->names.count;
    before.scheduled_games = database->world->scheduled_games.count;
    before.start_year = database->world->start_year;
    before.online_league_mode = database->world->online_league_mode;

    // Six units: one for the structure and one for each of the five steps below.
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Importing VORN 6 League"), 6, false);
    const int32_t league_id = import_previous_league_structure(folder, database);
    const char* failure = nullptr;
    if (league_id == 0)
        failure = PREVIOUS_LEAGUE_STRUCTURE_FAILED;
    using STEP = bool (*)(const FOLDER&, DATABASE*, int32_t);
    // The order matters: team data first, which also finds gaps in the numbering, then players,
    // then the rosters that need both. Parks need the park numbers from the first entry. The team
    // text appears twice because two steps work on teams.
    const struct
    {
        STEP step;
        const char* failure;
    } steps[5] = {{import_previous_league_teams2, PREVIOUS_LEAGUE_TEAMS_FAILED},
                  {import_previous_league_players, PREVIOUS_LEAGUE_PLAYERS_FAILED},
                  {import_previous_league_teams, PREVIOUS_LEAGUE_TEAMS_FAILED},
                  {import_previous_league_parks, PREVIOUS_LEAGUE_PARKS_FAILED},
                  {import_previous_league_schedule, PREVIOUS_LEAGUE_SCHEDULE_FAILED}};
    if (failure == nullptr)
    {
        app_hooks().step_progress_bar();
        for (const auto& s : steps)
        {
            // The first failure ends the loop, so a step can count on the earlier ones having
            // succeeded.
            if (!s.step(folder, database, league_id))
            {
                failure = s.failure;
                break;
            }
            app_hooks().step_progress_bar();
        }
    }
    app_hooks().close_progress_bar();
    // Runs after success and failure alike, but not before the last step, because the schedule
    // still looks teams up by number.
    pli::forget_import_numbers(database);
    if (failure != nullptr)
    {
        pli::undo_import(database, league_id, before);
        if (message != nullptr)
            *message = failure;
        return 0;
    }
    if (message != nullptr)
        *message = PREVIOUS_LEAGUE_IMPORT_COMPLETE;
    return league_id;
}
