// The letters, notices and news of one seeded year of a fictional 30-club league (two
// sub-leagues of three divisions of five, two clubs run by managers who leave every
// decision to the computer), played through the day step with every routine: the
// routines' calls to the news hooks are recorded, then replayed into the composers,
// each message composed and posted into the game's message store. Reports messages per
// second and the text engine's share (the same replay without a text engine, whose
// requests then cost nothing, against the full one). The year itself is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_world.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/news/compensation_option_letters.h"
#include "season/news/contract_messages.h"
#include "season/news/game_news_composers.h"
#include "season/news/injury_suspension_news.h"
#include "season/news/league_office_notices.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/owner_letters.h"
#include "season/news/player_letters.h"
#include "season/news/player_transaction_letter.h"
#include "season/news/trade_messages.h"
#include "season/news/waiver_notices.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace
{
using CALL = std::function<void()>;
using CLOCK = std::chrono::steady_clock;
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;

std::vector<CALL>& recorded()
{
    static std::vector<CALL> calls;
    return calls;
}

std::shared_ptr<CONTRACT_OFFER> keep(const CONTRACT_OFFER* offer)
{
    return offer != nullptr ? std::make_shared<CONTRACT_OFFER>(*offer) : nullptr;
}

std::shared_ptr<TRADE> keep(const TRADE* trade)
{
    return trade != nullptr ? std::make_shared<TRADE>(*trade) : nullptr;
}

// The hooks of the routines, recording each call as the composer call start-up's hooks
// make of it (the objects of the call copied where the routine may drop them).
class RECORDING_TEAM_HOOKS final : public TEAM_NEWS_HOOKS
{
  public:
    void send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        recorded().push_back([=] { post_waiver_claim_message(owner, claimer, player); });
    }
    void send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player) override
    {
        recorded().push_back([=] { post_waiver_claim_invalid_message(displaced, player); });
    }
    void send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity, bool leaving,
                                   int32_t extension_flag) override
    {
        recorded().push_back([=] { post_fan_reaction_message(team, player, popularity, leaving, extension_flag != 0); });
    }
    void send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer, PLAYER* player) override
    {
        recorded().push_back([=] { post_waiver_claim_revoked_message(claimer, organization, player); });
    }
    void send_compensation_pick_lost_message(TEAM* signer, TEAM* previous, PLAYER* player, int32_t round) override
    {
        recorded().push_back([=] { post_compensation_given_message(player, signer, previous, round); });
    }
    void send_compensation_pick_received_message(TEAM* previous, TEAM* signer, PLAYER* player, int32_t round) override
    {
        recorded().push_back([=] { post_compensation_received_message(player, signer, previous, round); });
    }
    void send_waiver_player_lost_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        recorded().push_back([=] { post_waiver_claim_executed_message(owner, claimer, player); });
    }
    void send_waiver_claim_executed_message(TEAM* owner, TEAM* claimer, PLAYER* player) override
    {
        recorded().push_back([=] { post_waiver_claim_accepted_message(claimer, owner, player); });
    }
    void post_market_size_message(TEAM* team, bool rising) override
    {
        recorded().push_back([=] { ::post_market_size_message(team, !rising); });
    }
    void post_fan_loyalty_message(TEAM* team, bool rising) override
    {
        recorded().push_back([=] { ::post_fan_loyalty_message(team, !rising); });
    }
    void post_budget_message(TEAM* team) override
    {
        recorded().push_back([=] { post_owner_budget_message(team); });
    }
};

