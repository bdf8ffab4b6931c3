// Makes the shipped sample of the historical database: the seasons 1926, 1927 and 1996
// to 1999 in the public databank's layout (its file names and header lines), with real
// clubs, codes, leagues, divisions and parks, and generated players. Nobody in it is a
// real player: names come from the program's own name generator, every figure is drawn
// with a fixed seed so that two runs write the same bytes. A club's season totals are
// the per-team-game rates of the era_stats.txt line of its season (the 1920s take the
// nearest line, 1975's) times its games, and its players' lines add up to them exactly.
//
// make_historical_sample <source data folder> <output folder> [--large]
//
// --large writes a folder of the databank's size for the benchmarks instead: 150 seasons
// (1871 to 2020) of 30 clubs, the sample's clubs of the 1990s and made-up ones, every
// season at the nearest era line's rates.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/major_world.h"
#include "model/people/person.h"
#include "model/players/player.h"

namespace
{
// One club over a run of years in which its codes, league, division and park stay the same; any
// change takes a second entry. Atlanta has one for 1996 and one for 1997 to 1999 because its park
// differs. The texts are plain pointers that the struct doesn't own, so they must outlive every
// table that holds them.
struct CLUB
{
    // Both years are included: a club plays when season >= first_year and season <= last_year.
    int first_year, last_year;
    const char* team;
    // Also the key under which a club's players are carried over. ML4 of 1997 and MIL of 1998 both
    // have MIL here, so the Milwaukee roster goes on through the change of code and league.
    const char* franchise;
    const char* league;
    const char* division; // "" before divisions
    const char* name;
    const char* park;
    const char* franchise_name;
};

// Real clubs of the seasons: databank codes, league, division, name and park.
constexpr CLUB CLUBS[] = {
    {1926, 1927, "NYA", "NYY", "AL", "", "New York Yankees", "Yankee Stadium I", "New York Yankees"},
    {1926, 1927, "PHA", "OAK", "AL", "", "Philadelphia Athletics", "Shibe Park", "Oakland Athletics"},
    {1926, 1927, "WS1", "MIN", "AL", "", "Washington Senators", "Griffith Stadium I", "Minnesota Twins"},
    {1926, 1927, "CHA", "CHW", "AL", "", "Chicago White Sox", "Comiskey Park", "Chicago White Sox"},
    {1926, 1927, "PIT", "PIT", "NL", "", "Pittsburgh Pirates", "Forbes Field", "Pittsburgh Pirates"},
    {1926, 1927, "SLN", "STL", "NL", "", "St. Louis Cardinals", "Sportsman's Park IV", "St. Louis Cardinals"},
    {1926, 1927, "NY1", "SFG", "NL", "", "New York Giants", "Polo Grounds IV", "San Francisco Giants"},
    {1926, 1927, "CHN", "CHC", "NL", "", "Chicago Cubs", "Wrigley Field", "Chicago Cubs"},
    {1996, 1999, "NYA", "NYY", "AL", "E", "New York Yankees", "Yankee Stadium II", "New York Yankees"},
    {1996, 1999, "BAL", "BAL", "AL", "E", "Baltimore Orioles", "Oriole Park at Camden Yards", "Baltimore Orioles"},
    {1996, 1999, "TOR", "TOR", "AL", "E", "Toronto Blue Jays", "Skydome", "Toronto Blue Jays"},
    {1998, 1999, "TBA", "TBD", "AL", "E", "Tampa Bay Devil Rays", "Tropicana Field", "Tampa Bay Rays"},
    {1996, 1999, "CLE", "CLE", "AL", "C", "Cleveland Indians", "Jacobs Field", "Cleveland Indians"},
    {1996, 1999, "CHA", "CHW", "AL", "C", "Chicago White Sox", "Comiskey Park II", "Chicago White Sox"},
    {1996, 1997, "ML4", "MIL", "AL", "C", "Milwaukee Brewers", "County Stadium", "Milwaukee Brewers"},
    {1996, 1999, "SEA", "SEA", "AL", "W", "Seattle Mariners", "Kingdome", "Seattle Mariners"},
    {1996, 1999, "TEX", "TEX", "AL", "W", "Texas Rangers", "The Ballpark at Arlington", "Texas Rangers"},
    {1996, 1996, "ATL", "ATL", "NL", "E", "Atlanta Braves", "Atlanta-Fulton County Stadium", "Atlanta Braves"},
    {1997, 1999, "ATL", "ATL", "NL", "E", "Atlanta Braves", "Turner Field", "Atlanta Braves"},
    {1996, 1999, "NYN", "NYM", "NL", "E", "New York Mets", "Shea Stadium", "New York Mets"},
    {1996, 1999, "HOU", "HOU", "NL", "C", "Houston Astros", "Astrodome", "Houston Astros"},
    {1996, 1999, "SLN", "STL", "NL", "C", "St. Louis Cardinals", "Busch Stadium II", "St. Louis Cardinals"},
    {1998, 1999, "MIL", "MIL", "NL", "C", "Milwaukee Brewers", "County Stadium", "Milwaukee Brewers"},
    {1996, 1999, "LAN", "LAD", "NL", "W", "Los Angeles Dodgers", "Dodger Stadium", "Los Angeles Dodgers"},
    {1996, 1999, "SFN", "SFG", "NL", "W", "San Francisco Giants", "3Com Park", "San Francisco Giants"},
    {1998, 1999, "ARI", "ARI", "NL", "W", "Arizona Diamondbacks", "Bank One Ballpark", "Arizona Diamondbacks"},
};
// Must ascend. A step of more than one year, as from 1927 to 1996, begins a new block with new
// players.
constexpr int SEASONS[] = {1926, 1927, 1996, 1997, 1998, 1999};
// Picked by draw(10) - 1, so a longer or shorter list needs that number changed too.
constexpr const char* BIRTH_CITIES[] = {"Chicago", "Los Angeles", "Houston", "Philadelphia", "Boston",
                                        "Detroit",  "St. Louis",   "Baltimore", "Atlanta",     "Seattle"};

// The counts of a season line per team game, from era_stats.txt.
struct RATES
{
    // read_rates fills these by position, not by name, so a field added or moved here has to be
    // added or moved in its list as well.
    double ab, h, d, t, hr, bb, hbp, so, r, sb, sh, sf, gidp, cs, e, outs, wp, bk, pb;
};

// Finds the first line whose first column is the year and divides its counts by column 19, the
// team games. Returns false, with *out untouched, when no line fits or the file can't be opened,
// since getline then fails at once.
bool read_rates(const std::filesystem::path& file, int year, RATES* out)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
    {
        // Cells are read by position. atof gives 0 for text that is no number, so a heading line
        // reads as year 0 and is passed over.
        std::vector<double> v;
        std::stringstream s(line);
        std::string cell;
        while (std::getline(s, cell, ','))
            v.push_back(std::atof(cell.c_str()));
        // Column 36 is the highest one read below, hence at least 37 cells; the games must be
        // above 0 because they are the divisor.
        if (v.size() < 37 || static_cast<int>(v[0]) != year || v[19] <= 0)
            continue;
        const double g = v[19];
        *out = {v[1] / g,  v[2] / g,  v[3] / g,  v[4] / g,  v[5] / g,  v[6] / g,  v[7] / g,
                v[8] / g,  v[9] / g,  v[10] / g, v[11] / g, v[12] / g, v[13] / g, v[14] / g,
                v[17] / g, v[24] / g, v[34] / g, v[35] / g, v[36] / g};
        return true;
    }
    return false;
}

