// The "Shop a Player" tab: the value window, the offers per organisation, which
// organisations answer, three shops a day with the same player free again, the kept
// offers forgotten by a new day, and "Trade" opening the trade screen on the exchange.
#include "tests/pages/league/league_page_fixture.h"

#include <cmath>

#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/trades/trade.h"
#include "model/trades/trade_strength_memory.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/shop_offers.h"
#include "pages/team/team_page_settings.h"
#include "tests/model/teams/gm_world.h"

namespace
{
using league_page_fixture::LeaguePageTest;
using P = LEAGUE_TRANSACTIONS_PAGE;

// A hitter's ratings and values all at one level.
void set_value(PLAYER* p, int16_t value, int16_t rating = -1)
{
    if (rating < 0)
        rating = value;
    BATTING_RATINGS ratings;
    ratings.contact = ratings.gap = ratings.eye = ratings.strikeouts = static_cast<uint8_t>(std::min<int>(rating, 200));
    ratings.power = rating;
    p->batting_ratings_overall = p->batting_ratings_vsl = p->batting_ratings_vsr = ratings;
    p->batting_ratings_talent = ratings;
    PLAYER_VALUES& v = p->values;
    v.overall_value = v.overall_value_vsl = v.overall_value_vsr = value;
    v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = value;
}

class ShopTab : public LeaguePageTest
{
  protected:
    HUMAN_MANAGER* person = nullptr;
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        reset_team_page_settings();
        reset_transactions_selections();
        league->rules_trading = true;
        for (TEAM* team : teams)
        {
            team->finances.cash = 5000000;
            for (int32_t id : team->roster)
                if (PLAYER* p = id > 0 ? database->get_player(id) : nullptr)
                {
                    p->organization_id = team->team_id;
                    p->experience = 5;
                    p->pro_service_years = 5;
                    if (p->position == 1)
                        p->values.overall_value = p->values.pitching_value;
                }
        }
        gm_world::fill_value_levels(database, league);
        person = new HUMAN_MANAGER();
        person->set_commissioner_mode(false);
        person->team_id = teams[0]->team_id;
        database->current_manager = person;
    }
    void TearDown() override
    {
        database->current_manager = nullptr;
        delete person;
        reset_team_page_settings();
        LeaguePageTest::TearDown();
    }
    P* open(int32_t shopped)
    {
        new P(9, 0, shopped);
        return static_cast<P*>(show());
    }
    DROP_OUTCOME drop(P* page, int32_t player, bool on_box)
    {
        DROP_EVENT e;
        e.value = player;
        e.has_target = true;
        if (on_box)
            e.to = page->find_drop_place(page->shop_drop_label);
        DROP_OUTCOME out = drop_rules::drop_on_transactions_page(*page, e);
        page->store_shop_requests();
        return out;
    }
};

TEST_F(ShopTab, TheValueWindowAndTheOffersPerOrganisation)
{
    PLAYER* shopped = hitter(0, 0);
    shopped->age = 25;
    // A good catcher by his ratings, whom the shop weighs by his values.
    set_value(shopped, 40, 150);
    set_value(hitter(0, 9), 150); // his club has a second catcher as good

    shopped->values.talent_value = 60;
    EXPECT_EQ(get_shop_value(*shopped), 60);
    shopped->age = 27;
    EXPECT_EQ(get_shop_value(*shopped), 40);
    shopped->age = 25;
    // The other club's players: values on both edges of 48 < U < 78 and inside.
    const int16_t values[] = {48, 49, 60, 77, 78, 50, 51, 52, 53, 54};
    std::vector<PLAYER*> theirs;
    for (size_t i = 0; i < std::size(values); ++i)
    {
        PLAYER* p = i < 9 ? hitter(1, static_cast<int32_t>(i)) : pitcher(1, 0);
        p->age = 30;
        set_value(p, values[i]);
        p->values.talent_value = 0;
        p->values.career_value = static_cast<int16_t>(100 - i);
        theirs.push_back(p);
    }
    // Their bench is weak, so the shopped catcher would start for them.
    for (int32_t k = 9; k < 13; ++k)
    {
        set_value(hitter(1, k), 10);
        hitter(1, k)->values.career_value = 1;
    }
    const std::vector<int32_t> offers = field_shop_offers(shopped->id, teams[0], false);
    // Both clubs would take the deal for the 77 and the 78 alike (his club gets a
    // hitter it can use only from those); 78 lies outside the window.
    for (PLAYER* p : {theirs[3], theirs[4]})
    {
        TRADE t(teams[0]->team_id, teams[1]->team_id);
        ASSERT_TRUE(t.add_player(shopped->id) && t.add_player(p->id) && t.check_allowed(false));
        EXPECT_GE(t.evaluate(0), -1);
        EXPECT_GT(t.evaluate(1), 0);
    }
    EXPECT_EQ(offers, (std::vector<int32_t>{theirs[3]->id}));
    for (int32_t id : offers)
    {
        const PLAYER* p = database->get_player(id);
        EXPECT_GT(get_shop_value(*p), 48);
        EXPECT_LT(get_shop_value(*p), 78);
        EXPECT_EQ(p->organization_id, teams[1]->team_id);
    }
    for (size_t i = 1; i < offers.size(); ++i)
        EXPECT_GT(database->get_player(offers[i - 1])->values.career_value,
                  database->get_player(offers[i])->values.career_value);
}