class RECORDING_TRADE_HOOKS final : public TRADE_NEWS_HOOKS
{
  public:
    void post_trade_news(TRADE* trade, const char*, const char*) override
    {
        auto copy = keep(trade);
        recorded().push_back([=] { ::post_trade_news(copy.get()); });
    }
    void send_trade_proposal(TRADE* trade) override
    {
        auto copy = keep(trade);
        TEAM* proposer = db->get_team(trade->team_ids[0]);
        TEAM* asked = db->get_team(trade->team_ids[1]);
        recorded().push_back([=] { post_trade_proposal_message(proposer, asked, copy.get()); });
    }
    void send_trade_answer(TRADE* trade, bool accepted) override
    {
        auto copy = keep(trade);
        TEAM* proposer = db->get_team(trade->team_ids[0]);
        TEAM* answering = db->get_team(trade->team_ids[1]);
        const int32_t verdict = accepted ? 0 : -1;
        recorded().push_back([=] { post_trade_reaction_message(proposer, answering, copy.get(), verdict); });
    }
    void send_waiver_trade_result(TRADE* trade, bool completed) override
    {
        TEAM* sides[2] = {db->get_team(trade->team_ids[0]), db->get_team(trade->team_ids[1])};
        for (int32_t s = 0; s < 2; ++s)
            if (sides[s] != nullptr && sides[s]->human_team)
            {
                TEAM* side = sides[s];
                TEAM* other = sides[1 - s];
                recorded().push_back([=] {
                    if (completed)
                        post_waiver_trade_completed_message(side, other);
                    else
                        post_waiver_trade_cancelled_message(side, other);
                });
            }
    }
    void send_rule5_loss(TEAM* parent, TEAM*, PLAYER* player) override
    {
        recorded().push_back([=] { post_rule5_loss_message(parent, player); });
    }
};

class RECORDING_PLAYER_HOOKS final : public PLAYER_NEWS_HOOKS
{
  public:
    void post_offer_reply_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override
    {
        auto copy = keep(offer);
        PLAYER* player = db->get_player(offer->player_id);
        recorded().push_back([=] { post_offer_answer_message(player, team, league, copy.get()); });
    }
    void post_outbid_message(TEAM*, LEAGUE* league, CONTRACT_OFFER* beaten, CONTRACT_OFFER* winner) override
    {
        auto old_offer = keep(beaten);
        auto new_offer = keep(winner);
        PLAYER* player = db->get_player(winner->player_id);
        TEAM* team = db->get_team(winner->contract_team_id);
        recorded().push_back(
            [=] { post_offer_superseded_message(player, team, league, new_offer.get(), old_offer.get()); });
    }
    void post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER* player) override
    {
        recorded().push_back([=] { ::post_signed_elsewhere_message(player, team, signer); });
    }
    void post_signing_thanks_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override
    {
        auto copy = keep(offer);
        PLAYER* player = db->get_player(offer->player_id);
        recorded().push_back([=] { ::post_signing_thanks_message(player, team, league, copy.get()); });
    }
    void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const PLAYER_CONTRACT* contract,
                               int32_t flag) override
    {
        auto copy = keep(static_cast<const CONTRACT_OFFER*>(contract));
        recorded().push_back([=] { ::post_contract_message(player, team, league, copy.get(), flag == 1); });
    }
    void post_injury_message(PLAYER* player, TEAM* team, bool illness, const char* description) override
    {
        const std::string how = description != nullptr ? description : "";
        recorded().push_back([=] { ::post_injury_message(player, team, nullptr, nullptr, illness, how.c_str()); });
    }
    void post_game_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME*) override
    {
        recorded().push_back([=] { ::post_injury_message(player, team, opponent, nullptr, false, ""); });
    }
    void post_drug_suspension_news(PLAYER* player, TEAM* team) override
    {
        recorded().push_back([=] { ::post_drug_suspension_news(player, team); });
    }
    void send_trade_demand_message(PLAYER* player, HUMAN_MANAGER* manager) override
    {
        recorded().push_back([=] { post_losing_team_complaint_message(player, manager); });
    }
    void post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team, GAME*) override
    {
        recorded().push_back([=] { post_ejection_suspension_news(batter, batting_team, fielding_team, nullptr); });
    }
    void post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher,
                                    TEAM* fielding_team) override
    {
        recorded().push_back([=] { post_brawl_suspension_news(batter, batting_team, pitcher, fielding_team); });
    }
    void post_suspension_mail(PLAYER* player, TEAM*, const char*) override
    {
        recorded().push_back([=] { post_suspension_notice(player, false); });
    }
};

class RECORDING_CONTRACT_HOOKS final : public CONTRACT_NEWS_HOOKS
{
  public:
    void post_arbitration_decision_message(PLAYER* player, TEAM* team) override
    {
        recorded().push_back([=] { ::post_arbitration_decision_message(player, team); });
    }
};

bool year_played = false;
std::string text_folder_error;

