#pragma once
// What the text-file lint shares between its passes: the readers' tables, loading the
// shipped english.xml through the engine's own loader, and producing one chosen text of
// a category about given objects, with the checks every produced text must pass.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "common/test_support.h"
#include "model/people/scouting_report_text_categories.h"
#include "season/news/news_text_categories.h"
#include "sim/engine/game_text_categories.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "text/text_category.h"
#include "text/text_context.h"
#include "text/text_engine.h"
#include "text/text_object.h"

namespace english_xml_lint
{
static_assert(text_slot::GAME == GAME_OBJECT && text_slot::PERSON == PERSON_OBJECT &&
                  text_slot::TEAM == TEAM_OBJECT && text_slot::STRING == STRING_OBJECT &&
                  text_slot::SUBLEAGUE == SUBLEAGUE_OBJECT && text_slot::LEAGUE == LEAGUE_OBJECT &&
                  text_slot::OFFER == CONTRACT_OFFER_OBJECT && text_slot::SLOTS == TEXT_CONTEXT_SLOTS,
              "the tables name the engine's kinds");

struct READER_TABLE
{
    const char* name;
    const TEXT_CATEGORY_USE* entries;
    size_t count;
};

inline const READER_TABLE READER_TABLES[] = {
    {"news", NEWS_TEXT_CATEGORIES, std::size(NEWS_TEXT_CATEGORIES)},
    {"scouting report", SCOUTING_TEXT_CATEGORIES, std::size(SCOUTING_TEXT_CATEGORIES)},
    {"game", GAME_TEXT_CATEGORIES, std::size(GAME_TEXT_CATEGORIES)},
    {"play-by-play", NARRATOR_TEXT_CATEGORIES, std::size(NARRATOR_TEXT_CATEGORIES)},
};

inline std::string shipped_text_file()
{
    return kwel_test::read_file(kwel_test::source_folder() + "/data/text/english.xml");
}

// A fresh engine holding the shipped file, read from $MYCUSTDATA/text (custom is the
// folder $MYCUSTDATA names).
inline void load_shipped_file(const std::string& custom)
{
    kwel_test::write_file(custom + "/text/english.xml", shipped_text_file());
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
}

inline bool is_blank(const std::string& text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The tokens of a prepared text, "[%" and "]" included.
inline std::vector<std::string> get_tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    for (size_t at = text.find("[%"); at != std::string::npos; at = text.find("[%", at + 2))
    {
        const size_t end = text.find(']', at);
        if (end == std::string::npos)
            break;
        tokens.push_back(text.substr(at, end - at + 1));
    }
    return tokens;
}

// The text forced out of its category about the context, whatever its conditions and
// usage say, then checked: every token known and filled, every group closed, nothing
// left of the markup, something to read. Failures name the category and the text; the
// produced text is the answer.
inline std::string produce_and_check(TEXT_CATEGORY& category, TEXT_OBJECT& text, const TEXT_CONTEXT& context,
                              const char* pass, uint8_t flags)
{
    const std::string where =
        "category " + std::to_string(category.id) + " text " + std::to_string(text.id) + " (" + pass + ")";
    const std::string prepared = text.text.c_str();
    for (const char* markup : {"{", "}", "|"})
        EXPECT_EQ(prepared.find(markup), std::string::npos)
            << where << ": a group left open or a stray " << markup;

    category.context = &context;
    category.current_text = &text;
    for (const std::string& token : get_tokens(prepared))
    {
        KWEL_STRING alone(token.c_str());
        category.expand_tokens(alone);
        std::string inner = token.substr(2, token.size() - 3);
        for (char& c : inner)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool statistic = inner.rfind("batting", 0) == 0 || inner.rfind("pitching", 0) == 0 ||
                               inner.rfind("fielding", 0) == 0;
        EXPECT_FALSE(statistic && (flags & text_slot::STATISTICS) == 0)
            << where << ": " << token << " quotes totals its reader never fills";
        EXPECT_NE(std::string(alone.c_str()), inner) << where << ": no vocabulary knows " << token;
        EXPECT_FALSE(is_blank(alone.c_str())) << where << ": " << token << " has nothing to read";
    }
    KWEL_STRING out;
    text.produce_text(out, category.id);
    category.expand_tokens(out);
    category.current_text = nullptr;
    const std::string produced = out.c_str();
    for (const char* left : {"#Error", "#ERROR", "[%", "[$"})
        EXPECT_EQ(produced.find(left), std::string::npos) << where << ": " << produced;
    EXPECT_FALSE(is_blank(produced)) << where;
    const bool broken =
        produced.find("(nl)") != std::string::npos || produced.find('\n') != std::string::npos;
    EXPECT_FALSE((flags & text_slot::ONE_LINE) != 0 && broken)
        << where << ": a line break in a one-line text";
    return produced;
}

// Every text of every category of the table whose slots the kinds fill, first with all
// objects, then with the slots a reader may leave empty set to null.
template <class OBJECT_OF_KIND>
void produce_every_text(const TEXT_CATEGORY_USE* entries, size_t count, OBJECT_OF_KIND object_of_kind)
{
    for (size_t e = 0; e < count; ++e)
    {
        const TEXT_CATEGORY_USE& use = entries[e];
        TEXT_CATEGORY* category = g_text_engine->find_category(use.id);
        ASSERT_NE(category, nullptr) << use.id;
        for (int32_t pass = 0; pass < ((use.flags & text_slot::OPTIONAL_SLOTS) != 0 ? 2 : 1); ++pass)
        {
            TEXT_CONTEXT context;
            int32_t nth[16] = {};
            for (int32_t slot = 0; slot < TEXT_CONTEXT_SLOTS; ++slot)
            {
                const int32_t kind = use.kinds[slot];
                context.kinds[slot] = kind == text_slot::NONE ? STRING_OBJECT : kind;
                const bool left_out = pass == 1 && (use.flags & text_slot::optional(slot)) != 0;
                context.objects[slot] =
                    kind == text_slot::NONE || left_out ? nullptr : object_of_kind(kind, ++nth[kind]);
            }
            // Asked the normal way, conditions and all, the category has a text to give.
            const std::string chosen =
                g_text_engine
                    ->get_text(use.id, context.objects[0], context.kinds[0], context.objects[1],
                               context.kinds[1], context.objects[2], context.kinds[2], context.objects[3],
                               context.kinds[3], context.objects[4], context.kinds[4])
                    .c_str();
            const bool failed =
                chosen.find("#Error") != std::string::npos || chosen.find("#ERROR") != std::string::npos;
            EXPECT_FALSE(failed) << "category " << use.id << ": " << chosen;
            for (int32_t i = 0; i < category->texts.count; ++i)
                produce_and_check(*category, *category->get_text_object(i), context,
                                  pass == 0 ? "every object" : "optional objects left out", use.flags);
        }
    }
}
} // namespace english_xml_lint
