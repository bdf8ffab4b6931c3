#include "reports/league/league_players_page.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/person.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/text_codecs.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_batting_stats_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace league_players_page_impl
{
constexpr int8_t PLAYERS_DATE_FORM = 2;
constexpr int32_t SECOND_LETTER_ROW_ABOVE = 20;
constexpr int32_t LAST_CONTRACT_YEAR = 9;

KWEL_STRING get_salary_text(const PLAYER* player)
{
    const PLAYER_CONTRACT& contract = player->contract;
    // A stored year index beyond the ten salaries reads as the last one.
    const int32_t year =
        contract.current_year > LAST_CONTRACT_YEAR ? LAST_CONTRACT_YEAR : contract.current_year;
    const int32_t salary = contract.get_salary(year);
    if (!contract.is_major || salary <= 0)
        return KWEL_STRING("-");
    return db->format_money(salary, true);
}
} // namespace league_players_page_impl

char get_player_list_letter(const char* last_name)
{
    if (last_name == nullptr || last_name[0] == '\0')
        return 0;
    const auto first = static_cast<uint8_t>(last_name[0]);
    if (first < 0x80)
    {
        const char c = static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first);
        return c >= 'A' && c <= 'Z' ? c : 0;
    }
    // Names are UTF-8: a two-byte sequence of the Latin-1 range is read as that letter;
    // a byte that starts no such sequence is read as Latin-1 itself.
    uint8_t code = first;
    const auto second = static_cast<uint8_t>(last_name[1]);
    if ((first == 0xC2 || first == 0xC3) && (second & 0xC0) == 0x80)
        code = static_cast<uint8_t>(((first & 0x1F) << 6) | (second & 0x3F));
    else if (first >= 0xC4 && (second & 0xC0) == 0x80)
        return 0;
    char scratch[2];
    const char* spelling = latin1_to_ascii(code, scratch);
    if (spelling == nullptr || std::strlen(spelling) != 1)
        return 0;
    return spelling[0] >= 'A' && spelling[0] <= 'Z' ? spelling[0] : 0;
}

void set_player_row_url(const PLAYER* player, std::string* url)
{
    // A player's page name is made of ASCII letters, digits, "_", "-" and ".", which the
    // encoding keeps: it is written directly, without the name's formatting and encoding.
    if (player->person_type != PERSON_TYPE_PLAYER)
    {
        *url = percent_encode_file_name(player->get_html_file_name()).c_str();
        return;
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(player->id)).ptr;
    url->assign("player_").append(digits, end).append(".html");
}

namespace league_players_page_impl
{
// The row's values in the order the row sets them, each as the line takes it (escaped
// where the text may hold a sign of HTML).
constexpr const char* ROW_NAMES[] = {"PLAYER_URL", "PLAYER_NAME", "Pos",         "Team", "Age",
                                     "DOB",        "POB",         "Nationality", "Bats", "Throws",
                                     "Height",     "Weight",      "Salary"};
constexpr size_t ROW_FIELDS = std::size(ROW_NAMES);
using ROW_VALUES = std::array<std::string, ROW_FIELDS>;

// What rows of a run share, made once for it: the club's linked name (every player of
// the club shows it) and the texts that follow from a few small values (birth city and
// nation, height, weight), which most rows repeat.
struct ROW_TEXTS
{
    std::unordered_map<const TEAM*, std::string> team_links;
    std::unordered_map<int64_t, std::string> cities;
    std::unordered_map<int32_t, std::string> nations;
    std::unordered_map<int32_t, std::string> heights;
    std::unordered_map<int32_t, std::string> weights;

