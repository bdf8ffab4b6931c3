/*
 * Gives each text category a named id and, in one compile-time table, the group it belongs to, the
 * kind of object in each slot and its flags. A composer fills its objects in the row's slot order
 * and then asks for the text by id, as the manager career messages do through get_news_text. Slots
 * count from 0, so optional(3) speaks of the fourth object. ONE_LINE stands on the _SUBJECT rows
 * and on no others. The rows follow the order of the constants, and a new category needs both a
 * constant and a row.
 */
#pragma once
// Every text category the news and mail composers ask the text file for, with the
// objects each request passes, slot by slot. The composers take their ids from here and
// the text-file lint walks the table, so the file and the code cannot drift apart.
#include "util/text_category_table.h"

// Player summaries.
constexpr int32_t NEWS_TEXT_SUMMARY_SEASON_BATTER = 92;
// The four season summaries share one layout: league, person, team, sub-league. The sub-league is
// optional, so these texts have to read well without it.
constexpr int32_t NEWS_TEXT_SUMMARY_SEASON_STARTER = 93;
// In the summaries the league comes first and the person second. Feats and player awards put the
// person first, so a text copied from one group to the other would address the wrong objects.
constexpr int32_t NEWS_TEXT_SUMMARY_SEASON_RELIEVER = 94;
// Closers have a text of their own only in the summaries. The award and Hall of Fame categories
// split pitchers into starters and relievers at most.
constexpr int32_t NEWS_TEXT_SUMMARY_SEASON_CLOSER = 95;
// The career ids do not repeat the season order, so a career id cannot be had by adding a fixed
// step to the season one. Batter works (92 + 32 = 124), but starter gives 93 + 32 = 125, which is
// the career closer.
constexpr int32_t NEWS_TEXT_SUMMARY_CAREER_BATTER = 124;
// The career rows pass only league and person. A career text therefore must not refer to a team or
// sub-league, though the season text for the same role can.
constexpr int32_t NEWS_TEXT_SUMMARY_CAREER_CLOSER = 125;
constexpr int32_t NEWS_TEXT_SUMMARY_CAREER_STARTER = 126;
constexpr int32_t NEWS_TEXT_SUMMARY_CAREER_RELIEVER = 127;
// Game feats.
constexpr int32_t NEWS_TEXT_FEAT_NO_HITTER_SUBJECT = 373;
// Here the body id follows the subject id, but for the shutout below it is the other way round
// (subject 23, body 22). Neither id can be worked out from the other, so a composer has to name
// both.
constexpr int32_t NEWS_TEXT_FEAT_NO_HITTER_BODY = 374;
// Every feat opens with person, team, team, game. The two teams have the same kind, so the table
// cannot tell a swapped pair; the composer has to keep to the order the texts expect.
constexpr int32_t NEWS_TEXT_FEAT_PERFECT_GAME_SUBJECT = 375;
constexpr int32_t NEWS_TEXT_FEAT_PERFECT_GAME_BODY = 376;
// No-hitter, perfect game, shutout and strikeout texts take the league in slot 4 for subject and
// body alike, so one set of objects serves both requests.
constexpr int32_t NEWS_TEXT_FEAT_SHUTOUT_SUBJECT = 23;
constexpr int32_t NEWS_TEXT_FEAT_SHUTOUT_BODY = 22;
// The feats do not form one range of ids: they lie in 22 to 25, 373 to 382 and 650 to 653. A range
// test would not recognise them.
constexpr int32_t NEWS_TEXT_FEAT_STRIKEOUTS_SUBJECT = 651;
constexpr int32_t NEWS_TEXT_FEAT_STRIKEOUTS_BODY = 650;
// The subject has the league in slot 4, while the body has a string there. Slot 4, object and
// kind, has to be changed between the two requests.
constexpr int32_t NEWS_TEXT_FEAT_THREE_HOME_RUNS_SUBJECT = 25;
constexpr int32_t NEWS_TEXT_FEAT_THREE_HOME_RUNS_BODY = 24;
// Takes the same kinds of objects as the three home run pair, 25 and 24. Mixing up the two pairs
// would not show in the slots, only in the wording.
constexpr int32_t NEWS_TEXT_FEAT_HOME_RUNS_SUBJECT = 380;
constexpr int32_t NEWS_TEXT_FEAT_HOME_RUNS_BODY = 379;
// The cycle has its subject before its body (381, 382), unlike the neighbouring home run pair
// (380, 379) and big hitting pair (378, 377).
constexpr int32_t NEWS_TEXT_FEAT_CYCLE_SUBJECT = 381;
constexpr int32_t NEWS_TEXT_FEAT_CYCLE_BODY = 382;
constexpr int32_t NEWS_TEXT_FEAT_BIG_HITTING_SUBJECT = 378;
// As with the home run and cycle bodies, slot 4 holds a string here and the league in the subject.
constexpr int32_t NEWS_TEXT_FEAT_BIG_HITTING_BODY = 377;
constexpr int32_t NEWS_TEXT_FEAT_STOLEN_BASES_SUBJECT = 653;
// The only feat body with four objects. The subject also has the league in slot 4, so a sentence
// moved from subject to body must not bring the league along.
constexpr int32_t NEWS_TEXT_FEAT_STOLEN_BASES_BODY = 652;
// Streaks and milestones.
constexpr int32_t NEWS_TEXT_STREAK_ENDED_SUBJECT = 657;
// Both streak pairs pass a string in slot 4, after the game, and do so for subject and body alike.
// One set of objects is enough for each message.
constexpr int32_t NEWS_TEXT_STREAK_ENDED_BODY = 656;
// An extended streak takes the same objects as an ended one; only the id decides which story is
// told.
constexpr int32_t NEWS_TEXT_STREAK_EXTENDED_SUBJECT = 655;
constexpr int32_t NEWS_TEXT_STREAK_EXTENDED_BODY = 654;
// Milestones turn the last two slots of the streaks around: the string is in slot 3 and the game
// in slot 4. Objects prepared for a streak cannot be passed on unchanged.
constexpr int32_t NEWS_TEXT_MILESTONE_HITS_SUBJECT = 428;
constexpr int32_t NEWS_TEXT_MILESTONE_HITS_BODY = 429;
// Home runs and wins have the body id just below the subject id (432 and 433, 430 and 431), while
// hits have it just above (428 and 429).
constexpr int32_t NEWS_TEXT_MILESTONE_HOME_RUNS_SUBJECT = 433;
constexpr int32_t NEWS_TEXT_MILESTONE_HOME_RUNS_BODY = 432;
constexpr int32_t NEWS_TEXT_MILESTONE_WINS_SUBJECT = 431;
constexpr int32_t NEWS_TEXT_MILESTONE_WINS_BODY = 430;
// Weekly and monthly awards.
constexpr int32_t NEWS_TEXT_PLAYER_OF_WEEK_BATTER_SUBJECT = 32;
// The only pair in this group whose body follows its subject. The others run body first, for
// example 34 and 35 for the pitcher of the week.
constexpr int32_t NEWS_TEXT_PLAYER_OF_WEEK_BATTER_BODY = 33;
// The whole group shares one layout of person, team, league and sub-league, with nothing optional.
// A composer can fill the objects once and let the kind of award choose just the pair of ids.
constexpr int32_t NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_SUBJECT = 35;
constexpr int32_t NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_BODY = 34;
// The monthly pitcher award has separate texts for starters and relievers; the weekly one has a
// single pitcher text. The role thus matters only for the monthly choice.
constexpr int32_t NEWS_TEXT_PITCHER_OF_MONTH_STARTER_SUBJECT = 37;
constexpr int32_t NEWS_TEXT_PITCHER_OF_MONTH_STARTER_BODY = 36;
constexpr int32_t NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_SUBJECT = 39;
constexpr int32_t NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_BODY = 38;
// Unlike the summaries and feats, these award rows do not carry the STATISTICS flag, so a summary
// text is no model for what an award text may contain.
constexpr int32_t NEWS_TEXT_BATTER_OF_MONTH_SUBJECT = 41;
constexpr int32_t NEWS_TEXT_BATTER_OF_MONTH_BODY = 40;
// Rookies of the month are split into batter and pitcher only. The rookie award of the season
// further down also separates starter from reliever, so the two choices need different tests.
constexpr int32_t NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_SUBJECT = 43;
constexpr int32_t NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_BODY = 42;
constexpr int32_t NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_SUBJECT = 45;
constexpr int32_t NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_BODY = 44;
// League calendar events.
constexpr int32_t NEWS_TEXT_EVENT_SUBJECT = 80;
// The event texts share the single subject NEWS_TEXT_EVENT_SUBJECT, which takes the league and a
// string. Each event has only a body id of its own.
constexpr int32_t NEWS_TEXT_EVENT_INAUGURAL_DRAFT = 62;
// Both amateur draft texts, this one and the inaugural one, take two strings after the league.
// Both strings have the same kind, so their order is a matter between composer and text.
constexpr int32_t NEWS_TEXT_EVENT_FIRST_YEAR_DRAFT = 63;
// The body takes the league alone, but the shared subject still needs its string in slot 1. An
// event without strings in its body is not an event without strings.
constexpr int32_t NEWS_TEXT_EVENT_DRAFT_POOL = 64;
constexpr int32_t NEWS_TEXT_EVENT_RULE_5_DRAFT = 65;
// One string follows the league. The subject has a string in slot 1 too, but the table does not
// say that both hold the same words.
constexpr int32_t NEWS_TEXT_EVENT_TRADE_DEADLINE = 66;
// The two expansion texts have ids 383 and 384, far from the other events, most of which lie
// between 62 and 80. The order of the calendar cannot be read from the ids.
constexpr int32_t NEWS_TEXT_EVENT_EXPANSION_PROTECTION = 383;
constexpr int32_t NEWS_TEXT_EVENT_EXPANSION_DRAFT = 384;
constexpr int32_t NEWS_TEXT_EVENT_ARBITRATION = 69;
// Takes a string besides the league, whereas the arbitration text just before it takes the league
// alone. The number of objects changes from event to event, so each body has to be checked against
// its own row.
constexpr int32_t NEWS_TEXT_EVENT_ROSTER_EXPANSION = 70;
constexpr int32_t NEWS_TEXT_EVENT_PRESEASON = 71;
// Preseason and spring training bodies take only the league; opening day and the end of the season
// add a string.
constexpr int32_t NEWS_TEXT_EVENT_SPRING_TRAINING = 72;
constexpr int32_t NEWS_TEXT_EVENT_OPENING_DAY = 73;
constexpr int32_t NEWS_TEXT_EVENT_SEASON_ENDS = 74;
// Needs two strings, like the two draft texts, where most events get by with one or none.
constexpr int32_t NEWS_TEXT_EVENT_PLAYOFFS_BEGIN = 75;
constexpr int32_t NEWS_TEXT_EVENT_OFFSEASON = 76;
// Has a string in slot 1, although the offseason text before it and the winter meetings texts
// after it have none.
constexpr int32_t NEWS_TEXT_EVENT_FREE_AGENTS = 77;
constexpr int32_t NEWS_TEXT_EVENT_WINTER_MEETINGS_BEGIN = 78;
// The beginning and the end of the winter meetings are separate texts with the same single object,
// the league. Only the id tells them apart.
constexpr int32_t NEWS_TEXT_EVENT_WINTER_MEETINGS_END = 79;
// The only event text that names teams: league, two strings, then two teams. It fills five slots,
// the most that any row in this table uses.
constexpr int32_t NEWS_TEXT_EVENT_ALL_STAR_ROSTERS = 142;
// Contract negotiations.
constexpr int32_t NEWS_TEXT_CONTRACT_OFFER_EXTENSION_SUBJECT = 116;
// Every contract category takes person, team, league and offer, in that order and with nothing
// optional. One set of objects serves a whole negotiation, and the id alone carries the state it
// has reached.
constexpr int32_t NEWS_TEXT_CONTRACT_OFFER_EXTENSION_BODY = 113;
// The step from subject to body differs from pair to pair: 118 to 112 here, 116 to 113 for the
// extension, 119 to 115 for a new contract signed. Subject and body have to be chosen together by
// name.
constexpr int32_t NEWS_TEXT_CONTRACT_OFFER_NEW_SUBJECT = 118;
constexpr int32_t NEWS_TEXT_CONTRACT_OFFER_NEW_BODY = 112;
// Offers and signings are both split into extension and new contract. A composer has two questions
// to settle, and a wrong answer to either still fits the slots.
constexpr int32_t NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_SUBJECT = 117;
constexpr int32_t NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_BODY = 114;
constexpr int32_t NEWS_TEXT_CONTRACT_SIGNED_NEW_SUBJECT = 119;
constexpr int32_t NEWS_TEXT_CONTRACT_SIGNED_NEW_BODY = 115;
// Six answer bodies stand against two answer subjects, this one and the general one after it. The
// subject is therefore not chosen one to one with the body.
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE_SUBJECT = 120;
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_SUBJECT = 121;
// From here on several bodies lack the _BODY ending. They can still be told from subjects by their
// rows, which have no ONE_LINE flag.
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE = 107;
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_WANTS_MORE = 129;
// Refused (106) and declined (108) are two different texts around the acceptable answer (107). The
// ids do not rise with the player's willingness, so they must not be compared as a scale.
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_REFUSED = 106;
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_DECLINED = 108;
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_NO_TRADE_CLAUSE = 111;
constexpr int32_t NEWS_TEXT_OFFER_ANSWER_BROKEN_OFF = 131;
// Has no subject of its own in the table; the composer has to take one from elsewhere.
constexpr int32_t NEWS_TEXT_OFFER_SUPERSEDED = 128;
constexpr int32_t NEWS_TEXT_SIGNING_THANKS_SUBJECT = 123;
// The letter of thanks has its own subject, 123, one above the body. It passes the offer in slot 3
// like the rest of the group.
constexpr int32_t NEWS_TEXT_SIGNING_THANKS = 122;
// Staff firings.
constexpr int32_t NEWS_TEXT_GM_FIRED_SUBJECT = 132;
// Staff firings have the subject first, 132 and 133 here, 134 and 135 for the manager. The career
// firing pair is reversed: subject 137, body 136.
constexpr int32_t NEWS_TEXT_GM_FIRED_BODY = 133;
// Not the pair that post_manager_fired_news uses. Both pairs take team and person in the same
// slots, so an exchange would go unnoticed by the kinds.
constexpr int32_t NEWS_TEXT_MANAGER_FIRED_SUBJECT = 134;
constexpr int32_t NEWS_TEXT_MANAGER_FIRED_BODY = 135;
// Player letters and mood news.
constexpr int32_t NEWS_TEXT_LETTER_LOSING_TEAM = 386;
// The letters have no subjects in this table. Each has a team and two persons, and since the
// persons share a kind, only the composer's order says who is who. This one adds a string in slot
// 3.
constexpr int32_t NEWS_TEXT_LETTER_TRADE_DEMAND = 387;
// Together with the trade demand, one of the two letters that carry a string; the other three end
// after the second person.
constexpr int32_t NEWS_TEXT_LETTER_ROLE_COMPLAINT = 388;
constexpr int32_t NEWS_TEXT_LETTER_CONTRACT_YEAR = 389;
// A letter, with the team in slot 0. The news about a veteran puts the person in slot 0 and the
// league in slot 2, so the objects cannot be shared between letter and news.
constexpr int32_t NEWS_TEXT_LETTER_VETERAN = 390;
constexpr int32_t NEWS_TEXT_VETERAN_NEWS_SUBJECT = 392;
// The body is one below its subject here, while in the trade demand news it is one above (434,
// then 435).
constexpr int32_t NEWS_TEXT_VETERAN_NEWS_BODY = 391;
constexpr int32_t NEWS_TEXT_TRADE_DEMAND_SUBJECT = 434;
// The news of a trade demand takes person, team and league, and no string. What the letter passes
// in its slot 3 is not available to this text.
constexpr int32_t NEWS_TEXT_TRADE_DEMAND_BODY = 435;
// Manager career.
constexpr int32_t NEWS_TEXT_JOB_OFFER = 399;
// The parent club sits in slot 1, which moves the person to slot 2 and the league to slot 3.
// Neither job offer has a subject here, because post_job_offer_message puts its subject together
// itself.
constexpr int32_t NEWS_TEXT_MINOR_LEAGUE_JOB_OFFER = 400;
// League and sub-league are optional in both appointment rows, since the league handed to
// post_manager_appointed_news may be null. A text must not rely on either being there.
constexpr int32_t NEWS_TEXT_MANAGER_APPOINTED_SUBJECT = 11;
constexpr int32_t NEWS_TEXT_MANAGER_APPOINTED_BODY = 10;
// The two firing texts take exactly what team_and_manager fills, the team and the person, with no
// league.
constexpr int32_t NEWS_TEXT_MANAGER_CAREER_FIRED_SUBJECT = 137;
constexpr int32_t NEWS_TEXT_MANAGER_CAREER_FIRED_BODY = 136;
// Staff scouting reports.
constexpr int32_t NEWS_TEXT_TEAM_REPORT_SUBJECT = 84;
// The body adds a string in slot 2 that the subject does not get. The same holds for the league
// and draft pool reports.
constexpr int32_t NEWS_TEXT_TEAM_REPORT_BODY = 83;
// The league takes the place that the team has in the team report; the person stays in slot 1.
constexpr int32_t NEWS_TEXT_LEAGUE_REPORT_SUBJECT = 90;
constexpr int32_t NEWS_TEXT_LEAGUE_REPORT_BODY = 89;
// Here the subject is the lower id (85, then 86), but in the other two reports the body is (83 and
// 84, 89 and 90).
constexpr int32_t NEWS_TEXT_DRAFT_POOL_REPORT_SUBJECT = 85;
constexpr int32_t NEWS_TEXT_DRAFT_POOL_REPORT_BODY = 86;
// Single-player scout reports.
constexpr int32_t NEWS_TEXT_PLAYER_SCOUTED_SUBJECT = 82;
// Two persons open every text of this group. Their kinds are equal, so the table cannot show which
// of them is the scouted player, and the order has to agree between composer and text.
constexpr int32_t NEWS_TEXT_PLAYER_SCOUTED_BODY = 81;
// The one subject in this group that already receives a string. Its body gets two, in slots 2 and
// 3, where the other bodies get one.
constexpr int32_t NEWS_TEXT_DISCOVERY_SUBJECT = 87;
constexpr int32_t NEWS_TEXT_DISCOVERY_BODY = 88;
// For batters the ratings ids run upwards, update before plain report and subject before body:
// 365, 366, 367, 368.
constexpr int32_t NEWS_TEXT_RATINGS_BATTER_UPDATE_SUBJECT = 365;
constexpr int32_t NEWS_TEXT_RATINGS_BATTER_UPDATE_BODY = 366;
constexpr int32_t NEWS_TEXT_RATINGS_BATTER_SUBJECT = 367;
constexpr int32_t NEWS_TEXT_RATINGS_BATTER_BODY = 368;
// For pitchers the order is turned round, from 372 down to 369. Adding four to a batter id
// therefore goes wrong: 365 + 4 = 369 is the body of the plain pitcher report, not the subject of
// the update.
constexpr int32_t NEWS_TEXT_RATINGS_PITCHER_UPDATE_SUBJECT = 372;
constexpr int32_t NEWS_TEXT_RATINGS_PITCHER_UPDATE_BODY = 371;
// An update and a plain report take the same objects, two persons and, in the body, a string. Only
// the choice of id says that earlier ratings are being renewed.
constexpr int32_t NEWS_TEXT_RATINGS_PITCHER_SUBJECT = 370;
constexpr int32_t NEWS_TEXT_RATINGS_PITCHER_BODY = 369;
// Next-opponent report.
constexpr int32_t NEWS_TEXT_NEXT_OPPONENT_SUBJECT = 385;
// Trades.
constexpr int32_t NEWS_TEXT_TRADE_SUBJECT = 138;
// Slots 3 and 4 hold strings here but persons in the subject, where both may be absent. The
// composer has to replace object and kind in both slots between the two requests.
constexpr int32_t NEWS_TEXT_TRADE_BODY = 139;
// Has the persons in slots 3 and 4 as well, but not as optional ones. A trade without a player for
// each of these slots has to use the ordinary subject.
constexpr int32_t NEWS_TEXT_STAR_TRADE_SUBJECT = 412;
// Matches the ordinary trade body slot by slot, so the two bodies can be filled by the same code.
constexpr int32_t NEWS_TEXT_STAR_TRADE_BODY = 411;
// Injuries and suspensions.
constexpr int32_t NEWS_TEXT_INJURY_IN_GAME_SUBJECT = 401;
// The first injury pair has its subject first (401, 402), the next two have the body first (403
// and 404, 405 and 406).
constexpr int32_t NEWS_TEXT_INJURY_IN_GAME_BODY = 402;
// In-game, day-to-day and career-ending injuries share one layout: person, two teams, game,
// league. The severity changes the ids, not the objects.
constexpr int32_t NEWS_TEXT_INJURY_DAY_TO_DAY_SUBJECT = 404;
constexpr int32_t NEWS_TEXT_INJURY_DAY_TO_DAY_BODY = 403;
constexpr int32_t NEWS_TEXT_INJURY_CAREER_ENDING_SUBJECT = 406;
constexpr int32_t NEWS_TEXT_INJURY_CAREER_ENDING_BODY = 405;
// Takes only person and team. With no game and no second team in its slots, an illness text cannot
// mention an opponent.
constexpr int32_t NEWS_TEXT_ILLNESS_SUBJECT = 409;
constexpr int32_t NEWS_TEXT_ILLNESS_BODY = 410;
// An injury away from the field replaces the second team and the game with one string, in slot 2.
constexpr int32_t NEWS_TEXT_INJURY_AWAY_SUBJECT = 408;
constexpr int32_t NEWS_TEXT_INJURY_AWAY_BODY = 407;
// Two persons come first, which moves the teams to slots 2 and 3, one place further than in the
// injury texts. With the string in slot 4 there is no place left for a game.
constexpr int32_t NEWS_TEXT_BRAWL_SUBJECT = 660;
constexpr int32_t NEWS_TEXT_BRAWL_BODY = 661;
// Uses the slot order of the milestones: person, two teams, string, game. Its body id lies below
// the subject id, unlike the brawl pair (660, 661).
constexpr int32_t NEWS_TEXT_STRIKE_CALL_SUBJECT = 663;
constexpr int32_t NEWS_TEXT_STRIKE_CALL_BODY = 662;
// Shares its layout of person, team and string with the injury away from the field, though the
// strings need not mean the same.
constexpr int32_t NEWS_TEXT_DRUG_SUSPENSION_SUBJECT = 665;
constexpr int32_t NEWS_TEXT_DRUG_SUSPENSION_BODY = 664;
// Season, awards and championship.
constexpr int32_t NEWS_TEXT_BATTING_TITLE_SUBJECT = 418;
// Most awards of the season pass person, team, league and sub-league, as the weekly and monthly
// ones do. The exceptions are the batting triple crown body, the defense award, the Hall of Fame
// and the championship.
constexpr int32_t NEWS_TEXT_BATTING_TITLE_BODY = 419;
constexpr int32_t NEWS_TEXT_HITTING_400_SUBJECT = 422;
// Takes the same objects as the batting title, so a batter who earns both messages needs his slots
// filled only once.
constexpr int32_t NEWS_TEXT_HITTING_400_BODY = 423;
constexpr int32_t NEWS_TEXT_BATTING_TRIPLE_CROWN_SUBJECT = 421;
// The only player award body with a fifth object, a string in slot 4. The subject does without it,
// and so do both texts of the pitching triple crown.
constexpr int32_t NEWS_TEXT_BATTING_TRIPLE_CROWN_BODY = 420;
constexpr int32_t NEWS_TEXT_PITCHING_TRIPLE_CROWN_SUBJECT = 437;
constexpr int32_t NEWS_TEXT_PITCHING_TRIPLE_CROWN_BODY = 436;
// Hitters have one pair of texts, whereas pitchers have a starter and a reliever pair. Only the
// pitcher award needs to look at the role.
constexpr int32_t NEWS_TEXT_HITTER_AWARD_SUBJECT = 47;
constexpr int32_t NEWS_TEXT_HITTER_AWARD_BODY = 46;
constexpr int32_t NEWS_TEXT_PITCHER_AWARD_STARTER_SUBJECT = 49;
constexpr int32_t NEWS_TEXT_PITCHER_AWARD_STARTER_BODY = 48;
// Up to the rookie starter the season awards keep the body one below the subject: 50 and 51 here,
// 54 and 55 there.
constexpr int32_t NEWS_TEXT_PITCHER_AWARD_RELIEVER_SUBJECT = 51;
constexpr int32_t NEWS_TEXT_PITCHER_AWARD_RELIEVER_BODY = 50;
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_BATTER_SUBJECT = 53;
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_BATTER_BODY = 52;
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_STARTER_SUBJECT = 55;
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_STARTER_BODY = 54;
// Breaks the pattern of the pairs before it: the subject is 56 and the body 57. Taking one off the
// subject, as would work for the starter, gives 55, the starter's subject.
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_RELIEVER_SUBJECT = 56;
constexpr int32_t NEWS_TEXT_ROOKIE_AWARD_RELIEVER_BODY = 57;
// Begins with a string and has neither person nor team, so league and sub-league move up to slots
// 1 and 2. Objects filled for another award do not fit.
constexpr int32_t NEWS_TEXT_DEFENSE_AWARD_SUBJECT = 61;
constexpr int32_t NEWS_TEXT_DEFENSE_AWARD_BODY = 60;
constexpr int32_t NEWS_TEXT_HALL_OF_FAME_SUBJECT = 424;
// Three bodies share one Hall of Fame subject, 424. The bodies carry the STATISTICS flag and the
// subject does not, so career figures belong in the body.
constexpr int32_t NEWS_TEXT_HALL_OF_FAME_BATTER = 425;
// The reliever comes before the starter here (426, 427), while the award ids have the starter
// first. An offset by role cannot be carried over from one to the other.
constexpr int32_t NEWS_TEXT_HALL_OF_FAME_RELIEVER = 426;
constexpr int32_t NEWS_TEXT_HALL_OF_FAME_STARTER = 427;
// Two teams open the row and no person appears. The game is in slot 2, the league in slot 3 and a
// string in slot 4, for subject and body alike.
constexpr int32_t NEWS_TEXT_CHAMPIONSHIP_SUBJECT = 438;
constexpr int32_t NEWS_TEXT_CHAMPIONSHIP_BODY = 439;
constexpr int32_t NEWS_TEXT_PERSON_AWARD_SUBJECT = 59;
// Has the same slots as the player awards, and the lower id of its pair, with the subject at 59.
constexpr int32_t NEWS_TEXT_PERSON_AWARD_BODY = 58;

