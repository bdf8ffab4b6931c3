// Names of players and teams in free texts turned into links, in the HTML and the
// tagged form, and the ids a message learns on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/person_name.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "season/news/name_links.h"
#include "util/tagged_text.h"

namespace name_links_test
{
// One player, "Al Baker" (id 12) unless a case renames him, and one team, "Boston Red Sox"
// (id 3).
struct NAMES
{
    // The entries stand before the player that refers to them, so they are built first and
    // destroyed after him. Moving one below him would reverse that.
    PERSON_NAME first;
    PERSON_NAME last;
    PERSON_NAME nick;
    PLAYER player;
    TEAM team{"Boston", "BOS", "Red Sox"};

    explicit NAMES(const char* last_name = "Baker", const char* nickname = nullptr)
    {
        first.text = "Al";
        first.is_first_name = 1;
        last.text = last_name;
        player.id = 12;
        player.set_first_name_entry(&first);
        player.set_last_name_entry(&last);
        // Without a nickname no entry is attached at all, which is the state most cases run in.
        if (nickname != nullptr)
        {
            nick.text = nickname;
            nick.is_nick_name = 1;
            player.set_nick_name_entry(&nick);
        }
        team.team_id = 3;
    }
};

// Runs the player linker on a private copy of the text, which it edits in place, and returns the
// result. Pass a message only when the ids it learns matter.
std::string link_players(NAMES& names, const char* text, bool html, MAIL_MESSAGE* message = nullptr)
{
    PTRARRAY players;
    // The null ahead of the player makes every player case also prove that an empty slot in the
    // list is skipped and does not end the search.
    players.add(nullptr);
    players.add(&names.player);
    KWEL_STRING work(text);
    link_player_names(work, players, html, message);
    return work.c_str();
}

std::string link_teams(NAMES& names, const char* text, bool html, MAIL_MESSAGE* message = nullptr)
{
    PTRARRAY teams;
    teams.add(&names.team);
    KWEL_STRING work(text);
    link_team_names(work, teams, html, message);
    return work.c_str();
}

// One row of a parameterised test, shared by the player and the team tables.
struct LINK_CASE
{
    // Becomes the end of the gtest name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    bool html;
    // Equal to the input text where nothing may be linked.
    const char* linked;
};

// In the first row the full name becomes one link, with no second link around the "Baker" inside
// it, while the later "Baker" gets its own. The two "Existing" rows show that linking a text that
// is already linked leaves it alone.
const LINK_CASE player_cases[] = {
    {"FullNameAtTheStartTagged", "Al Baker homered. Baker again!", false,
     "<Al Baker:player#12> homered. <Baker:player#12> again!"},
    {"FullNameAtTheStartHtml", "Al Baker homered", true, "<a href=\"../players/player_12.html\">Al Baker</a> homered"},
    {"ShortNamesBothWays", "Then A. Baker and A.Baker", false, "Then <A. Baker:player#12> and <A.Baker:player#12>"},
    {"CaseMatters", "al baker and AL BAKER", false, "al baker and AL BAKER"},
    {"LastNameBeforeAColon", "Said Baker: fine", false, "Said Baker: fine"},
    {"ExistingTagStays", "Hit by <A. Baker:player#12>", false, "Hit by <A. Baker:player#12>"},
    {"ExistingLinkStays", "Hit by <a href=\"../players/player_12.html\">A. Baker</a>", true,
     "Hit by <a href=\"../players/player_12.html\">A. Baker</a>"},
    {"EmptyText", "", false, ""},
};

class PlayerLinks : public ::testing::TestWithParam<LINK_CASE>
{
};

TEST_P(PlayerLinks, LinksTheNames)
{
    NAMES names;
    EXPECT_EQ(link_players(names, GetParam().text, GetParam().html), GetParam().linked);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlayerLinks, ::testing::ValuesIn(player_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NameLinks, NicknameForm)
{
    // The nickname in single quotes belongs to the match, so the whole "Al 'Ace' Baker" must come
    // out as a single link.
    NAMES names("Baker", "Ace");
    EXPECT_EQ(link_players(names, "Al 'Ace' Baker struck out ten", false),
              "<Al 'Ace' Baker:player#12> struck out ten");
}

// Full name, nickname and city each lead to team 3, and "Red Sox" inside the full name is not
// linked a second time.
const LINK_CASE team_cases[] = {
    {"NameAndNicknameTagged", "Boston Red Sox win; Red Sox fans cheer", false,
     "<Boston Red Sox:team#3> win; <Red Sox:team#3> fans cheer"},
    {"NameHtml", "In Boston today", true, "In <a href=\"../teams/team_3.html\">Boston</a> today"},
};

class TeamLinks : public ::testing::TestWithParam<LINK_CASE>
{
};

TEST_P(TeamLinks, LinksTheNames)
{
    NAMES names;
    EXPECT_EQ(link_teams(names, GetParam().text, GetParam().html), GetParam().linked);
}

INSTANTIATE_TEST_SUITE_P(Texts, TeamLinks, ::testing::ValuesIn(team_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NameLinks, AllStarAndDeletedTeamsAreNeverLinked)
{
    for (const bool all_star : {true, false})
    {
        // Built anew each round, so only one of the two flags is ever set. The conditional below
        // picks the member to assign to, which needs both members to have the same type.
        NAMES names;
        (all_star ? names.team.allstar_team : names.team.deleted) = 1;
        MAIL_MESSAGE message;
        EXPECT_EQ(link_teams(names, "Boston Red Sox", false, &message), "Boston Red Sox");
        // A skipped team must not leave its id in the message either.
        EXPECT_EQ(message.team_ids[0], 0);
    }
}

// The message learns the player once, in its first free slot; a full list takes no more,
// but the text is linked all the same.
TEST(NameLinks, MessagesLearnTheIdsOnce)
{
    NAMES names;
    MAIL_MESSAGE message;
    // Slot 0 is taken, so id 12 must land in slot 1. The text names him twice, yet the list ends
    // as 5, 12, 0, 0, 0.
    message.player_ids[0] = 5;
    link_players(names, "Al Baker, then Baker", false, &message);
    EXPECT_EQ((std::vector<int32_t>(std::begin(message.player_ids), std::end(message.player_ids))),
              (std::vector<int32_t>{5, 12, 0, 0, 0}));

    MAIL_MESSAGE full;
    // Fills the slots with 100 to 104, none of them the player's id, so he is neither known
    // already nor able to find room.
    for (int32_t i = 0; i < MAIL_MESSAGE_LINKS; ++i)
        full.player_ids[i] = 100 + i;
    EXPECT_EQ(link_players(names, "Baker", false, &full), "<Baker:player#12>");
    EXPECT_EQ((std::vector<int32_t>(std::begin(full.player_ids), std::end(full.player_ids))),
              (std::vector<int32_t>{100, 101, 102, 103, 104}));

    MAIL_MESSAGE teams;
    link_teams(names, "Boston", false, &teams);
    EXPECT_EQ(teams.team_ids[0], 3);
}

// A name carrying markup comes out escaped in the HTML form; in the tagged form it can
// neither end its tag nor smuggle in a tag of another kind, so the page shows exactly
// one link, to the player.
TEST(NameLinks, HostileNamesStayInsideTheirLink)
{
    NAMES names("Ev<il:team#4> & \"Co\"");
    // The text carries the name raw, so matching has to happen on the unescaped name and escaping
    // only on output.
    const char* text = "Al Ev<il:team#4> & \"Co\" scored";
    EXPECT_EQ(link_players(names, text, true),
              "<a href=\"../players/player_12.html\">Al Ev&#060;il:team#4&#062; &amp; &quot;Co&quot;</a> scored");

    // In the tagged form the angle brackets and the colon inside the name are escaped, while the
    // ampersand and quotes stay. The one raw colon left is the one before "player#12".
    KWEL_STRING tagged(link_players(names, text, false).c_str());
    EXPECT_STREQ(tagged.c_str(), "<Al Ev&#060;il&#058;team#4&#062; & \"Co\":player#12> scored");
    convert_tagged_text_to_html(tagged);
    const std::string page = tagged.c_str();
    EXPECT_EQ(page.find("../teams/"), std::string::npos) << page;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the page begins with the player's link. The next check starts at 1 to step over that link
    // and find any second one.
    EXPECT_EQ(page.rfind("<a href=\"../players/player_12.html\">", 0), 0U) << page;
    EXPECT_EQ(page.find("<a", 1), std::string::npos) << page;
}
} // namespace name_links_test
