#pragma once
// Adding into the narrow counts of the stored statistics lines. A season can outgrow a
// byte (a reliever's 8-bit games, a career against one pitcher), and a wrapped count
// would turn 256 games into 0; the counts stop at their type's limits instead.
#include <cstdint>
#include <limits>

namespace statistics_counts
{
template <typename T> inline void add_count(T& target, int64_t amount)
{
    int64_t sum = static_cast<int64_t>(target) + amount;
    if (sum > static_cast<int64_t>(std::numeric_limits<T>::max()))
        sum = std::numeric_limits<T>::max();
    if (sum < static_cast<int64_t>(std::numeric_limits<T>::min()))
        sum = std::numeric_limits<T>::min();
    target = static_cast<T>(sum);
}

// Adds innings held as whole innings plus thirds; three thirds carry into one inning.
template <typename I, typename F>
inline void add_innings(I& ip, F& ipf, int64_t add_ip, int64_t add_ipf)
{
    int64_t whole = static_cast<int64_t>(ip) + add_ip;
    int64_t thirds = static_cast<int64_t>(ipf) + add_ipf;
    if (thirds > 2)
    {
        whole += 1;
        thirds -= 3;
    }
    I old_ip = 0;
    F old_ipf = 0;
    ip = old_ip;
    ipf = old_ipf;
    add_count(ip, whole);
    add_count(ipf, thirds);
}
} // namespace statistics_counts
