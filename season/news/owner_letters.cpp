/*
 * Puts together personal letters about a club's finances and fans and passes each one to a shared
 * helper, which opens the message with the club as sender, addresses it to the club's human
 * manager and posts it. Each public function first returns without a letter for a null club or a
 * human_id of 0. The text then comes from the club's finances or from a table of fixed sentences.
 * The finances are read at the moment of the call, so a caller must store the new figure before it
 * asks for the letter.
 */
#include "season/news/owner_letters.h"

#include <string>

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "season/news/letter_support.h"
#include "season/news/news_placeholders.h"
#include "util/vocabulary_texts.h"

namespace owner_letters_impl
{
// The index is the owner's expectation, 0 to 5, rising from no demand to winning it all. The order
// is the scale, and the clamp in post_owner_expectation_message is tied to the six entries: a
// shorter table would be read past its end, and a seventh entry would never be reached.
constexpr const char* EXPECTATIONS[] = {
    "that you can do whatever you like, he doesn't expect anything.",
    "that you should at least stay close to an even record.",
    "that the team should play .500 ball.",
    "that you should be able to achieve a winning season, playing better than .500 ball.",
    "that the team should at least reach the playoffs!",
    "that you should win it all this year!",
};

// The fans' reaction by popularity level 3..6: extension, loss, acquisition.
constexpr const char* REACTIONS[4][3] = {
    {"Our fans seem to be pleased by the contract extension of %n.\nThe overall fan interest increases slightly.",
     "Our fans aren't really happy about the loss of %n.\nThe overall fan interest decreases slightly.",
     "Our fans seem to be pleased by the signing of %n.\nThe overall fan interest increases slightly."},
    {"The fans are happy that you have extended the contract of %n.\nThe overall fan interest increases noticeably.",
     "The fans are not happy that you let %n go.\nThe overall fan interest decreases noticeably.",
     "The fans are happy that you acquired %n.\nThe overall fan interest increases noticeably."},
    {"The reactions by the fans to the contract extension of %n are amazing.\nThe overall fan interest increases "
     "significantly!",
     "The reactions by the fans to the loss of %n are terrible!\nThe overall fan interest decreases a lot!",
     "The reactions by the fans to the acquisition of %n are amazing.\nThe overall fan interest increases "
     "significantly!"},
    {"Our fans are ecstatic that you extended the contract of %n.\nThe overall fan interest increase is amazing!",
     "Our fans are shocked that you did not keep %n on the team!\nThe overall fan interest almost crashed!",
     "Our fans are ecstatic that you signed %n.\nThe overall fan interest increase is amazing!"},
};

// Reads the club without testing it, so callers must have ruled out null first.
void post_owner_letter(TEAM* team, const std::string& subject, const std::string& body)
{
    MAIL_MESSAGE* m = start_letter(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL, SENDER_TYPE_TEAM, team->team_id,
                                   get_club_manager_id(team));
    post_letter(m, subject, body, false);
}
} // namespace owner_letters_impl

void post_owner_expectation_message(TEAM* team)
{
    using namespace owner_letters_impl;
    if (team == nullptr || team->human_id == 0)
        return;
    // A value outside the table takes the nearest end: 7 reads entry 5 and -1 reads entry 0.
    const int32_t expectation = std::clamp<int32_t>(team->finances.owner_expectation, 0, 5);
    // Each table entry starts with "that", so it completes "He thinks " as one sentence. A
    // reworded entry must keep that form.
    post_owner_letter(team, "Personal Message from the Owner: Season Expectation",
                      std::string("You have just been informed by the team owner about his expectations for the "
                                  "season. He thinks ") +
                          EXPECTATIONS[expectation]);
}

void post_owner_budget_message(TEAM* team)
{
    using namespace owner_letters_impl;
    if (team == nullptr || team->human_id == 0)
        return;
    // The letter speaks of the next season but prints finances.budget as it stands now, so the new
    // budget has to be in place already.
    post_owner_letter(team, "Personal Message from the Owner: New Budget",
                      "You have just been informed by the team owner about the budget for the next season.\n You will "
                      "have " +
                          money_text(team->finances.budget) +
                          " available for the total player and staff expenses.");
}

void post_fan_loyalty_message(TEAM* team, bool dropped)
{
    using namespace owner_letters_impl;
    if (team == nullptr || team->human_id == 0)
        return;
    // The quoted rating is opened here and closed by the piece added below, so both halves must be
    // edited together: has dropped to a " + rating + " rating. The flag only picks the wording.
    // Nothing here compares the old loyalty with the new one, so the caller must pass the
    // direction that matches the stored figure.
    std::string body = "You have just been informed by the team owner that latest surveys among fans have shown that "
                       "their loyalty to the " +
                       team_name(team, true) + (dropped ? " has dropped to a \"" : " has increased to a \"") +
                       text_of(get_fan_loyalty_string(team->finances.fan_loyalty));
    body += dropped ? "\" rating.\nThat's very bad news which will influence your budget in a negative way in the future."
                    : "\" rating.\nThat's excellent news, keep up the great work!";
    post_owner_letter(team,
                      dropped ? "Personal Message from the Owner: Fan Loyalty DROPS"
                              : "Personal Message from the Owner: Fan Loyalty INCREASES",
                      body);
}

void post_market_size_message(TEAM* team, bool dropped)
{
    using namespace owner_letters_impl;
    if (team == nullptr || team->human_id == 0)
        return;
    // Built like the loyalty letter but without the article and the word "rating": the quote
    // opened here is closed by the first character of the next piece.
    std::string body = "You have just been informed by the team owner that latest research has shown that the market "
                       "size for the " +
                       team_name(team, true) + (dropped ? " has dropped to \"" : " has increased to \"") +
                       text_of(get_market_size_string(team->finances.market));
    body += dropped ? "\".\nThat's bad news which will influence your budget in a negative way in the future."
                    : "\".\nThat's very good news, keep up the good work!";
    // The subject depends on the same flag as the body, so the two cannot disagree on the
    // direction.
    post_owner_letter(team,
                      dropped ? "Personal Message from the Owner: Market Size DROPS"
                              : "Personal Message from the Owner: Market Size INCREASES",
                      body);
}

void post_fan_reaction_message(TEAM* team, PLAYER* player, int32_t level, bool loss, bool extension)
{
    using namespace owner_letters_impl;
    // Above 6 the popularity scale means "Disliked" and worse: no cheering letter.
    if (team == nullptr || player == nullptr || team->human_id == 0 || level < 3 || level > 6)
        return;
    // The guard above leaves only levels 3 to 6, which become rows 0 to 3. Widening that range
    // needs more rows in REACTIONS.
    const int32_t row = level - 3;
    // Extension is tested first, so it wins when both flags are set. Level 5 with only loss set
    // reads REACTIONS[2][1], the "terrible" reaction.
    const int32_t column = extension ? 0 : loss ? 1 : 2;
    // An extension is told under the acquisition subject.
    const char* subject_pattern = loss && !extension ? "Fan Reaction to Loss of %n" : "Fan Reaction to Aquisition of %n";
    // The subject gets the plain full name, while the body gets the short link.
    const std::string name = full_name(player);
    const std::string link = short_link(player);
    // The reaction is translated while it still holds %n, and the name goes in afterwards. The
    // other way round, the lookup would be made with a sentence that differs for each player.
    post_owner_letter(team, text_of(fill_news_placeholders(subject_pattern, {{"%n", name}})),
                      text_of(fill_news_placeholders(translated(REACTIONS[row][column]).c_str(), {{"%n", link}})));
}
