// Posting 30,000 messages to four human managers over ten seasons, with the yearly
// expiry keeping two years: from the third year on every add reuses an expired slot.
// The free-slot lists hand each add its slot without searching the store; the
// baseline forgets them before every post, so each add searches the arrays from the
// start as a store without them would.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace message_posting_bench
{
constexpr int32_t message_count = 30000;
constexpr int32_t years = 10;
constexpr int32_t league_id = 100;

// Four clubs of one league, a player on each, and four managers who follow their
// club, their league, the world and, on vacation, their shortlist.
DATABASE* make_game()
{
    bench_game_root("message_posting_bench");
    auto* game = new DATABASE("bench.lg");
    game->world = new WORLD();
    game->world->keep_news_logs = 1;
    for (int32_t i = 0; i < 4; ++i)
    {
        game->add_team(new TEAM("Club", "CLB", "Nine"), false);
        game->get_team(i + 1)->league_id = league_id;
        auto* player = new PLAYER();
        game->add_player(player);
        player->team_id = i + 1;
        player->organization_id = i + 1;
        player->league_id = league_id;
    }
    const int32_t subscriptions[] = {1, 3, 5, 1};
    for (int32_t i = 0; i < 4; ++i)
    {
        auto* manager = new HUMAN_MANAGER();
        game->add_human_manager(manager);
        manager->team_id = i + 1;
        manager->organization_id = i + 1;
        manager->league_id = league_id;
        manager->news_subscription = subscriptions[i];
    }
    auto* away = static_cast<HUMAN_MANAGER*>(game->human_managers.items[3]);
    away->on_vacation = 1;
    away->player_shortlist.add(game->get_player(2));
    return game;
}

void post_seasons(DATABASE& game, bool forget_free_slots)
{
    int32_t posted = 0;
    for (int32_t year = 0; year < years; ++year)
    {
        game.world->date.set_date_and_time(1, 4, static_cast<int16_t>(2000 + year), 12, 0, 0);
        for (int32_t i = 0; i < message_count / years; ++i, ++posted)
        {
            auto* message = new MAIL_MESSAGE();
            message->subject = "Transaction";
            message->body = "Signed a player.(nl)Sent another down.";
            message->distribution = MAIL_DISTRIBUTION_NEWS;
            message->category = NEWS_CATEGORY_TRANSACTIONS;
            message->add_player_link(1 + posted % 4);
            message->add_team_link(1 + (posted / 4) % 4);
            message->add_league_link(league_id);
            message->stamp_date(game.world);
            if (forget_free_slots)
                game.invalidate_free_slot_hints();
            game.post_message(message, false);
        }
        game.expire_old_messages();
    }
}

void run(benchmark::State& state, bool forget_free_slots)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        DATABASE* game = make_game();
        state.ResumeTiming();
        post_seasons(*game, forget_free_slots);
        benchmark::DoNotOptimize(game->messages.count);
        state.PauseTiming();
        state.counters["messages_slots"] = game->messages.count;
        state.counters["recipient_slots"] = game->message_recipients.count;
        delete game;
        state.ResumeTiming();
    }
}

void post_30000_messages_with_yearly_expiry(benchmark::State& state)
{
    run(state, false);
}
BENCHMARK(post_30000_messages_with_yearly_expiry)->Unit(benchmark::kMillisecond);

void post_30000_messages_searching_every_add(benchmark::State& state)
{
    run(state, true);
}
BENCHMARK(post_30000_messages_searching_every_add)->Unit(benchmark::kMillisecond);
} // namespace message_posting_bench
