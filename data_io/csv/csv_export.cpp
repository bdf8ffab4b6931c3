// The CSV exchange files the game writes: the three statistics files, the four
// structure files and the roster file of a league.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>

#include "data_io/csv/csv_exchange_file.h"
#include "data_io/csv/player_exchange_columns.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/platform_poll.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/safe_file_name.h"

namespace
{
// One file being written: every write and the close are checked.
class EXPORT_FILE
{
  public:
    // The constructor cannot report a failed open, so callers ask is_open before they write and
    // return their own failure when it is false.
    EXPORT_FILE(const FOLDER& folder, const char* name) : file(folder.open_text_file(name, 1)) {}
    ~EXPORT_FILE() { close_text_file(file); }
    bool is_open() const { return file != nullptr; }
    void write(const std::string& line)
    {
        // The first failed write is remembered and stops later ones. Callers therefore need not
        // test each line; the result of close covers them all.
        if (file != nullptr && !failed && !file->write_text(line.c_str()))
            failed = true;
    }
    // True only when the file closed properly and no earlier write failed. A caller must use this
    // result before it reports success, as the destructor drops its own.
    bool close()
    {
        const bool closed = close_text_file(file);
        return closed && !failed;
    }

  private:
    TEXT_FILE* file;
    bool failed = false;
};

std::string path_of(const FOLDER& folder, const char* name) { return folder.get_path(name); }

std::string could_not_create(const FOLDER& folder, const char* name)
{
    return std::string("Could not create file:\n ") + path_of(folder, name);
}

std::string could_not_write(const FOLDER& folder, const char* name)
{
    return std::string("Could not write file:\n ") + path_of(folder, name);
}

// Comment lines hold names too: a line break in one must not start a data row.
std::string comment_text(const std::string& text)
{
    // Works on a copy with each break replaced by one blank, so CR LF becomes two blanks and the
    // length stays the same. Data fields do not need this, since append_csv_field puts a text with
    // line breaks between quotes.
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// Puts the comma after the value, not before it, so a row under construction always ends with one.
// The statistics and roster rows keep that last comma; the structure files pass the row through
// without_last_comma.
void add_number(std::string& line, int64_t value)
{
    append_csv_number(line, value);
    line += ',';
}

void add_text(std::string& line, const char* text)
{
    // A null or empty text adds nothing here, but the comma still follows, so the columns after it
    // keep their places.
    append_csv_field(line, text);
    line += ',';
}

// Gives a single blank for a negative id, an unknown league or a league without a name. As a field
// that blank is written between quotes, because append_csv_field quotes a text that begins or ends
// with a blank.
std::string league_name_or_blank(DATABASE& database, int32_t league_id)
{
    if (league_id < 0)
        return " ";
    const LEAGUE* league = database.get_league(league_id);
    if (league == nullptr || league->name.length() == 0)
        return " ";
    return league->name.c_str();
}

std::string date_text(const CALENDAR_DATE& date)
{
    // Month, day and year without leading zeros: the fourth of July 1990 becomes 7/4/1990.
    return std::to_string(date.get_month()) + "/" + std::to_string(date.get_day()) + "/" +
           std::to_string(date.get_year());
}

std::string city_name_or_blank(const DATABASE& database, int32_t city_id, int32_t nation_id)
{
    const CITY* city = database.find_city(city_id, nation_id);
    // An unknown city and a city with an empty name both give a blank, which ends up between
    // quotes in the row.
    return city != nullptr && city->name.length() > 0 ? city->name.c_str() : " ";
}

// Every player that is not deleted, retired players read in full first, sorted by name.
void collect_players_by_name(DATABASE& database, PTRARRAY* list)
{
    // The bar gets one step for each full thousand of players. With 3500 players that is 3 steps,
    // taken at i = 1000, 2000 and 3000.
    app_hooks().show_progress_bar(translate("Please wait..."), translate("Exporting Statistics"),
                                  database.players.count / 1000, false);
    for (int32_t i = 0; i < database.players.count; ++i)
    {
        if (i > 0 && i % 1000 == 0)
        {
            app_hooks().step_progress_bar();
            // Lets the platform run in between, once for each thousand players, as this loop may
            // take long when many records are read in.
            platform_poll();
        }
        auto* player = static_cast<PLAYER*>(database.players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        // Ids count from 1 while the array counts from 0, so the player at index i is asked for as
        // i + 1. The call is made for its effect and its result is not used; without it the record
        // loops of the exports could miss a retired player's seasons.
        database.get_player(i + 1); // reads a retired player's records when needed
        list->add(player);
    }
    app_hooks().close_progress_bar();
    // Sorted once here, so the three statistics files list the players in the same order.
    list->sort(compare_players_by_name, 0);
}

// Writes the teams as comment lines, which CSV_ROW_READER skips. For team 12 named Foxes in league
// 3 named East, id_first gives "//12 => Foxes (East => 3)", otherwise "//Foxes => 12 (East => 3)".
// All-star teams are left out.
void write_team_list(DATABASE& database, EXPORT_FILE& file, bool id_first)
{
    file.write("// List of Teams and their ID's plus league IDs :\n");
    for (int32_t t = 1; t <= database.teams.count; ++t)
    {
        const TEAM* team = database.get_team(t);
        if (team == nullptr || team->allstar_team != 0)
            continue;
        // Both names go through comment_text, since the rest of a name after a line break would be
        // read as a data row.
        const std::string name = comment_text(database.get_team_name(t, true).c_str());
        const std::string league = comment_text(league_name_or_blank(database, team->league_id));
        const std::string id = std::to_string(t);
        if (id_first)
            file.write("//" + id + " => " + name + " (" + league + " => " + std::to_string(team->league_id) + ")\n");
        else
            file.write("//" + name + " => " + id + " (" + league + " => " + std::to_string(team->league_id) + ")\n");
    }
}

// The columns text must bring its own leading "//" and its own line end. Without the slashes the
// reader would take the column names for a data row.
void write_format_lines(EXPORT_FILE& file, const char* columns)
{
    file.write("//\n//FILE FORMAT:\n");
    file.write(columns);
    file.write("//NOTE: Player names are purely cosmetical and will not be used when importing stats from this file!\n");
}

void begin_stats_row(std::string& line, const PLAYER& player, int16_t year, int32_t team_id)
{
    // The callers reuse one string for all rows, so it is emptied here. The five columns added
    // next are the same in all three statistics files; the callers append their own after them, in
    // the order of the column line they wrote.
    line.clear();
    add_number(line, player.id);
    add_text(line, player.get_last_name());
    add_text(line, player.get_first_name());
    add_number(line, year);
    add_number(line, team_id);
}

// Joins two whole numbers with a point: 6 and 2 give "6.2". The part after the point is a count of
// its own, not a decimal fraction.
std::string innings_text(int32_t ip, int32_t ipf) { return std::to_string(ip) + "." + std::to_string(ipf); }

// Batting vorp with one decimal, a leading "0" dropped (0.54 is ".5", -0.3 stays).
std::string batting_vorp_text(double vorp)
{
    char text[64];
    // A value that is not finite is written as 0, so no "nan" or "inf" gets into the file. The
    // zero is dropped by looking at the rounded text, not at the value: 0.97 becomes "1.0" and
    // stays whole, while 0 becomes ".0".
    std::snprintf(text, sizeof text, "%.*f", 1, std::isfinite(vorp) ? vorp : 0.0);
    return text[0] == '0' ? std::string(text + 1) : std::string(text);
}

std::string pitching_vorp_text(double vorp)
{
    // The fraction is cut off towards zero, not rounded: 12.9 gives "12" and -3.7 gives "-3".
    const double whole = std::isfinite(vorp) ? std::trunc(vorp) : 0.0;
    // Bounded before the cast, because converting a double outside the range of int32_t is
    // undefined behaviour.
    const double bounded = whole > 2147483647.0 ? 2147483647.0 : whole < -2147483647.0 ? -2147483647.0 : whole;
    return std::to_string(static_cast<int32_t>(bounded));
}

// Columns 1 to 78 of a player, with the given team id and team name in columns 2 and 3.
void add_player_columns(std::string& line, DATABASE& database, PLAYER& player, int32_t team_id,
                        const std::string& team_name)
{
    // The first nineteen columns are written one by one, and their order is the file format.
    // players.csv and the roster file share this method, so a change here has to be matched in
    // both of their column lines.
    add_number(line, player.id);
    add_number(line, team_id);
    add_text(line, team_name.c_str());
    add_text(line, player.get_last_name());
    add_text(line, player.get_first_name());
    add_text(line, player.get_nick_name());
    add_number(line, player.uniform_number);
    add_text(line, date_text(player.date_of_birth).c_str());
    add_number(line, player.nation_id);
    add_text(line, city_name_or_blank(database, player.city_of_birth_id, player.nation_id).c_str());
    add_number(line, player.height);
    add_number(line, player.weight);
    add_number(line, player.bats);
    add_number(line, player.throws);
    add_number(line, player.position);
    add_number(line, player.mlb_service_days);
    add_number(line, player.secondary_service_days);
    add_number(line, player.pro_service_years);
    add_number(line, player.options_used);
    int32_t count = 0;
    const PLAYER_EXCHANGE_COLUMN* columns = get_player_rating_columns(&count);
    // Each table entry reaches its rating either as a byte or as a word; when byte is null, word
    // is used. The order of the table is the order of the columns.
    for (int32_t i = 0; i < count; ++i)
        add_number(line, columns[i].byte != nullptr ? *columns[i].byte(player) : *columns[i].word(player));
}

// Takes the line by value, so the caller's string keeps its comma. Only one comma goes: a row
// ending in an empty field, "7,Foxes,,", becomes "7,Foxes," and keeps its third column.
std::string without_last_comma(std::string line)
{
    if (!line.empty() && line.back() == ',')
        line.pop_back();
    return line;
}
} // namespace

// Writes the batting, pitching and fielding files one after the other from a single sorted list.
// The first file that cannot be created or written ends the export with a message naming its path;
// files finished before it stay. The result is text for the user, and export_structure_csv also
// reads success from it.
KWEL_STRING DATABASE::export_stats_csv()
{
    if (game_folder == nullptr)
        return KWEL_STRING("ERROR!");
    const FOLDER& folder = *game_folder;
    // Filled before the first file is opened, so the retired players' records have been read when
    // the loops below go through them.
    PTRARRAY sorted(1000);
    collect_players_by_name(*this, &sorted);
    std::string line;

    {
        const char* name = "player_batting_stats.csv";
        EXPORT_FILE file(folder, name);
        if (!file.is_open())
            return KWEL_STRING(could_not_create(folder, name).c_str());
        write_team_list(*this, file, true);
        write_format_lines(file, "//Player ID, LastName,FirstName,Year, Team ID, g, gs, pa, ab, h, 2b, 3b, hr, rbi, r, "
                                 "sb, cs, bb, hp, k, sh, sf, gdp, ibb, ci, pitches seen, vorp,\n");
        for (int32_t p = 0; p < sorted.count; ++p)
        {
            const auto& player = *static_cast<PLAYER*>(sorted.items[p]);
            for (int32_t r = 0; r < player.yearly_batting_records.count; ++r)
            {
                const auto* b = static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[r]);
                // Only records with split_id 1 become rows; records with another split_id are
                // passed over, as in the pitching file.
                if (b == nullptr || b->split_id != 1)
                    continue;
                begin_stats_row(line, player, b->year, b->team_id);
                // The braces turn fields of different types into int64_t, as a list of this kind
                // needs one common type, and they refuse to compile if a field's type could lose
                // its value on the way. The order must follow the column line above.
                for (int64_t v : {int64_t{b->g}, int64_t{b->gs}, int64_t{b->pa}, int64_t{b->ab}, int64_t{b->h},
                                  int64_t{b->d}, int64_t{b->t}, int64_t{b->hr}, int64_t{b->rbi}, int64_t{b->r},
                                  int64_t{b->sb}, int64_t{b->cs}, int64_t{b->bb}, int64_t{b->hp}, int64_t{b->k},
                                  int64_t{b->sh}, int64_t{b->sf}, int64_t{b->gdp}, int64_t{b->ibb}, int64_t{b->ci},
                                  int64_t{b->pitches_seen}})
                    add_number(line, v);
                // Added as text because append_csv_number takes whole numbers only. With it a
                // batting row has 27 columns: 5 shared ones, 21 counts and this one.
                add_text(line, batting_vorp_text(b->vorp).c_str());
                file.write(line + "\n");
            }
        }
        // Checked before the next file is begun, so a failed write is reported with the name of
        // the file it happened in.
        if (!file.close())
            return KWEL_STRING(could_not_write(folder, name).c_str());
    }
    {
        const char* name = "player_pitching_stats.csv";
        EXPORT_FILE file(folder, name);
        if (!file.is_open())
            return KWEL_STRING(could_not_create(folder, name).c_str());
        // This list puts the name before the id, unlike the one in the batting file.
        write_team_list(*this, file, false);
        write_format_lines(file, "//Player ID, LastName,FirstName,year,team id,g,gs,w,l,s,ip,ha,r,er,bb,hp,k,bf,ab,1b,"
                                 "2b,3b,hr,tb,sh,sf,ci,iw,bk,wp,dp,qs,svopp,blownsv,reliefapp,cg,sho,holds,sb,cs,gb,"
                                 "fb,pitches,runsupport,vorp,\n");
        for (int32_t p = 0; p < sorted.count; ++p)
        {
            const auto& player = *static_cast<PLAYER*>(sorted.items[p]);
            for (int32_t r = 0; r < player.yearly_pitching_records.count; ++r)
            {
                const auto* s = static_cast<const BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[r]);
                if (s == nullptr || s->split_id != 1)
                    continue;
                begin_stats_row(line, player, s->year, s->team_id);
                for (int64_t v : {int64_t{s->g}, int64_t{s->gs}, int64_t{s->w}, int64_t{s->l}, int64_t{s->s}})
                    add_number(line, v);
                // The innings stand between two groups of numbers and are text, which is why the
                // counts are split over two loops here.
                add_text(line, innings_text(s->ip, s->ipf).c_str());
                for (int64_t v :
                     {int64_t{s->ha}, int64_t{s->r}, int64_t{s->er}, int64_t{s->bb}, int64_t{s->hp}, int64_t{s->k},
                      int64_t{s->bf}, int64_t{s->ab}, int64_t{s->sa}, int64_t{s->da}, int64_t{s->ta}, int64_t{s->hra},
                      int64_t{s->tb}, int64_t{s->sh}, int64_t{s->sf}, int64_t{s->ci}, int64_t{s->iw}, int64_t{s->bk},
                      int64_t{s->wp}, int64_t{s->dp}, int64_t{s->qs}, int64_t{s->svo}, int64_t{s->bs}, int64_t{s->ra},
                      int64_t{s->cg}, int64_t{s->sho}, int64_t{s->hld}, int64_t{s->sb}, int64_t{s->cs},
                      int64_t{s->gb}, int64_t{s->fb}, int64_t{s->pi}, int64_t{s->rs}})
                    add_number(line, v);
                // Written without a decimal, unlike the value in the last batting column.
                add_text(line, pitching_vorp_text(s->vorp).c_str());
                file.write(line + "\n");
            }
        }
        if (!file.close())
            return KWEL_STRING(could_not_write(folder, name).c_str());
    }
    {
        const char* name = "player_fielding_stats.csv";
        EXPORT_FILE file(folder, name);
        if (!file.is_open())
            return KWEL_STRING(could_not_create(folder, name).c_str());
        write_team_list(*this, file, false);
        write_format_lines(file, "//Player ID, LastName,FirstName,year,team id,position,g,gs,ip,tc,po,a,e,dp,tp,pb,"
                                 "sb attempts,cs,\n");
        for (int32_t p = 0; p < sorted.count; ++p)
        {
            const auto& player = *static_cast<PLAYER*>(sorted.items[p]);
            for (int32_t r = 0; r < player.yearly_fielding_records.count; ++r)
            {
                const auto* f = static_cast<const BASIC_FIELDING_STATS*>(player.yearly_fielding_records.items[r]);
                // Unlike the two files before, no split_id is looked at: each record that is
                // present becomes a row.
                if (f == nullptr)
                    continue;
                begin_stats_row(line, player, f->year, f->team_id);
                for (int64_t v : {int64_t{f->position}, int64_t{f->g}, int64_t{f->gs}})
                    add_number(line, v);
                add_text(line, innings_text(f->ip, f->ipf).c_str());
                // The order follows the headings, not the member names: sba stands under "sb
                // attempts" and rto under "cs".
                for (int64_t v : {int64_t{f->tc}, int64_t{f->po}, int64_t{f->a}, int64_t{f->e}, int64_t{f->dp},
                                  int64_t{f->tp}, int64_t{f->pb}, int64_t{f->sba}, int64_t{f->rto}})
                    add_number(line, v);
                file.write(line + "\n");
            }
        }
        if (!file.close())
            return KWEL_STRING(could_not_write(folder, name).c_str());
    }
    // The word COMPLETED must stay in this message, because export_structure_csv looks for it to
    // tell success from failure.
    return KWEL_STRING((std::string("Export COMPLETED to path:\n ") + folder.get_path()).c_str());
}

