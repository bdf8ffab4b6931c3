/*
 * Checks how the text engine picks one text out of a category: repeats, conditions, once-only
 * windows, mutual exclusion, indexed order and nested requests. Each test writes a small XML file,
 * has a new global engine load it, and reads the chosen text back, whose wording tells which
 * TEXT_OBJECT won. The engine held in g_text_engine remembers what it has used between requests,
 * so the order of requests inside a test matters. reset_text_usage() stands for the start of a new
 * game.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fake_text_game.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "text/text_category.h"
#include "text/text_object.h"
#include "text_test_support.h"

namespace
{
// The members are public because the table's lambdas reach them through a TextChoiceTest
// reference. Inside a TEST_F body, which belongs to a derived class, protected members could not
// be used through a reference to the base.
class TextChoiceTest : public TEXT_TEST
{
  public:
    // Its on_token member lets a test answer game tokens itself, as the nested request test does.
    FAKE_TEXT_GAME_HOOKS game_hooks;

    // Takes the categories alone and adds the root element. It may be called many times in one
    // test: the old engine is reset before the pointer is overwritten, so neither texts nor usage
    // pass from one table row to the next.
    void load(const std::string& body)
    {
        write_text_file("<TEXT_FILE>\n" + body + "</TEXT_FILE>\n");
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        // A failed ASSERT leaves only this function, and needs it to return void; the calling test
        // still goes on.
        ASSERT_TRUE(g_text_engine->load_default_text_file());
        g_text_engine->reset_text_usage();
    }
    // Fills the four unused object and kind pairs so that a test names only what it varies. A
    // start of -1 means no index. The answer is copied into a std::string, so it can be kept and
    // compared after later requests.
    std::string ask(int32_t category, const void* object = nullptr, TEXT_OBJECT_KIND kind = STRING_OBJECT,
                    int32_t start = -1)
    {
        return g_text_engine
            ->get_text(category, object, kind, nullptr, STRING_OBJECT, nullptr, STRING_OBJECT, nullptr,
                       STRING_OBJECT, nullptr, STRING_OBJECT, start)
            .c_str();
    }
};

TEST_F(TextChoiceTest, EdgeCasesTable)
{
    // The two ages lie on either side of the value 30 used by the "conditional texts first" row.
    PERSON veteran;
    veteran.age = 35;
    PERSON rookie;
    rookie.age = 20;
    // One fielder who meets condition 57 with value 11 and one who does not.
    FAKE_GAME fly_to_center;
    fly_to_center.facts.fielder = 8;
    FAKE_GAME grounder_to_short;
    grounder_to_short.facts.fielder = 6;
    const std::string not_found = TEXT_NOT_FOUND;

    struct CASE
    {
        const char* name;
        const char* xml;
        // A std::function is needed because some checks capture the locals above by reference.
        // That holds as long as the table does not outlive this test body.
        std::function<void(TextChoiceTest&)> check;
    };
    const std::vector<CASE> cases = {
        {"three texts before any repeat",
         "<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'/><TEXT_OBJECT id='2' text='b'/>"
         "<TEXT_OBJECT id='3' text='c'/></TEXT_CATEGORY>",
         [](TextChoiceTest& t) {
             for (int game = 0; game < 3; ++game)
             {
                 // The order is drawn, so a set is compared and not a sequence: its size is 3 only
                 // if none of the first three answers repeats.
                 std::set<std::string> first_three;
                 for (int i = 0; i < 3; ++i)
                     first_three.insert(t.ask(1));
                 EXPECT_EQ(first_three.size(), 3u);
                 std::map<std::string, int> uses;
                 // Three texts have been used once each, so six more requests are two further full
                 // rounds and each text must come up exactly twice.
                 for (int i = 0; i < 6; ++i)
                     ++uses[t.ask(1)];
                 for (const auto& [text, count] : uses)
                     EXPECT_EQ(count, 2) << text;
                 g_text_engine->reset_text_usage();
             }
         }},
        {"one text repeats",
         "<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='only'/></TEXT_CATEGORY>",
         [](TextChoiceTest& t) {
             // With nothing else to offer, the rule against early repeats gives way and the same
             // text returns.
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(t.ask(1), "only");
         }},
        {"conditional texts first",
         "<TEXT_CATEGORY id='2'><TEXT_OBJECT id='1' text='plain'/>"
         "<TEXT_OBJECT id='2' text='veteran'><TEXT_CONDITION id='7' value='30'/></TEXT_OBJECT></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             // The veteran qualifies for both texts, so this shows that the conditional one is
             // preferred although "plain" stands first in the file. The rookie fails the
             // condition, 20 against 30, and gets "plain".
             EXPECT_EQ(t.ask(2, &veteran, PERSON_OBJECT), "veteran");
             g_text_engine->reset_text_usage();
             EXPECT_EQ(t.ask(2, &rookie, PERSON_OBJECT), "plain");
         }},
        {"the x1 window",
         "<TEXT_CATEGORY id='3'><TEXT_OBJECT id='1' text='once' only_once_per_x1='1'/></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             EXPECT_EQ(t.ask(3), "once");
             // Unlike the plain single text above, a text used up in its window is withheld even
             // when the category has no other.
             EXPECT_EQ(t.ask(3), not_found);
             g_text_engine->clear_x1_usage();
             EXPECT_EQ(t.ask(3), "once");
         }},
        {"the x2 window lasts the game",
         "<TEXT_CATEGORY id='3'><TEXT_OBJECT id='1' text='once' only_once_per_x2='1'/></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             EXPECT_EQ(t.ask(3), "once");
             g_text_engine->clear_x1_usage();
             EXPECT_EQ(t.ask(3), not_found);
             g_text_engine->reset_text_usage();
             EXPECT_EQ(t.ask(3), "once");
         }},
        {"usage_chance_for_game 0 and 100",
         "<TEXT_CATEGORY id='4'><TEXT_OBJECT id='1' text='never' usage_chance_for_game='0'/>"
         "<TEXT_OBJECT id='2' text='always' usage_chance_for_game='100'/></TEXT_CATEGORY>",
         [](TextChoiceTest& t) {
             // A single game could pass by a lucky draw, so the chance is tried over twenty.
             for (int game = 0; game < 20; ++game)
             {
                 g_text_engine->reset_text_usage();
                 EXPECT_EQ(t.ask(4), "always");
                 EXPECT_EQ(t.ask(4), "always");
             }
         }},
        {"mutual exclusion",
         "<TEXT_CATEGORY id='5'><TEXT_OBJECT id='51' text='first'/>"
         "<TEXT_OBJECT id='52' text='second'><TEXT_MUT_EXCL_X2 dont_use_id='51'/></TEXT_OBJECT>"
         "<TEXT_OBJECT id='53' text='third'><TEXT_MUT_EXCL_X1 dont_use_id='51'/></TEXT_OBJECT>"
         "</TEXT_CATEGORY>",
         [](TextChoiceTest& t) {
             // Whichever text comes first, 51 and a text listing it never meet in a game.
             for (int game = 0; game < 10; ++game)
             {
                 g_text_engine->reset_text_usage();
                 std::set<std::string> seen;
                 // Six requests for at most three texts force repeats, and the exclusion must hold
                 // through them. It is written only on 52 and 53 but works both ways: once 52 is
                 // used, 51 is barred as well.
                 for (int i = 0; i < 6; ++i)
                     seen.insert(t.ask(5));
                 EXPECT_FALSE(seen.count("first") && (seen.count("second") || seen.count("third")));
             }
         }},
        {"indexed order 8..1, 9",
         "<TEXT_CATEGORY id='446'><TEXT_OBJECT id='1' text='1'/><TEXT_OBJECT id='2' text='2'/>"
         "<TEXT_OBJECT id='3' text='3'/><TEXT_OBJECT id='4' text='4'/><TEXT_OBJECT id='5' text='5'/>"
         "<TEXT_OBJECT id='6' text='6'/><TEXT_OBJECT id='7' text='7'/><TEXT_OBJECT id='8' text='8'/>"
         "<TEXT_OBJECT id='9' text='9'/></TEXT_CATEGORY>",
         [](TextChoiceTest& t) {
             std::string order;
             for (int i = 0; i < 9; ++i)
                 order += t.ask(446, nullptr, STRING_OBJECT, i);
             // Start 0 gives "8", start 1 gives "7", and so on to "1" at start 7; start 8 gives
             // "9". With nine texts, start 10 becomes 10 % 9 = 1 and gives "7" again.
             EXPECT_EQ(order, "876543219");
             EXPECT_EQ(t.ask(446, nullptr, STRING_OBJECT, 10), "7"); // start modulo the count
             EXPECT_EQ(t.ask(446), "8");                           // no index: the first
             EXPECT_EQ(t.ask(446), "8");                           // no usage rule
         }},
        {"condition 41 is reported",
         "<TEXT_CATEGORY id='6'><TEXT_OBJECT id='1' text='odd'><TEXT_CONDITION id='41' value='1'/>"
         "</TEXT_OBJECT></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             EXPECT_EQ(t.ask(6), not_found);
             // The unknown id does two things: the text counts as not fitting, and exactly one
             // error is reported.
             EXPECT_EQ(t.hooks.errors, std::vector<std::string>{"TEXT_CATEGORY::check_conditions() - unknown condition-id!"});
         }},
        {"condition 57 with 11: outfielders only",
         "<TEXT_CATEGORY id='7'><TEXT_OBJECT id='1' text='deep'><TEXT_CONDITION id='57' value='11'/>"
         "</TEXT_OBJECT><TEXT_OBJECT id='2' text='plain'/></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             EXPECT_EQ(t.ask(7, &fly_to_center, GAME_OBJECT), "deep");
             g_text_engine->reset_text_usage();
             EXPECT_EQ(t.ask(7, &grounder_to_short, GAME_OBJECT), "plain");
         }},
        {"without a game: ball conditions passed over, counts fail",
         "<TEXT_CATEGORY id='8'><TEXT_OBJECT id='1' text='ball'><TEXT_CONDITION id='57' value='3'/>"
         "</TEXT_OBJECT></TEXT_CATEGORY>"
         "<TEXT_CATEGORY id='9'><TEXT_OBJECT id='1' text='count'><TEXT_CONDITION id='44' value='0'/>"
         "</TEXT_OBJECT></TEXT_CATEGORY>",
         [&](TextChoiceTest& t) {
             // Each category holds a single conditional text, so the answer shows directly whether
             // the condition let it through. Condition 44 fails even though its value is 0.
             EXPECT_EQ(t.ask(8), "ball");
             EXPECT_EQ(t.ask(9), not_found);
         }},
        {"empty category",
         "<TEXT_CATEGORY id='10'/>",
         [&](TextChoiceTest& t) { EXPECT_EQ(t.ask(10), not_found); }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, and the row for condition 41 compares the whole error list,
        // so errors of earlier rows must be gone.
        hooks.errors.clear();
        // Starting the generator afresh keeps a row's draws independent of the rows before it, so
        // rows can be added or moved.
        reset_random_generator();
        load(c.xml);
        c.check(*this);
    }
}

TEST_F(TextChoiceTest, GameConditionsTable)
{
    // One text per condition; each row says whether it holds for the game.
    TEAM home("Home");
    // Must equal home_team_id below, which ties the TEAM passed as second object to the game's
    // home side.
    home.team_id = 2;
    FAKE_GAME game;
    // All rows are judged against this one situation, so changing a fact can turn several of them.
    game.facts.balls = 0;
    game.facts.strikes = 2;
    game.facts.outs = 1;
    game.facts.runner_on[0] = true;
    game.facts.runner_on[2] = true;
    game.facts.has_current_pitch = true;
    game.facts.pitch_type = 4;
    game.facts.pitch_row = 4;
    game.facts.infield_lane = 5;
    game.facts.home_team_id = 2;
    game.facts.runs[0] = 1;
    game.facts.runs[1] = 3;
    // Ids listed with two values, such as 43 with 4 and with 5, show that the value is compared
    // and not just the id recognised.
    const struct
    {
        int32_t id;
        double value;
        bool holds;
    } rows[] = {{43, 4, true},  {43, 5, false}, {44, 1, true},  {45, 1, false}, {46, 0, true}, {47, 0, true},
                {50, 1, true},  {48, 1, false}, {54, 0, true},  {59, 4, true},  {60, 0, true}, {61, 2, true},
                {62, 1, true},  {62, 0, false}, {69, 1, true},  {70, 1, true},  {70, 2, false}, {73, 0, true}};
    for (const auto& row : rows)
    {
        // std::to_string writes a double with six decimals, so 4 reaches the parser as "4.000000".
        const std::string xml = "<TEXT_CATEGORY id='20'><TEXT_OBJECT id='1' text='yes'><TEXT_CONDITION id='" +
                                std::to_string(row.id) + "' value='" + std::to_string(row.value) +
                                "'/></TEXT_OBJECT></TEXT_CATEGORY>";
        load(xml);
        // The category's only text carries the condition, so any answer other than "yes" means
        // that it failed.
        const std::string text = g_text_engine->get_text(20, &game, GAME_OBJECT, &home, TEAM_OBJECT).c_str();
        EXPECT_EQ(text == "yes", row.holds) << "condition " << row.id << " value " << row.value;
    }
    // An unknown id also makes a text fail, so without this check a mistyped id could pass as a
    // row that expects false.
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(TextChoiceTest, AbilityClassConditionsReadThePlayersClass)
{
    // A player of no league is judged average: class 3.
    PLAYER player;
    // The expected results below rest on class 3, so the test stops here if the player is judged
    // otherwise.
    ASSERT_EQ(player.get_ability_class(), 3);
    const struct
    {
        int32_t id;
        int32_t value;
        bool holds;
    } rows[] = {{15, 3, true}, {15, 4, false}, {16, 3, true}, {16, 4, false}, {17, 3, true}, {17, 2, false}};
    for (const auto& row : rows)
    {
        load("<TEXT_CATEGORY id='21'><TEXT_OBJECT id='1' text='yes'><TEXT_CONDITION id='" + std::to_string(row.id) +
             "' value='" + std::to_string(row.value) + "'/></TEXT_OBJECT></TEXT_CATEGORY>");
        // The pointer travels as const void* and PERSON_OBJECT says how it is read back, so it is
        // converted to PERSON* before its type is lost.
        const std::string text = g_text_engine->get_text(21, static_cast<PERSON*>(&player), PERSON_OBJECT).c_str();
        EXPECT_EQ(text == "yes", row.holds) << "condition " << row.id << " value " << row.value;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(TextChoiceTest, NestedRequestLeavesTheOuterContextInPlace)
{
    load("<TEXT_CATEGORY id='30'><TEXT_OBJECT id='1' text='[%game call] then [%TEAMNAME]'/></TEXT_CATEGORY>"
         "<TEXT_CATEGORY id='31'><TEXT_OBJECT id='2' text='inner [%teamname]'/></TEXT_CATEGORY>");
    TEAM outer("Outer");
    TEAM inner("Inner");
    FAKE_GAME game;
    // Runs while text 30 is being filled, and asks the same engine for text 31 with another team.
    game_hooks.on_token = [&](TEXT_CATEGORY& category, const std::string& token, KWEL_STRING& result) {
        if (token == "game call")
        {
            result = g_text_engine->get_text(31, &inner, TEAM_OBJECT);
            // The category here is the outer one. Its team and its current text must survive the
            // inner request, because the rest of text 30 is still to be filled.
            EXPECT_EQ(category.get_team_object(), &outer);
            EXPECT_NE(category.current_text, nullptr);
        }
    };
    // The hook yields "inner Inner", then [%TEAMNAME] is filled from the outer context. Had the
    // inner request replaced that context, the last word would be "Inner".
    EXPECT_EQ(std::string(g_text_engine->get_text(30, &game, GAME_OBJECT, &outer, TEAM_OBJECT).c_str()),
              "inner Inner then Outer");
}
}  // namespace
