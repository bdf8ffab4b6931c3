// The player report's ratings blocks, recent game logs and this season's statistics.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_split_totals.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/person/player_report.h"
#include "reports/person/season_rate_text.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace player_report_blocks_impl
{
constexpr int32_t SPLIT_OVERALL = 1;
constexpr int32_t SPLIT_VERSUS_LEFT = 2;
constexpr int32_t SPLIT_VERSUS_RIGHT = 3;
constexpr int32_t FIRST_PERIOD_SPLIT = 4;
constexpr int32_t LAST_BATTING_SPLIT = 63;
constexpr int32_t LAST_PITCHING_SPLIT = 30; // Night: pitchers have no situation splits
constexpr int32_t GAME_LOG_ROWS = 10;
constexpr int8_t DATE_FORM_NUMERIC = 2;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_player_page_template(name);
}

void append_cleared(const char* name, DATA_FILE* file)
{
    if (TEMPLATES_ENGINE* t = fetch(name))
    {
        t->clear_values();
        t->append_buffer_to_file(file);
    }
}

const char* other(int16_t rating)
{
    return get_rating_display_text(rating);
}

// The pitches he throws, in the order scouts list them.
std::string get_pitches_text(const PITCHING_MISC_RATINGS& m)
{
    const struct
    {
        uint8_t flag;
        const char* name;
    } pitches[] = {{m.fastball, "Fastball"},       {m.changeup, "Changeup"},
                   {m.curveball, "Curveball"},     {m.slider, "Slider"},
                   {m.cutter, "Cutter"},           {m.sinker, "Sinker"},
                   {m.splitter, "Splitter"},       {m.screwball, "Screwball"},
                   {m.knuckleball, "Knuckleball"}, {m.knucklecurve, "Knuckle-Curve"},
                   {m.forkball, "Forkball"},       {m.circlechange, "Circle-Change"}};
    std::string text;
    for (const auto& pitch : pitches)
    {
        if (pitch.flag == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += pitch.name;
    }
    return text;
}

void write_pitching_ratings(PLAYER* player, DATA_FILE* file)
{
    TEMPLATES_ENGINE* t = fetch("player_report_pitching_ratings.tpl");
    if (!t)
        return;
    t->clear_values();
    // Each set's names written out: no name is put together page after page. The
    // velocity columns of the sets stay empty, as clear_values leaves them, but the
    // overall one below.
    const struct
    {
        const char* stuff;
        const char* control;
        const char* movement;
        const PITCHING_RATINGS& ratings;
        bool talent;
    } sets[] = {{"OvStuff", "OvControl", "OvMovement", player->shown_pitching_overall, false},
                {"VLStuff", "VLControl", "VLMovement", player->shown_pitching_vsl, false},
                {"VRStuff", "VRControl", "VRMovement", player->shown_pitching_vsr, false},
                {"TaStuff", "TaControl", "TaMovement", player->shown_pitching_talent, true}};
    for (const auto& set : sets)
    {
        auto text = [&](uint8_t rating)
        { return set.talent ? get_potential_rating_text(rating) : get_actual_rating_text(rating); };
        t->set_value(set.stuff, text(set.ratings.stuff));
        t->set_value(set.control, text(set.ratings.control));
        t->set_value(set.movement, text(set.ratings.movement));
    }
    // The speed range "< 75 Mph" carries markup characters.
    t->set_escaped_value("OvVelocity", get_velocity_string(player->shown_pitching_misc.velocity).c_str());
    t->set_value("Pitches", get_pitches_text(player->pitching_ratings_misc).c_str());
    t->set_value("Endurance", other(player->shown_pitching_misc.endurance));
    t->set_number("GroundballPct", player->shown_pitching_misc.ground_fly);
    t->set_value("HoldingRunners", other(player->shown_pitching_misc.hold));
    t->append_buffer_to_file(file);
}

void write_batting_ratings(PLAYER* player, DATA_FILE* file)
{
    TEMPLATES_ENGINE* t = fetch("player_report_batting_ratings.tpl");
    if (!t)
        return;
    t->clear_values();
    const struct
    {
        const char* names[5]; // contact, gap, power, eye, avoiding strikeouts
        const BATTING_RATINGS& ratings;
        bool talent;
    } sets[] = {
        {{"OvContact", "OvGap", "OvPower", "OvDisciplineEye", "OvAvoidKs"},
         player->shown_batting_overall,
         false},
        {{"VLContact", "VLGap", "VLPower", "VLDisciplineEye", "VLAvoidKs"}, player->shown_batting_vsl, false},
        {{"VRContact", "VRGap", "VRPower", "VRDisciplineEye", "VRAvoidKs"}, player->shown_batting_vsr, false},
        {{"TaContact", "TaGap", "TaPower", "TaDisciplineEye", "TaAvoidKs"},
         player->shown_batting_talent,
         true}};
    for (const auto& set : sets)
    {
        auto text = [&](int16_t rating)
        { return set.talent ? get_potential_rating_text(rating) : get_actual_rating_text(rating); };
        t->set_value(set.names[0], text(set.ratings.contact));
        t->set_value(set.names[1], text(set.ratings.gap));
        t->set_value(set.names[2], text(set.ratings.power));
        t->set_value(set.names[3], text(set.ratings.eye));
        t->set_value(set.names[4], text(set.ratings.strikeouts));
    }
    t->set_value("RunningSpeed", other(player->shown_running_ratings.speed));
    t->set_value("StealingAbility", other(player->shown_running_ratings.stealing));
    t->set_value("BaserunningInstincts", other(player->shown_running_ratings.baserunning));
    t->set_value("SacrificeBunt", other(player->shown_batting_misc.bunt));
    t->set_value("BuntForHit", other(player->shown_batting_misc.bunt_for_hit));
    t->set_value("HitterType", get_hitter_type_string(player->batting_ratings_misc.hitter_type).c_str());
    // One row per position he can play, in position order; each row names its position,
    // so no fixed label stands beside another position's value.
    static constexpr const char* LINE_NAMES[] = {"FR_1", "FR_2", "FR_3", "FR_4", "FR_5",
                                                 "FR_6", "FR_7", "FR_8", "FR_9"};
    TEMPLATES_ENGINE* row = fetch("player_report_fielding_rating_line.tpl");
    int32_t line = 0;
    std::string text;
    for (int16_t position = 1; row && position <= 9; ++position)
    {
        const int16_t rating = player->get_shown_fielding_rating_at(position, true);
        if (rating <= 0)
            continue;
        text = get_position_string(static_cast<uint8_t>(position), true, true).c_str();
        text += " ";
        text += other(rating);
        if (position >= 7 || position == 2)
        {
            text += " (Arm: ";
            text += other(position == 2 ? player->shown_fielding_ratings.catcher_arm
                                        : player->shown_fielding_ratings.outfield_arm);
            text += ")";
        }
        row->clear_values();
        row->set_value("FIELDING_RATING", text.c_str());
        t->set_value(LINE_NAMES[line++], row->get_work_buffer());
    }
    t->append_buffer_to_file(file);
}

// The columns a game's row shows for one of its clubs: the same for every player of
// that club who played it, so a held run makes them once per game and club.
struct GAME_COLUMNS
{
    std::string game_id;
    std::string date;
    std::string opponent_id;
    std::string opponent_abbr; // escaped, as the row takes it
    std::string result;
    bool home = false;
};

// A game's columns differ between its clubs only by which side is at home, so they are
// found by the game's id (the ids of a world's games run from 1 up) and that side. The
// home club is kept beside them: the game itself is read only to make them.
struct HELD_GAME
{
    int32_t home_team = 0;
    int32_t columns[2] = {-1, -1}; // away, home: the index in the held columns, or -1
    int8_t box_kept = -1;
};

struct HELD_GAME_COLUMNS
{
    uint32_t hold = 0;
    std::vector<HELD_GAME> games; // by game id
    std::vector<GAME_COLUMNS> columns;
    std::unordered_map<int32_t, std::string> dates; // a day's games share its text
};

HELD_GAME_COLUMNS& held_game_columns()
{
    static HELD_GAME_COLUMNS held;
    return held;
}

std::string make_game_date(const SCHEDULED_GAME& game)
{
    return get_date_string_from_parts(static_cast<int8_t>(game.day), static_cast<int8_t>(game.month),
                                      game.year, DATE_FORM_NUMERIC)
        .c_str();
}

// box_kept, when given, holds whether the game's box score was written (-1 not known yet):
// both clubs' rows link the same page, so a held run asks the folder once a game.
void make_game_columns(const SCHEDULED_GAME& game, int32_t game_id, int32_t team_id, GAME_COLUMNS& columns,
                       std::unordered_map<int32_t, std::string>* dates, int8_t* box_kept)
{
    columns.game_id = long_to_string(game_id);
    if (dates)
    {
        const int32_t day =
            static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(game.year)) << 16 |
                                 static_cast<uint32_t>(game.month) << 8 | game.day);
        auto [at, fresh] = dates->try_emplace(day);
        if (fresh)
            at->second = make_game_date(game);
        columns.date = at->second;
    }
    else
        columns.date = make_game_date(game);
    columns.home = team_id == game.home_team;
    const int32_t opponent = columns.home ? game.away_team : game.home_team;
    const int32_t own_runs = columns.home ? game.runs1 : game.runs0;
    const int32_t other_runs = columns.home ? game.runs0 : game.runs1;
    columns.opponent_id = long_to_string(opponent);
    // Escaped as set_escaped_value would.
    columns.opponent_abbr = get_html_escaped_text(db->get_team_abbr(opponent).c_str());
    // A tie is no win.
    std::string result = translate(own_runs > other_runs ? "Win" : "Loss");
    result += ", " + std::to_string(own_runs) + "-" + std::to_string(other_runs);
    // The result links the game's box score only where one was written: the world keeps
    // box scores of the games its setting names, and a site never links a missing page.
    bool kept = false;
    if (box_kept != nullptr && *box_kept >= 0)
        kept = *box_kept != 0;
    else
    {
        kept = is_box_score_kept(game_id);
        if (box_kept != nullptr)
            *box_kept = kept ? 1 : 0;
    }
    if (kept)
        result = std::string("<a href=\"../box_scores/") + get_box_score_file_name(game_id).c_str() + "\">" + result +
                 "</a>";
    columns.result = std::move(result);
}

