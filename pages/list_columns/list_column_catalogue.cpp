// The three catalogues as data, and the arrays made from them: each array is the
// catalogue with its own shown columns (and, for a few, its own widths).
#include "pages/list_columns/list_column_catalogue.h"

#include <initializer_list>
#include <vector>

#include "gui/app/table_view.h"

namespace list_column_catalogue_impl
{
// Supplies table views with column arrays, category lists and the preset lists that name the
// player arrays. For players and coaches, a builder walks the whole catalogue, marks the ids a
// view asks for as shown, picks a width and appends an end entry; message columns are written out
// directly. An array is built on its getter's first call, kept in a function static and handed out
// as a bare read-only pointer. Shown lists, width changes and sort keys refer to rows by numeric
// id, so an id changed here must be changed there as well.
constexpr LIST_COLUMN_SPEC player_columns[PLAYER_COLUMN_COUNT] = {
    {25, 0, -30, -30, "Status Information", "Inf", "Status Information"},
    {26, 0, -30, -30, "Morale", "Mor", "Player Morale"},
    {16, 0, -40, -40, "Position", "POS", "Position"},
    {17, 0, -28, -28, "Role", "RL", "Role"},
    {31, 0, -24, -24, "Uniform Number", "#", "Uniform Number"},
    {4, 0, -150, -150, "Name", "", ""},
    {5, 0, -110, -110, "Name (Short)", "Name", ""},
    {1, 0, 4, 4, "First Name", "", ""},
    {2, 0, 4, 4, "Last Name", "", ""},
    {3, 0, 4, 4, "Nickname", "", ""},
    {19, 0, 4, 4, "Team", "TM", "Team"},
    {20, 0, -40, -40, "Team (Short)", "TM", "Team Abbreviation"},
    {21, 0, 5, 5, "League", "LG", "League"},
    {22, 0, -40, -40, "League (Short)", "LG", "League Abbreviation"},
    {23, 0, 4, 4, "League Level", "Lev", "League Level"},
    {24, 0, -40, -40, "League Level (Short)", "Lev", "League Level Abbreviation"},
    {6, 0, 4, 4, "Date of Birth", "DOB", "Date of Birth"},
    {7, 0, -40, -40, "Age", "", "Player Age"},
    {8, 0, 4, 4, "City of Birth", "COB", "City of Birth"},
    {9, 0, 4, 4, "Nationality", "NAT", "Nationality"},
    {10, 0, 3, 3, "Height", "HT", "Height"},
    {11, 0, 3, 3, "Weight", "WT", "Weight"},
    {12, 0, 3, 3, "Bats", "B", "Bats"},
    {14, 0, -24, -24, "Bats (Short)", "B", "Bats (Short)"},
    {13, 0, 3, 3, "Throws", "T", "Throws"},
    {15, 0, -24, -24, "Throws (Short)", "T", "Throws (Short)"},
    {18, 0, 3, 3, "Experience", "EXP", "Experience"},
    {27, 0, 3, 3, "National Popularity", "Nat. Pop.", "National Popularity"},
    {28, 0, 3, 3, "Local Popularity", "Loc. Pop.", "Local Popularity"},
    {29, 0, 2, 2, "Overall Rating", "OVR", "Overall Rating"},
    {30, 0, 2, 2, "Potential Rating", "POT", "Overall Potential Rating"},
    {32, 0, 2, 2, "Leader Ability", "LEA", "Leader Ability"},
    {33, 0, 2, 2, "Loyalty", "LOY", "Loyalty"},
    {34, 0, 2, 2, "Desire for Winner", "WIN", "Desrie for winning team"},
    {35, 0, 2, 2, "Greed", "GRE", "Greed"},
    {36, 0, 2, 2, "Work Ethic", "WE", "Work Ethic"},
    {37, 0, 2, 2, "Intelligence", "INT", "Intelligence"},
    {101, 1, 3, 3, "Contact", "CON", "Contact"},
    {102, 1, 3, 3, "Gap Power", "GAP", "Gap Power"},
    {103, 1, 3, 3, "Power", "POW", "Home Run Power"},
    {104, 1, 3, 3, "Eye", "EYE", "Eye/Plate Discipline"},
    {105, 1, 3, 3, "Avoid K's", "K's", "Avoid Strikeouts"},
    {106, 1, 3, 3, "Contact vs. LHP", "CON vL", "Contact vs. left-handed Pitchers"},
    {107, 1, 3, 3, "Gap vs. LHP", "GAP vL", "Gap Power vs. left-handed Pitchers"},
    {108, 1, 3, 3, "Power vs. LHP", "POW vL", "Home Run Power vs. left-handed Pitchers"},
    {109, 1, 3, 3, "Eye vs. LHP", "EYE vL", "Eye/Plate Discipline"},
    {110, 1, 3, 3, "K's vs. LHP", "K vL", "Avoid Strikeouts vs. left-handed Pitchers"},
    {111, 1, 3, 3, "Contact vs. RHP", "CON vR", "Contact vs. right-handed Pitchers"},
    {112, 1, 3, 3, "Gap vs. RHP", "GAP vR", "Gap Power vs. right-handed Pitchers"},
    {113, 1, 3, 3, "Power vs. RHP", "POW vR", "Home Run Power vs. right-handed Pitchers"},
    {114, 1, 3, 3, "Eye vs. RHP", "EYE vR", "Eye/Plate Discipline"},
    {115, 1, 3, 3, "K's vs. RHP", "K vR", "Avoid Strikeouts vs. right-handed Pitchers"},
    {116, 1, 3, 3, "Contact Pot.", "CON P", "Contact Potential"},
    {117, 1, 3, 3, "Gap Pot.", "GAP P", "Gap Power Potential"},
    {118, 1, 3, 3, "Power Pot.", "POW P", "Home Run Power Potential"},
    {119, 1, 3, 3, "Eye Pot.", "EYE P", "Eye/Plate Discipline"},
    {120, 1, 3, 3, "K's Pot.", "K P", "Avoid Strikeouts Potential"},
    {201, 2, 3, 3, "Stuff", "STU", "Pitcher's Stuff"},
    {202, 2, 3, 3, "Movement", "MOV", "Movement of the Pitches"},
    {203, 2, 3, 3, "Control", "CON", "Pitcher's Control"},
    {204, 2, 3, 3, "Stuff vs. LHB", "STU vL", "Pitcher's Stuff vs. left-handed Batters"},
    {205, 2, 3, 3, "Movement vs. LHB", "MOV vL", "Movement of the Pitches vs. left-handed Batters"},
    {206, 2, 3, 3, "Control vs. LHB", "CON vL", "Pitcher's Control vs. left-handed Batters"},
    {207, 2, 3, 3, "Stuff vs. RHB", "STU vR", "Pitcher's Stuff vs. right-handed Batters"},
    {208, 2, 3, 3, "Movement vs. RHB", "MOV vR", "Movement of the Pitches vs. right-handed Batters"},
    {209, 2, 3, 3, "Control vs. RHB", "CON vR", "Pitcher's Control vs. right-handed Batters"},
    {210, 2, 3, 3, "Stuff Potential", "STU P", "Pitcher's Stuff Potential"},
    {211, 2, 3, 3, "Movement Potential", "MOV P", "Movement of the Pitches Potential"},
    {212, 2, 3, 3, "Control Potential", "CON P", "Pitcher's Control Potential"},
    {213, 2, 4, 4, "Velocity", "VELO", "Pitching Velocity"},
    {214, 2, 3, 3, "Endurance", "END", "Pitcher's Endurance"},
    {216, 2, 3, 3, "Ground/Fly %", "G/F", "Groundball/Flyball Percentage"},
    {217, 2, 3, 3, "Hold", "HLD", "Hold Runners/Prevent Steals"},
    {301, 3, 3, 3, "Infield Range", "IF RNG", "Infield Defensive Range"},
    {302, 3, 3, 3, "Infield Arm", "IF ARM", "Infield Arm"},
    {303, 3, 3, 3, "Turn DP", "TDP", "Turn the Double-Play"},
    {304, 3, 3, 3, "Infield Error", "IF ERR", "Ability to avoid Errors in the Infield"},
    {305, 3, 3, 3, "Outfield Range", "OF RNG", "Outfield Defensive Range"},
    {306, 3, 3, 3, "Outfield Arm", "OF ARM", "Outfield Arm"},
    {307, 3, 3, 3, "Outfield Error", "OF ERR", "Ability to avoid Errors in the Outfield"},
    {308, 3, 3, 3, "Catcher Arm", "C ARM", "Catcher Arm Strength and Throwing Accuracy"},
    {309, 3, 3, 3, "Catcher Ability", "C ABI", "Catcher's Defensive Ability and Ability to handle Pitchers"},
    {311, 3, 3, 3, "Fielding at Pitcher", "P", "Fielding Rating at the Pitcher Position"},
    {312, 3, 3, 3, "Fielding at Catcher", "C", "Fielding Rating at the Catcher Position"},
    {313, 3, 3, 3, "Fielding at First Base", "1B", "Fielding Rating at the First Base Position"},
    {314, 3, 3, 3, "Fielding at Second Base", "2B", "Fielding Rating at the Second Base Position"},
    {315, 3, 3, 3, "Fielding at Third Base", "3B", "Fielding Rating at the Third Base Position"},
    {316, 3, 3, 3, "Fielding at Shortstop", "SS", "Fielding Rating at the Shortstop Position"},
    {317, 3, 3, 3, "Fielding at Left Field", "LF", "Fielding Rating at the Left Field Position"},
    {318, 3, 3, 3, "Fielding at Center Field", "CF", "Fielding Rating at the Center Field Position"},
    {319, 3, 3, 3, "Fielding at Right Field", "RF", "Fielding Rating at the Right Field Position"},
    {401, 1, 3, 3, "Speed", "SPE", "Running Speed"},
    {402, 1, 3, 3, "Stealing", "STE", "Ability to successfully steal Bases"},
    {403, 1, 3, 3, "Baserunning", "RUN", "Ability to run the Bases effectively"},
    {501, 4, 3, 3, "G", "", "Games Played"},
    {502, 4, 3, 3, "GS", "", "Games Started"},
    {503, 4, 3, 3, "PA", "", "Plate Apperances"},
    {504, 4, 3, 3, "AB", "", "At Bats"},
    {505, 4, 3, 3, "H", "", "Hits"},
    {508, 4, 3, 3, "1B", "", "Singles"},
    {509, 4, 3, 3, "2B", "", "Doubles"},
    {510, 4, 3, 3, "3B", "", "Triples"},
    {511, 4, 3, 3, "HR", "", "Home Runs"},
    {514, 4, 3, 3, "RBI", "", "Runs Batted In"},
    {515, 4, 3, 3, "R", "", "Runs Scored"},
    {516, 4, 3, 3, "BB", "", "Bases on Balls"},
    {517, 4, 3, 3, "IBB", "", "Intentional Bases on Balls"},
    {518, 4, 3, 3, "HP", "", "Hit by Pitch"},
    {519, 4, 3, 3, "SH", "", "Sacrifice Hits"},
    {520, 4, 3, 3, "SF", "", "Sacrifice Flies"},
    {521, 4, 3, 3, "CI", "", "Catchers Interference"},
    {506, 4, 3, 3, "K", "", "Strikeouts"},
    {522, 4, 3, 3, "GDP", "", "Grounded into Double-Plays"},
    {524, 4, 3, 3, "EBH", "", "Extra-Base Hits"},
    {507, 4, 3, 3, "TB", "", "Total Bases"},
    {526, 4, 3, 3, "AVG", "", "Batting Average"},
    {527, 4, 3, 3, "OBP", "", "On-Base Percentage"},
    {528, 4, 3, 3, "SLG", "", "Slugging Percentage"},
    {529, 4, 3, 3, "RC", "", "Runs Created"},
    {530, 4, 3, 3, "RC/27", "", "Runs Created per 27 Outs"},
    {531, 4, 3, 3, "ISO", "", "Isolated Power"},
    {532, 4, 3, 3, "TAVG", "", "Total Average"},
    {533, 4, 3, 3, "OPS", "", "On-Base plus Slugging Percentage"},
    {536, 4, 3, 3, "VORP", "", "Value over Replacement Player"},
    {525, 4, 3, 3, "PI", "", "Pitches Seen"},
    {512, 4, 3, 3, "SB", "", "Stolen Bases"},
    {513, 4, 3, 3, "CS", "", "Caught Stealing"},
    {534, 4, 3, 3, "SB%", "", "Stolen Base Percentage"},
    {601, 5, 3, 3, "G", "", "Games"},
    {602, 5, 3, 3, "GS", "", "Games Started"},
    {603, 5, 3, 3, "W", "", "Wins"},
    {604, 5, 3, 3, "L", "", "Losses"},
    {605, 5, 3, 3, "WIN%", "", "Winning Percentage"},
    {606, 5, 3, 3, "SVO", "", "Save Opportunities"},
    {607, 5, 3, 3, "SV", "", "Saves"},
    {608, 5, 3, 3, "SV%", "", "Save Percentage"},
    {609, 5, 3, 3, "BS", "", "Blown Saves"},
    {610, 5, 3, 3, "BS%", "", "Blown Save Percentage"},
    {611, 5, 3, 3, "HLD", "", "Holds"},
    {612, 5, 5, 5, "IP", "", "Innings Pitched"},
    {613, 5, 3, 3, "BF", "", "Batter Faced"},
    {614, 5, 3, 3, "AB", "", "At Bats against"},
    {615, 5, 3, 3, "HA", "", "Hits against"},
    {616, 5, 3, 3, "1B", "", "Singles against"},
    {617, 5, 3, 3, "2B", "", "Doubles against"},
    {618, 5, 3, 3, "3B", "", "Triples against"},
    {619, 5, 3, 3, "HR", "", "Home Runs against"},
    {620, 5, 3, 3, "TB", "", "Total Bases against"},
    {622, 5, 3, 3, "R", "", "Runs given up"},
    {623, 5, 3, 3, "ER", "", "Earned Runs given up"},
    {624, 5, 3, 3, "BB", "", "Bases on Balls"},
    {626, 5, 3, 3, "IBB", "", "Intentional Bases on Balls"},
    {625, 5, 3, 3, "K", "", "Strikeouts"},
    {627, 5, 3, 3, "HP", "", "Hit Batsmen"},
    {628, 5, 3, 3, "SH", "", "Sacrifice Hits against"},
    {629, 5, 3, 3, "SF", "", "Sacrifice Flies against"},
    {630, 5, 3, 3, "WP", "", "Wild Pitches"},
    {631, 5, 3, 3, "BK", "", "Balks"},
    {632, 5, 3, 3, "CI", "", "Catchers Interference"},
    {633, 5, 3, 3, "DP", "", "Double Plays induced"},
    {634, 5, 3, 3, "ERA", "", "Earned Run Average"},
    {637, 5, 3, 3, "AVG", "", "Opponents Batting Average"},
    {638, 5, 3, 3, "OBP", "", "Opponents On-Base Percentage"},
    {639, 5, 3, 3, "SLG", "", "Opponents Slugging Percentage"},
    {640, 5, 3, 3, "OPS", "", "Opponents On-Base plus Slugging Percentage"},
    {641, 5, 3, 3, "BABIP", "", "Batting AVG on Balls in Play"},
    {642, 5, 3, 3, "WHIP", "", "Walks + Hits per Innings Pitched"},
    {644, 5, 3, 3, "RA/9", "", "Runners allowed per 9 Innings"},
    {645, 5, 3, 3, "HR/9", "", "Home Runs per 9 Innings"},
    {646, 5, 3, 3, "H/9", "", "Hits per 9 Innings"},
    {647, 5, 3, 3, "BB/9", "", "Bases on Balls per 9 Innings"},
    {648, 5, 3, 3, "K/9", "", "Strikeouts per 9 Innings"},
    {643, 5, 3, 3, "K/BB", "", "Strikeouts / Bases on Balls Ratio"},
    {649, 5, 3, 3, "ERC", "", "Components Earned Run Average"},
    {651, 5, 3, 3, "VORP", "", "Value over Replacement Player"},
    {652, 5, 3, 3, "RA", "", "Relief Appearances"},
    {653, 5, 3, 3, "GF", "", "Games finished"},
    {654, 5, 3, 3, "GF%", "", "Games finished Percentage"},
    {655, 5, 3, 3, "QS", "", "Quality Starts"},
    {656, 5, 3, 3, "QS%", "", "Quality Starts Percentage"},
    {657, 5, 3, 3, "CG", "", "Complete Games"},
    {658, 5, 3, 3, "CG%", "", "Complete Games Percentage"},
    {659, 5, 3, 3, "SHO", "", "Shutouts"},
    {660, 5, 3, 3, "PPG", "", "Pitches per Game"},
    {661, 5, 3, 3, "RS", "", "Run Support"},
    {662, 5, 3, 3, "RSG", "", "Run Support per Start"},
    {663, 5, 3, 3, "PI", "", "Pitches Thrown"},
    {664, 5, 3, 3, "GB", "", "Groundballs"},
    {665, 5, 3, 3, "FB", "", "Flyballs"},
    {666, 5, 3, 3, "G/F", "", "Groundballs/Flyballs Percentage"},
    {667, 5, 3, 3, "SB", "", "Stolen Bases againts"},
    {668, 5, 3, 3, "CS", "", "Runners caught stealing"},
    {701, 6, 3, 3, "G", "", "Games"},
    {702, 6, 3, 3, "GS", "", "Games Started"},
    {703, 6, 3, 3, "TC", "", "Total Chances"},
    {704, 6, 3, 3, "A", "", "Assists"},
    {705, 6, 3, 3, "PO", "", "Putouts"},
    {706, 6, 3, 3, "E", "", "Errors"},
    {707, 6, 3, 3, "DP", "", "Double Plays"},
    {708, 6, 3, 3, "TP", "", "Triple Plays"},
    {709, 6, 3, 3, "PCT", "", "Fielding Percentage"},
    {710, 6, 3, 3, "RNG", "", "Range Factor"},
    {711, 6, 3, 3, "SBA", "", "Stolen Bases against"},
    {712, 6, 3, 3, "RTO", "", "Runners thrown out"},
    {713, 6, 3, 3, "RTO%", "", "Runners thrown out Percentage"},
    {714, 6, 3, 3, "IP", "", "Inning played"},
    {715, 6, 3, 3, "PB", "", "Passed Balls"},
    {716, 6, 3, 3, "ER", "", "Catcher Earned Runs"},
    {717, 6, 3, 3, "CERA", "", "Catchers Earned Runs Average"},
    {801, 7, 4, 4, "Salary", "SLR", "Current salary"},
    {802, 7, 3, 3, "Years left", "YL", "Years left on contract"},
    {803, 7, 4, 4, "Contract Value", "CV", "Total contract value"},
    {804, 7, 3, 3, "Total Years", "TY", "Total number of years"},
    {805, 7, 4, 4, "Extension Value", "ECV", "Extension total value"},
    {806, 7, 3, 3, "Extension Years", "ETY", "Extension total years"},
    {807, 7, 3, 3, "ML Yrs", "MLY", "Years on major league roster"},
    {808, 7, 3, 3, "ML Days", "MLD", "Days on major league roster"},
    {810, 7, 3, 3, "Sec Yrs", "SECY", "Years on Secondary Roster"},
    {809, 7, 3, 3, "Sec Days", "SECD", "Days on Secondary Roster"},
    {811, 7, 3, 3, "Pro Yrs", "PROY", "Pro Years"},
    {812, 7, 3, 3, "Opt used", "OPTU", "Options used"},
};

// Row order is the column order of every coach array, whatever the ids: 1004 comes before 1003.
// The two widths after the category differ only for 1002 (-28 and -40), 1011 (4 and -80) and 1101
// (3 and -40); build_coach_array takes one or the other by its team argument. More rows than
// COACH_COLUMN_COUNT do not compile, while fewer leave empty rows that would be copied into the
// arrays ahead of the end entry.
constexpr LIST_COLUMN_SPEC coach_columns[COACH_COLUMN_COUNT] = {
    {1001, 0, 4, 4, "Position", "Job", "Position"},
    {1002, 0, -28, -40, "Position (Short)", "Job", "Position (Short)"},
    {1004, 0, -150, -150, "Name", "", ""},
    {1003, 0, -110, -110, "Name (Short)", "Name", ""},
    {1007, 0, 4, 4, "First Name", "", ""},
    {1006, 0, 4, 4, "Last Name", "", ""},
    {1005, 0, 4, 4, "Nickname", "", ""},
    {1012, 0, 4, 4, "Team", "TM", "Team"},
    {1013, 0, -40, -40, "Team (Short)", "TM", "Team Abbreviation"},
    {1014, 0, 5, 5, "League", "LG", "League"},
    {1015, 0, -60, -60, "League (Short)", "LG", "League Abbreviation"},
    {1016, 0, 4, 4, "League Level", "Lev", "League Level"},
    {1017, 0, -40, -40, "League Level (Short)", "Lev", "League Level Abbreviation"},
    {1008, 0, 4, 4, "Date of Birth", "DOB", "Date of Birth"},
    {1009, 0, -40, -40, "Age", "", "Coach Age"},
    {1010, 0, 4, 4, "City of Birth", "COB", "City of Birth"},
    {1011, 0, 4, -80, "Nationality", "NAT", "Nationality"},
    {1101, 0, 3, -40, "Experience", "EXP", "Experience"},
    {1201, 1, 4, 4, "Scout Majors", "S MAJ", "Scout Majors"},
    {1202, 1, 4, 4, "Scout Minors", "S MIN", "Scout Minors"},
    {1203, 1, 4, 4, "Scout International", "S INT", "Scout International"},
    {1204, 1, 4, 4, "Scout Amateurs", "S AMA", "Scout Amateurs"},
    {1205, 1, 6, 6, "Amateur Preference", "AMA PR", "Amateur Preference"},
    {1301, 2, 4, 4, "Teach Hitting", "T HI", "Teach Hitting"},
    {1302, 2, 4, 4, "Teach Pitching", "T PI", "Teach Pitching"},
    {1303, 2, 4, 4, "Teach Fielding", "T FI", "Teach Fielding"},
    {1304, 2, 4, 4, "Handle Veterans", "H VET", "Handle Veterans"},
    {1305, 2, 4, 4, "Handle Rookies", "H ROO", "Handle Rookies"},
    {1306, 2, 4, 4, "Handle Players", "H PLA", "Handle Players"},
    {1401, 3, 4, 4, "Heal Legs", "", "Heal Legs"},
    {1402, 3, 4, 4, "Heal Arms", "", "Heal Arms"},
    {1403, 3, 4, 4, "Heal Back", "", "Heal Back"},
    {1404, 3, 4, 4, "Heal Other", "", "Heal Other"},
    {1405, 3, 4, 4, "Fatigue Recovery", "", "Fatigue Recovery"},
};

// Columns 16 "Position" ascending, 31 "Uniform Number" and 5 "Name (Short)" are the
// sort keys of every player array; equal priorities keep catalogue order.
TABLE_VIEW_COLUMN make_player_column(const LIST_COLUMN_SPEC& spec, bool shown, int16_t width)
{
    // The key test looks at the id alone, not at shown. Column 5 is in none of the shown lists
    // below, which show column 4 instead, yet it still carries its sort priority in each player
    // array.
    const bool key = spec.id == 16 || spec.id == 31 || spec.id == 5;
    // The last two values hold the sorting: priority 0 for a key and -1 for the rest, then 1 for
    // ascending. Column 16 gets 0 and 1, columns 31 and 5 get 0 and 0, and a column such as 25
    // gets -1 and 0. All three keys share priority 0, so their row order 16, 31, 5 in the
    // catalogue decides which counts first; moving those rows changes the sorting.
    return TABLE_VIEW_COLUMN(spec.name, spec.abbreviation, spec.description, spec.id, spec.category, width, 0,
                             shown ? 1 : 0, -1, key ? 0 : -1, spec.id == 16 ? 1 : 0);
}

// Replaces the catalogue width of one column in one array and leaves the catalogue and the other
// arrays as they are. The financial array uses {801, 3} to bring the salary column from 4 down to
// 3.
struct WIDTH_CHANGE
{
    // Matched against the catalogue id. An id that no row has changes nothing and gives no error.
    int16_t id;
    // Taken as it stands, sign included, and not added to the old width: -44 for column 22
    // replaces its -40.
    int16_t width;
};

// Makes one player array with an entry for every catalogue row, hidden ones included; shown only
// sets a mark on each entry. The order of ids in shown has no effect, since the catalogue is the
// outer loop: listing 31 before 16 would still put 16 first. Leaving out widths keeps all
// catalogue widths.
std::vector<TABLE_VIEW_COLUMN> build_player_array(std::initializer_list<int16_t> shown,
                                                  std::initializer_list<WIDTH_CHANGE> widths = {})
{
    std::vector<TABLE_VIEW_COLUMN> array;
    // Room for every row plus the end entry, so the vector is allocated once.
    array.reserve(PLAYER_COLUMN_COUNT + 1);
    for (const LIST_COLUMN_SPEC& spec : player_columns)
    {
        // Stays false when the id is not listed, which makes the column hidden but still present.
        // An id in the list that matches no row is dropped without any sign, so a mistyped id
        // shows up only as a missing column. Listing an id twice does no harm.
        bool is_shown = false;
        for (int16_t id : shown)
            is_shown = is_shown || id == spec.id;
        // Player arrays read only this width and not team_width. In the player catalogue both
        // widths are equal in each row, so a row given two different values would have the second
        // one ignored here.
        int16_t width = spec.width;
        // Runs for hidden columns too, and does not stop at the first match, so the last of
        // several changes for the same id wins.
        for (const WIDTH_CHANGE& change : widths)
            if (change.id == spec.id)
                width = change.width;
        array.push_back(make_player_column(spec, is_shown, width));
    }
    // The getters return a pointer with no length, so this entry with null texts is what marks the
    // end of the array. It must stay last, and no catalogue row may have a null name, or a reader
    // looking for the end would stop early.
    array.push_back(TABLE_VIEW_COLUMN(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0));
    return array;
}

// Coach counterpart of build_player_array: again all rows in catalogue order, with shown as a mark
// only. Widths come from the catalogue alone, one of two per row, chosen for the whole array by
// team; there is no list of single changes.
std::vector<TABLE_VIEW_COLUMN> build_coach_array(std::initializer_list<int16_t> shown, bool team)
{
    // Nothing is reserved, so the vector may move its entries while it grows. That is harmless
    // because the getter takes the data pointer only after the finished vector is stored in its
    // static.
    std::vector<TABLE_VIEW_COLUMN> array;
    for (const LIST_COLUMN_SPEC& spec : coach_columns)
    {
        bool is_shown = false;
        for (int16_t id : shown)
            is_shown = is_shown || id == spec.id;
        // With team true, column 1002 gets its team_width and otherwise its width; for most rows
        // the two are the same. Column 1003 is the only sort key and is never ascending, and since
        // the shown lists name 1004 in its place, coaches are sorted by a column that starts
        // hidden.
        array.push_back(TABLE_VIEW_COLUMN(spec.name, spec.abbreviation, spec.description, spec.id,
                                          spec.category, team ? spec.team_width : spec.width, 0,
                                          is_shown ? 1 : 0, -1, spec.id == 1003 ? 0 : -1, 0));
    }
    // Same end entry as in the player arrays, needed for the same reason: the coach getters also
    // return no length.
    array.push_back(TABLE_VIEW_COLUMN(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0));
    return array;
}

// The shown columns every player preset begins with, and those of the potential views.
#define PRESET_HEAD 25, 16, 31, 4, 14, 15
// PRESET_HEAD plus column 7, the age. These macros hold bare ids without braces so that they can
// be followed by more ids inside one braced list. Being macros, they are not confined to the
// namespace around them.
#define POTENTIAL_HEAD 25, 16, 31, 4, 7, 14, 15
// Used by each coach array except the team one, which lists the same ids without 1013, 1015 and
// 1017, the short team, league and league level columns.
#define COACH_HEAD 1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101
} // namespace list_column_catalogue_impl

