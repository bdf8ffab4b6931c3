#pragma once
// The fields of the historical database's files, 0-based, in the positional (headerless)
// layout; a file with a header line has its columns put onto these positions by name
// (historical_files.cpp holds the names).
#include <cstdint>

namespace MASTER_COL
{
constexpr int32_t PLAYER_ID = 1, BIRTH_YEAR = 4, BIRTH_MONTH = 5, BIRTH_DAY = 6, BIRTH_COUNTRY = 7,
                  BIRTH_CITY = 9, FIRST_NAME = 16, LAST_NAME = 17, NICK_NAME = 20, WEIGHT = 21, HEIGHT = 22,
                  BATS = 23, THROWS = 24, DEBUT = 25, COUNT = 26;
}
namespace BATTING_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, STINT = 2, TEAM = 3, LEAGUE = 4, G = 5, AB = 6, R = 7, H = 8, D = 9,
                  T = 10, HR = 11, RBI = 12, SB = 13, CS = 14, BB = 15, K = 16, IBB = 17, HP = 18, SH = 19,
                  SF = 20, GDP = 21, COUNT = 22;
}
namespace PITCHING_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, STINT = 2, TEAM = 3, LEAGUE = 4, W = 5, L = 6, G = 7, GS = 8, CG = 9,
                  SHO = 10, S = 11, OUTS = 12, HA = 13, ER = 14, HRA = 15, BB = 16, K = 17, BAOPP = 18,
                  ERA = 19, IW = 20, WP = 21, HP = 22, BK = 23, BF = 24, GF = 25, R = 26, SH = 27, SF = 28,
                  DP = 29, FB = 30, GB = 31, COUNT = 32;
}
namespace FIELDING_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, STINT = 2, TEAM = 3, LEAGUE = 4, POSITION = 5, G = 6, GS = 7,
                  OUTS = 8, PO = 9, A = 10, E = 11, DP = 12, PB = 13, SB = 14, CS = 15, COUNT = 16;
}
namespace FIELDING_OF_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, STINT = 2, LF = 3, CF = 4, RF = 5, COUNT = 6;
}
namespace ALLSTAR_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, LEAGUE = 2, COUNT = 3;
}
namespace AWARD_COL
{
constexpr int32_t PLAYER_ID = 0, AWARD = 1, YEAR = 2, LEAGUE = 3, TIE = 4, NOTES = 5, COUNT = 6;
}
namespace HALL_OF_FAME_COL
{
constexpr int32_t PLAYER_ID = 0, YEAR = 1, INDUCTED = 6, CATEGORY = 7, COUNT = 8;
}
namespace TEAMS_COL
{
constexpr int32_t YEAR = 0, LEAGUE = 1, TEAM = 2, FRANCHISE = 3, DIVISION = 4, RANK = 5, G = 6, W = 8, L = 9,
                  DIV_WIN = 10, WC_WIN = 11, WS_WIN = 13, R = 14, AB = 15, H = 16, D = 17, T = 18, HR = 19,
                  BB = 20, K = 21, SB = 22, CS = 23, HP = 24, SF = 25, RA = 26, ER = 27, ERA = 28, CG = 29,
                  SHO = 30, SV = 31, OUTS = 32, HA = 33, HRA = 34, BBA = 35, SOA = 36, E = 37, DP = 38,
                  NAME = 40, PARK = 41, ATTENDANCE = 42, PARK_FACTOR = 43, COUNT = 44;
// The club's reference code ("MIL" where the club code is "ML4"): column 45 of the files
// that carry it, empty in older ones.
constexpr int32_t REFERENCE_CODE = 45, COLUMNS = 46;
}
namespace SERIES_POST_COL
{
constexpr int32_t YEAR = 0, ROUND = 1, WINNER = 2, LOSER = 4, WINS = 5, LOSSES = 6, COUNT = 7;
}
namespace FRANCHISE_COL
{
constexpr int32_t FRANCHISE = 0, NAME = 1, ACTIVE = 2, NA_ASSOC = 3, COUNT = 4;
}
