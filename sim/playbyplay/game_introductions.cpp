// The commentary that opens a game: the welcome, the state of a playoff series or the
// two clubs' standings and season series, the crowd, the weather and the wind. Every
// choice between phrases is a draw, so nothing here runs unless somebody follows the
// commentary.
#include <cstdint>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace game_introductions_impl
{
// Indexes into GAME::teams. The playoff text finds the other club as 1 minus the side, so the two
// values must stay 0 and 1.
constexpr int32_t VISITORS = 0;
constexpr int32_t HOME = 1;
constexpr int32_t SPLIT_ALL = 0;
constexpr int32_t SPLIT_HOME = 1;
// Before this many games of either club the standings say little.
constexpr int32_t STANDINGS_MIN_GAMES = 6;
// Compared with the time of the scheduled game. 1859 still gives "today", 1900 already gives
// "tonight".
constexpr int32_t EVENING_START = 1900;
// The bound belongs to the snow: 33 degrees is cold enough, 34 gets a phrase about rain.
constexpr int32_t SNOW_TEMPERATURE = 33;
// A wind of exactly this speed is still passed over; at 5 it is mentioned.
constexpr int32_t CALM_WIND = 4;

// In the exhibition and spring lists %t1 stands for the home club and %t2 for the visitors.
// tell_welcome turns the order round for the season list, so a phrase moved from one list to
// another changes which club it names first.
constexpr const char* exhibition_welcomes[] = {
    "Welcome to %p in %c where the %t1 meet the %t2 in an exhibition game.",
    "Welcome to %c where the %t1 meet the %t2 in an exhibition game today.",
    "Welcome to Vorn Baseball.(nl)The %t1 meet the %t2 in %p for an exhibition game today.",
};
constexpr const char* spring_welcomes[] = {
    "Welcome to the spring training game between the %t1 and the %t2.",
    "Welcome! The %t1 meet the %t2 in a spring training game today.",
    "It's another day of spring training action, as the %t1 face the %t2 today.",
};
// Here %t1 is the visiting club, which suits phrases such as "the %t1 versus the %t2 in %p".
constexpr const char* season_welcomes[] = {
    "Welcome to %p in %c where the %t1 meet the %t2.",
    "Welcome to %c where the %t1 meet the %t2.",
    "Welcome to Vorn Baseball.(nl)The %t1 meet the %t2 in %p today.",
    "Welcome folks, today it's the %t1 versus the %t2 in %p!",
    "Regular season action today in %p,(nl) as the %t1 face the %t2.",
};
// The length of this list is repeated as the limit in get_game_number_text, so the two have to
// change together.
constexpr const char* game_number_words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
// One phrase has no %d. tell_attendance passes the word for the time of day with whichever phrase
// is drawn.
constexpr const char* attendance_lines[] = {
    "%a fans have come to the ballpark %d.", "A crowd of %a is on hand %d.",
    "%a people have come to watch this game.", "%a have joined us to watch this game %d.",
    "The paid attendance is %a %d.",
};
constexpr const char* sunny_lines[] = {
    "It's a sunny day, with a temperature of %t degrees.",
    "It's %t degrees and there is not a single cloud in sight.",
    "The sun has been shining all day,(nl)the game-time temperature is %t degrees.",
};
constexpr const char* partly_cloudy_lines[] = {
    "It's partly cloudy, with a temperature of %t degrees.",
    "We have a temperature of %t degrees and it's partly cloudy.",
    "The weather is not bad, it's partly cloudy at %t degrees.",
};
// Two of these phrases leave the temperature out, as do two of those about rain, so a listener
// does not hear the degrees before every game.
constexpr const char* cloudy_lines[] = {
    "It's very cloudy, but there is no rain in the forecast.",
    "We have a temperature of %t degrees and it's very cloudy.",
    "The weather is not nice, it's cloudy but so far no rain.",
};
constexpr const char* rain_lines[] = {
    "It's bad weather, we have rain in the forecast.",
    "We have a temperature of %t degrees and it may rain later on.",
    "We have rain in the weather forecast.",
};


// Wins come first: 3 and 1 give "3-1". Callers that speak about the other club swap the arguments
// instead of turning the text round.
KWEL_STRING wins_and_losses(int32_t wins, int32_t losses)
{
    KWEL_STRING text(long_to_temp_string(wins));
    text.append("-");
    text.append(long_to_temp_string(losses));
    return text;
}

// A missing club gives an empty text, so that a welcome can still be put together. get_plain_name
// does the same for the playoff lines.
KWEL_STRING get_nickname(const TEAM* team)
{
    return team != nullptr ? team->nickname : KWEL_STRING("");
}

KWEL_STRING get_plain_name(const TEAM* team)
{
    return team != nullptr ? team->name : KWEL_STRING("");
}

// The home club's city, or its name when the city table does not know it.
KWEL_STRING get_home_city(const TEAM* home)
{
    if (home == nullptr)
        return KWEL_STRING("");
    // Both the database and the city may be absent, and either case falls through to the club's
    // own name. The city is looked up by its id together with the nation's id.
    if (db != nullptr)
        if (const CITY* city = db->find_city(home->city_id, home->nation_id); city != nullptr)
            return city->name;
    return home->name;
}

// "one" .. "eight", then digits.
KWEL_STRING get_game_number_text(int32_t number)
{
    // The lower bound matters as well as the upper one: number 1 reads entry 0 and number 8 entry
    // 7, while zero or a negative number would reach in front of the list and is written in digits
    // instead.
    if (number >= 1 && number <= 8)
        return KWEL_STRING(translate(game_number_words[number - 1]));
    return KWEL_STRING(long_to_temp_string(number));
}

// Lives for one introduction. It keeps a reference to the game, reads clubs, park, league and
// weather from it, and sends the finished lines back to it through say.
class INTRODUCTION
{
  public:
    explicit INTRODUCTION(GAME& game) : game(game) {}

    // Sets the order of the introduction: who plays, how the clubs stand, then crowd and weather.
    // A playoff game has the state of its series in place of the standings. The last two parts are
    // reached for every type of game, even when the playoff welcome found nothing to say.
    void tell()
    {
        const int16_t type = game.get_game_type();
        if (type == GAME_TYPE_PLAYOFF)
            tell_playoff_welcome();
        else
        {
            tell_welcome(type);
            // Exhibition, spring and all-star games are left out because the standings and the
            // season series below are drawn from regular season records.
            if (type != GAME_TYPE_EXHIBITION && type != GAME_TYPE_SPRING_TRAINING && type != GAME_TYPE_ALL_STAR)
                tell_standings();
        }
        tell_attendance();
        tell_weather();
    }

  private:
    GAME& game;

    // May return null. The welcome copes with that through the name helpers; the playoff and
    // standings parts check both clubs before they use them.
    TEAM* team(int32_t side) const { return game.teams[side]; }

    void say(const KWEL_STRING& text) { game.add_pbp_line(text.c_str()); }

    // Picks a phrase by type of game and then fills it from one set of values that covers the
    // placeholders of all the lists. A new phrase may use any of them without a change to the code
    // below.
    void tell_welcome(int16_t type)
    {
        const char* phrase = nullptr;
        bool home_first = true;
        switch (type)
        {
        case GAME_TYPE_EXHIBITION:
            phrase = draw_introduction_phrase(exhibition_welcomes);
            break;
        case GAME_TYPE_ALL_STAR:
            // The one welcome that is not drawn from a list, and the one that needs the year and
            // the name of the league.
            phrase = "Welcome to the %y %l Allstar Game!";
            break;
        case GAME_TYPE_SPRING_TRAINING:
            phrase = draw_introduction_phrase(spring_welcomes);
            break;
        // Any type not named above gets a season welcome, so phrase is set on every path before it
        // is translated.
        default:
            phrase = draw_introduction_phrase(season_welcomes);
            home_first = false;
            break;
        }
        // Park, city and league may be missing; each then becomes an empty text and the rest of
        // the sentence is still told. These strings are named locals because the call below takes
        // pointers into them, which must stay valid until it is done.
        const KWEL_STRING park = game.park != nullptr ? game.park->name : KWEL_STRING("");
        const KWEL_STRING city = get_home_city(team(HOME));
        const KWEL_STRING first = get_nickname(team(home_first ? HOME : VISITORS));
        const KWEL_STRING second = get_nickname(team(home_first ? VISITORS : HOME));
        KWEL_STRING year;
        if (game.league != nullptr)
            year.assign(long_to_temp_string(game.league->season_year).c_str());
        const KWEL_STRING league = game.league != nullptr ? game.league->name : KWEL_STRING("");
        say(fill_introduction_placeholders(translate(phrase), {{"%p", park.c_str()},
                                                               {"%c", city.c_str()},
                                                               {"%t1", first.c_str()},
                                                               {"%t2", second.c_str()},
                                                               {"%y", year.c_str()},
                                                               {"%l", league.c_str()}}));
    }

    // The welcome of a playoff game names the game of the series and the round; without
    // a series between the two clubs there is nothing to welcome to.
    void tell_playoff_welcome()
    {
        LEAGUE* league = game.league;
        if (league == nullptr || team(VISITORS) == nullptr || team(HOME) == nullptr)
            return;
        // The series is looked up by the ids of both clubs. Its first club need not be the
        // visitors, so everything below about who leads goes by the ids in the series and not by
        // the sides of this game.
        const PLAYOFF_FIXTURE* series = league->find_team_relation(team(VISITORS)->team_id, team(HOME)->team_id);
        if (series == nullptr)
            return;
        // Guards the two tables that are indexed by round. A round beyond them has no name to
        // tell, and the length then comes from the series itself.
        const bool known_round = series->round < PLAYOFF_ROUNDS;
        const KWEL_STRING round = known_round ? league->playoffs.round_names[series->round] : KWEL_STRING("");
        const int32_t best_of = known_round ? league->playoffs.best_of[series->round] : series->best_of;
        const char* phrase =
            get_random_bool() ? "Welcome to game number %g of the %s!" : "Lets get ready for game number %g of the %s!";
        // played counts the finished games, so today's is the next one: after three games this
        // gives "four".
        const KWEL_STRING number = get_game_number_text(series->played + 1);
        say(fill_introduction_placeholders(translate(phrase), {{"%g", number.c_str()}, {"%s", round.c_str()}}));
        // Before the first game there is no score to tell, and without this return a series at 0-0
        // would be announced as tied.
        if (series->played == 0)
            return;

        // The wins a club can have and still be one short of the series. A best of seven gives 3:
        // at 3-3 today's game decides it, and at 3-0 the leader can finish a sweep.
        const int32_t half = best_of / 2;
        if (series->result0 == series->result1)
        {
            if (series->result0 == half)
            {
                say(KWEL_STRING(translate("This is THE game, there is no tomorrow for the loser!")));
                return;
            }
            const KWEL_STRING home = get_plain_name(team(HOME));
            const KWEL_STRING visitors = get_plain_name(team(VISITORS));
            const KWEL_STRING wins(long_to_temp_string(series->result0));
            say(fill_introduction_placeholders(translate("The series between %t1 and %t2 is tied at %s!"),
                                               {{"%t1", home.c_str()}, {"%t2", visitors.c_str()}, {"%s", wins.c_str()}}));
            return;
        }
        // The tie has returned above, so one club is ahead and this comparison settles which. Its
        // id, its wins and the wins of the other club are all taken from the same answer, so they
        // cannot be mixed up.
        const bool first_leads = series->result0 > series->result1;
        const uint32_t leader_id = first_leads ? series->team_id0 : series->team_id1;
        const int32_t leader_wins = first_leads ? series->result0 : series->result1;
        const int32_t other_wins = first_leads ? series->result1 : series->result0;
        // Maps the leader back from the series to a side of this game. The cast makes both ids
        // unsigned before they are compared.
        const int32_t leader_side = static_cast<uint32_t>(team(HOME)->team_id) == leader_id ? HOME : VISITORS;
        const KWEL_STRING leader = get_plain_name(team(leader_side));
        const KWEL_STRING other = get_plain_name(team(1 - leader_side));
        const KWEL_STRING score = wins_and_losses(leader_wins, other_wins);
        // In a best of seven 3-0 gives the sweep, while 3-1 and 2-0 give the line with the score.
        // The sweep needs no score, as it follows from the words.
        const char* phrase_of_lead = leader_wins == half && other_wins == 0 ? "%t1 is trying to sweep %t2 today!"
                                                                             : "%t1 has a %r series lead over %t2!";
        say(fill_introduction_placeholders(translate(phrase_of_lead),
                                           {{"%t1", leader.c_str()}, {"%t2", other.c_str()}, {"%r", score.c_str()}}));
    }

    // Tells one of three things: Opening Day, nothing while the season is young, or both clubs'
    // places followed by the series between them.
    void tell_standings()
    {
        TEAM* home = team(HOME);
        TEAM* visitors = team(VISITORS);
        if (home == nullptr || visitors == nullptr)
            return;
        TEAM_RECORD home_games;
        // Opening Day goes by the home club's games in its own park. A club that began the season
        // on the road still gets it at its first home game, even with several games played.
        home->compute_record_split(&home_games, GAME_TYPE_REGULAR_SEASON, SPLIT_HOME, 0);
        if (home_games.g == 0)
        {
            const KWEL_STRING city = get_home_city(home);
            say(fill_introduction_placeholders(translate("It's Opening Day here in %c!"), {{"%c", city.c_str()}}));
            return;
        }
        // Both clubs need six games. One with five silences the other's line too, and the season
        // series with it, because the lines are written to be heard together.
        if (visitors->record.g < STANDINGS_MIN_GAMES || home->record.g < STANDINGS_MIN_GAMES)
            return;
        // Done before the two lines are built, since they read the place of each club from its
        // record. Without a league this step is skipped and the lines name no division.
        if (LEAGUE* league = game.league; league != nullptr)
            league->compute_games_behind();
        // The two calls make one sentence: the visitors' half ends in a comma and the home half
        // starts with "while the" and ends in a full stop. They must stay in this order.
        say(get_standings_line(visitors, "The ", ","));
        say(get_standings_line(home, "while the ", "."));
        tell_season_series(visitors, home);
    }

    // Builds one half of that sentence: the opening, a phrase with the club's place and record,
    // then the closing mark. Without a league the division text is left empty.
    KWEL_STRING get_standings_line(const TEAM* club, const char* opening, const char* closing)
    {
        const LEAGUE* league = game.league;
        const SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(club->sub_league_id) : nullptr;
        int32_t division_index = 0;
        int32_t division_size = 0;
        KWEL_STRING where;
        if (league != nullptr)
        {
            division_index = league->get_division_of_team(club->team_id, club->sub_league_id);
            if (sub_league != nullptr)
            {
                where.assign(sub_league->name.c_str());
                where.append(" ");
                // Needed to recognise last place. When the sub-league or the division is not found
                // the size stays 0, and places from 1 up are then told by their number.
                if (const DIVISION* division = sub_league->get_division(division_index); division != nullptr)
                    division_size = division->teams.count;
            }
            where.append(league->get_division_name(division_index, club->sub_league_id));
        }
        const int32_t place = club->record.pos;
        // Tossed before the place is looked at, so a leader and a follower each cost one draw.
        const bool coin = get_random_bool();
        const char* phrase = nullptr;
        if (place == 1)
            phrase = coin ? "%n lead the %d with their %r record" : "%n pace the %d with a record of %r";
        else
            phrase = coin ? "%n are %p in the %d with a record of %r" : "%n sport a record of %r, %p in the %d";
        // In a division of five, place 5 becomes "last" and place 4 its ordinal. The phrases for
        // first place do not contain %p, so this text is not heard for a leader.
        const KWEL_STRING place_text = place == division_size ? KWEL_STRING(translate("last"))
                                                              : get_ordinal_number_string(place);
        const KWEL_STRING record = wins_and_losses(club->record.w, club->record.l);
        KWEL_STRING line(translate(opening));
        line.append(fill_introduction_placeholders(translate(phrase), {{"%n", club->nickname.c_str()},
                                                                        {"%d", where.c_str()},
                                                                        {"%r", record.c_str()},
                                                                        {"%p", place_text.c_str()}}));
        line.append(closing);
        return line;
    }

    void tell_season_series(const TEAM* visitors, const TEAM* home)
    {
        TEAM_RECORD series;
        // The record is taken from the visitors' side, limited to games against the home club, so
        // w holds their wins and l those of the home club.
        visitors->compute_record_split(&series, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, home->team_id);
        if (series.w + series.l == 0)
        {
            say(KWEL_STRING(translate("Both teams meet for the first time this season.")));
            return;
        }
        const KWEL_STRING first = visitors->get_name(true);
        const KWEL_STRING second = home->get_name(true);
        const KWEL_STRING visitors_record = wins_and_losses(series.w, series.l);
        // The same numbers the other way round. With 2 wins and 4 losses for the visitors the home
        // club is said to lead 4-2; without the swap the leader would be given a losing score.
        const KWEL_STRING home_record = wins_and_losses(series.l, series.w);
        const KWEL_STRING tied_at(long_to_temp_string(series.w));
        // Level wins are told as one number. The other two phrases put the leader first and use
        // the record seen from that club's side.
        const char* phrase = series.w == series.l ? "The season series between the two is tied at %n."
                             : series.w > series.l ? "The %t1 lead the season series, %r."
                                                   : "The %t2 lead the season series, %z.";
        say(fill_introduction_placeholders(translate(phrase), {{"%n", tied_at.c_str()},
                                                               {"%r", visitors_record.c_str()},
                                                               {"%z", home_record.c_str()},
                                                               {"%t1", first.c_str()},
                                                               {"%t2", second.c_str()}}));
    }

    void tell_attendance()
    {
        const char* phrase = draw_introduction_phrase(attendance_lines);
        const KWEL_STRING crowd(long_to_temp_string(game.attendance));
        // A game without a schedule entry counts as time 0 and so is played "today".
        const int32_t start = game.scheduled_game != nullptr ? game.scheduled_game->time : 0;
        const char* when = translate(start < EVENING_START ? "today" : "tonight");
        say(fill_introduction_placeholders(translate(phrase), {{"%a", crowd.c_str()}, {"%d", when}}));
    }

    // A dome has no weather to speak of, so neither sky nor wind is mentioned there.
    void tell_weather()
    {
        if (game.park != nullptr && game.park->type == PARK_TYPE_DOME)
            return;
        const KWEL_STRING degrees(long_to_temp_string(game.temperature));
        if (game.roof_closed)
            say(KWEL_STRING(translate("The roof is closed today, as it's raining outside.")));
        else
        {
            const char* phrase = nullptr;
            // Codes 1 to 3 have their own lists. Everything else goes to the default, where only
            // code 4 at 33 degrees or less becomes snow. A phrase about rain is drawn only when it
            // is not snow, so the snow text costs no draw.
            switch (game.weather)
            {
            case 1:
                phrase = draw_introduction_phrase(sunny_lines);
                break;
            case 2:
                phrase = draw_introduction_phrase(partly_cloudy_lines);
                break;
            case 3:
                phrase = draw_introduction_phrase(cloudy_lines);
                break;
            default:
                phrase = game.weather == 4 && game.temperature <= SNOW_TEMPERATURE
                             ? "We have %t degrees and snow in the forecast!"
                             : draw_introduction_phrase(rain_lines);
                break;
            }
            say(fill_introduction_placeholders(translate(phrase), {{"%t", degrees.c_str()}}));
        }
        if (game.wind_speed > CALM_WIND)
        {
            // The direction is narrowed to eight bits, so values outside 0 to 255 are first
            // replaced by 255. A plain cast would turn 300 into 44 and name a direction nobody had
            // set.
            const KWEL_STRING direction = get_wind_direction_string(
                static_cast<uint8_t>(game.wind_direction >= 0 && game.wind_direction <= 255 ? game.wind_direction : 255),
                false);
            const KWEL_STRING speed(long_to_temp_string(game.wind_speed));
            say(fill_introduction_placeholders(translate("The wind is blowing %d at %m miles per hour."),
                                               {{"%d", direction.c_str()}, {"%m", speed.c_str()}}));
        }
    }
};
} // namespace game_introductions_impl

// The check comes before any phrase is drawn, so an unfollowed game takes no random numbers for
// its introduction.
void GAME::narrate_game_introduction()
{
    if (!is_commentary_wanted())
        return;
    game_introductions_impl::INTRODUCTION(*this).tell();
}
