/*
 * Judges a trade between two clubs and turns the judgement into the report text and button states
 * of the trade screen. assess_trade asks the trade engine and the clubs first and stores the
 * answers in a TRADE_SITUATION; decide and make_trade_summary then work from that record without
 * evaluating the deal again. Because decide also serves would_enable_complete and
 * would_enable_submit, a button and its command follow the same rules for the same situation. Side
 * 0 is the manager's club and side 1 the second club throughout.
 */
#include "pages/league/trade_summary.h"

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace trade_summary_impl
{
// What the other general manager answers, 5 down to -9 (index 5 - code); null: the
// code has no sentence of its own.
constexpr const char* reactions[] = {
    "That is a great offer. I'm accepting immediately!",
    "That is a good offer. Let's do this trade right now, ok?",
    "That is a fair offer, so let's get this trade done now.",
    "OK, that doesn't sound too bad. I agree to execute this trade now.",
    "That is a rather fair offer, barely. We can complete this deal now.",
    nullptr,
    nullptr,
    "That's not a fair deal, you have to offer us some more.",
    "That's not a good deal for us. If that's the best you have to offer, I guess we don't have anything to "
    "talk about.",
    "That's a very bad deal for us. I won't even bother discussing this",
    "You are kidding, right? I'd never accept this deal!",
    "I am sorry, but I will not accept trades that include vastly overpaid veterans!",
    "I am sorry, but unless you put an awesome offer on the table I will not trade %n!",
    "I am sorry, but I will not accept trades that include players who will be free agents soon!",
    "I am sorry, a player you offer does not match our league rules!",
};
// What the manager's own staff says, by the same index.
constexpr const char* own_views[] = {
    "This would go down as one of the most lopsided trades in history!",
    "I do not think the other GM accepts this, it's a rip-off!",
    "If we can pull this off, the next dinner is on me. Great deal!",
    "There is a lot to like about this trade!",
    "That seems like a good deal to me. Hopefully the other side agrees.",
    "While not improving us by a lot, this would not really hurt us either. A fair deal.",
    "This is not too bad, but still would not convince me personally. I suggest asking for an additional "
    "prospect.",
    "Sorry boss, but this deal does not make too much sense to me. I'd ask for slightly more, maybe a "
    "prospect.",
    "This is not really close to being fair, we should ask for more.",
    "This is not fair at all, we're not getting much in return!",
    "This is the mother of bad deals, Sir. Please do not hurt our team.",
    "I would not do this deal, the other side offers an overpaid veteran.",
    "I would not trade %n for this offer because we have set him to being untouchable.",
    nullptr,
    nullptr,
};
// Counted from reactions but also the bound for own_views, so both tables must keep the same
// number of rows; a row added to one needs a counterpart in the other, nullptr if it has no
// sentence.
constexpr int32_t CODE_COUNT = static_cast<int32_t>(sizeof(reactions) / sizeof(reactions[0]));

// Gives nullptr both for a code outside the table and for a row without a sentence, so a caller
// must test the result or rule out such codes first.
const char* text_for(const char* const* table, int32_t code)
{
    // Code 5 lands on row 0, code 0 on row 5 and code -9 on row 14; codes 6 and -10 give -1 and
    // 15, which the range test turns away.
    const int32_t index = 5 - code;
    return index >= 0 && index < CODE_COUNT ? table[index] : nullptr;
}

// The weak positions in the order the report names them.
struct WEAK_SPOT
{
    // Index into TEAM_NEEDS::ratings. The table goes up to 12 and has no row for 10, so that array
    // needs at least 13 entries.
    int32_t position;
    const char* phrase;
};
constexpr WEAK_SPOT weak_spots[] = {
    {2, " at the catcher position"}, {3, " at first base"},      {4, " at second base"},
    {5, " at third base"},           {6, " at shortstop"},       {7, " in left field"},
    {8, " in center field"},         {9, " in right field"},     {11, " in their rotation"},
    {12, " in their bullpen"},
};

// Changes the first occurrence only and leaves the text alone when the field is absent, which lets
// a caller try fields that a sentence may not contain.
void replace_first(std::string& text, const char* field, const std::string& by)
{
    const size_t at = text.find(field);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(field), by);
}

std::string money(int32_t amount)
{
    // Without a database the bare number is written, with no currency sign or separators.
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}

