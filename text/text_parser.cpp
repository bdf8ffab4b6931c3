/*
 * Turns start-tag callbacks into the categories, texts, conditions and exclusions of a
 * TEXT_ENGINE. start_tag picks a reader by element name, and the reader walks an array of
 * alternating names and values that ends with a null name. The readers share three pointers to the
 * category, text and condition read last, which decide where the next element is attached. A text
 * enters the engine's index only when the next text or category starts or the parser is destroyed,
 * so the engine must outlive the parser.
 */
#include "text/text_parser.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"

namespace text_parser_impl
{
bool is(const char* name, const char* expected)
{
    return compare_no_case(name, expected) == 0;
}

int32_t read_integer(const char* value)
{
    // A null or non-numeric value reads as 0, and reading stops at the first character that does
    // not fit: "12abc" gives 12.
    return static_cast<int32_t>(std::strtol(value ? value : "", nullptr, 10));
}

double read_real(const char* value)
{
    return std::strtod(value ? value : "", nullptr);
}
}  // namespace text_parser_impl

TEXT_PARSER::TEXT_PARSER(TEXT_ENGINE* engine) : engine(engine)
{
}

TEXT_PARSER::~TEXT_PARSER()
{
    // No further element follows the last text to trigger its indexing, so it is done here.
    finish_text();
}

void TEXT_PARSER::finish_text()
{
    // Uses the current category's id, so it must run before current_category changes. It does not
    // clear current_text; the callers replace or reset it.
    if (current_text && current_category)
        engine->index_text(current_text, current_category->id);
}

void TEXT_PARSER::start_tag(const char* name, const char** attributes)
{
    using text_parser_impl::is;
    if (is(name, "TEXT_FILE"))
        return;
    if (is(name, "TEXT_CATEGORY"))
        read_category(attributes);
    else if (is(name, "TEXT_OBJECT"))
        read_text(attributes);
    else if (is(name, "TEXT_CONDITION"))
        read_condition(attributes);
    else if (is(name, "TEXT_MUT_EXCL_X1"))
        read_exclusion(attributes, true);
    else if (is(name, "TEXT_MUT_EXCL_X2"))
        read_exclusion(attributes, false);
    else
        error_msgbox("TEXT_PARSER::start_tag() - unknown tag");
}

void TEXT_PARSER::read_category(const char** attributes)
{
    // Must precede the change of current_category, or the previous text would be indexed under the
    // new category's id.
    finish_text();
    // Keeps the old text from being indexed again under the new category, and makes read_condition
    // ignore conditions until a text is read.
    current_text = nullptr;
    auto* category = new TEXT_CATEGORY();
    current_category = category;
    for (int32_t i = 0; attributes && attributes[i]; i += 2)
    {
        if (!text_parser_impl::is(attributes[i], "id"))
        {
            // Ends the attribute loop but not the method: the category is still added, with the id
            // it has by then.
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
            break;
        }
        category->set_id(text_parser_impl::read_integer(attributes[i + 1]));
    }
    // Appended once its id is known, so the engine's index sees the id.
    engine->add_category(category);
}

void TEXT_PARSER::read_text(const char** attributes)
{
    using namespace text_parser_impl;
    if (!current_category)
        return;
    finish_text();
    auto* text = new TEXT_OBJECT();
    current_text = text;
    // Added before the attributes are read, so a text with an unknown attribute stays in the
    // category with the values read up to there.
    current_category->add_text(text);
    for (int32_t i = 0; attributes && attributes[i]; i += 2)
    {
        const char* key = attributes[i];
        const char* value = attributes[i + 1];
        // Absent attributes keep the defaults of TEXT_OBJECT, such as -1 for both chances. The two
        // only_once flags are set by the number 1 alone; "2" or "yes" gives 0.
        if (is(key, "id"))
            text->id = read_integer(value);
        else if (is(key, "text"))
            text->set_text(value);
        else if (is(key, "usage_chance_for_game"))
            text->usage_chance_for_game = read_real(value);
        else if (is(key, "only_once_per_x1"))
            text->only_once_per_x1 = read_integer(value) == 1 ? 1 : 0;
        else if (is(key, "only_once_per_x2"))
            text->only_once_per_x2 = read_integer(value) == 1 ? 1 : 0;
        else if (is(key, "usage_chance"))
            text->usage_chance = static_cast<int16_t>(read_integer(value));
        else
        {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_OBJECT");
            break;
        }
    }
}

void TEXT_PARSER::read_condition(const char** attributes)
{
    using namespace text_parser_impl;
    if (!current_text)
        return;
    auto* condition = new TEXT_CONDITION();
    current_condition = condition;
    // The text owns the condition from here on.
    current_text->conditions.add(condition);
    for (int32_t i = 0; attributes && attributes[i]; i += 2)
    {
        if (is(attributes[i], "id"))
            condition->id = read_integer(attributes[i + 1]);
        else if (is(attributes[i], "value"))
            condition->value = read_real(attributes[i + 1]);
        else
        {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CONDITION");
            break;
        }
    }
}

void TEXT_PARSER::read_exclusion(const char** attributes, bool x1)
{
    using namespace text_parser_impl;
    for (int32_t i = 0; attributes && attributes[i]; i += 2)
    {
        if (is(attributes[i], "dont_use_id"))
        {
            // Only texts read before this one can be named.
            TEXT_OBJECT* other = engine->find_text(read_integer(attributes[i + 1]));
            if (!other)
            {
                error_msgbox("TEXT_PARSER::start_tag() - unknown dont_use_id in MUT_EXCL");
                break;
            }
            // The exclusion is recorded on the current text only, not on the other one, and the
            // pointer is borrowed, so the other text must stay alive as long as this list is used.
            if (current_text)
                (x1 ? current_text->exclusions_x1 : current_text->exclusions_x2).add(other);
        }
        else if (is(attributes[i], "value"))
        {
            if (current_condition)
                current_condition->value = read_real(attributes[i + 1]);
        }
        else
        {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in MUT_EXCL");
            break;
        }
    }
}

bool TEXT_PARSER::report_error(const char* message, const char* context, int32_t line)
{
    char detail[1024];
    int written = std::snprintf(detail, sizeof detail, "%s at line %ld \n\n", message ? message : "",
                                static_cast<long>(line));
    if (written < 0)
        written = 0;
    // snprintf returns the length it needed, which may exceed the buffer; the context is then left
    // out. Otherwise it is written over the terminator and cut to fit: after 40 characters, 984
    // bytes remain.
    if (written < static_cast<int>(sizeof detail) - 1 && context)
        std::snprintf(detail + written, sizeof detail - static_cast<size_t>(written), "%s", context);
    error_msgbox("XML parsing error", detail);
    return false;
}
