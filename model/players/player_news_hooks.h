#pragma once
// The mails and notices that a player's contract talks, injuries and moods send.
// Composing them is the news and mail code's work, which lives above the model; it
// installs its hooks at start-up. Until then (and in tests without a recording fake)
// nothing is sent.
#include <cstdint>

class CONTRACT_OFFER;
class GAME;
class HUMAN_MANAGER;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;

// What a notice to the current manager is about; his own settings (vacation, when to
// leave auto-play) decide whether it interrupts him.
enum PLAYER_NOTICE_KIND : int32_t
{
    PLAYER_NOTICE_OFF_DL_ELIGIBLE = 0,
    PLAYER_NOTICE_INJURY = 1,        // amount: days out (career-ending: 500)
    PLAYER_NOTICE_DTD_INJURY = 2,    // amount: the day-to-day effect in percent
};

class PLAYER_NEWS_HOOKS
{
  public:
    virtual ~PLAYER_NEWS_HOOKS() = default;
    // The player's answer to a club's offer.
    virtual void post_offer_reply_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer);
    // The club's accepted offer has been beaten by another one.
    virtual void post_outbid_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* beaten, CONTRACT_OFFER* winner);
    // The player the club made offers to has signed with `signer` (the hook mails only a
    // club run by a person).
    virtual void post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER* player);
    virtual void post_signing_thanks_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer);
    // A signing or offer worth a mail to the club's manager; flag 1 is the player's
    // comment on a submitted offer.
    virtual void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const PLAYER_CONTRACT* contract,
                                       int32_t flag);
    virtual void post_injury_message(PLAYER* player, TEAM* team, bool illness, const char* description);
    // The suspension news, mail and the player's history line.
    virtual void post_drug_suspension_news(PLAYER* player, TEAM* team);
    virtual void send_trade_demand_message(PLAYER* player, HUMAN_MANAGER* manager);
    // A notice for the current manager about one of his players (his club or a club he
    // runs); the text is ready to show.
    virtual void post_manager_notice(PLAYER* player, int32_t kind, int32_t amount, const char* text);

    // --- suspensions after an ejection in a game (the game engine's plate events) ---
    // League mail about a batter suspended for arguing a strike call (his club given);
    // his games are his games_suspended.
    virtual void post_arguing_suspension_mail(PLAYER* batter, TEAM* team);
    // League mail about a batter and a pitcher suspended after a brawl, naming both clubs.
    virtual void post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher,
                                            TEAM* fielding_team);
    // The mail to the human manager of the player's club; the text is ready.
    virtual void post_suspension_mail(PLAYER* player, TEAM* team, const char* text);

    // --- the same news told with the game it happened in: the opposing club and the
    // game are the news texts' context. By default they forward to the calls above. ---
    virtual void post_game_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
    virtual void post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team, GAME* game);
};

// The installed hooks (never null).
PLAYER_NEWS_HOOKS& player_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
PLAYER_NEWS_HOOKS* install_player_news_hooks(PLAYER_NEWS_HOOKS* hooks);