std::string team_link(int32_t team_id)
{
    // An id of 0 or below and an unknown team both end in an empty string, so the surrounding
    // sentence is still built, only without the name.
    const TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    return team != nullptr ? team->get_link_markup(true, false).c_str() : "";
}

std::string team_name(int32_t team_id)
{
    return db != nullptr ? db->get_team_name(team_id, false).c_str() : "";
}

// Id 0 gives an empty string. That is what find_untouchable returns when nobody qualifies, so the
// %n of the sentence then simply disappears.
std::string player_link(int32_t player_id, bool full)
{
    const PLAYER* p = db != nullptr && player_id > 0 ? db->get_player(player_id) : nullptr;
    return p != nullptr ? p->get_link_markup(full).c_str() : "";
}

// The first player of the side, in slot order, whom his club will not trade.
int32_t find_untouchable(const TRADE& trade, int32_t side)
{
    for (int32_t id : trade.player_ids[side])
        if (const PLAYER* p = id > 0 && db != nullptr ? db->get_player(id) : nullptr)
            if (p->trade_status == 1)
                return id;
    return 0;
}

// Falls back to the club's name when the general manager's post is empty, his record is gone or
// his name is blank; only an unknown club gives an empty string.
std::string general_manager_name(int32_t team_id)
{
    const TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return "";
    const int32_t gm = team->get_staff_id(STAFF_JOB_GENERAL_MANAGER);
    if (const COACH* coach = gm > 0 ? db->get_coach(gm) : nullptr)
    {
        const std::string name = coach->get_full_name(false).c_str();
        if (!name.empty())
            return name;
    }
    return team->get_name(false).c_str();
}

// A player, a pick or a positive amount of cash: cash the side would take instead of
// give offers nothing.
bool gives_something(const TRADE& trade, int32_t side)
{
    for (int32_t id : trade.player_ids[side])
        if (id != 0)
            return true;
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round != 0)
            return true;
    return trade.cash[side] > 0;
}

std::string describe_player(int32_t player_id)
{
    const PLAYER* p = db != nullptr ? db->get_player(player_id) : nullptr;
    if (p == nullptr)
        return "";
    std::string text = std::to_string(p->age) + translate("-year old ");
    const TEAM* team = db->get_team(p->team_id);
    if (team != nullptr && team->level >= 2 && team->level <= 6)
        text += translate(" minor league ");
    // Position 1 is refined by roles 11 to 13: position 1 with role 12 is named by 12, while
    // position 1 with role 0 keeps 1, and other positions ignore the role.
    const uint32_t position = p->position == 1 && p->role >= 11 && p->role <= 13 ? p->role : p->position;
    std::string name = get_position_name_string(position, false, false).c_str();
    // Lowers A to Z only, so that the name reads well inside a sentence; bytes outside that range,
    // such as those of accented letters, stay as they are.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text + name + " " + p->get_link_markup(true).c_str();
}
} // namespace trade_summary_impl

namespace tsi = trade_summary_impl;

// Counts negative cash as content, unlike gives_something: a side with nothing but cash of -500000
// makes the deal non-empty here, yet is reported as offering nothing when the deal is not allowed.
bool does_side_offer(const TRADE& trade, int32_t side)
{
    for (int32_t id : trade.player_ids[side])
        if (id != 0)
            return true;
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round != 0)
            return true;
    return trade.cash[side] != 0;
}

bool is_trade_empty(const TRADE& trade)
{
    return !does_side_offer(trade, 0) && !does_side_offer(trade, 1);
}

