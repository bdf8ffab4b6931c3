// League calendar event news items.
#include "season/news/league_event_news.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"

namespace league_event_news_impl
{
struct EVENT_TEXT
{
    int32_t type;
    const char* title;
    int32_t body_category;
    const char* tail;
};

// The titles are the league office's; type 6 keeps the accent of its key, written in
// the internal text form (Latin-1) like every other text: as UTF-8 bytes it reached the
// pages encoded twice ("A" and a control character in place of the "E" with its accent).
constexpr EVENT_TEXT EVENTS[] = {
    {LEAGUE_EVENT_INAUGURAL_DRAFT, "Inaugural Draft", NEWS_TEXT_EVENT_INAUGURAL_DRAFT, nullptr},
    {LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, "First-Year Player Draft", NEWS_TEXT_EVENT_FIRST_YEAR_DRAFT,
     nullptr},
    {LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, "Draft Pool Revealed", NEWS_TEXT_EVENT_DRAFT_POOL,
     "\n\nYou can find the draft pool in the league transactions screen (league menu)."},
    {LEAGUE_EVENT_RULE_5_DRAFT, "Rule 5 Draft", NEWS_TEXT_EVENT_RULE_5_DRAFT, nullptr},
    {LEAGUE_EVENT_TRADING_DEADLINE, "Trade Deadline", NEWS_TEXT_EVENT_TRADE_DEADLINE, nullptr},
    {LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS,
     "Protections lists for \xC9xpansion Draft must be submitted", NEWS_TEXT_EVENT_EXPANSION_PROTECTION,
     nullptr},
    {LEAGUE_EVENT_EXPANSION_DRAFT, "Expansion Draft", NEWS_TEXT_EVENT_EXPANSION_DRAFT, nullptr},
    {LEAGUE_EVENT_SALARY_ARBITRATION, "Arbitration Hearings", NEWS_TEXT_EVENT_ARBITRATION, nullptr},
    {LEAGUE_EVENT_ROSTER_EXPANSION, "Roster Expansion", NEWS_TEXT_EVENT_ROSTER_EXPANSION, nullptr},
    {LEAGUE_EVENT_PRESEASON, "Pre-Season Begins", NEWS_TEXT_EVENT_PRESEASON, nullptr},
    {LEAGUE_EVENT_SPRING_TRAINING, "Spring Training Begins", NEWS_TEXT_EVENT_SPRING_TRAINING, nullptr},
    {LEAGUE_EVENT_REGULAR_SEASON_BEGINS, "Opening Day", NEWS_TEXT_EVENT_OPENING_DAY, nullptr},
    {LEAGUE_EVENT_REGULAR_SEASON_ENDS, "Regular Season ends", NEWS_TEXT_EVENT_SEASON_ENDS, nullptr},
    {LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, "The All-Star Game Rosters Have Been Announced",
     NEWS_TEXT_EVENT_ALL_STAR_ROSTERS, nullptr},
    {LEAGUE_EVENT_PLAYOFFS_BEGIN, "Playoffs begin", NEWS_TEXT_EVENT_PLAYOFFS_BEGIN, nullptr},
    {LEAGUE_EVENT_OFFSEASON, "The Offseason Begins", NEWS_TEXT_EVENT_OFFSEASON,
     "\n\nYou may now manually select the league award winners, the option is available in the league menu. "
     "If "
     "you want the AI to select the awards, simply ignore the option."},
    {LEAGUE_EVENT_FREE_AGENCY_FILING, "Free Agents File", NEWS_TEXT_EVENT_FREE_AGENTS, nullptr},
    {LEAGUE_EVENT_WINTER_MEETINGS_START, "Winter Meetings Begin", NEWS_TEXT_EVENT_WINTER_MEETINGS_BEGIN,
     nullptr},
    {LEAGUE_EVENT_WINTER_MEETINGS_END, "Winter Meetings End", NEWS_TEXT_EVENT_WINTER_MEETINGS_END, nullptr},
};

// Holds the playoff field's place in a season's end news written before the field is
// set; no text of the text file holds it, and no name has control characters around it.
constexpr const char* PLAYOFF_FIELD_MARK = "\x1D"
                                           "playoff field"
                                           "\x1D";

constexpr int32_t DRAWN_ENTRIES = 10;
constexpr int32_t DRAW_POOL = 15;
constexpr int32_t DRAFT_TEAMS_SHOWN = 5;

const EVENT_TEXT* find_event(int32_t type)
{
    for (const EVENT_TEXT& e : EVENTS)
        if (e.type == type)
            return &e;
    return nullptr;
}

TEAM* find_team(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

std::string team_link(int32_t id, bool with_nickname = true)
{
    const TEAM* team = find_team(id);
    return team != nullptr ? team->get_link_markup(with_nickname, false).c_str() : std::string();
}

// "a, b, c and d".
std::string enumerate(const std::vector<std::string>& items, const char* conjunction)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0)
            out += i + 1 == items.size() ? conjunction : ", ";
        out += items[i];
    }
    return out;
}