using namespace list_column_catalogue_impl;

// Hands out the raw catalogue, which, unlike the arrays from the builders, has no end entry. A
// caller must stop after PLAYER_COLUMN_COUNT rows. The rows carry no shown mark or sort priority,
// as those are added only in make_player_column.
const LIST_COLUMN_SPEC* get_player_column_specs()
{
    return player_columns;
}

// As with the player catalogue, there is no end entry here: COACH_COLUMN_COUNT is the only limit.
// Both widths are visible to the caller, who has to choose between them as build_coach_array does.
const LIST_COLUMN_SPEC* get_coach_column_specs()
{
    return coach_columns;
}

// Defines one getter with its own static vector. The vector is built on the first call and not
// changed afterwards, so later calls return the same pointer. The argument list has to be
// variadic: the preprocessor splits a braced list at its commas, and __VA_ARGS__ joins the pieces
// again, including the optional second list of width changes.
#define PLAYER_ARRAY(function, ...)                                                                          \
    const TABLE_VIEW_COLUMN* function()                                                                      \
    {                                                                                                        \
        static const std::vector<TABLE_VIEW_COLUMN> array = build_player_array(__VA_ARGS__);                 \
        return array.data();                                                                                 \
    }

// First list: ids to show; second, where given: width changes. The team view shows 26, while the
// league view leaves it out and adds 19, 22 and 24 to tell teams and leagues apart. The league
// view also sets -44 on column 20, which it does not show, so the width is in place if that column
// is shown later. A new view needs a line here and, to be offered as a preset, an entry in
// get_player_preset_views.
PLAYER_ARRAY(player_columns_default_team, {25, 26, 16, 31, 4, 7, 9, 10, 11, 12, 13, 29, 30})
PLAYER_ARRAY(player_columns_default_league, {25, 16, 31, 4, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30},
             {{20, -44}, {22, -44}, {24, -44}})