// Does the costly work of a build in one place. Each early return leaves the remaining fields at
// their defaults, so a reader must check for an empty deal and then allowed before trusting the
// verdicts or the reasons.
TRADE_SITUATION assess_trade(const TRADE& trade, bool commissioner)
{
    TRADE_SITUATION s;
    s.commissioner = commissioner;
    if (db == nullptr)
        return s;
    TEAM* own = db->get_team(trade.team_ids[0]);
    TEAM* other = db->get_team(trade.team_ids[1]);
    const LEAGUE* own_league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    const LEAGUE* other_league = other != nullptr ? db->get_league(other->league_id) : nullptr;
    s.financials = own_league != nullptr && own_league->rules_financials;
    if (other_league != nullptr)
    {
        s.winter_meetings = other_league->winter_meetings;
        // Unless the deadline is near and the world is loaded, days_to_deadline stays -1, which
        // is_deadline_near takes as not near.
        if (other_league->is_trade_deadline_near() && db->world != nullptr)
            s.days_to_deadline = count_days_until_trade_deadline(db->world->date, other_league->trade_deadline_date);
    }
    // The needs are rated before the return for an empty deal, because the report lists both
    // clubs' weak positions even when nothing has been offered yet.
    if (own != nullptr)
        own->rate_position_needs(&s.needs[0]);
    if (other != nullptr)
        other->rate_position_needs(&s.needs[1]);
    if (is_trade_empty(trade))
        return s;
    s.allowed = trade.check_allowed(false);
    if (s.allowed)
    {
        // Verdicts are asked for allowed deals only. For others they stay 0, which is also a real
        // verdict, so 0 alone does not tell the two cases apart.
        s.verdict_other = trade.evaluate(1);
        s.verdict_own = trade.evaluate(0);
        if (s.financials)
            trade.get_budget_room(0, &s.budget_before, &s.budget_after);
    }
    else
    {
        s.no_trade_blocker = trade.find_no_trade_blocker();
        // Looked up only when no player blocks the deal, since the text would name the blocker
        // first and never reach this reason.
        s.recently_drafted = s.no_trade_blocker == 0 ? trade.find_recently_drafted_player() : 0;
        for (int32_t side = 0; side < 2; ++side)
        {
            s.pays_cash[side] = trade.can_pay_cash(side);
            s.affords[side] = trade.can_afford(side);
        }
    }
    return s;
}

// Relies on a space following the comma: "a, b, c" becomes "a, b and c". A text without a suitable
// comma is left unchanged.
void join_last_with_and(std::string& text, bool skip_digits)
{
    for (size_t i = text.size(); i-- > 0;)
    {
        if (text[i] != ',')
            continue;
        // Skips the separators inside amounts. In "a 2nd round draft pick, $1,500,000 in cash" the
        // two commas after 1 and 500 are passed over and the one after "pick" is replaced.
        if (skip_digits && i >= 2 && text[i - 1] >= '0' && text[i - 1] <= '9')
            continue;
        text.replace(i, 1, " and");
        return;
    }
}

std::string describe_trade_side(const TRADE& trade, int32_t side)
{
    std::string text;
    int32_t items = 0;
    // Counts the items as it joins them; the count later decides between "nothing", a single item
    // and a list that needs its "and".
    auto add = [&](const std::string& item)
    {
        if (items++ > 0)
            text += ", ";
        text += item;
    };
    for (int32_t id : trade.player_ids[side])
        if (id > 0)
            add(tsi::describe_player(id));
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round > 0)
            add(std::string(translate("a ")) + get_ordinal_number_string(round).c_str() +
                translate(" round draft pick"));
    // Only a positive amount is listed, so a side whose sole content is negative cash is described
    // as "nothing".
    if (trade.cash[side] > 0)
        add(tsi::money(trade.cash[side]) + translate(" in cash"));
    if (items == 0)
        return translate("nothing");
    // With one item there is no list comma to replace, so the joining is left out.
    if (items >= 2)
        join_last_with_and(text, true);
    return text;
}

std::string describe_team_weaknesses(const TEAM_NEEDS& needs)
{
    std::string text;
    int32_t count = 0;
    for (const tsi::WEAK_SPOT& spot : tsi::weak_spots)
    {
        // Ratings of 0 and above are no weakness. Below that, -1 is slight, -2 a plain weakness,
        // and -3 or lower a gaping hole.
        const int16_t rating = needs.ratings[spot.position];
        if (rating >= 0)
            continue;
        if (count++ > 0)
            text += ", ";
        text += translate(rating <= -3 ? "a gaping hole " : rating == -2 ? "a weakness " : "a slight weakness ");
        text += translate(spot.phrase);
    }
    if (count == 0)
        return translate("no real weaknesses.");
    // The full stop belongs to the result, as it does in the text for no weaknesses, so callers
    // add none. These phrases hold no amounts, hence the joining without the digit test.
    text += ".";
    if (count >= 2)
        join_last_with_and(text, false);
    return text;
}