// The placeholder slots of a game log row, found once for the log's rows: the columns
// every row has, then the batting or pitching ones in the order the log sets them.
struct GAME_LOG_SLOTS
{
    GAME_LOG_SLOTS(TEMPLATES_ENGINE* t, bool pitcher)
    {
        if (t == nullptr)
            return;
        static constexpr const char* SHARED_NAMES[] = {"GAME_ID",     "Date",          "Opponent_Prefix",
                                                       "Opponent_ID", "Opponent_Abbr", "Result"};
        static constexpr const char* PITCHING_NAMES[] = {"Start", "IP", "H", "R", "ER", "BB", "K", "Dec"};
        static constexpr const char* BATTING_NAMES[] = {"AB", "R", "H", "BI", "HR", "BB", "K", "SB"};
        for (size_t k = 0; k < std::size(SHARED_NAMES); ++k)
            shared[k] = t->find_slot(SHARED_NAMES[k]);
        for (size_t k = 0; k < std::size(own); ++k)
            own[k] = t->find_slot(pitcher ? PITCHING_NAMES[k] : BATTING_NAMES[k]);
        css = t->find_slot("CLASS");
    }
    int32_t shared[6] = {};
    int32_t own[8] = {};
    int32_t css = 0;
};

// The columns every game log row shares (outside a held run made afresh into the
// caller's own); null when the game is gone.
const GAME_COLUMNS* find_game_columns(int32_t game_id, int32_t team_id, GAME_COLUMNS& made)
{
    const SCHEDULED_GAME* game = db->get_scheduled_game(game_id);
    if (!game)
        return nullptr;
    HELD_GAME_COLUMNS& held = held_game_columns();
    const uint32_t hold = get_player_page_parts_hold();
    if (hold == 0)
    {
        make_game_columns(*game, game_id, team_id, made, nullptr, nullptr);
        return &made;
    }
    if (held.hold != hold)
    {
        held.games.clear();
        held.columns.clear();
        held.dates.clear();
        held.hold = hold;
    }
    // A game that is found has an id of at least 1.
    const size_t id = static_cast<size_t>(game_id);
    if (id >= held.games.size())
        held.games.resize(std::max(id + 1, held.games.size() * 2));
    HELD_GAME& kept = held.games[id];
    if (kept.columns[0] < 0 && kept.columns[1] < 0)
        kept.home_team = game->home_team;
    int32_t& index = kept.columns[team_id == kept.home_team ? 1 : 0];
    if (index < 0)
    {
        index = static_cast<int32_t>(held.columns.size());
        make_game_columns(*game, game_id, team_id, held.columns.emplace_back(), &held.dates, &kept.box_kept);
    }
    return &held.columns[static_cast<size_t>(index)];
}

