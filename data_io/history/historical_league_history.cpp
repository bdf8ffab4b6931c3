// The complete history of a historical league import: the league's past seasons with
// their clubs' records, and the award winners and all-stars of those seasons.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

namespace historical_league_history_impl
{
// Texts of the files go into stored records cut and without control bytes.
std::string clean(std::string_view text, size_t limit)
{
    std::string out;
    for (const char c : text)
    {
        // The limit counts only the bytes kept: a dropped control byte uses none of it, and a
        // limit of 0 gives an empty text.
        if (out.size() >= limit)
            break;
        // The cast matters where char is signed: bytes of 0x80 and above, such as those of
        // accented letters in UTF-8, would compare as negative and be dropped with the control
        // bytes.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out.push_back(c);
    }
    return out;
}

// Fits a file's number into a smaller field by holding it at the type's nearest limit instead of
// letting it wrap: 40000 as int16_t gives 32767, 300 as uint8_t gives 255, and -1 as uint8_t gives
// 0.
template <typename T> T narrow(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The club season's batting and pitching lines, from the club's row.
void fill_season_lines(const HISTORICAL_RECORD& row, TEAM_HISTORY* season)
{
    // The games of both lines come from season->record, not from the row, so the caller must have
    // filled the record before this runs.
    BATTING_STATS& b = season->batting_stats;
    b.g = season->record.g;
    b.r = row.field_long(TEAMS_COL::R);
    b.ab = row.field_long(TEAMS_COL::AB);
    b.h = row.field_long(TEAMS_COL::H);
    b.d = row.field_long(TEAMS_COL::D);
    b.t = row.field_long(TEAMS_COL::T);
    b.hr = row.field_long(TEAMS_COL::HR);
    b.bb = row.field_long(TEAMS_COL::BB);
    b.k = row.field_long(TEAMS_COL::K);
    b.sb = row.field_long(TEAMS_COL::SB);
    b.cs = row.field_long(TEAMS_COL::CS);
    b.hp = row.field_long(TEAMS_COL::HP);
    b.sf = row.field_long(TEAMS_COL::SF);
    b.calculate_derived();

    PITCHING_STATS& p = season->pitching_stats;
    // The row counts outs, which are split into whole innings and thirds: 4000 outs give ip 1333
    // and ipf 1. A negative count is taken as 0, so neither part goes below zero.
    const int32_t outs = std::max(0, row.field_long(TEAMS_COL::OUTS));
    p.g = season->record.g;
    p.r = row.field_long(TEAMS_COL::RA);
    p.er = row.field_long(TEAMS_COL::ER);
    p.era = row.field_double(TEAMS_COL::ERA);
    p.cg = row.field_long(TEAMS_COL::CG);
    p.sho = row.field_long(TEAMS_COL::SHO);
    p.s = row.field_long(TEAMS_COL::SV);
    p.ip = outs / 3;
    p.ipf = outs % 3;
    p.ha = row.field_long(TEAMS_COL::HA);
    p.hra = row.field_long(TEAMS_COL::HRA);
    p.bb = row.field_long(TEAMS_COL::BBA);
    p.k = row.field_long(TEAMS_COL::SOA);
    // At-bats against are put together from outs and hits, and batters faced add the walks: 4000
    // outs, 1300 hits and 500 walks give ab 5300 and bf 5800. Both must be set before
    // calculate_derived runs.
    p.ab = outs + p.ha;
    p.bf = outs + p.ha + p.bb;
    // Without an out pitched the rates have nothing to stand on: the row's own ERA stays.
    if (outs > 0)
        p.calculate_derived();
}

// The first season record of the year in the club's list.
TEAM_HISTORY* season_of(const TEAM* team, int32_t year)
{
    for (int32_t i = 0; i < team->team_histories.count; ++i)
        if (auto* h = static_cast<TEAM_HISTORY*>(team->team_histories.items[i]); h != nullptr && h->year == year)
            return h;
    // Null tells the caller that the club has no record of that year; the callers below test for
    // it before they read a record.
    return nullptr;
}
} // namespace historical_league_history_impl

namespace hlh = historical_league_history_impl;

// With an import year of 1985 this is 1985 when the season's statistics are kept and 1984
// otherwise. Both history methods end their year loops here, so the seasons made and the awards
// entered cover the same span.
int32_t HISTORICAL_IMPORTER::last_history_season() const
{
    return database->historical_import_options.keep_season_statistics != 0 ? year : year - 1;
}

// Walks the years in ascending order. Each year first gives every club row a TEAM and a
// TEAM_HISTORY, then builds divisions and games behind from those records, and last turns the
// World Series rows into fixtures. The later steps read what the earlier ones stored, so the order
// within a year must stay.
void HISTORICAL_IMPORTER::import_league_history()
{
    LEAGUE* league = database->get_league(league_id);
    const int32_t last = last_history_season();
    if (league == nullptr || history_team_rows.empty() || last < 1871)
        return;
    const int32_t usa = database->find_nation_id(KWEL_STRING("The United States"));
    const int32_t canada = database->find_nation_id(KWEL_STRING("Canada"));
    static const char* division_names[3] = {"Eastern Division", "Central Division", "Western Division"};

    // The rows by season, in file order, so each season does not scan them all.
    std::unordered_map<int32_t, std::vector<const HISTORICAL_ROW*>> clubs_of, series_of;
    // The maps hold pointers into history_team_rows and series_rows, so neither vector may grow,
    // shrink or be cleared until the year loop is done.
    for (const HISTORICAL_ROW& row : history_team_rows)
        clubs_of[row.field_year(TEAMS_COL::YEAR)].push_back(&row);
    for (const HISTORICAL_ROW& row : series_rows)
        series_of[row.field_year(SERIES_POST_COL::YEAR)].push_back(&row);
    // Every name of every franchise of the history, so its seasons split as the league's clubs do.
    std::unordered_map<std::string, std::vector<std::string>> names = franchise_names;
    // Names are added to a local copy, so the member franchise_names stays as it was loaded. A
    // name already listed is skipped, and a franchise not yet known gets a new list from the []
    // operator.
    for (const HISTORICAL_ROW& row : history_team_rows)
    {
        std::vector<std::string>& list = names[std::string(row.field(TEAMS_COL::FRANCHISE))];
        if (const std::string name(row.field(TEAMS_COL::NAME)); std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(name);
    }

    // A year without club rows still gets its LEAGUE_HISTORY, with two sub-leagues that hold no
    // divisions, so the league's history has no gap between 1871 and the last season.
    for (int32_t season_year = 1871; season_year <= last; ++season_year)
    {
        auto* history = new LEAGUE_HISTORY(0);
        history->league_id = league_id;
        history->year = season_year;
        league->history.add(history);
        std::vector<TEAM*> placed[2][3];
        // The season's clubs by the files' club code: the series rows name them by it, while
        // the seasons show the reference code ("ML4" against "MIL").
        std::unordered_map<std::string, int32_t> club_of_code;
        for (const HISTORICAL_ROW* row : clubs_of[season_year])
        {
            const HISTORICAL_TEAM_NAME split = split_historical_team_name(
                row->field(TEAMS_COL::NAME), names[std::string(row->field(TEAMS_COL::FRANCHISE))]);
            const std::string city = hlh::clean(split.city, HISTORICAL_TEAM_TEXT_LIMIT);
            const std::string nickname = hlh::clean(split.nickname, HISTORICAL_TEAM_TEXT_LIMIT);
            const std::string code = hlh::clean(row->field(TEAMS_COL::TEAM), HISTORICAL_ID_LIMIT);
            const std::string franchise = hlh::clean(row->field(TEAMS_COL::FRANCHISE), HISTORICAL_ID_LIMIT);
            // Only "AL" goes to index 0; any other league text counts as National here.
            const int32_t s = row->field_equals(TEAMS_COL::LEAGUE, "AL") ? 0 : 1;
            // The key is the franchise and not the club code, so seasons played under different
            // codes gather on one TEAM.
            TEAM* team = database->find_team_by_historical_key(KWEL_STRING(franchise.c_str()), league_id, true);
            if (team == nullptr)
            {
                // A franchise the league no longer has: a deleted club that owns its seasons.
                team = new TEAM(city.c_str(), historical_team_abbreviation(*row).c_str(), nickname.c_str());
                // A departed club takes its code, city and nickname from the first season that
                // finds no club, which is its oldest since the years ascend. The names of later
                // seasons go only into their own TEAM_HISTORY.
                team->historical_id = code.c_str();
                team->historical_franchise_id = franchise.c_str();
                team->set_background_color(1);
                team->set_text_color(0);
                team->sub_league_id = s;
                team->league_id = league_id;
                team->set_default_colours();
                team->nation_id = city == "Toronto" || city == "Montreal" ? canada : usa;
                team->deleted = 1;
                team->level = 1;
                // An id of 0 means the database did not take the club. It is freed here and the
                // whole row is skipped, so it adds no season, no totals and no place in a
                // division.
                if (database->add_team(team, false) == 0)
                {
                    delete team;
                    continue;
                }
                // Listed so that a failed import can take the club out again; this comes after
                // add_team because the entry is the club's id in the database.
                created_teams.push_back(team->team_id);
            }
            // "C" is 1 and "W" is 2; everything else, "E" as well as the blank of a season without
            // divisions, is 0.
            const int32_t d = row->field_equals(TEAMS_COL::DIVISION, "C")   ? 1
                              : row->field_equals(TEAMS_COL::DIVISION, "W") ? 2
                                                                            : 0;
            placed[s][d].push_back(team);
            club_of_code[code] = team->team_id;

            auto* season = new TEAM_HISTORY;
            season->team_id = team->team_id;
            season->year = season_year;
            // Up to 1900 the season record says sub-league 0 even for a National club, while the
            // totals and the division lists go on using s, which is 1 for it.
            season->sub_league_id = s == 1 && season_year > 1900 ? 1 : 0;
            // Before 1994 the West is stored as 1, because the division ids made below skip the
            // empty Central: a 1975 "W" club has d = 2 and division_id 1. From 1994 on, d is
            // stored unchanged.
            season->division_id = d == 2 && season_year < 1994 ? 1 : d;
            season->name = city.c_str();
            season->nickname = nickname.c_str();
            season->abbr = historical_team_abbreviation(*row).c_str();
            season->league_id = league_id;
            season->record.pos = hlh::narrow<int16_t>(row->field_long(TEAMS_COL::RANK));
            season->record.g = hlh::narrow<int16_t>(row->field_long(TEAMS_COL::G));
            season->record.w = hlh::narrow<int16_t>(row->field_long(TEAMS_COL::W));
            season->record.l = hlh::narrow<int16_t>(row->field_long(TEAMS_COL::L));
            // Wins over games played; a row without games has no percentage.
            season->record.pct = season->record.g > 0 ? static_cast<double>(season->record.w) / season->record.g : 0.0;
            season->finances.attendance = row->field_long(TEAMS_COL::ATTENDANCE);
            season->made_playoffs =
                row->field_equals(TEAMS_COL::DIV_WIN, "Y") || row->field_equals(TEAMS_COL::WC_WIN, "Y") ? 1 : 0;
            season->won_playoffs = row->field_equals(TEAMS_COL::WS_WIN, "Y") ? 1 : 0;
            // Has to follow the record above, whose games it copies, and come before the totals
            // below, which add up the lines it fills.
            hlh::fill_season_lines(*row, season);
            team->team_histories.add(season);

            history->batting_totals[s].add(&season->batting_stats);
            history->pitching_totals[s].add(&season->pitching_stats);
            // The season's champion comes from the club row's own mark, not from the series rows,
            // so it is set even when the year has no "WS" row.
            if (season->won_playoffs != 0)
                history->playoffs.winner = team->team_id;
        }

        // Both sub-leagues are added in every season, American first, so their place in the list
        // agrees with the index s of the batting and pitching totals.
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE;
            sub->sub_league_id = s;
            sub->name = s == 0 ? "American" : "National";
            sub->abbr = s == 0 ? "AL" : "NL";
            // A club in the Central or West shows that the sub-league was split. Without one, its
            // single division gets an empty name instead of "Eastern Division", as for a 1960
            // season.
            const bool several = !placed[s][1].empty() || !placed[s][2].empty();
            int32_t next_id = 0;
            for (int32_t d = 0; d < 3; ++d)
            {
                std::vector<TEAM*>& clubs = placed[s][d];
                if (clubs.empty())
                    continue;
                auto* division = new DIVISION;
                // The id moves on only for divisions that have clubs, so an East and West season
                // is numbered 0 and 1, in line with the division_id stored in the clubs' records.
                division->division_id = next_id++;
                division->name = d == 0 && !several ? "" : division_names[d];
                PTRARRAY order{10};
                for (TEAM* team : clubs)
                {
                    // sort_value is a working field on the TEAM itself and is overwritten for each
                    // season; it only has to hold this season's wins until the sort below.
                    if (const TEAM_HISTORY* h = hlh::season_of(team, season_year))
                        team->sort_value = h->record.w;
                    division->add_team_id(team->team_id);
                    order.add(team);
                }
                order.sort(compare_teams_by_sort_value, 0);
                // The list cannot be empty, since divisions without clubs were skipped above. The
                // club sorted first is the one the others are measured against, and its own gb is
                // left alone.
                const TEAM_HISTORY* leader = hlh::season_of(static_cast<TEAM*>(order.items[0]), season_year);
                // Half the difference in games plus the difference in wins equals the usual games
                // behind when every game was won or lost. For a leader at 95-65 and a club at
                // 90-72: (162 - 160) * 0.5 + (95 - 90) = 6, the same as (5 + 7) / 2.
                for (int32_t i = 1; i < order.count && leader != nullptr; ++i)
                    if (TEAM_HISTORY* h = hlh::season_of(static_cast<TEAM*>(order.items[i]), season_year))
                        h->record.gb = (h->record.g - leader->record.g) * 0.5 + (leader->record.w - h->record.w);
                sub->divisions.add(division);
            }
            history->sub_leagues.add(sub);
        }

        // Every season is given a playoff of one round, the World Series, whether or not a series
        // was played; only the rows read below add a fixture to it.
        LEAGUE_PLAYOFFS& playoffs = history->playoffs;
        playoffs.round = 1;
        playoffs.max_round = 1;
        for (uint16_t& best_of : playoffs.best_of)
            best_of = 7;
        playoffs.round_names[0] = "World Series";
        playoffs.round_names[1] = "World Series";
        for (const HISTORICAL_ROW* row : series_of[season_year])
        {
            // Earlier playoff rounds in the series rows are passed over, as the history keeps only
            // the final one.
            if (!row->field_equals(SERIES_POST_COL::ROUND, "WS"))
                continue;
            auto club = [&](int32_t column)
            {
                // The club codes of this same season are tried first and the abbreviation shown
                // that year second. If neither finds a club, the side's id is 0 and the fixture is
                // still added.
                if (const auto found = club_of_code.find(std::string(row->field(column)));
                    found != club_of_code.end())
                    return static_cast<uint32_t>(found->second);
                const TEAM* t = database->find_team_by_abbr_in_year(KWEL_STRING(std::string(row->field(column)).c_str()),
                                                                     league_id, season_year, false);
                return t != nullptr ? static_cast<uint32_t>(t->team_id) : 0u;
            };
            auto* fixture = new PLAYOFF_FIXTURE;
            fixture->team_id0 = club(SERIES_POST_COL::WINNER);
            fixture->team_id1 = club(SERIES_POST_COL::LOSER);
            fixture->finished = true;
            fixture->best_of = 7;
            fixture->round = 0;
            fixture->result0 = hlh::narrow<uint8_t>(row->field_long(SERIES_POST_COL::WINS));
            // With equal counts the comparison below leaves team_id0, the club of the winner
            // column, as the winner.
            fixture->result1 = hlh::narrow<uint8_t>(row->field_long(SERIES_POST_COL::LOSSES));
            // The series is won by the side with more wins, whichever column names it.
            fixture->winner = fixture->result1 > fixture->result0 ? fixture->team_id1 : fixture->team_id0;
            history->playoff_fixtures.add(fixture);
        }
    }
    // The rows can go only now that the maps pointing into them are no longer read. With the club
    // rows gone, a second call returns at the check at the top and adds no season twice.
    history_team_rows.clear();
    series_rows.clear();
}

// Works from three lookups made first: player ids by historical id, season records by year, and
// award and all-star rows by year. It fills records that import_league_history made, and needs
// created_players filled, so it must run after both.
void HISTORICAL_IMPORTER::import_award_history()
{
    LEAGUE* league = database->get_league(league_id);
    if (league == nullptr)
        return;
    // The import's own players by historical id: the award rows name only them.
    std::unordered_map<std::string, int32_t> player_of;
    for (const PLAYER* p : created_players)
        player_of.emplace(p->historical_id.c_str(), p->id);
    auto find_player = [&](std::string_view id)
    {
        const auto it = player_of.find(std::string(id));
        // 0 stands for a man who was not imported; both loops below skip his rows.
        return it != player_of.end() ? it->second : 0;
    };
    std::unordered_map<int32_t, LEAGUE_HISTORY*> season_of;
    for (int32_t i = 0; i < league->history.count; ++i)
        if (auto* h = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); h != nullptr)
            season_of.emplace(h->year, h);
    std::unordered_map<int32_t, std::vector<const HISTORICAL_ROW*>> awards_of, allstars_of;
    for (const HISTORICAL_ROW& row : awards.rows)
        awards_of[row.field_year(AWARD_COL::YEAR)].push_back(&row);
    for (const HISTORICAL_ROW& row : allstars.rows)
        allstars_of[row.field_year(ALLSTAR_COL::YEAR)].push_back(&row);

