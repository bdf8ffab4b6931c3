// The league and team families' pages filled through the template engine as their makers
// fill them: rows and pieces put in as the families file orders them, program values
// (addresses, option lists, colours) where the makers set them, and every other
// placeholder a hostile text escaped as the makers escape it. The strict reader must find
// no fault, and the hostile texts, a placeholder name among them, must stay text.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "tests/reports/strict_html.h"
#include "text/templates_engine.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"

namespace family_templates_fill_test
{
// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error here.
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The groups of the maker table these families fill.
const std::set<std::string> FAMILY_GROUPS = {
    "players list and team roster", "team statistics pages", "scouted ratings pages", "prospect pages",
    "financial and salary reports", "team schedule, positional strength and personnel pages",
    "news article and schedule evaluation pages", "coach and manager pages and cards"};

// A tag, an entity start, a quote that could end an attribute, a printf format and a placeholder.
// The last would be replaced if the engine searched values already filled in.
const char* const HOSTILE[] = {"<script>", "&", "\"", "%s", "[%TITLE]"};

// SetUp reads the two tables, filled builds a page from templates by calling itself for the row
// pieces, and check reads the finished page. The hostile counter runs on through all nested calls,
// so pieces share one round of texts.
class FamilyTemplatesFill : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_absolute_path((kwel_test::source_folder() + "/data").c_str()));
        set_path_variable("$MYCUSTDATA", shipped);
        std::istringstream table(read_text(kwel_test::source_folder() + "/tests/reports/report_templates.txt"));
        std::string group;
        for (std::string line; std::getline(table, line);)
        {
            // A line starting with "# " opens a group that lasts until the next such line. Within
            // a wanted group, each line that is not empty and has no leading "#" gives a template
            // name, the part before its first colon.
            if (line.rfind("# ", 0) == 0)
                group = line.substr(2);
            else if (!line.empty() && line[0] != '#' && FAMILY_GROUPS.count(group) != 0)
                names.push_back(line.substr(0, line.find(':')));
        }
        std::istringstream families(read_text(kwel_test::source_folder() + "/tests/reports/report_template_families.txt"));
        for (std::string line; std::getline(families, line);)
        {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            std::vector<std::string> rest;
            for (std::string word; words >> word;)
                rest.push_back(word);
            // The key is the template and the placeholder joined by a blank, the same form that
            // filled looks up; the third word lists the pieces. A rows line with another number of
            // words is passed over.
            if (kind == "rows:" && rest.size() == 3)
                rows[rest[0] + " " + rest[1]] = rest[2];
            else if (kind == "seq:")
                sequences.push_back(rest);
        }
    }

    // Fills one template and returns its text. The depth starts at 0 and grows by one for each
    // level of row pieces.
    std::string filled(const std::string& name, int depth = 0)
    {
        TEMPLATES_ENGINE engine;
        // the engine cuts at most TEMPLATE_MAX_PLACEHOLDERS places: a longer template fails here
        EXPECT_TRUE(engine.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT)) << name;
        std::set<std::string> done;
        for (int32_t i = 0; i < engine.get_placeholder_count(); ++i)
        {
            const std::string key = engine.get_placeholder_name(i);
            // A placeholder can stand in several places. It is handled once, so it uses up only
            // one hostile text.
            if (!done.insert(key).second)
                continue;
            const auto row = rows.find(name + " " + key);
            if (key == "HEAD_BITS")
                engine.set_value(key.c_str(), read_text(kwel_test::source_folder() + "/data/templates/head_bits.tpl").c_str());
            else if (row != rows.end() && depth < 3)
            {
                // Pieces joined by "+" are put in once each, in their order. A single piece is put
                // in twice, so the page is also read with a repeated row. From depth 3 on, a row
                // placeholder is treated like any other name, which ends the recursion even if a
                // template lists itself.
                std::string text;
                std::istringstream pieces(row->second);
                const bool several = row->second.find('+') != std::string::npos;
                for (std::string piece; std::getline(pieces, piece, '+');)
                    text += several ? filled(piece, depth + 1) : filled(piece, depth + 1) + filled(piece, depth + 1);
                // The pieces are finished markup with their own values already escaped, so they go
                // in as they are; escaping here would show their tags as text.
                engine.set_value(key.c_str(), text.c_str());
            }
            else if (key == "SETURL")
                engine.set_value(key.c_str(), "'../teams/team_5_batting_stats_TOKEN_1.html'");
            else if (key == "SPLITURL")
                engine.set_value(key.c_str(), "'../teams/team_5_batting_stats_0_TOKEN.html'");
            else if (key.size() > 8 && key.compare(key.size() - 8, 8, "_OPTIONS") == 0)
                engine.set_value(key.c_str(), "<option value=\"0\" selected=\"1\">Basic</option><option value=\"1\">Expanded</option>");
            else if (key.size() > 5 && strict_html::lower(key.substr(key.size() - 5)) == "color")
                engine.set_value(key.c_str(), "#15203E");
            else if (key == "SORTCODE")
                engine.set_value(key.c_str(), "u");
            else
                engine.set_escaped_value(key.c_str(), HOSTILE[hostile++ % 5]);
        }
        engine.rebuild_work_buffer();
        // The engine is local, so its buffer is copied out by length before the function ends.
        return std::string(engine.get_work_buffer(), engine.get_work_buffer_length());
    }

    // The strict reader gives back the text a browser would show. Finding "<script>" there means
    // it was escaped in the source, and finding "[%TITLE]" means it was not filled a second time.
    // Both need a page with enough plain placeholders to reach the fifth hostile text.
    void check(const std::string& what, const std::string& page)
    {
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << what << ": " << strict_html::join(read.errors);
        EXPECT_NE(read.text.find("[%TITLE]"), std::string::npos) << what << ": a placeholder name in a value was filled";
        EXPECT_NE(read.text.find("<script>"), std::string::npos) << what << ": a hostile text is not shown as text";
        ++checked;
    }

    RECORDING_HOOKS hooks;
    std::vector<std::string> names;
    std::map<std::string, std::string> rows;
    std::vector<std::vector<std::string>> sequences;
    int32_t hostile = 0;
    // Counts the pages read, so the test cannot pass by skipping nearly everything.
    int32_t checked = 0;
};