// A game log row's values as fills of its slots (the shared columns, his own, the class),
// always in the same order, so one plan serves the log's rows. "Comment" stays empty.
struct GAME_LOG_ROW
{
    static constexpr int32_t SHARED = 6;
    static constexpr int32_t OWN = 8;
    static constexpr int32_t FILLS = SHARED + OWN + 1;

    explicit GAME_LOG_ROW(const GAME_LOG_SLOTS& slots)
    {
        for (int32_t k = 0; k < SHARED; ++k)
            fills[k].slot = slots.shared[k];
        for (int32_t k = 0; k < OWN; ++k)
            fills[SHARED + k].slot = slots.own[k];
        fills[FILLS - 1].slot = slots.css;
    }
    void set_text(int32_t fill, const char* text, int32_t length)
    {
        fills[fill].text = text;
        fills[fill].length = length;
    }
    void set_text(int32_t fill, const std::string& text)
    {
        set_text(fill, text.data(), static_cast<int32_t>(text.size()));
    }
    void set_text(int32_t fill, const char* text)
    {
        set_text(fill, text, static_cast<int32_t>(std::strlen(text)));
    }
    void set_shared(const GAME_COLUMNS& columns)
    {
        set_text(0, columns.game_id);
        set_text(1, columns.date);
        set_text(2, columns.home ? " " : "@", 1);
        set_text(3, columns.opponent_id);
        set_text(4, columns.opponent_abbr);
        set_text(5, columns.result);
    }
    void set_own_number(int32_t k, int32_t n)
    {
        set_text(SHARED + k, numbers[k], static_cast<int32_t>(write_long_text(numbers[k], n) - numbers[k]));
    }