PLAYER_ARRAY(player_columns_financial_info, {25, 26, 16, 31, 4, 7, 801, 802, 803, 804, 805, 806},
             {{801, 3}, {803, 3}, {805, 3}})
PLAYER_ARRAY(player_columns_popularity_info, {25, 16, 31, 4, 7, 27, 28, 29, 30})
PLAYER_ARRAY(player_columns_batting_ratings,
             {PRESET_HEAD, 29, 101, 102, 103, 104, 105, 106, 108, 111, 113, 401, 402})
PLAYER_ARRAY(player_columns_batting_potential, {POTENTIAL_HEAD, 30, 116, 117, 118, 119, 120, 401, 402, 403})
PLAYER_ARRAY(player_columns_pitching_ratings, {PRESET_HEAD, 29, 201, 202, 203, 204, 207, 213, 214, 216, 217})
PLAYER_ARRAY(player_columns_pitching_potential, {POTENTIAL_HEAD, 30, 210, 211, 212, 213, 214, 217})
PLAYER_ARRAY(player_columns_fielding_ratings, {PRESET_HEAD, 301, 302, 303, 304, 305, 306, 307, 308, 309})
PLAYER_ARRAY(player_columns_position_ratings, {PRESET_HEAD, 311, 312, 313, 314, 315, 316, 317, 318, 319})
PLAYER_ARRAY(player_columns_batting_stats_1,
             {PRESET_HEAD, 501, 504, 505, 509, 510, 511, 514, 515, 516, 506, 526, 527, 528, 533, 512, 513})
PLAYER_ARRAY(player_columns_batting_stats_2,
             {PRESET_HEAD, 502, 516, 517, 518, 519, 520, 524, 507, 529, 530, 531, 532, 533, 536})
PLAYER_ARRAY(player_columns_pitching_stats_1,
             {PRESET_HEAD, 601, 602, 603, 604, 607, 612, 615, 619, 622, 623, 624, 625, 634, 637, 657, 659})
PLAYER_ARRAY(player_columns_pitching_stats_2,
             {PRESET_HEAD, 611, 640, 642, 644, 645, 646, 647, 648, 643, 649, 651, 655, 656, 666})
PLAYER_ARRAY(player_columns_fielding_stats, {PRESET_HEAD, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710,
                                             711, 712, 713, 714, 715, 716, 717})

#define COACH_ARRAY(function, team, ...)                                                                     \
    const TABLE_VIEW_COLUMN* function()                                                                      \
    {                                                                                                        \
        static const std::vector<TABLE_VIEW_COLUMN> array = build_coach_array(__VA_ARGS__, team);            \
        return array.data();                                                                                 \
    }

COACH_ARRAY(coach_columns_default_team, true, {1002, 1004, 1008, 1009, 1011, 1101})
COACH_ARRAY(coach_columns_default_league, false, {COACH_HEAD})
COACH_ARRAY(coach_columns_scout_ratings, false, {COACH_HEAD, 1201, 1202, 1203, 1204, 1205})
COACH_ARRAY(coach_columns_coach_ratings, false, {COACH_HEAD, 1301, 1302, 1303, 1304, 1305, 1306})
COACH_ARRAY(coach_columns_trainer_ratings, false, {COACH_HEAD, 1401, 1402, 1403, 1404, 1405})