    void clear()
    {
        team_links.clear();
        cities.clear();
        nations.clear();
        heights.clear();
        weights.clear();
    }
};

// The text kept under the key, made by make() the first time; without a run's texts it
// is made for the row alone.
template <class KEY, class MAKE>
const std::string& kept_text(std::unordered_map<KEY, std::string>* kept, const KEY& key, std::string* alone,
                             MAKE&& make)
{
    if (!kept)
    {
        *alone = make();
        return *alone;
    }
    auto at = kept->find(key);
    if (at == kept->end())
        at = kept->emplace(key, make()).first;
    return at->second;
}

bool is_known_height_unit(int32_t unit)
{
    return unit == HEIGHT_UNIT_FEET || unit == HEIGHT_UNIT_INCHES || unit == HEIGHT_UNIT_METRES ||
           unit == HEIGHT_UNIT_CENTIMETRES;
}

bool is_known_weight_unit(int32_t unit)
{
    return unit == WEIGHT_UNIT_KILOGRAMS || unit == WEIGHT_UNIT_STONES || unit == WEIGHT_UNIT_POUNDS;
}

void make_row_values(const PLAYER* player, ROW_VALUES* values, ROW_TEXTS* texts)
{
    ROW_VALUES& v = *values;
    set_player_row_url(player, &v[0]);
    std::string name = player->get_last_name();
    name.append(", ").append(player->get_first_name());
    v[1] = get_html_escaped_text(name.c_str());
    v[2] = get_player_row_position_text(player).c_str();
    const TEAM* team = player->team_id != 0 ? db->get_team(player->team_id) : nullptr;
    std::string alone;
    if (team)
        v[3] = kept_text(texts ? &texts->team_links : nullptr, team, &alone,
                         [&] { return std::string(team->get_html_link(true).c_str()); });
    else
        v[3] = "Free Agent";
    v[4] = long_to_string(player->age);
    v[5] = get_date_string(player->date_of_birth, PLAYERS_DATE_FORM).c_str();
    const int64_t city =
        static_cast<int64_t>(player->city_of_birth_id) << 32 | static_cast<uint32_t>(player->nation_id);
    v[6] = kept_text(texts ? &texts->cities : nullptr, city, &alone,
                     [&] { return get_html_escaped_text(player->get_birth_city_text(false).c_str()); });
    v[7] = kept_text(texts ? &texts->nations : nullptr, player->nation_id, &alone,
                     [&] { return get_html_escaped_text(db->get_nation_abbr(player->nation_id).c_str()); });
    v[8] = get_hand_string(player->bats, true).c_str();
    v[9] = get_hand_string(player->throws, true).c_str();
    TEMP_STRING_RING& ring = get_rating_text_ring();
    // An unknown unit complains at every row, as it always has: only known units are kept.
    const auto height = static_cast<uint8_t>(player->height);
    v[10] = kept_text(texts && is_known_height_unit(height_unit) ? &texts->heights : nullptr,
                      height_unit << 8 | height, &alone,
                      [&] {
                          return get_html_escaped_text(
                              UTILITY_FUNCTIONS::get_player_height_string(height, &ring, height_unit));
                      });
    v[11] = kept_text(texts && is_known_weight_unit(weight_unit) ? &texts->weights : nullptr,
                      weight_unit << 16 | static_cast<uint16_t>(player->weight), &alone,
                      [&]
                      {
                          return get_html_escaped_text(UTILITY_FUNCTIONS::get_player_weight_string(
                              player->weight, &ring, weight_unit));
                      });
    v[12] = get_salary_text(player).c_str();
}

// A player's row shows on his team's roster page and on his league's list of players:
// its values are made once per run (nothing they show changes during one), and so is
// their print, which every page that shows the row folds instead of the values.
// The rows lie apart from the index of players, so a look-up walks small entries only.
struct KEPT_ROW
{
    ROW_VALUES values;
    mutable uint64_t print = 0;
    mutable bool printed = false;
};

struct KEPT_ROWS
{
    int64_t run_serial = 0;
    KEPT_ROW scratch;
    std::unordered_map<const PLAYER*, size_t> of_player;
    std::deque<KEPT_ROW> rows;
    ROW_TEXTS texts;
};

KEPT_ROWS& kept_rows()
{
    static KEPT_ROWS kept;
    return kept;
}

const KEPT_ROW& kept_row(const PLAYER* player)
{
    KEPT_ROWS& kept = kept_rows();
    const int64_t serial = get_report_run_serial();
    if (serial != kept.run_serial)
    {
        kept.of_player.clear();
        kept.rows.clear();
        kept.texts.clear();
        kept.run_serial = serial;
    }
    if (serial == 0)
    {
        make_row_values(player, &kept.scratch.values, nullptr);
        kept.scratch.printed = false;
        return kept.scratch;
    }
    const auto [found, added] = kept.of_player.emplace(player, kept.rows.size());
    if (!added)
        return kept.rows[found->second];
    KEPT_ROW& row = kept.rows.emplace_back();
    make_row_values(player, &row.values, &kept.texts);
    return row;
}

const ROW_VALUES& row_values(const PLAYER* player)
{
    return kept_row(player).values;
}

uint64_t print_of(const KEPT_ROW& row)
{
    if (!row.printed)
    {
        static PAGE_PRINT print;
        print.clear();
        for (const std::string& value : row.values)
            print.add(value);
        row.print = print.finish_one();
        row.printed = true;
    }
    return row.print;
}
// The league's listed players by the letter of their last names, in database order,
// and how many are listed.
struct LISTED
{
    int32_t count = 0;
    std::vector<PLAYER*> of_letter[26];
};

void add_listed(PLAYER* player, LISTED* listed)
{
    ++listed->count;
    const char c = get_player_list_letter(player->get_last_name());
    if (c >= 'A' && c <= 'Z')
        listed->of_letter[c - 'A'].push_back(player);
}

// Every league's listed players: one walk of the active players serves all pages of
// every league in a run (a walk per league read every player's record again, mostly to
// find him in another league).
using ALL_LISTED = std::unordered_map<int32_t, LISTED>;

void collect_all_listed(int32_t, ALL_LISTED* out)
{
    out->clear();
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player == nullptr || player->is_deleted() || player->retired)
            continue;
        // A league lists its players and the free agents who last played in it.
        add_listed(player, &(*out)[player->league_id]);
        if (player->free_agent && player->last_league_id != player->league_id)
            add_listed(player, &(*out)[player->last_league_id]);
    }
}

