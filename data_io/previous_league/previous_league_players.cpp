// The player step of the previous-generation league import: every record of retired.dat
// and players.dat becomes a player of the target database, with his identity, service
// time, contracts, the statistics of up to 25 past seasons with their awards, and ratings
// converted from the earlier scales.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "data_io/history/historical_importer.h"
#include "data_io/previous_league/previous_league_files.h"
#include "data_io/previous_league/previous_league_import.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/generation/player_generation.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace previous_league_players_impl
{
// The pitching block starts where 25 batting lines end: 4164 + 25 * 64 = 5764. Offsets within a
// line are added to these bases, so a changed line size moves every season after the first.
constexpr int32_t BATTING_LINES = 4164;
constexpr int32_t BATTING_LINE = 64;
constexpr int32_t PITCHING_LINES = 5764;
constexpr int32_t PITCHING_LINE = 44;

// Narrows by saturating at the limits of T instead of wrapping: 40000 into an int16_t gives 32767,
// where a plain cast would give a negative number.
template <typename T> T fit(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

std::string clean(const std::string& text)
{
    return clean_historical_text(text, 64);
}

// Returns false so that a step can log and leave in one statement; read_player_file uses it just
// for the log and reports its own result.
bool fail(const char* problem)
{
    const std::string text = std::string("PREVIOUS_LEAGUE_IMPORT::import_previous_league_players - ") + problem;
    add_to_log_file("PREVIOUS_LEAGUE_IMPORT::import_previous_league_players", text.c_str());
    return false;
}

// The team of a season line: its text trimmed, then the part before the first blank or
// comma taken as the abbreviation.
TEAM* team_of_line(const PTRARRAY* teams, const std::string& text)
{
    // A blank text is looked up as an empty abbreviation, so it finds the first team that has
    // none, or null.
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return find_listed_team_by_abbr(teams, "");
    std::string trimmed = text.substr(begin);
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    // "ABC, DEF" gives "ABC". Without a blank or comma the cut is npos and the whole trimmed text
    // is compared.
    const size_t cut = trimmed.find_first_of(" ,");
    return find_listed_team_by_abbr(teams, trimmed.substr(0, cut).c_str());
}

// The team may be null, as when a season line names a club outside the league; the award then gets
// sub-league 0. Each award is dated 1 December of the season it belongs to.
PLAYER_AWARD* make_award(int32_t award_id, int32_t league_id, const TEAM* team, int32_t year)
{
    auto* award = new PLAYER_AWARD;
    award->award_id = static_cast<uint8_t>(award_id);
    award->league_id = league_id;
    award->team_id = 0;
    award->sub_league_id = static_cast<uint8_t>(team != nullptr ? team->sub_league_id : 0);
    award->year = fit<int16_t>(year);
    award->season = fit<int16_t>(year);
    award->position = 0;
    award->day = 1;
    award->month = 12;
    return award;
}

// The year of the last filled line in file order, not the highest year; empty lines have year 0
// and are passed over. Returns 0 when no line is filled.
int32_t last_line_year(const PREVIOUS_RECORD& r, bool pitcher)
{
    int32_t year = 0;
    for (int32_t n = 0; n < PREVIOUS_SEASON_LINES; ++n)
    {
        const int32_t y = pitcher ? r.u16(PITCHING_LINES + PITCHING_LINE * n + 6)
                                  : r.u16(BATTING_LINES + BATTING_LINE * n + 24);
        if (y != 0)
            year = y;
    }
    return year;
}

// Compares the nation text exactly as it stands in the record. For a nation on neither list the
// random number is drawn before the year is tested, so the draw is used up even when the year
// rules out the result 1.
int16_t ethnicity_of(const std::string& nation, int32_t reference_year)
{
    static const char* const asian[] = {"Japan", "Taiwan", "South Korea"};
    static const char* const hispanic[] = {"Colombia", "Costa Rica", "Honduras", "Cuba", "Mexico",
                                           "Venezuela", "Puerto Rico", "Dominican Republic"};
    for (const char* name : asian)
        if (nation == name)
            return 2;
    for (const char* name : hispanic)
        if (nation == name)
            return 5;
    return get_random_number(10) > 6 && reference_year > 1946 ? 1 : 4;
}

void fill_contract(PLAYER_CONTRACT& contract, const PREVIOUS_RECORD& r, int32_t offset, int32_t season_year)
{
    contract.is_major = r.u8(offset);
    const int32_t years = r.i32(offset + 3);
    const int32_t salary = r.i32(offset + 7);
    int32_t* salaries[10] = {&contract.salary0, &contract.salary1, &contract.salary2, &contract.salary3,
                             &contract.salary4, &contract.salary5, &contract.salary6, &contract.salary7,
                             &contract.salary8, &contract.salary9};
    // The file holds one salary for the whole contract, so it is repeated for each contract year
    // and the rest are cleared: 3 years at 500000 fill salary0 to salary2 and leave salary3 to
    // salary9 at 0. A zero or negative length clears all ten.
    for (int32_t i = 0; i < 10; ++i)
        *salaries[i] = years > 0 && i < years ? salary : 0;
    contract.years = static_cast<uint8_t>(years & 0xFF);
    contract.season_year = season_year;
}

// Builds one player from one record. The order matters in places: the hidden values come before
// the running ratings, which use the first of them; the speed comes before the batting sets, which
// split doubles and triples by it; the final arm values come after the fielding calls and the
// random fallbacks, which they overwrite. The caller has already checked that the database has a
// world.
void convert_record(DATABASE* database, const PREVIOUS_RECORD& r, int32_t league_id, const LEAGUE* league,
                    const PTRARRAY* teams)
{
    // Not the number stored in the file: read_player_file has written the slot number here, or 0
    // for a retired player.
    const int32_t number = r.u16(1878);
    auto* player = new PLAYER;
    // Retired before he is added, so that he never joins the active list.
    player->retired = r.u8(11515);
    // A refused player is still owned here and is freed; the record is then skipped and the step
    // goes on.
    if (database->add_player(player) == 0)
    {
        delete player;
        return;
    }
    // The roster step finds him by it.
    player->import_player_number = number;

    const std::string nation_text = r.text(11608, 20);
    int32_t nation_id = database->find_nation_id(KWEL_STRING(clean(nation_text).c_str()));
    // An unknown nation falls back to the United States, and to id 1 when the database lacks that
    // as well, so the id is not left at 0.
    if (nation_id == 0)
        nation_id = database->find_nation_id(KWEL_STRING("The United States"));
    if (nation_id == 0)
        nation_id = 1;
    player->nation_id = nation_id;
    if (const NATION* nation = database->find_nation(nation_id); nation != nullptr && nation->population > 0)
    {
        // Picks the birthplace weighted by population: the first city whose running total reaches
        // the draw. With cities of 100 and 300 people a draw of 250 passes the first (100) and
        // takes the second (400). The draw ranges over the nation's population, so it can exceed
        // the sum of its cities, and then no city is assigned.
        const int32_t draw = get_random_number(nation->population);
        int64_t sum = 0;
        for (int32_t c = 0; c < nation->cities.count; ++c)
            if (const auto* city = static_cast<const CITY*>(nation->cities.items[c]))
            {
                sum += city->population;
                if (sum >= draw)
                {
                    player->city_of_birth_id = city->city_id;
                    break;
                }
            }
    }
    player->set_last_name(clean(r.text(1824, 15)).c_str(), database);
    player->set_first_name(clean(r.text(1839, 18)).c_str(), database);
    player->set_nick_name(clean(r.text(1857, 15)).c_str(), database);
    player->experience = fit<int16_t>(r.u16(1898));
    // Any letter other than R counts as 2 for throwing; for batting, any letter other than R or L
    // counts as 3.
    player->throws = r.u8(1873) == 'R' ? 1 : 2;
    player->bats = r.u8(1872) == 'R' ? 1 : r.u8(1872) == 'L' ? 2 : 3;

    const int32_t reference_year = database->world->start_year;
    CALENDAR_DATE reference;
    // Ages are reckoned on 1 January of the world's start year, not on the current date.
    reference.set_date(1, 1, fit<int16_t>(reference_year));
    int32_t day = r.u16(1884), month = r.u16(1886);
    // A day or month out of range is replaced by 1 on its own, and the other parts of the date are
    // kept.
    if (day < 1 || day > 31)
        day = 1;
    if (month < 1 || month > 12)
        month = 1;
    player->date_of_birth.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), r.i16(1882));
    player->update_age(reference);

    player->position = static_cast<uint8_t>(r.u16(1876) & 0xFF);
    // Position 1 is the pitcher; the file counts pitching roles from 0 and the role field from 10,
    // so a stored 1 becomes 11.
    if (player->position == 1)
        player->role = static_cast<uint8_t>(r.u8(2011) + 10);
    player->uniform_number = static_cast<uint8_t>(r.u16(1880) & 0xFF);

    const int16_t injury = r.i16(1890);
    player->injury_is_injured = injury > 0 ? 1 : 0;
    player->injury_left = injury;
    player->injury_dl_left = static_cast<uint8_t>(r.u16(1894) & 0xFF);
    // Derived from the remaining days rather than read from a flag of its own, so the two agree.
    player->is_on_dl = player->injury_dl_left != 0 ? 1 : 0;
    player->injury_dtd_injury = r.u8(1904);
    player->dtd_injury_effect = fit<int16_t>(r.u16(1896));
    player->is_on_dl60 = r.u8(15524);

    player->hall_of_fame = r.u8(11517);
    if (player->hall_of_fame != 0)
    {
        // Induction is put in the year after his last season: a last line of 1985 gives 1986. Byte
        // 1902 chooses whether the pitching or the batting lines are searched. With no lines at
        // all the year is 1.
        const int32_t last = last_line_year(r, r.u8(1902) != 0);
        player->inducted = fit<int16_t>(last != 0 ? last + 1 : 1);
    }
    player->free_agent = r.u8(1903);
    player->draft_league_id = league_id;
    // Needs both no experience and a clear byte 11637.
    player->draft_eligible = player->experience == 0 && r.u8(11637) == 0 ? 1 : 0;

    player->pro_service_years = static_cast<uint8_t>(r.u16(15516) & 0xFF);
    player->mlb_service_years = static_cast<uint8_t>(r.u16(15518) & 0xFF);
    player->secondary_service_years = static_cast<uint8_t>(r.u16(15520) & 0xFF);
    // Computed from whole years of experience at 172 days each: 5 years give 860. The product is
    // formed in 64 bits and then limited to the field, so a very large experience stops at 32767.
    player->pro_service_days = fit<int16_t>(static_cast<int64_t>(player->experience) * 172);
    player->mlb_service_days = fit<int16_t>(r.u16(15534));
    player->mlb_service_days_this_year = r.u8(11652);
    player->secondary_service_days = fit<int16_t>(r.u16(15532));
    player->secondary_service_days_this_year = static_cast<int16_t>(r.i32(15576) & 0xFFFF);
    player->is_on_waivers = r.u8(15525);
    player->claimed_team_id = r.u8(15528);
    player->days_on_waivers_left = static_cast<uint8_t>(r.u16(15536) & 0xFF);
    player->irrevocable_waivers = r.u8(15583);
    player->designated_for_assignment = r.u8(11638);
    player->days_on_dfa_left = r.u8(11651);
    player->must_be_active = r.u8(15540);
    // A fixed starting value, the same for every imported player; nothing in the record is read
    // for it.
    player->years_protected_from_rule_5 = 4;
    player->options_used = fit<int16_t>(r.u16(15560));
    player->option_used_this_year = r.u8(15562);
    player->is_on_secondary = r.u8(15527);
    player->college = r.u8(15501);

    player->weight = fit<int16_t>(r.u16(11632));
    // Feet and inches become whole centimetres: 6 feet 1 inch is 182.88 + 2.54 = 185.42, stored as
    // 185.
    player->height = fit<int16_t>(round_to_long(r.u8(11628) * 30.48 + r.u8(11629) * 2.54));
    player->ethnicity = ethnicity_of(nation_text, reference_year);

    // The current contract is anchored to the league's season year; the extension gets 0.
    fill_contract(player->contract, r, 11465, league != nullptr ? league->season_year : 0);
    fill_contract(player->contract_extension, r, 11481, 0);

    for (int32_t n = 0; n < PREVIOUS_SEASON_LINES; ++n)
    {
        const int32_t at = BATTING_LINES + BATTING_LINE * n;
        const int32_t year = r.u16(at + 24);
        // A year of 0 marks an unused line. The loop continues rather than stops, because filled
        // lines may follow a gap.
        if (year == 0)
            continue;
        auto* line = new BASIC_BATTING_STATS;
        line->year = fit<int16_t>(year);
        line->level_id = 1;
        line->split_id = 1;
        line->league_id = league_id;
        line->ab = fit<int16_t>(r.u16(at + 16));
        line->h = fit<int16_t>(r.u16(at + 18));
        line->k = fit<int16_t>(r.u16(at + 20));
        line->pa = fit<int16_t>(r.u16(at + 22));
        line->g = r.u8(at + 28);
        line->d = r.u8(at + 29);
        line->t = r.u8(at + 30);
        line->hr = r.u8(at + 31);
        line->r = r.u8(at + 32);
        line->rbi = r.u8(at + 33);
        line->sb = r.u8(at + 34);
        line->cs = r.u8(at + 35);
        line->bb = r.u8(at + 36);
        line->hp = r.u8(at + 51);
        line->sf = r.u8(at + 52);
        // Lines without plate appearances get them rebuilt from the parts at hand: 400 at-bats, 40
        // walks, 5 sacrifice flies and 3 hit batsmen give 448. The other counts must be filled in
        // before this.
        if (line->pa == 0)
            line->pa = fit<int16_t>(static_cast<int64_t>(line->ab) + line->bb + line->sf + line->hp);
        const TEAM* team = team_of_line(teams, r.text(at + 38, 13));
        // The season is kept with team 0 when its abbreviation matches no team of the league.
        line->team_id = team != nullptr ? team->team_id : 0;
        player->yearly_batting_records.add(line);
        if (r.u8(at + 53) != 0)
            player->awards.add(make_award(5, league_id, team, year));
        if (r.u8(at + 54) != 0)
            player->awards.add(make_award(6, league_id, team, year));
    }
    // Same scheme as the batting lines, with separate year fields, so a player can have both kinds
    // of line for one year.
    for (int32_t n = 0; n < PREVIOUS_SEASON_LINES; ++n)
    {
        const int32_t at = PITCHING_LINES + PITCHING_LINE * n;
        const int32_t year = r.u16(at + 6);
        if (year == 0)
            continue;
        auto* line = new BASIC_PITCHING_STATS;
        line->year = fit<int16_t>(year);
        line->level_id = 1;
        line->split_id = 1;
        line->league_id = league_id;
        // Limits follow the declared type of each field, so a changed field width needs no edit
        // here.
        line->ip = fit<decltype(line->ip)>(r.u16(at + 0));
        line->ha = fit<decltype(line->ha)>(r.u16(at + 2));
        line->k = fit<decltype(line->k)>(r.u16(at + 4));
        line->ipf = fit<decltype(line->ipf)>(r.u8(at + 8));
        line->r = fit<decltype(line->r)>(r.u8(at + 9));
        line->er = fit<decltype(line->er)>(r.u8(at + 10));
        line->bb = fit<decltype(line->bb)>(r.u8(at + 11));
        line->w = fit<decltype(line->w)>(r.u8(at + 12));
        line->l = fit<decltype(line->l)>(r.u8(at + 13));
        line->s = fit<decltype(line->s)>(r.u8(at + 14));
        line->cg = fit<decltype(line->cg)>(r.u8(at + 15));
        line->sho = fit<decltype(line->sho)>(r.u8(at + 16));
        line->g = fit<decltype(line->g)>(r.u8(at + 17));
        line->gs = fit<decltype(line->gs)>(r.u8(at + 18));
        line->hra = fit<decltype(line->hra)>(r.u8(at + 35));
        const TEAM* team = team_of_line(teams, r.text(at + 21, 14));
        line->team_id = team != nullptr ? team->team_id : 0;
        player->yearly_pitching_records.add(line);
        if (r.u8(at + 19) != 0)
            player->awards.add(make_award(4, league_id, team, year));
    }

    player->hidden_value_1 = get_random_number(10000000);
    player->hidden_value_2 = get_random_number(10000000);
    player->hidden_roll_c = get_random_number(10000000);
    player->hidden_roll_d = get_random_number(10000000);
    // The parity of this one number adds 0 or 1 to each of the three running ratings, so equal
    // file values can differ between players, while one player's three get the same step. A speed
    // of 75 becomes 165 or 166.
    const int32_t r1 = player->hidden_value_1;
    player->running_ratings.speed = static_cast<uint8_t>(std::min(250, round_to_long(r.u8(15380) * 2.2 + r1 % 2)));
    player->running_ratings.stealing =
        static_cast<uint8_t>(std::min(250, round_to_long(r.u8(15379) * 2.2 + r1 % 2)));
    player->running_ratings.baserunning = static_cast<uint8_t>(std::min(255, r1 % 2 + r.u8(15381) * 2));

    auto bytes5 = [&r](int32_t offset, uint8_t out[5])
    {
        for (int32_t i = 0; i < 5; ++i)
            out[i] = r.u8(offset + i);
    };
    uint8_t set[5];
    bytes5(15278, set);
    // Three current sets get the walk factor, the talent set does not. The same buffer is refilled
    // before each call.
    convert_previous_batting_ratings(player, set, &player->batting_ratings_overall, r, true);
    bytes5(15283, set);
    convert_previous_batting_ratings(player, set, &player->batting_ratings_vsr, r, true);
    bytes5(15288, set);
    convert_previous_batting_ratings(player, set, &player->batting_ratings_vsl, r, true);
    bytes5(15293, set);
    convert_previous_batting_ratings(player, set, &player->batting_ratings_talent, r, false);

    const uint8_t hitter_type = r.u8(11564);
    // Types 1 and 2 trade places between the two numberings; other values pass unchanged.
    player->batting_ratings_misc.hitter_type = hitter_type == 1 ? 2 : hitter_type == 2 ? 1 : hitter_type;
    // The small file scale is stretched by 40 and capped to fit the byte: 6 gives 240, 7 would
    // give 280 and becomes 255.
    player->batting_ratings_misc.bunt = static_cast<uint8_t>(std::min(255, r.u8(1954) * 40));
    player->batting_ratings_misc.bunt_for_hit = static_cast<uint8_t>(std::min(255, r.u8(1953) * 40));
    PITCHING_MISC_RATINGS& misc = player->pitching_ratings_misc;
    misc.velocity = static_cast<uint8_t>(std::clamp(r.u8(11556) * 2 + get_random_number(2) - 1, 0, 255));
    // This is the fourth byte of the overall pitching set. convert_previous_pitching_ratings does
    // not use its fourth byte, so endurance reaches the player here.
    misc.endurance = static_cast<uint8_t>(std::clamp(r.u8(15301) * 2 + get_random_number(2) - 1, 0, 255));
    misc.hold = static_cast<uint8_t>(std::min(255, r.u8(2007) * 40));
    misc.ground_fly = r.u8(2006);
    // The order is that of the eight flags from 11548 on; reordering this list would assign
    // pitches wrongly.
    uint8_t* pitches[8] = {&misc.fastball, &misc.sinker,      &misc.slider,   &misc.changeup,
                           &misc.knuckleball, &misc.splitter, &misc.curveball, &misc.screwball};
    for (int32_t i = 0; i < 8; ++i)
        if (r.u8(11548 + i) != 0)
            *pitches[i] = 1;

    auto bytes4 = [&r](int32_t offset, uint8_t out[4])
    {
        for (int32_t i = 0; i < 4; ++i)
            out[i] = r.u8(offset + i);
    };
    uint8_t pitching[4];
    bytes4(15298, pitching);
    convert_previous_pitching_ratings(player, pitching, &player->pitching_ratings_overall, r);
    bytes4(15302, pitching);
    convert_previous_pitching_ratings(player, pitching, &player->pitching_ratings_vsr, r);
    bytes4(15306, pitching);
    convert_previous_pitching_ratings(player, pitching, &player->pitching_ratings_vsl, r);
    bytes4(15310, pitching);
    convert_previous_pitching_ratings(player, pitching, &player->pitching_ratings_talent, r);

    // Fielding: P, C, 1B, 2B, 3B, SS, LF, CF, RF at 15364 .. 15372.
    auto field = [&r](int32_t position) { return r.u8(15364 + position - 1); };
    // Integer division makes steps of twelve: 0 to 11 give 1, 100 gives 8 + 1 = 9, and 255 gives
    // 22.
    auto q = [](int32_t v) { return static_cast<double>(v / 12 + 1); };
    FIELDING_RATINGS& f = player->fielding_ratings;
    bool outfield = false;
    // One position speaks for the whole outfield: centre first, then left, then right, stopping at
    // the first with a rating. Without any, the outfield ratings get low random values.
    for (const int32_t p : {8, 7, 9})
        if (field(p) != 0)
        {
            set_fielding_ratings_for_position(player, p, q(field(p)));
            outfield = true;
            break;
        }
    if (!outfield)
    {
        f.outfield_arm = static_cast<uint8_t>(get_random_number(10));
        f.outfield_error = static_cast<uint8_t>(get_random_number(10));
        f.outfield_range = static_cast<uint8_t>(get_random_number(10));
    }
    bool infield = false;
    // The same for the infield, in the order shortstop, second, third, first, pitcher.
    for (const int32_t p : {6, 4, 5, 3, 1})
        if (field(p) != 0)
        {
            set_fielding_ratings_for_position(player, p, q(field(p)));
            infield = true;
            break;
        }
    if (!infield)
    {
        f.infield_arm = static_cast<uint8_t>(get_random_number(10));
        f.infield_error = static_cast<uint8_t>(get_random_number(10));
        f.infield_range = static_cast<uint8_t>(get_random_number(10));
        f.turn_doubleplay = static_cast<uint8_t>(get_random_number(10));
    }
    if (field(2) != 0)
        set_fielding_ratings_for_position(player, 2, q(field(2)));
    else
    {
        f.catcher_ability = static_cast<uint8_t>(get_random_number(10));
        f.catcher_arm = static_cast<uint8_t>(get_random_number(10));
    }
    // Set from the record once more, so the file's position stands whatever the fielding calls did
    // to the player.
    player->position = static_cast<uint8_t>(r.u16(1876) & 0xFF);
    // Keeps the index within 0 to 9; a larger position gets no experience entry of its own.
    if (player->position < 10)
        player->fielding_experience[player->position] = 200;
    for (int32_t p = 2; p <= 9; ++p)
        if (field(p) != 0)
            player->fielding_experience[p] = 200;
    // The arm bytes have the last word over the values set above. A player rated at any outfield
    // position gets at least 50: a file value of 20 doubles to 40 and is raised. Others keep the
    // doubled value.
    int32_t arm = r.u8(15373) * 2;
    if (arm < 50 && (field(7) != 0 || field(8) != 0 || field(9) != 0))
        arm = 50;
    f.outfield_arm = static_cast<uint8_t>(std::min(255, arm));
    f.catcher_arm = static_cast<uint8_t>(std::min(255, r.u8(15374) * 2));

    // Runs after the last rating is written, since ratings changed later would not be reflected in
    // the stored ratios.
    player->store_rating_ratios();
    player->apply_rating_ratios();
    generate_personality(player);
    generate_injury_proneness(player, 0);
}

