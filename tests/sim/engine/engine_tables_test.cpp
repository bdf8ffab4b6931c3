// The compiled-in tables of the game engine checked whole: the observed tables equal the
// counts they were taken from, and every table (observed or ours, after any retune)
// keeps the shape the draws and the engine rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/world/park.h"
#include "sim/engine/fielder_table.h"
#include "sim/engine/hit_location_tables.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/landing_boxes.h"
#include "sim/engine/pitch_result_tables.h"

namespace engine_tables_test
{
// --- The observed tables, as they were written down ----------------------------------------

// Code, text, sector, depth class, lane, infield depth, foul, mirror.
const char* const vocabulary_text = R"table(
| code | text | sector | depth class | lane | infield depth | foul | mirror |
|---|---|---|---|---|---|---|---|
| 0 | "13" | 5 | 0 | 7 | 1 |  |  |
| 1 | "13S" | 5 | 0 | 7 | 0 |  |  |
| 2 | "15" | 1 | 0 | 3 | 1 |  |  |
| 3 | "15S" | 1 | 0 | 3 | 0 |  |  |
| 4 | "23" | 5 | 0 | 8 | 1 |  |  |
| 5 | "23F" | 5 | 0 | 9 | 1 | yes |  |
| 6 | "25" | 1 | 0 | 2 | 1 |  |  |
| 7 | "25F" | 1 | 0 | 1 | 1 | yes |  |
| 8 | "2L" | 1 | 0 | 2 | 0 |  |  |
| 9 | "2LF" | 1 | 0 | 1 | 0 | yes |  |
| 10 | "2R" | 5 | 0 | 8 | 0 |  |  |
| 11 | "2RF" | 5 | 0 | 9 | 0 | yes |  |
| 12 | "3" | 6 | 0 | 8 | 2 |  | 28 |
| 13 | "34" | 5 | 0 | 7 | 3 |  | 29 |
| 14 | "34D" | 5 | 0 | 7 | 4 |  | 30 |
| 15 | "34S" | 5 | 0 | 7 | 1 |  | 31 |
| 16 | "3D" | 6 | 0 | 8 | 3 |  | 32 |
| 17 | "3DF" | 6 | 0 | 8 | 3 | yes | 33 |
| 18 | "3F" | 6 | 0 | 9 | 2 | yes | 34 |
| 19 | "3L" | 6 | 0 | 9 | 2 |  | 35 |
| 20 | "3S" | 6 | 0 | 8 | 1 |  | 36 |
| 21 | "3SF" | 6 | 0 | 9 | 1 | yes | 37 |
| 22 | "4" | 5 | 0 | 6 | 2 |  | 38 |
| 23 | "4D" | 5 | 0 | 6 | 3 |  | 39 |
| 24 | "4M" | 3 | 0 | 5 | 3 |  | 40 |
| 25 | "4MD" | 3 | 0 | 5 | 4 |  | 41 |
| 26 | "4MS" | 3 | 0 | 5 | 1 |  | 42 |
| 27 | "4S" | 5 | 0 | 6 | 1 |  | 43 |
| 28 | "5" | 0 | 0 | 2 | 2 |  | 12 |
| 29 | "56" | 1 | 0 | 3 | 3 |  | 13 |
| 30 | "56D" | 1 | 0 | 3 | 4 |  | 14 |
| 31 | "56S" | 1 | 0 | 3 | 1 |  | 15 |
| 32 | "5D" | 0 | 0 | 2 | 3 |  | 16 |
| 33 | "5DF" | 0 | 0 | 1 | 3 | yes | 17 |
| 34 | "5F" | 0 | 0 | 1 | 2 | yes | 18 |
| 35 | "5L" | 0 | 0 | 1 | 2 |  | 19 |
| 36 | "5S" | 0 | 0 | 2 | 1 |  | 20 |
| 37 | "5SF" | 0 | 0 | 1 | 1 | yes | 21 |
| 38 | "6" | 1 | 0 | 4 | 2 |  | 22 |
| 39 | "6D" | 1 | 0 | 4 | 3 |  | 23 |
| 40 | "6M" | 3 | 0 | 5 | 3 |  | 24 |
| 41 | "6MD" | 3 | 0 | 5 | 4 |  | 25 |
| 42 | "6MS" | 3 | 0 | 5 | 1 |  | 26 |
| 43 | "6S" | 1 | 0 | 4 | 1 |  | 27 |
| 44 | "78D" | 2 | 3 | 0 | 2 |  | 57 |
| 45 | "78M" | 2 | 2 | 0 | 2 |  | 58 |
| 46 | "78S" | 2 | 1 | 0 | 2 |  | 59 |
| 47 | "78XD" | 2 | 4 | 0 | 2 |  | 60 |
| 48 | "7D" | 1 | 3 or 4 | 0 | 2 |  | 69 |
| 49 | "7LD" | 0 | 3 or 4 | 0 | 2 |  | 70 |
| 50 | "7LDF" | 0 | 3 or 4 | 0 | 2 | yes | 71 |
| 51 | "7LM" | 0 | 2 | 0 | 2 |  | 72 |
| 52 | "7LMF" | 0 | 2 | 0 | 2 | yes | 73 |
| 53 | "7LS" | 0 | 1 | 0 | 2 |  | 74 |
| 54 | "7LSF" | 0 | 1 | 0 | 2 | yes | 75 |
| 55 | "7M" | 1 | 2 | 0 | 2 |  | 76 |
| 56 | "7S" | 1 | 1 | 0 | 2 |  | 77 |
| 57 | "89D" | 4 | 3 or 4 | 0 | 2 |  | 44 |
| 58 | "89M" | 4 | 2 | 0 | 2 |  | 45 |
| 59 | "89S" | 4 | 1 | 0 | 2 |  | 46 |
| 60 | "89XD" | 4 | 4 | 0 | 2 |  | 47 |
| 61 | "8LD" | 3 | 3 or 4 | 0 | 2 |  | 65 |
| 62 | "8LM" | 3 | 2 | 0 | 2 |  | 66 |
| 63 | "8LS" | 3 | 1 | 0 | 2 |  | 67 |
| 64 | "8LXD" | 3 | 4 | 0 | 2 |  | 68 |
| 65 | "8RD" | 3 | 3 or 4 | 0 | 2 |  | 61 |
| 66 | "8RM" | 3 | 2 | 0 | 2 |  | 62 |
| 67 | "8RS" | 3 | 1 | 0 | 2 |  | 63 |
| 68 | "8RXD" | 3 | 4 | 0 | 2 |  | 64 |
| 69 | "9D" | 5 | 3 or 4 | 0 | 2 |  | 48 |
| 70 | "9LD" | 6 | 3 or 4 | 0 | 2 |  | 49 |
| 71 | "9LDF" | 6 | 3 or 4 | 0 | 2 | yes | 50 |
| 72 | "9LM" | 6 | 2 | 0 | 2 |  | 51 |
| 73 | "9LMF" | 6 | 2 | 0 | 2 | yes | 52 |
| 74 | "9LS" | 6 | 1 | 0 | 2 |  | 53 |
| 75 | "9LSF" | 6 | 1 | 0 | 2 | yes | 54 |
| 76 | "9M" | 5 | 2 | 0 | 2 |  | 55 |
| 77 | "9S" | 5 | 1 | 0 | 2 |  | 56 |
| 78 | "HP" | - | 0 | 0 | 2 |  |  |
| 79 | "W LL" | - | 0 | 0 | 2 |  |  |
| 80 | "W L" | - | 0 | 0 | 2 |  |  |
| 81 | "W LC" | - | 0 | 0 | 2 |  |  |
| 82 | "W C" | - | 0 | 0 | 2 |  |  |
| 83 | "W RC" | - | 0 | 0 | 2 |  |  |
| 84 | "W R" | - | 0 | 0 | 2 |  |  |
| 85 | "W RL" | - | 0 | 0 | 2 |  |  |
| 86 | "2F" | - | 0 | 0 | 2 |  |  |
)table";

