/*
 * Checks what each token in a text turns into, given the objects passed along with it. produce()
 * fills a text from a context, a list of pointers each with its kind, and the tables compare the
 * result with the expected wording. Two rules recur: a known token whose object is missing shows a
 * single blank, and an unknown token shows its own name without the brackets. The objects are
 * shared and changed as a test goes on, so later checks depend on the changes made before them.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/text_category.h"
#include "token_world.h"

namespace
{
using TokenTest = TOKEN_WORLD_TEST;

// The expected text is a std::string because links contain ids that are known only at run time.
struct TOKEN_CASE
{
    const char* text;
    std::string expected;
};

TEST_F(TokenTest, PersonAndPlayerTokensTable)
{
    // A link is written as the shown name, a colon, the kind, and the id after "#".
    const std::string joe = "<Joe Smith:player#" + std::to_string(pitcher->id) + ">";
    const std::string ann = "<Ann Lee:player#" + std::to_string(hitter->id) + ">";
    // In a name pattern f and l stand for first and last name, and other characters are copied:
    // "l, f" gives "Lee, Ann". Without a number the first person is meant. "#3" is not a known
    // form, so it comes back as plain text, unlike "#2" with no second person, which gives a
    // blank.
    const std::vector<TOKEN_CASE> cases = {
        {"[%personname f]", "Joe"},
        {"[%personname#1 f]", "Joe"},
        {"[%personname#2 l, f]", "Lee, Ann"},
        {"[%PersonName#2 F L]", "Ann Lee"},
        {"[%personname l]", "Smith"},
        {"[%personage]", "31"},
        {"[%personlink]", joe},
        {"[%personlink#1]", joe},
        {"[%personlink#2 f l]", ann},
        {"[%personlink#2 l]", "<Lee:player#" + std::to_string(hitter->id) + ">"},
        {"[%personlink f]", "<Joe:player#" + std::to_string(pitcher->id) + ">"},
        {"[%personname#3 f]", "personname#3 f"},
        {"[%personfoo]", "personfoo"},
        {"[%playerlink]", joe},
        {"[%playerposition]", "closer"},
        {"[%playerposition abbr]", "CL"},
        {"[%playerposition capital]", "Closer"},
        {"[%player bats]", "right-handed hitter"},
        {"[%player bats cap]", "Right-handed hitter"},
        {"[%player throws]", "left-"},
        {"[%player throws cap]", "Left-"},
        {"[%playerfoo]", "playerfoo"},
    };
    for (const TOKEN_CASE& c : cases)
        EXPECT_EQ(produce(c.text, {{pitcher, PERSON_OBJECT}, {hitter, PERSON_OBJECT}}), c.expected) << c.text;
    // Alone in the context: the second person is missing.
    EXPECT_EQ(produce("[%personname#2 l, f]", {{pitcher, PERSON_OBJECT}}), " ");
    // The hitter is now the only person, so the player tokens describe him without a number.
    EXPECT_EQ(produce("[%player bats]", {{hitter, PERSON_OBJECT}}), "switch hitter");
    EXPECT_EQ(produce("[%playerposition]", {{hitter, PERSON_OBJECT}}), "shortstop");
    EXPECT_EQ(produce("[%playerlink]"), " ");
}

TEST_F(TokenTest, PersonNameDrawsItsForm)
{
    // Whatever the draws, the form is one of the five the token may give.
    const std::vector<std::string> forms = {"Flash", "Joe \"Flash\" Smith", "\"Flash\" Smith", "Joe Smith", "Joe",
                                            "Smith"};
    // Collects the distinct results. Each one must be in the list, and 400 requests must bring up
    // every listed form, so a form that is no longer drawn fails the size check at the end.
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
    {
        const std::string name = produce("[%personname]", {{pitcher, PERSON_OBJECT}});
        EXPECT_NE(std::find(forms.begin(), forms.end(), name), forms.end()) << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), forms.size());
}

TEST_F(TokenTest, TeamTokensTable)
{
    // Boston has a nickname and Akron has none, so tokens that ask for a nickname fall back to the
    // plain name for Akron.
    TEAM* boston = east_teams[0];
    TEAM* akron = east_teams[1];
    const std::string boston_tag = "<Boston:team#" + std::to_string(boston->team_id) + ">";
    const std::string boston_nick_tag = "<Boston Beans:team#" + std::to_string(boston->team_id) + ">";
    const std::string akron_tag = "<Akron:team#" + std::to_string(akron->team_id) + ">";
    // The teamplayer tokens go from the person to his team, the other team tokens use the TEAM
    // objects of the context. "Boston Beans" ends in "s" and so takes only an apostrophe. With a
    // space before the field the first team has no number: "team record num" is known, "team#1
    // record num" is not.
    const std::vector<TOKEN_CASE> cases = {
        {"[%teamplayerposition]", boston_nick_tag + "' closer"},
        {"[%teamplayerposition nolink]", "Boston Beans' closer"},
        {"[%teamplayer]", boston_nick_tag},
        {"[%teamplayer nolink]", "Boston Beans"},
        {"[%teamlevel]", "Major League Level"},
        {"[%teamlevel short]", "ML"},
        {"[%teamlink]", boston_tag},
        {"[%teamlink nick]", boston_nick_tag},
        {"[%teamlink nickname]", boston_nick_tag},
        {"[%teamlink nickonly]", "<Beans:team#" + std::to_string(boston->team_id) + ">"},
        {"[%teamlink abbr]", boston_tag},
        {"[%teamname]", "Boston"},
        {"[%team#1name]", "Boston"},
        {"[%TEAM#2NAME]", "Akron"},
        {"[%teamname nick]", "Boston Beans"},
        {"[%team#2link]", akron_tag},
        {"[%team#2link nickname]", akron_tag},
        {"[%teamnickname]", "Beans"},
        {"[%team#2nickname]", "Akron"},
        {"[%team record num]", "10-5"},
        {"[%team#2 record num]", "8-7"},
        {"[%team record pct]", ".667"},
        {"[%team#2 record pct]", ".533"},
        {"[%team division]", "East North"},
        {"[%team division position]", "first"},
        {"[%team#2 division position]", "second"},
        {"[%team number champions]", "1st"},
        {"[%team#1 record num]", "team#1 record num"},
        {"[%teamfoo]", "teamfoo"},
    };
    for (const TOKEN_CASE& c : cases)
        EXPECT_EQ(produce(c.text, {{pitcher, PERSON_OBJECT}, {boston, TEAM_OBJECT}, {akron, TEAM_OBJECT}}), c.expected)
            << c.text;

    // Places: "last" only where it is not one of the first three.
    EXPECT_EQ(produce("[%team division position]", {{east_teams[3], TEAM_OBJECT}}), "last");
    // Being in first place comes before any check for last place.
    EXPECT_EQ(produce("[%team division position]", {{lonely, TEAM_OBJECT}}), "first");
    EXPECT_EQ(produce("[%team division]", {{lonely, TEAM_OBJECT}}), "W");
    // A team whose name does not end in "s" takes "'s"; no team: the position alone.
    pitcher->assign_to_team(akron->team_id, 0, 100);
    EXPECT_EQ(produce("[%teamplayerposition nolink]", {{pitcher, PERSON_OBJECT}}), "Akron's closer");
    // The hitter has no team. The blank that stands for it stays in front of the position.
    EXPECT_EQ(produce("[%teamplayerposition nolink]", {{hitter, PERSON_OBJECT}}), " shortstop");
    EXPECT_EQ(produce("[%teamplayer]", {{hitter, PERSON_OBJECT}}), " ");
    EXPECT_EQ(produce("[%teamname]"), " ");
    boston->record.w = 5;
    boston->record.l = 0;
    // Shares below one drop the leading zero, as in ".667" for 10-5, but a full 1.0 keeps its
    // digit.
    boston->record.pct = 1.0;
    EXPECT_EQ(produce("[%team record pct]", {{boston, TEAM_OBJECT}}), "1.000");
}

TEST_F(TokenTest, OtherAndInjuryTokensTable)
{
    TEAM* boston = east_teams[0];
    // A string passed in the context may hold tokens, and they are filled: this one becomes "a
    // Boston note". The ballpark's name, which is data, gets its opener broken up instead and
    // shows "[ %teamname]".
    const char* note = "a [%teamname] note";
    const char* second = "two";
    // Holds two strings, so "#2" finds one and "#3" gives a blank.
    const CONTEXT news = {{pitcher, PERSON_OBJECT}, {boston, TEAM_OBJECT}, {note, STRING_OBJECT},
                          {second, STRING_OBJECT}, {league, LEAGUE_OBJECT}};
    // "subleagueabbr" and "subleague abbr" are different tokens: for the same objects the first
    // gives "E" and the second "NL".
    const CONTEXT sub_league = {{east, SUBLEAGUE_OBJECT}, {league, LEAGUE_OBJECT}};
    // Has neither league nor person, so league and injury tokens are blank here. It keeps the
    // address of the offer, so changes made to the offer further down show in later results.
    const CONTEXT contract = {{&offer, CONTRACT_OFFER_OBJECT}};
    // Rows point to their context, because many rows share the same one.
    const struct
    {
        const char* text;
        const CONTEXT* context;
        const char* expected;
    } cases[] = {
        {"[%velocity]", &news, "92-94"},
        {"[%batteraward]", &news, "Slugger Prize"},
        {"[%pitcheraward]", &news, " "},
        {"[%rookieaward]", &contract, "Rookie of the Year Award"},
        {"[%ballpark]", &news, "Bean [ %teamname] Yard"},
        {"[%string]", &news, "a Boston note"},
        {"[%string#2]", &news, "two"},
        {"[%string2]", &news, "two"},
        {"[%string#3]", &news, " "},
        {"[%leagueabbr]", &news, "NL"},
        {"[%league name]", &news, "Northern League"},
        {"[%leaguename]", &news, "Northern League"},
        {"[%league abbr]", &news, "NL"},
        {"[%leagueyear]", &news, "2012"},
        {"[%leaguetitle]", &news, "Final Series"},
        {"[%leaguefinals]", &news, "Final Series"},
        {"[%leaguenation]", &news, "Freedonia"},
        {"[%leaguename]", &contract, " "},
        {"[%subleagueabbr]", &sub_league, "E"},
        {"[%subleague abbr]", &sub_league, "NL"},
        {"[%subleaguename]", &sub_league, "East"},
        {"[%subleaguename]", &news, " "},
        {"[%contract years]", &contract, "2"},
        {"[%contract years word]", &contract, "2 years"},
        {"[%contract salary total]", &contract, "$3,000,001"},
        {"[%contract salary average]", &contract, "$1,500,000"},
        {"[%contract years]", &news, " "},
        {"[%month]", &news, "January"},
        {"[%month previous]", &news, "December"},
        {"[%injury]", &news, "torn elbow ligament"},
        {"[%injury capital]", &news, "Torn Elbow Ligament"},
        {"[%injurydescription]", &news, "a tear in the elbow"},
        {"[%injurydescription capital]", &news, "A Tear In The Elbow"},
        {"[%injurytime]", &news, "3 weeks"},
        {"[%injurytime capital]", &news, "3 Weeks"},
        {"[%injuryevent]", &news, " "},
        {"[%injury]", &contract, " "},
        {"[%help=42=Trades]", &news, "<trades:help#42>"},
        {"[%help=42]", &news, " "},
        {"[%whatever]", &news, "whatever"},
    };
    // The average is 3,000,001 / 2 = 1,500,000.5 and shows as "$1,500,000", the half dollar
    // dropped. In "[%help=42=Trades]" the middle part becomes the link's id and the last part its
    // label in lower case; without a label the result is a blank.
    for (const auto& c : cases)
        EXPECT_EQ(produce(c.text, *c.context), c.expected) << c.text;

    // The west sub-league's one-letter name falls back to the league's name; without a
    // league it stays; an empty abbreviation gives way to the first division's name.
    EXPECT_EQ(produce("[%subleague name]", {{west, SUBLEAGUE_OBJECT}, {league, LEAGUE_OBJECT}}), "Northern League");
    // "W" is only one letter, but there is no league whose name could replace it.
    EXPECT_EQ(produce("[%subleague name]", {{west, SUBLEAGUE_OBJECT}}), "W");
    EXPECT_EQ(produce("[%subleagueabbr]", {{west, SUBLEAGUE_OBJECT}}), " ");
    // No average can be formed over zero years, so the token gives a blank.
    offer.years = 0;
    EXPECT_EQ(produce("[%contract salary average]", contract), " ");
    offer.years = 1;
    EXPECT_EQ(produce("[%contract years word]", contract), "1 year");
    // The arguments are day, month and year. March gives "February"; the table above covered the
    // turn of the year, where January gives "December".
    db->world->date.set_date(15, 3, 2012);
    EXPECT_EQ(produce("[%month previous]"), "February");
    // No league is passed, so each award shows a default name in place of one set by the league.
    EXPECT_EQ(produce("[%batteraward]"), "MVP Award");
    EXPECT_EQ(produce("[%pitcheraward]"), "Daskin Award");
    EXPECT_EQ(produce("[%defenseaward]"), "Gold Glove Award");

    // The event text comes from the game and not from the injured person, which is why the same
    // token was blank in the table.
    FAKE_GAME game;
    game.facts.injury_text.assign("pulled up lame");
    EXPECT_EQ(produce("[%injuryevent]", {{&game, GAME_OBJECT}}), "pulled up lame");
}
// A token's value never opens another token: every "[%" in it gets a blank inside.
TEST(TokenValues, EveryOpenerInAValueIsNeutralised)
{
    // Only "[" directly followed by "%" is an opener. "%[ [ %" therefore stays as it is, "[%[%"
    // gets two blanks, and in "[[%x%]" only the second bracket is parted from its percent sign.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"Bean Yard", "Bean Yard"},
        {"%[ [ %", "%[ [ %"},
        {"[%a] and [%b]", "[ %a] and [ %b]"},
        {"[%[%", "[ %[ %"},
        {"[[%x%]", "[[ %x%]"},
    };
    for (const auto& c : cases)
    {
        // The string is changed in place, so each row works on its own copy.
        KWEL_STRING text(c.text);
        neutralise_token_openers(text);
        EXPECT_STREQ(c.expected, text.c_str()) << c.text;
    }
}

TEST_F(TokenTest, StatisticsTokensTable)
{
    // These are references into the pitcher's own statistics, so the values set here, and the
    // changes after the table, are what the tokens read.
    BATTING_STATS& b = pitcher->batting_stats;
    // The counts are chosen for their wording: 0 is written as "no", as in "no walks", 1 brings
    // out singular forms such as "1 at-bat", and larger counts give the plural.
    b.hr = 30;
    b.bb = 0;
    b.gs = 1;
    b.ab = 1;
    b.d = 0;
    b.avg = 0.3;
    b.obp = 0.0;
    b.rc = 0.0;
    b.sbp = 0.0;
    b.pitches_seen = 1;
    b.sh = 2;
    PITCHING_STATS& p = pitcher->pitching_stats;
    // Two losses and two hit batsmen bring out plurals that are more than the singular with an
    // "s".
    p.l = 2;
    p.wp = 0;
    p.hp = 2;
    p.sh = 2;
    // The inning fields are joined as ip, a point and ipf, so 45 and 1 give "45.1". When ipf is 0
    // the point is left out, as in "12" for fielding.
    p.ip = 45;
    p.ipf = 1;
    p.era = 3.5;
    // Shown as a percentage with one decimal: 0.875 becomes "87.5".
    p.svp = 0.875;
    FIELDING_STATS& f = pitcher->fielding_stats;
    f.rto = 1;
    f.ip = 12;
    f.ipf = 0;
    // "word" applies to counts and innings. "batting avg word" is not a known token and comes back
    // as its own name.
    const std::vector<TOKEN_CASE> cases = {
        {"[%batting hr]", "30"},
        {"[%batting hr word]", "30 home runs"},
        {"[%batting bb word]", "no walks"},
        {"[%batting gs word]", "1 game started"},
        {"[%batting ab word]", "1 at-bat"},
        {"[%batting d word]", "no doubles"},
        {"[%batting pitches word]", "1 pitche seen"},
        {"[%batting sh word]", "2 sacrifice hits"},
        {"[%batting avg]", ".300"},
        {"[%batting obp]", ".000"},
        {"[%batting rc]", "0.00"},
        {"[%batting sbp]", ".0"},
        {"[%batting avg word]", "batting avg word"},
        {"[%batting zzz]", "batting zzz"},
        {"[%pitching l word]", "2 losses"},
        {"[%pitching wp word]", "no wild pitches"},
        {"[%pitching hp word]", "2 hit batsmen"},
        {"[%pitching sh word]", "2 sacrifice hits"},
        {"[%pitching ip]", "45.1"},
        {"[%pitching ip word]", "45.1 innings"},
        {"[%pitching era]", "3.50"},
        {"[%pitching svp]", "87.5"},
        {"[%fielding rto word]", "1 runners thrown out"},
        {"[%fielding ip]", "12"},
        {"[%fielding ip word]", "12 innings played"},
    };
    for (const TOKEN_CASE& c : cases)
        EXPECT_EQ(produce(c.text, {{pitcher, PERSON_OBJECT}}), c.expected) << c.text;
    b.hr = 1;
    EXPECT_EQ(produce("[%batting hr word]", {{pitcher, PERSON_OBJECT}}), "1 home run");
    // At-bats were 1 in the table; zero must bring back the plural after "no".
    b.ab = 0;
    EXPECT_EQ(produce("[%batting ab word]", {{pitcher, PERSON_OBJECT}}), "no at-bats");
    b.rbi = 0;
    const std::string rbi = produce("[%batting rbi word]", {{pitcher, PERSON_OBJECT}});
    // This count has two accepted wordings, so the test does not depend on which one is given.
    EXPECT_TRUE(rbi == "no runs batted in" || rbi == "no RBI") << rbi;
    // A statistics token without a person gives a blank, not a zero.
    EXPECT_EQ(produce("[%batting hr]"), " ");
}
}  // namespace
