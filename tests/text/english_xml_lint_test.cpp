// The shipped text file against the code that reads it: every category a reader asks
// for is there with two or three texts, nothing else is, and every text produces a
// readable sentence about the objects its reader passes.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "model/database/injury.h"
#include "model/players/contract_offer.h"
#include "tests/season/news/news_fixture.h"
#include "tests/text/english_xml_lint.h"

namespace
{
using namespace english_xml_lint;

// Walks the bytes one character at a time: the lead byte says how many continuation bytes must
// follow, and each of those is then checked. An empty string passes.
bool is_utf8(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size();)
    {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Masks the high bits of the lead byte: 0xC3 & 0xE0 is 0xC0, so one byte follows. The
        // value 9 marks a byte that cannot begin a character, such as a stray continuation byte
        // (0x80 to 0xBF).
        const size_t more = c < 0x80             ? 0
                            : (c & 0xE0) == 0xC0 ? 1
                            : (c & 0xF0) == 0xE0 ? 2
                            : (c & 0xF8) == 0xF0 ? 3
                                                 : 9;
        // The last continuation byte must lie inside the string, or the loop below would read past
        // the end. With 0xC3 as the final byte of two, i + more is 1 + 1, which reaches size 2 and
        // is refused. The extra 1 keeps a plain ASCII byte from being refused here.
        if (more == 9 || i + more >= bytes.size() + (more == 0 ? 1 : 0))
            return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

// Whether a condition id exists and the value is one it can hold for.
bool is_accepted_condition(int32_t id, double value)
{
    // The round trip through an integer drops any fraction: 2.5 becomes 2 and no longer equals the
    // value, while 3.0 stays equal.
    const bool whole = value == static_cast<double>(static_cast<int64_t>(value));
    // Both ends are included, and a fractional value fails whatever the range.
    const auto within = [&](double low, double high) { return whole && value >= low && value <= high; };
    switch (id)
    {
    case 7:
    case 8:
        return within(15, 50); // age
    case 9:
    case 10:
        return within(0, 30); // service years
    case 11:
    case 24:
        return within(0, 1);
    case 12:
    case 13:
    case 14:
        return within(0, 30);
    case 15:
    case 16:
    case 17:
        return within(1, 7); // ability class
    case 18:
    case 19:
        // Two separate ranges are accepted, so a value between them, such as 40, is refused.
        return within(1, 20) || within(60, 110);
    case 20:
    case 21:
    case 22:
    case 23:
        return within(1, 200);
    case 25:
        return within(1, 10); // contract years
    case 26:
        // Any positive whole number passes, with no upper limit.
        return whole && value > 0;
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        return within(0, 5); // personality classes
    case 39:
    case 40:
    case 63:
    case 71:
        return whole;
    case 43:
        return within(1, 12); // pitch type
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 62:
    case 68:
    case 76:
        return within(0, 1);
    case 55:
    case 56:
        return within(0, 4);
    case 57:
        return within(1, 11);
    case 58:
        return within(0, 6);
    case 59:
        return within(-1, 8);
    case 60:
        return within(0, 3);
    case 61:
    case 69:
    case 70:
        return within(0, 2);
    case 64:
        return within(0, 1000);
    case 65:
    case 66:
    case 73:
        return true; // the value is not read
    case 72:
        return within(1, 10);
    case 74:
    case 75:
        return within(1, 3);
    default:
        return false; // 41, 42, 67 and everything outside 7..76
    }
}

// Gives the lint a league world in which the things its tokens quote have something to say. The
// offer and the strings are members, so the pointers handed into a text context stay valid for the
// whole test.
class EnglishXmlLint : public news_fixture::NewsTest
{
  protected:
    CONTRACT_OFFER offer;
    const char* strings[TEXT_CONTEXT_SLOTS] = {"the first text", "the second text", "the third text",
                                               "the fourth text", "the fifth text"};

    // The base set-up must run first, since the lines after it write through alpha, beta,
    // atlantic, player and database. The text file is loaded last; a failed load is a fatal
    // failure, on which GoogleTest skips the test body.
    void SetUp() override
    {
        NewsTest::SetUp();
        // These names are needed because produce_and_check fails a token that expands to blanks,
        // so a field left empty would be reported as a fault of the text.
        alpha->nickname.assign("Rovers");
        beta->nickname.assign("Hawks");
        alpha->level = 2;
        atlantic->abbr.assign("ATL");
        atlantic->hitter_award_name.assign("Outstanding Hitter Award");
        atlantic->pitcher_award_name.assign("Outstanding Pitcher Award");
        atlantic->rookie_award_name.assign("Newcomer of the Year Award");
        atlantic->defense_award_name.assign("Glove Wizard Award");
        atlantic->playoffs.max_round = 1;
        atlantic->playoffs.round_names[0].assign("Final Series");
        auto* injury = new INJURY();
        injury->name.assign("Sprained Ankle");
        injury->description.assign("a sprained ankle");
        player->injury_id = database->add_injury(injury);
        player->injury_left = 12;
        player->age = 27;
        player->bats = 1;
        player->throws = 1;
        // The three years match the three salary fields set on the next line.
        offer.years = 3;
        offer.salary0 = offer.salary1 = offer.salary2 = 1500000;
        load_shipped_file(paths.custom);
    }

    // The number n counts from 1 within one kind, as produce_every_text hands it out: a category
    // with two team slots gets alpha, then beta. A third team would be beta again.
    const void* object_of_kind(int32_t kind, int32_t n)
    {
        switch (kind)
        {
        case text_slot::PERSON:
            return n == 1 ? player : opposing_pitcher;
        case text_slot::TEAM:
            return n == 1 ? alpha : beta;
        case text_slot::LEAGUE:
            return n == 1 ? atlantic : pacific;
        case text_slot::SUBLEAGUE:
            return atlantic->sub_leagues.items[0];
        case text_slot::STRING:
            // Turns the count from 1 into an index and wraps it, so with five strings n = 5 gives
            // the last and n = 6 the first again.
            return strings[(n - 1) % TEXT_CONTEXT_SLOTS];
        case text_slot::OFFER:
            return &offer;
        default:
            return nullptr; // no game: the news and the report quote none
        }
    }
};

TEST_F(EnglishXmlLint, FileLoadsCleanAndHoldsExactlyTheReadersCategories)
{
    const std::string bytes = shipped_text_file();
    EXPECT_TRUE(is_utf8(bytes));
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();

    // Counts how often each category id occurs in the loaded file, so that a doubled category
    // shows as 2 and not merely as present.
    std::map<int32_t, int32_t> in_file;
    std::set<int32_t> text_ids;
    for (int32_t c = 0; c < g_text_engine->categories.count; ++c)
    {
        TEXT_CATEGORY* category = g_text_engine->get_category(c);
        ++in_file[category->id];
        for (int32_t t = 0; t < category->texts.count; ++t)
        {
            TEXT_OBJECT* text = category->get_text_object(t);
            // The set spans all categories, so a text id must be unique in the whole file and not
            // just within its category.
            EXPECT_TRUE(text_ids.insert(text->id).second) << "text id " << text->id << " twice";
            for (int32_t k = 0; k < text->conditions.count; ++k)
                EXPECT_TRUE(is_accepted_condition(text->get_condition(k)->id, text->get_condition(k)->value))
                    << "text " << text->id << ": condition " << text->get_condition(k)->id << " with "
                    << text->get_condition(k)->value;
        }
    }

    // A category belongs to one table; inside the play-by-play table each narrator that
    // asks for it has its row, so there a category may recur, but once per narrator.
    std::set<int32_t> named;
    // The same tables are compared in both directions: here each row must be in the file, and
    // after the loop each category of the file must have been named by a row.
    for (const READER_TABLE& table : READER_TABLES)
    {
        std::set<int32_t> in_table;
        std::set<std::pair<int32_t, std::string>> rows;
        for (size_t e = 0; e < table.count; ++e)
        {
            const TEXT_CATEGORY_USE& use = table.entries[e];
            // The key is the category together with its reader, so two narrators may both list a
            // category, but one narrator may not list it twice.
            EXPECT_TRUE(rows.insert({use.id, use.reader}).second)
                << table.name << " (" << use.reader << "): category " << use.id << " named twice";
            const bool first_in_table = in_table.insert(use.id).second;
            // The table is recognised by the address of its array, so its display name can change
            // freely.
            const bool rows_per_reader = table.entries == NARRATOR_TEXT_CATEGORIES;
            EXPECT_TRUE(first_in_table || rows_per_reader)
                << table.name << ": category " << use.id << " named twice";
            // Only the first row for a category goes into the shared set. Otherwise a permitted
            // repeat in the play-by-play table would be reported as belonging to another table.
            if (first_in_table)
            {
                EXPECT_TRUE(named.insert(use.id).second)
                    << table.name << ": category " << use.id << " is another table's too";
            }
            // Indexing adds a zero entry for an id the file lacks, so a missing category reads 0
            // and a doubled one 2. The added entries do no harm in the loop over in_file below,
            // since their ids are already in named.
            EXPECT_EQ(in_file[use.id], 1) << table.name << " (" << use.reader << "): category " << use.id;
            const TEXT_CATEGORY* category = g_text_engine->find_category(use.id);
            // The count check above has already reported a missing category; going on avoids a
            // null access and lets the remaining rows be checked.
            if (category == nullptr)
                continue;
            EXPECT_GE(category->texts.count, use.fewest_texts) << "category " << use.id;
            EXPECT_LE(category->texts.count, 3) << "category " << use.id;
        }
    }
    // Counts distinct categories over all tables, so adding or removing one in a table means
    // changing this number too.
    EXPECT_EQ(named.size(), 560u);
    for (const auto& [id, count] : in_file)
        EXPECT_TRUE(named.count(id) == 1)
            << "category " << id << " is in the file, but no reader asks for it";

    // An exclusion names a text the file has already defined.
    std::set<std::string> defined;
    // One pattern finds both a text's own id (group 1) and an exclusion (group 2), so a single
    // pass meets them in file order. The word boundary keeps the id inside dont_use_id from being
    // taken for a text's id, as an underscore counts as a word character.
    const std::regex element(R"(<TEXT_OBJECT[^>]*?\bid=\"(\d+)\"|dont_use_id=\"(\d+)\")", std::regex::icase);
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), element); it != std::sregex_iterator();
         ++it)
    {
        if ((*it)[1].matched)
            defined.insert((*it)[1].str());
        else
            EXPECT_TRUE(defined.count((*it)[2].str()) == 1)
                << "dont_use_id " << (*it)[2].str() << " before its text";
    }
}