const char* const landing_box_text = R"table(
| code | x from | x to | y from | y to |
|---|---|---|---|---|
| "13" (0) | halfway to "15" | halfway to "3S" | halfway to "34S" | halfway to "13S" |
| "23F" (5) | halfway to "2RF" | P.x | P.y | P.y + 50 |
| "2RF" (11) | halfway to "2R" | home plate x | halfway to "23F" | P.y + 50 |
| "25" (6) | a third of the way to "5S" | halfway to "15S" | halfway to "15S" | P.y |
| "3F" (18) | halfway to "3L" | halfway to "3DF" | halfway to "3DF" | P.y + 130 |
| "3SF" (21) | halfway to "3S" | halfway to "3F" | P.y | P.y + 90 |
| "5F" (34) | halfway to "5DF" | halfway to "5SF" | halfway to "5L" | P.y + 100 |
| "78D" (44) | a third of the way to "7D" | a third of the way to "8LD" | halfway to "78XD" | halfway to "78M" |
| "7D" (48) | halfway to "7LD" | 1 / 1.5 of the way to "78D" | halfway to fence point "W L" | halfway to "7M" |
| "7LDF" (50) | P.x | halfway to "7LMF" | P.y | P.y + 30 |
| "9LDF" (71) | halfway to "9LM" | P.x | P.y | P.y + 120 |
| "9LMF" (73) | halfway to "9LSF" | P.x | P.y | P.y + 80 |
| "2F" (86) | halfway to "2LF" | halfway to "2RF" | P.y | halfway from P.y to 480 |
)table";

const char* const range_class_text = R"table(
| fielder | class 0 | class 1 | class 2 | class 3 |
|---|---|---|---|---|
| P | 0, 2 | 1, 3 | 4, 6 | 8, 10, 15 |
| catcher | - | 8, 10 | 9, 11 | 4-7 |
| 1B | 12 | 20 | 18, 19, 21 | 13, 16, 17 |
| 2B | 22 | - | 13, 27 | 15, 23, 24, 26 |
| 3B | 28 | 34, 36 | 29, 31, 32, 35, 37 | 33 |
| SS | 38 | 39, 42, 43 | 29, 40 | 31, 41 |
| LF | 55 | 46, 56 | 45, 48, 51, 52 | 49, 53 |
| CF | 62, 66 | 63, 67 | 45, 46, 58, 61, 65 | 44, 57, 59, 64, 68 |
| RF | 76 | 59, 77 | 58, 69, 72, 73 | 70, 74 |
)table";

const char* const shift_text = R"table(
| positioning | first baseman takes | second baseman takes | shortstop takes | third baseman takes |
|---|---|---|---|---|
| 7 (against a right-side batter) | 12-23, 27, 59, 74, 75, 77 | 24-26, 40-42, 63, 67 | 28-32, 38, 39, 43, 46, 53, 54, 56 | 33-37 |
| 8 (against a left-side batter) | 12, 16-21, 74, 75, 77 | 13-15, 22, 23, 27, 59, 67 | 24-26, 40-43, 63 | 28-39, 46, 53, 54, 56 |
)table";

const char* const ball_type_text = R"table(
| Outcome | Ground ball | Fly ball | Line drive | Pop-up |
|---|---|---|---|---|
| out in the air (5) | — | 58450 | 74766 | 100000 |
| single | 41852 | 55159 | 98989 | 100000 |
| double | 14612 | 40561 | 98431 | 100000 |
| triple | 8994 | 48757 | 99171 | 100000 |
| home run | — | 83608 | 100000 | — |
)table";

// Weights of a right-handed hitter, in the order of the codes.
const char* const observed_out_ground =
    "13 2686, 13S 2327, 15 2207, 15S 2105, 23 1789, 25 1191, 2L 465, 2R 576, 3 1277, 34 3343, 34D 26, 34S "
    "948, 3F 13, 3L 589, 3S 1277, 4 9384, 4D 30, 4M 4918, 4MD 21, 4MS 307, 4S 337, 5 6259, 56 11754, 56D 9, "
    "56S 4167, 5F 13, 5L 3048, 5S 5815, 6 21510, 6D 30, 6M 9999, 6MD 26, 6MS 679, 6S 875";
const char* const observed_single_fly =
    "15 193, 34D 769, 3D 385, 3L 192, 4 192, 4D 1923, 4MD 1154, 56 385, 56D 577, 6MD 2307, 78M 2115, 78S "
    "10385, 7LM 1731, 7LS 1346, 7M 1346, 7S 7500, 89M 2885, 89S 13462, 8LM 2692, 8LS 11923, 8RM 3269, 8RS "
    "14808, 9LM 2308, 9LS 7115, 9M 1538, 9S 7500";
const char* const observed_double_ground = "3D 4045, 3L 7929, 5D 3578, 5L 84448";
const char* const observed_triple_ground = "3L 61111, 5D 5556, 5L 33333";

// Pitch results: count, range, then the upper bounds of ball, swinging strike, called
// strike, foul and (where the group has one) the last result.
const char* const pitch_text[PITCH_RESULT_GROUPS] = {
    R"table(
| Count | Range | Ball | Swinging | Called | Foul | In play |
|---|---|---|---|---|---|---|
| 0-0 | 83581 | 34753 | 39037 | 59607 | 67791 | 83581 |
| 0-1 | 33036 | 14365 | 16650 | 19497 | 23836 | 33036 |
| 0-2 | 11503 | 5665 | 5665 | 5665 | 7699 | 11503 |
| 1-0 | 34752 | 10135 | 12619 | 19719 | 24933 | 34752 |
| 1-1 | 29162 | 9918 | 12058 | 14779 | 19457 | 29162 |
| 1-2 | 19285 | 6932 | 6932 | 6932 | 11015 | 19285 |
| 2-0 | 10135 | 1725 | 2281 | 5164 | 6795 | 10135 |
| 2-1 | 14988 | 3176 | 4319 | 5664 | 8613 | 14988 |
| 2-2 | 16338 | 3996 | 3996 | 3996 | 7968 | 16338 |
| 3-0 | see below | 0 | 25 | 1413 | 1493 | the range |
| 3-1 | 4669 | 0 | 271 | 985 | 1962 | 4669 |
| 3-2 | 8193 | 0 | 0 | 0 | 2235 | 8193 |
)table",
    R"table(