void rebuild_pool(DRAFT& draft)
{
    // A run of picks keeps its own pool; rebuilding it in the middle would undo its order.
    if (!draft.run_pool_active)
        draft.build_pool();
}

// The teams of the first five picks of round 1: pick 1 with no separator before it, picks
// 2 to 4 after ", ", pick 5 after the conjunction. A missing pick leaves its place out.
std::string get_draft_teams(DRAFT& draft, bool with_nickname)
{
    std::string out;
    for (int32_t pick = 1; pick <= DRAFT_TEAMS_SHOWN; ++pick)
    {
        const DRAFT_PICK* entry = draft.find_pick(pick, 1);
        if (entry == nullptr || find_team(entry->team_id) == nullptr)
            continue;
        if (pick > 1)
            out += pick == DRAFT_TEAMS_SHOWN ? tr(" and ") : ", ";
        out += team_link(entry->team_id, with_nickname);
    }
    return out;
}

// Ten numbered draws from the first fifteen of the sorted list; a drawn empty entry
// only skips its number.
std::string draw_numbered_players(std::vector<PLAYER*> sorted, bool with_college)
{
    sorted.resize(DRAW_POOL, nullptr);
    std::string out;
    for (int32_t n = 1; n <= DRAWN_ENTRIES && !sorted.empty(); ++n)
    {
        const int32_t index = get_random_number(static_cast<int32_t>(sorted.size())) - 1;
        if (index < 0)
            break;
        if (const PLAYER* player = sorted[static_cast<size_t>(index)])
        {
            out += "(nl)" + std::to_string(n) + ". " + player->get_link_markup(false).c_str() + ", " +
                   std::to_string(player->age) + tr(" year-old ") +
                   get_position_name_string(static_cast<uint32_t>(get_player_position_class(player)), false,
                                            false)
                       .c_str();
            if (with_college)
                out += tr(player->college != 0 ? " out of college." : " out of high-school.");
        }
        sorted.erase(sorted.begin() + index);
    }
    return out;
}

std::vector<PLAYER*> sorted_players(const PTRARRAY& list, int16_t PLAYER_VALUES::*value)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(list.items[i]))
            players.push_back(player);
    std::stable_sort(players.begin(), players.end(),
                     [value](const PLAYER* a, const PLAYER* b)
                     { return a->values.*value > b->values.*value; });
    return players;
}

std::string get_trading_text(const LEAGUE& league)
{
    std::string out;
    if (league.rules_waiver_period_length != 0)
        out = tr("Past this date, players can only be traded if they have cleared waivers. ");
    return out + tr("Normal trades are allowed again once the playoffs are over and the offseason begins.");
}

std::string get_expansion_teams(const LEAGUE& league)
{
    PTRARRAY teams(32);
    league.get_teams(&teams);
    std::vector<std::string> names;
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.items[i]);
            team != nullptr && team->expansion_team)
            names.push_back(get_plain_name_for_tags(team->get_name(true)).c_str());
    return enumerate(names, " and ");
}

std::string get_todays_games(const LEAGUE& league)
{
    std::string out = "(nl)";
    if (db == nullptr || db->world == nullptr)
        return out;
    PTRARRAY games(32);
    db->world->get_games_on_date(&games, league.league_id, db->world->date);
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]))
            out += team_link(game->away_team) + " @ " + team_link(game->home_team) + "(nl)";
    return out;
}

std::string get_playoff_teams(const LEAGUE& league)
{
    std::vector<std::string> teams;
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
        if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]))
        {
            teams.push_back(team_link(static_cast<int32_t>(fixture->team_id0)));
            teams.push_back(team_link(static_cast<int32_t>(fixture->team_id1)));
        }
    return enumerate(teams, tr(" and "));
}

std::string get_playoff_fixtures(const LEAGUE& league)
{
    std::vector<std::string> pairs;
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
        if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]))
            pairs.push_back(team_link(static_cast<int32_t>(fixture->team_id0)) + tr(" versus ") +
                            team_link(static_cast<int32_t>(fixture->team_id1)));
    return "(nl)" + enumerate(pairs, tr(" and "));
}

void post_all_star_rosters(LEAGUE& league, MAIL_MESSAGE* message)
{
    // Appended rather than joined with "+": the optimised build's overlap warning
    // misreads a literal joined in front of a temporary.
    std::string first = "\n";
    first += league.allstar_text0.c_str();
    std::string second = "\n";
    second += league.allstar_text1.c_str();
    NEWS_TEXT_OBJECTS o;
    o.objects[0] = &league;
    o.kinds[0] = LEAGUE_OBJECT;
    o.objects[1] = first.c_str();
    o.objects[2] = second.c_str();
    o.objects[3] = find_team(league.allstar_team_id0);
    o.kinds[3] = TEAM_OBJECT;
    o.objects[4] = find_team(league.allstar_team_id1);
    o.kinds[4] = TEAM_OBJECT;
    message->body = get_news_text(NEWS_TEXT_EVENT_ALL_STAR_ROSTERS, o);
}
} // namespace league_event_news_impl