// Writes teams.csv, leagues.csv, players.csv and coaches.csv, then the three statistics files. The
// first failure ends it with false, and the files already written stay.
bool DATABASE::export_structure_csv()
{
    if (game_folder == nullptr || world == nullptr)
        return false;
    const FOLDER& folder = *game_folder;
    std::string line;
    {
        EXPORT_FILE file(folder, "teams.csv");
        if (!file.is_open())
            return false;
        // This column line has no leading slashes, so CSV_ROW_READER would return it as the first
        // data row. The same holds for the other three structure files.
        file.write("ID, team, league, level, parent_team\n");
        for (int32_t t = 1; t <= teams.count; ++t)
        {
            const TEAM* team = get_team(t);
            // Deleted teams and all-star teams get no row. The ID column still holds the team's
            // real number, so the numbers in the file may have gaps.
            if (team == nullptr || team->deleted != 0 || team->allstar_team != 0)
                continue;
            line.clear();
            add_number(line, t);
            add_text(line, get_team_name(t, true).c_str());
            add_text(line, league_name_or_blank(*this, team->league_id).c_str());
            add_text(line, get_league_level_string(static_cast<uint32_t>(team->level), true).c_str());
            add_text(line, get_team_name(team->parent_team_id, true).c_str());
            // The column line ends without a comma, so the row's last one is taken off to give
            // both the same number of columns.
            file.write(without_last_comma(line) + "\n");
        }
        if (!file.close())
            return false;
    }
    {
        EXPORT_FILE file(folder, "leagues.csv");
        if (!file.is_open())
            return false;
        file.write("ID, league, level, parent_league\n");
        // Goes through the world's own list, so the ID column comes from the league and not from
        // the loop index.
        for (int32_t i = 0; i < world->leagues.count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]);
            if (league == nullptr || league->deleted)
                continue;
            line.clear();
            add_number(line, league->league_id);
            add_text(line, league->name.c_str());
            add_text(line, get_league_level_string(league->league_level, true).c_str());
            add_text(line, league_name_or_blank(*this, league->parent_league_id).c_str());
            file.write(without_last_comma(line) + "\n");
        }
        if (!file.close())
            return false;
    }
    {
        EXPORT_FILE file(folder, "players.csv");
        if (!file.is_open())
            return false;
        file.write("Player ID, Team ID, Team Name, LastName, FirstName, NickName, UniformNumber, DOB, NationalityID, "
                   "CityName, Height (cm), Weight (kg), Bats, Throws, Position, ML Service, 40 man roster service, "
                   "pro years, options used, Contact vL, Gap vL, Power vL, Eye vL, Avoid K vL, BABIP vL, Contract Vr, "
                   "Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, Contact Pot, Gap Pot, Power Pot, Eye Pot, Ks Pot, BABIP "
                   "Pot, HBP, Batter type, speed, steal, running, sac bunt, bunt hit, Stuff vL, Move vL, Control vL, "
                   "Stuff vR, Movement vR, Control vR, Stuff Pot, Move Pot, Control Pot, HBP, WP, Balk, Endurance, "
                   "Hold, GB%, Velocity, Infield Range, Infield Error, Infield Arm, DP, CatcherAbil, Catcher Arm, OF "
                   "Range, OF Error, OF Arm, PExp, CExp, 1bExp, 2bExp, 3bExp, ssExp, LFExp, CFExp, RFExp, expected "
                   "level, expected ab, expected avg, expected 2b, expected 3b, expected hr, expected bb, expected k, "
                   "expected hbp, contract y1, contract y2, contract y3, contract y4, contract y5, contract y6, "
                   "contract y7, contract y8, contract y9, contract y10, extension y1, extension y2, extension y3, "
                   "extension y4, extension y5, extension y6, extension y7, extension y8, extension y9, extension "
                   "y10\n");
        for (int32_t i = 0; i < players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(players.items[i]);
            if (player == nullptr || player->is_deleted())
                continue;
            line.clear();
            // Here the row carries the player's team_id and that team's name, while the roster
            // file gives organization_id. The temporary name lives until the call has returned,
            // which is as long as it is needed.
            add_player_columns(line, *this, *player, player->team_id, get_team_name(player->team_id, true).c_str());
            for (int32_t z = 0; z < 9; ++z)
                add_text(line, "0");
            // The current contract comes first and the extension second, with ten yearly salaries
            // each. All twenty columns are written for every player, so rows keep the same length.
            for (const PLAYER_CONTRACT* contract : {&player->contract, &player->contract_extension})
                for (int32_t y = 0; y < 10; ++y)
                    add_number(line, contract->get_salary(y));
            file.write(without_last_comma(line) + "\n");
        }
        if (!file.close())
            return false;
    }
    {
        EXPORT_FILE file(folder, "coaches.csv");
        if (!file.is_open())
            return false;
        file.write("Coach ID, Team ID, Team Name, LastName, FirstName, NickName, DOB, NationalityID, CityName, Height, "
                   "Weight, Throws, Job, experience, handle_rookies, handle_veterans, heal_arms, heal_back, "
                   "heal_legs, heal_other, heal_rest, scout_preference, scout_major, scout_minor, scout_amateur, "
                   "scout_international, teach_fielding, teach_hitting, teach_pitching, contract salary, contract "
                   "years\n");
        for (int32_t i = 0; i < coaches.count; ++i)
        {
            const auto* coach = static_cast<const COACH*>(coaches.items[i]);
            if (coach == nullptr || coach->is_deleted())
                continue;
            line.clear();
            add_number(line, coach->id);
            add_number(line, coach->team_id);
            add_text(line, get_team_name(coach->team_id, true).c_str());
            add_text(line, coach->get_last_name());
            add_text(line, coach->get_first_name());
            add_text(line, coach->get_nick_name());
            add_text(line, date_text(coach->date_of_birth).c_str());
            add_number(line, coach->nation_id);
            add_text(line, city_name_or_blank(*this, coach->city_of_birth_id, coach->nation_id).c_str());
            // Two members stand under headings of another name: scout_amateur_preference under
            // "scout_preference" and position under "Job". The order has to follow the column line
            // written above.
            for (int64_t v :
                 {int64_t{coach->height}, int64_t{coach->weight}, int64_t{coach->throws}, int64_t{coach->position},
                  int64_t{coach->experience}, int64_t{coach->handle_rookies}, int64_t{coach->handle_veterans},
                  int64_t{coach->heal_arms}, int64_t{coach->heal_back}, int64_t{coach->heal_legs},
                  int64_t{coach->heal_other}, int64_t{coach->heal_rest}, int64_t{coach->scout_amateur_preference},
                  int64_t{coach->scout_major}, int64_t{coach->scout_minor}, int64_t{coach->scout_amateur},
                  int64_t{coach->scout_international}, int64_t{coach->teach_fielding}, int64_t{coach->teach_hitting},
                  int64_t{coach->teach_pitching}, int64_t{coach->contract_salary}, int64_t{coach->contract_years}})
                add_number(line, v);
            file.write(without_last_comma(line) + "\n");
        }
        if (!file.close())
            return false;
    }
    // The statistics export reports only through its text, so success is read from the word
    // COMPLETED. "ERROR!" does not contain it and gives false.
    return export_stats_csv().find("COMPLETED") >= 0;
}