| Count | Range | Ball | Swinging | Called | Foul |
|---|---|---|---|---|---|
| 0-0 | 23491 | 8181 | 10986 | 19930 | 23491 |
| 0-1 | 15275 | 5716 | 8751 | 11529 | 15275 |
| 0-2 | 11165 | 4893 | 8143 | 9412 | 11165 |
| 1-0 | 8164 | 2111 | 3461 | 6220 | 8164 |
| 1-1 | 11722 | 3240 | 5901 | 8251 | 11722 |
| 1-2 | 16268 | 5104 | 11078 | 13168 | 16268 |
| 2-0 | 2105 | 355 | 664 | 1573 | 2105 |
| 2-1 | 4977 | 804 | 2006 | 2982 | 4977 |
| 2-2 | 11882 | 2415 | 7433 | 9180 | 11882 |
| 3-0 | 353 | 0 | 23 | 327 | 353 |
| 3-1 | 1151 | 0 | 261 | 640 | 1151 |
| 3-2 | 4719 | 0 | 2555 | 3536 | 4719 |
)table",
    R"table(
| Count | Range | Ball | Swinging | Called | Foul |
|---|---|---|---|---|---|
| 0-0 | 12362 | 9239 | 9633 | 11586 | 12362 |
| 0-1 | 3122 | 2422 | 2602 | 2820 | 3122 |
| 0-2 | 817 | 700 | 700 | 700 | 817 |
| 1-0 | 9239 | 6686 | 7151 | 8339 | 9239 |
| 1-1 | 4975 | 3707 | 4050 | 4413 | 4975 |
| 1-2 | 2464 | 1968 | 1968 | 1968 | 2464 |
| 2-0 | 6680 | 4663 | 4924 | 6011 | 6680 |
| 2-1 | 5718 | 4035 | 4391 | 4807 | 5718 |
| 2-2 | 4863 | 3641 | 3641 | 3641 | 4863 |
| 3-0 | 4624 | 2788 | 2828 | 4509 | 4624 |
| 3-1 | 5818 | 3944 | 4240 | 4864 | 5818 |
| 3-2 | 7584 | 5438 | 5438 | 5438 | 7584 |
)table",
    R"table(
| Count | Range | Ball | Swinging | Called | Foul | Ending pitch |
|---|---|---|---|---|---|---|
| 0-0 | 979 | 282 | 339 | 632 | 760 | 979 |
| 0-1 | 478 | 145 | 198 | 245 | 323 | 478 |
| 0-2 | 220 | 65 | 65 | 65 | 107 | 220 |
| 1-0 | 282 | 65 | 92 | 164 | 226 | 282 |
| 1-1 | 306 | 64 | 104 | 136 | 202 | 306 |
| 1-2 | 257 | 55 | 55 | 55 | 109 | 257 |
| 2-0 | 65 | 10 | 10 | 32 | 48 | 65 |
| 2-1 | 102 | 9 | 23 | 33 | 75 | 102 |
| 2-2 | 166 | 24 | 24 | 24 | 69 | 166 |
| 3-0 | 10 | 0 | 0 | 5 | 6 | 10 |
| 3-1 | 15 | 0 | 0 | 0 | 5 | 15 |
| 3-2 | 44 | 0 | 0 | 0 | 15 | 44 |
)table",
    R"table(
| Count | Range | Ball | Swinging | Called | Foul | In play |
|---|---|---|---|---|---|---|
| 0-0 | 36533 | 15615 | 17458 | 26469 | 30023 | 36533 |
| 0-1 | 14408 | 6485 | 7430 | 8610 | 10517 | 14408 |
| 0-2 | 4894 | 2447 | 2447 | 2447 | 3309 | 4894 |
| 1-0 | 15615 | 4707 | 5749 | 8876 | 11311 | 15615 |
| 1-1 | 13089 | 4555 | 5522 | 6670 | 8734 | 13089 |
| 1-2 | 8548 | 3124 | 3124 | 3124 | 5046 | 8548 |
| 2-0 | 4707 | 770 | 1033 | 2317 | 3086 | 4707 |
| 2-1 | 6871 | 1479 | 1929 | 2490 | 3810 | 6871 |
| 2-2 | 7270 | 1821 | 1821 | 1821 | 3637 | 7270 |
| 3-0 | see below | 0 | 8 | 619 | 659 | the range |
| 3-1 | 2138 | 0 | 119 | 466 | 917 | 2138 |
| 3-2 | 3820 | 0 | 0 | 0 | 1082 | 3820 |
)table",
};

// --- Helpers -------------------------------------------------------------------------------

std::string trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The data rows of a pipe table: cells without the outer bars, header and rule dropped.
std::vector<std::vector<std::string>> read_pipe_table(const char* text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    int32_t seen = 0;
    while (std::getline(lines, line))
    {
        line = trim(line);
        if (line.empty() || line[0] != '|')
            continue;
        if (seen++ < 2)
            continue;
        std::vector<std::string> cells;
        size_t start = 1;
        for (size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start))
        {
            cells.push_back(trim(line.substr(start, bar - start)));
            start = bar + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

int32_t code_of_text(const std::string& text)
{
    for (int32_t code = 0; code < HIT_LOCATION_CODES; code++)
        if (text == hit_location_info[code].text)
            return code;
    ADD_FAILURE() << "no code for " << text;
    return -1;
}

// "12-23, 27" and the like.
std::set<int32_t> read_code_list(const std::string& text)
{
    std::set<int32_t> codes;
    if (text == "-")
        return codes;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ','))
    {
        item = trim(item);
        size_t dash = item.find('-');
        int32_t first = std::atoi(item.c_str());
        int32_t last = dash == std::string::npos ? first : std::atoi(item.c_str() + dash + 1);
        for (int32_t code = first; code <= last; code++)
            codes.insert(code);
    }
    return codes;
}

// "13 2686, 13S 2327, ..." as code -> weight.
std::map<int32_t, int32_t> read_weights(const char* text)
{
    std::map<int32_t, int32_t> weights;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ','))
    {
        std::istringstream parts(item);
        std::string code_text;
        int32_t weight = 0;
        parts >> code_text >> weight;
        weights[code_of_text(code_text)] = weight;
    }
    return weights;
}

std::map<int32_t, int32_t> weights_of(const HIT_LOCATION_TABLE& table)
{
    std::map<int32_t, int32_t> weights;
    for (int32_t i = 0; i < table.count; i++)
        weights[table.codes[i]] += table.bounds[i] - (i == 0 ? 0 : table.bounds[i - 1]);
    return weights;
}

