/*
 * Checks the built-in column arrays for players, coaches and messages against hand-written tables.
 * Every player and coach array must hold the full catalogue in one fixed order; arrays of a kind
 * differ in which columns are visible and in some widths. Each table row is cut into cells by
 * split and compared with the array entry at the same index, while count_columns and shown_ids
 * walk an array up to its first entry with an empty name. Two tests also build a TABLE_VIEW from
 * the default team array to check the category counts and the first sort column.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gui/app/table_view.h"
#include "pages/list_columns/list_column_catalogue.h"

namespace list_column_catalogue_test
{
// The contract of the saved views: every player column as id|category|width|name|
// abbreviation|description in catalogue order. A renumbered, reused or dropped id, or
// a changed text, width or category, fails here.
const char* const player_catalogue[] = {
    "25|0|-30|Status Information|Inf|Status Information",
    "26|0|-30|Morale|Mor|Player Morale",
    "16|0|-40|Position|POS|Position",
    "17|0|-28|Role|RL|Role",
    "31|0|-24|Uniform Number|#|Uniform Number",
    "4|0|-150|Name||",
    "5|0|-110|Name (Short)|Name|",
    "1|0|4|First Name||",
    "2|0|4|Last Name||",
    "3|0|4|Nickname||",
    "19|0|4|Team|TM|Team",
    "20|0|-40|Team (Short)|TM|Team Abbreviation",
    "21|0|5|League|LG|League",
    "22|0|-40|League (Short)|LG|League Abbreviation",
    "23|0|4|League Level|Lev|League Level",
    "24|0|-40|League Level (Short)|Lev|League Level Abbreviation",
    "6|0|4|Date of Birth|DOB|Date of Birth",
    "7|0|-40|Age||Player Age",
    "8|0|4|City of Birth|COB|City of Birth",
    "9|0|4|Nationality|NAT|Nationality",
    "10|0|3|Height|HT|Height",
    "11|0|3|Weight|WT|Weight",
    "12|0|3|Bats|B|Bats",
    "14|0|-24|Bats (Short)|B|Bats (Short)",
    "13|0|3|Throws|T|Throws",
    "15|0|-24|Throws (Short)|T|Throws (Short)",
    "18|0|3|Experience|EXP|Experience",
    "27|0|3|National Popularity|Nat. Pop.|National Popularity",
    "28|0|3|Local Popularity|Loc. Pop.|Local Popularity",
    "29|0|2|Overall Rating|OVR|Overall Rating",
    "30|0|2|Potential Rating|POT|Overall Potential Rating",
    "32|0|2|Leader Ability|LEA|Leader Ability",
    "33|0|2|Loyalty|LOY|Loyalty",
    "34|0|2|Desire for Winner|WIN|Desrie for winning team",
    "35|0|2|Greed|GRE|Greed",
    "36|0|2|Work Ethic|WE|Work Ethic",
    "37|0|2|Intelligence|INT|Intelligence",
    "101|1|3|Contact|CON|Contact",
    "102|1|3|Gap Power|GAP|Gap Power",
    "103|1|3|Power|POW|Home Run Power",
    "104|1|3|Eye|EYE|Eye/Plate Discipline",
    "105|1|3|Avoid K's|K's|Avoid Strikeouts",
    "106|1|3|Contact vs. LHP|CON vL|Contact vs. left-handed Pitchers",
    "107|1|3|Gap vs. LHP|GAP vL|Gap Power vs. left-handed Pitchers",
    "108|1|3|Power vs. LHP|POW vL|Home Run Power vs. left-handed Pitchers",
    "109|1|3|Eye vs. LHP|EYE vL|Eye/Plate Discipline",
    "110|1|3|K's vs. LHP|K vL|Avoid Strikeouts vs. left-handed Pitchers",
    "111|1|3|Contact vs. RHP|CON vR|Contact vs. right-handed Pitchers",
    "112|1|3|Gap vs. RHP|GAP vR|Gap Power vs. right-handed Pitchers",
    "113|1|3|Power vs. RHP|POW vR|Home Run Power vs. right-handed Pitchers",
    "114|1|3|Eye vs. RHP|EYE vR|Eye/Plate Discipline",
    "115|1|3|K's vs. RHP|K vR|Avoid Strikeouts vs. right-handed Pitchers",
    "116|1|3|Contact Pot.|CON P|Contact Potential",
    "117|1|3|Gap Pot.|GAP P|Gap Power Potential",
    "118|1|3|Power Pot.|POW P|Home Run Power Potential",
    "119|1|3|Eye Pot.|EYE P|Eye/Plate Discipline",
    "120|1|3|K's Pot.|K P|Avoid Strikeouts Potential",
    "201|2|3|Stuff|STU|Pitcher's Stuff",
    "202|2|3|Movement|MOV|Movement of the Pitches",
    "203|2|3|Control|CON|Pitcher's Control",
    "204|2|3|Stuff vs. LHB|STU vL|Pitcher's Stuff vs. left-handed Batters",
    "205|2|3|Movement vs. LHB|MOV vL|Movement of the Pitches vs. left-handed Batters",
    "206|2|3|Control vs. LHB|CON vL|Pitcher's Control vs. left-handed Batters",
    "207|2|3|Stuff vs. RHB|STU vR|Pitcher's Stuff vs. right-handed Batters",
    "208|2|3|Movement vs. RHB|MOV vR|Movement of the Pitches vs. right-handed Batters",
    "209|2|3|Control vs. RHB|CON vR|Pitcher's Control vs. right-handed Batters",
    "210|2|3|Stuff Potential|STU P|Pitcher's Stuff Potential",
    "211|2|3|Movement Potential|MOV P|Movement of the Pitches Potential",
    "212|2|3|Control Potential|CON P|Pitcher's Control Potential",
    "213|2|4|Velocity|VELO|Pitching Velocity",
    "214|2|3|Endurance|END|Pitcher's Endurance",
    "216|2|3|Ground/Fly %|G/F|Groundball/Flyball Percentage",
    "217|2|3|Hold|HLD|Hold Runners/Prevent Steals",
    "301|3|3|Infield Range|IF RNG|Infield Defensive Range",
    "302|3|3|Infield Arm|IF ARM|Infield Arm",
    "303|3|3|Turn DP|TDP|Turn the Double-Play",
    "304|3|3|Infield Error|IF ERR|Ability to avoid Errors in the Infield",
    "305|3|3|Outfield Range|OF RNG|Outfield Defensive Range",
    "306|3|3|Outfield Arm|OF ARM|Outfield Arm",
    "307|3|3|Outfield Error|OF ERR|Ability to avoid Errors in the Outfield",
    "308|3|3|Catcher Arm|C ARM|Catcher Arm Strength and Throwing Accuracy",
    "309|3|3|Catcher Ability|C ABI|Catcher's Defensive Ability and Ability to handle Pitchers",
    "311|3|3|Fielding at Pitcher|P|Fielding Rating at the Pitcher Position",
    "312|3|3|Fielding at Catcher|C|Fielding Rating at the Catcher Position",
    "313|3|3|Fielding at First Base|1B|Fielding Rating at the First Base Position",
    "314|3|3|Fielding at Second Base|2B|Fielding Rating at the Second Base Position",
    "315|3|3|Fielding at Third Base|3B|Fielding Rating at the Third Base Position",
    "316|3|3|Fielding at Shortstop|SS|Fielding Rating at the Shortstop Position",
    "317|3|3|Fielding at Left Field|LF|Fielding Rating at the Left Field Position",
    "318|3|3|Fielding at Center Field|CF|Fielding Rating at the Center Field Position",
    "319|3|3|Fielding at Right Field|RF|Fielding Rating at the Right Field Position",
    "401|1|3|Speed|SPE|Running Speed",
    "402|1|3|Stealing|STE|Ability to successfully steal Bases",
    "403|1|3|Baserunning|RUN|Ability to run the Bases effectively",
    "501|4|3|G||Games Played",
    "502|4|3|GS||Games Started",
    "503|4|3|PA||Plate Apperances",
    "504|4|3|AB||At Bats",
    "505|4|3|H||Hits",
    "508|4|3|1B||Singles",
    "509|4|3|2B||Doubles",
    "510|4|3|3B||Triples",
    "511|4|3|HR||Home Runs",
    "514|4|3|RBI||Runs Batted In",
    "515|4|3|R||Runs Scored",
    "516|4|3|BB||Bases on Balls",
    "517|4|3|IBB||Intentional Bases on Balls",
    "518|4|3|HP||Hit by Pitch",
    "519|4|3|SH||Sacrifice Hits",
    "520|4|3|SF||Sacrifice Flies",
    "521|4|3|CI||Catchers Interference",
    "506|4|3|K||Strikeouts",
    "522|4|3|GDP||Grounded into Double-Plays",
    "524|4|3|EBH||Extra-Base Hits",
    "507|4|3|TB||Total Bases",
    "526|4|3|AVG||Batting Average",
    "527|4|3|OBP||On-Base Percentage",
    "528|4|3|SLG||Slugging Percentage",
    "529|4|3|RC||Runs Created",
    "530|4|3|RC/27||Runs Created per 27 Outs",
    "531|4|3|ISO||Isolated Power",
    "532|4|3|TAVG||Total Average",
    "533|4|3|OPS||On-Base plus Slugging Percentage",
    "536|4|3|VORP||Value over Replacement Player",
    "525|4|3|PI||Pitches Seen",
    "512|4|3|SB||Stolen Bases",
    "513|4|3|CS||Caught Stealing",
    "534|4|3|SB%||Stolen Base Percentage",
    "601|5|3|G||Games",
    "602|5|3|GS||Games Started",
    "603|5|3|W||Wins",
    "604|5|3|L||Losses",
    "605|5|3|WIN%||Winning Percentage",
    "606|5|3|SVO||Save Opportunities",
    "607|5|3|SV||Saves",
    "608|5|3|SV%||Save Percentage",
    "609|5|3|BS||Blown Saves",
    "610|5|3|BS%||Blown Save Percentage",
    "611|5|3|HLD||Holds",
    "612|5|5|IP||Innings Pitched",
    "613|5|3|BF||Batter Faced",
    "614|5|3|AB||At Bats against",
    "615|5|3|HA||Hits against",
    "616|5|3|1B||Singles against",
    "617|5|3|2B||Doubles against",
    "618|5|3|3B||Triples against",
    "619|5|3|HR||Home Runs against",
    "620|5|3|TB||Total Bases against",
    "622|5|3|R||Runs given up",
    "623|5|3|ER||Earned Runs given up",
    "624|5|3|BB||Bases on Balls",
    "626|5|3|IBB||Intentional Bases on Balls",
    "625|5|3|K||Strikeouts",
    "627|5|3|HP||Hit Batsmen",
    "628|5|3|SH||Sacrifice Hits against",
    "629|5|3|SF||Sacrifice Flies against",
    "630|5|3|WP||Wild Pitches",
    "631|5|3|BK||Balks",
    "632|5|3|CI||Catchers Interference",
    "633|5|3|DP||Double Plays induced",
    "634|5|3|ERA||Earned Run Average",
    "637|5|3|AVG||Opponents Batting Average",
    "638|5|3|OBP||Opponents On-Base Percentage",
    "639|5|3|SLG||Opponents Slugging Percentage",
    "640|5|3|OPS||Opponents On-Base plus Slugging Percentage",
    "641|5|3|BABIP||Batting AVG on Balls in Play",
    "642|5|3|WHIP||Walks + Hits per Innings Pitched",
    "644|5|3|RA/9||Runners allowed per 9 Innings",
    "645|5|3|HR/9||Home Runs per 9 Innings",
    "646|5|3|H/9||Hits per 9 Innings",
    "647|5|3|BB/9||Bases on Balls per 9 Innings",
    "648|5|3|K/9||Strikeouts per 9 Innings",
    "643|5|3|K/BB||Strikeouts / Bases on Balls Ratio",
    "649|5|3|ERC||Components Earned Run Average",
    "651|5|3|VORP||Value over Replacement Player",
    "652|5|3|RA||Relief Appearances",
    "653|5|3|GF||Games finished",
    "654|5|3|GF%||Games finished Percentage",
    "655|5|3|QS||Quality Starts",
    "656|5|3|QS%||Quality Starts Percentage",
    "657|5|3|CG||Complete Games",
    "658|5|3|CG%||Complete Games Percentage",
    "659|5|3|SHO||Shutouts",
    "660|5|3|PPG||Pitches per Game",
    "661|5|3|RS||Run Support",
    "662|5|3|RSG||Run Support per Start",
    "663|5|3|PI||Pitches Thrown",
    "664|5|3|GB||Groundballs",
    "665|5|3|FB||Flyballs",
    "666|5|3|G/F||Groundballs/Flyballs Percentage",
    "667|5|3|SB||Stolen Bases againts",
    "668|5|3|CS||Runners caught stealing",
    "701|6|3|G||Games",
    "702|6|3|GS||Games Started",
    "703|6|3|TC||Total Chances",
    "704|6|3|A||Assists",
    "705|6|3|PO||Putouts",
    "706|6|3|E||Errors",
    "707|6|3|DP||Double Plays",
    "708|6|3|TP||Triple Plays",
    "709|6|3|PCT||Fielding Percentage",
    "710|6|3|RNG||Range Factor",
    "711|6|3|SBA||Stolen Bases against",
    "712|6|3|RTO||Runners thrown out",
    "713|6|3|RTO%||Runners thrown out Percentage",
    "714|6|3|IP||Inning played",
    "715|6|3|PB||Passed Balls",
    "716|6|3|ER||Catcher Earned Runs",
    "717|6|3|CERA||Catchers Earned Runs Average",
    "801|7|4|Salary|SLR|Current salary",
    "802|7|3|Years left|YL|Years left on contract",
    "803|7|4|Contract Value|CV|Total contract value",
    "804|7|3|Total Years|TY|Total number of years",
    "805|7|4|Extension Value|ECV|Extension total value",
    "806|7|3|Extension Years|ETY|Extension total years",
    "807|7|3|ML Yrs|MLY|Years on major league roster",
    "808|7|3|ML Days|MLD|Days on major league roster",
    "810|7|3|Sec Yrs|SECY|Years on Secondary Roster",
    "809|7|3|Sec Days|SECD|Days on Secondary Roster",
    "811|7|3|Pro Yrs|PROY|Pro Years",
    "812|7|3|Opt used|OPTU|Options used",
};

// Coach columns: id|category|width|width in one team's staff list|texts.
const char* const coach_catalogue[] = {
    "1001|0|4|4|Position|Job|Position",
    "1002|0|-28|-40|Position (Short)|Job|Position (Short)",
    "1004|0|-150|-150|Name||",
    "1003|0|-110|-110|Name (Short)|Name|",
    "1007|0|4|4|First Name||",
    "1006|0|4|4|Last Name||",
    "1005|0|4|4|Nickname||",
    "1012|0|4|4|Team|TM|Team",
    "1013|0|-40|-40|Team (Short)|TM|Team Abbreviation",
    "1014|0|5|5|League|LG|League",
    "1015|0|-60|-60|League (Short)|LG|League Abbreviation",
    "1016|0|4|4|League Level|Lev|League Level",
    "1017|0|-40|-40|League Level (Short)|Lev|League Level Abbreviation",
    "1008|0|4|4|Date of Birth|DOB|Date of Birth",
    "1009|0|-40|-40|Age||Coach Age",
    "1010|0|4|4|City of Birth|COB|City of Birth",
    "1011|0|4|-80|Nationality|NAT|Nationality",
    "1101|0|3|-40|Experience|EXP|Experience",
    "1201|1|4|4|Scout Majors|S MAJ|Scout Majors",
    "1202|1|4|4|Scout Minors|S MIN|Scout Minors",
    "1203|1|4|4|Scout International|S INT|Scout International",
    "1204|1|4|4|Scout Amateurs|S AMA|Scout Amateurs",
    "1205|1|6|6|Amateur Preference|AMA PR|Amateur Preference",
    "1301|2|4|4|Teach Hitting|T HI|Teach Hitting",
    "1302|2|4|4|Teach Pitching|T PI|Teach Pitching",
    "1303|2|4|4|Teach Fielding|T FI|Teach Fielding",
    "1304|2|4|4|Handle Veterans|H VET|Handle Veterans",
    "1305|2|4|4|Handle Rookies|H ROO|Handle Rookies",
    "1306|2|4|4|Handle Players|H PLA|Handle Players",
    "1401|3|4|4|Heal Legs||Heal Legs",
    "1402|3|4|4|Heal Arms||Heal Arms",
    "1403|3|4|4|Heal Back||Heal Back",
    "1404|3|4|4|Heal Other||Heal Other",
    "1405|3|4|4|Fatigue Recovery||Fatigue Recovery",
};

// Cuts a catalogue row at each '|' and returns at least six cells, so the player tests can read
// cells[0] to cells[5] without checking the size. Empty cells in the middle are kept:
// "7|0|-40|Age||Player Age" gives an empty cells[4].
std::vector<std::string> split(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|'))
        cells.push_back(cell);
    // getline yields nothing after a final '|', so trailing empty texts have to be added back.
    // "4|0|-150|Name||" reads as 4, 0, -150, Name and one empty cell; the sixth comes from this
    // loop. Coach rows have seven fields but are padded only to six: row 1004 ends with six cells,
    // so cells[6] does not exist for every coach row.
    while (cells.size() < 6)
        cells.push_back("");
    return cells;
}

// Returns the number of entries before the one with an empty name. The array must contain such an
// entry, because nothing else stops the walk.
int32_t count_columns(const TABLE_VIEW_COLUMN* array)
{
    int32_t n = 0;
    // The end test uses the name and not the id, since a real column may have id 0, as the first
    // message column does.
    while (!array[n].name.empty())
        ++n;
    return n;
}

// Collects the ids of the visible columns in array order. Callers compare the result with a
// vector, so a column that is visible but stands in a different place fails just like a missing
// one.
std::vector<int32_t> shown_ids(const TABLE_VIEW_COLUMN* array)
{
    std::vector<int32_t> ids;
    // Hidden columns are skipped but do not end the walk; only the empty name does.
    for (int32_t i = 0; !array[i].name.empty(); ++i)
        if (array[i].visible != 0)
            ids.push_back(array[i].id);
    return ids;
}

// Expected state of one player array. Only the differences from player_catalogue are stored, so a
// change to a shared text or category is made in the catalogue once and not per array.
struct PLAYER_ARRAY
{
    const char* name;
    // Kept as a function pointer, so the array is fetched when a test runs and not while this
    // table is built.
    const TABLE_VIEW_COLUMN* (*columns)();
    // Ids of the visible columns, written in catalogue order because they are compared element by
    // element with shown_ids.
    std::vector<int32_t> shown;
    std::vector<std::pair<int32_t, int32_t>> widths; // ids whose width differs from the catalogue
};

// Returns the expectations for the fifteen player arrays. An array that gets no entry here is not
// compared with the catalogue by the test that loops over this list.
const std::vector<PLAYER_ARRAY>& player_arrays()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers. A width entry applies to hidden columns too: the default league array
    // expects -44 for id 20 although only 19, 22 and 24 of its neighbours are shown.
    static const std::vector<PLAYER_ARRAY> arrays = {
        {"default team", &player_columns_default_team, {25, 26, 16, 31, 4, 7, 9, 10, 11, 12, 13, 29, 30}, {}},
        {"default league",
         &player_columns_default_league,
         {25, 16, 31, 4, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30},
         {{20, -44}, {22, -44}, {24, -44}}},
        {"financial info",
         &player_columns_financial_info,
         {25, 26, 16, 31, 4, 7, 801, 802, 803, 804, 805, 806},
         {{801, 3}, {803, 3}, {805, 3}}},
        {"popularity info", &player_columns_popularity_info, {25, 16, 31, 4, 7, 27, 28, 29, 30}, {}},
        {"batting ratings",
         &player_columns_batting_ratings,
         {25, 16, 31, 4, 14, 15, 29, 101, 102, 103, 104, 105, 106, 108, 111, 113, 401, 402},
         {}},
        {"batting potential",
         &player_columns_batting_potential,
         {25, 16, 31, 4, 7, 14, 15, 30, 116, 117, 118, 119, 120, 401, 402, 403},
         {}},
        {"pitching ratings",
         &player_columns_pitching_ratings,
         {25, 16, 31, 4, 14, 15, 29, 201, 202, 203, 204, 207, 213, 214, 216, 217},
         {}},
        {"pitching potential",
         &player_columns_pitching_potential,
         {25, 16, 31, 4, 7, 14, 15, 30, 210, 211, 212, 213, 214, 217},
         {}},
        {"fielding ratings",
         &player_columns_fielding_ratings,
         {25, 16, 31, 4, 14, 15, 301, 302, 303, 304, 305, 306, 307, 308, 309},
         {}},
        {"position ratings",
         &player_columns_position_ratings,
         {25, 16, 31, 4, 14, 15, 311, 312, 313, 314, 315, 316, 317, 318, 319},
         {}},
        // Catalogue order, not id order: K (506) after BB (516).
        {"batting stats 1",
         &player_columns_batting_stats_1,
         {25,  16,  31,  4,   14,  15,  501, 504, 505, 509, 510,
          511, 514, 515, 516, 506, 526, 527, 528, 533, 512, 513},
         {}},
        {"batting stats 2",
         &player_columns_batting_stats_2,
         {25, 16, 31, 4, 14, 15, 502, 516, 517, 518, 519, 520, 524, 507, 529, 530, 531, 532, 533, 536},
         {}},
        {"pitching stats 1",
         &player_columns_pitching_stats_1,
         {25,  16,  31,  4,   14,  15,  601, 602, 603, 604, 607,
          612, 615, 619, 622, 623, 624, 625, 634, 637, 657, 659},
         {}},
        {"pitching stats 2",
         &player_columns_pitching_stats_2,
         {25, 16, 31, 4, 14, 15, 611, 640, 642, 644, 645, 646, 647, 648, 643, 649, 651, 655, 656, 666},
         {}},
        {"fielding stats",
         &player_columns_fielding_stats,
         {25,  16,  31,  4,   14,  15,  701, 702, 703, 704, 705, 706,
          707, 708, 709, 710, 711, 712, 713, 714, 715, 716, 717},
         {}},
    };
    return arrays;
}

// Walks every array in step with player_catalogue and compares entry i with row i. Since the
// position counts, inserting a column in the middle of an array shifts all later rows and reports
// each of them until the catalogue gets the same row in the same place.
TEST(ListColumnCatalogue, EveryPlayerArrayIsTheCheckedInCatalogue)
{
    // Must stop the test on failure: the loop below indexes player_catalogue up to
    // PLAYER_COLUMN_COUNT, and a shorter table would be read past its end.
    ASSERT_EQ(std::size(player_catalogue), static_cast<size_t>(PLAYER_COLUMN_COUNT));
    // Gathers the ids parsed from the catalogue rows. Every array adds the same ones again, which
    // leaves the set unchanged, so its final size is the number of different ids.
    std::set<int32_t> ids;
    for (const auto& array : player_arrays())
    {
        // Adds the array's name to each failure below, which would otherwise show only an id or
        // index that is shared by all the arrays.
        SCOPED_TRACE(array.name);
        const TABLE_VIEW_COLUMN* columns = array.columns();
        // ASSERT rather than EXPECT, because columns[i] is read for the full count. An array that
        // ends early would otherwise be read beyond its terminating entry.
        ASSERT_EQ(count_columns(columns), PLAYER_COLUMN_COUNT);
        for (int32_t i = 0; i < PLAYER_COLUMN_COUNT; ++i)
        {
            const std::vector<std::string> cells = split(player_catalogue[i]);
            const TABLE_VIEW_COLUMN& column = columns[i];
            // The id from the catalogue row is the reference. It, and not column.id, selects the
            // width override and the sort expectations below, so a wrong id in the array cannot
            // change what is expected of that row.
            const int32_t id = std::atoi(cells[0].c_str());
            ids.insert(id);
            int32_t width = std::atoi(cells[2].c_str());
            // Replaces the catalogue width where this array has its own. For "financial info", id
            // 801 starts with 4 from the catalogue and the pair {801, 3} turns the expectation
            // into 3; for "default team" the list is empty and 4 stays.
            for (const auto& change : array.widths)
                if (change.first == id)
                    width = change.second;
            // Streams the index instead of the id, as the ids are what disagree here and the index
            // leads to the row.
            EXPECT_EQ(column.id, id) << i;
            EXPECT_EQ(column.category, std::atoi(cells[1].c_str())) << id;
            EXPECT_EQ(column.width, width) << id;
            // The texts are compared character by character, including case and spelling, so a
            // wording change has to be made in the array and in the catalogue together.
            EXPECT_EQ(column.name, cells[3]) << id;
            EXPECT_EQ(column.abbreviation, cells[4]) << id;
            EXPECT_EQ(column.description, cells[5]) << id;
            EXPECT_EQ(column.flags, 0) << id;
            EXPECT_EQ(column.position, -1) << id;
            // Position (16), Uniform Number (31) and Name (Short) (5) carry sort priority 0 in
            // every array, whether they are shown or not. All other columns expect -1, and only 16
            // is expected to be reversed.
            const bool key = id == 16 || id == 31 || id == 5;
            EXPECT_EQ(column.sort_priority, key ? 0 : -1) << id;
            EXPECT_EQ(column.sort_reversed, id == 16 ? 1 : 0) << id;
        }
        // Compares the order as well as the content. In "pitching stats 2", for example, 643 has
        // to follow 648, because that is where the catalogue puts it.
        EXPECT_EQ(shown_ids(columns), array.shown);
        // The entry right after the last column is the terminator that count_columns and shown_ids
        // depend on.
        EXPECT_TRUE(columns[PLAYER_COLUMN_COUNT].name.empty());
    }
    // Two rows with the same id would pass the comparisons above if the arrays repeated it as
    // well; here they would leave the set one short of PLAYER_COLUMN_COUNT.
    EXPECT_EQ(ids.size(), static_cast<size_t>(PLAYER_COLUMN_COUNT)) << "an id is used twice";
}

// Counts the columns of each category through a TABLE_VIEW instead of the raw array. The index
// into expected is the category number, and the eight values add up to 221, the number of rows in
// player_catalogue. A new column therefore needs its category's value raised along with a new
// catalogue row.
TEST(ListColumnCatalogue, ColumnCountsPerCategory)
{
    // Fielding statistics stand together in their own tab, 701 to 703 included.
    const int32_t expected[8] = {37, 23, 16, 18, 34, 64, 17, 12};
    TABLE_VIEW view("Default", player_columns_default_team(), 1, player_column_categories());
    // Hidden columns count too: the default team array shows only 13 columns, yet category 0 alone
    // is expected to have 37.
    for (int16_t category = 0; category < 8; ++category)
        EXPECT_EQ(view.count_category_columns(category), expected[category]) << category;
    EXPECT_EQ(view.find_column(701)->category, 6);
    // The category does not follow from the id or from the neighbouring rows. Speed (401) stands
    // after the category 3 columns but belongs to category 1 with the batting ratings, which is
    // why that category has 23 columns: 101 to 120 and 401 to 403.
    EXPECT_EQ(view.find_column(401)->category, 1);
    // An empty abbreviation has to remain empty inside a view and not be filled in from the name.
    EXPECT_EQ(view.find_column(4)->abbreviation, "");
}

// Checks, for each list type, how many preset views are offered and which come first and last. The
// names between the two ends are not compared, but the array of every preset is checked for its
// full length.
TEST(ListColumnCatalogue, PresetSetsPerListType)
{
    // Types without presets have a count of 0 and null names. The nulls are never compared,
    // because the name checks run only for a positive count.
    const struct
    {
        int32_t type;
        int32_t count;
        const char* first;
        const char* last;
    } rows[] = {{1, 13, "Batting Ratings", "Popularity Info"},
                {3, 13, "Batting Ratings", "Popularity Info"},
                {4, 13, "Batting Ratings", "Popularity Info"},
                {6, 13, "Batting Ratings", "Popularity Info"},
                {9, 13, "Batting Ratings", "Popularity Info"},
                {7, 6, "Batting Ratings", "Position Ratings"},
                {8, 6, "Batting Ratings", "Position Ratings"},
                {10, 5, "Batting Stats 1", "Fielding Stats"},
                {2, 0, nullptr, nullptr},
                {11, 0, nullptr, nullptr}};
    for (const auto& row : rows)
    {
        // Starts at -1, a value no row expects, so a call that leaves the count unwritten fails
        // even for the types that expect 0.
        int32_t count = -1;
        const PLAYER_PRESET_VIEW* views = get_player_preset_views(row.type, &count);
        // Stops the test on a wrong count, since count is used below as the bound for indexing
        // views.
        ASSERT_EQ(count, row.count) << row.type;
        if (count > 0)
        {
            // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
            // addresses.
            EXPECT_STREQ(views[0].name, row.first);
            EXPECT_STREQ(views[count - 1].name, row.last);
            // A preset needs all the columns and not just its visible ones, so each array must
            // have the full PLAYER_COLUMN_COUNT entries.
            for (int32_t i = 0; i < count; ++i)
                EXPECT_EQ(count_columns(views[i].columns()), PLAYER_COLUMN_COUNT);
        }
    }
}

// Does for the coach arrays what the player test does, with two widths per row in place of an
// override list, and then checks the message arrays directly, as they have three and two columns.
TEST(ListColumnCatalogue, CoachAndMessageArrays)
{
    ASSERT_EQ(std::size(coach_catalogue), static_cast<size_t>(COACH_COLUMN_COUNT));
    const struct
    {
        const TABLE_VIEW_COLUMN* (*columns)();
        // Selects which of the two width cells applies. Only the default team array uses the
        // second one; the league and rating arrays use the first.
        bool team;
        std::vector<int32_t> shown;
    } arrays[] = {
        {&coach_columns_default_team, true, {1002, 1004, 1008, 1009, 1011, 1101}},
        {&coach_columns_default_league, false, {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101}},
        {&coach_columns_scout_ratings,
         false,
         {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1201, 1202, 1203, 1204, 1205}},
        {&coach_columns_coach_ratings,
         false,
         {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1301, 1302, 1303, 1304, 1305, 1306}},
        {&coach_columns_trainer_ratings,
         false,
         {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1401, 1402, 1403, 1404, 1405}},
    };
    for (const auto& array : arrays)
    {
        const TABLE_VIEW_COLUMN* columns = array.columns();
        // Both this check and the size check above must hold before the loop, because i indexes
        // columns and coach_catalogue alike.
        ASSERT_EQ(count_columns(columns), COACH_COLUMN_COUNT);
        for (int32_t i = 0; i < COACH_COLUMN_COUNT; ++i)
        {
            const std::vector<std::string> cells = split(coach_catalogue[i]);
            EXPECT_EQ(columns[i].id, std::atoi(cells[0].c_str()));
            EXPECT_EQ(columns[i].category, std::atoi(cells[1].c_str()));
            // Row 1011 expects -80 in the team array and 4 in the others. The two cells differ
            // only for 1002, 1011 and 1101; the other rows repeat the same width.
            EXPECT_EQ(columns[i].width, std::atoi(cells[array.team ? 3 : 2].c_str()));
            // The second width moves the name to cells[4], while in player rows it is cells[3].
            EXPECT_EQ(columns[i].name, cells[4]);
            // Name (Short), id 1003, is the single coach column with sort priority 0. It is hidden
            // in all five arrays, so a sort key need not be visible.
            EXPECT_EQ(columns[i].sort_priority, columns[i].id == 1003 ? 0 : -1);
        }
        EXPECT_EQ(shown_ids(columns), array.shown);
    }
    const TABLE_VIEW_COLUMN* all = message_columns_all();
    // Guards the reads of all[0] to all[2] that follow.
    ASSERT_EQ(count_columns(all), 3);
    EXPECT_EQ(all[0].id, 0) << "Status has the end entry's id; the end is the empty name";
    EXPECT_EQ(all[1].name, "Subject");
    EXPECT_EQ(all[2].name, "Date");
    EXPECT_EQ(all[0].flags, TABLE_COLUMN_NOT_SORTABLE);
    EXPECT_EQ(count_columns(message_columns_league()), 2);
}

// Checks that the sort settings of the array reach a view built from it.
TEST(ListColumnCatalogue, ADefaultViewHoldsTheCatalogueAndPositionSortsFirst)
{
    TABLE_VIEW view("Default", player_columns_default_team(), 1, player_column_categories());
    // Columns 16, 31 and 5 all have sort priority 0 in the array, and 16 stands before the other
    // two. Slot 0 of the view must give 16, so moving Position behind Uniform Number in the
    // catalogue could affect this result.
    TABLE_VIEW_COLUMN* first = view.get_sort_column(0);
    // Ends the test when there is no sort column, as the next lines dereference the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 16);
    EXPECT_EQ(first->sort_reversed, 1);
}
} // namespace list_column_catalogue_test
