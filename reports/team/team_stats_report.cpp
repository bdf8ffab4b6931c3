#include "reports/team/team_stats_report.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"

namespace team_stats_report_impl
{
constexpr int32_t LEADERS_PER_BOX = LEADER_BOX_PLACES;
constexpr int32_t BOXES_PER_ROW = 4;

enum VALUE_FORM : uint8_t
{
    WHOLE,
    ONE_DECIMAL,
    TWO_DECIMALS,
    TWO_DECIMALS_NO_LEAD,
    THREE_DECIMALS_NO_LEAD,
    INNINGS,
};

// The value of each category is the one its leader order reads (get_player_stat_value).
struct CATEGORY
{
    const char* title;
    int32_t code;
    VALUE_FORM form;
    bool batting;
};

const CATEGORY BATTING[] = {
    {"Batting AVG", 526, THREE_DECIMALS_NO_LEAD, true},
    {"On-Base PCT", 527, THREE_DECIMALS_NO_LEAD, true},
    {"Slugging PCT", 528, THREE_DECIMALS_NO_LEAD, true},
    {"On-Base + Slugging", 533, THREE_DECIMALS_NO_LEAD, true},
    {"VORP", 536, ONE_DECIMAL, true},
    {"Runs Created", 529, ONE_DECIMAL, true},
    {"Runs Created / 27 outs", 530, TWO_DECIMALS_NO_LEAD, true},
    {"Isolated Power", 531, THREE_DECIMALS_NO_LEAD, true},
    {"Games", 501, WHOLE, true},
    {"At-Bats", 504, WHOLE, true},
    {"Runs", 515, WHOLE, true},
    {"Hits", 505, WHOLE, true},
    {"Total Bases", 507, WHOLE, true},
    {"Singles", 508, WHOLE, true},
    {"Doubles", 509, WHOLE, true},
    {"Triples", 510, WHOLE, true},
    {"Home Runs", 511, WHOLE, true},
    {"Runs Batted In", 514, WHOLE, true},
    {"Stolen Bases", 512, WHOLE, true},
    {"Bases-On-Balls", 516, WHOLE, true},
    {"Intentional Walks", 517, WHOLE, true},
    {"Hit-By-Pitch", 518, WHOLE, true},
    {"Strikeouts", 506, WHOLE, true},
    {"Sacrifice Hits", 519, WHOLE, true},
    {"Sacrifice Flies", 520, WHOLE, true},
};

const CATEGORY PITCHING[] = {
    {"ERA", 634, TWO_DECIMALS, false},
    {"Wins", 603, WHOLE, false},
    {"Losses", 604, WHOLE, false},
    {"Winning PCT", 605, THREE_DECIMALS_NO_LEAD, false},
    {"Saves", 607, WHOLE, false},
    {"Games Pitched", 601, WHOLE, false},
    {"Games Started", 602, WHOLE, false},
    {"Complete Games", 657, WHOLE, false},
    {"Shutouts", 659, WHOLE, false},
    {"Innings Pitched", 612, INNINGS, false},
    {"Hits Allowed", 615, WHOLE, false},
    {"Home Runs Allowed", 619, WHOLE, false},
    {"Walks Allowed", 624, WHOLE, false},
    {"Walks per 9 IP", 647, ONE_DECIMAL, false},
    {"Strikeouts", 625, WHOLE, false},
    {"Strikeouts per 9 IP", 648, ONE_DECIMAL, false},
    {"K/BB", 643, TWO_DECIMALS, false},
    {"WHIP", 642, TWO_DECIMALS, false},
    {"Hits per 9 IP", 646, ONE_DECIMAL, false},
    {"Opponents AVG", 637, THREE_DECIMALS_NO_LEAD, false},
    {"Opponents OBP", 638, THREE_DECIMALS_NO_LEAD, false},
    {"Opponents SLG", 639, THREE_DECIMALS_NO_LEAD, false},
    {"Opponents OPS", 640, THREE_DECIMALS_NO_LEAD, false},
    {"BABIP", 641, THREE_DECIMALS_NO_LEAD, false},
    {"VORP", 651, WHOLE, false},
};

// A value as a box writes it.
struct VALUE_TEXT
{
    char text[2 * LONG_TEXT_SIZE];
    int32_t length = 0;
    bool operator==(const VALUE_TEXT& other) const
    {
        return length == other.length && std::memcmp(text, other.text, static_cast<size_t>(length)) == 0;
    }
};

// `value` is the category's value of the player, as get_player_stat_value reads it.
void write_value_text(const CATEGORY& c, const PLAYER* player, double value, VALUE_TEXT* out)
{
    char* end = out->text;
    // Innings from their two fields, so equal innings give equal texts.
    if (c.form == INNINGS)
    {
        end = write_long_text(out->text, player->pitching_stats.ip);
        *end++ = '.';
        end = write_long_text(end, player->pitching_stats.ipf);
    }
    else if (c.form == WHOLE)
        end = write_long_text(out->text, round_to_long(value));
    else
    {
        const char* text = c.form == ONE_DECIMAL            ? double_to_string_1(value)
                           : c.form == TWO_DECIMALS         ? double_to_string_2(value)
                           : c.form == TWO_DECIMALS_NO_LEAD ? double_to_string_2_no_lead_zero(value)
                                                            : double_to_string_3_no_lead_zero(value);
        // The formatters cut their texts to 19 characters.
        const size_t length = std::min(std::strlen(text), sizeof out->text - 1);
        std::memcpy(out->text, text, length);
        end = out->text + length;
    }
    *end = '\0';
    out->length = static_cast<int32_t>(end - out->text);
}

struct TEMPLATES
{
    TEMPLATES_ENGINE* table_start = get_template("team_stats_leaders_table_start.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* table_end = get_template("team_stats_leaders_table_end.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* line = get_template("team_stats_leaders_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* box = get_template("team_stats_leaders_box.tpl", true, TEMPLATE_KIND_REPORT);
    bool complete() const { return table_start && table_end && line && box; }
};

// A page's leaders are the same few players box after box: each one's name link is made
// once per page, in the class of a best place ("bold"), and the other class ("a1") is the
// same link under its own opening.
struct NAME_LINK
{
    std::string best;
    std::string other;
};
// By the player's place among the page's candidates.
using NAME_LINKS = std::vector<NAME_LINK>;

constexpr char BEST_OPENING[] = "<a class=\"bold\"";
constexpr char OTHER_OPENING[] = "<a class=\"a1\"";

const std::string& name_link(NAME_LINKS& links, int32_t candidate, const PLAYER* player, bool best)
{
    NAME_LINK& kept = links[static_cast<size_t>(candidate)];
    if (kept.best.empty())
        kept.best = make_site_link("players", player->get_html_file_name(),
                                   player->get_short_name(true).c_str(), "bold");
    if (best)
        return kept.best;
    if (kept.other.empty())
    {
        constexpr size_t opening = sizeof BEST_OPENING - 1;
        kept.other.reserve(kept.best.size());
        kept.other.assign(OTHER_OPENING).append(kept.best, opening, std::string::npos);
    }
    return kept.other;
}

// A box's leaders nearly all played for the page's club: the last club's abbreviation
// is kept for the next leader.
struct LAST_ABBREVIATION
{
    int32_t team_id = -1;
    std::string text; // escaped, as the box takes it
};

const std::string& abbreviation(LAST_ABBREVIATION& last, int32_t team_id, int32_t year)
{
    if (team_id != last.team_id)
    {
        const TEAM* team = db->get_team(team_id);
        last.team_id = team_id;
        last.text = team ? get_html_escaped_text(team->get_abbr_in_year(year).c_str()) : " ";
    }
    return last.text;
}

// The box's placeholder slots, found once for a page's boxes.
struct BOX_SLOTS
{
    explicit BOX_SLOTS(TEMPLATES_ENGINE* box)
    {
        title = box->find_slot("Title");
        for (int32_t n = 0; n < LEADERS_PER_BOX; ++n)
        {
            const LEADER_PLACE_NAMES& keys = LEADER_PLACE_KEYS[n];
            places[n] = {box->find_slot(keys.css_class), box->find_slot(keys.link_class),
                         box->find_slot(keys.player_id), box->find_slot(keys.player_name),
                         box->find_slot(keys.team_name), box->find_slot(keys.value)};
        }
    }
    struct PLACE
    {
        int32_t css, link_class, player_id, player_name, team_name, value;
    };
    int32_t title = 0;
    PLACE places[LEADERS_PER_BOX] = {};
};

void set_text(TEMPLATES_ENGINE* t, int32_t slot, const std::string& text)
{
    t->set_value_at(slot, text.data(), static_cast<int32_t>(text.size()));
}

void append_buffer(std::string& content, TEMPLATES_ENGINE* t)
{
    const char* text = t->get_work_buffer();
    content.append(text, static_cast<size_t>(t->get_work_buffer_length()));
}

// A candidate as the leader order reads him: the category's value and the thirds that
// order equal innings, read once for the selection instead of at every comparison.
struct RANKED
{
    double value;
    int32_t thirds;
    const PLAYER* player;
    int32_t candidate; // his place among the page's candidates
};

// The order of get_player_stat_comparator over the values read once: the value in the
// list's direction, the thirds of equal innings (0 for every other code), then the names.
int32_t compare_ranked(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const RANKED*>(a);
    const auto* y = static_cast<const RANKED*>(b);
    int32_t result = compare_keys(x->value, y->value, ascending);
    if (result == 0)
        result = compare_keys(x->thirds, y->thirds, ascending);
    return result != 0 ? result : compare_players_by_name(x->player, y->player, ascending);
}

// The section's candidates who may lead a category, as TEAM::select_season_stat_leaders
// lets them for the running season: those who played, and those who also reach the
// minimum of a rate against the team's games so far. Every category of the section
// reads the same totals, so the two pools serve them all.
struct POOLS
{
    // Places among the candidates.
    std::vector<int32_t> played;
    std::vector<int32_t> qualified;
};

void fill_pools(POOLS& pools, const PTRARRAY& candidates, const TEAM* team, bool batting)
{
    pools.played.clear();
    pools.qualified.clear();
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(candidates.items[i]);
        if (player == nullptr || player->is_deleted() ||
            !TEAM::may_lead_season_stat(*player, batting, false, team->record.g))
            continue;
        pools.played.push_back(i);
        if (TEAM::may_lead_season_stat(*player, batting, true, team->record.g))
            pools.qualified.push_back(i);
    }
}

// The first LEADERS_PER_BOX of the category's leader order into `head`, in order, as
// PTRARRAY::sort_head orders them; answers how many there are. `ranked` and `order`
// are scratch.
int32_t select_leaders(const CATEGORY& c, const PTRARRAY& candidates, const POOLS& pools,
                       std::vector<RANKED>& ranked, PTRARRAY& order, RANKED (&head)[LEADERS_PER_BOX])
{
    const STAT_CODE* row = find_stat_code(c.code);
    const std::vector<int32_t>& pool = TEAM::stat_asks_minimum(c.code) ? pools.qualified : pools.played;
    ranked.clear();
    // A code without a player field reads 0 for everybody and has no order.
    const bool readable = row != nullptr && row->for_players;
    for (const int32_t candidate : pool)
    {
        const auto* player = static_cast<const PLAYER*>(candidates.items[candidate]);
        const void* total = readable ? get_player_stat_total(player, row->record) : nullptr;
        ranked.push_back({readable ? row->read(total) : 0.0,
                          readable && row->read_thirds != nullptr ? row->read_thirds(total) : 0, player,
                          candidate});
    }
    const int32_t count = static_cast<int32_t>(ranked.size());
    const int32_t shown = std::min<int32_t>(LEADERS_PER_BOX, count);
    const int32_t ascending = get_leader_sort_argument(c.code);
    if (!readable || get_player_stat_comparator(c.code) == nullptr)
        std::copy(ranked.begin(), ranked.begin() + shown, head);
    else if (count <= LEADERS_PER_BOX)
    {
        // The list's own sort, as the leader list orders a list no longer than its head.
        order.clear();
        for (RANKED& entry : ranked)
            order.add(&entry);
        order.sort_head(compare_ranked, ascending, LEADERS_PER_BOX);
        for (int32_t n = 0; n < shown; ++n)
            head[n] = *static_cast<const RANKED*>(order.items[n]);
    }
    else
    {
        // The head of the list's own partial sort (PTRARRAY::sort_head), found by its very
        // steps: each entry goes after every kept one that is not worse, and the worst
        // falls off the end. Only the head is read, so the rest of the order is not made.
        const RANKED* best[LEADERS_PER_BOX + 1];
        int32_t kept = 0;
        for (const RANKED& entry : ranked)
        {
            if (kept == LEADERS_PER_BOX && compare_ranked(best[kept - 1], &entry, ascending) <= 0)
                continue;
            int32_t place = kept;
            while (place > 0 && compare_ranked(best[place - 1], &entry, ascending) > 0)
                --place;
            for (int32_t k = kept; k > place; --k)
                best[k] = best[k - 1];
            best[place] = &entry;
            if (kept < LEADERS_PER_BOX)
                ++kept;
        }
        for (int32_t n = 0; n < shown; ++n)
            head[n] = *best[n];
    }
    return shown;
}

// The box of one category from the head of its leader order.
void fill_box(TEMPLATES_ENGINE* box, const BOX_SLOTS& slots, const CATEGORY& c, const RANKED* leaders,
              int32_t shown, int32_t year, NAME_LINKS& links, LAST_ABBREVIATION& last_abbreviation)
{
    box->clear_values();
    box->set_value_at(slots.title, c.title, static_cast<int32_t>(std::strlen(c.title)));
    VALUE_TEXT previous;
    VALUE_TEXT value;
    int32_t distinct = 0;
    for (int32_t n = 0; n < shown; ++n)
    {
        const PLAYER* player = leaders[n].player;
        const BOX_SLOTS::PLACE& keys = slots.places[n];
        write_value_text(c, player, leaders[n].value, &value);
        if (!(value == previous))
        {
            ++distinct;
            previous = value;
        }
        const bool best = distinct == 1;
        if (best)
            box->set_value_at(keys.css, "b", 1);
        if (best)
            box->set_value_at(keys.link_class, "bold", 4);
        else
            box->set_value_at(keys.link_class, "a1", 2);
        box->set_number_at(keys.player_id, player->id);
        // The link is written only for a leader there is, so an empty place links nowhere.
        set_text(box, keys.player_name, name_link(links, leaders[n].candidate, player, best));
        const int32_t team_id = c.batting ? player->batting_stats.team_id : player->pitching_stats.team_id;
        set_text(box, keys.team_name, abbreviation(last_abbreviation, team_id, year));
        box->set_value_at(keys.value, value.text, value.length);
    }
}

void append_section(std::string& content, TEMPLATES& t, const TEAM* team, const char* title,
                    const CATEGORY* categories, size_t count, const PTRARRAY& candidates, int32_t year,
                    NAME_LINKS& links)
{
    static constexpr const char* BOX_NAMES[BOXES_PER_ROW + 1] = {"", "Box1", "Box2", "Box3", "Box4"};
    t.table_start->clear_values();
    t.table_start->set_value("Title", title);
    append_buffer(content, t.table_start);
    POOLS pools;
    fill_pools(pools, candidates, team, count > 0 && categories[0].batting);
    std::vector<RANKED> ranked;
    ranked.reserve(pools.played.size());
    PTRARRAY order(64);
    LAST_ABBREVIATION last_abbreviation;
    const BOX_SLOTS slots(t.box);
    int32_t next_box = 0; // 0: no row open
    for (size_t i = 0; i < count; ++i)
    {
        if (next_box == 0)
        {
            t.line->clear_values();
            next_box = 1;
        }
        RANKED head[LEADERS_PER_BOX];
        const int32_t shown = select_leaders(categories[i], candidates, pools, ranked, order, head);
        fill_box(t.box, slots, categories[i], head, shown, year, links, last_abbreviation);
        const char* box_text = t.box->get_work_buffer();
        t.line->set_value(BOX_NAMES[next_box], box_text, t.box->get_work_buffer_length());
        if (++next_box > BOXES_PER_ROW)
        {
            append_buffer(content, t.line);
            next_box = 0;
        }
    }
    if (next_box != 0)
        append_buffer(content, t.line);
    order.clear();
    t.table_end->clear_values();
    append_buffer(content, t.table_end);
}

// Every player with a record for the team in the year, retired ones included, in
// database order.
void collect_candidates(int32_t team_id, int32_t year, PTRARRAY* candidates)
{
    if (get_report_run_team_record_players(team_id, year, candidates))
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player && !player->is_deleted() && player->has_stats_record_with_team_in_year(team_id, year))
            candidates->add(player);
    }
}
} // namespace team_stats_report_impl