// The 30-club league, made and played for one year with the hooks recording.
bool play_recorded_year()
{
    if (year_played)
        return true;
    bench_new_world::prepare_folders("news_season_bench");
    seed_random_generator(bench_new_world::world_seed());
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            shape.team_count[s][d] = 5;
    }
    create_blank_game();
    if (db_new == nullptr)
        return false;
    const int32_t top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    std::string error;
    if (top == 0 || !new_world_runner::make_playable(&error))
    {
        std::fprintf(stderr, "news season bench: %s\n", error.c_str());
        return false;
    }
    int32_t handed = 0;
    for (int32_t t = 1; t <= db->teams.count && handed < 2; ++t)
        if (TEAM* club = db->get_team(t); club != nullptr && !club->deleted && club->league_id == top)
        {
            auto* manager = new HUMAN_MANAGER();
            for (uint8_t& control : manager->computer_control)
                control = 1;
            for (uint8_t& control : manager->vacation_computer_control)
                control = 1;
            db->add_human_manager(manager);
            manager->assign_to_team(club->team_id, 0, club->league_id);
            // Away on vacation: the drafts and lists do not wait for him.
            manager->on_vacation = 1;
            db->current_manager = manager;
            club->human_team = 1;
            club->human_id = manager->id;
            ++handed;
        }
    static RECORDING_TEAM_HOOKS team_hooks;
    static RECORDING_TRADE_HOOKS trade_hooks;
    static RECORDING_PLAYER_HOOKS player_hooks;
    static RECORDING_CONTRACT_HOOKS contract_hooks;
    install_team_news_hooks(&team_hooks);
    install_trade_news_hooks(&trade_hooks);
    install_player_news_hooks(&player_hooks);
    install_contract_news_hooks(&contract_hooks);
    install_game_news_composers();
    bool offseason_seen = false;
    uint8_t before = db->get_league(top)->league_state;
    const auto start = CLOCK::now();
    for (int32_t day = 0; day < 400; ++day)
    {
        if (!db->world->simulate_day(false))
            return false;
        const uint8_t state = db->get_league(top)->league_state;
        offseason_seen = offseason_seen || state == STATE_OFFSEASON;
        if (offseason_seen && state == STATE_REGULAR_SEASON && before != STATE_REGULAR_SEASON)
            break;
        before = state;
    }
    std::fprintf(stderr, "news season bench: the year played in %.1f s, %zu composer calls recorded\n",
                 std::chrono::duration<double>(CLOCK::now() - start).count(), recorded().size());
    uninstall_letter_and_notice_composers();
    year_played = true;
    return true;
}

// The shipped text file as the program loads it.
bool load_shipped_text_file()
{
    namespace fs = std::filesystem;
    const fs::path text = fs::path(bench_new_world::data_folder()).parent_path() / "text";
    const fs::path custom = fs::temp_directory_path() / "news_season_bench" / "cust" / "text";
    fs::create_directories(custom);
    fs::copy(text, custom, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    return g_text_engine->load_default_text_file();
}

double replay_seconds(int64_t* messages)
{
    const int32_t before = db->messages.count;
    const auto start = CLOCK::now();
    for (const CALL& call : recorded())
        call();
    const double seconds = std::chrono::duration<double>(CLOCK::now() - start).count();
    *messages += db->messages.count - before;
    return seconds;
}

void BM_replay_season_messages(benchmark::State& state)
{
    if (!play_recorded_year() || !load_shipped_text_file())
    {
        state.SkipWithError("the recorded year could not be played");
        return;
    }
    int64_t messages = 0;
    replay_seconds(&messages); // warm-up: the caches of a first pass
    messages = 0;
    for (auto _ : state)
        state.SetIterationTime(replay_seconds(&messages));
    // The text engine's share: replays with and without the engine (whose requests then
    // answer at once), alternated so that the machine's load weighs on both alike.
    constexpr int32_t PAIRS = 15;
    TEXT_ENGINE* engine = g_text_engine;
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
    state.counters["messages"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(recorded().size());
    state.counters["messages_per_s"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
    state.counters["text_engine_share"] = with_engine > 0.0 ? (with_engine - without_engine) / with_engine : 0.0;
}
BENCHMARK(BM_replay_season_messages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace
