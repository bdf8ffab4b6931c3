/*
 * Supplies the history files as a map from file name to CSV text, which a test can edit before
 * passing it to write(). The rows are tied together by keys: player ids lead back to master.csv,
 * club and franchise codes to teams.csv and teamsfranchises.csv. A changed id or code therefore
 * has to be changed in each text that uses it.
 */
#pragma once
// A folder of converted history files, made up for the tests: two current clubs (ALP of
// the sub-league "AL" and BET of "NL") and a franchise no current club continues (OLD),
// seasons 1901, 1927 and 1989, and one season (1990) that a league playing 1990 must
// leave out. The files carry header lines, as the converter writes them.
#include <map>
#include <string>

#include "tests/common/test_files.h"

namespace rusk_fixture
{
// Names the 45 columns that club() fills by position, so a column added or moved here needs the
// same change there. It ends with a line break, so rows can be appended directly.
inline const char* TEAMS_HEADER =
    "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin,R,AB,H,2B,3B,HR,BB,SO,SB,CS,HBP,SF,"
    "RA,ER,ERA,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,DP,FP,name,park,attendance,BPF,PPF\n";

// A club season: year, sub-league, club, franchise, division, place, wins, losses, won the
// series, name.
inline std::string club(int year, const char* lg, const char* team, const char* franchise, const char* division,
                        int rank, int w, int l, bool ws, const char* name)
{
    // Games are wins plus losses, so ties cannot be expressed: 110 and 44 give 154. First place
    // alone sets DivWin, while WCWin and LgWin are N in every row, even for a series winner. Names
    // are not quoted, so a comma in one would shift the columns after it.
    return std::to_string(year) + "," + lg + "," + team + "," + franchise + "," + division + "," + std::to_string(rank) +
           "," + std::to_string(w + l) + ",77," + std::to_string(w) + "," + std::to_string(l) + "," +
           (rank == 1 ? "Y" : "N") + ",N,N," + (ws ? "Y" : "N") +
           ",800,5500,1500,280,40,150,550,900,90,40,50,40,700,640,4.10,20,10,40,4300,1450,140,500,950,100,150,0.98," +
           name + ",Park,1500000,100,100\n";
}

// Builds a fresh map on each call, so one test's edits do not reach another.
inline std::map<std::string, std::string> files()
{
    std::map<std::string, std::string> f;
    // The rows differ in their gaps: a birth date of 29 February in 1867, which was no leap year,
    // month and day 0, the word NULL as a nickname, two nicknames joined by a semicolon, and empty
    // weight and height. The debut is empty in all of them.
    f["master.csv"] =
        "playerID,birthYear,birthMonth,birthDay,birthCountry,birthCity,nameFirst,nameLast,nameNick,weight,height,"
        "bats,throws,debut\n"
        "twinsa01,1965,4,4,USA,,Sam,Twin,,180,72,R,R,\n"
        "ruthba01,1895,2,6,USA,Baltimore,Babe,Ruth,Bambino;Babe,215,74,L,L,\n"
        "youngcy01,1867,2,29,USA,,Cy,Young,NULL,,,R,R,\n"
        "newguy01,1960,0,0,Japan,,Ken,Sato,,,,S,R,\n";
    f["batting.csv"] = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"
                       "ruthba01,1927,1,ALP,AL,151,540,158,192,29,8,60,164,7,6,137,89,0,0,14,0,0\n"
                       "newguy01,1989,1,BET,NL,150,3,70,1,0,0,52,100,0,0,1,10,0,1,1,0,0\n"
                       "twinsa01,1989,1,ALP,AL,100,300,40,80,10,1,5,40,2,1,20,50,0,0,0,0,0\n";
    // BAOpp is empty between two commas, so a reader has to keep empty fields or the ERA of 1.62
    // moves one column to the left.
    f["pitching.csv"] = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,BAOpp,ERA,IBB,WP,"
                        "HBP,BK,BFP,GF,R,SH,SF,GIDP\n"
                        "youngcy01,1901,1,BET,NL,33,10,300,41,38,5,0,100,80,50,3,30,158,,1.62,5,4,2,0,0,1,60,3,1,0\n";
    // One row for each position: newguy01 has two rows for the same year, stint and club, 12 games
    // at SS and 11 at 2B.
    f["fielding.csv"] = "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB\n"
                        "ruthba01,1927,1,ALP,AL,OF,151,0,0,300,10,5,2,0\n"
                        "youngcy01,1901,1,BET,NL,P,43,41,1000,10,50,3,2,0\n"
                        "newguy01,1989,1,BET,NL,SS,12,12,300,20,30,2,5,0\n"
                        "newguy01,1989,1,BET,NL,2B,11,11,280,20,30,2,5,0\n";
    // Three plain columns, starting directly with data. The second row falls in 1990.
    f["allstars.csv"] = "ruthba01,1927,AL\nruthba01,1990,AL\n";
    f["awardsplayers.csv"] = "playerID,awardID,yearID,lgID,tie,notes\n"
                             "ruthba01,Batter Award,1927,AL,,\n"
                             "youngcy01,Pitcher Award,1901,NL,,\n"
                             "newguy01,Fielder Award,1989,NL,,\n"
                             "ruthba01,Batter Award,1990,AL,,\n"
                             "ruthba01,Best Hat,1927,AL,,\n";
    f["halloffame.csv"] = "playerID,yearID,votedBy,ballots,needed,votes,inducted,category,needed_note\n"
                          "ruthba01,1936,BBWAA,226,170,215,Y,Player,\n"
                          "youngcy01,1937,BBWAA,201,151,153,N,Player,\n"
                          "newguy01,1995,BBWAA,1,1,1,Y,Player,\n";
    f["teamsfranchises.csv"] = "franchID,franchName,active,NAassoc\nALP,Alpha,Y,\nBET,Beta,Y,\nOLD,Old Club,N,\n";
    // The series flags agree with the WS rows below: ALP has Y for 1927, where BET is listed with
    // 0 wins and 4 losses. The name Old Town Blue Jays has two words in both halves, so a cut at
    // the last space would give Old Town Blue and Jays.
    f["teams.csv"] = std::string(TEAMS_HEADER) + club(1901, "NL", "BET", "BET", "E", 1, 90, 50, true, "Beta Bees") +
                     club(1901, "NL", "OLD", "OLD", "E", 2, 80, 60, false, "Old Town Blue Jays") +
                     club(1927, "AL", "ALP", "ALP", "E", 1, 110, 44, true, "Alpha Ants") +
                     club(1927, "NL", "BET", "BET", "E", 1, 94, 60, false, "Beta Bees") +
                     club(1989, "AL", "ALP", "ALP", "E", 1, 95, 67, false, "Alpha Ants") +
                     club(1989, "NL", "BET", "BET", "E", 1, 92, 70, true, "Beta Bees") +
                     club(1990, "AL", "ALP", "ALP", "E", 1, 90, 72, true, "Alpha Ants");
    // The 1927 series lists the second sub-league's club first, and it lost.
    f["seriespost.csv"] = "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n"
                          "1927,WS,BET,NL,ALP,AL,0,4,0\n"
                          "1927,WS,ALP,AL,BET,NL,1,1,0\n"
                          "1989,ALCS,ALP,AL,BET,NL,4,1,0\n"
                          "1989,WS,BET,NL,ALP,AL,4,3,0\n";
    return f;
}

// Takes the map as an argument instead of calling files(), so edited texts reach the disk and an
// erased entry is simply not written.
inline void write(const std::string& folder, const std::map<std::string, std::string>& f)
{
    for (const auto& [name, text] : f)
        kwel_test::write_file(folder + "/" + name, text);
}
} // namespace rusk_fixture