// Position codes of a club's position players: C 1B 2B 3B SS, three outfielders, then
// bench: C, infield, OF.
constexpr const char* ROSTER_POSITIONS[] = {"C", "1B", "2B", "3B", "SS", "OF", "OF", "OF", "C", "SS", "OF", "1B"};
// Has to equal the length of ROSTER_POSITIONS. A new roster holds its batters at 0 to 11, the
// first eight of them regulars, and its pitchers at 12 to 21, the first five of them starters. The
// weights, awards and Hall of Fame lines all pick people by these places.
constexpr int BATTERS = 12;
constexpr int PITCHERS = 10;

// One generated player, later one line of People.csv. Elsewhere a player is known by his index in
// the people vector, which stays right while the vector grows; a pointer or reference to a row
// would not.
struct PERSON_ROW
{
    std::string id, first, last, bats, throws, country, city;
    int birth_year = 0, birth_month = 0, birth_day = 0, weight = 0, height = 0;
    std::string debut;
    bool pitcher = false;
    std::string position;
};

// One player's time with one club in one season. Stint 1 is his place on the roster, stint 2 marks
// the man who arrived in the midseason trade.
struct STINT
{
    int person;
    int stint;
    const CLUB* club;
};

// Takes the first n ASCII letters of the text in lower case, skipping everything else, and fills
// up with x so that the result always has n characters: "O'Neil" with 5 gives "oneil", "Li" gives
// "lixxx".
std::string lower_letters(const char* text, size_t n)
{
    std::string out;
    // Setting bit 0x20 turns an ASCII capital into its small letter and leaves a small letter as
    // it is.
    for (const char* c = text; *c != 0 && out.size() < n; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))
            out.push_back(static_cast<char>(*c | 0x20));
    while (out.size() < n)
        out.push_back('x');
    return out;
}

// Splits total over n parts by the weights, each part rounded and the last taking the
// rest, so that the parts add up exactly.
std::vector<long> share_out(long total, const std::vector<double>& weights)
{
    // Example: 10 over the weights 1, 1, 1 gives 3.33 each, rounded to 3 and 3, and the last part
    // takes the remaining 4.
    double sum = 0;
    for (double w : weights)
        sum += w;
    std::vector<long> parts(weights.size(), 0);
    long given = 0;
    for (size_t i = 0; i + 1 < weights.size(); ++i)
    {
        // With weights that sum to 0 nothing is divided: the earlier parts get 0 and the last one
        // the whole total.
        parts[i] = sum > 0 ? static_cast<long>(total * weights[i] / sum + 0.5) : 0;
        // Rounding up several times can hand out more than there is. 2 over four equal weights
        // rounds to 1, 1, 1; the cap makes the third part 0, where otherwise the last would come
        // out as -1.
        parts[i] = std::min(parts[i], total - given);
        given += parts[i];
    }
    if (!parts.empty())
        parts.back() = total - given;
    return parts;
}

