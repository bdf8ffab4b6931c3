/*
 * Writes the letters that follow a trade: the news once it is done, a proposal to the other club's
 * manager, and the answer to a proposal. The three posting functions share one path: check the
 * clubs, start a letter, build subject and body as strings, attach ids, and hand the letter to
 * post_letter. What each side gives is worded in one place, get_trade_side_text, which the two
 * personal letters reach through get_deal_sentence. A refusal also tries out the proposer's
 * players on a copy of the trade, so the real trade is only read while suggestions are sought.
 */
#include "season/news/trade_messages.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "season/news/letter_support.h"
#include "season/news/news_text_categories.h"
#include "season/news/player_summaries.h"
#include "util/vocabulary_texts.h"

namespace trade_messages_impl
{
// Pairs a verdict number with the words the general manager says. Rows are found by number, but
// the fallback in get_verdict_sentence takes them by position.
struct VERDICT_SENTENCE
{
    int32_t verdict;
    const char* sentence;
};

// Runs from 5 down to -9 without a gap, so verdict v stands at index 5 - v. Adding or moving a row
// shifts the two fallback rows.
constexpr VERDICT_SENTENCE VERDICT_SENTENCES[] = {
    {5, "That is a great offer. I'm accepting immediately!"},
    {4, "That is a good offer. Let's do this trade right now, ok?"},
    {3, "That is a fair offer, so let's get this trade done now."},
    {2, "OK, that doesn't sound too bad. I agree to execute this trade now."},
    {1, "That is a rather fair offer, but just barely. We can complete this deal now."},
    {0, "This is barely fair, so let's trade now before I reconsider."},
    {-1, "I cannot agree to this trade, but it's close to being alright."},
    {-2, "That's not a fair deal, you have to offer us some more."},
    {-3, "That's not a fair offer, don't bother me with talks like that."},
    {-4, "That's a bad deal for us, I don't bother discussing this.!"},
    {-5, "You are kidding, right? I'd never accept this deal!"},
    {-6, "I am sorry, but I will not accept trades that include vastly overpaid players!"},
    {-7, "I am sorry, but we have protected one of the players you ask for, he is not available."},
    {-8, "It is too late in the season for us to make a deal like this one."},
    {-9, "We could not field a complete roster after this trade, so there is nothing to talk about."},
};

// Suggested players stop at this many.
constexpr size_t MAX_SUGGESTIONS = 10;

const char* get_verdict_sentence(int32_t verdict)
{
    for (const VERDICT_SENTENCE& v : VERDICT_SENTENCES)
        if (v.verdict == verdict)
            return v.sentence;
    // A verdict outside the table keeps its sign: 6 or more gets row 5, the sentence of verdict 0,
    // and -10 or less gets row 10, the sentence of verdict -5. An acceptance therefore never reads
    // as a refusal.
    return verdict >= 0 ? VERDICT_SENTENCES[5].sentence : VERDICT_SENTENCES[10].sentence;
}

// Ids of 0 or less mean no club and give null, as does having no database; callers test the
// result.
TEAM* find_team(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

std::string get_player_item(const PLAYER* player, bool news_form)
{
    std::string item = std::to_string(player->age) + translated("-year old ");
    const TEAM* team = find_team(player->team_id);
    // Clubs of levels 2 to 6 count as minor league. A player without a club, or at another level,
    // is told without the words.
    if (team != nullptr && team->level >= 2 && team->level <= 6)
        item += translated(news_form ? " minor league " : "minor league ");
    item += translated(get_position_name_text(player).c_str());
    item += " ";
    item += full_link(player);
    return item;
}

// The side's players with the best overall value first among ties of higher id.
PLAYER* get_best_player(const TRADE* trade, int32_t side)
{
    // Stays null when the side gives only picks or cash, or when none of its ids finds a player.
    PLAYER* best = nullptr;
    for (int32_t id : trade->player_ids[side])
    {
        PLAYER* p = id != 0 && db != nullptr ? db->get_player(id) : nullptr;
        if (p == nullptr)
            continue;
        // The tie on id makes the choice independent of the slot order: of players 12 and 40 with
        // equal value, 40 wins wherever he is listed.
        if (best == nullptr || p->values.overall_value > best->values.overall_value ||
            (p->values.overall_value == best->values.overall_value && p->id > best->id))
            best = p;
    }
    return best;
}

// "The <side 0> would send ... to the <side 1>, getting ... in return."
std::string get_deal_sentence(const TRADE* trade, const TEAM* side0, const TEAM* side1, const char* verb)
{
    // The verb comes from the caller with a blank on both ends, since it is set straight between
    // the club's link and the list of players. The same sentence thus serves an open offer and a
    // refused one.
    return translated("The ") + team_link(side0, true) + translated(verb) +
           get_trade_side_text(trade, 0, false) + translated(" to the ") + team_link(side1, true) +
           translated(", getting ") + get_trade_side_text(trade, 1, false) + translated(" in return.");
}

std::string get_general_manager_name(const TEAM* team)
{
    // An empty name is the sign for callers to write "the general manager of" the club instead.
    const COACH* gm =
        db != nullptr && team->general_manager > 0 ? db->get_coach(team->general_manager) : nullptr;
    return gm != nullptr ? name_for_tags(gm->get_full_name(false)) : std::string();
}

// Lowest career value first, so that the suggestions begin with the cheapest players for the
// proposer. The id settles ties, which keeps the order fixed although std::sort is not stable.
bool compare_by_career_value(const PLAYER* a, const PLAYER* b)
{
    if (a->values.career_value != b->values.career_value)
        return a->values.career_value < b->values.career_value;
    return a->id < b->id;
}

// The proposer's players who alone would make the deal fair, not more, for side 1.
std::vector<PLAYER*> find_suggestions(const TRADE* trade, TEAM* proposer)
{
    std::vector<PLAYER*> found;
    // The first empty player slot of the proposer's side takes each candidate in turn. With no
    // slot free nobody can be added, and the result is empty.
    int32_t free_slot = -1;
    for (int32_t i = 0; i < TRADE_PLAYERS_PER_SIDE && free_slot < 0; ++i)
        if (trade->player_ids[0][i] == 0)
            free_slot = i;
    if (free_slot < 0 || db == nullptr)
        return found;
    // Refills the club's shared player_list, so whatever that list held before the call must not
    // be relied on afterwards. The pointers are copied into a local vector before anything is
    // tried.
    proposer->build_organization_player_list();
    std::vector<PLAYER*> list;
    for (int32_t i = 0; i < proposer->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(proposer->player_list.items[i]))
            list.push_back(p);
    std::sort(list.begin(), list.end(), compare_by_career_value);
    // Candidates are tried on this copy, which keeps the trade the letter tells of as it was
    // proposed.
    TRADE copy = *trade;
    for (PLAYER* p : list)
    {
        // Since the list is sorted by value, stopping at ten keeps the ten cheapest that work, not
        // the ten best.
        if (found.size() >= MAX_SUGGESTIONS)
            break;
        // Players already in the trade are passed over, as are those the database says cannot be
        // traded.
        if (trade->lists_player(p->id) || !db->can_trade_player(p->id))
            continue;
        copy.player_ids[0][free_slot] = p->id;
        // The trade must be permitted with the candidate in it before its fairness is weighed at
        // all.
        if (copy.check_allowed(false))
        {
            const int32_t verdict = copy.evaluate(1);
            // Verdicts 0 to 3 count. A player who lifts the deal to 4 or 5 gives away more than is
            // asked and is left out, as is one who leaves it at -1.
            if (verdict >= 0 && verdict <= 3)
                found.push_back(p);
        }
        // Emptied again after each try, so the next candidate is weighed alone and not together
        // with this one.
        copy.player_ids[0][free_slot] = 0;
    }
    return found;
}
} // namespace trade_messages_impl

// Collects players, then picks, then cash as separate items and joins them at the end. Ids of 0
// and ids without a player are passed over silently.
std::string get_trade_side_text(const TRADE* trade, int32_t side, bool news_form)
{
    using namespace trade_messages_impl;
    std::vector<std::string> items;
    for (int32_t id : trade->player_ids[side])
        if (const PLAYER* p = id != 0 && db != nullptr ? db->get_player(id) : nullptr)
            items.push_back(get_player_item(p, news_form));
    // Each slot holds the round of a pick, with 0 for an empty slot, so two picks of the same
    // round are named twice.
    for (int32_t round : trade->draft_pick_rounds[side])
    {
        if (round == 0)
            continue;
        items.push_back(translated("a ") + text_of(get_ordinal_number_string(round)) +
                        translated(" round draft pick"));
    }
    if (trade->cash[side] > 0)
        items.push_back(money_text(trade->cash[side]) + translated(" in cash"));
    // Keeps the sentence whole when a side gives nothing: "getting nothing in return."
    if (items.empty())
        return translated("nothing");
    // "first, second and third": the last separator is " and", joined item by item so
    // that neither a money amount's comma nor one inside a name is taken for it.
    std::string text;
    // The first item is tested before the last, so a single item gets no separator. Two items give
    // "a and b"; with three, index 1 gets the comma and index 2 the " and ".
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

void post_trade_news(TRADE* trade)
{
    using namespace trade_messages_impl;
    if (trade == nullptr || db == nullptr)
        return;
    TEAM* side0 = find_team(trade->team_ids[0]);
    TEAM* side1 = find_team(trade->team_ids[1]);
    LEAGUE* league = side0 != nullptr ? db->get_league(side0->league_id) : nullptr;
    if (side0 == nullptr || side1 == nullptr || league == nullptr)
        return;
    // Both lists are built before the letter because the body's template takes them as plain
    // strings. They must outlive that call, which is given their c_str() pointers.
    const std::string gives0 = get_trade_side_text(trade, 0, true);
    const std::string gives1 = get_trade_side_text(trade, 1, true);
    PLAYER* best0 = get_best_player(trade, 0);
    PLAYER* best1 = get_best_player(trade, 1);
    // Only when the best man on each side is of ability class 6 or higher is it told as a star
    // trade; 7 against 5 gets the ordinary texts. The same flag picks subject and body, so the two
    // always match.
    const bool stars = best0 != nullptr && best1 != nullptr && best0->get_ability_class() >= 6 &&
                       best1->get_ability_class() >= 6;
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_NEWS, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_NEWS_ITEM,
                                   side0->team_id, 0);
    // The objects go in as pairs of pointer and type, in the order the template counts on. A side
    // without a player passes a null person, and the cast gives the person's address rather than
    // the player's.
    const std::string subject = get_category_text(
        stars ? NEWS_TEXT_STAR_TRADE_SUBJECT : NEWS_TEXT_TRADE_SUBJECT, side0, TEAM_OBJECT, side1,
        TEAM_OBJECT, league, LEAGUE_OBJECT, best0 != nullptr ? static_cast<const PERSON*>(best0) : nullptr,
        PERSON_OBJECT, best1 != nullptr ? static_cast<const PERSON*>(best1) : nullptr, PERSON_OBJECT);
    std::string body = get_category_text(stars ? NEWS_TEXT_STAR_TRADE_BODY : NEWS_TEXT_TRADE_BODY, side0,
                                         TEAM_OBJECT, side1, TEAM_OBJECT, league, LEAGUE_OBJECT,
                                         gives0.c_str(), STRING_OBJECT, gives1.c_str(), STRING_OBJECT);
    // Side 0's best player is summed up first. A side that gave no player adds no paragraph.
    for (PLAYER* best : {best0, best1})
        if (best != nullptr)
            body += "(nl)(nl)" + text_of(get_player_season_summary(best, league, true));
    // Links follow the raw ids, not the players found, so the whole trade is reachable from the
    // news and not just its two best men.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : trade->player_ids[side])
            if (id != 0)
                m->add_player_link(id);
    m->add_team_link(side0->team_id);
    m->add_team_link(side1->team_id);
    // Both leagues are named, also when the clubs share one.
    m->league_ids[0] = side0->league_id;
    m->league_ids[1] = side1->league_id;
    post_letter(m, subject, body, false);
}

// Sent in the proposer's name to the manager of the club asked. The clubs of the deal sentence are
// looked up from the trade's own ids, so its order of sides holds whatever the caller passes.
void post_trade_proposal_message(TEAM* proposer, TEAM* asked, TRADE* trade)
{
    using namespace trade_messages_impl;
    if (proposer == nullptr || asked == nullptr || trade == nullptr)
        return;
    const TEAM* side0 = find_team(trade->team_ids[0]);
    const TEAM* side1 = find_team(trade->team_ids[1]);
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_TEAM,
                                   proposer->team_id, get_club_manager_id(asked));
    // Ties the letter to this trade, which the controls named in the body act on.
    m->action_id = trade->id;
    const std::string subject = translated("Trade Proposal from ") + team_name(proposer, false);
    // Without a general manager's name the sentence opens with his office and club, so that it
    // still has a subject.
    std::string body = get_general_manager_name(proposer);
    if (body.empty())
        body = translated("The general manager of ") + team_link(proposer, false);
    body += translated(" proposes the following trade:") + "\n\n";
    body += get_deal_sentence(trade, side0, side1, " would send ");
    body += translated("\n\nYou have 14 days to complete or reject the trade. Use the controls below.");
    post_letter(m, subject, body, true);
}

