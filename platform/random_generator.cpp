#include "platform/random_generator.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "platform/app_hooks.h"

namespace random_generator_impl
{
constexpr uint32_t INDEX_BITS = 0x3FF;
constexpr int32_t TWIST_OFFSET = 397;
constexpr int32_t REPORT_DRAWS = 1966050;

uint32_t time_seed()
{
    return static_cast<uint32_t>(time(nullptr)) << 10;
}

int32_t count_digits(int32_t value)
{
    int32_t digits = 1;
    for (int64_t v = value; v >= 10; v /= 10)
        digits++;
    return digits;
}
}  // namespace random_generator_impl

void RANDOM_GENERATOR::random_seed(uint32_t value)
{
    seed_bits = value & ~random_generator_impl::INDEX_BITS;
    uint32_t start = value & random_generator_impl::INDEX_BITS;
    index = start > RANDOM_STATE_SIZE - 1 ? RANDOM_STATE_SIZE - 1 : static_cast<int32_t>(start);

    state[0] = seed_bits;
    for (int32_t i = 1; i < RANDOM_STATE_SIZE; i++)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);

    for (int32_t i = 0; i < RANDOM_STATE_SIZE; i++)
    {
        uint32_t next = state[(i + 1) % RANDOM_STATE_SIZE];
        uint32_t y = (state[i] & 0x80000000u) | (next & 0x7FFFFFFFu);
        state[i] = state[(i + random_generator_impl::TWIST_OFFSET) % RANDOM_STATE_SIZE] ^ (y >> 1) ^
                   ((next & 1u) ? 0x9908B0DFu : 0u);
    }
}

void RANDOM_GENERATOR::random_seed_from_time()
{
    random_seed(random_generator_impl::time_seed());
}

uint32_t RANDOM_GENERATOR::random_get_seed() const
{
    // A used-up table re-seeds from this value on the next draw, so it is also the
    // value that recreates the generator here.
    if (index < 0)
        return state[random_generator_impl::TWIST_OFFSET] | random_generator_impl::INDEX_BITS;
    return seed_bits | static_cast<uint32_t>(index);
}

uint32_t RANDOM_GENERATOR::draw_raw()
{
    if (index < 0)
        random_seed(state[random_generator_impl::TWIST_OFFSET] | random_generator_impl::INDEX_BITS);
    uint32_t y = state[index];
    index--;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y & 0x7FFFFFFFu;
}

int32_t RANDOM_GENERATOR::random_range(int32_t a, int32_t b)
{
    if (a >= b)
        return 0;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t offset = (span * 2u * draw_raw()) >> 32;
    return static_cast<int32_t>(a + static_cast<int64_t>(offset));
}

int32_t RANDOM_GENERATOR::random_below(int32_t n)
{
    if (n <= 0)
        return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(n) * 2u * draw_raw()) >> 32);
}

double RANDOM_GENERATOR::random_real(double x)
{
    uint64_t t = (0xFFFFFFFEull * draw_raw()) >> 32;
    return x * static_cast<double>(t) / 2147483647.0;
}

double RANDOM_GENERATOR::random_real_range(double a, double b)
{
    uint64_t t = (0xFFFFFFFEull * draw_raw()) >> 32;
    return a + (b - a) * static_cast<double>(t) / 2147483647.0;
}

RANDOM_GENERATOR& global_random_generator()
{
    static RANDOM_GENERATOR generator(random_generator_impl::time_seed());
    return generator;
}

namespace random_generator_impl
{
// Seeds the global generator before main runs, whatever the order of other
// initialisers (the first user constructs it through the function above).
const bool global_generator_seeded = (global_random_generator(), true);
}  // namespace random_generator_impl

void random_seed(uint32_t value) { global_random_generator().random_seed(value); }
void random_seed_from_time() { global_random_generator().random_seed_from_time(); }
uint32_t random_get_seed() { return global_random_generator().random_get_seed(); }
int32_t random_range(int32_t a, int32_t b) { return global_random_generator().random_range(a, b); }
int32_t random_below(int32_t n) { return global_random_generator().random_below(n); }
double random_real(double x) { return global_random_generator().random_real(x); }
double random_real_range(double a, double b) { return global_random_generator().random_real_range(a, b); }