    TEMPLATE_FILL fills[FILLS];
    char numbers[OWN][LONG_TEXT_SIZE] = {};
    std::string innings;
};

// The placeholder slots of a split row, found once for a table's rows.
struct BATTING_SPLIT_SLOTS
{
    explicit BATTING_SPLIT_SLOTS(TEMPLATES_ENGINE* t)
    {
        static constexpr const char* COUNT_NAMES[] = {"AB", "H",  "2B", "3B", "HR", "RBI",
                                                      "R",  "BB", "K",  "SH", "SF", "HP"};
        static constexpr const char* RATE_NAMES[] = {"AVG", "OBP", "SLG", "OPS"};
        for (size_t k = 0; k < std::size(COUNT_NAMES); ++k)
            counts[k] = t->find_slot(COUNT_NAMES[k]);
        for (size_t k = 0; k < std::size(RATE_NAMES); ++k)
            rates[k] = t->find_slot(RATE_NAMES[k]);
        split = t->find_slot("Split");
        games = t->find_slot("G");
        css = t->find_slot("CLASS");
    }
    BATTING_SPLIT_SLOTS() = default;
    int32_t counts[12] = {};
    int32_t rates[4] = {};
    int32_t split = 0, games = 0, css = 0;
};

// A split's name as its rows show it: the names are fixed texts, made once rather than
// for every row of every page.
const char* get_split_name(int32_t code)
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (int32_t split = 0; split <= LAST_BATTING_SPLIT; ++split)
            all.emplace_back(get_stats_split_string(static_cast<uint8_t>(split)).c_str());
        return all;
    }();
    // As get_stats_split_string reads its table: a code past the last names split 0.
    const uint8_t split = static_cast<uint8_t>(code);
    return names[split <= LAST_BATTING_SPLIT ? split : 0].c_str();
}

// A split's name as a row's escaped value, made once too.
const std::string& get_escaped_split_name(int32_t code)
{
    static const std::vector<std::string> names = []
    {
        // As set_escaped_value takes a text.
        std::vector<std::string> all;
        for (int32_t split = 0; split <= LAST_BATTING_SPLIT; ++split)
            all.push_back(get_html_escaped_text(get_split_name(split)));
        return all;
    }();
    const uint8_t split = static_cast<uint8_t>(code);
    return names[split <= LAST_BATTING_SPLIT ? split : 0];
}

// A split row's values as fills of its slots, always the same slots in the same order,
// so one plan serves a table's rows; the texts are made in the row's own buffers.
struct BATTING_SPLIT_ROW
{
    static constexpr int32_t COUNTS = 12;
    static constexpr int32_t RATES = 4;
    static constexpr int32_t FILLS = 3 + COUNTS + RATES; // name, games, counts, rates, class

    explicit BATTING_SPLIT_ROW(const BATTING_SPLIT_SLOTS& slots)
    {
        fills[0].slot = slots.split;
        fills[1].slot = slots.games;
        for (int32_t k = 0; k < COUNTS; ++k)
            fills[2 + k].slot = slots.counts[k];
        for (int32_t k = 0; k < RATES; ++k)
            fills[2 + COUNTS + k].slot = slots.rates[k];
        fills[FILLS - 1].slot = slots.css;
    }
    void set_text(int32_t fill, const char* text, int32_t length)
    {
        fills[fill].text = text;
        fills[fill].length = length;
    }
    // The games column: a number, a blank, or (no games given) empty as a cleared row.
    void set_games(int32_t games)
    {
        set_text(1, games_text, static_cast<int32_t>(write_long_text(games_text, games) - games_text));
    }
    void set_no_games() { set_text(1, "", 0); }
    void set_blank_games() { set_text(1, " ", 1); }
    void set_name(int32_t code)
    {
        const std::string& name = get_escaped_split_name(code);
        set_text(0, name.data(), static_cast<int32_t>(name.size()));
    }
    void set_columns(const BATTING_STATS& b)
    {
        const int32_t counts[COUNTS] = {b.ab, b.h, b.d, b.t, b.hr, b.rbi, b.r, b.bb, b.k, b.sh, b.sf, b.hp};
        for (int32_t k = 0; k < COUNTS; ++k)
            set_text(2 + k, count_texts[k],
                     static_cast<int32_t>(write_long_text(count_texts[k], counts[k]) - count_texts[k]));
        const double rates[RATES] = {b.avg, b.obp, b.slg, b.ops};
        for (int32_t k = 0; k < RATES; ++k)
            set_text(2 + COUNTS + k, rate_texts[k], write_rate_text(rates[k], 3, true, rate_texts[k]));
    }
    void set_class(bool& shade)
    {
        const char* css = next_line_class(shade);
        set_text(FILLS - 1, css, static_cast<int32_t>(std::strlen(css)));
    }