// Reads one file's records into the conversion; false when it cannot be opened (players
// or a damaged count) — the caller decides whether that fails the step.
enum class READ_RESULT
{
    // Could not be opened: accepted for retired.dat, a failure for players.dat. Nothing has been
    // logged yet.
    MISSING,
    // Already logged by read_player_file, so the caller simply returns false.
    DAMAGED,
    READ
};

// Converts the records as they are read, so when damage shows up halfway the earlier players are
// already in the database.
READ_RESULT read_player_file(const FOLDER& folder, const char* name, bool retired, DATABASE* database,
                             int32_t league_id, const LEAGUE* league, const PTRARRAY* teams)
{
    PREVIOUS_LEAGUE_FILE file;
    if (!file.open(folder, name))
        return READ_RESULT::MISSING;
    const int32_t count = file.read_count(PREVIOUS_PLAYER_RECORD, PREVIOUS_PLAYERS_MAX);
    if (count < 0)
    {
        fail((std::string(name) + "'s player count does not fit the file").c_str());
        return READ_RESULT::DAMAGED;
    }
    PREVIOUS_RECORD record(PREVIOUS_PLAYER_RECORD);
    for (int32_t k = 1; k <= count; ++k)
    {
        // Players begin one full record length into the file, which makes the slot number k equal
        // to the 1-based number other files use.
        if (!file.read_at(PREVIOUS_PLAYER_RECORD * k, &record))
        {
            fail((std::string(name) + " ends inside a player").c_str());
            return READ_RESULT::DAMAGED;
        }
        // Written after each read because the buffer is reused. Retired players get 0, so their
        // numbers cannot collide with those of players.dat.
        record.set_u16(1878, static_cast<uint16_t>(retired ? 0 : k));
        if (retired)
        {
            // Clearing this byte keeps a retired record from being skipped just below; the next
            // one is the flag convert_record copies to the player.
            record.set_u8(11516, 0);
            record.set_u8(11515, 1);
        }
        // Skipped records still use up their number, so the links of the players after them stay
        // right.
        if (record.u8(11516) != 0)
            continue;
        convert_record(database, record, league_id, league, teams);
    }
    return READ_RESULT::READ;
}
} // namespace previous_league_players_impl

