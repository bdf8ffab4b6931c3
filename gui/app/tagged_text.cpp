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
        if (c == '<' && p >= name_end)
        {
            link = new TAGGED_LINK();
            links.add(link);
            const size_t colon = work.find(':', p + 1);
            const size_t hash = colon == std::string::npos ? std::string::npos : work.find('#', colon + 1);
            const size_t close = hash == std::string::npos ? std::string::npos : work.find('>', hash + 1);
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
