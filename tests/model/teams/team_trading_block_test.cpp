// The computer general manager's team focus as one table of standings and ages, the
// trading block that follows Rebuilding (walked over its own copy of the roster while
// the payroll refills player_list), and the positional strength from the reports'
// scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/teams/team_gm_lists.h"
#include "model/teams/team_ranking_hooks.h"
#include "tests/model/teams/team_gm_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace team_trading_block_test
{
using team_gm_fixture::TeamGmTest;
using team_gm_lists::get_listed_players;

// Offers by player id; each asks for the payroll first, as the real offer does, which
// refills the team's player_list. Scores: a player's overall value, or his talent for
// prospects, which the prospect ranking keeps only up to age 25.
class FAKE_RANKING_HOOKS final : public TEAM_RANKING_HOOKS
{
  public:
    std::map<int32_t, std::pair<int32_t, bool>> offers;
    std::vector<int32_t> asked;
    std::vector<int32_t> prospect_pool_ids;

    void score_top_player_list(PTRARRAY& list, int32_t, int32_t) override
    {
        for (int32_t i = 0; i < list.count; ++i)
            static_cast<PLAYER*>(list.items[i])->list_score =
                static_cast<PLAYER*>(list.items[i])->values.overall_value;
    }
    void sort_prospect_list(PTRARRAY& list, int32_t, int32_t) override
    {
        prospect_pool_ids.clear();
        for (int32_t i = list.count - 1; i >= 0; --i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            prospect_pool_ids.push_back(p->id);
            if (p->age > 25)
                list.remove_at(i);
            else
                p->list_score = p->values.talent_value;
        }
    }
    bool get_team_contract_offer(TEAM* team, PLAYER* player, int32_t* salary, bool* affordable) override
    {
        team->compute_payroll(false);
        // Whatever the offer code leaves in player_list, the walk must not depend on it.
        team->player_list.clear();
        asked.push_back(player->id);
        auto found = offers.find(player->id);
        if (found == offers.end())
            return false;
        *salary = found->second.first;
        *affordable = found->second.second;
        return true;
    }
};

class TeamTradingBlockTest : public TeamGmTest
{
  protected:
    FAKE_RANKING_HOOKS hooks;

    void SetUp() override
    {
        TeamGmTest::SetUp();
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
        install_team_ranking_hooks(&hooks);
        top->nickname = "Tops";
        LEAGUE* major = league(1);
        major->rules_financials = true;
        major->rules_schedule_games_per_team = 162;
        major->avg_rating_age = 28.0;
        top->record.g = 60;
        set_active_age(28);
    }

    void TearDown() override
    {
        install_team_ranking_hooks(nullptr);
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        TeamGmTest::TearDown();
    }

    std::string read_news() const
    {
        flush_txt_file_cache();
        std::ifstream in(saved_games + "/league.lg/news/txt/teams/team_1_news.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The top club and its two farm clubs emptied and filled with a man of every code: six
    // starters of falling value shared with high A, the relievers of `reliefs` (closers on
    // the top club, the rest in low A), and `hitters` of every position and age spread over
    // the three.
    void add_organisation_of_every_code(std::initializer_list<int32_t> reliefs, int32_t hitters)
    {
        clear_groups(top);
        clear_groups(high_a);
        clear_groups(low_a);
        league(1)->strategy_rotation_size = 4;
        league(1)->league_state = 2;
        for (int32_t k = 0; k < 6; ++k)
            add_pitcher(k % 2 == 0 ? top : high_a, 11, 100 - 7 * k)->age = static_cast<int16_t>(20 + k);
        for (int32_t role : reliefs)
            add_pitcher(role == 13 ? top : low_a, role, 55 + 3 * role)->age = 23;
        for (int32_t k = 0; k < hitters; ++k)
        {
            PLAYER* p =
                add_hitter(k % 3 == 0 ? top : (k % 3 == 1 ? high_a : low_a), 2 + k % 8, 40 + (k * 7) % 50);
            p->age = static_cast<int16_t>(19 + k % 10);
        }
    }

    // Every active player of the top team this old on today's birthday.
    void set_active_age(int16_t age)
    {
        for (int32_t id : top->active_roster)
            if (PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
            {
                p->age = age;
                p->date_of_birth.set_date_and_time(15, 6, 2010 - age, 0, 0, 0);
            }
    }
};

TEST_F(TeamTradingBlockTest, FocusFollowsStandingsAndAge)
{
    struct CASE
    {
        const char* name;
        uint8_t focus;
        double gb;
        int32_t wild_cards;
        double wild_card_distance;
        double league_age; // the roster averages 28
        int16_t games;
        bool financials;
        uint8_t changed;
        uint8_t expected;
    };
    const CASE cases[] = {
        {"exactly half a year older is not enough", 0, 8.0, 0, 0.0, 27.5, 60, true, 0, 0},
        {"far behind and old: rebuilding", 0, 8.0, 0, 0.0, 27.4, 60, true, 0, 2},
        {"close and old: win now", 0, 3.0, 0, 0.0, 27.2, 60, true, 0, 1},
        {"close but young", 0, 3.0, 0, 0.0, 27.4, 60, true, 0, 0},
        {"too early in the season", 0, 8.0, 0, 0.0, 26.0, 53, true, 0, 0},
        {"a third of the season played", 0, 8.0, 0, 0.0, 26.0, 54, true, 0, 2},
        {"no finances", 0, 8.0, 0, 0.0, 26.0, 60, false, 0, 0},
        {"already changed this season", 1, 9.0, 0, 0.0, 26.0, 60, true, 1, 1},
        {"win now falls far behind", 1, 8.0, 0, 0.0, 29.0, 60, true, 0, 0},
        {"rebuilding comes close", 2, 3.0, 0, 0.0, 29.0, 60, true, 0, 0},
        {"wild card race keeps him close", 0, 9.0, 1, 3.0, 27.2, 60, true, 0, 1},
        {"far in the division, near the wild card", 0, 10.0, 1, 4.0, 26.0, 60, true, 0, 0},
        {"far in both races", 0, 10.0, 1, 6.0, 26.0, 60, true, 0, 2},
        {"win now, far in the division only", 1, 10.0, 1, 4.0, 26.0, 60, true, 0, 1},
    };
    for (const CASE& c : cases)
    {
        LEAGUE* major = league(1);
        major->rules_financials = c.financials;
        major->playoffs.num_wild_cards = static_cast<uint16_t>(c.wild_cards);
        top->team_focus = c.focus;
        top->team_focus_changed = c.changed;
        top->record.gb = c.gb;
        top->record.g = c.games;
        top->power_points = c.wild_card_distance;
        major->avg_rating_age = c.league_age;
        top->update_team_focus();
        EXPECT_EQ(top->team_focus, c.expected) << c.name;
        EXPECT_EQ(top->team_focus_changed, c.expected != c.focus ? 1 : c.changed) << c.name;
    }
}

TEST_F(TeamTradingBlockTest, AnAgingCoreWinsNowWhenCloseAndRebuildingClearsTheBlock)
{
    set_active_age(27);
    for (int32_t k = 0; k < 3; ++k)
    {
        PLAYER* veteran = database->get_player(top->active_roster[k]);
        veteran->age = 35;
        veteran->values.overall_value = 900;
    }
    top->record.gb = 2.0;
    top->update_team_focus();
    EXPECT_EQ(top->team_focus, 1);
    EXPECT_NE(read_news().find("set their team focus to 'Win Now'"), std::string::npos);

    PLAYER* blocked = database->get_player(top->roster[30]);
    blocked->trade_status = 2;
    top->team_focus = 2;
    top->team_focus_changed = 0;
    top->update_team_focus();
    EXPECT_EQ(top->team_focus, 0);
    EXPECT_EQ(blocked->trade_status, 0);
    const std::string news = read_news();
    const size_t focus_line = news.find("from 'Rebuilding' to 'Neutral'");
    const size_t removed_line = news.find("Removed ");
    ASSERT_NE(focus_line, std::string::npos);
    ASSERT_NE(removed_line, std::string::npos);
    EXPECT_LT(focus_line, removed_line);
}

TEST_F(TeamTradingBlockTest, ExpiringContractsGoOnTheBlockWhenTooDear)
{
    LEAGUE* major = league(1);
    major->rules_trading = true;
    major->rules_fa_minimum_years = 6;
    top->finances.market = 3;
    std::vector<PLAYER*> expiring;
    for (int32_t k = 0; k < 6; ++k)
    {
        PLAYER* p = database->get_player(top->roster[k]);
        p->contract.years = 3;
        p->contract.current_year = 2;
        p->mlb_service_years = 7;
        expiring.push_back(p);
    }
    expiring[3]->contract_extension.years = 2;        // extended: stays
    expiring[4]->mlb_service_years = 5;               // not eligible: stays
    expiring[5]->trade_status = 2;                    // already there
    hooks.offers[expiring[0]->id] = {1000000, false}; // unaffordable
    hooks.offers[expiring[1]->id] = {static_cast<int32_t>(major->rules_player_salary6),
                                     true};          // small market, dear
    hooks.offers[expiring[2]->id] = {5000000, true}; // affordable
    top->put_expiring_contracts_on_block();

    // Every candidate was asked although each offer refilled player_list.
    EXPECT_EQ(hooks.asked, (std::vector<int32_t>{expiring[0]->id, expiring[1]->id, expiring[2]->id}));
    EXPECT_EQ(expiring[0]->trade_status, 2);
    EXPECT_EQ(expiring[1]->trade_status, 2);
    EXPECT_EQ(expiring[2]->trade_status, 0);
    EXPECT_EQ(expiring[3]->trade_status, 0);
    EXPECT_EQ(expiring[4]->trade_status, 0);
    const std::string news = read_news();
    EXPECT_NE(news.find("Put " + std::string(expiring[0]->get_html_link_string().c_str()) +
                        " on the trading block."),
              std::string::npos);

    // A bigger market keeps the dear but affordable one.
    expiring[1]->trade_status = 0;
    top->finances.market = 5;
    top->put_expiring_contracts_on_block();
    EXPECT_EQ(expiring[1]->trade_status, 0);
    // Affiliates, human teams and leagues without trading do nothing.
    top->finances.market = 3;
    top->human_team = 1;
    top->put_expiring_contracts_on_block();
    EXPECT_EQ(expiring[1]->trade_status, 0);
}

TEST_F(TeamTradingBlockTest, StrengthScoresCountTheBestOfEachRole)
{
    clear_groups(top);
    clear_groups(high_a);
    clear_groups(low_a);
    LEAGUE* major = league(1);
    major->strategy_rotation_size = 5;
    major->league_state = 2;
    std::vector<PLAYER*> starters;
    for (int32_t k = 0; k < 3; ++k)
        starters.push_back(add_pitcher(top, 11, 100 + 10 * k));
    EXPECT_EQ(top->get_strength_score(0, 11), 0.0); // four wanted, three there
    starters.push_back(add_pitcher(top, 11, 90));
    starters.push_back(add_pitcher(top, 11, 80));
    double best_four = 0.0;
    for (int32_t k = 0; k < 4; ++k)
        best_four += starters[k == 3 ? 3 : k]->values.overall_value;
    EXPECT_DOUBLE_EQ(top->get_strength_score(0, 11), best_four);
    EXPECT_EQ(top->build_sorted_player_list(0, 11), starters[2]);
    EXPECT_EQ(top->player_list.count, 5);

    // Relievers: role 12 first, then any pitcher not in the rotation role.
    PLAYER* reliever = add_pitcher(top, 12, 50);
    PLAYER* closer = add_pitcher(top, 13, 150);
    top->build_sorted_player_list(0, 12);
    EXPECT_EQ(top->build_sorted_player_list(0, 12), reliever);
    // 10 - 5 = 5 wanted: the reliever, the closer, and too few more.
    EXPECT_EQ(top->get_strength_score(0, 12), 0.0);
    major->strategy_rotation_size = 8;
    EXPECT_DOUBLE_EQ(top->get_strength_score(0, 12),
                     reliever->values.overall_value + closer->values.overall_value);

    // An injured starter counts only while his injury fits the season's allowance.
    PLAYER* hurt = add_hitter(top, 6, 150, false);
    hurt->injury_left = 31;
    ASSERT_TRUE(top->add_to_disabled_list(hurt->id));
    EXPECT_EQ(top->build_sorted_player_list(0, 6), nullptr);
    hurt->injury_left = 30;
    EXPECT_EQ(top->build_sorted_player_list(0, 6), hurt);
    major->league_state = 3;
    EXPECT_EQ(top->build_sorted_player_list(0, 6), nullptr);

    // Prospects: the team's own 26-year-old never; the affiliate's reaches the ranking.
    PLAYER* own_old = add_hitter(top, 8, 100);
    own_old->age = 26;
    PLAYER* own_young = add_hitter(top, 8, 80);
    own_young->age = 22;
    PLAYER* farm_old = add_hitter(high_a, 8, 100);
    farm_old->age = 26;
    EXPECT_EQ(top->build_sorted_player_list(1, 8), own_young);
    EXPECT_DOUBLE_EQ(top->get_strength_score(1, 8), 0.0); // two wanted, one stays
    EXPECT_NE(std::find(hooks.prospect_pool_ids.begin(), hooks.prospect_pool_ids.end(), farm_old->id),
              hooks.prospect_pool_ids.end());
    EXPECT_EQ(std::find(hooks.prospect_pool_ids.begin(), hooks.prospect_pool_ids.end(), own_old->id),
              hooks.prospect_pool_ids.end());
    PLAYER* farm_young = add_hitter(high_a, 8, 70);
    farm_young->age = 19;
    const double prospects = own_young->values.talent_value + farm_young->values.talent_value;
    EXPECT_DOUBLE_EQ(top->get_strength_score(1, 8), prospects);
    major->league_state = 2;
    EXPECT_DOUBLE_EQ(top->get_strength_score(2, 8), top->get_strength_score(0, 8) + 0.5 * prospects);
}
// The league's positional pages take a team's current strength and its best man there
// from one pool: for every position and role the pair is what the two separate answers
// are, and the team's player_list stays as it was.
TEST_F(TeamTradingBlockTest, TheCurrentScoreAndTheBestManComeFromOnePool)
{
    clear_groups(top);
    clear_groups(high_a);
    clear_groups(low_a);
    LEAGUE* major = league(1);
    major->strategy_rotation_size = 4;
    major->league_state = 2;
    for (int32_t k = 0; k < 5; ++k)
        add_pitcher(top, 11, 100 - 7 * k);
    add_pitcher(top, 12, 60);
    add_pitcher(top, 12, 75);
    add_pitcher(top, 13, 120);
    for (int32_t position = 2; position <= 9; position += position == 4 ? 2 : 1)
        add_hitter(top, position, 40 + 9 * position);
    PLAYER* hurt = add_hitter(top, 6, 150, false);
    hurt->injury_left = 12;
    ASSERT_TRUE(top->add_to_disabled_list(hurt->id));
    for (int32_t code : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    {
        SCOPED_TRACE(code);
        top->player_list.clear();
        PLAYER* best = reinterpret_cast<PLAYER*>(1);
        const double score = top->get_current_strength_score(code, &best);
        EXPECT_EQ(top->player_list.count, 0);
        EXPECT_DOUBLE_EQ(score, top->get_strength_score(0, code));
        EXPECT_EQ(best, top->build_sorted_player_list(0, code));
    }
    PLAYER* best = nullptr;
    top->get_current_strength_score(6, &best);
    EXPECT_EQ(best, hurt) << "the disabled list's man within the allowance";
    top->get_current_strength_score(5, &best);
    EXPECT_EQ(best, nullptr) << "no third baseman";
}
// Rankings that differ by code, in score and, for prospects, in who is dropped (and for
// shortstops a stranger who was not handed in); the list comes back reversed, as the
// order the hooks leave must not matter.
class CODED_RANKING_HOOKS final : public TEAM_RANKING_HOOKS
{
  public:
    std::vector<int32_t> kept_ids; // the last ranking's survivors
    PLAYER* stranger = nullptr;
    void score_top_player_list(PTRARRAY& list, int32_t, int32_t code) override
    {
        kept_ids.clear();
        for (int32_t i = 0; i < list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->list_score = p->values.overall_value + code * (p->id % 5);
            kept_ids.push_back(p->id);
        }
        reverse(list);
    }
    void sort_prospect_list(PTRARRAY& list, int32_t, int32_t code) override
    {
        kept_ids.clear();
        for (int32_t i = list.count - 1; i >= 0; --i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->list_score = p->values.talent_value * (code % 4 + 1);
            if ((p->id + code) % 3 == 0)
                list.remove_at(i);
            else
                kept_ids.push_back(p->id);
        }
        if (code == 6 && stranger != nullptr)
            list.add(stranger);
        reverse(list);
    }
    static void reverse(PTRARRAY& list)
    {
        for (int32_t a = 0, b = list.count - 1; a < b; ++a, --b)
            std::swap(list.items[a], list.items[b]);
    }
};

// The positional pages ask for all codes of a mode at once: every code's score, best man
// and pool are what the single questions answer, however the codes' rankings differ, and
// the last pool stays in player_list, ordered by value and then the higher id.
// What the calls for all codes at once gave, against each code asked alone: its score,
// its best man (the current pool only), its pool's leader. How many codes scored.
int32_t expect_each_code_as_asked_alone(TEAM& team, int32_t mode, const int32_t* codes, int32_t count,
                                        const double* scores, PLAYER* const* best, PLAYER* const* leaders)
{
    int32_t scored = 0;
    for (int32_t c = 0; c < count; ++c)
    {
        SCOPED_TRACE(codes[c]);
        EXPECT_DOUBLE_EQ(scores[c], team.get_strength_score(mode, codes[c]));
        scored += scores[c] != 0.0 ? 1 : 0;
        if (mode == 0)
        {
            PLAYER* alone = nullptr;
            team.get_current_strength_score(codes[c], &alone);
            EXPECT_EQ(best[c], alone);
        }
        EXPECT_EQ(leaders[c], team.build_sorted_player_list(mode, codes[c]));
    }
    return scored;
}

TEST_F(TeamTradingBlockTest, AllCodesAtOnceAnswerAsEachCodeAlone)
{
    CODED_RANKING_HOOKS coded;
    install_team_ranking_hooks(&coded);
    add_organisation_of_every_code({12, 12, 12, 13, 13, 12}, 24);
    coded.stranger = add_hitter(rival, 6, 99);
    coded.stranger->age = 20;
    const int32_t codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    constexpr int32_t COUNT = static_cast<int32_t>(std::size(codes));
    for (int32_t mode : {0, 1})
    {
        SCOPED_TRACE(mode);
        double scores[COUNT] = {};
        PLAYER* best[COUNT] = {};
        top->get_strength_scores(mode, codes, COUNT, scores, best);
        PLAYER* leaders[COUNT] = {};
        top->find_sorted_player_list_leaders(mode, codes, COUNT, leaders);
        const std::vector<PLAYER*> last_pool = get_listed_players(top->player_list);
        EXPECT_GT(expect_each_code_as_asked_alone(*top, mode, codes, COUNT, scores, best, leaders), COUNT / 2);
        EXPECT_EQ(leaders[4] == coded.stranger, mode == 1) << "the shortstops' ranking handed him back";
        EXPECT_EQ(last_pool, get_listed_players(top->player_list));
        std::vector<int32_t> pool_ids;
        for (size_t i = 0; i < last_pool.size(); ++i)
        {
            pool_ids.push_back(last_pool[i]->id);
            if (i > 0)
            {
                const int32_t before = mode == 0 ? last_pool[i - 1]->values.overall_value
                                                 : last_pool[i - 1]->values.talent_value;
                const int32_t after =
                    mode == 0 ? last_pool[i]->values.overall_value : last_pool[i]->values.talent_value;
                EXPECT_TRUE(before > after || (before == after && last_pool[i - 1]->id > last_pool[i]->id))
                    << i;
            }
        }
        std::sort(pool_ids.begin(), pool_ids.end());
        std::sort(coded.kept_ids.begin(), coded.kept_ids.end());
        EXPECT_EQ(pool_ids, coded.kept_ids) << "the last ranking's survivors, no other";
    }
    install_team_ranking_hooks(&hooks);
}
// Rankings that depend only on a class of the code, and say so: the codes of one class
// write the same scores, drop the same players and give the same order. Counts the
// rankings it makes.
class CLASSED_RANKING_HOOKS final : public TEAM_RANKING_HOOKS
{
  public:
    int32_t (*class_of)(int32_t code) = nullptr;
    int32_t rankings = 0;
    void score_top_player_list(PTRARRAY& list, int32_t, int32_t code) override
    {
        ++rankings;
        const int32_t k = class_of(code);
        for (int32_t i = 0; i < list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->list_score = p->values.overall_value + (k + 1) * 7 * (p->id % 5);
        }
    }
    void sort_prospect_list(PTRARRAY& list, int32_t, int32_t code) override
    {
        ++rankings;
        const int32_t k = class_of(code);
        for (int32_t i = list.count - 1; i >= 0; --i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->list_score = p->values.talent_value * (k + 1) + 13 * (p->id % 4) * k;
            if ((p->id + k) % 4 == 0)
                list.remove_at(i);
        }
    }
    bool ranks_codes_alike(int32_t code_a, int32_t code_b) override
    {
        return class_of(code_a) == class_of(code_b);
    }
};

// The pages' positions rank alike in runs (catcher to starter, then the relievers): one
// ranking a run, with every code's score and best man what the code alone answers. Codes
// alike but apart (by parity the runs are short) must not share a ranking that another
// class overwrote in between.
TEST_F(TeamTradingBlockTest, CodesRankedAlikeShareTheirRanking)
{
    CLASSED_RANKING_HOOKS classed;
    install_team_ranking_hooks(&classed);
    add_organisation_of_every_code({12, 12, 12, 13, 13, 12, 12}, 30);
    const int32_t codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    constexpr int32_t COUNT = static_cast<int32_t>(std::size(codes));
    const struct
    {
        const char* name;
        int32_t (*class_of)(int32_t);
        int32_t runs; // rankings for the codes at once, 0: not counted
    } cases[] = {
        {"relievers apart", [](int32_t code) { return code > 11 ? 1 : 0; }, 2},
        {"by parity", [](int32_t code) { return code % 2; }, 0},
    };
    for (const auto& c : cases)
        for (int32_t mode : {0, 1})
        {
            SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
            classed.class_of = c.class_of;
            double scores[COUNT] = {};
            PLAYER* best[COUNT] = {};
            classed.rankings = 0;
            top->get_strength_scores(mode, codes, COUNT, scores, best);
            if (c.runs > 0)
            {
                // These hooks promise no oldest prospect: the prospects' best men are
                // ranked apart from their scores.
                EXPECT_EQ(classed.rankings, mode == 0 ? c.runs : 2 * c.runs);
            }
            PLAYER* leaders[COUNT] = {};
            classed.rankings = 0;
            top->find_sorted_player_list_leaders(mode, codes, COUNT, leaders);
            if (c.runs > 0)
            {
                EXPECT_EQ(classed.rankings, c.runs);
            }
            const std::vector<PLAYER*> last_pool = get_listed_players(top->player_list);
            EXPECT_GT(expect_each_code_as_asked_alone(*top, mode, codes, COUNT, scores, best, leaders), COUNT / 2);
            EXPECT_EQ(last_pool, get_listed_players(top->player_list)) << "the last code's pool";
        }
    install_team_ranking_hooks(&hooks);
}
// Prospect rankings that keep the players up to an age and say what they promise of it;
// the pitchers' codes rank alike, the others alike. Counts the rankings it makes.
class AGED_RANKING_HOOKS final : public TEAM_RANKING_HOOKS
{
  public:
    int32_t keeps_to = 25;
    int32_t promised = 25;
    int32_t rankings = 0;
    void score_top_player_list(PTRARRAY& list, int32_t, int32_t) override
    {
        ++rankings;
        for (int32_t i = 0; i < list.count; ++i)
            static_cast<PLAYER*>(list.items[i])->list_score = static_cast<PLAYER*>(list.items[i])->values.overall_value;
    }
    void sort_prospect_list(PTRARRAY& list, int32_t, int32_t code) override
    {
        ++rankings;
        for (int32_t i = list.count - 1; i >= 0; --i)
        {
            PLAYER* p = static_cast<PLAYER*>(list.items[i]);
            p->list_score = p->values.talent_value + (code > 11 ? 3 * (p->id % 7) : 0);
            if (p->age > keeps_to)
                list.remove_at(i);
        }
    }
    bool ranks_codes_alike(int32_t code_a, int32_t code_b) override { return (code_a > 11) == (code_b > 11); }
    int32_t get_oldest_prospect_age() override { return promised; }
};

// The prospects' scores count the affiliates' older players for the ranking to judge;
// their best men come from the organisation's young players alone. One ranking serves
// both only when the hooks promise to drop every player of the affiliates' older ones:
// the best men are always what each code asked alone answers, and a promise saves the
// second ranking.
TEST_F(TeamTradingBlockTest, ProspectsBestMenShareTheScoresRankingOnlyWhenOlderMenAreDropped)
{
    AGED_RANKING_HOOKS aged;
    install_team_ranking_hooks(&aged);
    add_organisation_of_every_code({12, 12, 13}, 24);
    // Affiliates' veterans of prospect age and above, better than any young man.
    for (int16_t age : {26, 31})
    {
        add_hitter(high_a, 6, 190)->age = age;
        add_pitcher(low_a, 12, 190)->age = age;
        add_pitcher(high_a, 11, 190)->age = age;
    }
    const int32_t codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    constexpr int32_t COUNT = static_cast<int32_t>(std::size(codes));
    const struct
    {
        const char* name;
        int32_t keeps_to;
        int32_t promised;
        int32_t rankings; // for the scores and the best men
    } cases[] = {
        {"older men dropped and promised", 25, 25, 2},
        {"older men dropped, nothing promised", 25, TEAM_RANKING_HOOKS().get_oldest_prospect_age(), 4},
        {"men of prospect age kept", 26, 26, 4},
        {"everyone kept", 99, 99, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        aged.keeps_to = c.keeps_to;
        aged.promised = c.promised;
        double scores[COUNT] = {};
        PLAYER* best[COUNT] = {};
        aged.rankings = 0;
        top->get_strength_scores(1, codes, COUNT, scores, best);
        EXPECT_EQ(aged.rankings, c.rankings);
        int32_t found = 0;
        for (int32_t k = 0; k < COUNT; ++k)
        {
            SCOPED_TRACE(codes[k]);
            EXPECT_DOUBLE_EQ(scores[k], top->get_strength_score(1, codes[k]));
            EXPECT_EQ(best[k], top->build_sorted_player_list(1, codes[k]));
            found += best[k] != nullptr ? 1 : 0;
        }
        EXPECT_GT(found, COUNT / 2);
    }
    install_team_ranking_hooks(&hooks);
}
} // namespace team_trading_block_test
