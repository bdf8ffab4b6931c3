#include "gui/app/tagged_text.h"

#include <cstring>
#include <string>

namespace tagged_text_impl
{
constexpr size_t part_limit = 255;

void delete_word(void* item, int32_t)
{
    delete static_cast<TAGGED_WORD*>(item);
}

void delete_link(void* item, int32_t)
{
    delete static_cast<TAGGED_LINK*>(item);
}

void copy_part(char (&target)[256], const std::string& text, size_t from, size_t to)
{
    size_t length = to - from;
    if (length > part_limit)
        length = part_limit;
    std::memcpy(target, text.data() + from, length);
    target[length] = '\0';
}

// The tag the program composes starting at the "<" at position open: its ":", "#" and
// ">" positions, or false when the text there is no such tag.
bool find_composed_tag(const std::string& work, size_t open, size_t* colon, size_t* hash, size_t* close)
{
    static const char* const kinds[] = {":player#", ":team#", ":coach#", ":manager#", ":help#"};
    const size_t end = work.find('>', open + 1);
    if (end == std::string::npos)
        return false;
    const size_t next_open = work.find('<', open + 1);
    if (next_open != std::string::npos && next_open < end)
        return false;
    for (const char* kind : kinds)
    {
        const size_t at = work.find(kind, open + 1);
        if (at == std::string::npos || at >= end)
            continue;
        const size_t digits = at + std::strlen(kind);
        if (digits >= end)
            continue;
        bool all_digits = true;
        for (size_t i = digits; i < end && all_digits; ++i)
            all_digits = work[i] >= '0' && work[i] <= '9';
        if (!all_digits)
            continue;
        *colon = at;
        *hash = digits - 1;
        *close = end;
        return true;
    }
    return false;
}

bool joins_link(char c)
{
    return c == '.' || c == ',' || c == ';' || c == '\'';
}
} // namespace tagged_text_impl

namespace tti = tagged_text_impl;

TAGGED_TEXT::TAGGED_TEXT()
{
    words.delete_callback = tti::delete_word;
    links.delete_callback = tti::delete_link;
}

TAGGED_TEXT::~TAGGED_TEXT()
{
    delete[] text;
    text = nullptr;
    links.free_all();
    words.free_all();
}

void TAGGED_TEXT::set_text(const char* new_text)
{
    const char* source = new_text != nullptr ? new_text : "";
    const size_t source_length = std::strlen(source);
    char* copy = new char[source_length + 1];
    std::memcpy(copy, source, source_length + 1);
    delete[] text;
    text = copy;
    links.clear();
    words.clear();

    // The walk runs over a working copy in which each tag is replaced by its NAME.
    std::string work(source, source_length);
    TAGGED_WORD* word = nullptr;
    size_t word_length = 0;
    TAGGED_LINK* link = nullptr;
    // A word finished at or before link_end belongs to the current link; blanks before
    // it are word characters. Inside NAME (before name_end) a "<" is a plain character.
    int64_t link_end = -1;
    size_t name_end = 0;

    auto finish = [&](size_t position)
    {
        if (word == nullptr)
            return;
        word->text[word_length] = '\0';
        word->link = link != nullptr && static_cast<int64_t>(position) <= link_end ? link : nullptr;
        word = nullptr;
        word_length = 0;
    };
    auto add_single = [&](char c)
    {
        auto* single = new TAGGED_WORD();
        single->text[0] = c;
        words.add(single);
    };

    size_t p = 0;
    while (true)
    {
        const unsigned char c = p < work.size() ? static_cast<unsigned char>(work[p]) : 0;
        if (c == 0)
        {
            finish(p);
            break;
        }
        size_t colon = std::string::npos, hash = std::string::npos, close = std::string::npos;
        const bool starts_tag =
            c == '<' && p >= name_end && (!composed_tags_only || tti::find_composed_tag(work, p, &colon, &hash, &close));
        if (starts_tag)
        {
            link = new TAGGED_LINK();
            links.add(link);
            if (!composed_tags_only)
            {
                colon = work.find(':', p + 1);
                hash = colon == std::string::npos ? std::string::npos : work.find('#', colon + 1);
                close = hash == std::string::npos ? std::string::npos : work.find('>', hash + 1);
            }
            if (close == std::string::npos)
            {
                // An incomplete tag ends the text here.
                finish(p);
                break;
            }
            tti::copy_part(link->name, work, p + 1, colon);
            tti::copy_part(link->kind, work, colon + 1, hash);
            tti::copy_part(link->value, work, hash + 1, close);
            const std::string name = work.substr(p + 1, colon - p - 1);
            work.replace(p, close - p + 1, name);
            name_end = p + name.size();
            link_end = static_cast<int64_t>(name_end);
            // Punctuation written right after the tag joins the linked word.
            if (name_end < work.size() && tti::joins_link(work[name_end]))
            {
                size_t e = name_end + 1;
                while (e < work.size() && static_cast<unsigned char>(work[e]) > ' ')
                    ++e;
                link_end = static_cast<int64_t>(e);
            }
            continue;
        }
        if (c > ' ' || (c == ' ' && static_cast<int64_t>(p) < link_end))
        {
            if (word != nullptr && word_length >= tti::part_limit)
                finish(p);
            if (word == nullptr)
            {
                word = new TAGGED_WORD();
                words.add(word);
            }
            word->text[word_length++] = static_cast<char>(c);
        }
        else if (c == ' ' || c == '\n')
        {
            finish(p);
            add_single(static_cast<char>(c));
        }
        else
            finish(p); // other control characters are dropped
        ++p;
    }
}