namespace plp = previous_league_players_impl;

TEAM* find_listed_team_by_abbr(const PTRARRAY* teams, const char* text)
{
    if (teams == nullptr)
        return nullptr;
    for (int32_t i = 0; i < teams->count; ++i)
    {
        auto* team = static_cast<TEAM*>(teams->items[i]);
        if (team == nullptr)
            continue;
        // An empty text gives the same match as a null one, through the comparison.
        if (text == nullptr ? team->abbr.length() == 0 : std::strcmp(team->abbr.c_str(), text) == 0)
            return team;
    }
    return nullptr;
}

// Turns the five bytes into a season of 550 at-bats and lets PLAYER::batting_rates_to_ratings make
// the ratings. The player's speed must be set beforehand.
void convert_previous_batting_ratings(const PLAYER* player, const uint8_t bytes[5], BATTING_RATINGS* ratings,
                                      const PREVIOUS_RECORD& record, bool walk_factor)
{
    const double c = bytes[0], p = bytes[1], g = bytes[2], e = bytes[3], a = bytes[4];
    BATTING_RATES rates;
    // Two slopes that nearly meet: 49 gives about 145.7 hits and 50 gives 148, an average of about
    // .269.
    rates.average = (c <= 49 ? c / 0.54 + 55 : c + 98) / 550.0;
    rates.hits = rates.average * 550.0;
    // The share of triples grows with speed: at speed 200 it is a quarter, so a gap value of 76
    // gives 40 extra-base hits, 30 doubles and 10 triples.
    const double f = player->running_ratings.speed * 0.25 / 200.0;
    rates.doubles = round_to_long(g / 1.9 * (1 - f));
    rates.triples = round_to_long(g / 1.9 * f);
    // Both branches give 16 at 50; above that each point is worth more, and 100 gives about 43.8.
    rates.home_runs = p <= 50 ? p / 3.125 : (p - 50) / 1.8 + 16;
    rates.walks = e * 0.9 + 10;
    if (walk_factor)
        rates.walks *= 1.05;
    // From 100 upwards the count is held at 12, the value 99 gives, so a byte above 100 cannot
    // push it below zero.
    rates.strikeouts = 100 - a < 1 ? 12 : (100 - a) * 2 + 10;
    rates.hit_by_pitch = record.u8(2155);
    rates.at_bats = 550.0;
    PLAYER::batting_rates_to_ratings(&rates, ratings);
}

