// The letters, notices, reports and news of one seeded year of a fictional 30-club league
// (two sub-leagues of three divisions of five, two clubs run by managers who leave every
// decision to the computer), played through the day step with every routine: the
// routines' calls to the news hooks (clubs, trades, players, contracts, the league, the
// staff and the computer general manager) are recorded with the day they were made, then
// replayed into the composers the way start-up's hooks hand them over, on their day, each
// message composed and posted into the game's message store. The games' own feat and
// streak news is written while the year is played (it reads the finished game) and is not
// replayed. Times are the replaying thread's processor time, so a busy machine does not
// stretch them. Reports messages per second and the text engine's share (the same replay
// without a text engine, whose requests then cost nothing, against the full one). The
// year itself is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_new_world.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/opponent_report.h"
#include "season/news/report_and_award_composers.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"
namespace
{
using CALL = std::function<void()>;
// Values of league_state that the day loop watches for. A year counts as over at the first change
// into 2 after a 4 has been seen.
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;

// One hook call put off until later: a closure holding its arguments, and the date that has to be
// in place when it runs.
struct RECORDED_CALL
{
    // Copied from the world when the call is recorded. A replay writes it back into
    // db->world->date before running the closure, so date-dependent texts come out as on that day.
    CALENDAR_DATE day;
    // Run many times over, not once: one pass of the benchmark makes 1 warm-up, 5 timed, 30 paired
    // and 1 breakdown replay, 37 in all. A closure must therefore leave its own captures fit for
    // the next run.
    CALL call;
    // A bare pointer is enough because __builtin_FUNCTION() yields a string with static lifetime.
    const char* hook; // the recording hook's name, for the breakdown
};

// The one list that the recorders fill and the replays walk, in the order the calls were made. It
// is a function-local static, so it exists from the first use on.
std::vector<RECORDED_CALL>& recorded()
{
    static std::vector<RECORDED_CALL> calls;
    return calls;
}

// The default argument is evaluated where record is called, so it names the hook method without
// the caller passing anything. If a shared helper called record for several hooks, they would all
// carry the helper's name and merge into one row of the breakdown. Needs an open game, since it
// reads the world's date.
void record(CALL call, const char* hook = __builtin_FUNCTION())
{
    recorded().push_back({db->world->date, std::move(call), hook});
}

// The composers start-up installs; the replay hands each call to them.
TEAM_LETTER_COMPOSERS team_letters;
// These objects have static storage, so the [=] closures below do not copy them. Each replayed
// call goes to the same object, and anything a composer remembers carries over from one replay to
// the next.
TRADE_LETTER_COMPOSERS trade_letters;
PLAYER_LETTER_COMPOSERS player_letters;
CONTRACT_LETTER_COMPOSERS contract_letters;
TRANSACTION_LETTER_COMPOSERS transaction_letters;
LEAGUE_NEWS_COMPOSERS league_composers;
STAFF_NEWS_COMPOSERS staff_composers;

// Objects a routine may drop or reuse after the call are copied into the recording.
template <class T> std::shared_ptr<T> keep(const T* object)
{
    // Copies with T's copy constructor, so pointers inside the object still point to the same
    // things, and a derived object passed as its base would lose its own part. Null stays null.
    // The pointer is shared because std::function needs a copyable closure, which a unique_ptr
    // capture would prevent.
    return object != nullptr ? std::make_shared<T>(*object) : nullptr;
}

// Turns a caller's buffer into an owned string. Null becomes the empty string, so on replay the
// composer is given "" where the routine passed null.
std::string keep_text(const char* text)
{
    return text != nullptr ? text : "";
}

// Clubs, players and managers are captured as plain pointers and must outlive the replays. The
// composers so read them as they stand when the replay runs, after the whole year, and not as they
// were on the recorded day. What has to keep its value from that day is copied before record is
// called.
class RECORDING_TEAM_HOOKS final : public TEAM_NEWS_HOOKS
{
  public:
    void send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        record([=] { team_letters.send_waiver_claim_message(owner, claimer, player); });
    }
    void send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player) override
    {
        record([=] { team_letters.send_waiver_claim_invalid_message(displaced, player); });
    }
    void send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity, bool leaving,
                                   int32_t extension_flag) override
    {
        // Plain values such as popularity and the flags are copied into the closure by [=], so
        // these do stay as they were on the day.
        record(
            [=]
            { team_letters.send_fan_reaction_message(team, player, popularity, leaving, extension_flag); });
    }
    void send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer, PLAYER* player) override
    {
        record([=] { team_letters.send_waiver_claim_revoked_message(organization, claimer, player); });
    }
    void send_compensation_pick_lost_message(TEAM* signer, TEAM* previous, PLAYER* player,
                                             int32_t round) override
    {
        record([=] { team_letters.send_compensation_pick_lost_message(signer, previous, player, round); });
    }
    void send_compensation_pick_received_message(TEAM* previous, TEAM* signer, PLAYER* player,
                                                 int32_t round) override
    {
        record([=]
               { team_letters.send_compensation_pick_received_message(previous, signer, player, round); });
    }
    void send_waiver_player_lost_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        record([=] { team_letters.send_waiver_player_lost_message(owner, claimer, player); });
    }
    void send_waiver_claim_executed_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        record([=] { team_letters.send_waiver_claim_executed_message(owner, claimer, player); });
    }
    void post_market_size_message(TEAM* team, bool rising) override
    {
        record([=] { team_letters.post_market_size_message(team, rising); });
    }
    void post_fan_loyalty_message(TEAM* team, bool rising) override
    {
        record([=] { team_letters.post_fan_loyalty_message(team, rising); });
    }
    void post_budget_message(TEAM* team) override
    {
        record([=] { team_letters.post_budget_message(team); });
    }
    void post_promotion_message(HUMAN_MANAGER* manager, TEAM* new_club) override
    {
        record([=] { team_letters.post_promotion_message(manager, new_club); });
    }
    void post_personnel_leaving_message(TEAM* club, const char* departures) override
    {
        // Copied at once, as the caller's buffer need not outlive the call. c_str() is taken
        // inside the closure, where it points into the closure's own string. Taken out here, it
        // would be captured as a pointer into a local that is gone when the method returns.
        const std::string text = keep_text(departures);
        record([=] { team_letters.post_personnel_leaving_message(club, text.c_str()); });
    }
    void post_championship_message(LEAGUE* league, PLAYOFF_FIXTURE* series) override
    {
        // The series is copied because the league's fixtures may change after the call. The
        // closure shares ownership of the copy, which lives as long as the recorded list holds the
        // call.
        auto copy = keep(series);
        record([=] { team_letters.post_championship_message(league, copy.get()); });
    }
};