// The offers by the plain rule: every deal judged from scratch, each club's strength
// before the deal rated again for every candidate.
std::vector<int32_t> field_by_plain_rule(const PLAYER& shopped, const TEAM* own, int32_t cap = 5)
{
    std::vector<int32_t> out;
    const int32_t v = get_shop_value(shopped);
    for (TEAM* candidate : list_shop_candidates(own))
    {
        int32_t made = 0;
        for (PLAYER* p : list_organization_by_career(candidate))
        {
            const int32_t u = get_shop_value(*p);
            if (u <= std::llround(v * 0.8) || u >= std::llround(v * 1.3))
                continue;
            TRADE t(own->team_id, candidate->team_id);
            if (!t.add_player(shopped.id) || !t.add_player(p->id) || !t.check_allowed(false))
                continue;
            if (t.evaluate(0) < -1 || t.evaluate(1) <= 0)
                continue;
            out.push_back(p->id);
            if (++made >= cap)
                break;
        }
    }
    return out;
}

TEST_F(ShopTab, FieldingGivesThePlainRulesOffersAndLeavesAnOuterStrengthMemoryAlone)
{
    PLAYER* shopped = hitter(0, 0);
    shopped->age = 30;
    set_value(shopped, 60);
    // Every other club spread over the window and both sides of it, careers mixed so
    // that the order of judging is not the order of the roster.
    for (int32_t k = 0; k < 13; ++k)
    {
        PLAYER* p = hitter(1, k);
        p->age = 30;
        set_value(p, static_cast<int16_t>(40 + (k * 7 + 5) % 50));
        p->values.talent_value = 0;
        p->values.career_value = static_cast<int16_t>((k * 11 + 3) % 17);
    }
    const std::vector<int32_t> plain = field_by_plain_rule(*shopped, teams[0]);
    ASSERT_FALSE(plain.empty());

    // A memory someone else installed holds strengths of another moment: the fielding
    // must neither read them nor leave its own behind.
    TRADE_STRENGTH_MEMORY outer;
    for (TEAM* team : teams)
        outer.store(team->team_id, {100000, 100000, 100000});
    TRADE_STRENGTH_MEMORY* before = install_trade_strength_memory(&outer);
    const std::vector<int32_t> fielded = field_shop_offers(shopped->id, teams[0], false);
    EXPECT_EQ(installed_trade_strength_memory(), &outer);
    install_trade_strength_memory(before);
    EXPECT_EQ(fielded, plain);
    EXPECT_EQ(field_shop_offers(shopped->id, teams[0], false), plain);
    EXPECT_EQ(installed_trade_strength_memory(), before);
}

TEST_F(ShopTab, AnOrganisationMakesAtMostFiveOffersTheFirstFiveByCareer)
{
    // The good young catcher of the first test, whom a club with a weak bench needs...
    PLAYER* shopped = hitter(0, 0);
    shopped->age = 25;
    set_value(shopped, 40, 150);
    set_value(hitter(0, 9), 150);
    shopped->values.talent_value = 60;
    // ...and a club whose every regular is worth him from the top of the window.
    for (int32_t k = 0; k < 9; ++k)
    {
        PLAYER* p = hitter(1, k);
        p->age = 30;
        set_value(p, static_cast<int16_t>(77 - k / 6));
        p->values.talent_value = 0;
        p->values.career_value = static_cast<int16_t>(20 + (k * 5) % 9);
    }
    for (int32_t k = 9; k < 13; ++k)
    {
        set_value(hitter(1, k), 10);
        hitter(1, k)->values.career_value = 1;
    }
    const auto from_club = [&](const std::vector<int32_t>& ids)
    {
        std::vector<int32_t> out;
        for (int32_t id : ids)
            if (database->get_player(id)->organization_id == teams[1]->team_id)
                out.push_back(id);
        return out;
    };
    const std::vector<int32_t> every = from_club(field_by_plain_rule(*shopped, teams[0], 1000));
    ASSERT_GT(every.size(), 5u) << "the club must have more than five players who would do";
    const std::vector<int32_t> offers = from_club(field_shop_offers(shopped->id, teams[0], false));
    EXPECT_EQ(offers, std::vector<int32_t>(every.begin(), every.begin() + 5));
}