bool create_random_table(int32_t max_value, int32_t repeats, int32_t swaps, const char* file_name)
{
    if (max_value <= 0 || repeats <= 0 || static_cast<int64_t>(max_value) * repeats > 16 * 1024 * 1024 || !file_name)
    {
        error_msgbox("create_random_table - invalid table size or file name");
        return false;
    }
    const int32_t size = max_value * repeats;
    std::vector<int32_t> table;
    table.reserve(static_cast<size_t>(size));
    for (int32_t r = 0; r < repeats; r++)
        for (int32_t v = 0; v < max_value; v++)
            table.push_back(v);

    // Positions are products of two draws, as the listing has always been permuted;
    // the draws come from the platform's generator, never from the game's.
    RANDOM_GENERATOR& generator = global_random_generator();
    for (int32_t s = 0; s < swaps; s++)
    {
        uint64_t p = (static_cast<uint64_t>(generator.draw_raw()) * generator.draw_raw()) % static_cast<uint64_t>(size);
        uint64_t q = (static_cast<uint64_t>(generator.draw_raw()) * generator.draw_raw()) % static_cast<uint64_t>(size);
        std::swap(table[p], table[q]);
    }

    FILE* file = fopen(file_name, "w");
    if (!file)
    {
        error_msgbox("create_random_table - could not create file", file_name);
        return false;
    }
    fprintf(file,
            "#ifndef RANDOM_TABLE_H\n"
            "#define RANDOM_TABLE_H\n"
            "/*\n"
            " * random_table.h\n"
            " *\n"
            " * Random lookup table: a permuted list of numbers for quick random picks.\n"
            " * This file is generated by create_random_table; do not edit it by hand.\n"
            " * It is included only by the random module.\n"
            " */\n\n");
    fprintf(file, "// table generated by create_random_table( %ld /*max_num*/, %ld /*repeats*/, %ld /*shuffles*/, %s /*file*/ );\n",
            static_cast<long>(max_value), static_cast<long>(repeats), static_cast<long>(swaps), file_name);
    fprintf(file, "static INT_S32 random_max_value\t= %ld;\n", static_cast<long>(max_value));
    fprintf(file, "static INT_S32 random_table_sz\t= %ld;\n", static_cast<long>(size));
    fprintf(file, "static INT_S32 random_table[]\t\t=\n{\n\t");
    const int width = random_generator_impl::count_digits(max_value);
    for (int32_t i = 0; i < size; i++)
    {
        bool last = i == size - 1;
        fprintf(file, "%*ld%c%s", width, static_cast<long>(table[i]), last ? ' ' : ',', (i + 1) % 10 == 0 ? "\n\t" : " ");
    }
    fprintf(file, "\n};\n\n#endif");
    bool ok = !ferror(file);
    if (fclose(file) != 0)
        ok = false;
    if (!ok)
        error_msgbox("create_random_table - could not write file", file_name);
    return ok;
}

bool write_random_report(int32_t n, const char* file_name)
{
    const int32_t draws = random_generator_impl::REPORT_DRAWS;
    if (n <= 0 || n > draws || !file_name)
    {
        error_msgbox("write_random_report - invalid number or file name");
        return false;
    }
    std::vector<int32_t> counts(static_cast<size_t>(n), 0);
    RANDOM_GENERATOR& generator = global_random_generator();
    for (int32_t i = 0; i < draws; i++)
        counts[static_cast<size_t>(generator.random_below(n))]++;

    int64_t total = 0;
    int32_t min_value = -1, min_count = 0, max_value = -1, max_count = 0, unreturned = 0;
    for (int32_t v = 0; v < n; v++)
    {
        int32_t c = counts[static_cast<size_t>(v)];
        if (c <= 0)
        {
            unreturned++;
            continue;
        }
        total += c;
        if (min_value < 0 || c < min_count)
        {
            min_value = v;
            min_count = c;
        }
        if (max_value < 0 || c >= max_count)
        {
            max_value = v;
            max_count = c;
        }
    }

    FILE* file = fopen(file_name, "a+");
    if (!file)
    {
        error_msgbox("write_random_report - could not open file", file_name);
        return false;
    }
    fprintf(file,
            "\nRandom report for %ld (%ld numbers)\nMIN - %ld was retured %ld times\nMAX - %ld was retured %ld times\n"
            "Average times each number retuned %ld\nUnreturned values %ld\n",
            static_cast<long>(n), static_cast<long>(draws), static_cast<long>(min_value), static_cast<long>(min_count),
            static_cast<long>(max_value), static_cast<long>(max_count), static_cast<long>(total / n),
            static_cast<long>(unreturned));
    bool ok = !ferror(file);
    if (fclose(file) != 0)
        ok = false;
    if (!ok)
        error_msgbox("write_random_report - could not write file", file_name);
    return ok;
}
