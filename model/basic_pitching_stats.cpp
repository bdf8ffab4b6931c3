/*
 * Loads, stores and sums pitching lines. One field table serves both reading and writing, so the
 * two stay in step, while add lists the totals by hand. A statistic put in the table but not in
 * add would be saved and loaded yet never accumulate.
 */
#include "model/basic_pitching_stats.h"

#include "model/record_table.h"
#include "model/statistics_counts.h"

namespace basic_pitching_stats_impl
{
using P = BASIC_PITCHING_STATS;
// The order here is independent of the order in add: ipf, for example, stands well apart from ip,
// although add handles the two together.
constexpr RECORD_FIELD fields[] = {
    record_field<&P::year>(), record_field<&P::team_id>(), record_field<&P::game_id>(),
    record_field<&P::league_id>(), record_field<&P::level_id>(), record_field<&P::split_id>(),
    record_field<&P::ip>(), record_field<&P::ab>(), record_field<&P::tb>(), record_field<&P::ha>(),
    record_field<&P::k>(), record_field<&P::bf>(), record_field<&P::rs>(), record_field<&P::bb>(),
    record_field<&P::r>(), record_field<&P::er>(), record_field<&P::gb>(), record_field<&P::fb>(),
    record_field<&P::pi>(), record_field<&P::ipf>(), record_field<&P::g>(), record_field<&P::gs>(),
    record_field<&P::w>(), record_field<&P::l>(), record_field<&P::s>(), record_field<&P::sa>(),
    record_field<&P::da>(), record_field<&P::sh>(), record_field<&P::sf>(), record_field<&P::ta>(),
    record_field<&P::hra>(), record_field<&P::bk>(), record_field<&P::ci>(), record_field<&P::iw>(),
    record_field<&P::wp>(), record_field<&P::hp>(), record_field<&P::gf>(), record_field<&P::dp>(),
    record_field<&P::qs>(), record_field<&P::svo>(), record_field<&P::bs>(), record_field<&P::ra>(),
    record_field<&P::cg>(), record_field<&P::sho>(), record_field<&P::sb>(), record_field<&P::cs>(),
    record_field<&P::hld>(), record_field<&P::vorp>(),
};
} // namespace basic_pitching_stats_impl

// A null device answers false before any field is touched; otherwise the result is that of the
// table read.
bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, basic_pitching_stats_impl::fields, 0);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, basic_pitching_stats_impl::fields, 0);
}

// Accumulates into this object and leaves the argument unchanged. Year and the team, game, league,
// level and split ids are not merged, so the caller decides what the sum stands for. A null line
// counts as nothing to add.
BASIC_PITCHING_STATS* BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS* line)
{
    if (!line)
        return this;
    using statistics_counts::add_count;
    add_count(ab, line->ab);
    add_count(tb, line->tb);
    add_count(ha, line->ha);
    add_count(k, line->k);
    add_count(bf, line->bf);
    add_count(rs, line->rs);
    add_count(bb, line->bb);
    add_count(r, line->r);
    add_count(er, line->er);
    add_count(gb, line->gb);
    add_count(fb, line->fb);
    add_count(pi, line->pi);
    add_count(g, line->g);
    add_count(gs, line->gs);
    add_count(w, line->w);
    add_count(l, line->l);
    add_count(s, line->s);
    add_count(sa, line->sa);
    add_count(da, line->da);
    add_count(sh, line->sh);
    add_count(sf, line->sf);
    add_count(ta, line->ta);
    add_count(hra, line->hra);
    add_count(bk, line->bk);
    add_count(ci, line->ci);
    add_count(iw, line->iw);
    add_count(wp, line->wp);
    add_count(hp, line->hp);
    add_count(gf, line->gf);
    add_count(dp, line->dp);
    add_count(qs, line->qs);
    add_count(svo, line->svo);
    add_count(bs, line->bs);
    add_count(ra, line->ra);
    add_count(cg, line->cg);
    add_count(sho, line->sho);
    add_count(sb, line->sb);
    add_count(cs, line->cs);
    add_count(hld, line->hld);
    // Innings are held in two fields, ip and ipf, so both pairs go to one helper instead of being
    // added as separate counts.
    statistics_counts::add_innings(ip, ipf, line->ip, line->ipf);
    // Added directly with +=, unlike the counts, which go through add_count.
    vorp += line->vorp;
    return this;
}