TEST_F(EnglishXmlLint, EveryNewsAndReportTextReadsWithItsObjects)
{
    // Wraps the member function so that the template can call it with just a kind and a number.
    const auto objects = [this](int32_t kind, int32_t n) { return object_of_kind(kind, n); };
    produce_every_text(NEWS_TEXT_CATEGORIES, std::size(NEWS_TEXT_CATEGORIES), objects);
    produce_every_text(SCOUTING_TEXT_CATEGORIES, std::size(SCOUTING_TEXT_CATEGORIES), objects);
    EXPECT_TRUE(hooks.errors.empty());
}

// The arrays the scouting report and the pitch token choose from are the tables' own
// categories, each used once (the splitter and the forkball share a description).
TEST(EnglishXmlReaderTables, ChoiceArraysUseTheirTablesCategories)
{
    std::set<int32_t> report;
    for (const TEXT_CATEGORY_USE& use : SCOUTING_TEXT_CATEGORIES)
        report.insert(use.id);
    // A multiset keeps repeats, which the size comparison below depends on.
    std::multiset<int32_t> chosen;
    for (const SCOUTING_SECTION_TEXTS* section :
         {&SCOUTING_TEXT_CONTACT, &SCOUTING_TEXT_POWER, &SCOUTING_TEXT_EYE, &SCOUTING_TEXT_STUFF,
          &SCOUTING_TEXT_CONTROL, &SCOUTING_TEXT_MOVEMENT})
        for (int32_t level = 0; level < 7; ++level)
            chosen.insert({section->established[level], section->prospect[level]});
    // The arrays have decayed to pointers here, so their length is lost and the 10 must match
    // their real size.
    for (const int32_t* family : {SCOUTING_TEXT_SUMMARY_POSITION_EST, SCOUTING_TEXT_SUMMARY_POSITION_PROS,
                                  SCOUTING_TEXT_SUMMARY_STARTER_EST, SCOUTING_TEXT_SUMMARY_STARTER_PROS,
                                  SCOUTING_TEXT_SUMMARY_RELIEVER_EST, SCOUTING_TEXT_SUMMARY_RELIEVER_PROS})
        chosen.insert(family, family + 10);
    chosen.insert(std::begin(SCOUTING_TEXT_SPEED), std::end(SCOUTING_TEXT_SPEED));
    chosen.insert(std::begin(SCOUTING_TEXT_DEFENSE), std::end(SCOUTING_TEXT_DEFENSE));
    EXPECT_EQ(std::set<int32_t>(chosen.begin(), chosen.end()), report);
    // Equal sets alone would miss a repeat: choices 1, 1, 2 against a table of 1, 2 give the same
    // set, but sizes 3 and 2.
    EXPECT_EQ(chosen.size(), report.size());

    std::set<int32_t> game;
    for (const TEXT_CATEGORY_USE& use : GAME_TEXT_CATEGORIES)
        game.insert(use.id);
    // Pitch types start at 1, so entry 0 is not looked at. Only membership is checked, which lets
    // two types share a category.
    for (int32_t type = 1; type <= 12; ++type)
        EXPECT_EQ(game.count(PITCH_DESCRIPTION_CATEGORIES[type]), 1u) << "pitch type " << type;
    EXPECT_EQ(game.count(PITCH_TEXT_FAST_FASTBALL), 1u);
}

// A category asked for by a bare number escapes the tables and so the lint.
TEST(EnglishXmlSourceScan, TextRequestsNameTheirCategoryFromATable)
{
    // Matches a call whose first argument begins with a digit; a named constant does not match.
    const std::regex bare_request(R"(\b(get_text|get_news_text)\s*\(\s*[0-9])");
    int32_t files = 0;
    for (const char* folder : {"season", "sim", "model", "text"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(kwel_test::source_folder() + "/" + folder))
        {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() ||
                (entry.path().extension() != ".cpp" && entry.path().extension() != ".h"))
                continue;
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int32_t number = 1; std::getline(in, line); ++number)
            {
                // A cheap substring search goes first, so the much slower regular expression runs
                // only on lines that mention one of the functions.
                const bool asks = line.find("get_text") != std::string::npos ||
                                  line.find("get_news_text") != std::string::npos;
                EXPECT_FALSE(asks && std::regex_search(line, bare_request))
                    << path << ":" << number << ": " << line;
            }
        }
    // Guards against a scan that passes because it found almost nothing to read.
    EXPECT_GT(files, 100);
}
} // namespace