bool is_deep_outfield_code(int32_t code)
{
    std::string text = hit_location_info[code].text;
    return code >= HL_78D && code <= HIT_LOCATION_LAST_IN_PLAY && !hit_location_info[code].foul &&
           (text.back() == 'D' || text.find("XD") != std::string::npos);
}

int32_t zone_fielder(int32_t code)
{
    const int32_t last_codes[] = {HL_15S, HL_2RF, HL_3SF, HL_4S, HL_5SF, HL_6S, HL_7S, HL_8RXD, HL_9S};
    for (int32_t fielder = 1; fielder <= 9; fielder++)
        if (code <= last_codes[fielder - 1])
            return fielder;
    return 0;
}

// --- Vocabulary ----------------------------------------------------------------------------

TEST(hit_location_vocabulary, equals_the_scoring_diagram)
{
    auto rows = read_pipe_table(vocabulary_text);
    ASSERT_EQ(rows.size(), static_cast<size_t>(HIT_LOCATION_CODES));
    for (const auto& row : rows)
    {
        int32_t code = std::atoi(row[0].c_str());
        const HIT_LOCATION_INFO& info = hit_location_info[code];
        SCOPED_TRACE(row[1]);
        EXPECT_EQ("\"" + std::string(info.text) + "\"", row[1]);
        EXPECT_EQ(info.sector, row[2] == "-" ? -1 : std::atoi(row[2].c_str()));
        EXPECT_EQ(info.depth_class,
                  row[3] == "3 or 4" ? DEPTH_CLASS_DEEP_OR_FENCE : std::atoi(row[3].c_str()));
        EXPECT_EQ(info.lane, std::atoi(row[4].c_str()));
        EXPECT_EQ(info.infield_depth, std::atoi(row[5].c_str()));
        EXPECT_EQ(info.foul, row[6] == "yes");
        EXPECT_EQ(mirror_hit_location(code), row[7].empty() ? (code > HIT_LOCATION_LAST_IN_PLAY ? HL_6 : code)
                                                            : std::atoi(row[7].c_str()));
        // The ballpark editor labels the same codes.
        EXPECT_STREQ(PARK::get_hit_location_label(code), info.text);
    }
}

TEST(hit_location_vocabulary, mirror_is_its_own_inverse_and_keeps_the_kind_of_code)
{
    for (int32_t code = 0; code <= HIT_LOCATION_LAST_IN_PLAY; code++)
    {
        int32_t mirror = mirror_hit_location(code);
        SCOPED_TRACE(hit_location_info[code].text);
        EXPECT_EQ(mirror_hit_location(mirror), code);
        EXPECT_EQ(hit_location_info[mirror].foul, hit_location_info[code].foul);
        EXPECT_EQ(mirror <= HIT_LOCATION_LAST_INFIELD, code <= HIT_LOCATION_LAST_INFIELD);
        EXPECT_EQ(is_deep_outfield_code(mirror), is_deep_outfield_code(code));
        if (mirror != code)
        {
            EXPECT_EQ(hit_location_info[mirror].sector, 6 - hit_location_info[code].sector);
        }
    }
    EXPECT_EQ(mirror_hit_location(HL_2F), HL_6);
    EXPECT_EQ(mirror_hit_location(-1), -1);
    EXPECT_STREQ(get_hit_location_text(87), "UNKNOWN");
    EXPECT_STREQ(get_hit_location_text(-1), "UNKNOWN");
    EXPECT_STREQ(get_hit_location_text(HL_W_LC), "W LC");
}

// --- Ball types and hit locations ----------------------------------------------------------

TEST(ball_type_rows, equal_the_observed_bounds)
{
    auto rows = read_pipe_table(ball_type_text);
    ASSERT_EQ(rows.size(), static_cast<size_t>(HIT_TABLE_OUTCOMES));
    // Columns ground, fly, line, pop; "—" where the outcome has no such type.
    const int32_t column_types[4] = {BALL_TYPE_GROUND_BALL, BALL_TYPE_FLY_BALL, BALL_TYPE_LINE_DRIVE,
                                     BALL_TYPE_POP_UP};
    for (int32_t outcome = 0; outcome < HIT_TABLE_OUTCOMES; outcome++)
    {
        const BALL_TYPE_ROW& row = ball_type_rows[outcome];
        int32_t listed = 0;
        for (int32_t column = 0; column < 4; column++)
        {
            const std::string& cell = rows[outcome][column + 1];
            if (cell == "—")
                continue;
            ASSERT_LT(listed, row.count);
            EXPECT_EQ(row.types[listed], column_types[column]) << outcome;
            EXPECT_EQ(row.bounds[listed], std::atoi(cell.c_str())) << outcome;
            listed++;
        }
        EXPECT_EQ(listed, row.count);
        EXPECT_EQ(row.bounds[row.count - 1], HIT_TABLE_RANGE);
    }
}

TEST(hit_location_tables, observed_tables_equal_their_counts)
{
    struct OBSERVED
    {
        int32_t outcome;
        int32_t type;
        const char* weights;
    };
    const OBSERVED observed[] = {
        {HIT_TABLE_OUT, BALL_TYPE_GROUND_BALL, observed_out_ground},
        {HIT_TABLE_SINGLE, BALL_TYPE_FLY_BALL, observed_single_fly},
        {HIT_TABLE_DOUBLE, BALL_TYPE_GROUND_BALL, observed_double_ground},
        {HIT_TABLE_TRIPLE, BALL_TYPE_GROUND_BALL, observed_triple_ground},
    };
    for (const OBSERVED& table : observed)
        EXPECT_EQ(weights_of(hit_location_tables.tables[table.outcome][BATTER_SIDE_RIGHT][table.type]),
                  read_weights(table.weights))
            << table.outcome << " " << table.type;
}