// Writes one league's organizations and its free agents to a file named by the caller. The teams
// are gathered first, then listed as comments, then written with their players, so the file begins
// with an id list for the whole league.
KWEL_STRING DATABASE::export_rosters_csv(LEAGUE* league, const KWEL_STRING& file_name)
{
    if (game_folder == nullptr || league == nullptr)
        return KWEL_STRING("ERROR!");
    const FOLDER& folder = *game_folder;
    // A typed name never leaves the game folder.
    const KWEL_STRING safe = make_safe_file_name(file_name.c_str());
    EXPORT_FILE file(folder, safe.c_str());
    if (!file.is_open())
        return KWEL_STRING(could_not_create(folder, safe.c_str()).c_str());
    // Teams are reached through sub-leagues and divisions, so the file follows that order and a
    // team outside any division is not listed. Empty places on each level are skipped.
    PTRARRAY listed(100);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]))
            for (int32_t d = 0; d < sub->divisions.count; ++d)
                if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]))
                    for (int32_t t = 0; t < division->teams.count; ++t)
                        if (TEAM* team = get_team(division->get_team_id(t)))
                            listed.add(team);
    file.write("// List of Teams and their ID's:\n");
    for (int32_t i = 0; i < listed.count; ++i)
    {
        auto* team = static_cast<TEAM*>(listed.items[i]);
        // Has to run before the second loop over the teams, which reads the player_list this call
        // prepares.
        team->build_organization_player_list();
        file.write("//" + std::to_string(team->team_id) + " => ID of " +
                   comment_text(get_team_name(team->team_id, true).c_str()) + "\n");
    }
    file.write("//\n//FILE FORMAT:\n");
    file.write("//Player ID, Team ID, Team Name, LastName,FirstName,NickName,Uniformnumber, DOB, NationalityID, "
               "CityName, Height (cm),Weight (kilogramms),Bats ( 1 = right 2 = left 3 = switch), Throws, Position "
               "(1-9), ML Service, 40 man roster service, pro years,\toptions used,Contact vL, Gap vL,Power vL, Eye "
               "vL, Avoid K vL, BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, K's vR, BABIP vR, Contact Pot, Gap "
               "Pot, Power Pot, Eye Pot, K's Pot, BABIP Pot, HBP, Batter type ( 0 = normal 1 = pull 2 = spray), "
               "speed,\tsteal, running,\tsac bunt, bunt hit, Stuff vL, Move vL, Control vL, Stuff vR, Movement vR, "
               "Control vR, Stuff Pot, Move Pot, Control Pot,\tHBP, WP, Balk, Endurance, Hold,\tGB%, Velocity (1 - "
               "20), Infield Range, Infield Error, Infield Arm, DP, CatcherAbil,\tCatcher Arm, OF Range, OF "
               "Error,OF Arm,\tPExp, CExp, 1bExp,\t2bExp,\t3bExp, ssExp, LFExp, CFExp, RFExp,\n");
    file.write("//NOTE: Player and team names are purely cosmetical and will not be used when importing rosters from "
               "this file!\n");
    std::string line;
    for (int32_t i = 0; i < listed.count; ++i)
    {
        auto* team = static_cast<TEAM*>(listed.items[i]);
        // Copied into a string of its own, because the same name is used for the comment line and
        // for each player row of the team.
        const std::string team_name = get_team_name(team->team_id, true).c_str();
        // Only a heading for people: the reader skips it, and each row carries its team in columns
        // 2 and 3.
        file.write("// " + comment_text(team_name) + ", ID = " + std::to_string(team->team_id) + "\n");
        for (int32_t p = 0; p < team->player_list.count; ++p)
        {
            auto* player = static_cast<PLAYER*>(team->player_list.items[p]);
            if (player == nullptr)
                continue;
            line.clear();
            // The second column is the organization_id, even for a player whose own team_id is a
            // different one.
            add_player_columns(line, *this, *player, player->organization_id, team_name);
            // The trailing comma is kept, as in the statistics files, so a reader sees one more,
            // empty, field at the end of the row.
            file.write(line + "\n");
        }
    }
    PTRARRAY free_agents(100);
    league->get_eligible_free_agents(&free_agents);
    // Ordered by overall value, whereas the players of a team are written in the order of their
    // player_list.
    free_agents.sort(compare_players_by_overall_value, 0);
    file.write("// FREE AGENTS\n");
    for (int32_t p = 0; p < free_agents.count; ++p)
    {
        auto* player = static_cast<PLAYER*>(free_agents.items[p]);
        if (player == nullptr)
            continue;
        line.clear();
        // The blank stands in the place of the team name and is written between quotes, so the row
        // has as many columns as a team's row.
        add_player_columns(line, *this, *player, player->organization_id, " ");
        file.write(line + "\n");
    }
    const std::string path = path_of(folder, safe.c_str());
    // No write was tested on its own, so a failure anywhere in the file comes to light here and
    // replaces the success message.
    if (!file.close())
        return KWEL_STRING(("Could not write file:\n " + path).c_str());
    return KWEL_STRING(("Export COMPLETED to file:\n " + path).c_str());
}
