#include "sim/playbyplay/research_analyses.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/text_file.h"
#include "util/comma_tokenizer.h"
#include "util/log_file.h"

namespace research_analyses_impl
{
constexpr const char* EVENTS_FILE = "all_events.csv";
constexpr int16_t LINE_LIMIT = 4096;
// A row longer than this is no row of an event export: it is skipped.
constexpr size_t LONGEST_ROW = 64 * 1024;

using ROW = std::vector<std::string>;

// The row's fields: commas between double quotes become "/", then the line is split at
// the commas (the tokenizer drops the quotes).
void split_row(std::string line, ROW& row)
{
    bool quoted = false;
    for (char& c : line)
    {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && quoted)
            c = '/';
    }
    row.clear();
    std::vector<char> field(line.size() + 1);
    const int32_t size = static_cast<int32_t>(field.size());
    if (!get_csv_token(line.c_str(), field.data(), true, size))
        return;
    row.emplace_back(field.data());
    while (get_csv_token(nullptr, field.data(), false, size))
        row.emplace_back(field.data());
    reset_csv_token();
}

const std::string& column(const ROW& row, size_t i)
{
    static const std::string empty;
    return i < row.size() ? row[i] : empty;
}

// A field's number: base 10 from its start, 0 when it does not start with one.
int32_t number(const ROW& row, size_t i)
{
    const std::string& text = column(row, i);
    return text.empty() ? 0 : static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

bool is(const ROW& row, size_t i, const char* text)
{
    return column(row, i) == text;
}

// Streams the event file: each whole line as one row to `take`; false when the file is
// missing (nothing is to be written then).
bool read_events(const FOLDER& research, const std::function<void(const ROW&)>& take)
{
    TEXT_FILE* file = research.open_text_file(EVENTS_FILE, 0);
    if (file == nullptr)
        return false;
    file->line_limit = LINE_LIMIT;
    std::vector<char> buffer(LINE_LIMIT);
    std::string line;
    bool too_long = false;
    ROW row;
    while (file->read_line(buffer.data()))
    {
        if (!too_long)
            line += buffer.data();
        too_long = too_long || line.size() > LONGEST_ROW;
        if (!file->line_was_complete())
            continue;
        if (!too_long)
        {
            split_row(line, row);
            take(row);
        }
        line.clear();
        too_long = false;
    }
    close_text_file(file);
    return true;
}

// The report: written whole and replaced; "" when it cannot be written.
std::string write_report(const FOLDER& research, const char* name, const std::string& text, const char* tag)
{
    TEXT_FILE* file = research.open_text_file(name, 1);
    const bool written = file != nullptr && file->write_text(text.c_str());
    const bool closed = file != nullptr && close_text_file(file);
    if (!written || !closed)
    {
        add_to_log_file(tag, (std::string("Error: could not write ") + name).c_str());
        return std::string();
    }
    return name;
}

std::string skipped_line(int32_t skipped)
{
    return "Skipped rows: " + std::to_string(skipped) + "\n";
}

constexpr const char* POSITION_NAMES[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr const char* SITUATION_NAMES[7] = {"empty",  "first",          "first & second", "first & third",
                                            "second", "second & third", "third"};
constexpr const char* BASE_ORDINALS[4] = {"1st", "2nd", "3rd", "4th"};

// The base situation of columns 26 to 28; -1 with the bases loaded.
int32_t base_situation(const ROW& row)
{
    const bool first = !column(row, 26).empty(), second = !column(row, 27).empty(),
               third = !column(row, 28).empty();
    if (first && second && third)
        return -1;
    if (first)
        return second ? 2 : third ? 3 : 1;
    if (second)
        return third ? 5 : 4;
    return third ? 6 : 0;
}

bool in_range(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

void run_silent(const char* tag)
{
    FOLDER research;
    if (open_research_folder(&research, tag))
        read_events(research, [](const ROW&) {});
}
} // namespace research_analyses_impl

namespace rai = research_analyses_impl;

bool open_research_folder(FOLDER* folder, const char* tag)
{
    // The user's data folder: the installation, where such a folder once went, is
    // never written.
    FOLDER base;
    if (!base.set("$MYAPPDATA"))
    {
        add_to_log_file(tag, "Error: could not open the user's data folder");
        return false;
    }
    if (!base.enter("research", true))
    {
        add_to_log_file(tag, "Error: could not open research folder");
        return false;
    }
    *folder = base;
    return true;
}

std::string analyze_bunts_in(const FOLDER& research)
{
    using namespace rai;
    int32_t fielding_errors[10] = {}, throwing_errors[10] = {};
    int32_t error_total = 0, total = 0, skipped = 0;
    enum
    {
        SAC_BUNT,
        OUT_AT_BASE,
        SAC_HIT,
        HIT_SAFE,
        HIT_OUT,
        FLYOUT,
        FLYOUT_DP,
        GROUNDOUT_DP,
        OTHER,
        OUTCOMES
    };
    int32_t outcomes[OUTCOMES] = {};
    int32_t situations[7][3] = {};
    int32_t sequences[10][10][4] = {};
    const bool found = read_events(research,
                                   [&](const ROW& row)
                                   {
                                       if (!is(row, 48, "T"))
                                           return;
                                       if (number(row, 51) > 0)
                                       {
                                           const int32_t position = number(row, 52);
                                           if (!in_range(position, 0, 9))
                                           {
                                               ++skipped;
                                               return;
                                           }
                                           ++total;
                                           ++error_total;
                                           if (is(row, 53, "F"))
                                               ++fielding_errors[position];
                                           else
                                               ++throwing_errors[position];
                                           return;
                                       }
                                       const int32_t outs = number(row, 4);
                                       if (!in_range(outs, 0, 2))
                                       {
                                           ++skipped;
                                           return;
                                       }
                                       // The fielders first: a row with a fielder outside
                                       // the table counts nowhere.
                                       int32_t assists[4] = {}, putouts[4] = {};
                                       bool handled[4] = {};
                                       for (int32_t base = 0; base < 4; ++base)
                                       {
                                           const std::string& play =
                                               column(row, 62 + static_cast<size_t>(base));
                                           if (play.empty())
                                               continue;
                                           if (!is_digit(play[0]) || (play.size() > 1 && !is_digit(play[1])))
                                           {
                                               ++skipped;
                                               return;
                                           }
                                           handled[base] = true;
                                           assists[base] = play.size() == 1 ? 0 : play[0] - '0';
                                           putouts[base] = play.size() == 1 ? play[0] - '0' : play[1] - '0';
                                       }
                                       ++total;
                                       const int32_t situation = base_situation(row);
                                       if (situation >= 0)
                                           ++situations[situation][outs];
                                       const bool empty = situation == 0;
                                       if (is(row, 38, "T"))
                                           ++outcomes[SAC_BUNT];
                                       else if (number(row, 40) > 0 && number(row, 58) > 0)
                                           ++outcomes[OUT_AT_BASE];
                                       else if (is(row, 34, "20") && number(row, 58) > 0)
                                           ++outcomes[empty ? HIT_SAFE : SAC_HIT];
                                       else if (is(row, 41, "T"))
                                           ++outcomes[is(row, 47, "G") ? GROUNDOUT_DP : FLYOUT_DP];
                                       else if (is(row, 47, "G"))
                                           ++outcomes[empty && number(row, 58) == 0 ? HIT_OUT : OTHER];
                                       else
                                           ++outcomes[FLYOUT];
                                       for (int32_t base = 0; base < 4; ++base)
                                           if (handled[base])
                                               ++sequences[assists[base]][putouts[base]][base];
                                   });
    if (!found)
        return std::string();
    std::string text = "ERRORS\nTotal " + std::to_string(error_total) + "\n";
    for (int32_t p = 1; p <= 9; ++p)
        text += std::string(POSITION_NAMES[p]) + ": " + std::to_string(fielding_errors[p]) + " fielding, " +
                std::to_string(throwing_errors[p]) + " throw\n";
    text += "\nTotal Bunts : " + std::to_string(total) + "\n";
    const char* labels[OUTCOMES] = {
        "Sac Bunts: ", "Out at base: ", "Sac Hits: ",     "For hit & safe: ", "For hit & out: ",
        "Flyout: ",    "Flyout DP: ",   "Groundout DP: ", "Other: "};
    for (int32_t i = 0; i < OUTCOMES; ++i)
        text += std::string(labels[i]) + std::to_string(outcomes[i]) + "\n";
    text += "\nBy Situation:\n";
    for (int32_t s = 0; s < 7; ++s)
    {
        text += std::string(SITUATION_NAMES[s]) + ": ";
        for (int32_t o = 0; o < 3; ++o)
            text += std::to_string(situations[s][o]) + " (" + std::to_string(o) + " out); ";
        text += "\n";
    }
    text += "\nAssist-Putout:\n";
    for (int32_t base = 0; base < 4; ++base)
    {
        text += std::string("Play at ") + BASE_ORDINALS[base] + " Base: \n";
        for (int32_t a = 0; a < 10; ++a)
            for (int32_t p = 0; p < 10; ++p)
                if (const int32_t n = sequences[a][p][base]; n != 0)
                    text += (a == 0 ? "U" : std::to_string(a) + "-") + std::to_string(p) + ": " +
                            std::to_string(n) + "\n";
    }
    text += skipped_line(skipped);
    return write_report(research, "bunt_attempts.txt", text, "analyze_bunts");
}

std::string analyze_steals_in(const FOLDER& research)
{
    using namespace rai;
    int32_t second[4][3][3] = {}, third[4][3][3] = {}, home[3] = {};
    int32_t skipped = 0;
    const bool found =
        read_events(research,
                    [&](const ROW& row)
                    {
                        if (!is(row, 34, "4") && !is(row, 34, "6"))
                            return;
                        const int32_t balls = number(row, 5), strikes = number(row, 6), outs = number(row, 4);
                        if (!in_range(balls, 0, 3) || !in_range(strikes, 0, 2) || !in_range(outs, 0, 2))
                        {
                            ++skipped;
                            return;
                        }
                        // The base the runner went for: from first the second
                        // (stolen 66, caught 69), from second the third (67,
                        // 70), from third home (68, 71).
                        if (is(row, 66, "T") || is(row, 69, "T"))
                            ++second[balls][strikes][outs];
                        else if (is(row, 67, "T") || is(row, 70, "T"))
                            ++third[balls][strikes][outs];
                        else if (is(row, 68, "T") || is(row, 71, "T"))
                            ++home[outs];
                    });
    if (!found)
        return std::string();
    std::string text;
    const auto table = [&](const char* heading, const int32_t(&cells)[4][3][3])
    {
        text += heading;
        for (int32_t b = 0; b < 4; ++b)
            for (int32_t s = 0; s < 3; ++s)
                for (int32_t o = 0; o < 3; ++o)
                    text += "Outs " + std::to_string(o) + ", Count " + std::to_string(b) + "-" +
                            std::to_string(s) + ":  " + std::to_string(cells[b][s][o]) + "\n";
    };
    table("Stealing 2nd\n", second);
    table("\nStealing 3rd\n", third);
    text += "\nStealing Home\n";
    for (int32_t o = 0; o < 3; ++o)
        text += "Outs " + std::to_string(o) + ":  " + std::to_string(home[o]) + "\n";
    text += skipped_line(skipped);
    return write_report(research, "steal_attempts.txt", text, "analyze_steals");
}

std::string analyze_errors_in(const FOLDER& research)
{
    using namespace rai;
    int32_t fielding[3][10] = {}, throwing[3][10] = {};
    int32_t skipped = 0;
    const bool found = read_events(research,
                                   [&](const ROW& row)
                                   {
                                       const bool fielding_error = is(row, 53, "F"),
                                                  throwing_error = is(row, 53, "T");
                                       if (!fielding_error && !throwing_error)
                                           return;
                                       const int32_t position = number(row, 52);
                                       if (!in_range(position, 0, 9))
                                       {
                                           ++skipped;
                                           return;
                                       }
                                       const int32_t group = is(row, 34, "18") ? 1 : 2;
                                       for (const int32_t g : {0, group})
                                           ++(fielding_error ? fielding : throwing)[g][position];
                                   });
    if (!found)
        return std::string();
    std::string text;
    for (int32_t g = 0; g < 3; ++g)
    {
        text += std::to_string(g) + ":\n";
        for (int32_t p = 1; p <= 9; ++p)
            text += std::to_string(p) + ", " + std::to_string(fielding[g][p]) + ", " +
                    std::to_string(throwing[g][p]) + "\n";
        text += "*****************************\n";
    }
    text += skipped_line(skipped);
    return write_report(research, "errors.txt", text, "analyze_errors");
}

std::string analyze_bunts()
{
    FOLDER research;
    return open_research_folder(&research, "analyze_bunts") ? analyze_bunts_in(research) : std::string();
}

std::string analyze_steals()
{
    FOLDER research;
    return open_research_folder(&research, "analyze_steals") ? analyze_steals_in(research) : std::string();
}

std::string analyze_errors()
{
    FOLDER research;
    return open_research_folder(&research, "analyze_errors") ? analyze_errors_in(research) : std::string();
}

void analyze_k_pb()
{
    rai::run_silent("analyze_k_pb");
}

void analyze_pickoffs()
{
    rai::run_silent("analyze_pickoffs");
}