namespace trade_summary_impl
{
// The enabling rules over the judged deal, shared by the column and the commands.
void decide(const TRADE& trade, const TRADE_SITUATION& s, TRADE_DECISIONS& d)
{
    // An empty deal leaves every button off, even force for the commissioner.
    if (is_trade_empty(trade))
        return;
    d.force_enabled = s.commissioner;
    d.show_make_work = does_side_offer(trade, 1);
    if (!s.allowed)
    {
        // A deal blocked by a no-trade clause, a recent draft or missing cash cannot be made to
        // work by adding to it. One that fails for another reason, such as contracts a club cannot
        // afford, still can.
        d.make_work_enabled = s.no_trade_blocker == 0 && s.recently_drafted == 0 && s.pays_cash[0] && s.pays_cash[1];
        return;
    }
    const int32_t rc = s.verdict_other;
    // Verdicts 1 and up complete at once and lock the cash field; 0, -1 and -2 may be submitted;
    // -3 and lower leave only the make-work button.
    d.make_work_enabled = rc <= 0;
    if (rc > 0)
    {
        d.complete_enabled = true;
        d.cash_read_only = true;
        d.make_work_enabled = false;
    }
    else if (rc >= -2)
        d.submit_enabled = true;
    // The codes with a ready sentence in reactions. 0 and -1 are left out because their answer
    // depends on the calendar; make_trade_summary uses the same test, and the two must change
    // together.
    const bool listed = rc >= -9 && rc <= 5 && rc != 0 && rc != -1;
    if (!listed && (s.winter_meetings || is_deadline_near(s.days_to_deadline)))
    {
        // During the winter meetings or within eight days of the deadline there is no time for a
        // later answer: verdict 0 turns from submit into complete, and -1 loses submit without
        // gaining anything. Verdict -2 is listed and can still be submitted.
        d.submit_enabled = false;
        if (rc >= 0)
        {
            d.complete_enabled = true;
            d.cash_read_only = true;
        }
    }
}
} // namespace trade_summary_impl

// Starts from fresh decisions, so the answer rests on the deal and situation passed in and not on
// an earlier build.
bool would_enable_complete(const TRADE& trade, const TRADE_SITUATION& situation)
{
    TRADE_DECISIONS d;
    tsi::decide(trade, situation, d);
    return d.complete_enabled;
}

bool would_enable_submit(const TRADE& trade, const TRADE_SITUATION& situation)
{
    TRADE_DECISIONS d;
    tsi::decide(trade, situation, d);
    return d.submit_enabled;
}

