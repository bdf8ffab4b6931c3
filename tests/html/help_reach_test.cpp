// Every help page a user can reach has real content: the help numbers the program's
// boxes and buttons hand to the help (read from the sources, so a new box is walked as
// soon as it exists), the "Attention!" notice of every page a notice may open, the
// questions of the player actions, and every page the help index links to. Each is
// built as the help engine builds it and must be no stand-in page, carry a headline and
// say more than one sentence.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "common/recording_hooks.h"
#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "text/template_cache.h"

namespace help_reach_test
{
namespace fs = std::filesystem;

// The numbers the boxes' Help buttons carry: messages 20000000 .. 30000099, the notices
// 22000000 + page, the action questions 25000000 + action.
constexpr long FIRST_BOX_HELP = 20000000;
constexpr long LAST_BOX_HELP = 30000099;
constexpr int32_t ATTENTION_BASE = 22000000;
constexpr int32_t QUESTION_BASE = 25000000;
constexpr int32_t LAST_PAGE_NUMBER = 41;
// The upper end of the range the pages and dialogs pass on to the help: a bound, no box.
constexpr long LAST_BOX_HELP_COMMAND = 30000077;
// The questions the page base asks with buttons of their own and no Help: the two
// waiver pull-back questions and the choice of the disabled list.
const std::set<int32_t> QUESTIONS_WITHOUT_HELP = {133, 136, 142};

// The text between the tags, with the entities that matter for sentence ends folded.
std::string visible_text(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    text = std::regex_replace(text, std::regex("&quot;"), "\"");
    return text;
}

// Sentences: a run of words closed by ".", "!" or "?" (outside quotes too: a quoted
// message counts as one), at least a few letters long.
int count_sentences(const std::string& text)
{
    int sentences = 0;
    int letters = 0;
    for (char c : text)
    {
        if (std::isalpha(static_cast<unsigned char>(c)))
            ++letters;
        if ((c == '.' || c == '!' || c == '?') && letters >= 12)
        {
            ++sentences;
            letters = 0;
        }
    }
    return sentences;
}

// Every help number written in the program's sources in the boxes' range.
std::set<int32_t> box_help_numbers_in_sources()
{
    std::set<int32_t> out;
    const std::regex number(R"(\b(2\d{7}|30000\d{3})\b)");
    const std::string source = kwel_test::source_folder();
    for (const char* top : {"app", "dialogs", "pages", "gui", "util", "season", "model", "sim", "html", "net", "data_io"})
        for (const auto& entry : fs::recursive_directory_iterator(source + "/" + top))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string text = kwel_test::read_file(entry.path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m)
            {
                const long value = std::stol((*m)[1].str());
                // The bases themselves and dates of history texts (YYYYMMDD) are no
                // help numbers; the notices and questions are walked on their own.
                if (value < FIRST_BOX_HELP || value > LAST_BOX_HELP || value == QUESTION_BASE ||
                    value == ATTENTION_BASE || (value > 20000100 && value < ATTENTION_BASE) ||
                    (value > ATTENTION_BASE + 100 && value < 24000000) || value == LAST_BOX_HELP_COMMAND)
                    continue;
                out.insert(static_cast<int32_t>(value));
            }
        }
    return out;
}

// The player actions that ask before they act: "ask(action, ..." in the action code.
std::set<int32_t> questioned_actions_in_sources()
{
    std::set<int32_t> out;
    const std::string text =
        kwel_test::read_file(kwel_test::source_folder() + "/pages/list_panels/player_action_base.cpp");
    const std::regex ask(R"(\bask\((\d+), (\d+),)");
    for (std::sregex_iterator m(text.begin(), text.end(), ask), end; m != end; ++m)
        if (const int32_t question = std::stoi((*m)[2].str()); QUESTIONS_WITHOUT_HELP.count(question) == 0)
            out.insert(question);
    return out;
}

// The pages of the index whose text is still one sentence: pages that show no more than
// their titled frame and that nothing opens (the general manager statistics, the owner
// confidence, the game credits) and the schedule editor no page builds yet. The walk
// fails when any other page is one sentence, and when one of these gains its text (take
// it off the list then).
const std::set<std::string> STILL_ONE_SENTENCE = {
    "edit_schedule_page",
    "game_credits_page.overview",
    "game_credits_page.special",
    "manager_general_manager_stats_page",
    "manager_owner_confidence_page",
};

class HelpReachTest : public ::testing::Test
{
  protected:
    std::string custom;
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        custom = kwel_test::make_temp_folder("helpreach");
        const std::string source = kwel_test::source_folder();
        fs::create_directories(custom + "/templates");
        fs::create_directories(custom + "/help");
        for (const char* name : {"help_page.tpl", "help_page_footer.tpl", "help_page_bottom_line.tpl"})
            fs::copy_file(source + "/data/templates/" + name, custom + "/templates/" + name);
        fs::copy(source + "/data/help/templates", custom + "/help/templates");
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(custom));
        clear_templates();
        help_engine = new HELP_ENGINE();
        help_engine->load_page_names();
    }
    void TearDown() override
    {
        delete help_engine;
        help_engine = nullptr;
        clear_templates();
    }

    // The page of a help number as the Help button builds it, checked.
    void expect_real_page(int32_t number, const std::string& why)
    {
        std::string name;
        const std::string file = help_engine->make_help_page(number, 0, name);
        expect_real_file(file, why + " (help " + std::to_string(number) + ")");
    }
    void expect_real_file(const std::string& file, const std::string& why, bool one_sentence = false)
    {
        SCOPED_TRACE(why);
        ASSERT_FALSE(file.empty());
        const std::string page = kwel_test::read_file(custom + "/help/" + file);
        ASSERT_FALSE(page.empty()) << file << " was not written";
        EXPECT_EQ(page.find("File name ="), std::string::npos) << file << " is a stand-in page";
        EXPECT_EQ(page.find(">Headline<"), std::string::npos) << file << " is a stand-in page";
        EXPECT_EQ(page.find("TEMPLATE NOT FOUND"), std::string::npos) << file;
        EXPECT_NE(page.find("<h2>"), std::string::npos) << file << " has no headline";
        // The content alone, as its template holds it: the frame's own lines say nothing
        // of the page.
        const std::string content_file = file.substr(0, file.size() - 5) + ".tpl";
        const std::string content = kwel_test::read_file(custom + "/help/templates/" + content_file);
        if (one_sentence)
            EXPECT_EQ(count_sentences(visible_text(content)), 1) << content_file << " has its text: off the list";
        else
            EXPECT_GE(count_sentences(visible_text(content)), 2) << content_file << " says one sentence: " << content;
        EXPECT_EQ(content.find("This message appears about"), std::string::npos) << content_file << " is generic";
        EXPECT_EQ(content.find("Player Action "), std::string::npos) << content_file << " is generic";
        ++walked;
    }
    int walked = 0;
};