const TABLE_VIEW_CATEGORY* player_column_categories()
{
    // Each number is the category value of the catalogue rows, and it cannot be worked out from
    // the id: 301 is in category 3, but 401 to 403, the running columns, are in 1 with the batting
    // ratings, and 501 is in 4. A category number used in a row but not listed here would have no
    // name.
    static const TABLE_VIEW_CATEGORY categories[] = {
        {"General", 0},          {"Batting Ratings", 1}, {"Pitching Ratings", 2},
        {"Fielding Ratings", 3}, {"Batting Stats", 4},   {"Pitching Stats", 5},
        {"Fielding Stats", 6},   {"Financial Info", 7},  {"", 0}};
    return categories;
}

// Coach categories are numbered from 0 again, so a number means something only together with its
// own catalogue: 1 stands for scout ratings here and for batting ratings among the players. This
// list must therefore be used with coach arrays only.
const TABLE_VIEW_CATEGORY* coach_column_categories()
{
    static const TABLE_VIEW_CATEGORY categories[] = {
        {"General Info", 0}, {"Scout Ratings", 1}, {"Coach Ratings", 2}, {"Trainer Ratings", 3}, {"", 0}};
    return categories;
}

const TABLE_VIEW_CATEGORY* message_column_categories()
{
    // One real category is enough, since message_column gives each column category 0.
    static const TABLE_VIEW_CATEGORY categories[] = {{"General", 0}, {"", 0}};
    return categories;
}