// Builds rates from the first three bytes for PLAYER::pitching_rates_to_ratings. Balks, hit
// batters and wild pitches come from the record and are therefore the same in all four sets.
void convert_previous_pitching_ratings(const PLAYER* player, const uint8_t bytes[4], PITCHING_RATINGS* ratings,
                                       const PREVIOUS_RECORD& record)
{
    const double s = bytes[0], c = bytes[1], m = bytes[2];
    PITCHING_RATES rates;
    // Stuff dominates, with small shares of control and movement. With all three at 60, x is 60, y
    // is 118 and the strikeouts are 112.
    const int32_t x = round_to_long(s * 0.9 + c * 0.05 + m * 0.05);
    const int32_t y = round_to_long(x * 1.8 + 10);
    rates.strikeouts = round_to_long(y * 0.95);
    // The constant is the value at control 99, 1 / 1.1 + 10, and holds from there up.
    rates.walks = 100 - c < 1 ? 10.909090909090908 : (100 - c) / 1.1 + 10;
    const double movement = 100 - (m * 0.9 + c * 0.1);
    // The floor 3.2 equals 8 / 2.5, so there is no jump at 8, and bytes above 100 cannot give
    // negative home runs. Movement and control of 60 give 40 / 2.5 = 16.
    rates.home_runs = movement < 8 ? 3.2 : movement / 2.5;
    rates.balks = record.u8(3119);
    rates.hit_batters = record.u8(3121);
    rates.wild_pitches = record.u8(3120);
    PLAYER::pitching_rates_to_ratings(&rates, ratings);
}

bool import_previous_league_players(const FOLDER& folder, DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database != nullptr ? database->get_league(league_id) : nullptr;
    // The world is tested here because convert_record reads its start year unchecked.
    if (league == nullptr || database->world == nullptr)
        return plp::fail("no league to import into");
    // One list serves both files. The abbreviations of the season lines are looked up in it, so
    // the teams must have been named by an earlier step.
    PTRARRAY teams{64};
    list_previous_league_teams(database, league, &teams);
    // retired.dat may be missing; a damaged one fails the step like a damaged players.dat.
    if (plp::read_player_file(folder, "retired.dat", true, database, league_id, league, &teams) ==
        plp::READ_RESULT::DAMAGED)
        return false;
    const plp::READ_RESULT players =
        plp::read_player_file(folder, "players.dat", false, database, league_id, league, &teams);
    if (players == plp::READ_RESULT::MISSING)
        return plp::fail("players.dat cannot be opened");
    // Damage was logged where it was found; here it just becomes false.
    return players == plp::READ_RESULT::READ;
}