// Answers the proposer's manager in the voice of the answering club's general manager. The sign of
// the verdict alone decides between the two forms, and 0 still accepts.
void post_trade_reaction_message(TEAM* proposer, TEAM* answering, TRADE* trade, int32_t verdict)
{
    using namespace trade_messages_impl;
    if (proposer == nullptr || answering == nullptr || trade == nullptr)
        return;
    const bool refused = verdict < 0;
    const TEAM* side0 = find_team(trade->team_ids[0]);
    const TEAM* side1 = find_team(trade->team_ids[1]);
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_TRANSACTIONS, SENDER_TYPE_TEAM,
                                   answering->team_id, get_club_manager_id(proposer));
    m->action_id = trade->id;
    const std::string subject = translated("Reaction to Trade Proposal from ") + team_name(answering, false) +
                                ": " + translated(refused ? "NO WAY!" : "ACCEPTED!");
    std::string body = translated("You have just been informed by ");
    const std::string gm = get_general_manager_name(answering);
    body += gm.empty() ? translated("the general manager of the ") + team_link(answering, false) : gm;
    body += translated(refused ? " that he cannot accept your trade proposal."
                               : " that he accepts your trade prosposal.");
    body += translated(" He said: \"") + translated(get_verdict_sentence(verdict));
    // Stays inside the quotation opened above, since the suggestions are part of what the general
    // manager says; the closing quote comes after this block for both outcomes.
    if (refused)
    {
        const std::vector<PLAYER*> suggestions = find_suggestions(trade, proposer);
        if (suggestions.empty())
            body += translated(
                " However, you do not have a player on your roster who alone would make this deal work!");
        else
        {
            body += translated(" However, if you'd add any of the following players, we'd have a deal: ");
            for (size_t i = 0; i < suggestions.size(); ++i)
                body += (i == 0 ? "" : ", ") + get_player_item(suggestions[i], false);
            body += ".";
        }
    }
    body += "\"\n\n";
    // A refused deal is told in the past conditional, one still open as an offer.
    body += get_deal_sentence(trade, side0, side1, refused ? " would have sent " : " would send ");
    // A refusal leaves nothing to complete, so the deadline and the controls are mentioned only on
    // acceptance.
    if (!refused)
        body += translated("\n\nYou have 14 days to complete or reject the trade. Use the controls below.");
    post_letter(m, subject, body, true);
}