const LISTED& listed_players(int32_t league_id)
{
    static REPORT_RUN_KEPT<int32_t, ALL_LISTED> kept;
    static const LISTED none;
    const ALL_LISTED& all = kept.get(0, collect_all_listed);
    const auto found = all.find(league_id);
    return found != all.end() ? found->second : none;
}

constexpr const char* PAGE_TEMPLATES[] = {
    "league_players_page.tpl",
    "player_list_data_header.tpl",
    "player_list_data_line.tpl",
    "player_list_data_footer.tpl",
    "player_sub_menu_link.tpl",
    "player_sub_menu_delim.tpl",
    "head_bits.tpl",
};

// Everything a page shows but the world's date in its title bar: the league's frame, the
// count of listed players, and the rows of the letter's players in the page's order,
// each as its line shows it.
void make_page_print(const LEAGUE& league, char letter, int32_t listed,
                     const std::vector<const KEPT_ROW*>& rows, uint64_t out[2])
{
    static PAGE_PRINT print;
    print.clear();
    print.add(int64_t{league.league_id});
    print.add(int64_t{letter});
    print.add(static_cast<int64_t>(
        get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))));
    print.add(league.name.c_str());
    print.add(league.logo_file.c_str());
    add_page_frame_to_print(print, league.league_id);
    print.add(int64_t{listed});
    print.add(static_cast<int64_t>(rows.size()));
    for (const KEPT_ROW* row : rows)
        print.add(static_cast<int64_t>(print_of(*row)));
    print.finish(out);
}
} // namespace league_players_page_impl

namespace league_players_page_impl
{
void set_row(TEMPLATES_ENGINE* line, const ROW_VALUES& values, bool& first_kind)
{
    line->clear_values();
    line->set_value("LINE", first_kind ? "1" : "2");
    first_kind = !first_kind;
    for (size_t i = 0; i < ROW_FIELDS; ++i)
        line->set_value(ROW_NAMES[i], values[i].c_str());
}
} // namespace league_players_page_impl

void set_player_list_row(TEMPLATES_ENGINE* line, PLAYER* player, bool& first_kind)
{
    using namespace league_players_page_impl;
    set_row(line, row_values(player), first_kind);
}

void add_player_list_row_to_print(PAGE_PRINT& print, PLAYER* player)
{
    using namespace league_players_page_impl;
    print.add(static_cast<int64_t>(print_of(kept_row(player))));
}