// Trades are kept by value for every hook that takes one, while clubs and players stay pointers.
// The copy is made before record, so it holds the trade as it was when the routine reported it.
class RECORDING_TRADE_HOOKS final : public TRADE_NEWS_HOOKS
{
  public:
    void post_trade_news(TRADE* trade, const char* side0_gives, const char* side1_gives) override
    {
        auto copy = keep(trade);
        const std::string gives0 = keep_text(side0_gives);
        const std::string gives1 = keep_text(side1_gives);
        record([=] { trade_letters.post_trade_news(copy.get(), gives0.c_str(), gives1.c_str()); });
    }
    void send_trade_proposal(TRADE* trade) override
    {
        auto copy = keep(trade);
        record([=] { trade_letters.send_trade_proposal(copy.get()); });
    }
    void send_trade_answer(TRADE* trade, bool accepted) override
    {
        auto copy = keep(trade);
        record([=] { trade_letters.send_trade_answer(copy.get(), accepted); });
    }
    void send_waiver_trade_result(TRADE* trade, bool completed) override
    {
        auto copy = keep(trade);
        record([=] { trade_letters.send_waiver_trade_result(copy.get(), completed); });
    }
    void send_rule5_loss(TEAM* parent, TEAM* drafter, PLAYER* player) override
    {
        record([=] { trade_letters.send_rule5_loss(parent, drafter, player); });
    }
    void send_player_mood_message(TEAM* team, PLAYER* player, int32_t kind) override
    {
        record([=] { trade_letters.send_player_mood_message(team, player, kind); });
    }
};