const char* get_league_event_title(int32_t event_type)
{
    const league_event_news_impl::EVENT_TEXT* event = league_event_news_impl::find_event(event_type);
    return event != nullptr ? event->title : nullptr;
}

void post_league_event_message(int32_t event_type, LEAGUE* league)
{
    using namespace league_event_news_impl;
    const EVENT_TEXT* event = find_event(event_type);
    if (event == nullptr || league == nullptr)
        return;
    if (event_type == LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED && league->allstar_team_id0 <= 0)
        return;
    MAIL_MESSAGE* message =
        start_report_message(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_GENERAL, SENDER_TYPE_LEAGUE,
                             league->league_id, event_type == LEAGUE_EVENT_INAUGURAL_DRAFT ? 0 : -1);
    message->add_league_link(league->league_id);

    // The season's last day begins before its games are played, so the playoff field is
    // not known when the day's event comes due. The news is written then, drawing its
    // words on that day as always, and goes out with the field named once the playoffs
    // are set up and ask for it again (a game reopened in between writes it afresh).
    const bool season_end = event_type == LEAGUE_EVENT_REGULAR_SEASON_ENDS;
    const bool field_pending =
        season_end && !league->rules_disable_playoffs && league->playoff_fixtures.count == 0;
    if (season_end && !field_pending && league->season_end_news_body.length() > 0)
    {
        message->subject = league->season_end_news_subject;
        message->body = league->season_end_news_body;
        message->body.replace(PLAYOFF_FIELD_MARK, get_playoff_teams(*league).c_str());
        league->season_end_news_subject.clear();
        league->season_end_news_body.clear();
        post_report_message(message, false);
        return;
    }

    // A game reopened between the season's last day and the field's setting lost the
    // words written that day: they are drawn now from a stream of their own, so that the
    // game goes on drawing as the game kept open does.
    COMMENTARY_RANDOM_STREAM words;
    std::optional<COMMENTARY_RANDOM_SCOPE> own_words;
    if (season_end && !field_pending && !league->rules_disable_playoffs)
    {
        words.seed(static_cast<uint32_t>(league->league_id) * 65599u + league->season_year);
        own_words.emplace(words);
    }

    std::string first;
    std::string second;
    switch (event_type)
    {
    case LEAGUE_EVENT_INAUGURAL_DRAFT:
        rebuild_pool(league->expansion_draft);
        first = std::to_string(league->expansion_draft.pool.count);
        second = get_draft_teams(league->expansion_draft, true);
        break;
    case LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT:
        rebuild_pool(league->draft);
        first = get_draft_teams(league->draft, false);
        second =
            draw_numbered_players(sorted_players(league->draft.pool, &PLAYER_VALUES::talent_value), true);
        break;
    case LEAGUE_EVENT_TRADING_DEADLINE:
        first = get_trading_text(*league);
        break;
    case LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS:
        first = std::to_string(league->rules_protected_players);
        break;
    case LEAGUE_EVENT_EXPANSION_DRAFT:
        first = get_expansion_teams(*league);
        break;
    case LEAGUE_EVENT_ROSTER_EXPANSION:
        first = std::to_string(league->rules_expanded_roster_limit);
        break;
    case LEAGUE_EVENT_REGULAR_SEASON_BEGINS:
        first = get_todays_games(*league);
        break;
    case LEAGUE_EVENT_REGULAR_SEASON_ENDS:
        first = field_pending ? PLAYOFF_FIELD_MARK : get_playoff_teams(*league);
        break;
    case LEAGUE_EVENT_PLAYOFFS_BEGIN:
        first = league->playoffs.round_names[0].c_str();
        second = get_playoff_fixtures(*league);
        break;
    case LEAGUE_EVENT_FREE_AGENCY_FILING:
    {
        PTRARRAY free_agents(100);
        league->get_eligible_free_agents(&free_agents);
        first = draw_numbered_players(sorted_players(free_agents, &PLAYER_VALUES::overall_value), false);
        break;
    }
    default:
        break;
    }

    NEWS_TEXT_OBJECTS subject;
    subject.objects[0] = league;
    subject.kinds[0] = LEAGUE_OBJECT;
    const char* title = tr(event->title);
    subject.objects[1] = title;
    message->subject = get_news_text(NEWS_TEXT_EVENT_SUBJECT, subject);
    if (event_type == LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED)
        post_all_star_rosters(*league, message);
    else
    {
        NEWS_TEXT_OBJECTS body;
        body.objects[0] = league;
        body.kinds[0] = LEAGUE_OBJECT;
        body.objects[1] = first.c_str();
        body.objects[2] = second.c_str();
        body.objects[3] = "";
        body.objects[4] = "";
        message->body = get_news_text(event->body_category, body);
    }
    if (event->tail != nullptr)
        message->body.append(tr(event->tail));
    if (field_pending)
    {
        league->season_end_news_subject = message->subject;
        league->season_end_news_body = message->body;
        delete message;
        return;
    }
    post_report_message(message, false);
}