KWEL_STRING make_league_players_page(int32_t league_id, const char* letter_text)
{
    using namespace league_players_page_impl;
    // Only one ASCII letter or nothing names a page; anything else is no page at all.
    char letter = 0;
    if (letter_text != nullptr && letter_text[0] != '\0')
    {
        const auto c = static_cast<unsigned char>(letter_text[0]);
        if (letter_text[1] != '\0' || !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return KWEL_STRING("");
        letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    }
    char name[64];
    if (letter)
        std::snprintf(name, sizeof name, "league_%d_players_%c.html", static_cast<int>(league_id),
                      static_cast<char>(letter - 'A' + 'a'));
    else
        std::snprintf(name, sizeof name, "league_%d_players.html", static_cast<int>(league_id));
    KWEL_STRING file_name(name);
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    FOLDER folder;
    if (!league || !get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    const LISTED& kept = listed_players(league_id);
    PTRARRAY letter_list(64);
    if (letter)
    {
        for (PLAYER* player : kept.of_letter[letter - 'A'])
            letter_list.add(player);
        letter_list.sort(compare_players_by_name, 0);
    }
    // Within a run holding marks, a page whose print is the one its file was last
    // written with is left as it stands.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    // Each row's values, found once for the print and the writing (within a run they are
    // the run's, so both see the same).
    std::vector<const KEPT_ROW*> shown_rows;
    if (set_marks)
    {
        shown_rows.reserve(static_cast<size_t>(letter_list.count));
        for (int32_t i = 0; i < letter_list.count; ++i)
            shown_rows.push_back(&kept_row(static_cast<const PLAYER*>(letter_list.items[i])));
    }
    uint64_t page_print[2] = {};
    const int64_t key =
        get_report_page_key(letter ? REPORT_LEAGUE_PLAYERS_PAGE_LETTER : REPORT_LEAGUE_PLAYERS_PAGE,
                            static_cast<int64_t>(league_id) * 32 + (letter ? letter - 'A' + 1 : 0));
    std::string path;
    if (set_marks)
    {
        make_page_print(*league, letter, kept.count, shown_rows, page_print);
        path = folder.get_path(name);
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = get_template("league_players_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name) : nullptr;
    if (!file && set_marks)
        remember_report_page(key, page_print, path, false);
    if (file)
    {
        std::string title = "Players List";
        if (letter)
            title.append(", Letter '").append(1, letter).append("'");
        page->set_escaped_value("TITLE", title.c_str());
        page->set_value(
            "LEAGUE_TITLE_BAR",
            make_league_title_bar(league, get_world_date_text(PLAYERS_DATE_FORM).c_str(), title.c_str())
                .c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        TEMPLATES_ENGINE* header = get_template("player_list_data_header.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* line = get_template("player_list_data_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* footer = get_template("player_list_data_footer.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* link = get_template("player_sub_menu_link.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* delimiter = get_template("player_sub_menu_delim.tpl", true, TEMPLATE_KIND_REPORT);

        const int32_t listed = kept.count;

        KWEL_STRING content("", 16384);
        PTRARRAY letters(26);
        add_letter_tabs(&letters);
        const std::string id = std::to_string(league_id);
        for (int32_t i = 0; i < letters.count; ++i)
        {
            const auto* tab = static_cast<const KWEL_STRING*>(letters.items[i]);
            if (tab == nullptr || link == nullptr)
                continue;
            if (i > 0 && delimiter)
            {
                delimiter->clear_values();
                content.append(delimiter->get_work_buffer());
            }
            std::string lower = tab->c_str();
            for (char& c : lower)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            link->clear_values();
            link->set_value("League_ID", id.c_str());
            link->set_value("Letter", tab->c_str());
            link->set_value("Letter_Lower", lower.c_str());
            content.append(link->get_work_buffer());
        }
        delete_strings(&letters);
        page->set_value("LETTERS", content.c_str());
        if (!letter)
        {
            const std::string sentence =
                "<br>Found " + std::to_string(listed) +
                " players. Click on a letter to show a list of players whose names start "
                "with that letter.<br><br>";
            page->set_value("CONTENT", sentence.c_str());
        }
        else
        {
            if (letter_list.count > SECOND_LETTER_ROW_ABOVE)
                page->set_value("LETTERS2", content.c_str());
            KWEL_STRING rows("", 16384);
            if (header)
            {
                header->clear_values();
                const char letter_string[2] = {letter, '\0'};
                header->set_value("LETTER", letter_string);
                rows.append(header->get_work_buffer());
            }
            bool first_kind = true;
            for (int32_t i = 0; line && i < letter_list.count; ++i)
            {
                if (set_marks)
                    set_row(line, shown_rows[static_cast<size_t>(i)]->values, first_kind);
                else
                    set_player_list_row(line, static_cast<PLAYER*>(letter_list.items[i]), first_kind);
                rows.append(line->get_work_buffer());
            }
            if (footer)
            {
                footer->clear_values();
                rows.append(footer->get_work_buffer());
            }
            page->set_value("CONTENT", rows.c_str());
        }
        bool written = page->write_buffer_to_target_file(file);
        written = page->close_target_file(file) && written;
        if (set_marks)
            remember_report_page(key, page_print, path, written);
    }
    finish_report_maker();
    return file_name;
}
