#include <string>

#include "token_world.h"

namespace
{
using TextProduceTest = TOKEN_WORLD_TEST;

TEST_F(TextProduceTest, DispatchEdges)
{
    TEAM* boston = east_teams[0];
    const CONTEXT team = {{boston, TEAM_OBJECT}};
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Go [%team#1name] go", "Go Boston go"},
        {"Go [%TEAM#1NAME] go", "Go Boston go"},
        {"open [%teamname", "open [%teamname"},         // no "]": the rest stays
        {"[%teamname] and [%teamname", "Boston and [%teamname"},
        {"[%]", " "},                                   // an empty token shows a blank
        {"{one} [%teamname]", "one Boston"},
        {"no tokens", "no tokens"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(produce(c.text, team), c.expected) << c.text;
}

TEST_F(TextProduceTest, DebugPrefixNamesCategoryAndText)
{
    text_settings.add_debug_info_to_in_game_commentary = true;
    write_text_file("<TEXT_FILE><TEXT_CATEGORY id='12'><TEXT_OBJECT id='5' text='hello'/></TEXT_CATEGORY></TEXT_FILE>");
    g_text_engine = new TEXT_ENGINE();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
    EXPECT_STREQ(g_text_engine->get_text(12, nullptr, STRING_OBJECT).c_str(), "[12-5] hello");
}

TEST_F(TextProduceTest, ResultsThatNameTokensNeverLoop)
{
    // A game token whose result holds itself is expanded a few levels deep, then left.
    game_hooks.on_token = [](TEXT_CATEGORY&, const std::string& token, KWEL_STRING& result) {
        if (token == "game loop")
            result.assign("<[%game loop]>");
        else if (token == "game team")
            result.assign("[%teamname]!");
        else
            result.assign(token.c_str());
    };
    FAKE_GAME game;
    TEAM* boston = east_teams[0];
    const CONTEXT context = {{&game, GAME_OBJECT}, {boston, TEAM_OBJECT}};
    EXPECT_EQ(produce("x [%game loop] y", context), "x <<<<<[%game loop]>>>>> y");
    // Tokens inside results are still filled.
    EXPECT_EQ(produce("[%game team] [%teamname]", context), "Boston! Boston");

    // A name read from data never opens a token, so it shows as it was typed.
    boston->name.assign("[%game loop]");
    EXPECT_EQ(produce("[%teamname]", context), "[ %game loop]");
    EXPECT_EQ(produce("[%string]", {{"[%teamname]", STRING_OBJECT}, {boston, TEAM_OBJECT}}), "[ %game loop]");
}

TEST_F(TextProduceTest, GroupWordsGoInAsThoughFilledOneAfterAnother)
{
    // Each group's word replaces the first "[$n]" of the text as it stands once the
    // words before it are in, which is not always the group's own place: a word or the
    // text around a word can spell a reference of a later group.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{a} and {b}, {c}.", "a and b, c."},
        {"{a}{b}{c}{d}{e}{f}{g}{h}{i}{j}{k}{l}", "abcdefghijkl"}, // two-digit references
        {"{[%teamname]|[%teamname]} hit", "Boston hit"},
        {"{} x {}", " x "},                 // empty words
        {"[${x}0]", "[$x0]"},               // text before a word spells a reference start
        {"{[$1]|[$1]} {p}", "p [$1]"},      // a word spells the next group's reference
        {"{[}$1] {z}", "z [$1]"},           // a word and the text after it spell one
        {"[$1{]}{w}", "w[$1]"},             // the text before a word and the word spell one
        {"{a} [$0] [$1] {b}", "a [$0] b [$1]"}, // a reference written in the text itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(produce(c.text, {{east_teams[0], TEAM_OBJECT}}), c.expected) << c.text;
}

TEST_F(TextProduceTest, TokenThatAsksForAnotherTextGetsItFilled)
{
    // A game token's filling may ask the engine for a text whose own tokens are filled
    // meanwhile; the outer text goes on where it was.
    write_text_file("<TEXT_FILE><TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='&lt;[%game inner]&gt; "
                    "[%teamname] [%game inner]'/></TEXT_CATEGORY><TEXT_CATEGORY id='2'><TEXT_OBJECT id='2' "
                    "text='in [%teamname] [%game deeper]'/></TEXT_CATEGORY><TEXT_CATEGORY id='3'>"
                    "<TEXT_OBJECT id='3' text='[%teamname]!'/></TEXT_CATEGORY></TEXT_FILE>");
    g_text_engine = new TEXT_ENGINE();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
    TEAM* boston = east_teams[0];
    game_hooks.on_token = [boston](TEXT_CATEGORY&, const std::string& token, KWEL_STRING& result) {
        if (token == "game inner")
            result = g_text_engine->get_text(2, boston, TEAM_OBJECT);
        else if (token == "game deeper")
            result = g_text_engine->get_text(3, boston, TEAM_OBJECT);
    };
    FAKE_GAME game;
    EXPECT_STREQ(g_text_engine->get_text(1, &game, GAME_OBJECT, boston, TEAM_OBJECT).c_str(),
                 "<in Boston Boston!> Boston in Boston Boston!");
}

TEST_F(TextProduceTest, AtMostTwoHundredTokensPerText)
{
    std::string text;
    for (int i = 0; i < 210; ++i)
        text += "[%teamname]";
    const std::string out = produce(text, {{east_teams[0], TEAM_OBJECT}});
    std::string expected;
    for (int i = 0; i < 200; ++i)
        expected += "Boston";
    for (int i = 0; i < 10; ++i)
        expected += "[%teamname]";
    EXPECT_EQ(out, expected);
}

TEST_F(TextProduceTest, DebugLogCountsUses)
{
    write_text_file("<TEXT_FILE><TEXT_CATEGORY id='9'><TEXT_OBJECT id='2' text='b'>"
                    "<TEXT_CONDITION id='7' value='1'/></TEXT_OBJECT><TEXT_OBJECT id='1' text='a'/>"
                    "</TEXT_CATEGORY><TEXT_CATEGORY id='3'><TEXT_OBJECT id='4' text='c'/></TEXT_CATEGORY>"
                    "</TEXT_FILE>");
    g_text_engine = new TEXT_ENGINE();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
    g_text_engine->get_text(9, pitcher, PERSON_OBJECT);
    g_text_engine->get_text(9, pitcher, PERSON_OBJECT);
    g_text_engine->get_text(9, pitcher, PERSON_OBJECT);
    g_text_engine->get_text(3, nullptr, STRING_OBJECT);
    g_text_engine->write_debug_info();
    EXPECT_EQ(kwel_test::read_file(custom + "/text_engine.log"),
              "Cat.ID.\tObj.ID.\tCond.#\tCounter\n3\t4\t0\t1\n9\t1\t0\t1\n9\t2\t1\t2\n");
}
TEST_F(TextProduceTest, SharedLookups)
{
    KWEL_STRING name;
    int nicknames = 0;
    for (int i = 0; i < 300; ++i)
    {
        EXPECT_EQ(get_person_call_name(pitcher, name), 1);
        nicknames += name.equals("Flash") ? 1 : 0;
        EXPECT_TRUE(name.equals("Flash") || name.equals("Smith")) << name.c_str();
    }
    EXPECT_GT(nicknames, 0);
    EXPECT_LT(nicknames, 60); // about one call in 15
    get_person_call_name(hitter, name);
    EXPECT_STREQ(name.c_str(), "Lee");
    EXPECT_STREQ(get_injury_name_text(db, 1).c_str(), "Torn Elbow Ligament");
    EXPECT_STREQ(get_injury_description_text(db, 1).c_str(), "a tear in the elbow");
    EXPECT_STREQ(get_injury_name_text(db, 9).c_str(), " ");
    EXPECT_STREQ(get_injury_description_text(nullptr, 1).c_str(), " ");
}
}  // namespace
