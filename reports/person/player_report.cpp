// The player report page: its start, the personal block and its end, and the order of
// the blocks between them.
#include "reports/person/player_report.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/temp_string_ring.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/rating_scales.h"
#include "util/size_texts.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace player_report_impl
{
// Form numbers for get_date_string: this one writes the birthday, the next one the page's
// subtitle.
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
// The split handed to both season totals of the headline stats.
constexpr int32_t SPLIT_OVERALL = 1;
constexpr const char* DEFAULT_PHOTO = "default_player_photo.jpg";

// A contract year always names one of the ten salaries, whatever the record says.
int32_t get_current_salary(const PLAYER_CONTRACT& contract)
{
    // Out-of-range years are pulled to the nearest end: -1 reads salary 0, and 12 reads the last
    // one, index 9 of the ten.
    int32_t year = contract.current_year;
    if (year < 0)
        year = 0;
    if (year > PLAYER_CONTRACT_MAX_YEARS - 1)
        year = PLAYER_CONTRACT_MAX_YEARS - 1;
    return contract.get_salary(year);
}

// The player's portrait when the site holds it, else the default photo (itself only
// when present: otherwise the transparent pixel).
KWEL_STRING get_photo_url(PLAYER* player)
{
    KWEL_STRING picture = player->get_picture_path();
    KWEL_STRING url = get_report_image_url(picture.c_str());
    // A picture that is not there shows itself as the transparent pixel's address, so the test
    // compares that text. An empty picture name goes to the default photo whatever address came
    // back for it.
    if (picture.length() == 0 || std::string(url.c_str()) == "../images/pixel.gif")
        url = get_report_image_url(DEFAULT_PHOTO);
    return url;
}

// The personal block's values of his club, the same on every page of its players.
struct TEAM_VALUES
{
    // The texts are owned copies, so a held entry stays usable after the team and league objects
    // it was read from are out of reach.
    std::string team_id, team_url, team_name, nickname, logo;
    bool league = false;
    std::string league_id, league_url, league_abbr;
};

// Expects freshly made values: the league flag is only ever switched on here, so a reused object
// would keep the league of an earlier team.
void make_team_values(const TEAM& team, TEAM_VALUES& values)
{
    values.team_id = long_to_string(team.team_id);
    values.team_url = "../teams/team_" + std::to_string(team.team_id) + ".html";
    values.team_name = team.get_name(false).c_str();
    values.nickname = team.nickname.c_str();
    // Without a league the flag stays false and the three league texts stay empty; set_team_values
    // then points the league link at the top of the page.
    if (LEAGUE* league = db->get_league(team.league_id))
    {
        values.league = true;
        values.league_id = long_to_string(league->league_id);
        values.league_url = "../leagues/league_" + std::to_string(league->league_id) + "_home.html";
        values.league_abbr = league->abbr.c_str();
    }
    values.logo = get_report_image_url(team.logo_file.c_str()).c_str();
}

// Together with std::equal_to<>, is_transparent lets the template map be searched by a
// string_view, so a lookup does not build a std::string first.
struct NAME_HASH
{
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The page parts a held run makes once (see hold_player_page_parts).
struct HELD_PAGE_PARTS
{
    // While this is false the helpers below make their part anew for each call and store nothing.
    bool held = false;
    // Kept apart from the text because the subtitle can rightly be empty, when there is no world,
    // and must still count as made.
    bool subtitle_made = false;
    std::string subtitle;
    std::unordered_map<int32_t, std::string> headers; // by the league asked for
    std::unordered_map<int32_t, TEAM_VALUES> teams;
    // The cache's engines by name: they stay put for the whole run, which checks each
    // template's file once, at its first request.
    std::unordered_map<std::string, TEMPLATES_ENGINE*, NAME_HASH, std::equal_to<>> templates;
    // The pages ask for their templates by the same few constant names many times a
    // page: a name found before at the same address is compared with the kept name
    // rather than hashed (a caller's buffer may hold another name the next time).
    struct RECENT_NAME
    {
        // The name points at a key inside the templates map, so an entry is good only as long as
        // that map is. A slot not yet used has a null address, which no request can match.
        const char* address = nullptr;
        const std::string* name = nullptr;
        TEMPLATES_ENGINE* engine = nullptr;
    };
    // An address has exactly one slot. Two names that fall on the same slot push each other out,
    // which costs a lookup in the map but never gives the wrong engine.
    static constexpr size_t RECENT_NAMES = 128;
    RECENT_NAME recent[RECENT_NAMES];
};

// The one shared store, built at the first call. hold_player_page_parts assigns new contents to
// the same object, so the reference itself stays good, but pointers to entries inside it do not.
HELD_PAGE_PARTS& held_page_parts()
{
    static HELD_PAGE_PARTS held;
    return held;
}

// Counts ends as well as starts, since hold_player_page_parts raises it at every call.
uint32_t holds_started = 0;
// The number of the hold now running, 0 when there is none.
uint32_t present_hold = 0;

// Gives the world's date as text. In a hold the first page makes it and later pages get a copy of
// the kept text.
std::string get_page_subtitle()
{
    HELD_PAGE_PARTS& held = held_page_parts();
    if (held.held && held.subtitle_made)
        return held.subtitle;
    // The date text is a temporary; the std::string copies it before the statement ends, so no
    // pointer to it is left over.
    std::string subtitle = db->world ? get_date_string(db->world->date, DATE_FORM_WEEKDAY_LONG).c_str() : "";
    if (held.held)
    {
        held.subtitle = subtitle;
        held.subtitle_made = true;
    }
    return subtitle;
}

// The header depends on the league alone, so the league id is the whole key; players with id 0
// share one entry too.
std::string get_page_header(int32_t league_id)
{
    HELD_PAGE_PARTS& held = held_page_parts();
    if (!held.held)
        return make_page_header_wide(league_id).c_str();
    // One lookup both finds and reserves the entry: fresh is true just for the first request of
    // this id, whose empty text is filled at once.
    auto [at, fresh] = held.headers.try_emplace(league_id);
    if (fresh)
        at->second = make_page_header_wide(league_id).c_str();
    return at->second;
}

// Sets the club and league values of the personal block. Values it leaves out, such as TEAMNAME
// without a club, count on the caller having cleared the template before.
void set_team_values(TEMPLATES_ENGINE* t, const TEAM* team)
{
    // A player without a club links his team box to the top of his own page: no link of
    // the site names a page that is not there.
    if (!team)
    {
        t->set_value("TEAM_URL", "#top");
        t->set_value("LEAGUE_URL", "#top");
        t->set_value("TEAMLOGO", "../images/pixel.gif");
        return;
    }
    // Filled only outside a hold. It is declared out here because values may point at it until the
    // last line of the function.
    TEAM_VALUES made;
    const TEAM_VALUES* values = &made;
    if (HELD_PAGE_PARTS& held = held_page_parts(); held.held)
    {
        auto [at, fresh] = held.teams.try_emplace(team->team_id);
        if (fresh)
            make_team_values(*team, at->second);
        // Pointing into the map is sound because an unordered_map does not move its elements when
        // it grows.
        values = &at->second;
    }
    else
        make_team_values(*team, made);
    t->set_value("TEAM_ID", values->team_id.c_str());
    t->set_value("TEAM_URL", values->team_url.c_str());
    t->set_escaped_value("TEAMNAME", values->team_name.c_str());
    t->set_escaped_value("TEAMNICK", values->nickname.c_str());
    if (values->league)
    {
        t->set_value("LEAGUE_ID", values->league_id.c_str());
        t->set_value("LEAGUE_URL", values->league_url.c_str());
        // The page shows the league's abbreviation under this name, not its full name.
        t->set_escaped_value("LEAGUENAME", values->league_abbr.c_str());
    }
    else
        t->set_value("LEAGUE_URL", "#top");
    t->set_escaped_value("TEAMLOGO", values->logo.c_str());
}

// Fills five name and value pairs, whose meaning depends on the player: a pitcher's record, ERA,
// innings, walks and strikeouts, or a batter's at-bats, home runs, RBI, average and OPS.
void set_headline_stats(TEMPLATES_ENGINE* t, PLAYER* player, bool pitcher)
{
    // A player now without a league is shown by his last one. With neither, the function leaves
    // all ten values unset.
    const int32_t league = player->league_id != 0 ? player->league_id : player->last_league_id;
    if (league == 0)
        return;
    if (pitcher)
    {
        // The totals are read from the player's own pitching_stats afterwards, so this call has to
        // come first, and another totals call in between could change what p shows.
        player->total_pitching_stats_this_season(league, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS& p = player->pitching_stats;
        std::string record = std::to_string(p.w) + "-" + std::to_string(p.l);
        // Saves are added only when there are some: 12 wins, 5 losses and 3 saves give "12-5, 3
        // SV", without saves just "12-5".
        if (p.s > 0)
            record += ", " + std::to_string(p.s) + " SV";
        t->set_value("Stat1name", "Rec");
        t->set_value("Stat1", record.c_str());
        t->set_value("Stat2name", "ERA");
        t->set_value("Stat2", double_to_string_2(p.era));
        t->set_value("Stat3name", "IP");
        t->set_value("Stat3", get_innings_text(p.ip, p.ipf).c_str());
        t->set_value("Stat4name", "BB");
        t->set_number("Stat4", p.bb);
        t->set_value("Stat5name", "K");
        t->set_number("Stat5", p.k);
        return;
    }
    // As for pitchers, the result is read from the player object, here batting_stats, after the
    // call.
    player->total_batting_stats_this_season(league, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS& b = player->batting_stats;
    t->set_value("Stat1name", "AB");
    t->set_number("Stat1", b.ab);
    t->set_value("Stat2name", "HR");
    t->set_number("Stat2", b.hr);
    t->set_value("Stat3name", "RBI");
    t->set_number("Stat3", b.rbi);
    t->set_value("Stat4name", "AVG");
    t->set_value("Stat4", double_to_string_3_no_lead_zero(b.avg));
    t->set_value("Stat5name", "OPS");
    t->set_value("Stat5", double_to_string_3_no_lead_zero(b.ops));
}

// An injury outranks tiredness: the readiness text is reached only by a player who is not hurt.
// Among injuries the day-to-day flag is tested first, so it wins over the career-ending one.
std::string get_status_text(PLAYER* player)
{
    if (player->injury_is_injured)
    {
        if (player->injury_dtd_injury)
            return std::string("Day-to-day, recovered in ") +
                   get_duration_string(player->injury_left, false).c_str();
        if (player->injury_career_ending)
            return "Injured, CAREER OVER!";
        return std::string("Injured, out for ") + get_duration_string(player->injury_left, false).c_str();
    }
    return translate(get_readiness_text(player->get_fatigue(false).percent));
}

// The league whose service rules apply: his league or its parent, else his last league
// or its parent.
LEAGUE* get_service_league(PLAYER* player)
{
    // The present league comes first. An id that finds no league, or whose parent league cannot be
    // found, falls through to the next id; null means neither gave one.
    for (int32_t id : {player->league_id, player->last_league_id})
    {
        LEAGUE* league = db->get_league(id);
        if (!league)
            continue;
        if (league->parent_league_id == 0)
            return league;
        if (LEAGUE* parent = db->get_league(league->parent_league_id))
            return parent;
    }
    return nullptr;
}

// Fills the service time, arbitration, option and extension values. All of them come from the
// parent league's rules or the player's record, so a minor leaguer is measured by his parent
// league's thresholds.
void set_service_values(TEMPLATES_ENGINE* t, PLAYER* player)
{
    // Without such a league, or with its financial rules off, none of these values is set, the
    // extension included.
    LEAGUE* league = get_service_league(player);
    if (!league || !league->rules_financials)
        return;
    const int32_t days = league->rules_min_service_days;
    const int32_t years = player->mlb_service_years;
    std::string text = get_years_string(static_cast<int16_t>(years), true).c_str();
    text += ", ";
    // The stored days are a running total, so the days of the full years are taken off. With 172
    // days to a year, 2 years and 400 days in all leave 400 - 344 = 56 days.
    text += get_days_string(static_cast<int16_t>(player->mlb_service_days - years * days), true).c_str();
    t->set_value("YearsOfLeagueService", text.c_str());
    t->set_value("LeagueServiceDaysThisYear",
                 get_days_string(player->mlb_service_days_this_year, true).c_str());
    // The secondary service is split into years and days by the same year length as the
    // major-league service.
    const int32_t secondary = player->secondary_service_years;
    text = get_years_string(static_cast<int16_t>(secondary), true).c_str();
    text += ", ";
    text += get_days_string(static_cast<int16_t>(player->secondary_service_days - secondary * days), true)
                .c_str();
    t->set_value("YearsOn40MenRoster", text.c_str());
    t->set_value("YearsOfProService", get_years_string(player->pro_service_years, true).c_str());
    t->set_value("ArbitrationEligibility",
                 translate(get_arbitration_text(years, league->rules_salary_arbitration_minimum_years,
                                                league->rules_fa_minimum_years)));
    t->set_value("MinorLeagueOptionYears",
                 get_option_years_text(player->options_used, player->option_used_this_year != 0).c_str());
    // Zero years marks that there is no extension; only a major-league one has its money value
    // shown.
    const PLAYER_CONTRACT& extension = player->contract_extension;
    if (extension.years == 0)
        t->set_value("Extension", " - ");
    else if (extension.is_major)
    {
        std::string value = db->format_money(extension.get_total_value(), true).c_str();
        value += " total for ";
        value += get_years_string(extension.years, false).c_str();
        t->set_escaped_value("Extension", value.c_str());
    }
    else
        t->set_value("Extension", "Minor League Extension");
}

// Collects the values in the template and appends the filled block to the open page. Without the
// template the page simply goes on without this block.
void write_personal_block(PLAYER* player, int32_t player_id, bool pitcher, DATA_FILE* file)
{
    TEMPLATES_ENGINE* t = get_player_page_template("player_report_personal.tpl");
    if (!t)
        return;
    // The engine is shared by all player pages. A value set for one player but not for the next,
    // such as Salary or SignedThrough, would otherwise carry over.
    t->clear_values();
    set_team_values(t, db->get_team(player->team_id));
    t->set_escaped_value("PLAYERPHOTO", get_photo_url(player).c_str());
    t->set_number("Player_ID", player_id);
    t->set_escaped_value("Name", player->get_full_name(false).c_str());
    t->set_escaped_value("Nickname", player->get_nick_name());
    t->set_value("Birthday", get_date_string(player->date_of_birth, DATE_FORM_NUMERIC).c_str());
    t->set_number("Age", player->age);
    t->set_escaped_value("BornIn", player->get_birth_city_text(true).c_str());
    t->set_escaped_value("Nation", db->get_nationality_name(player->nation_id).c_str());
    TEMP_STRING_RING& ring = get_rating_text_ring();
    t->set_escaped_value("Height", UTILITY_FUNCTIONS::get_player_height_string(
                                       static_cast<uint8_t>(player->height), &ring, height_unit));
    t->set_escaped_value("Weight",
                         UTILITY_FUNCTIONS::get_player_weight_string(player->weight, &ring, weight_unit));
    // Position 1 is the pitcher, for whom the role is shown in place of the position.
    t->set_value("Position",
                 get_position_string(player->position == 1 ? player->role : player->position, false).c_str());
    t->set_value("Bats", get_hand_string(static_cast<uint8_t>(player->bats), true).c_str());
    t->set_value("Throws", get_hand_string(static_cast<uint8_t>(player->throws), true).c_str());
    set_headline_stats(t, player, pitcher);
    t->set_value("Status", get_status_text(player).c_str());
    t->set_value("Morale", translate(get_morale_text(player->calculate_morale())));
    // Tested before the contract, so whatever a free agent's contract record still holds is not
    // shown.
    if (player->free_agent)
        t->set_value("Contract", "None");
    else if (player->contract.is_major)
    {
        t->set_value("Contract", "Major League Contract");
        t->set_escaped_value("Salary", db->format_money(get_current_salary(player->contract), true).c_str());
        // The first season counts as one of the years, hence the minus one: three years from 2024
        // run through 2024 + 3 - 1 = 2026.
        const std::string through =
            std::to_string(player->contract.season_year + player->contract.years - 1) + " Season";
        t->set_value("SignedThrough", through.c_str());
    }
    else
        t->set_value("Contract", "Minor League Contract");
    // A draft year of 0 stands for a player who was not drafted and shows a dash.
    if (player->draft_year != 0)
    {
        std::string drafted = std::to_string(player->draft_year) + ", ";
        drafted += get_ordinal_number_string(player->draft_pick).c_str();
        drafted += " Pick in Round " + std::to_string(player->draft_round);
        t->set_value("Drafted", drafted.c_str());
    }
    else
        t->set_value("Drafted", "-");
    // Local popularity comes first, the national one follows in brackets.
    std::string popularity = get_popularity_string(player->local_pop).c_str();
    popularity += std::string(" (") + get_popularity_string(player->national_pop).c_str() + ")";
    t->set_value("Popularity", popularity.c_str());
    set_service_values(t, player);
    t->append_buffer_to_file(file);
}
} // namespace player_report_impl

namespace player_report_impl
{
// Indexed by get_readiness_band, so the six texts must stay in the order of bands 0 to 5.
constexpr const char* READINESS_TEXTS[] = {"Totally Exhausted", "Exhausted", "Tired",
                                           "Slightly Tired",    "Rested",    "Completely Rested"};
// Indexed by get_morale_band: seven texts for bands 0 to 6, in that order.
constexpr const char* MORALE_TEXTS[] = {"Angry", "Very Unhappy", "Unhappy", "Normal",
                                        "Good",  "Very Good",    "Great"};
} // namespace player_report_impl

// The edges differ: 10 and 35 already belong to the higher band, while 50 and 75 still belong to
// the lower one. So 35 gives 2, 50 gives 2, 50.5 gives 3, 99.9 gives 4 and 100 gives 5. Values
// below 0 or above 100 land in the end bands, which keeps the text index in range.
int32_t get_readiness_band(double percent)
{
    if (percent < 10)
        return 0;
    if (percent < 35)
        return 1;
    if (percent <= 50)
        return 2;
    if (percent <= 75)
        return 3;
    if (percent >= 100)
        return 5;
    return 4;
}

const char* get_readiness_text(double percent)
{
    return player_report_impl::READINESS_TEXTS[get_readiness_band(percent)];
}

// Tested from the top down, and each limit belongs to the band below it: 91 gives 6, 90 gives 5,
// 40 gives 2. The last two tests split the rest, 10 and less giving 0 and 11 to 30 giving 1.
int32_t get_morale_band(int32_t morale)
{
    if (morale > 90)
        return 6;
    if (morale > 75)
        return 5;
    if (morale > 55)
        return 4;
    if (morale > 40)
        return 3;
    if (morale > 30)
        return 2;
    if (morale <= 10)
        return 0;
    return 1;
}

const char* get_morale_text(int32_t morale)
{
    return player_report_impl::MORALE_TEXTS[get_morale_band(morale)];
}

// The tests run upward, so their order matters. With thresholds of 3 and 6 years, 0 and 1 are not
// yet eligible, 2 possibly after the season, 3 and 4 eligible, 5 possibly a free agent, 6 and more
// a free agent. The text comes back untranslated; set_service_values translates it.
const char* get_arbitration_text(int32_t years, int32_t arbitration_years, int32_t free_agent_years)
{
    if (years < arbitration_years - 1)
        return "Not yet eligible";
    if (years == arbitration_years - 1)
        return "Not yet, but possibly eligible after this season";
    if (years < free_agent_years - 1)
        return "Arbitration eligible in offseason";
    if (years == free_agent_years - 1)
        return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

// Three options are the limit. The third one, if used this year, still makes this the last option
// year; after that he is out of them. One used gives "2 option years left", two used "1 option
// year left".
std::string get_option_years_text(int32_t options_used, bool used_this_year)
{
    if (options_used == 3)
        return translate(used_this_year ? "Last option year" : "Out of option years");
    if (options_used > 3)
        return translate("Out of option years");
    const int32_t left = 3 - options_used;
    // The translated part begins with its own space, so a translation has to keep it to stay apart
    // from the number.
    return std::to_string(left) + translate(left == 1 ? " option year left" : " option years left");
}

TEMPLATES_ENGINE* get_player_page_template(const char* name)
{
    using namespace player_report_impl;
    HELD_PAGE_PARTS& held = held_page_parts();
    // Outside a hold, or without a name, the request goes straight to the template cache and
    // leaves the held maps untouched.
    if (!held.held || !name)
        return get_template(name, true, TEMPLATE_KIND_REPORT);
    // The lowest three address bits are dropped before the slot is taken, so names close together
    // spread over the table: address 4104 gives 513, and 513 % 128 is slot 1.
    HELD_PAGE_PARTS::RECENT_NAME& recent =
        held.recent[(reinterpret_cast<uintptr_t>(name) >> 3) % HELD_PAGE_PARTS::RECENT_NAMES];
    // The address is compared first: it is not null here, so an unused slot fails at once and its
    // null name is not read.
    if (recent.address == name && std::strcmp(recent.name->c_str(), name) == 0)
    {
        // The engine still holds the values of the last block written with it.
        recent.engine->clear_values();
        return recent.engine;
    }
    auto at = held.templates.find(std::string_view(name));
    if (at == held.templates.end())
        at = held.templates.emplace(name, get_template(name, true, TEMPLATE_KIND_REPORT)).first;
    else
        at->second->clear_values();
    // The map's names stay where they are while it grows.
    if (at->second != nullptr)
        recent = {name, &at->first, at->second};
    return at->second;
}

void hold_player_page_parts(bool hold)
{
    // The maps and the recent names are replaced together. The recent entries point into the
    // templates map, so clearing one without the other would leave them dangling.
    player_report_impl::held_page_parts() = player_report_impl::HELD_PAGE_PARTS{};
    player_report_impl::held_page_parts().held = hold;
    using player_report_impl::holds_started;
    // The number skips 0 when it wraps.
    holds_started = holds_started + 1 == 0 ? 1 : holds_started + 1;
    // Start, end and start again give 1, 0 and 3, since the end used up 2. A block that kept
    // something under 1 therefore sees that it is out of date.
    player_report_impl::present_hold = hold ? holds_started : 0;
}

uint32_t get_player_page_parts_hold()
{
    return player_report_impl::present_hold;
}

// Writes the page from top to bottom into one open file, so the order of the calls is the order on
// the page. Each way out calls finish_report_maker and answers the file name.
KWEL_STRING make_player_report(int32_t player_id)
{
    using namespace player_report_impl;
    const std::string name = "player_" + std::to_string(player_id) + ".html";
    KWEL_STRING file_name(name.c_str());
    // The player is looked up only when a database is there and the file needs an update;
    // otherwise he stays null and the page is left as it is.
    PLAYER* player = db && report_file_needs_update() ? db->get_player(player_id) : nullptr;
    // The open game's own folder, not a copy of it (a path of two kilobytes) per page.
    const FOLDER* folder = player ? get_open_game_folder(OPEN_GAME_FOLDER_HTML_PLAYERS) : nullptr;
    if (!player || !folder)
    {
        finish_report_maker();
        return file_name;
    }
    const bool pitcher = player->position == 1;
    TEMPLATES_ENGINE* start = get_player_page_template("player_report_page_start.tpl");
    add_head_bits(start);
    // The start template opens the target file, and the same engine closes it at the end, so start
    // must be kept until then.
    DATA_FILE* file = start ? start->open_target_file(*folder, name.c_str()) : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    const KWEL_STRING full_name = player->get_full_name(true);
    const std::string title =
        "Player Report for #" + std::to_string(player->uniform_number) + "  " + full_name.c_str();
    start->set_escaped_value("TITLE", title.c_str());
    start->set_value("SUBTITLE", get_page_subtitle().c_str());
    start->set_escaped_value("PLAYER_NAME", full_name.c_str());
    start->set_number("PLAYER_ID", player_id);
    start->set_value("PAGE_HEADER_WIDE", get_page_header(player->league_id).c_str());
    start->append_buffer_to_file(file);
    write_personal_block(player, player_id, pitcher, file);

    // Every rating below is the league-wide scouts' view of him, for this page only.
    const SHOWN_RATINGS_KEEPER keep(player);
    // This changes the ratings the player object shows, so the keeper has to be made before it.
    // The keeper lives until the function returns, after the last block has been written.
    apply_scouting_report(player_id, -1);
    // One flag is passed by reference through the blocks, so the row shading goes on from one
    // block to the next, and moving a block can change the shading of those after it.
    bool shade = true;
    write_player_ratings_blocks(player, pitcher, file);
    write_player_game_logs(player, pitcher, file, shade);
    write_player_season_blocks(player, pitcher, file, shade);
    write_player_career_tables(player, pitcher, file, shade);
    write_player_career_fielding(player, file, shade);
    write_player_history_block(player_id, file);
    write_player_leader_boards(player, file, shade);

    // A missing end template costs only the footer; the file is still closed below.
    if (TEMPLATES_ENGINE* end = get_player_page_template("player_report_page_end.tpl"))
    {
        end->clear_values();
        set_page_footer_and_bottom_line(end);
        end->append_buffer_to_file(file);
    }
    start->close_target_file(file);
    finish_report_maker();
    return file_name;
}