TEST_F(FamilyTemplatesFill, EveryPageOfTheFamiliesReadsStrictlyWithHostileValues)
{
    ASSERT_GE(names.size(), 140u);
    const std::set<std::string> family(names.begin(), names.end());
    for (const std::string& name : names)
    {
        // the engine cuts at most TEMPLATE_MAX_PLACEHOLDERS places of a template
        TEMPLATES_ENGINE engine;
        // Tried for every name first, because many templates are mere pieces and are not checked
        // as pages of their own below.
        EXPECT_TRUE(engine.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT)) << name;
    }
    for (const std::string& name : names)
    {
        const std::string text = read_text(kwel_test::source_folder() + "/data/templates/" + name);
        hostile = 0; // every page starts the hostile texts anew, so each gets all five
        // Only a template with both the start and the end of a document is a page by itself. The
        // others are read inside their rows or sequences.
        if (text.find("<!DOCTYPE") != std::string::npos && text.find("</html>") != std::string::npos)
            check(name, filled(name));
    }
    // pages written in pieces, one after another
    for (const std::vector<std::string>& sequence : sequences)
    {
        // A sequence is taken when its first piece belongs to these families and opens a document;
        // the pieces after it supply the rest.
        if (family.count(sequence.front()) == 0 ||
            read_text(kwel_test::source_folder() + "/data/templates/" + sequence.front()).find("<!DOCTYPE") == std::string::npos)
            continue;
        std::string page;
        // Reset once for the whole sequence, not for each piece, so the five texts are spread over
        // the joined page.
        hostile = 0;
        for (const std::string& piece : sequence)
            page += filled(piece);
        check(sequence.front(), page);
    }
    EXPECT_GE(checked, 25);
    EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
}
} // namespace family_templates_fill_test