TEST(HelpReachSentences, CountsSentencesNotDots)
{
    const struct
    {
        const char* text;
        int sentences;
    } cases[] = {
        {"The trade screen.", 1},
        {"The trade screen. It shows both clubs and their offers.", 2},
        {"Chooses a file: open folders, press Ok. The file is read.", 2},
        {"Ev. 5th Game", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(count_sentences(c.text), c.sentences) << c.text;
}

TEST_F(HelpReachTest, EveryBoxHelpNumberOfTheSourcesHasARealPage)
{
    const std::set<int32_t> numbers = box_help_numbers_in_sources();
    // The quit box's and the load failure's numbers are among them: the scan reads the sources.
    ASSERT_TRUE(numbers.count(20000005) == 1 && numbers.count(20000000) == 1) << "the scan found no box numbers";
    for (int32_t number : numbers)
        expect_real_page(number, "a box's Help button");
    EXPECT_GT(walked, 60);
}

TEST_F(HelpReachTest, EveryAttentionNoticeAndActionQuestionHasARealPage)
{
    // The notice's Help is 22000000 + the page it opens; 0 opens none.
    for (int32_t page = 0; page <= LAST_PAGE_NUMBER; ++page)
        expect_real_page(ATTENTION_BASE + page, "the Attention! box of page " + std::to_string(page));
    const std::set<int32_t> actions = questioned_actions_in_sources();
    ASSERT_TRUE(actions.count(129) == 1) << "the scan found no questions";
    for (int32_t action : actions)
        expect_real_page(QUESTION_BASE + action, "the question of action " + std::to_string(action));
    // The affiliate moves ask under their own numbers; firing and deleting a staff
    // member ask under theirs.
    for (int32_t action = 146; action <= 165; ++action)
        expect_real_page(QUESTION_BASE + action, "the affiliate move " + std::to_string(action));
    for (int32_t action : {207, 301})
        expect_real_page(QUESTION_BASE + action, "the staff question " + std::to_string(action));
}

TEST_F(HelpReachTest, EveryPageTheIndexLinksToHasRealContent)
{
    std::string none;
    const std::string index = help_engine->make_help_page(0, 0, none);
    ASSERT_EQ(index, "help_index.html");
    const std::string text = kwel_test::read_file(custom + "/help/" + index);
    const std::regex href("href=\"(help_[^\"]*\\.html)\"");
    std::set<std::string> links;
    for (std::sregex_iterator m(text.begin(), text.end(), href), end; m != end; ++m)
        links.insert((*m)[1].str());
    ASSERT_GT(links.size(), 300u) << "the index lists too few pages";
    for (const std::string& link : links)
    {
        // Built as a click on the link builds it: by the number its name stands for.
        if (link == index)
            continue;
        std::string key = link.substr(5, link.size() - 10);
        int32_t number = -1, sub = -1;
        if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos)
            number = std::stoi(key), sub = 0;
        else
            help_engine->lookup_page_name(key, number, sub);
        ASSERT_GT(number, 0) << link << " names no help page";
        std::string built;
        const std::string file = help_engine->make_help_page(number, sub, built);
        expect_real_file(file, "the index's link " + link, STILL_ONE_SENTENCE.count(key) == 1);
    }
}

// The team page's and the player page's tabs share a closing paragraph about the tabs
// and the action menu; each tab's help says at least two sentences of its own besides.
TEST_F(HelpReachTest, EveryTeamAndPlayerTabSaysMoreThanTheSharedParagraph)
{
    const std::regex shared("<p>The tabs (along the top of the page )?choose what the (team|player) page shows[^<]*</p>");
    const std::regex see_also("<h3>See also</h3>[\\s\\S]*");
    int tabs = 0;
    for (const auto& entry : fs::directory_iterator(custom + "/help/templates"))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("help_team_page.", 0) != 0 && name.rfind("help_player_page.", 0) != 0)
            continue;
        const std::string content = kwel_test::read_file(entry.path().string());
        if (!std::regex_search(content, shared))
            continue; // the page's own index of its tabs
        std::string own = std::regex_replace(content, shared, "");
        own = std::regex_replace(own, see_also, "");
        ++tabs;
        EXPECT_GE(count_sentences(visible_text(own)), 2) << name << " says one sentence of its own: " << own;
    }
    EXPECT_GT(tabs, 50) << "the team and player tabs were not found";
}
} // namespace help_reach_test