TEST(hit_location_tables, every_table_keeps_its_shape)
{
    int32_t tables = 0;
    for (int32_t outcome = 0; outcome < HIT_TABLE_OUTCOMES; outcome++)
        for (int32_t side = 0; side < BATTER_SIDES; side++)
            for (int32_t type = 0; type < BALL_TYPES; type++)
            {
                const HIT_LOCATION_TABLE& table = hit_location_tables.tables[outcome][side][type];
                bool exists = outcome != HIT_TABLE_HOME_RUN ||
                              (type == BALL_TYPE_FLY_BALL || type == BALL_TYPE_LINE_DRIVE);
                SCOPED_TRACE(testing::Message()
                             << "outcome " << outcome << " side " << side << " type " << type);
                ASSERT_EQ(table.count > 0, exists);
                EXPECT_EQ(get_hit_location_table(outcome, side, type) != nullptr, exists);
                if (!exists)
                    continue;
                tables++;
                std::set<int32_t> codes;
                int32_t previous = 0;
                for (int32_t i = 0; i < table.count; i++)
                {
                    int32_t code = table.codes[i];
                    EXPECT_GT(table.bounds[i], previous) << "a listed code without weight";
                    previous = table.bounds[i];
                    EXPECT_TRUE(codes.insert(code).second) << "listed twice: " << code;
                    ASSERT_GE(code, 0);
                    ASSERT_LE(code, HIT_LOCATION_LAST_IN_PLAY);
                    if (type == BALL_TYPE_GROUND_BALL)
                    {
                        EXPECT_LE(code, HIT_LOCATION_LAST_INFIELD) << hit_location_info[code].text;
                    }
                    if (outcome == HIT_TABLE_HOME_RUN)
                    {
                        EXPECT_TRUE(is_deep_outfield_code(code)) << hit_location_info[code].text;
                    }
                    if (outcome != HIT_TABLE_OUT)
                    {
                        EXPECT_FALSE(hit_location_info[code].foul) << hit_location_info[code].text;
                    }
                }
                EXPECT_EQ(previous, HIT_TABLE_RANGE);
            }
    EXPECT_EQ(tables, 36);
}

TEST(hit_location_tables, left_tables_mirror_the_right_ones)
{
    for (int32_t outcome = 0; outcome < HIT_TABLE_OUTCOMES; outcome++)
        for (int32_t type = 0; type < BALL_TYPES; type++)
        {
            std::map<int32_t, int32_t> mirrored;
            for (const auto& [code, weight] :
                 weights_of(hit_location_tables.tables[outcome][BATTER_SIDE_RIGHT][type]))
                mirrored[mirror_hit_location(code)] = weight;
            EXPECT_EQ(weights_of(hit_location_tables.tables[outcome][BATTER_SIDE_LEFT][type]), mirrored)
                << outcome << " " << type;
        }
}

TEST(hit_location_tables, outcomes_without_a_table)
{
    EXPECT_EQ(get_hit_table_outcome(1), -1);
    EXPECT_EQ(get_hit_table_outcome(2), -1);
    EXPECT_EQ(get_hit_table_outcome(10), -1);
    EXPECT_EQ(get_hit_table_outcome(4), HIT_TABLE_OUT);
    EXPECT_EQ(get_hit_table_outcome(9), HIT_TABLE_HOME_RUN);
    EXPECT_EQ(get_hit_location_table(HIT_TABLE_HOME_RUN, BATTER_SIDE_LEFT, BALL_TYPE_GROUND_BALL), nullptr);
    EXPECT_EQ(get_hit_location_table(5, 0, 0), nullptr);
    EXPECT_EQ(draw_hit_location(nullptr), -1);
    EXPECT_EQ(draw_ball_type(-1), BALL_TYPE_NONE);
}

// --- Fielder rows ----------------------------------------------------------------------------

TEST(fielder_rows, every_row_is_a_valid_draw)
{
    std::set<std::vector<int32_t>> keys;
    for (const FIELDER_ROW& row : fielder_rows)
    {
        SCOPED_TRACE(testing::Message()
                     << "side " << int(row.side) << " type " << int(row.ball_type) << " code "
                     << hit_location_info[row.code].text << " situation " << int(row.situation));
        EXPECT_TRUE(keys.insert({row.side, row.ball_type, row.code, row.situation}).second) << "a second row";
        ASSERT_GE(row.code, 0);
        ASSERT_LE(row.code, HIT_LOCATION_LAST_IN_PLAY);
        int32_t count = count_fielder_row_shares(row);
        ASSERT_GE(count, 1);
        int32_t previous = 0;
        std::set<int32_t> fielders;
        for (int32_t i = 0; i < count; i++)
        {
            EXPECT_GE(row.positions[i], 1);
            EXPECT_LE(row.positions[i], 9);
            EXPECT_GT(row.bounds[i], previous) << "thresholds must increase inside 1..N";
            EXPECT_TRUE(fielders.insert(row.positions[i]).second);
            previous = row.bounds[i];
        }
        for (int32_t i = count; i < FIELDER_ROW_SHARES; i++)
            EXPECT_EQ(row.bounds[i], 0);
        if (row.situation != FIELDER_SITUATION_NORMAL)
        {
            EXPECT_NE(find_fielder_row(row.side == 1, row.ball_type, row.code, false, false), nullptr)
                << "a situation row without its normal row";
        }
    }
}

TEST(fielder_rows, rows_per_side_and_ball_type)
{
    // By side (right, left) and BALL_TYPE (ground, line drive, fly, pop-up).
    const int32_t expected[2][BALL_TYPES] = {{34, 60, 50, 62}, {35, 59, 47, 61}};
    int32_t counts[2][BALL_TYPES] = {};
    for (const FIELDER_ROW& row : fielder_rows)
        if (row.situation == FIELDER_SITUATION_NORMAL)
            counts[row.side][row.ball_type]++;
    for (int32_t side = 0; side < 2; side++)
        for (int32_t type = 0; type < BALL_TYPES; type++)
            EXPECT_EQ(counts[side][type], expected[side][type]) << side << " " << type;
}

// An observed rule as shares: denominator, then fielder and numerator pairs.
struct EXPECTED_ROW
{
    int8_t side;
    int8_t type;
    int8_t code;
    bool infield_in;
    bool bases_loaded;
    int32_t denominator;
    std::vector<std::pair<int32_t, int32_t>> shares;
};