class RECORDING_PLAYER_HOOKS final : public PLAYER_NEWS_HOOKS
{
  public:
    // An offer is copied like a trade, so the reply is composed from the terms that were on the
    // table that day even if the offer is later changed or dropped.
    void post_offer_reply_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override
    {
        auto copy = keep(offer);
        record([=] { player_letters.post_offer_reply_message(team, league, copy.get()); });
    }
    void post_outbid_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* beaten,
                             CONTRACT_OFFER* winner) override
    {
        // Two independent copies, one for each side of the comparison. If either offer is null,
        // the composer is given null in its place again.
        auto old_offer = keep(beaten);
        auto new_offer = keep(winner);
        record([=] { player_letters.post_outbid_message(team, league, old_offer.get(), new_offer.get()); });
    }
    void post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER* player) override
    {
        record([=] { player_letters.post_signed_elsewhere_message(team, signer, player); });
    }
    void post_signing_thanks_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override
    {
        auto copy = keep(offer);
        record([=] { player_letters.post_signing_thanks_message(team, league, copy.get()); });
    }
    // The cast comes before the copy because keep copies the static type: through a
    // PLAYER_CONTRACT pointer the copy would lack the offer's own fields. The cast is unchecked,
    // so a new caller that passes a plain contract would break the condition stated below.
    void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const PLAYER_CONTRACT* contract,
                               int32_t flag) override
    {
        // Every caller passes an offer.
        auto copy = keep(static_cast<const CONTRACT_OFFER*>(contract));
        record([=] { player_letters.post_contract_message(player, team, league, copy.get(), flag); });
    }
    void post_injury_message(PLAYER* player, TEAM* team, bool illness, const char* description) override
    {
        const std::string how = keep_text(description);
        record([=] { player_letters.post_injury_message(player, team, illness, how.c_str()); });
    }
    void post_game_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME*) override
    {
        // The game is gone by the replay; the injury texts read the clubs.
        record([=] { player_letters.post_game_injury_message(player, team, opponent, nullptr); });
    }
    void post_drug_suspension_news(PLAYER* player, TEAM* team) override
    {
        record([=] { player_letters.post_drug_suspension_news(player, team); });
    }
    void send_trade_demand_message(PLAYER* player, HUMAN_MANAGER* manager) override
    {
        record([=] { player_letters.send_trade_demand_message(player, manager); });
    }
    void post_arguing_suspension_mail(PLAYER* batter, TEAM* team) override
    {
        record([=] { player_letters.post_arguing_suspension_mail(batter, team); });
    }
    // As with the game injury above, the game is left unnamed and the composer receives null, so
    // its text has to be built from the batter and the two clubs.
    void post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team, GAME*) override
    {
        record(
            [=]
            { player_letters.post_arguing_suspension_news(batter, batting_team, fielding_team, nullptr); });
    }
    void post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher,
                                    TEAM* fielding_team) override
    {
        record([=]
               { player_letters.post_brawl_suspension_mail(batter, batting_team, pitcher, fielding_team); });
    }
    void post_suspension_mail(PLAYER* player, TEAM* team, const char* text) override
    {
        const std::string notice = keep_text(text);
        record([=] { player_letters.post_suspension_mail(player, team, notice.c_str()); });
    }
};

class RECORDING_CONTRACT_HOOKS final : public CONTRACT_NEWS_HOOKS
{
  public:
    void post_arbitration_decision_message(PLAYER* player, TEAM* team) override
    {
        record([=] { contract_letters.post_arbitration_decision_message(player, team); });
    }
};

