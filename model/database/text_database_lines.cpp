#include "model/database/text_database_lines.h"

#include <cstdio>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/text_file.h"

bool enter_text_database_folder(FOLDER* folder, bool create)
{
    if (folder == nullptr || !folder->set_from_path("$MYCUSTDATA", false, nullptr, create))
        return false;
    return folder->enter("database", create);
}

bool text_database_file_exists(const FOLDER& folder, const char* file_name)
{
    FILE_INFO info;
    return folder.get_file_info(file_name, &info);
}

bool read_text_database_lines(const FOLDER& folder, const char* file_name, int32_t max_line_length,
                              std::vector<TEXT_DATABASE_LINE>* lines)
{
    if (lines == nullptr)
        return false;
    lines->clear();
    TEXT_FILE file;
    if (!folder.open_text_file_into(file_name, 0, false, &file))
        return false;
    constexpr int32_t buffer_size = 1024;
    if (max_line_length < 1)
        max_line_length = 1;
    if (max_line_length > buffer_size - 1)
        max_line_length = buffer_size - 1;
    file.line_limit = static_cast<int16_t>(max_line_length + 1);

    char buffer[buffer_size];
    int32_t number = 0;
    bool continuing = false; // the previous piece did not end its line
    while (file.read_line(buffer))
    {
        const bool complete = file.line_was_complete();
        if (continuing)
        {
            // The rest of a line already marked too long.
            continuing = !complete;
            continue;
        }
        TEXT_DATABASE_LINE line;
        line.text = buffer;
        line.number = ++number;
        line.too_long = !complete;
        continuing = !complete;
        lines->push_back(std::move(line));
    }
    file.close();
    return true;
}

std::vector<std::string> split_text_database_fields(const std::string& line, bool drop_quotes)
{
    std::vector<std::string> fields(1);
    bool in_run = false;
    for (char c : line)
    {
        if (c == TEXT_ESCAPE_RUN)
            in_run = !in_run;
        if (c == ',' && !in_run)
        {
            fields.emplace_back();
            continue;
        }
        if (drop_quotes && c == '"')
            continue;
        fields.back().push_back(c);
    }
    if (drop_quotes)
        for (std::string& field : fields)
        {
            size_t tab = field.find('\t');
            if (tab != std::string::npos)
                field.erase(tab, 1);
        }
    return fields;
}

int32_t read_text_database_number(const char* text, bool* has_digits)
{
    if (has_digits != nullptr)
        *has_digits = false;
    if (text == nullptr)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    bool digits = false;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        digits = true;
        if (value <= INT32_MAX + 1LL)
            value = value * 10 + (*text - '0');
    }
    if (has_digits != nullptr)
        *has_digits = digits;
    if (negative)
        value = -value;
    if (value < INT32_MIN)
        return INT32_MIN;
    if (value > INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(value);
}

TEXT_DATABASE_PROBLEMS::TEXT_DATABASE_PROBLEMS(const char* method_name, const char* file)
    : method(method_name), file_name(file)
{
}

void TEXT_DATABASE_PROBLEMS::note(int32_t line_number, const char* problem)
{
    if (count++ == 0)
    {
        first_line = line_number;
        first_problem = problem != nullptr ? problem : "";
    }
}

bool TEXT_DATABASE_PROBLEMS::report() const
{
    if (count == 0)
        return false;
    char text[400];
    if (count == 1)
        std::snprintf(text, sizeof text, "DATABASE::%s - %s line %d: %s", method, file_name,
                      static_cast<int>(first_line), first_problem.c_str());
    else
        std::snprintf(text, sizeof text, "DATABASE::%s - %s line %d: %s (and %d more broken lines skipped)",
                      method, file_name, static_cast<int>(first_line), first_problem.c_str(),
                      static_cast<int>(count - 1));
    error_msgbox(text);
    return true;
}