const std::vector<EXPECTED_ROW>& observed_rows()
{
    using namespace fielder_table_names;
    static const std::vector<EXPECTED_ROW> rows = {
        // Plain observed rows: "r 1..659: r < 519 LF, else CF" is LF 518 of 659 and so on.
        {R, FLY, HL_78D, false, false, 659, {{LF, 518}, {CF, 141}}},
        {R, FLY, HL_7D, false, false, 688, {{LF, 686}, {CF, 2}}},
        {R, FLY, HL_89D, false, false, 935, {{RF, 762}, {CF, 173}}},
        {R, FLY, HL_8LD, false, false, 835, {{LF, 16}, {CF, 819}}},
        {R, FLY, HL_8RS, false, false, 280, {{B2, 2}, {RF, 10}, {CF, 268}}},
        {R, FLY, HL_9S, false, false, 445, {{B2, 4}, {RF, 441}}},
        {R, LINE, HL_3D, false, false, 1, {{RF, 1}}},
        {R, LINE, HL_56, false, false, 162, {{B3, 124}, {SS, 38}}},
        {R, LINE, HL_78D, false, false, 107, {{LF, 93}, {CF, 14}}},
        {R, POP, HL_13, false, false, 62, {{P, 6}, {B1, 42}, {B2, 9}, {B3, 4}, {SS, 1}}},
        {R, POP, HL_34D, false, false, 316, {{B1, 8}, {B2, 230}, {RF, 78}}},
        {R, GROUND, HL_13S, false, false, 258, {{C, 6}, {P, 252}}},
        {R, GROUND, HL_34, false, false, 783, {{B1, 392}, {B2, 391}}},
        {R, GROUND, HL_56, false, false, 2753, {{B3, 2206}, {SS, 547}}},
        {R, GROUND, HL_6, false, false, 5038, {{B3, 67}, {SS, 4971}}},
        {L, FLY, HL_78D, false, false, 601, {{LF, 467}, {CF, 134}}},
        {L, FLY, HL_7M, false, false, 878, {{LF, 877}, {CF, 1}}},
        {L, POP, HL_13S, false, false, 29, {{P, 18}, {C, 2}, {B1, 4}, {B3, 5}}},
        {L, GROUND, HL_13S, false, false, 258, {{C, 6}, {P, 252}}},
        {L, GROUND, HL_34, false, false, 2486, {{B1, 1104}, {B2, 1382}}},
        // The catcher stays home with the bases loaded.
        {R, GROUND, HL_13S, false, true, 258, {{C, 6}, {P, 252}}},
        {L, GROUND, HL_13S, false, true, 1, {{P, 1}}},
        {L, GROUND, HL_15S, false, true, 1, {{P, 1}}},
        {L, POP, HL_13S, false, true, 1, {{P, 1}}},
        {L, POP, HL_23F, false, true, 1, {{P, 1}}},
        {L, POP, HL_25, false, true, 1, {{P, 1}}},
        {L, POP, HL_2LF, false, true, 1, {{P, 1}}},
        {L, POP, HL_2R, false, true, 1, {{P, 1}}},
        {L, POP, HL_2L, false, true, 25, {{B1, 16}, {B3, 9}}},
        // Around the mound and the plate, both sides: "13" 2B on 1 of 3, else P; all 2B with
        // the infield in. "15" always P; with the infield in SS on 1 of 2, else 3B on 1 of
        // 10, else P (1/2, 1/20, 9/20).
        {R, GROUND, HL_13, false, false, 3, {{B2, 1}, {P, 2}}},
        {L, GROUND, HL_13, false, false, 3, {{B2, 1}, {P, 2}}},
        {R, GROUND, HL_13, true, false, 1, {{B2, 1}}},
        {L, GROUND, HL_13, true, true, 1, {{B2, 1}}},
        {R, GROUND, HL_15, false, false, 1, {{P, 1}}},
        {L, GROUND, HL_15, false, true, 1, {{P, 1}}},
        {R, GROUND, HL_15, true, false, 20, {{SS, 10}, {B3, 1}, {P, 9}}},
        {L, GROUND, HL_15, true, true, 20, {{SS, 10}, {B3, 1}, {P, 9}}},
        // "23": 1B on 1 of 30, else the catcher on 1 of 4 (right) or 5 (left), else P; 1B
        // with the infield in; the catcher's share to P with the bases loaded.
        {R, GROUND, HL_23, false, false, 120, {{B1, 4}, {C, 29}, {P, 87}}},
        {L, GROUND, HL_23, false, false, 150, {{B1, 5}, {C, 29}, {P, 116}}},
        {R, GROUND, HL_23, true, false, 1, {{B1, 1}}},
        {L, GROUND, HL_23, true, true, 1, {{B1, 1}}},
        {R, GROUND, HL_23, false, true, 30, {{B1, 1}, {P, 29}}},
        {L, GROUND, HL_23, false, true, 30, {{B1, 1}, {P, 29}}},
        // "25": the catcher on 1 of 2 (right) or 5 (left), else P; with the infield in first
        // 3B or SS (a coin) on 1 of 10; with the bases loaded P instead of the catcher.
        {R, GROUND, HL_25, false, false, 2, {{C, 1}, {P, 1}}},
        {L, GROUND, HL_25, false, false, 5, {{C, 1}, {P, 4}}},
        {R, GROUND, HL_25, false, true, 1, {{P, 1}}},
        {L, GROUND, HL_25, false, true, 1, {{P, 1}}},
        {R, GROUND, HL_25, true, false, 20, {{B3, 1}, {SS, 1}, {C, 9}, {P, 9}}},
        {L, GROUND, HL_25, true, false, 100, {{B3, 5}, {SS, 5}, {C, 18}, {P, 72}}},
        {R, GROUND, HL_25, true, true, 20, {{B3, 1}, {SS, 1}, {P, 18}}},
        {L, GROUND, HL_25, true, true, 20, {{B3, 1}, {SS, 1}, {P, 18}}},
    };
    return rows;
}

TEST(fielder_rows, observed_rows_give_the_observed_shares)
{
    for (const EXPECTED_ROW& expected : observed_rows())
    {
        SCOPED_TRACE(testing::Message() << "side " << int(expected.side) << " type " << int(expected.type)
                                        << " " << hit_location_info[expected.code].text << " in "
                                        << expected.infield_in << " loaded " << expected.bases_loaded);
        const FIELDER_ROW* row = find_fielder_row(expected.side == 1, expected.type, expected.code,
                                                  expected.infield_in, expected.bases_loaded);
        ASSERT_NE(row, nullptr);
        int32_t count = count_fielder_row_shares(*row);
        int64_t range = row->bounds[count - 1];
        std::map<int32_t, int64_t> shares;
        for (int32_t i = 0; i < count; i++)
            shares[row->positions[i]] += row->bounds[i] - (i == 0 ? 0 : row->bounds[i - 1]);
        ASSERT_EQ(shares.size(), expected.shares.size());
        for (const auto& [fielder, numerator] : expected.shares)
            EXPECT_EQ(shares[fielder] * expected.denominator, numerator * range) << "fielder " << fielder;
    }
}

TEST(fielder_rows, rows_of_our_own_include_the_zone_fielder)
{
    std::set<std::vector<int32_t>> observed;
    for (const EXPECTED_ROW& expected : observed_rows())
    {
        const FIELDER_ROW* row = find_fielder_row(expected.side == 1, expected.type, expected.code,
                                                  expected.infield_in, expected.bases_loaded);
        if (row != nullptr)
            observed.insert({row->side, row->ball_type, row->code, row->situation});
    }
    for (const FIELDER_ROW& row : fielder_rows)
    {
        if (observed.count({row.side, row.ball_type, row.code, row.situation}))
            continue;
        bool has_zone_fielder = false;
        for (int32_t i = 0; i < count_fielder_row_shares(row); i++)
            has_zone_fielder = has_zone_fielder || row.positions[i] == zone_fielder(row.code);
        EXPECT_TRUE(has_zone_fielder)
            << int(row.side) << " " << int(row.ball_type) << " " << hit_location_info[row.code].text;
    }
}