    TEMPLATE_FILL fills[FILLS];
    char games_text[LONG_TEXT_SIZE] = {};
    char count_texts[COUNTS][LONG_TEXT_SIZE] = {};
    char rate_texts[RATES][RATE_TEXT_SIZE] = {};
};

std::string season_title(const LEAGUE* league, const char* what)
{
    return std::string(league->name.c_str()) + " " + std::to_string(league->season_year) + what;
}

void write_batting_season(PLAYER* player, const LEAGUE* league, DATA_FILE* file, bool& shade)
{
    player->total_batting_stats_this_season(league->league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS& b = player->batting_stats;
    if (b.g <= 0)
        return;
    if (TEMPLATES_ENGINE* t = fetch("player_report_batting_stats1.tpl"))
    {
        t->clear_values();
        t->set_escaped_value("Title", season_title(league, " Batting Stats").c_str());
        const struct
        {
            const char* name;
            int32_t value;
        } counts[] = {{"Ov1G", b.g},   {"Ov1AB", b.ab},  {"Ov1H", b.h},     {"Ov12B", b.d},
                      {"Ov13B", b.t},  {"Ov1HR", b.hr},  {"Ov1RBI", b.rbi}, {"Ov1R", b.r},
                      {"Ov1BB", b.bb}, {"Ov1K", b.k},    {"Ov2GS", b.gs},   {"Ov2PA", b.pa},
                      {"Ov2HP", b.hp}, {"Ov2IW", b.ibb}, {"Ov2CI", b.ci},   {"Ov2GDP", b.gdp},
                      {"Ov2SH", b.sh}, {"Ov2SF", b.sf},  {"Ov2TB", b.tb},   {"Ov2EBH", b.ebh},
                      {"Ov2SB", b.sb}, {"Ov2CS", b.cs}};
        for (const auto& c : counts)
            t->set_number(c.name, c.value);
        t->set_value("Ov1AVG", double_to_string_3_no_lead_zero(b.avg));
        t->set_value("Ov1OBP", double_to_string_3_no_lead_zero(b.obp));
        t->set_value("Ov1SLG", double_to_string_3_no_lead_zero(b.slg));
        t->set_value("Ov1OPS", double_to_string_3_no_lead_zero(b.ops));
        t->set_value("Ov1TAVG", double_to_string_3_no_lead_zero(b.tavg));
        t->set_value("Ov1ISO", double_to_string_3_no_lead_zero(b.iso));
        t->set_value("Ov1VORP", double_to_string_1_no_lead_zero(b.vorp));
        t->set_value("Ov2SBPct", double_to_string_1(b.sbp));
        t->set_value("Ov2RC", double_to_string_1(b.rc));
        t->set_value("Ov2RC27", double_to_string_2(b.rc27));
        t->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* line = fetch("player_report_batting_stats2_line.tpl");
    // Every split of the two tables at once: the situations and the pitcher's hand read
    // the same plate appearances.
    constexpr int32_t SPLITS = 2 + LAST_BATTING_SPLIT - FIRST_PERIOD_SPLIT + 1;
    int32_t codes[SPLITS] = {SPLIT_VERSUS_LEFT, SPLIT_VERSUS_RIGHT};
    for (int32_t code = FIRST_PERIOD_SPLIT; code <= LAST_BATTING_SPLIT; ++code)
        codes[2 + code - FIRST_PERIOD_SPLIT] = code;
    // Every entry is set anew for each page: kept from page to page rather than built
    // empty (a few kilobytes) for each. The totals are read where they were made.
    static thread_local BATTING_STATS totals[SPLITS];
    const BATTING_STATS* found[SPLITS] = {};
    if (line)
        find_batting_stats_for_splits(*player, league->league_id, codes, SPLITS, totals, found);
    append_cleared("player_report_batting_stats2_header.tpl", file);
    // The other templates fetched above leave the line's engine where it is.
    const BATTING_SPLIT_SLOTS slots = line ? BATTING_SPLIT_SLOTS(line) : BATTING_SPLIT_SLOTS{};
    BATTING_SPLIT_ROW row(slots);
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
    if (line)
    {
        line->plan_fills(row.fills, BATTING_SPLIT_ROW::FILLS, plan);
        shade = true;
        for (int32_t k = 0; k < 2; ++k)
        {
            row.set_name(codes[k]);
            row.set_no_games();
            row.set_columns(*found[k]);
            row.set_class(shade);
            line->append_planned_to_file(file, row.fills, plan);
        }
    }
    append_cleared("player_report_batting_stats2_header.tpl", file);
    if (line)
    {
        shade = true;
        for (int32_t code = FIRST_PERIOD_SPLIT; code <= LAST_BATTING_SPLIT; ++code)
        {
            const BATTING_STATS& s = *found[2 + code - FIRST_PERIOD_SPLIT];
            if (s.g <= 0 && s.pa <= 0)
                continue;
            row.set_name(code);
            if (s.g > 0)
                row.set_games(s.g);
            else
                row.set_blank_games();
            row.set_columns(s);
            row.set_class(shade);
            line->append_planned_to_file(file, row.fills, plan);
        }
    }
    append_cleared("player_report_batting_stats_end.tpl", file);
}

// The placeholder slots of a pitching split row, found once for the table's rows.
struct PITCHING_SPLIT_SLOTS
{
    explicit PITCHING_SPLIT_SLOTS(TEMPLATES_ENGINE* t)
    {
        static constexpr const char* COUNT_NAMES[] = {"G", "GS", "W",  "L",  "SV", "HA",
                                                      "R", "ER", "HR", "BB", "K"};
        for (size_t k = 0; k < std::size(COUNT_NAMES); ++k)
            counts[k] = t->find_slot(COUNT_NAMES[k]);
        era = t->find_slot("ERA");
        innings = t->find_slot("IP");
        split = t->find_slot("Split");
        css = t->find_slot("CLASS");
    }
    int32_t counts[11] = {};
    int32_t era = 0, innings = 0, split = 0, css = 0;
};

// A pitching split row's values as fills of its slots, as BATTING_SPLIT_ROW holds them.
struct PITCHING_SPLIT_ROW
{
    static constexpr int32_t COUNTS = 11;
    static constexpr int32_t FILLS = 4 + COUNTS; // name, counts, earned run average, innings, class

    explicit PITCHING_SPLIT_ROW(const PITCHING_SPLIT_SLOTS& slots)
    {
        fills[0].slot = slots.split;
        for (int32_t k = 0; k < COUNTS; ++k)
            fills[1 + k].slot = slots.counts[k];
        fills[1 + COUNTS].slot = slots.era;
        fills[2 + COUNTS].slot = slots.innings;
        fills[FILLS - 1].slot = slots.css;
    }
    void set_text(int32_t fill, const char* text, int32_t length)
    {
        fills[fill].text = text;
        fills[fill].length = length;
    }
    void set_row(int32_t code, const PITCHING_STATS& p, bool& shade)
    {
        const std::string& name = get_escaped_split_name(code);
        set_text(0, name.data(), static_cast<int32_t>(name.size()));
        const int32_t counts[COUNTS] = {p.g, p.gs, p.w, p.l, p.s, p.ha, p.r, p.er, p.hra, p.bb, p.k};
        for (int32_t k = 0; k < COUNTS; ++k)
            set_text(1 + k, count_texts[k],
                     static_cast<int32_t>(write_long_text(count_texts[k], counts[k]) - count_texts[k]));
        set_text(1 + COUNTS, era_text, write_rate_text(p.era, 2, false, era_text));
        innings = get_innings_text(p.ip, p.ipf);
        set_text(2 + COUNTS, innings.data(), static_cast<int32_t>(innings.size()));
        const char* css = next_line_class(shade);
        set_text(FILLS - 1, css, static_cast<int32_t>(std::strlen(css)));
    }

    TEMPLATE_FILL fills[FILLS];
    char count_texts[COUNTS][LONG_TEXT_SIZE] = {};
    char era_text[RATE_TEXT_SIZE] = {};
    std::string innings;
};

void write_pitching_season(PLAYER* player, const LEAGUE* league, DATA_FILE* file, bool& shade)
{
    player->total_pitching_stats_this_season(league->league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS& p = player->pitching_stats;
    if (p.g <= 0)
        return;
    if (TEMPLATES_ENGINE* t = fetch("player_report_pitching_stats1.tpl"))
    {
        t->clear_values();
        t->set_escaped_value("Title", season_title(league, " Pitching Stats").c_str());
        const struct
        {
            const char* name;
            int32_t value;
        } counts[] = {{"Ov1G", p.g},     {"Ov1GS", p.gs}, {"Ov1W", p.w},     {"Ov1L", p.l},
                      {"Ov1SV", p.s},    {"Ov1HA", p.ha}, {"Ov1R", p.r},     {"Ov1ER", p.er},
                      {"Ov1HR", p.hra},  {"Ov1BB", p.bb}, {"Ov1K", p.k},     {"Ov1CG", p.cg},
                      {"Ov1SHO", p.sho}, {"Ov1QS", p.qs}, {"Ov2SVO", p.svo}, {"Ov2BS", p.bs},
                      {"Ov2RA", p.ra},   {"Ov2GF", p.gf}};
        for (const auto& c : counts)
            t->set_number(c.name, c.value);
        t->set_value("Ov1ERA", double_to_string_2(p.era));
        t->set_value("Ov1IP", get_innings_text(p.ip, p.ipf).c_str());
        t->set_value("Ov1CGPct", double_to_string_1(p.cgp * 100.0));
        t->set_value("Ov1QSPct", double_to_string_1(p.qsp * 100.0));
        t->set_value("Ov2SV%", double_to_string_1(p.svp * 100.0));
        t->set_value("Ov2R/9", double_to_string_2(p.r9));
        t->set_value("Ov2H/9", double_to_string_2(p.h9));
        t->set_value("Ov2K/9", double_to_string_2(p.k9));
        t->set_value("Ov2BB/9", double_to_string_2(p.bb9));
        t->set_value("Ov2ERC", double_to_string_2(p.cera));
        t->set_value("Ov2WHIP", double_to_string_2(p.whip));
        t->set_value("Ov2VORP", double_to_string_1(p.vorp));
        t->set_value("Ov2BABIP", double_to_string_3_no_lead_zero(p.babip));
        t->append_buffer_to_file(file);
    }
    if (TEMPLATES_ENGINE* t = fetch("player_report_pitching_stats2.tpl"))
    {
        t->clear_values();
        static constexpr struct
        {
            int32_t code;
            const char* names[15];
        } sides[] = {{SPLIT_VERSUS_LEFT,
                      {"vL_AB", "vL_H", "vL_2B", "vL_3B", "vL_HR", "vL_R", "vL_BB", "vL_K", "vL_SF", "vL_SH",
                       "vL_HP", "vL_AVG", "vL_OBP", "vL_SLG", "vL_OPS"}},
                     {SPLIT_VERSUS_RIGHT,
                      {"vR_AB", "vR_H", "vR_2B", "vR_3B", "vR_HR", "vR_R", "vR_BB", "vR_K", "vR_SF", "vR_SH",
                       "vR_HP", "vR_AVG", "vR_OBP", "vR_SLG", "vR_OPS"}}};
        for (const auto& side : sides)
        {
            player->total_pitching_stats_this_season(league->league_id, 0, 0, side.code, -1);
            const PITCHING_STATS& s = player->pitching_stats;
            const int32_t counts[] = {s.ab, s.ha, s.da, s.ta, s.hra, s.r, s.bb, s.k, s.sf, s.sh, s.hp};
            int32_t n = 0;
            for (int32_t count : counts)
                t->set_number(side.names[n++], count);
            char text[RATE_TEXT_SIZE];
            for (double rate : {s.avg, s.obp, s.slg, s.ops})
                t->set_value(side.names[n++], text, write_rate_text(rate, 3, true, text));
        }
        t->append_buffer_to_file(file);
    }
    if (TEMPLATES_ENGINE* t = fetch("player_report_pitching_stats_splits_start.tpl"))
    {
        t->clear_values();
        t->set_escaped_value("Title", season_title(league, " Pitching Splits").c_str());
        t->append_buffer_to_file(file);
    }
    if (TEMPLATES_ENGINE* line = fetch("player_report_pitching_stats_splits_line.tpl"))
    {
        constexpr int32_t SPLITS = LAST_PITCHING_SPLIT - FIRST_PERIOD_SPLIT + 1;
        int32_t codes[SPLITS];
        for (int32_t code = FIRST_PERIOD_SPLIT; code <= LAST_PITCHING_SPLIT; ++code)
            codes[code - FIRST_PERIOD_SPLIT] = code;
        static thread_local PITCHING_STATS totals[SPLITS];
        const PITCHING_STATS* found[SPLITS] = {};
        find_pitching_stats_for_splits(*player, league->league_id, codes, SPLITS, totals, found);
        PITCHING_SPLIT_ROW row{PITCHING_SPLIT_SLOTS(line)};
        uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
        line->plan_fills(row.fills, PITCHING_SPLIT_ROW::FILLS, plan);
        shade = true;
        for (int32_t code = FIRST_PERIOD_SPLIT; code <= LAST_PITCHING_SPLIT; ++code)
        {
            const PITCHING_STATS& split = *found[code - FIRST_PERIOD_SPLIT];
            if (split.g <= 0)
                continue;
            row.set_row(code, split, shade);
            line->append_planned_to_file(file, row.fills, plan);
        }
    }
    append_cleared("player_report_pitching_stats_splits_end.tpl", file);
}
} // namespace player_report_blocks_impl

void write_player_ratings_blocks(PLAYER* player, bool pitcher, DATA_FILE* file)
{
    using namespace player_report_blocks_impl;
    if (!player || !file)
        return;
    if (pitcher)
        write_pitching_ratings(player, file);
    write_batting_ratings(player, file);
}

void write_player_game_logs(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade)
{
    using namespace player_report_blocks_impl;
    if (!player || !file)
        return;
    append_cleared(pitcher ? "player_report_pitching_game_log_start.tpl"
                           : "player_report_batting_game_log_start.tpl",
                   file);
    TEMPLATES_ENGINE* row = fetch(pitcher ? "player_report_pitching_game_log_line.tpl"
                                          : "player_report_batting_game_log_line.tpl");
    const PTRARRAY& lines = pitcher ? player->game_pitching_lines : player->game_batting_lines;
    // The page reads his lines here first, and they lie apart in memory: the rows' lines
    // are all asked for at once rather than each waited for in turn.
    for (int32_t i = lines.count - 1; i >= 0 && i >= lines.count - GAME_LOG_ROWS; --i)
    {
        // A line may lie across two cache lines.
        const char* line = static_cast<const char*>(lines.items[i]);
        if (line == nullptr)
            continue;
        __builtin_prefetch(line);
        __builtin_prefetch(line + (pitcher ? sizeof(BASIC_PITCHING_STATS) : sizeof(BASIC_BATTING_STATS)) - 1);
    }
    shade = true;
    int32_t written = 0;
    const GAME_LOG_SLOTS slots(row, pitcher);
    GAME_LOG_ROW fill(slots);
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
    if (row)
        row->plan_fills(fill.fills, GAME_LOG_ROW::FILLS, plan);
    GAME_COLUMNS made;
    for (int32_t i = lines.count - 1; row && i >= 0 && written < GAME_LOG_ROWS; --i)
    {
        if (pitcher)
        {
            const auto* p = static_cast<const BASIC_PITCHING_STATS*>(lines.items[i]);
            // A line whose game is no longer kept shows nothing rather than a dead link.
            const GAME_COLUMNS* columns = p ? find_game_columns(p->game_id, p->team_id, made) : nullptr;
            if (!columns)
                continue;
            fill.set_shared(*columns);
            fill.set_text(GAME_LOG_ROW::SHARED, p->gs ? "X" : "");
            fill.innings = get_innings_text(p->ip, p->ipf);
            fill.set_text(GAME_LOG_ROW::SHARED + 1, fill.innings);
            const int32_t counts[] = {p->ha, p->r, p->er, p->bb, p->k};
            for (size_t k = 0; k < std::size(counts); ++k)
                fill.set_own_number(2 + static_cast<int32_t>(k), counts[k]);
            fill.set_text(GAME_LOG_ROW::SHARED + 7, p->w   ? translate("Win")
                                                    : p->l ? translate("Loss")
                                                    : p->s ? translate("Save")
                                                           : " ");
        }
        else
        {
            const auto* b = static_cast<const BASIC_BATTING_STATS*>(lines.items[i]);
            const GAME_COLUMNS* columns = b ? find_game_columns(b->game_id, b->team_id, made) : nullptr;
            if (!columns)
                continue;
            fill.set_shared(*columns);
            const int32_t counts[] = {b->ab, b->r, b->h, b->rbi, b->hr, b->bb, b->k, b->sb};
            for (size_t k = 0; k < std::size(counts); ++k)
                fill.set_own_number(static_cast<int32_t>(k), counts[k]);
        }
        fill.set_text(GAME_LOG_ROW::FILLS - 1, next_line_class(shade));
        row->append_planned_to_file(file, fill.fills, plan);
        ++written;
    }
    // Both logs close with the same template.
    append_cleared("player_report_pitching_game_log_end.tpl", file);
}

void write_player_season_blocks(PLAYER* player, bool pitcher, DATA_FILE* file, bool& shade)
{
    using namespace player_report_blocks_impl;
    if (!player || !file || !db || !db->world)
        return;
    // A league that none of his yearly records names has no season of his, and its block
    // shows nothing: the leagues they name are found in one walk of them, rather than the
    // records walked again for each of the world's leagues.
    player->load_records_if_needed();
    const PTRARRAY& records = pitcher ? player->yearly_pitching_records : player->yearly_batting_records;
    // Batting and pitching records share their keys.
    auto league_of = [pitcher](const void* record) -> int32_t
    {
        if (record == nullptr)
            return 0;
        return pitcher ? static_cast<const BASIC_PITCHING_STATS*>(record)->league_id
                       : static_cast<const BASIC_BATTING_STATS*>(record)->league_id;
    };
    std::vector<int32_t> named;
    for (int32_t i = 0; i < records.count; ++i)
        if (const int32_t league_id = league_of(records.items[i]);
            std::find(named.begin(), named.end(), league_id) == named.end())
            named.push_back(league_id);
    const PTRARRAY& leagues = db->world->leagues;
    const LEAGUE* last_passed = nullptr;
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        const LEAGUE* league = static_cast<const LEAGUE*>(leagues.items[i]);
        if (!league)
            continue;
        // (A league id of 0 would ask for every league: never passed.)
        if (league->league_id != 0 && std::find(named.begin(), named.end(), league->league_id) == named.end())
        {
            last_passed = league;
            continue;
        }
        last_passed = nullptr;
        if (pitcher)
            write_pitching_season(player, league, file, shade);
        else
            write_batting_season(player, league, file, shade);
    }
    // His season totals as the last league's question leaves them, as when every league
    // was asked.
    if (last_passed != nullptr)
    {
        if (pitcher)
            player->total_pitching_stats_this_season(last_passed->league_id, 0, 0, SPLIT_OVERALL, -1);
        else
            player->total_batting_stats_this_season(last_passed->league_id, 0, 0, SPLIT_OVERALL, -1);
    }
}