    const int32_t last = last_history_season();
    for (int32_t award_year = 1871; award_year <= last; ++award_year)
    {
        const auto found = season_of.find(award_year);
        // A year without a history record is skipped, so nothing is entered at all when
        // import_league_history returned early.
        if (found == season_of.end())
            continue;
        LEAGUE_HISTORY* h = found->second;
        // Outfielders named only as "OF" are spread over the slots from 7 up, counted for each
        // sub-league: the first goes to 7, the second to 8, the third to 9.
        int32_t outfield[2] = {7, 7};
        int32_t all_star_pos[2] = {0, 0};
        for (const HISTORICAL_ROW* row : awards_of[award_year])
        {
            const int32_t id = find_player(row->field(AWARD_COL::PLAYER_ID));
            // This test stands before the outfield count, so an "OF" row of a man who was not
            // imported uses up no slot.
            if (id == 0)
                continue;
            const int32_t s = row->field_equals(AWARD_COL::LEAGUE, "NL") ? 1 : 0;
            const std::string_view notes = row->field(AWARD_COL::NOTES);
            // Every "OF" row takes the next outfield slot, whatever its award.
            const int32_t position = notes == "OF" ? outfield[s]++ : historical_award_position(notes);
            switch (historical_award_id(row->field(AWARD_COL::AWARD)))
            {
            case 4:
                // Each of these awards has one place per sub-league and season, so when two rows
                // name the same award, the later row in the file stays.
                h->best_pitcher_id[s] = id;
                break;
            case 5:
                h->best_hitter_id[s] = id;
                break;
            case 6:
                h->best_rookie_id[s] = id;
                break;
            case 7:
                // The bound is needed because the outfield count has no upper end: a fourth "OF"
                // row of one sub-league would already give 10.
                if (position < LEAGUE_HISTORY_FIELDERS)
                    h->best_fielder_id[s][position] = id;
                break;
            default:
                break;
            }
        }
        for (const HISTORICAL_ROW* row : allstars_of[award_year])
        {
            const int32_t id = find_player(row->field(ALLSTAR_COL::PLAYER_ID));
            if (id == 0)
                continue;
            const int32_t s = row->field_equals(ALLSTAR_COL::LEAGUE, "NL") ? 1 : 0;
            // All-stars fill the slots in file order, and those beyond the record's size are left
            // out. The counter runs on past the limit, so this test has to guard every write.
            if (all_star_pos[s] < LEAGUE_HISTORY_ALL_STARS)
                h->all_stars[s][all_star_pos[s]] = id;
            ++all_star_pos[s];
        }
    }
}