TEST(fielder_rows, the_situation_picks_the_most_particular_row)
{
    using namespace fielder_table_names;
    struct CASE
    {
        bool left;
        int32_t type;
        int32_t code;
        bool infield_in;
        bool bases_loaded;
        int32_t situation; // -1: no row
    };
    const CASE cases[] = {
        {true, GROUND, HL_25, true, true, IN_LOADED},
        {true, GROUND, HL_23, true, true, IN}, // no catcher in the infield-in row
        {true, GROUND, HL_13S, true, true, LOADED},
        {true, GROUND, HL_13S, true, false, NORMAL},
        {false, GROUND, HL_13S, false, true, NORMAL}, // a right-side batter's row holds
        {true, POP, HL_2L, true, true, LOADED},       // the infield alignment leaves pop-ups alone
        {false, FLY, HL_7D, true, true, NORMAL},
        {false, GROUND, HL_5D, false, false, -1}, // no row: the zone fielder plays it
        {false, GROUND, HL_2F, false, false, -1},
        {false, -1, HL_13, false, false, -1},
    };
    for (const CASE& c : cases)
    {
        const FIELDER_ROW* row = find_fielder_row(c.left, c.type, c.code, c.infield_in, c.bases_loaded);
        SCOPED_TRACE(testing::Message() << c.code << " " << c.infield_in << c.bases_loaded);
        if (c.situation < 0)
        {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->situation, c.situation);
        EXPECT_EQ(row->code, c.code);
    }
    EXPECT_EQ(draw_fielder(nullptr), 0);
    EXPECT_EQ(draw_fielder(find_fielder_row(false, LINE, HL_3D, false, false)), RF);
}

TEST(range_classes, equal_the_observed_table)
{
    auto rows = read_pipe_table(range_class_text);
    ASSERT_EQ(rows.size(), 9u);
    int32_t expected[10][HIT_LOCATION_LAST_IN_PLAY + 1];
    for (auto& fielder : expected)
        for (int32_t& range_class : fielder)
            range_class = 4;
    for (int32_t fielder = 1; fielder <= 9; fielder++)
        for (int32_t range_class = 0; range_class < 4; range_class++)
            for (int32_t code : read_code_list(rows[fielder - 1][range_class + 1]))
                expected[fielder][code] = range_class;
    for (int32_t fielder = 1; fielder <= 9; fielder++)
        for (int32_t code = 0; code <= HIT_LOCATION_LAST_IN_PLAY; code++)
            EXPECT_EQ(get_table_range_class(fielder, code), expected[fielder][code])
                << fielder << " " << code;
    EXPECT_EQ(get_table_range_class(0, HL_6), 4);
}

TEST(shift_fielders, equal_the_observed_alignment)
{
    auto rows = read_pipe_table(shift_text);
    ASSERT_EQ(rows.size(), 2u);
    const int32_t fielders[4] = {3, 4, 6, 5}; // the columns: 1B, 2B, SS, 3B
    for (int32_t positioning = 7; positioning <= 8; positioning++)
    {
        int32_t expected[HIT_LOCATION_LAST_IN_PLAY + 1] = {};
        for (int32_t column = 0; column < 4; column++)
            for (int32_t code : read_code_list(rows[positioning - 7][column + 1]))
            {
                EXPECT_EQ(expected[code], 0) << "two fielders for " << code;
                expected[code] = fielders[column];
            }
        for (int32_t code = 0; code <= HIT_LOCATION_LAST_IN_PLAY; code++)
            EXPECT_EQ(get_shift_fielder(positioning, code), expected[code]) << positioning << " " << code;
    }
    EXPECT_EQ(get_shift_fielder(1, HL_6), 0);
}

// --- Landing boxes -------------------------------------------------------------------------

// One edge as written down: "halfway to \"15\"", "P.y + 50", "home plate x" and so on.
BOX_EDGE read_box_edge(const std::string& text)
{
    auto quoted = [&](size_t from)
    {
        size_t open = text.find('"', from);
        size_t close = text.find('"', open + 1);
        return code_of_text(text.substr(open + 1, close - open - 1));
    };
    if (text == "P.x" || text == "P.y")
        return {BOX_EDGE_POINT, 0};
    if (text == "home plate x")
        return {BOX_EDGE_AT, HL_HP};
    if (text.rfind("P.y + ", 0) == 0)
        return {BOX_EDGE_BELOW, static_cast<int16_t>(std::atoi(text.c_str() + 6))};
    if (text.rfind("halfway from P.y to ", 0) == 0)
        return {BOX_EDGE_HALF_TO_Y, static_cast<int16_t>(std::atoi(text.c_str() + 20))};
    if (text.rfind("halfway to", 0) == 0)
        return {BOX_EDGE_HALF, static_cast<int16_t>(quoted(0))};
    if (text.rfind("a third of the way to", 0) == 0)
        return {BOX_EDGE_THIRD, static_cast<int16_t>(quoted(0))};
    if (text.rfind("1 / 1.5 of the way to", 0) == 0)
        return {BOX_EDGE_TWO_THIRDS, static_cast<int16_t>(quoted(0))};
    ADD_FAILURE() << "unread edge " << text;
    return {BOX_EDGE_POINT, 0};
}

TEST(landing_boxes, observed_boxes_equal_their_description)
{
    auto rows = read_pipe_table(landing_box_text);
    ASSERT_EQ(rows.size(), 13u);
    for (const auto& row : rows)
    {
        int32_t code = std::atoi(row[0].c_str() + row[0].find('(') + 1);
        SCOPED_TRACE(row[0]);
        const BOX_EDGE* edges[4] = {&landing_boxes[code].x_from, &landing_boxes[code].x_to,
                                    &landing_boxes[code].y_from, &landing_boxes[code].y_to};
        for (int32_t column = 0; column < 4; column++)
        {
            BOX_EDGE expected = read_box_edge(row[column + 1]);
            EXPECT_EQ(edges[column]->kind, expected.kind) << row[column + 1];
            EXPECT_EQ(edges[column]->value, expected.value) << row[column + 1];
        }
    }
}

TEST(landing_boxes, every_box_names_neighbours_and_extents_that_exist)
{
    for (int32_t code = 0; code < HIT_LOCATION_CODES; code++)
    {
        if (code > HIT_LOCATION_LAST_IN_PLAY && code != HL_2F)
            continue;
        SCOPED_TRACE(hit_location_info[code].text);
        const LANDING_BOX& box = landing_boxes[code];
        const BOX_EDGE* edges[4] = {&box.x_from, &box.x_to, &box.y_from, &box.y_to};
        for (int32_t i = 0; i < 4; i++)
        {
            const BOX_EDGE& edge = *edges[i];
            if (box_edge_names_code(edge.kind))
            {
                EXPECT_GE(edge.value, 0);
                EXPECT_LE(edge.value, HL_W_RL) << "a neighbour must be a point of the park";
                EXPECT_NE(edge.value, code);
            }
            else if (edge.kind == BOX_EDGE_BELOW || edge.kind == BOX_EDGE_HALF_TO_Y)
            {
                EXPECT_GE(i, 2) << "pixel extents reach downward only";
                EXPECT_GT(edge.value, 0);
            }
            else
            {
                EXPECT_EQ(edge.kind, BOX_EDGE_POINT);
            }
        }
    }
}