// Prints the reason and returns 1, so that main can end with "return fail(...)" and pass a failing
// exit code to its caller.
int fail(const char* text)
{
    std::fprintf(stderr, "make_historical_sample: %s\n", text);
    return 1;
}

// The callers count on a result from 1 to n: an index is written draw(10) - 1, and a spread around
// zero draw(25) - 13. All draws come from one seeded sequence, so adding, dropping or moving a
// single call changes everything generated after it.
int draw(int n) { return get_random_number(n); }
} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // The switch counts only as the third and last argument; any other third argument ends in the
    // usage text.
    const bool large = argc == 4 && std::strcmp(argv[3], "--large") == 0;
    if (argc != 3 && !large)
        return fail("usage: make_historical_sample <source data folder> <output folder> [--large]");
    // A copy, because --large replaces the clubs. The table must be complete before the season
    // loop starts: from there on pointers to its elements are kept, and a push_back could move
    // them.
    std::vector<CLUB> club_table(std::begin(CLUBS), std::end(CLUBS));
    std::vector<int> season_list(std::begin(SEASONS), std::end(SEASONS));
    // A deque, since emplace_back at its end leaves the existing strings where they are. The clubs
    // keep c_str() pointers into them, which a growing vector could leave dangling, above all for
    // short texts stored inside the string object.
    std::deque<std::string> made_texts; // the made-up clubs' codes and names
    if (large)
    {
        // The 1990s clubs of the sample play every season, with made-up clubs to 30.
        club_table.clear();
        // Leaves 15 clubs, eight of the AL and seven of the NL. Of Atlanta's two entries only the
        // one that runs to 1999 passes, so no club comes in twice.
        for (const CLUB& club : CLUBS)
            if (club.first_year >= 1996 && club.last_year == 1999 && std::strcmp(club.team, "MIL") != 0)
                club_table.push_back({1871, 2020, club.team, club.franchise, club.league, club.division, club.name,
                                      club.park, club.franchise_name});
        const char* divisions[] = {"E", "C", "W"};
        // Adds X01 to X15. Odd numbers go to the AL and even ones to the NL, and n % 3 goes round
        // the divisions: X01 is AL C, X02 NL W, X03 AL E.
        for (int n = 1; club_table.size() < 30; ++n)
        {
            char code[16];
            std::snprintf(code, sizeof(code), "X%02d", n);
            const std::string& team = made_texts.emplace_back(code);
            const std::string& name = made_texts.emplace_back("Made Club " + std::to_string(n));
            const std::string& park = made_texts.emplace_back("Made Park " + std::to_string(n));
            // The team code doubles as the franchise code, which gives each made-up club a roster
            // of its own.
            club_table.push_back({1871, 2020, team.c_str(), team.c_str(), n % 2 == 1 ? "AL" : "NL", divisions[n % 3],
                                  name.c_str(), park.c_str(), name.c_str()});
        }
        season_list.clear();
        for (int y = 1871; y <= 2020; ++y)
            season_list.push_back(y);
    }
    // Made absolute at once, so that both paths keep their meaning should the current folder
    // change later on.
    const fs::path source = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    std::string problem;
    // An empty path means failure, with the reason left in problem.
    const fs::path work = major_world::prepare_work_folder("kwel_make_historical_sample", source, &problem);
    if (work.empty())
        return fail(problem.c_str());
    // Seeded here for the making of the blank game and once more after it, so that the first name
    // drawn doesn't depend on how many random numbers the blank game used up.
    seed_random_generator(1927);
    create_blank_game();
    if (db_new == nullptr)
        return fail("no blank game to draw names from");
    seed_random_generator(1927);

    std::vector<PERSON_ROW> people;
    // Every player id given out so far, over all seasons, so that no two people share one.
    std::set<std::string> ids;
    // Makes one player who debuts in the given season, appends him to people and returns his
    // index. It draws from the shared random sequence, so the order in which players are asked for
    // decides who they are.
    auto new_person = [&](int season, bool pitcher, const std::string& position)
    {
        PERSON person;
        db_new->assign_random_name(&person, 0, 0, false);
        PERSON_ROW row;
        row.first = person.get_first_name();
        row.last = person.get_last_name();
        // The tables are written without quoting, so a comma in a name would shift the columns
        // after it and a quote mark could upset a reader.
        for (std::string* text : {&row.first, &row.last})
            text->erase(std::remove_if(text->begin(), text->end(), [](char c) { return c == ',' || c == '"'; }),
                        text->end());
        // Five letters of the last name and two of the first: John Smith becomes smithjo01, and
        // the next player with the same stem smithjo02.
        const std::string stem = lower_letters(row.last.c_str(), 5) + lower_letters(row.first.c_str(), 2);
        for (int n = 1;; ++n)
        {
            char id[32];
            std::snprintf(id, sizeof(id), "%s%02d", stem.c_str(), n);
            // insert reports in second whether the id was new; if it was taken, the loop tries the
            // next number.
            if (ids.insert(id).second)
            {
                row.id = id;
                break;
            }
        }
        // 21 to 34 years in the debut season.
        const int age = 20 + draw(14);
        row.birth_year = season - age;
        row.birth_month = draw(12);
        // Stops at 28 so that the day exists in every month, February included.
        row.birth_day = draw(28);
        // Three of the twenty values mean a birthplace abroad, but two of them count only after
        // 1950; in the 1920s they fall through to USA.
        const int place = draw(20);
        row.country = season > 1950 && place == 1 ? "D.R." : season > 1950 && place == 2 ? "P.R." : place == 3 ? "CAN" : "USA";
        // The city is drawn for USA births alone, so a player born elsewhere uses up one random
        // number fewer.
        row.city = row.country == "USA" ? BIRTH_CITIES[draw(10) - 1] : "";
        // 69 to 78 inches, and below it 161 to 220 pounds.
        row.height = 68 + draw(10);
        row.weight = 160 + draw(60);
        // Of ten values six bat right, three left and one both ways.
        const int hand = draw(10);
        row.bats = hand <= 6 ? "R" : hand <= 9 ? "L" : "B";
        // Three in ten pitchers throw left. Of the others only first basemen and outfielders can,
        // one in five; for the remaining positions the && stops before the draw, and they throw
        // right.
        row.throws = pitcher ? (draw(10) <= 7 ? "R" : "L") : (position == "1B" || position == "OF") && draw(5) == 1 ? "L" : "R";
        // Room for any int the compiler can imagine: a year and a day of the month.
        char debut[32];
        // A day from 11 to 25 April, in the year-month-day form the People table takes.
        std::snprintf(debut, sizeof(debut), "%d-04-%02d", season, 10 + draw(15));
        row.debut = debut;
        row.pitcher = pitcher;
        // position may refer to a row of people itself, as it does when a rookie replaces a
        // player. It has to be copied before the push_back below, which can move the rows.
        row.position = position;
        people.push_back(row);
        return static_cast<int>(people.size()) - 1;
    };

    // The rosters: each club's players carried from season to season within a block,
    // one in five replaced by a rookie; one player a season changes clubs in midseason.
    std::map<std::string, std::vector<int>> roster; // by franchise
    // All tables grow in memory and reach the disk only after the last season, so a missing era
    // line ends the run before the old output folder is touched.
    std::ostringstream batting, pitching, fielding, fielding_of, fielding_of_split, teams, allstars, awards, series;
    // The sixteen columns after G stand in the same order as the totals array further down, which
    // is written out by index.
    batting << "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n";
    pitching << "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,HBP,BK,"
                "BFP,GF,R,SH,SF,GIDP\n";
    fielding << "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
    fielding_of << "playerID,yearID,stint,Glf,Gcf,Grf\n";
    fielding_of_split << "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
    teams << "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin,R,AB,H,2B,3B,HR,BB,SO,SB,"
             "CS,HBP,SF,RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,FP,name,park,attendance,BPF,PPF,teamIDBR,"
             "teamIDlahman45,teamIDretro\n";
    allstars << "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\n";
    awards << "playerID,awardID,yearID,lgID,tie,notes\n";
    series << "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n";

    // 0 stands for no season yet, so the first one doesn't count as a break.
    int previous_season = 0;
    for (const int season : season_list)
    {
        // A new block of seasons is another era: its clubs start with new players, so no
        // career runs from one block into the next.
        if (previous_season != 0 && season != previous_season + 1)
            roster.clear();
        previous_season = season;
        RATES rate{};
        // Seasons outside 1975 to 2019 take the nearest end: 1926 reads the line of 1975, and 2020
        // that of 2019.
        if (!read_rates(source / "database" / "era_stats.txt", std::clamp(season, 1975, 2019), &rate))
            return fail("era_stats.txt lacks a line the sample is made from");
        const int games = season < 1950 ? 154 : 162;
        // Kept in table order. The maps keyed by club pointer are only looked up, never walked,
        // because their order depends on memory addresses and would make the output differ between
        // runs.
        std::vector<const CLUB*> clubs;
        for (const CLUB& club : club_table)
            if (season >= club.first_year && season <= club.last_year)
                clubs.push_back(&club);
        // Players of the season by club, stints included.
        std::map<const CLUB*, std::vector<STINT>> lines;
        for (const CLUB* club : clubs)
        {
            // Creates an empty roster for a franchise met for the first time; after a new block
            // has cleared the map, every franchise is in that state again.
            std::vector<int>& r = roster[club->franchise];
            const bool fresh = r.empty();
            if (fresh)
            {
                // Batters go in before pitchers and in the order of ROSTER_POSITIONS, as the fixed
                // places used later require. A replacement takes over the place, position and role
                // of the man he follows, so the layout holds in later seasons too.
                for (int i = 0; i < BATTERS; ++i)
                    r.push_back(new_person(season, false, ROSTER_POSITIONS[i]));
                for (int i = 0; i < PITCHERS; ++i)
                    r.push_back(new_person(season, true, "P"));
            }
            else
                for (int& p : r)
                    if (draw(5) == 1)
                        p = new_person(season, people[static_cast<size_t>(p)].pitcher,
                                       people[static_cast<size_t>(p)].position);
            for (const int p : r)
                lines[club].push_back({p, 1, club});
        }
        // A midseason trade per league: a bench player of the first club ends the year
        // with the second.
        for (const char* league : {"AL", "NL"})
        {
            std::vector<const CLUB*> in_league;
            for (const CLUB* c : clubs)
                if (std::string(c->league) == league)
                    in_league.push_back(c);
            // With fewer than two clubs there is nobody to trade with, and no random number is
            // drawn.
            if (in_league.size() < 2)
                continue;
            const CLUB* from = in_league[static_cast<size_t>(draw(static_cast<int>(in_league.size())) - 1)];
            // The league's first club receives the player, unless it is the one giving him up;
            // then the second does.
            const CLUB* to = from == in_league[0] ? in_league[1] : in_league[0];
            // The last batter on the roster, a bench first baseman. Only this season's lines
            // change, not the roster, so he starts the next season with his first club again.
            const int traded = roster[from->franchise][static_cast<size_t>(BATTERS - 1)];
            // Appended behind the club's 22 roster lines, so the indexes the awards use still
            // point at the same places.
            lines[to].push_back({traded, 2, to});
        }

        // Wins: pairs of clubs of a league share 2 x games/2 between them.
        std::map<const CLUB*, int> wins;
        // Neighbours in the season's club list form a pair, and what one wins above half the other
        // wins below it.
        for (size_t i = 0; i < clubs.size(); i += 2)
        {
            // From -12 to 12. In 154 games an edge of 5 gives 82 and 72 wins, together 154.
            const int edge = draw(25) - 13;
            wins[clubs[i]] = games / 2 + edge;
            if (i + 1 < clubs.size())
                wins[clubs[i + 1]] = games / 2 - edge;
        }
        // The club with the most wins in each league. The comparison below is strict, so on a tie
        // the club that stands first in the table keeps the pennant.
        std::map<std::string, const CLUB*> pennant;
        std::map<std::string, int> best;
        for (const CLUB* club : clubs)
            if (wins[club] > best[club->league])
            {
                best[club->league] = wins[club];
                pennant[club->league] = club;
            }

        for (const CLUB* club : clubs)
        {
            const std::vector<STINT>& club_lines = lines[club];
            // The pointers lead into this season's lines, which are complete by now. Order is
            // kept: hitters are the twelve roster batters and then a traded man if there is one,
            // arms the five starters and then the relievers.
            std::vector<const STINT*> hitters, arms;
            for (const STINT& s : club_lines)
                (people[static_cast<size_t>(s.person)].pitcher ? arms : hitters).push_back(&s);
            // Turns a rate per team game into a whole season total, rounded to the nearest: 0.98 a
            // game over 162 games is 158.76, so 159.
            auto total = [games](double per_game) { return static_cast<long>(per_game * games + 0.5); };
            // Shares of playing time: 6 to 8 for a regular, 2 or 3 for a bench player and 0.6 for
            // a man who came in the trade.
            std::vector<double> weight;
            for (size_t i = 0; i < hitters.size(); ++i)
                weight.push_back(i < 8 ? 5.0 + draw(3) : hitters[i]->stint == 2 ? 0.6 : 1.0 + draw(2));
            const char* counts[] = {"AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"};
            // Order matters: it is that of the batting columns after G, and the club's row picks
            // its sums by these indexes, such as 0 for AB and 9 for BB. RBI are taken as 94
            // percent of the runs, intentional walks as 8 percent of the walks.
            const long totals[] = {total(rate.ab),   total(rate.r),  total(rate.h),    total(rate.d),
                                   total(rate.t),    total(rate.hr), total(rate.r * 0.94), total(rate.sb),
                                   total(rate.cs),   total(rate.bb), total(rate.so),   total(rate.bb * 0.08),
                                   total(rate.hbp),  total(rate.sh), total(rate.sf),   total(rate.gidp)};
            constexpr int COUNTS = 16;
            // Indexed by count and then by hitter. All counts use the same weights, so each man's
            // hits, walks and so on stay roughly in proportion to his at bats.
            std::vector<std::vector<long>> share(COUNTS);
            for (int c = 0; c < COUNTS; ++c)
                share[static_cast<size_t>(c)] = share_out(totals[c], weight);
            (void)counts;
            for (size_t i = 0; i < hitters.size(); ++i)
            {
                const PERSON_ROW& who = people[static_cast<size_t>(hitters[i]->person)];
                // In a season of 162 games a regular plays 142 to 161, a traded man 21 to 40 after
                // his move and a bench player 41 to 90.
                const int g = i < 8 ? games - draw(20) : hitters[i]->stint == 2 ? 20 + draw(20) : 40 + draw(50);
                batting << who.id << ',' << season << ',' << hitters[i]->stint << ',' << club->team << ','
                        << club->league << ',' << g;
                for (int c = 0; c < COUNTS; ++c)
                    batting << ',' << share[static_cast<size_t>(c)][i];
                batting << '\n';
                // The field: outfielders as "OF" with their split by field.
                const std::string& pos = who.position;
                const int po = pos == "1B" ? g * 8 : pos == "C" ? g * 6 : pos == "OF" ? g * 2 : g * 2;
                const int a = pos == "SS" ? g * 3 : pos == "2B" ? g * 3 : pos == "3B" ? g * 2 : pos == "C" ? g / 2 : g / 10;
                const int e = 1 + draw(15);
                const int dp = pos == "SS" || pos == "2B" ? g / 2 : pos == "1B" ? g : g / 20;
                // Outs in the field are left blank for the early seasons; later ones get 24 a game
                // less a drawn 1 to 50.
                const std::string outs = season > 1950 ? std::to_string(g * 24 - draw(50)) : std::string();
                fielding << who.id << ',' << season << ',' << hitters[i]->stint << ',' << club->team << ','
                         << club->league << ',' << pos << ',' << g << ',' << (i < 8 ? g - 2 : g / 2) << ',' << outs << ','
                         << po << ',' << a << ',' << e << ',' << dp << ',' << (pos == "C" ? std::to_string(draw(10)) : "")
                         << ",,,,\n";
                if (pos == "OF")
                {
                    // Right field takes what the other two leave, so the three add up to g. With
                    // 150 games and a draw of 4 they are 54, 50 and 46.
                    const int lf = g / 3 + draw(10), cf = g / 3, rf = g - lf - cf;
                    // The early seasons get one line per outfielder with three game counts, the
                    // later ones a full fielding line for each field he played; a season never
                    // appears in both tables.
                    if (season < 1950)
                        fielding_of << who.id << ',' << season << ',' << hitters[i]->stint << ',' << lf << ',' << cf
                                    << ',' << rf << '\n';
                    else
                        for (const auto& [field, n] : {std::pair<const char*, int>{"LF", lf}, {"CF", cf}, {"RF", rf}})
                            if (n > 0)
                                fielding_of_split << who.id << ',' << season << ',' << hitters[i]->stint << ','
                                                  << club->team << ',' << club->league << ',' << field << ',' << n
                                                  << ',' << n - 1 << ',' << n * 24 << ',' << n * 2 << ',' << n / 20
                                                  << ',' << draw(3) - 1 << ",0,,,,,\n";
                }
            }
            // The databank keeps a batting line of every pitcher too: the large folder has
            // them, empty, so that its batting file has the databank's size.
            if (large)
                for (const STINT* s : arms)
                    batting << people[static_cast<size_t>(s->person)].id << ',' << season << ',' << s->stint << ','
                            << club->team << ',' << club->league << ",30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
            // Pitching: five starters and five relievers share the club's innings.
            std::vector<double> pw;
            // A starter weighs 7 to 12 and a reliever 2.5 to 4.5; these weights divide nearly
            // everything the staff did.
            for (size_t i = 0; i < arms.size(); ++i)
                pw.push_back(i < 5 ? 6.0 + draw(6) : 1.5 + draw(3));
            const long outs = total(rate.outs);
            // What the pitchers allow comes from the same rates as what the hitters do, so over a
            // season both sides of the ledger match.
            const long ha = total(rate.h), hra = total(rate.hr), bba = total(rate.bb), soa = total(rate.so);
            const long hbp = total(rate.hbp), sh = total(rate.sh), sf = total(rate.sf), gidp = total(rate.gidp);
            // Runs allowed lie between 29 below and 30 above the season's rate, which lets clubs
            // differ. Nine tenths of them are earned, cut to a whole number: 755 gives 679.
            const long ra = total(rate.r) + draw(60) - 30, er = ra * 9 / 10;
            const long wp = total(rate.wp), bk = total(rate.bk);
            const long ibb = total(rate.bb * 0.08);
            const int w = wins[club], l = games - w;
            // Batters faced are put together from at bats, walks, hit batsmen, sacrifice hits and
            // sacrifice flies rather than taken from a rate.
            const long bfp = total(rate.ab) + bba + hbp + sh + sf;
            const std::vector<long> p_outs = share_out(outs, pw), p_ha = share_out(ha, pw), p_hra = share_out(hra, pw),
                                    p_bb = share_out(bba, pw), p_so = share_out(soa, pw), p_hbp = share_out(hbp, pw),
                                    p_sh = share_out(sh, pw), p_sf = share_out(sf, pw), p_dp = share_out(gidp, pw),
                                    p_r = share_out(ra, pw), p_er = share_out(er, pw), p_wp = share_out(wp, pw),
                                    p_bk = share_out(bk, pw), p_ibb = share_out(ibb, pw), p_bf = share_out(bfp, pw),
                                    p_w = share_out(w, pw), p_l = share_out(l, pw);
            std::vector<double> starts_weight;
            for (size_t i = 0; i < arms.size(); ++i)
                starts_weight.push_back(i < 5 ? 1.0 : 0.0);
            const std::vector<long> p_gs = share_out(games, starts_weight);
            // The first reliever weighs 6 against 1 for each of the other four: 40 saves split
            // into 24 and four times 4. Starters get none.
            std::vector<double> save_weight;
            for (size_t i = 0; i < arms.size(); ++i)
                save_weight.push_back(i == 5 ? 6.0 : i > 5 ? 1.0 : 0.0);
            // 7 to 12 for a club of the early seasons, 36 to 50 later.
            const long saves = season < 1950 ? 6 + draw(6) : 35 + draw(15);
            const std::vector<long> p_sv = share_out(saves, save_weight);
            // Summed over the staff in the loop, because the club's row states both and they are
            // made up pitcher by pitcher, not shared out from a total.
            long complete = 0, shutouts = 0;
            for (size_t i = 0; i < arms.size(); ++i)
            {
                const PERSON_ROW& who = people[static_cast<size_t>(arms[i]->person)];
                // Early starters finish half their starts, 31 giving 15; later ones finish 0 to 3.
                // One in five of these is a shutout, so 15 give 3 and fewer than five give none.
                const long cg = i < 5 ? (season < 1950 ? p_gs[i] / 2 : draw(4) - 1) : 0;
                const long sho = i < 5 ? cg / 5 : 0;
                complete += cg;
                shutouts += sho;
                // A starter appears in 0 to 3 games beyond his starts, a reliever in 31 to 60
                // games.
                const long g = i < 5 ? p_gs[i] + draw(4) - 1 : 30 + draw(30);
                const long gf = i < 5 ? 0 : g / 2;
                // Earned runs per 27 outs, which is nine innings: 70 runs in 630 outs make 3.00. A
                // pitcher without outs gets 0 instead of a division by zero.
                const double era = p_outs[i] > 0 ? p_er[i] * 27.0 / p_outs[i] : 0.0;
                char era_text[16];
                std::snprintf(era_text, sizeof(era_text), "%.2f", era);
                // The stint is written as 1 outright because only a batter is ever traded. The
                // opponents' batting average stays blank.
                pitching << who.id << ',' << season << ",1," << club->team << ',' << club->league << ',' << p_w[i]
                         << ',' << p_l[i] << ',' << g << ',' << p_gs[i] << ',' << cg << ',' << sho << ',' << p_sv[i]
                         << ',' << p_outs[i] << ',' << p_ha[i] << ',' << p_er[i] << ',' << p_hra[i] << ',' << p_bb[i]
                         << ',' << p_so[i] << ",," << era_text << ',' << p_ibb[i] << ',' << p_wp[i] << ',' << p_hbp[i]
                         << ',' << p_bk[i] << ',' << p_bf[i] << ',' << gf << ',' << p_r[i] << ',' << p_sh[i] << ','
                         << p_sf[i] << ',' << p_dp[i] << '\n';
                fielding << who.id << ',' << season << ",1," << club->team << ',' << club->league << ",P," << g << ','
                         << p_gs[i] << ',' << (season > 1950 ? std::to_string(p_outs[i]) : std::string()) << ','
                         << p_outs[i] / 40 << ',' << p_outs[i] / 12 << ',' << draw(3) - 1 << ',' << draw(3) - 1
                         << ",,,,,\n";
            }
            // The club's row: its batting is its hitters' sums, its pitching its arms'.
            long bat[COUNTS] = {};
            // Adds up what the hitters were given instead of reusing the totals, so the club's row
            // agrees with its batting lines by construction.
            for (int c = 0; c < COUNTS; ++c)
                for (long v : share[static_cast<size_t>(c)])
                    bat[c] += v;
            const long errors = total(rate.e);
            const double era = outs > 0 ? er * 27.0 / outs : 0.0;
            char era_text[16];
            std::snprintf(era_text, sizeof(era_text), "%.2f", era);
            const bool won_pennant = pennant[club->league] == club;
            // The AL champion wins in even years and the NL champion in odd ones. The SeriesPost
            // line below decides by the same rule, and the two must change together.
            const bool won_series = won_pennant && std::string(club->league) == (season % 2 == 0 ? "AL" : "NL");
            // The bat indexes follow the column order of this table, which puts runs before at
            // bats. The division winner's column stays blank for a club without a division, and
            // the wild card column for seasons before 1995.
            teams << season << ',' << club->league << ',' << club->team << ',' << club->franchise << ','
                  << club->division << ',' << (won_pennant ? 1 : 2 + draw(3)) << ',' << games << ',' << games / 2
                  << ',' << w << ',' << l << ',' << (club->division[0] != 0 ? (won_pennant ? "Y" : "N") : "") << ','
                  << (season >= 1995 ? "N" : "") << ',' << (won_pennant ? "Y" : "N") << ','
                  << (won_series ? "Y" : "N") << ',' << bat[1] << ',' << bat[0] << ',' << bat[2] << ',' << bat[3]
                  << ',' << bat[4] << ',' << bat[5] << ',' << bat[9] << ',' << bat[10] << ',' << bat[7] << ','
                  << bat[8] << ',' << bat[12] << ',' << bat[14] << ',' << ra << ',' << er << ',' << era_text << ','
                  << complete << ',' << shutouts << ',' << saves << ',' << outs << ',' << ha << ',' << hra << ','
                  << bba << ',' << soa << ',' << errors << ',' << total(rate.gidp) << ",0.98," << club->name << ','
                  << club->park << ',' << (season < 1950 ? 600000 : 2000000) + draw(1000) * 1000 << ','
                  << 95 + draw(10) << ',' << 95 + draw(10) << ',' << club->team << ',' << club->team << ','
                  << club->team << '\n';
            // Honours: the club's first hitter and first starter are all-stars.
            if (season >= 1933 || season < 1930)
                for (const STINT* s : {hitters[0], arms[0]})
                    allstars << people[static_cast<size_t>(s->person)].id << ',' << season << ",0,," << club->team
                             << ',' << club->league << ",1,\n";
        }
        // Awards of each league: its pennant winner's best hitter and starter.
        for (const char* league : {"AL", "NL"})
        {
            // A league without clubs has no entry; the lookup then adds a null one, which is
            // skipped.
            const CLUB* club = pennant[league];
            if (club == nullptr)
                continue;
            const std::vector<STINT>& club_lines = lines[club];
            awards << people[static_cast<size_t>(club_lines[0].person)].id << ",Most Valuable Player," << season << ','
                   << league << ",,\n";
            if (season >= 1956)
            {
                // Index BATTERS is the first line after the batters, the club's first starter.
                awards << people[static_cast<size_t>(club_lines[BATTERS].person)].id << ",Cy Young Award," << season
                       << ',' << league << ",,\n";
                // Place 4 is the shortstop and, below, place 5 the first of the outfielders; the
                // notes column has to name the position that stands there in ROSTER_POSITIONS.
                awards << people[static_cast<size_t>(club_lines[4].person)].id << ",Gold Glove," << season << ','
                       << league << ",,SS\n";
                awards << people[static_cast<size_t>(club_lines[5].person)].id << ",Gold Glove," << season << ','
                       << league << ",,OF\n";
            }
        }
        const CLUB* al = pennant["AL"];
        const CLUB* nl = pennant["NL"];
        if (al != nullptr && nl != nullptr)
        {
            const CLUB* winner = season % 2 == 0 ? al : nl;
            const CLUB* loser = winner == al ? nl : al;
            // The winner takes four games and the loser 0 to 3.
            series << season << ",WS," << winner->team << ',' << winner->league << ',' << loser->team << ','
                   << loser->league << ",4," << draw(4) - 1 << ",0\n";
        }
    }

    std::ostringstream master, hall, franchises;
    master << "playerID,birthYear,birthMonth,birthDay,birthCountry,birthState,birthCity,deathYear,deathMonth,deathDay,"
              "deathCountry,deathState,deathCity,nameFirst,nameLast,nameGiven,weight,height,bats,throws,debut,"
              "finalGame,retroID,bbrefID\n";
    // Includes players who have since been replaced, as their older season lines still refer to
    // them.
    for (const PERSON_ROW& p : people)
        master << p.id << ',' << p.birth_year << ',' << p.birth_month << ',' << p.birth_day << ',' << p.country
               << ",," << p.city << ",,,,,,," << p.first << ',' << p.last << ',' << p.first << ' ' << p.last << ','
               << p.weight << ',' << p.height << ',' << p.bats << ',' << p.throws << ',' << p.debut << ",,,"
               << p.id << '\n';
    hall << "playerID,yearID,votedBy,ballots,needed,votes,inducted,category,needed_note\n";
    // Two of the 1920s' first players went in, one was turned down.
    hall << people[0].id << ",1951,BBWAA,226,170,190,Y,Player,\n";
    // The first club of the first season is made first, so 0 is its catcher, 1 its first baseman
    // and 12 its first starter. The votes must fit the verdict: 201 reaches the 189 needed, while
    // the 40 of the next line doesn't.
    hall << people[12].id << ",1955,BBWAA,251,189,201,Y,Player,\n";
    hall << people[1].id << ",1955,BBWAA,251,189,40,N,Player,\n";
    franchises << "franchID,franchName,active,NAassoc\n";
    // A franchise can have several entries in the club table, such as NYY in both eras, but gets
    // one line here, with the name from its first entry.
    std::set<std::string> seen;
    for (const CLUB& club : club_table)
        if (seen.insert(club.franchise).second)
            franchises << club.franchise << ',' << club.franchise_name << ",Y,\n";

    std::error_code error;
    // Deletes the whole output folder with everything in it, so it should be one that holds
    // nothing but the sample. The calls that take an error code don't throw; a folder that
    // couldn't be made shows up when the first file fails to open.
    fs::remove_all(output, error);
    fs::create_directories(output, error);
    const std::pair<const char*, std::string> files[] = {
        {"People.csv", master.str()},         {"Batting.csv", batting.str()},
        {"Pitching.csv", pitching.str()},     {"Fielding.csv", fielding.str()},
        {"FieldingOF.csv", fielding_of.str()}, {"FieldingOFsplit.csv", fielding_of_split.str()},
        {"Teams.csv", teams.str()},           {"TeamsFranchises.csv", franchises.str()},
        {"AllstarFull.csv", allstars.str()},  {"AwardsPlayers.csv", awards.str()},
        {"HallOfFame.csv", hall.str()},       {"SeriesPost.csv", series.str()},
    };
    for (const auto& [name, text] : files)
    {
        // Binary mode keeps each line end a single newline character on Windows too, so the files
        // have the same bytes on every platform.
        std::ofstream out(output / name, std::ios::binary);
        out << text;
        if (!out.good())
            return fail("cannot write the sample");
    }
    reset_databases();
    // The error is ignored on purpose of the result: the sample is already written, and a work
    // folder that can't be removed doesn't make the run fail.
    fs::remove_all(work, error);
    return 0;
}