TEST_F(ShopTab, OrganisationsOfAnotherLeagueAnswerOnlyWhenBothLeaguesTradeAcross)
{
    auto* other = new LEAGUE();
    other->league_id = 2;
    other->name = "Other";
    database->world->leagues.add(other);
    TEAM* far = add_club("Far", 1, 1);
    far->league_id = 2;
    auto has = [&](const TEAM* t)
    {
        const std::vector<TEAM*> c = list_shop_candidates(teams[0]);
        return std::find(c.begin(), c.end(), t) != c.end();
    };
    EXPECT_TRUE(has(teams[1]));
    EXPECT_FALSE(has(teams[0]));
    struct CASE
    {
        bool ours, theirs, trading;
        bool listed;
    };
    for (const CASE& c : {CASE{true, true, true, true}, CASE{false, true, true, false}, CASE{true, false, true, false},
                          CASE{true, true, false, false}})
    {
        league->rules_trades_other_leagues = c.ours;
        other->rules_trades_other_leagues = c.theirs;
        other->rules_trading = c.trading;
        EXPECT_EQ(has(far), c.listed) << c.ours << c.theirs << c.trading;
    }
    teams[1]->human_team = 1;
    EXPECT_FALSE(has(teams[1])) << "a human-run club makes no offers";
}

TEST_F(ShopTab, ThreeShopsADayTheSamePlayerFreeAndANewDayForgetsTheOffers)
{
    person->shop_around_left = 3;
    P* page = open(0);
    ASSERT_NE(page->shop_drop_label, nullptr);
    EXPECT_TRUE(shows_label(page->panel_frame, "Please drag & drop a player here!"));
    EXPECT_TRUE(drop(page, hitter(0, 0)->id, true).rebuild);
    EXPECT_EQ(person->shop_around_left, 2);
    EXPECT_EQ(team_page_settings().shopped_player_id, hitter(0, 0)->id);
    drop(page, hitter(0, 0)->id, true); // the same player again: free
    EXPECT_EQ(person->shop_around_left, 2);
    drop(page, hitter(0, 1)->id, false); // beside the box: nothing
    EXPECT_EQ(person->shop_around_left, 2);
    drop(page, hitter(0, 1)->id, true);
    drop(page, hitter(0, 2)->id, true);
    EXPECT_EQ(person->shop_around_left, 0);
    const DROP_OUTCOME out = drop(page, hitter(0, 3)->id, false);
    EXPECT_EQ(out.title, "Error!");
    EXPECT_EQ(out.text, "You may only shop around three players per day.");
    EXPECT_EQ(page->shopped_player, hitter(0, 2)->id);
    // Built: the offers are fielded once and kept for the player.
    manager->request_rebuild(AREA_CONTENT);
    frame();
    manager->set_current_area(AREA_CONTENT);
    page = static_cast<P*>(WM_PAGE_BASE::get_current_page());
    EXPECT_TRUE(team_page_settings().shop_offers_fielded);
    EXPECT_NE(page->offers_grid, nullptr);
    // A new day forgets them.
    clear_daily_page_settings();
    EXPECT_FALSE(team_page_settings().shop_offers_fielded);
    EXPECT_EQ(team_page_settings().shopped_player_id, 0);
}

TEST_F(ShopTab, TradeOpensTheTradeScreenOnTheExchangeAndATradedPlayerLeavesTheTab)
{
    PLAYER* mine = hitter(0, 0);
    PLAYER* theirs = hitter(1, 0);
    TRADE* old = database->get_or_create_trade(teams[0]->team_id, teams[1]->team_id);
    old->add_player(hitter(1, 5)->id);
    P* page = open(mine->id);
    EXPECT_EQ(page->handle_page(nullptr, P::COMMAND_TRADE_FOR_OFFER, theirs->id), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(old->player_ids[0][0], mine->id);
    EXPECT_EQ(old->player_ids[1][0], theirs->id);
    EXPECT_FALSE(old->lists_player(hitter(1, 5)->id));
    EXPECT_EQ(current_transactions_tab, 8);
    auto* screen = static_cast<P*>(show());
    EXPECT_EQ(screen->tab_item_id, 8);
    EXPECT_EQ(screen->current_trade, old);
    // Traded away: no longer on offer.
    mine->organization_id = teams[1]->team_id;
    page = open(mine->id);
    EXPECT_EQ(page->shopped_player, 0);
    EXPECT_EQ(page->offers_grid, nullptr);
}
} // namespace