// On both default park pictures every box has its "from" edges left of and above its
// "to" edges, so that each ball lands inside it; only the box ending at home plate does
// not.
TEST(landing_boxes, boxes_open_the_right_way_on_the_default_pictures)
{
    for (bool turf : {false, true})
        for (int32_t code = 0; code < HIT_LOCATION_CODES; code++)
        {
            if (code > HIT_LOCATION_LAST_IN_PLAY && code != HL_2F)
                continue;
            auto point = [&](int32_t at, bool x_axis)
            {
                int16_t x = 0;
                int16_t y = 0;
                EXPECT_TRUE(PARK::get_default_ball_location(at, turf, &x, &y));
                return x_axis ? x : y;
            };
            auto resolve = [&](const BOX_EDGE& edge, bool x_axis)
            {
                int32_t q = box_edge_names_code(edge.kind) ? point(edge.value, x_axis) : 0;
                return resolve_box_edge(edge, point(code, x_axis), q);
            };
            const LANDING_BOX& box = landing_boxes[code];
            SCOPED_TRACE(testing::Message() << hit_location_info[code].text << (turf ? " turf" : " grass"));
            if (code != HL_2RF)
            {
                EXPECT_LE(resolve(box.x_from, true), resolve(box.x_to, true));
            }
            EXPECT_LE(resolve(box.y_from, false), resolve(box.y_to, false));
        }
}

TEST(landing_boxes, edges_resolve_by_their_fraction)
{
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_POINT, 0}, 100, 7), 100);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_HALF, 1}, 100, 151), 125);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_HALF, 1}, 100, 49), 75); // -51 / 2 truncates toward zero
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_HALF, 1}, 100, 51), 76);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_THIRD, 1}, 100, 200), 133);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_TWO_THIRDS, 1}, 67, 178), 141);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_AT, 1}, 100, 42), 42);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_BELOW, 50}, 384, 0), 434);
    EXPECT_EQ(resolve_box_edge({BOX_EDGE_HALF_TO_Y, 480}, 448, 0), 464);
}

// --- Pitch results -------------------------------------------------------------------------

TEST(pitch_result_rows, equal_the_observed_tables)
{
    for (int32_t group = 0; group < PITCH_RESULT_GROUPS; group++)
    {
        auto rows = read_pipe_table(pitch_text[group]);
        ASSERT_EQ(rows.size(), static_cast<size_t>(PITCH_COUNTS));
        for (const auto& row : rows)
        {
            int32_t balls = row[0][0] - '0';
            int32_t strikes = row[0][2] - '0';
            const PITCH_RESULT_ROW& table = pitch_result_rows[group][balls * 3 + strikes];
            SCOPED_TRACE(testing::Message() << "group " << group << " count " << row[0]);
            for (int32_t result = 0; result < 4; result++)
                EXPECT_EQ(table.bounds[result], std::atoi(row[result + 2].c_str())) << result;
            if (row[1] == "see below")
            {
                EXPECT_EQ(table.bounds[4], table.bounds[3]) << "a weak hitter never puts 3-0 in play";
            }
            else
            {
                EXPECT_EQ(table.bounds[4], std::atoi(row[1].c_str()));
            }
            if (row.size() > 6 && row[6] != "the range")
            {
                EXPECT_EQ(table.bounds[4], std::atoi(row[6].c_str()));
            }
        }
    }
}

TEST(pitch_result_rows, every_row_ends_the_way_its_outcome_says)
{
    for (int32_t group = 0; group < PITCH_RESULT_GROUPS; group++)
        for (int32_t balls = 0; balls <= 3; balls++)
            for (int32_t strikes = 0; strikes <= 2; strikes++)
            {
                const int32_t* bounds = pitch_result_rows[group][balls * 3 + strikes].bounds;
                SCOPED_TRACE(testing::Message() << "group " << group << " count " << balls << "-" << strikes);
                for (int32_t result = 1; result < PITCH_RESULTS; result++)
                    EXPECT_LE(bounds[result - 1], bounds[result]) << "bounds never decrease";
                EXPECT_GT(bounds[PITCH_RESULTS - 1], 0);
                bool can_walk = bounds[PITCH_RESULT_BALL] > 0;
                bool can_strike_out = bounds[PITCH_RESULT_CALLED_STRIKE] > bounds[PITCH_RESULT_BALL];
                bool ends_last = bounds[PITCH_RESULT_IN_PLAY] > bounds[PITCH_RESULT_FOUL];
                if (balls == 3)
                {
                    EXPECT_EQ(can_walk, group == PITCH_GROUP_WALK) << "ball four";
                }
                if (strikes == 2)
                {
                    EXPECT_EQ(can_strike_out, group == PITCH_GROUP_STRIKEOUT) << "strike three";
                }
                if (group == PITCH_GROUP_WALK || group == PITCH_GROUP_STRIKEOUT)
                {
                    EXPECT_FALSE(ends_last) << "no ball in play";
                }
            }
}

TEST(pitch_result_rows, three_ball_ranges_follow_the_batter)
{
    struct CASE
    {
        int32_t group;
        int32_t power;
        int32_t contact;
        int32_t range;
    };
    const CASE cases[] = {
        {PITCH_GROUP_OUT_IN_PLAY, 79, 129, 1493}, {PITCH_GROUP_OUT_IN_PLAY, 79, 130, 1800},
        {PITCH_GROUP_OUT_IN_PLAY, 80, 0, 1800},   {PITCH_GROUP_OUT_IN_PLAY, 139, 200, 1800},
        {PITCH_GROUP_OUT_IN_PLAY, 140, 0, 2000},  {PITCH_GROUP_HIT, 99, 129, 659},
        {PITCH_GROUP_HIT, 100, 0, 770},           {PITCH_GROUP_HIT, 140, 0, 870},
        {PITCH_GROUP_STRIKEOUT, 200, 200, 353},   {PITCH_GROUP_WALK, 0, 0, 4624},
        {PITCH_GROUP_HIT_BY_PITCH, 200, 200, 10},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(get_pitch_result_range(c.group, 3, 0, c.power, c.contact), c.range)
            << c.group << " " << c.power << " " << c.contact;
    // Only 3-0 widens.
    EXPECT_EQ(get_pitch_result_range(PITCH_GROUP_OUT_IN_PLAY, 3, 1, 200, 200), 4669);
    EXPECT_EQ(get_pitch_result_range(PITCH_GROUP_OUT_IN_PLAY, 4, 0, 0, 0), 0);
    EXPECT_EQ(draw_pitch_result(-1, 0, 0, 0, 0), -1);
    EXPECT_EQ(get_pitch_result_group(1), PITCH_GROUP_STRIKEOUT);
    EXPECT_EQ(get_pitch_result_group(11), PITCH_GROUP_HIT_BY_PITCH);
    EXPECT_EQ(get_pitch_result_group(12), -1);
}

} // namespace engine_tables_test