// The computer general manager runs as ever; only its letter is recorded, with the two
// logs it reports (the letter empties them, as it does here).
class RECORDING_GM_HOOKS final : public TEAM_GM_HOOKS
{
  public:
    // The other general manager hooks are not overridden, so they keep the base class's behaviour
    // and the year's decisions are still made.
    void post_player_transaction_news(TEAM* affiliate) override
    {
        // Without a club there are no logs to copy, so nothing is recorded.
        if (affiliate == nullptr)
            return;
        // Both logs are copied before they are cleared. They are kept as std::string, so the
        // closure does not depend on the club's own text buffers.
        const std::string received = affiliate->players_received_text.c_str();
        const std::string lost = affiliate->players_lost_text.c_str();
        // Emptied while the year is played, since the letter that would do it is put off.
        // Otherwise the next letter for this club would list the same moves again.
        affiliate->players_received_text.clear();
        affiliate->players_lost_text.clear();
        record(
            [=]
            {
                // The logs go back into the club before each run because the letter reads them
                // from there and empties them. Without this the first replay would use them up and
                // the later ones would compose from empty logs.
                affiliate->players_received_text.assign(received.c_str());
                affiliate->players_lost_text.assign(lost.c_str());
                transaction_letters.post_player_transaction_news(affiliate);
            });
    }
};

// The league's hooks; the career sentence a routine asks for is answered at once.
class RECORDING_LEAGUE_HOOKS final : public LEAGUE_NEWS_COMPOSERS
{
  public:
    // The class derives from the composers, so a hook it does not override runs the real composer
    // during the year and leaves no recorded call. The overrides hand their work to the separate
    // league_composers object. Calling this object from the closure would record again, adding to
    // the list while a replay walks it.
    void post_league_event_message(int32_t event_type, LEAGUE* league) override
    {
        record([=] { league_composers.post_league_event_message(event_type, league); });
    }
    void post_top_prospects_message(LEAGUE* league) override
    {
        record([=] { league_composers.post_top_prospects_message(league); });
    }
    void post_hall_of_fame_message(LEAGUE* league, PLAYER* player) override
    {
        record([=] { league_composers.post_hall_of_fame_message(league, player); });
    }
    void post_staff_retirement_message(TEAM* team, COACH* coach) override
    {
        record([=] { league_composers.post_staff_retirement_message(team, coach); });
    }
    void post_award_message(int32_t award_type, PLAYER* player, TEAM* team, LEAGUE* league,
                            int32_t sub_league) override
    {
        record([=] { league_composers.post_award_message(award_type, player, team, league, sub_league); });
    }
    void post_defense_awards_message(LEAGUE* league, int32_t sub_league, const char* text) override
    {
        // The winners' list is kept as text because nothing else passed here holds it; the league
        // and sub-league alone would not bring it back.
        const std::string winners = keep_text(text);
        record([=] { league_composers.post_defense_awards_message(league, sub_league, winners.c_str()); });
    }
    void post_season_leader_message(int32_t what, PLAYER* player, TEAM* team, LEAGUE* league,
                                    int32_t sub_league) override
    {
        record([=] { league_composers.post_season_leader_message(what, player, team, league, sub_league); });
    }
    void send_option_year_mail(TEAM* team, PLAYER* player, int32_t what) override
    {
        record([=] { league_composers.send_option_year_mail(team, player, what); });
    }
    void post_owner_expectation_message(TEAM* team) override
    {
        record([=] { league_composers.post_owner_expectation_message(team); });
    }
    void post_retirements_message(TEAM* team, const char* text) override
    {
        const std::string list = keep_text(text);
        record([=] { league_composers.post_retirements_message(team, list.c_str()); });
    }
};

