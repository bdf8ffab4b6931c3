// The game-feat composers and the plate-appearance sentence of a batter's game.
#include "season/news/game_feat_news.h"

#include <climits>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/translation.h"
#include "season/news/game_news_message.h"
#include "season/news/news_placeholders.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"
#include "util/vocabulary_texts.h"

namespace game_feat_news_impl
{
// The accomplishment codes of the league's records that feats enter.
constexpr uint8_t ACCOMPLISHMENT_THREE_HOME_RUNS = 1;
constexpr uint8_t ACCOMPLISHMENT_SIX_HITS = 2;
constexpr uint8_t ACCOMPLISHMENT_CYCLE = 4;
// Perfect games are entered under this code as well; the fourth recorded value tells the two
// apart.
constexpr uint8_t ACCOMPLISHMENT_NO_HITTER = 5;
// Hits of a game from which the big hitting game is a league record.
constexpr int32_t RECORD_HITS = 6;

// What the fifth text object is while the body is made. The subject is made earlier and gets the
// league there for every feat.
enum class FIFTH_OBJECT
{
    LEAGUE,
    SENTENCE, // the plate-appearance sentence
    NONE,
};

// Chooses whether a league record is made and which four values go with it. The batting kinds
// record hits, at-bats, home runs and runs batted in, in that order.
enum class ACCOMPLISHMENT
{
    NONE,
    PITCHING,         // innings, walks, strikeouts and the perfect-game flag 0
    PITCHING_PERFECT, // the same with the flag 1
    BATTING,
    BATTING_RECORD_HITS, // only from RECORD_HITS hits on
};

// Everything in which one feat differs from another, so that post_feat_news can serve them all.
// The two templates must both be set or both be null, because only news_template is tested.
// accomplishment_type is read only when accomplishment is not NONE.
struct FEAT
{
    // Selects which game line becomes the working statistics, which totals are recorded, and
    // whether %h means hits allowed or hits made.
    bool pitching;
    int32_t subject_category;
    int32_t body_category;
    FIFTH_OBJECT fifth;
    ACCOMPLISHMENT accomplishment;
    uint8_t accomplishment_type;
    int16_t morale;
    const char* news_template; // null: built from pieces
    const char* history_template;
    // %h is also the beginning of %hr, so %hr comes first in the lists that hold both. With the
    // order reversed, a plain replacement of %h by 3 would turn %hr into "3r". A new mark that
    // begins like another needs the same care.
    std::vector<const char*> marks; // filling order
};

// The list may hold marks the templates do not use, as %h here. The reverse matters more: a
// template mark absent from the list gets no value.
const FEAT NO_HITTER = {true,
                        NEWS_TEXT_FEAT_NO_HITTER_SUBJECT,
                        NEWS_TEXT_FEAT_NO_HITTER_BODY,
                        FIFTH_OBJECT::LEAGUE,
                        ACCOMPLISHMENT::PITCHING,
                        ACCOMPLISHMENT_NO_HITTER,
                        150,
                        "%n pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!",
                        "Pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!",
                        {"%n", "%ot", "%h", "%k", "%bb"}};
// Shares the no-hitter's record code but sets the flag through PITCHING_PERFECT, and carries the
// largest morale raise of the feats, 200 against the no-hitter's 150.
const FEAT PERFECT_GAME = {true,
                           NEWS_TEXT_FEAT_PERFECT_GAME_SUBJECT,
                           NEWS_TEXT_FEAT_PERFECT_GAME_BODY,
                           FIFTH_OBJECT::LEAGUE,
                           ACCOMPLISHMENT::PITCHING_PERFECT,
                           ACCOMPLISHMENT_NO_HITTER,
                           200,
                           "%n pitches a PERFECT GAME against the %ot, striking out %k hitters!",
                           "Pitches a PERFECT GAME against the %ot, striking out %k hitters!",
                           {"%n", "%ot", "%h", "%k"}};
// With NONE as the accomplishment, the type 0 after it is never read.
const FEAT SHUTOUT = {true,
                      NEWS_TEXT_FEAT_SHUTOUT_SUBJECT,
                      NEWS_TEXT_FEAT_SHUTOUT_BODY,
                      FIFTH_OBJECT::LEAGUE,
                      ACCOMPLISHMENT::NONE,
                      0,
                      50,
                      "%n pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!",
                      "Pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!",
                      {"%n", "%ot", "%h", "%k", "%bb"}};
// The same shape as the shutout, with a morale raise of 40 instead of 50 and no league record.
const FEAT STRIKEOUT_GAME = {true,
                             NEWS_TEXT_FEAT_STRIKEOUTS_SUBJECT,
                             NEWS_TEXT_FEAT_STRIKEOUTS_BODY,
                             FIFTH_OBJECT::LEAGUE,
                             ACCOMPLISHMENT::NONE,
                             0,
                             40,
                             "%n strikes out %k against the %ot.",
                             "Strikes out %k against the %ot.",
                             {"%n", "%ot", "%h", "%k", "%bb"}};
// The number is written out in the templates, so no %hr mark is needed and the row fits only a
// game of exactly three home runs.
const FEAT THREE_HOME_RUNS = {
    false,
    NEWS_TEXT_FEAT_THREE_HOME_RUNS_SUBJECT,
    NEWS_TEXT_FEAT_THREE_HOME_RUNS_BODY,
    FIFTH_OBJECT::SENTENCE,
    ACCOMPLISHMENT::BATTING,
    ACCOMPLISHMENT_THREE_HOME_RUNS,
    0,
    "%n hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    {"%n", "%ot", "%h", "%ab", "%bi", "%r"}};
// For other home run counts, given by %hr. It enters the same record code as the three-homer row;
// the home run total among the recorded values tells the games apart.
const FEAT MULTI_HOME_RUNS = {
    false,
    NEWS_TEXT_FEAT_HOME_RUNS_SUBJECT,
    NEWS_TEXT_FEAT_HOME_RUNS_BODY,
    FIFTH_OBJECT::SENTENCE,
    ACCOMPLISHMENT::BATTING,
    ACCOMPLISHMENT_THREE_HOME_RUNS,
    0,
    "%n hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    {"%n", "%ot", "%hr", "%h", "%ab", "%bi", "%r"}};
// A morale raise of 0 leaves the player's value as it was; the cycle still enters a league record.
const FEAT CYCLE = {false,
                    NEWS_TEXT_FEAT_CYCLE_SUBJECT,
                    NEWS_TEXT_FEAT_CYCLE_BODY,
                    FIFTH_OBJECT::SENTENCE,
                    ACCOMPLISHMENT::BATTING,
                    ACCOMPLISHMENT_CYCLE,
                    0,
                    "%n hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.",
                    "Hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.",
                    {"%n", "%ot", "%h", "%ab", "%bi", "%r"}};
// The templates are null because their wording depends on which extra-base hits the game had. A
// game of five hits brings the news and the morale raise of 50 but no league record, which starts
// at RECORD_HITS.
const FEAT BIG_HITTING_GAME = {false,
                               NEWS_TEXT_FEAT_BIG_HITTING_SUBJECT,
                               NEWS_TEXT_FEAT_BIG_HITTING_BODY,
                               FIFTH_OBJECT::SENTENCE,
                               ACCOMPLISHMENT::BATTING_RECORD_HITS,
                               ACCOMPLISHMENT_SIX_HITS,
                               50,
                               nullptr,
                               nullptr,
                               {"%n", "%ot", "%hr", "%d", "%t", "%h", "%ab", "%bi", "%r"}};
// Neither a record nor a morale raise follows from this one, and its body gets no fifth object.
const FEAT STOLEN_BASES = {false,
                           NEWS_TEXT_FEAT_STOLEN_BASES_SUBJECT,
                           NEWS_TEXT_FEAT_STOLEN_BASES_BODY,
                           FIFTH_OBJECT::NONE,
                           ACCOMPLISHMENT::NONE,
                           0,
                           0,
                           "%n steals %sb bases against the %ot.",
                           "Steals %sb bases against the %ot.",
                           {"%n", "%ot", "%h", "%sb", "%bi", "%r"}};

std::string number_text(int32_t n)
{
    return std::to_string(n);
}

// The value of each mark: the links and the counts of this game's line.
std::string get_mark_value(const std::string& mark, const FEAT& feat, const PLAYER& player,
                           const TEAM* opponent)
{
    // Default-made lines stand in when the player has no batting or pitching line, so the counts
    // below can be read without further null tests.
    static const BASIC_BATTING_STATS no_batting;
    static const BASIC_PITCHING_STATS no_pitching;
    const BASIC_BATTING_STATS& bat = player.game_batting_line != nullptr ? *player.game_batting_line : no_batting;
    const BASIC_PITCHING_STATS& pit = player.game_pitching_line != nullptr ? *player.game_pitching_line : no_pitching;
    if (mark == "%n")
        return player.get_html_link_string().c_str();
    // Without an opponent the mark is filled with empty text instead of reading through null.
    if (mark == "%ot")
        return opponent != nullptr ? opponent->get_html_link(true).c_str() : "";
    // One mark, two meanings: for a pitching feat it is the hits allowed, so 3 gives "a 3-hit
    // shutout"; for a batting feat it is the batter's own hits.
    if (mark == "%h")
        return number_text(feat.pitching ? pit.ha : bat.h);
    if (mark == "%k")
        return number_text(pit.k);
    if (mark == "%bb")
        return number_text(pit.bb);
    if (mark == "%ab")
        return number_text(bat.ab);
    if (mark == "%bi")
        return number_text(bat.rbi);
    if (mark == "%r")
        return number_text(bat.r);
    if (mark == "%hr")
        return number_text(bat.hr);
    if (mark == "%d")
        return number_text(bat.d);
    if (mark == "%t")
        return number_text(bat.t);
    if (mark == "%sb")
        return number_text(bat.sb);
    // A mark not handled above is filled with empty text, so a new mark in a FEAT row also needs a
    // branch here.
    return "";
}

// The values of the feat's marks. The news line and the history line fill the same
// marks from the same game, and the links among them are the dear part: they are made
// once for both.
NEWS_PLACEHOLDERS get_feat_values(const FEAT& feat, const PLAYER& player, const TEAM* opponent)
{
    NEWS_PLACEHOLDERS values;
    values.reserve(feat.marks.size());
    for (const char* mark : feat.marks)
        values.emplace_back(mark, get_mark_value(mark, feat, player, opponent));
    return values;
}

// The big hitting game's template: only its opening is translated; the pieces for the
// extra-base hits are added where the game had them.
std::string build_big_hitting_template(const char* opening, const PLAYER& player)
{
    std::string pattern = translate(opening);
    // The counts stay marks at this stage and are filled later. With two doubles, no triple and
    // one home run, the opening is followed by "%d 2B, %hr HR, %bi RBI and %r R."
    const BASIC_BATTING_STATS* line = player.game_batting_line;
    if (line != nullptr && line->d != 0)
        pattern += "%d 2B, ";
    if (line != nullptr && line->t != 0)
        pattern += "%t 3B, ";
    if (line != nullptr && line->hr != 0)
        pattern += "%hr HR, ";
    pattern += "%bi RBI and %r R.";
    return pattern;
}

// The sum is formed in 32 bits and capped before it is narrowed: 32700 plus 150 is stored as 32767
// instead of wrapping to a negative value. There is no lower limit, which suits the raises in the
// table, none of them negative.
void raise_performance_morale(PLAYER& player, int32_t raise)
{
    const int32_t raised = player.morale_player_performance + raise;
    player.morale_player_performance = static_cast<int16_t>(raised > SHRT_MAX ? SHRT_MAX : raised);
}

// Holds a number to the 16-bit range at both ends, so 40000 becomes 32767 where a bare cast would
// change its sign.
int16_t clamp16(int32_t n)
{
    return static_cast<int16_t>(n > SHRT_MAX ? SHRT_MAX : (n < SHRT_MIN ? SHRT_MIN : n));
}

// Reads the player's working statistics, not his game line, so the matching set_working call must
// come first; otherwise the record would take whatever totals were there before. A null league or
// a feat without an accomplishment enters nothing.
void record_accomplishment(const FEAT& feat, PLAYER& player, const TEAM& team, const TEAM* opponent, LEAGUE* league)
{
    if (league == nullptr || feat.accomplishment == ACCOMPLISHMENT::NONE)
        return;
    // The values have no names in the record: their meaning follows from their position and from
    // the feat being a pitching or a batting one.
    int32_t values[4] = {};
    if (feat.pitching)
    {
        const auto& totals = player.pitching_stats;
        values[0] = totals.ip;
        values[1] = totals.bb;
        values[2] = totals.k;
        values[3] = feat.accomplishment == ACCOMPLISHMENT::PITCHING_PERFECT ? 1 : 0;
    }
    else
    {
        const auto& totals = player.batting_stats;
        // Five hits leave here without a record; six go on.
        if (feat.accomplishment == ACCOMPLISHMENT::BATTING_RECORD_HITS && totals.h < RECORD_HITS)
            return;
        values[0] = totals.h;
        values[1] = totals.ab;
        values[2] = totals.hr;
        values[3] = totals.rbi;
    }
    // Every number is clamped to 16 bits on the way in, and a missing opponent is entered as team
    // 0.
    league->add_accomplishment(feat.accomplishment_type, player.id, team.team_id, clamp16(league->season_year),
                               clamp16(values[0]), clamp16(values[1]), clamp16(values[2]), clamp16(values[3]),
                               clamp16(opponent != nullptr ? opponent->team_id : 0));
}

// The common path of all feats: set the working statistics, enter the record, compose and post the
// news item, then write the team's line and the player's history line, and last raise morale. A
// null player or team ends it before anything is changed; a null opponent is tolerated by the
// record and by the marks.
void post_feat_news(const FEAT& feat, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    if (player == nullptr || team == nullptr)
        return;
    LEAGUE* league = get_league_of_team(team);
    MAIL_MESSAGE* message = start_game_news_message(team);

    // Has to precede the record below, which reads these statistics. Only the side belonging to
    // the feat is set.
    if (feat.pitching)
        set_working_pitching_to_game(player);
    else
        set_working_batting_to_game(player);
    record_accomplishment(feat, *player, *team, opponent, league);

    // Declared outside the branch because the text objects later hold a bare pointer to its
    // characters. It must live, unchanged, until the body has been made.
    KWEL_STRING sentence;
    if (feat.fifth == FIFTH_OBJECT::SENTENCE)
        sentence = get_plate_appearances_string(player);

    NEWS_TEXT_OBJECTS objects;
    // The two arrays run in parallel, and the loop copies TEXT_CONTEXT_SLOTS entries from each, so
    // both must have at least that many.
    const void* const first[] = {player, team, opponent, game, league};
    const TEXT_OBJECT_KIND first_kinds[] = {PERSON_OBJECT, TEAM_OBJECT, TEAM_OBJECT, GAME_OBJECT, LEAGUE_OBJECT};
    for (int32_t i = 0; i < TEXT_CONTEXT_SLOTS; ++i)
    {
        objects.objects[i] = first[i];
        objects.kinds[i] = first_kinds[i];
    }
    // Made before the fifth slot is replaced, so the subject can refer to the league even for
    // feats whose body gets the sentence.
    message->subject = get_news_text(feat.subject_category, objects);
    // Pointer and kind change together, since the slot still carries LEAGUE_OBJECT from the loop.
    // A feat marked LEAGUE matches neither branch and keeps the league.
    if (feat.fifth == FIFTH_OBJECT::SENTENCE)
    {
        objects.objects[4] = sentence.c_str();
        objects.kinds[4] = STRING_OBJECT;
    }
    else if (feat.fifth == FIFTH_OBJECT::NONE)
    {
        objects.objects[4] = nullptr;
        objects.kinds[4] = STRING_OBJECT;
    }
    message->body = get_news_text(feat.body_category, objects);

    link_game_news_message(message, player, team, opponent, true);
    message->body.append("(nl)(nl)");
    message->body.append(get_player_season_summary(player, league, false));
    // Posted once the season summary is in the body; the message is not touched after this.
    post_game_news_message(message);

    // Two wordings of the same event: the news line names the player with %n, while the history
    // line leaves him out because it is added to his own history.
    std::string news_pattern;
    std::string history_pattern;
    if (feat.news_template != nullptr)
    {
        news_pattern = translate(feat.news_template);
        history_pattern = translate(feat.history_template);
    }
    else
    {
        news_pattern = build_big_hitting_template("%n goes %h-%ab against the %ot, with ", *player);
        history_pattern = build_big_hitting_template("Goes %h-%ab against the %ot, with ", *player);
    }
    const NEWS_PLACEHOLDERS values = get_feat_values(feat, *player, opponent);
    team->add_team_news(fill_news_placeholders(news_pattern.c_str(), values).c_str(), true);
    player->add_history_line(fill_news_placeholders(history_pattern.c_str(), values).c_str());

    raise_performance_morale(*player, feat.morale);
}

// The phrase of one plate appearance by its result and runs batted in; null for a
// combination without one.
const char* get_plate_appearance_phrase(uint8_t result, uint8_t rbi)
{
    static const char* const singles[] = {"singled", "hit an RBI single", "hit a two-run single",
                                          "hit a three-run single"};
    static const char* const doubles[] = {"doubled", "hit an RBI double", "hit a two-run double",
                                          "hit a three-run double"};
    static const char* const triples[] = {"tripled", "hit an RBI triple", "hit a two-run triple",
                                          "hit a three-run triple"};
    // A home run drives in at least the batter, so this table starts at one run, unlike the three
    // above, which start at none.
    static const char* const home_runs[] = {"hit a solo-shot", "hit a two-run home run", "hit a three-run home run",
                                            "hit a GRAND SLAM"};
    switch (result)
    {
    case PA_RESULT_STRIKEOUT:
        return "struck out";
    case PA_RESULT_WALK:
        // Any count other than 0 gives the same phrase.
        return rbi == 0 ? "walked" : "walked in a run";
    case PA_RESULT_GROUND_OUT:
        return "grounded out";
    case PA_RESULT_FLY_OUT:
        return "flied out";
    case PA_RESULT_SINGLE:
        // The bound keeps the index inside the four entries: 2 gives "hit a two-run single", and 4
        // or more gives null.
        return rbi <= 3 ? singles[rbi] : nullptr;
    case PA_RESULT_DOUBLE:
        return rbi <= 3 ? doubles[rbi] : nullptr;
    case PA_RESULT_TRIPLE:
        return rbi <= 3 ? triples[rbi] : nullptr;
    case PA_RESULT_HOME_RUN:
        // Shifted by one to match the table: 4 runs read entry 3, the grand slam. A count of 0 is
        // refused before the subtraction could make the index negative.
        return rbi >= 1 && rbi <= 4 ? home_runs[rbi - 1] : nullptr;
    case PA_RESULT_HIT_BY_PITCH:
        return "was hit by a pitch";
    case PA_RESULT_CATCHER_INTERFERENCE:
        return "reached via catchers interference";
    default:
        return nullptr;
    }
}
} // namespace game_feat_news_impl

// Walks the appearances in stored order and joins phrase, inning and separator. The phrases are
// appended in English as they stand, without a call to translate.
KWEL_STRING get_plate_appearances_string(const PLAYER* player)
{
    using namespace game_feat_news_impl;
    if (player == nullptr || player->game_plate_appearances.count == 0)
        return KWEL_STRING(" ");
    KWEL_STRING sentence = player->get_link_markup(false);
    sentence.append(" ");
    const int32_t count = player->game_plate_appearances.count;
    for (int32_t i = 0; i < count; ++i)
    {
        // The list holds untyped pointers, so the cast relies on every item being a
        // SHORT_BATTING_STATS. A null item is passed over.
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(player->game_plate_appearances.items[i]);
        if (pa == nullptr)
            continue;
        if (const char* phrase = get_plate_appearance_phrase(pa->result, pa->rbi))
            sentence.append(phrase);
        if (pa->result == PA_RESULT_HOME_RUN)
        {
            sentence.append(" off ");
            const PLAYER* pitcher = db != nullptr ? db->get_player(pa->pitcher_id) : nullptr;
            if (pitcher != nullptr)
                sentence.append(pitcher->get_link_markup(false));
        }
        sentence.append(" in the ");
        sentence.append(get_ordinal_number_string(pa->inning));
        // The separator depends on the position: three appearances get ", " then " and " then ".",
        // while a single one is both first and last and gets only the full stop.
        sentence.append(i == count - 1 ? "." : (i == count - 2 ? " and " : ", "));
    }
    return sentence;
}

// This and the composers below differ only in the FEAT row they pass. A change to the flow belongs
// in post_feat_news and reaches all of them; a change to one feat belongs in its row.
void post_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::NO_HITTER, player, team, opponent, game);
}

void post_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::PERFECT_GAME, player, team, opponent, game);
}

// Nothing here tests that the game was a shutout: the row's text is written whatever the pitching
// line says.
void post_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::SHUTOUT, player, team, opponent, game);
}

void post_strikeout_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::STRIKEOUT_GAME, player, team, opponent, game);
}

// The caller must keep this for exactly three home runs, as the wording does not follow the count.
void post_three_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::THREE_HOME_RUNS, player, team, opponent, game);
}

void post_multi_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::MULTI_HOME_RUNS, player, team, opponent, game);
}

void post_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::CYCLE, player, team, opponent, game);
}

// The one composer whose record depends on the game, and whose short lines are assembled from
// pieces.
void post_big_hitting_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::BIG_HITTING_GAME, player, team, opponent, game);
}

// Leaves only the news item, the team's line and the history line.
void post_stolen_base_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    game_feat_news_impl::post_feat_news(game_feat_news_impl::STOLEN_BASES, player, team, opponent, game);
}