KWEL_STRING make_team_stats_report(int32_t team_id)
{
    using namespace team_stats_report_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_stats.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    if (!team)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team report!");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    TEMPLATES_ENGINE* page = get_template("team_stats_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page && get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder)
                          ? page->open_target_file(folder, name.c_str())
                          : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, "Team Leaders");
    TEMPLATES t;
    std::string content;
    content.reserve(REPORT_CONTENT_RESERVE);
    const LEAGUE* league = db->get_league(team->league_id);
    const int32_t year = league ? league->season_year : 0;
    if (t.complete())
    {
        PTRARRAY candidates(64);
        collect_candidates(team_id, year, &candidates);
        // Each candidate is totalled once per section; every category of the section
        // reads the same totals.
        for (int32_t i = 0; i < candidates.count; ++i)
            static_cast<PLAYER*>(candidates.items[i])->total_batting_stats_for_year(year, 0, team_id, 1, -1, 0);
        NAME_LINKS links(static_cast<size_t>(candidates.count));
        append_section(content, t, team, "Team Batting Leaderboards", BATTING, std::size(BATTING), candidates,
                       year, links);
        for (int32_t i = 0; i < candidates.count; ++i)
            static_cast<PLAYER*>(candidates.items[i])->total_pitching_stats_for_year(year, 0, team_id, 1, -1, 0);
        append_section(content, t, team, "Team Pitching Leaderboards", PITCHING, std::size(PITCHING),
                       candidates, year, links);
        candidates.clear();
    }
    page->set_value("CONTENT", content.data(), static_cast<int32_t>(content.size()));
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    return file_name;
}