// One category a line.
// clang-format off
constexpr TEXT_CATEGORY_USE NEWS_TEXT_CATEGORIES[] = {
    {NEWS_TEXT_SUMMARY_SEASON_BATTER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON, text_slot::TEAM, text_slot::SUBLEAGUE}, text_slot::optional(3) | text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_SEASON_STARTER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON, text_slot::TEAM, text_slot::SUBLEAGUE}, text_slot::optional(3) | text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_SEASON_RELIEVER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON, text_slot::TEAM, text_slot::SUBLEAGUE}, text_slot::optional(3) | text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_SEASON_CLOSER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON, text_slot::TEAM, text_slot::SUBLEAGUE}, text_slot::optional(3) | text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_CAREER_BATTER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_CAREER_CLOSER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_CAREER_STARTER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::STATISTICS},
    {NEWS_TEXT_SUMMARY_CAREER_RELIEVER, "player summaries", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_NO_HITTER_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_NO_HITTER_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_PERFECT_GAME_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_PERFECT_GAME_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_SHUTOUT_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_SHUTOUT_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_STRIKEOUTS_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_STRIKEOUTS_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_THREE_HOME_RUNS_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_THREE_HOME_RUNS_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_HOME_RUNS_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_HOME_RUNS_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_CYCLE_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_CYCLE_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_BIG_HITTING_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_BIG_HITTING_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_STOLEN_BASES_SUBJECT, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_FEAT_STOLEN_BASES_BODY, "game feats", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME}, text_slot::STATISTICS},
    {NEWS_TEXT_STREAK_ENDED_SUBJECT, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_STREAK_ENDED_BODY, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_STREAK_EXTENDED_SUBJECT, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_STREAK_EXTENDED_BODY, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::STRING}, text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_HITS_SUBJECT, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_HITS_BODY, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_HOME_RUNS_SUBJECT, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_HOME_RUNS_BODY, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_WINS_SUBJECT, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::ONE_LINE | text_slot::STATISTICS},
    {NEWS_TEXT_MILESTONE_WINS_BODY, "streaks and milestones", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::STATISTICS},
    {NEWS_TEXT_PLAYER_OF_WEEK_BATTER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PLAYER_OF_WEEK_BATTER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PLAYER_OF_WEEK_PITCHER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_PITCHER_OF_MONTH_STARTER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PITCHER_OF_MONTH_STARTER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PITCHER_OF_MONTH_RELIEVER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_BATTER_OF_MONTH_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_BATTER_OF_MONTH_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_ROOKIE_OF_MONTH_BATTER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_SUBJECT, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_ROOKIE_OF_MONTH_PITCHER_BODY, "weekly and monthly awards", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_EVENT_SUBJECT, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_EVENT_INAUGURAL_DRAFT, "league calendar events", {text_slot::LEAGUE, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_EVENT_FIRST_YEAR_DRAFT, "league calendar events", {text_slot::LEAGUE, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_EVENT_DRAFT_POOL, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_RULE_5_DRAFT, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_TRADE_DEADLINE, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_EXPANSION_PROTECTION, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_EXPANSION_DRAFT, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_ARBITRATION, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_ROSTER_EXPANSION, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_PRESEASON, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_SPRING_TRAINING, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_OPENING_DAY, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_SEASON_ENDS, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_PLAYOFFS_BEGIN, "league calendar events", {text_slot::LEAGUE, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_EVENT_OFFSEASON, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_FREE_AGENTS, "league calendar events", {text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_EVENT_WINTER_MEETINGS_BEGIN, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_WINTER_MEETINGS_END, "league calendar events", {text_slot::LEAGUE}},
    {NEWS_TEXT_EVENT_ALL_STAR_ROSTERS, "league calendar events", {text_slot::LEAGUE, text_slot::STRING, text_slot::STRING, text_slot::TEAM, text_slot::TEAM}},
    {NEWS_TEXT_CONTRACT_OFFER_EXTENSION_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_CONTRACT_OFFER_EXTENSION_BODY, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_CONTRACT_OFFER_NEW_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_CONTRACT_OFFER_NEW_BODY, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_CONTRACT_SIGNED_EXTENSION_BODY, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_CONTRACT_SIGNED_NEW_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_CONTRACT_SIGNED_NEW_BODY, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_OFFER_ANSWER_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_OFFER_ANSWER_ACCEPTABLE, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_WANTS_MORE, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_REFUSED, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_DECLINED, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_NO_TRADE_CLAUSE, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_ANSWER_BROKEN_OFF, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_OFFER_SUPERSEDED, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_SIGNING_THANKS_SUBJECT, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}, text_slot::ONE_LINE},
    {NEWS_TEXT_SIGNING_THANKS, "contract negotiations", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::OFFER}},
    {NEWS_TEXT_GM_FIRED_SUBJECT, "staff firings", {text_slot::TEAM, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_GM_FIRED_BODY, "staff firings", {text_slot::TEAM, text_slot::PERSON}},
    {NEWS_TEXT_MANAGER_FIRED_SUBJECT, "staff firings", {text_slot::TEAM, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_MANAGER_FIRED_BODY, "staff firings", {text_slot::TEAM, text_slot::PERSON}},
    {NEWS_TEXT_LETTER_LOSING_TEAM, "player letters and mood news", {text_slot::TEAM, text_slot::PERSON, text_slot::PERSON}},
    {NEWS_TEXT_LETTER_TRADE_DEMAND, "player letters and mood news", {text_slot::TEAM, text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_LETTER_ROLE_COMPLAINT, "player letters and mood news", {text_slot::TEAM, text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_LETTER_CONTRACT_YEAR, "player letters and mood news", {text_slot::TEAM, text_slot::PERSON, text_slot::PERSON}},
    {NEWS_TEXT_LETTER_VETERAN, "player letters and mood news", {text_slot::TEAM, text_slot::PERSON, text_slot::PERSON}},
    {NEWS_TEXT_VETERAN_NEWS_SUBJECT, "player letters and mood news", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_VETERAN_NEWS_BODY, "player letters and mood news", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE}},
    {NEWS_TEXT_TRADE_DEMAND_SUBJECT, "player letters and mood news", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_TRADE_DEMAND_BODY, "player letters and mood news", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE}},
    {NEWS_TEXT_JOB_OFFER, "manager career", {text_slot::TEAM, text_slot::PERSON, text_slot::LEAGUE}},
    {NEWS_TEXT_MINOR_LEAGUE_JOB_OFFER, "manager career", {text_slot::TEAM, text_slot::TEAM, text_slot::PERSON, text_slot::LEAGUE}},
    {NEWS_TEXT_MANAGER_APPOINTED_SUBJECT, "manager career", {text_slot::TEAM, text_slot::PERSON, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::optional(2) | text_slot::optional(3) | text_slot::ONE_LINE},
    {NEWS_TEXT_MANAGER_APPOINTED_BODY, "manager career", {text_slot::TEAM, text_slot::PERSON, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::optional(2) | text_slot::optional(3)},
    {NEWS_TEXT_MANAGER_CAREER_FIRED_SUBJECT, "manager career", {text_slot::TEAM, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_MANAGER_CAREER_FIRED_BODY, "manager career", {text_slot::TEAM, text_slot::PERSON}},
    {NEWS_TEXT_TEAM_REPORT_SUBJECT, "staff scouting reports", {text_slot::TEAM, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_TEAM_REPORT_BODY, "staff scouting reports", {text_slot::TEAM, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_LEAGUE_REPORT_SUBJECT, "staff scouting reports", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_LEAGUE_REPORT_BODY, "staff scouting reports", {text_slot::LEAGUE, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_DRAFT_POOL_REPORT_SUBJECT, "staff scouting reports", {text_slot::LEAGUE, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_DRAFT_POOL_REPORT_BODY, "staff scouting reports", {text_slot::LEAGUE, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_PLAYER_SCOUTED_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_PLAYER_SCOUTED_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_DISCOVERY_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_DISCOVERY_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_RATINGS_BATTER_UPDATE_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_RATINGS_BATTER_UPDATE_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_RATINGS_BATTER_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_RATINGS_BATTER_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_RATINGS_PITCHER_UPDATE_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_RATINGS_PITCHER_UPDATE_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_RATINGS_PITCHER_SUBJECT, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_RATINGS_PITCHER_BODY, "single-player scout reports", {text_slot::PERSON, text_slot::PERSON, text_slot::STRING}},
    {NEWS_TEXT_NEXT_OPPONENT_SUBJECT, "next-opponent report", {text_slot::PERSON, text_slot::TEAM, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_TRADE_SUBJECT, "trades", {text_slot::TEAM, text_slot::TEAM, text_slot::LEAGUE, text_slot::PERSON, text_slot::PERSON}, text_slot::optional(3) | text_slot::optional(4) | text_slot::ONE_LINE},
    {NEWS_TEXT_TRADE_BODY, "trades", {text_slot::TEAM, text_slot::TEAM, text_slot::LEAGUE, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_STAR_TRADE_SUBJECT, "trades", {text_slot::TEAM, text_slot::TEAM, text_slot::LEAGUE, text_slot::PERSON, text_slot::PERSON}, text_slot::ONE_LINE},
    {NEWS_TEXT_STAR_TRADE_BODY, "trades", {text_slot::TEAM, text_slot::TEAM, text_slot::LEAGUE, text_slot::STRING, text_slot::STRING}},
    {NEWS_TEXT_INJURY_IN_GAME_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_INJURY_IN_GAME_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}},
    {NEWS_TEXT_INJURY_DAY_TO_DAY_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_INJURY_DAY_TO_DAY_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}},
    {NEWS_TEXT_INJURY_CAREER_ENDING_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_INJURY_CAREER_ENDING_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE}},
    {NEWS_TEXT_ILLNESS_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM}, text_slot::ONE_LINE},
    {NEWS_TEXT_ILLNESS_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM}},
    {NEWS_TEXT_INJURY_AWAY_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_INJURY_AWAY_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::STRING}},
    {NEWS_TEXT_BRAWL_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_BRAWL_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING}},
    {NEWS_TEXT_STRIKE_CALL_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}, text_slot::ONE_LINE},
    {NEWS_TEXT_STRIKE_CALL_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::TEAM, text_slot::STRING, text_slot::GAME}},
    {NEWS_TEXT_DRUG_SUSPENSION_SUBJECT, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_DRUG_SUSPENSION_BODY, "injuries and suspensions", {text_slot::PERSON, text_slot::TEAM, text_slot::STRING}},
    {NEWS_TEXT_BATTING_TITLE_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_BATTING_TITLE_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_HITTING_400_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_HITTING_400_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_BATTING_TRIPLE_CROWN_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_BATTING_TRIPLE_CROWN_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE, text_slot::STRING}},
    {NEWS_TEXT_PITCHING_TRIPLE_CROWN_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PITCHING_TRIPLE_CROWN_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_HITTER_AWARD_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_HITTER_AWARD_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_PITCHER_AWARD_STARTER_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PITCHER_AWARD_STARTER_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_PITCHER_AWARD_RELIEVER_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PITCHER_AWARD_RELIEVER_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_ROOKIE_AWARD_BATTER_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_ROOKIE_AWARD_BATTER_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_ROOKIE_AWARD_STARTER_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_ROOKIE_AWARD_STARTER_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_ROOKIE_AWARD_RELIEVER_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_ROOKIE_AWARD_RELIEVER_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_DEFENSE_AWARD_SUBJECT, "season, awards and championship", {text_slot::STRING, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_DEFENSE_AWARD_BODY, "season, awards and championship", {text_slot::STRING, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
    {NEWS_TEXT_HALL_OF_FAME_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::LEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_HALL_OF_FAME_BATTER, "season, awards and championship", {text_slot::PERSON, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_HALL_OF_FAME_RELIEVER, "season, awards and championship", {text_slot::PERSON, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_HALL_OF_FAME_STARTER, "season, awards and championship", {text_slot::PERSON, text_slot::LEAGUE}, text_slot::STATISTICS},
    {NEWS_TEXT_CHAMPIONSHIP_SUBJECT, "season, awards and championship", {text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE, text_slot::STRING}, text_slot::ONE_LINE},
    {NEWS_TEXT_CHAMPIONSHIP_BODY, "season, awards and championship", {text_slot::TEAM, text_slot::TEAM, text_slot::GAME, text_slot::LEAGUE, text_slot::STRING}},
    {NEWS_TEXT_PERSON_AWARD_SUBJECT, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}, text_slot::ONE_LINE},
    {NEWS_TEXT_PERSON_AWARD_BODY, "season, awards and championship", {text_slot::PERSON, text_slot::TEAM, text_slot::LEAGUE, text_slot::SUBLEAGUE}},
};
// clang-format on