// The staff's hooks; the draft pool services stay the installed ones. The opponent
// report finds the series that starts on its day, which the replay sets.
class RECORDING_STAFF_HOOKS final : public STAFF_NEWS_COMPOSERS
{
  public:
    // Built like the league's recorder: overrides record, and the rest is inherited from the
    // composers.
    void post_offer_reaction_message(TEAM* club, COACH* coach, int32_t reaction) override
    {
        record([=] { staff_composers.post_offer_reaction_message(club, coach, reaction); });
    }
    void post_opponent_scouting_message(TEAM* club, COACH* coach) override
    {
        record([=] { staff_composers.post_opponent_scouting_message(club, coach); });
    }
    void post_player_scouting_message(PLAYER* player, COACH* coach, SCOUTING_REPORT* report) override
    {
        // The report is copied with its contents of that day, while the player and the coach are
        // read live at the replay.
        auto copy = keep(report);
        record([=] { staff_composers.post_player_scouting_message(player, coach, copy.get()); });
    }
    void post_team_scouting_message(TEAM* club, COACH* coach) override
    {
        record([=] { staff_composers.post_team_scouting_message(club, coach); });
    }
    void post_organization_scouting_message(TEAM* club, COACH* coach) override
    {
        record([=] { staff_composers.post_organization_scouting_message(club, coach); });
    }
    void post_league_scouting_message(LEAGUE* league, COACH* coach) override
    {
        record([=] { staff_composers.post_league_scouting_message(league, coach); });
    }
    void post_draft_pool_scouting_message(LEAGUE* league, COACH* coach) override
    {
        record([=] { staff_composers.post_draft_pool_scouting_message(league, coach); });
    }
    void post_scout_discovery_message(PLAYER* player, COACH* coach, NATION* nation,
                                      SCOUTING_REPORT* report) override
    {
        // The nation is kept as a pointer like the clubs, and the report by value as above.
        auto copy = keep(report);
        record([=] { staff_composers.post_scout_discovery_message(player, coach, nation, copy.get()); });
    }
    void post_staff_fired_message(TEAM* club, COACH* coach, bool general_manager) override
    {
        record([=] { staff_composers.post_staff_fired_message(club, coach, general_manager); });
    }
    void post_manager_fired_message(TEAM* club, HUMAN_MANAGER* manager) override
    {
        record([=] { staff_composers.post_manager_fired_message(club, manager); });
    }
    void post_new_manager_message(TEAM* club, HUMAN_MANAGER* manager, int32_t league_id,
                                  int32_t sub_league_id) override
    {
        record([=] { staff_composers.post_new_manager_message(club, manager, league_id, sub_league_id); });
    }
};

// Set when the year has been played to the end and the recorders are out. If the benchmark
// function is entered again, it reuses the same world and the same calls.
bool year_played = false;
std::string text_folder_error;

// The 30-club league, made and played for one year with the hooks recording.
bool play_recorded_year()
{
    if (year_played)
        return true;
    bench_new_world::prepare_folders("news_season_bench");
    // Seeded before the league is made, so that both its creation and its year draw from the same
    // sequence on every run.
    seed_random_generator(bench_new_world::world_seed());
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    // Fills the shape table: 2 sub-leagues x 3 divisions x 5 clubs = 30.
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            shape.team_count[s][d] = 5;
    }
    // The league is built in db_new. Once make_playable has succeeded, the code works on db.
    create_blank_game();
    if (db_new == nullptr)
        return false;
    const int32_t top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    std::string error;
    // A league id of 0 means no league was made, and the || then skips make_playable.
    if (top == 0 || !new_world_runner::make_playable(&error))
    {
        std::fprintf(stderr, "news season bench: %s\n", error.c_str());
        return false;
    }
    int32_t handed = 0;
    // Club ids start at 1, so the loop runs up to and including the count. It skips deleted clubs
    // and those of other leagues, and stops once two clubs have a manager.
    for (int32_t t = 1; t <= db->teams.count && handed < 2; ++t)
        if (TEAM* club = db->get_team(t); club != nullptr && !club->deleted && club->league_id == top)
        {
            auto* manager = new HUMAN_MANAGER();
            // Both sets of switches are filled, the usual ones and those for a vacation, so a
            // routine finds the computer in charge whichever set it reads.
            for (uint8_t& control : manager->computer_control)
                control = 1;
            for (uint8_t& control : manager->vacation_computer_control)
                control = 1;
            // Added to the database before he is assigned to a club and before his id is copied
            // into the club below. Nothing here deletes him.
            db->add_human_manager(manager);
            manager->assign_to_team(club->team_id, 0, club->league_id);
            // Away on vacation: the drafts and lists do not wait for him.
            manager->on_vacation = 1;
            // Overwritten on the second turn, so the second of the two managers stays the current
            // one.
            db->current_manager = manager;
            club->human_team = 1;
            club->human_id = manager->id;
            ++handed;
        }
    // Static because the install functions are given their addresses: the objects must still exist
    // after this function returns, also when it returns early on a failed day.
    static RECORDING_TEAM_HOOKS team_hooks;
    static RECORDING_TRADE_HOOKS trade_hooks;
    static RECORDING_PLAYER_HOOKS player_hooks;
    static RECORDING_CONTRACT_HOOKS contract_hooks;
    static RECORDING_GM_HOOKS gm_hooks;
    static RECORDING_LEAGUE_HOOKS league_hooks;
    static RECORDING_STAFF_HOOKS staff_hooks;
    // Start-up's set first (the scouting report's texts among them), then the recorders.
    install_game_news_composers();
    install_report_and_award_composers(true);
    install_team_news_hooks(&team_hooks);
    install_trade_news_hooks(&trade_hooks);
    install_player_news_hooks(&player_hooks);
    install_contract_news_hooks(&contract_hooks);
    install_team_gm_hooks(&gm_hooks);
    install_league_news_hooks(&league_hooks);
    install_staff_news_hooks(&staff_hooks);
    // Keeps the loop from stopping at the first season's opening day. With daily states 1, 2, 2,
    // 4, 1, 2, the first 2 comes before any 4 and is passed over; the 4 sets the flag; the last 2
    // follows a 1 and ends the year.
    bool offseason_seen = false;
    uint8_t before = db->get_league(top)->league_state;
    // Wall time, for the progress line alone; the replays use the thread's processor time.
    const auto start = std::chrono::steady_clock::now();
    // 400 is a cap a little above a calendar year. If the next season has not opened by then, the
    // loop just ends and the calls gathered so far are used.
    for (int32_t day = 0; day < 400; ++day)
    {
        if (!db->world->simulate_day(false))
            return false;
        const uint8_t state = db->get_league(top)->league_state;
        offseason_seen = offseason_seen || state == STATE_OFFSEASON;
        if (offseason_seen && state == STATE_REGULAR_SEASON && before != STATE_REGULAR_SEASON)
            break;
        // Updated after the test, which needs the previous day's state to see a change.
        before = state;
    }
    std::fprintf(stderr, "news season bench: the year played in %.1f s, %zu composer calls recorded\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                 recorded().size());
    // The routines stop here; the replay calls the composers itself.
    uninstall_letter_and_notice_composers();
    // Null takes out these two recorders, which are installed apart from the letters. With a
    // recorder still in place, a hook called during a replay would append to the list being walked
    // and could invalidate its iterators.
    install_league_news_hooks(nullptr);
    install_staff_news_hooks(nullptr);
    year_played = true;
    return true;
}