namespace list_column_catalogue_impl
{
// Message columns: plain headings that never become a sort key, all shown.
TABLE_VIEW_COLUMN message_column(const char* name, const char* abbreviation, int16_t id, int16_t width)
{
    // The name goes in twice, as heading and as description. The category is fixed at 0, and the
    // flag stands where the player and coach builders pass 0, which is what sets message columns
    // apart from sortable ones.
    return TABLE_VIEW_COLUMN(name, abbreviation, name, id, 0, width, TABLE_COLUMN_NOT_SORTABLE, 1, -1, 0, 1);
}
} // namespace list_column_catalogue_impl

// Message arrays skip the catalogue and the builders, so the end entry is written by hand and must
// be kept last when columns are added.
const TABLE_VIEW_COLUMN* message_columns_all()
{
    // Position and id are independent: the order is Status, Subject, Date, with ids 0, 2 and 1.
    // Status has id 0 just like the end entry, so an id of 0 does not tell a reader that the array
    // has ended; the null name does.
    static const TABLE_VIEW_COLUMN array[] = {
        message_column("Status", "ST", 0, -40), message_column("Subject", "SU", 2, 6),
        message_column("Date", "DT", 1, 1),
        TABLE_VIEW_COLUMN(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0)};
    return array;
}

// The same columns without Status. Subject and Date keep ids 2 and 1 and their widths, so code
// that goes by id treats both message arrays alike, while code that goes by position would not:
// Subject is second in the other array and first here.
const TABLE_VIEW_COLUMN* message_columns_league()
{
    static const TABLE_VIEW_COLUMN array[] = {
        message_column("Subject", "SU", 2, 6), message_column("Date", "DT", 1, 1),
        TABLE_VIEW_COLUMN(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0)};
    return array;
}

// Picks the preset list for a kind of list and reports its length through count. The lists have no
// end entry, so a caller that passes a null count gets a pointer without knowing how far it may
// read. The result points to static data and must not be freed.
const PLAYER_PRESET_VIEW* get_player_preset_views(int32_t list_type, int32_t* count)
{
    // Entries hold the address of a getter, not an array, so filling this table builds nothing; a
    // preset's array comes into being when its getter is first called. The order here is the order
    // in which a caller walking the list meets the presets.
    static const PLAYER_PRESET_VIEW full[] = {{"Batting Ratings", &player_columns_batting_ratings},
                                              {"Batting Potential", &player_columns_batting_potential},
                                              {"Batting Stats 1", &player_columns_batting_stats_1},
                                              {"Batting Stats 2", &player_columns_batting_stats_2},
                                              {"Pitching Ratings", &player_columns_pitching_ratings},
                                              {"Pitching Potential", &player_columns_pitching_potential},
                                              {"Pitching Stats 1", &player_columns_pitching_stats_1},
                                              {"Pitching Stats 2", &player_columns_pitching_stats_2},
                                              {"Fielding Stats", &player_columns_fielding_stats},
                                              {"Fielding Ratings", &player_columns_fielding_ratings},
                                              {"Position Ratings", &player_columns_position_ratings},
                                              {"Financial Info", &player_columns_financial_info},
                                              {"Popularity Info", &player_columns_popularity_info}};
    // The rating and potential views out of the full list, in the same order, without statistics,
    // financial or popularity views. A preset added to the full list does not appear here by
    // itself.
    static const PLAYER_PRESET_VIEW ratings[] = {{"Batting Ratings", &player_columns_batting_ratings},
                                                 {"Batting Potential", &player_columns_batting_potential},
                                                 {"Pitching Ratings", &player_columns_pitching_ratings},
                                                 {"Pitching Potential", &player_columns_pitching_potential},
                                                 {"Fielding Ratings", &player_columns_fielding_ratings},
                                                 {"Position Ratings", &player_columns_position_ratings}};
    // The views made of statistics columns only, again in the order of the full list.
    static const PLAYER_PRESET_VIEW statistics[] = {{"Batting Stats 1", &player_columns_batting_stats_1},
                                                    {"Batting Stats 2", &player_columns_batting_stats_2},
                                                    {"Pitching Stats 1", &player_columns_pitching_stats_1},
                                                    {"Pitching Stats 2", &player_columns_pitching_stats_2},
                                                    {"Fielding Stats", &player_columns_fielding_stats}};
    // These starting values are the answer for a list type that no branch below accepts, such as
    // 0, 2 or 11: a null pointer with count 0. Callers must be ready for that.
    int32_t n = 0;
    const PLAYER_PRESET_VIEW* views = nullptr;
    // Types 7 and 8 get the 6 rating views, type 10 the 5 statistics views, and types 1, 3 to 6
    // and 9 all 13. Type 2 falls in the gap between 1 and 3 and gets none.
    if (list_type == 7 || list_type == 8)
    {
        views = ratings;
        // Taken from the table itself, so adding an entry adjusts the count. This works only while
        // the table is a true array here; views is a plain pointer and has lost the size.
        n = static_cast<int32_t>(std::size(ratings));
    }
    else if (list_type == 10)
    {
        views = statistics;
        n = static_cast<int32_t>(std::size(statistics));
    }
    else if (list_type == 1 || (list_type >= 3 && list_type <= 6) || list_type == 9)
    {
        views = full;
        n = static_cast<int32_t>(std::size(full));
    }
    // Written for unknown types too, so a caller's variable does not keep an old count beside a
    // null list.
    if (count != nullptr)
        *count = n;
    return views;
}