// Builds the text from top to bottom: the state of the deal or both opinions, the budget effect,
// what each side sends, then the weak positions. With no trade there is no second club to report
// on, so it returns early with the prompt alone.
TRADE_DECISIONS make_trade_summary(const TRADE* trade, const TRADE_SITUATION& s)
{
    TRADE_DECISIONS d;
    if (trade == nullptr)
    {
        d.text = std::string(translate("Please select a second team!")) + "\n \n \n \n ";
        return d;
    }
    tsi::decide(*trade, s, d);
    std::string& text = d.text;
    if (is_trade_empty(*trade))
        text = translate("Please select players! Use drag & drop or the right-click menu...");
    else if (!s.allowed)
    {
        text = translate("Invalid trade!");
        if (s.no_trade_blocker != 0)
            text = tsi::player_link(s.no_trade_blocker, false) +
                   translate(" exercises his no-trade clause and blocks this trade!");
        else if (s.recently_drafted != 0)
            text = tsi::player_link(s.recently_drafted, false) +
                   translate(" cannot be traded since he was drafted less than a year ago!");
        else
        {
            bool explained = false;
            // Side 0 is checked before side 1 and the loop stops at the first reason found, so one
            // cause is named even when several apply. explained is set ahead of the tests and
            // taken back only when none of them matches.
            for (int32_t side = 0; side < 2 && !explained; ++side)
            {
                const std::string name = tsi::team_name(trade->team_ids[side]);
                explained = true;
                if (!tsi::gives_something(*trade, side))
                    text = name + translate(" does not offer anything! Invalid trade.");
                else if (!s.pays_cash[side])
                    text = name + translate(" does not have enough cash.");
                else if (!s.affords[side])
                    text = name + translate(" cannot afford the contracts of the offered players.");
                else
                    explained = false;
            }
            if (!explained)
                text = std::string(translate("Invalid trade!")) + " Injured players cannot be traded.";
        }
    }
    else
    {
        const int32_t rc = s.verdict_other;
        text = std::string(translate("The initial reaction of ")) + tsi::general_manager_name(trade->team_ids[1]) +
               ": \"";
        const bool listed = rc >= -9 && rc <= 5 && rc != 0 && rc != -1;
        if (listed)
        {
            std::string reaction = translate(tsi::text_for(tsi::reactions, rc));
            // Code -7 is the one sentence with a %n field. The second club speaks here, so the
            // player comes from side 1; the staff's view below looks at side 0.
            if (rc == -7)
                tsi::replace_first(reaction, "%n", tsi::player_link(tsi::find_untouchable(*trade, 1), true));
            text += reaction;
        }
        else if (s.winter_meetings || is_deadline_near(s.days_to_deadline))
        {
            if (rc == 0)
                text += translate("This is barely fair, so let's trade now before I reconsider.");
            else if (rc == -1)
                text += translate("I cannot agree to this trade, but it's close to being alright.");
        }
        else if (rc == 0 || rc == -1)
            text += translate("OK, I have to think about this. Please submit this offer officially, I'll answer "
                              "shortly.");
        text += "\"\n\n";

        const int32_t r0 = s.verdict_own;
        text += translate("Your manager says: \"");
        // Tested for null because own_views has no sentence for -8 and -9; the quotation then
        // holds only the budget sentence, if there is one.
        if (const char* view = tsi::text_for(tsi::own_views, r0))
        {
            std::string own = translate(view);
            if (r0 == -7)
                tsi::replace_first(own, "%n", tsi::player_link(tsi::find_untouchable(*trade, 0), true));
            text += own;
        }
        if (s.financials)
        {
            // A room below zero is money the club is already over its budget: said in
            // words, never as "a room of $-2,993,600".
            const auto magnitude = [](int64_t value)
            { return static_cast<int32_t>(std::min<int64_t>(value < 0 ? -value : value, INT32_MAX)); };
            // Subtracted in 64 bits because two 32-bit rooms of opposite sign can differ by more
            // than 32 bits hold; magnitude then caps the result at INT32_MAX for money.
            const int64_t difference = static_cast<int64_t>(s.budget_after) - s.budget_before;
            const char* sentence = nullptr;
            // The sign of the change picks the verb and the sign of the resulting room picks the
            // ending. From 1,000,000 to -500,000 the difference is -1,500,000: the room drops by
            // 1,500,000, leaving the club 500,000 over budget.
            if (difference == 0)
                sentence = s.budget_before < 0
                               ? "We are already %ob over our projected budget, and this deal does not change that."
                               : "Our projected budget room of %ob is not touched by this deal.";
            else if (difference < 0)
                sentence = s.budget_after < 0 ? "Our projected budget room would drop by %d, leaving us %nb over budget."
                                              : "Our projected budget room would drop by %d to a total of %nb.";
            else
                sentence = s.budget_after < 0
                               ? "Our projected budget room would improve by %d, but we would still be %nb over budget."
                               : "Our projected budget room would improve by %d to a total of %nb.";
            std::string budget = translate(sentence);
            // All three fields are tried on whichever sentence was chosen; those it does not
            // contain change nothing.
            tsi::replace_first(budget, "%d", tsi::money(magnitude(difference)));
            tsi::replace_first(budget, "%ob", tsi::money(magnitude(s.budget_before)));
            tsi::replace_first(budget, "%nb", tsi::money(magnitude(s.budget_after)));
            text += ' ';
            text += budget;
        }
        text += "\"\n\n";
        text += std::string(translate("The ")) + tsi::team_link(trade->team_ids[0]) + translate(" would send ") +
                describe_trade_side(*trade, 0) + translate(" to the ") + tsi::team_link(trade->team_ids[1]) +
                translate(", getting ") + describe_trade_side(*trade, 1) + translate(" in return.");
    }
    // Reached by empty, refused and judged deals alike, so the scouting report closes every text
    // that has a trade.
    text += "\n\n";
    text += std::string(translate("VSA reports that the ")) + tsi::team_link(trade->team_ids[0]) +
            translate(" have ") + describe_team_weaknesses(s.needs[0]) + translate(" Meanwhile, the ") +
            tsi::team_link(trade->team_ids[1]) + translate(" have ") + describe_team_weaknesses(s.needs[1]);
    text += "\n \n \n \n ";
    return d;
}