// The shipped text file as the program loads it.
bool load_shipped_text_file()
{
    namespace fs = std::filesystem;
    // The text folder is looked for beside the data folder, under the same parent.
    const fs::path text = fs::path(bench_new_world::data_folder()).parent_path() / "text";
    const fs::path custom = bench_new_world::folder_root("news_season_bench") / "cust" / "text";
    fs::create_directories(custom);
    // Existing files are overwritten so that a second call, or a folder left from an earlier run,
    // does not make the copy throw.
    fs::copy(text, custom, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The old engine is reset before the global is pointed at a new one. The caller loads the text
    // after the year is played, because playing the year prepares the folder the files are copied
    // into.
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    return g_text_engine->load_default_text_file();
}

// Counts the calling thread's processor time alone; work on another thread would not show. The
// start of this clock means nothing, so callers use differences. Seconds and nanoseconds are
// joined: 12 s and 345,000,000 ns give 12.345.
double get_thread_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One replay of the year's calls, each on its own day; answers the processor time.
double replay_seconds(int64_t* messages)
{
    // The messages made are the growth of the store's count, added to the caller's total. The
    // store is not emptied between replays, so each one posts into a fuller store than the last.
    const int32_t before = db->messages.count;
    // Saved because the loop moves the world's date from call to call; it is put back after the
    // clock is read, so the world ends on the date it had.
    const CALENDAR_DATE today = db->world->date;
    const double start = get_thread_seconds();
    for (const RECORDED_CALL& recorded_call : recorded())
    {
        db->world->date = recorded_call.day;
        recorded_call.call();
    }
    const double seconds = get_thread_seconds() - start;
    db->world->date = today;
    *messages += db->messages.count - before;
    return seconds;
}

// Runs in four stages on the same recorded calls: a warm-up, the timed replays, the pairs with and
// without the text engine, and a breakdown by hook. The order matters, since the later stages also
// post messages and must not reach the total of the timed ones.
void BM_replay_season_messages(benchmark::State& state)
{
    // The order of the two calls counts: the text is loaded only once the year has been played.
    if (!play_recorded_year() || !load_shipped_text_file())
    {
        state.SkipWithError("the recorded year could not be played");
        return;
    }
    int64_t messages = 0;
    replay_seconds(&messages); // warm-up: the caches of a first pass
    // Drops the warm-up's messages, so that the total matches the timed replays.
    messages = 0;
    std::vector<double> timed;
    for (auto _ : state)
    {
        // Each replay's processor time is kept for the rate below and handed to the library, which
        // under UseManualTime reports it in place of its own measurement.
        timed.push_back(replay_seconds(&messages));
        state.SetIterationTime(timed.back());
    }
    // The text engine's share: replays with and without the engine (whose requests then
    // answer at once), alternated so that the machine's load weighs on both alike.
    constexpr int32_t PAIRS = 15;
    // Holds the engine while the global is null. It has to be put back after each replay without
    // it, or the next pair and the breakdown would run without texts.
    TEXT_ENGINE* engine = g_text_engine;
    // Takes the message counts of the paired replays, which are not reported.
    int64_t ignored = 0;
    double with_engine = 0.0;
    double without_engine = 0.0;
    for (int32_t i = 0; i < PAIRS; ++i)
    {
        with_engine += replay_seconds(&ignored);
        g_text_engine = nullptr;
        without_engine += replay_seconds(&ignored);
        g_text_engine = engine;
    }
    // Where a replay's time goes, by hook (printed, the five largest).
    std::map<std::string, std::pair<double, int32_t>> by_hook;
    const CALENDAR_DATE today = db->world->date;
    // A replay of its own, because reading the clock around every call would add to the timed
    // ones.
    for (const RECORDED_CALL& recorded_call : recorded())
    {
        db->world->date = recorded_call.day;
        const double start = get_thread_seconds();
        recorded_call.call();
        // The first call of a hook creates its entry with 0 seconds and 0 calls; later calls add
        // to it.
        auto& entry = by_hook[recorded_call.hook];
        entry.first += get_thread_seconds() - start;
        ++entry.second;
    }
    db->world->date = today;
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [hook, entry] : by_hook)
        largest.push_back({entry.first, hook + " (" + std::to_string(entry.second) + " calls)"});
    // Sorting through reverse iterators puts the largest first. The time is the pair's first
    // member, so it decides, and the label settles equal times.
    std::sort(largest.rbegin(), largest.rend());
    for (size_t i = 0; i < largest.size() && i < 5; ++i)
        std::fprintf(stderr, "news season bench: %.1f ms in %s\n", largest[i].first * 1000.0,
                     largest[i].second.c_str());
    // An average per replay: the total of the timed replays over their number.
    state.counters["messages"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(recorded().size());
    double replayed = 0.0;
    for (const double seconds : timed)
        replayed += seconds;
    // Total messages over total processor time: 5 replays of 2,000 messages at 0.5 s each give
    // 10,000 / 2.5 = 4,000 per second. The test avoids dividing by zero.
    state.counters["messages_per_s"] = replayed > 0.0 ? static_cast<double>(messages) / replayed : 0.0;
    // The part of the full replay that goes away without the engine: 3.0 s with it and 1.2 s
    // without give 1.8 / 3.0 = 0.6. Noise can push a very small share below zero.
    state.counters["text_engine_share"] =
        with_engine > 0.0 ? (with_engine - without_engine) / with_engine : 0.0;
}
// The iteration count is fixed at 5, so the library does not search for one and the message store
// grows by a known number of replays.
BENCHMARK(BM_replay_season_messages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace
