// The text engine on a commentary-sized request, reading a full text file (a generated
// one and the shipped one), a news text of the shipped file, and a long
// report page filled row by row from one cached template.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/people/person.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "season/news/news_text_categories.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace text_engine_bench
{
// The process id keeps two runs at the same time from overwriting each other's files.
std::string custom_path()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("kwel_bench_" + std::to_string(getpid()) + "_text")).string();
    return path;
}

// Every benchmark calls this before it writes, because an output stream does not create missing
// folders. The flag makes repeated calls return at once.
void register_custom_folder()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    std::filesystem::create_directories(custom_path() + "/text");
    std::filesystem::create_directories(custom_path() + "/templates");
    FOLDER folder;
    folder.set_from_absolute_path(custom_path().c_str());
    set_path_variable("$MYCUSTDATA", folder);
}

// A category of 20 texts: half with two person conditions, each with groups and tokens.
std::string category_xml(int32_t id, int32_t texts)
{
    std::string xml = "<TEXT_CATEGORY id=\"" + std::to_string(id) + "\">\n";
    for (int32_t t = 0; t < texts; ++t)
    {
        // Text ids are the category id times 100 plus the index, so text 7 of category 3 is 307.
        // They stay unique up to 100 texts a category.
        xml += "  <TEXT_OBJECT id=\"" + std::to_string(id * 100 + t) +
               "\" text=\"{Great|Fine|Solid} game by [%personname f l] of [%teamname nick], "
               "{who|and he} [%playerposition]s for [%teamlink] [note]\"";
        // Even indexes get the two conditions, so 8 texts give 4 with conditions and 4 without.
        if (t % 2 == 0)
            xml += "><TEXT_CONDITION id=\"7\" value=\"20\"/><TEXT_CONDITION id=\"8\" value=\"40\"/></TEXT_OBJECT>\n";
        else
            xml += "/>\n";
    }
    return xml + "</TEXT_CATEGORY>\n";
}

// Each call replaces bench.xml, which benchmarks of different sizes share, so each writes its own
// version before loading. The stream closes on return, which puts the whole file on disk before
// the engine reads it.
void write_text_file(int32_t categories, int32_t texts_per_category = 20)
{
    std::ofstream out(custom_path() + "/text/bench.xml");
    out << "<?xml version=\"1.0\"?>\n<TEXT_FILE>\n";
    for (int32_t c = 0; c < categories; ++c)
        out << category_xml(c + 1, texts_per_category);
    out << "</TEXT_FILE>\n";
}

void BM_get_text(benchmark::State& state)
{
    register_custom_folder();
    write_text_file(1);
    // A fixed seed makes the random choices repeat from run to run, so timings stay comparable.
    seed_random_generator(1);
    TEXT_ENGINE engine;
    engine.load_named_text_file("bench.xml");
    engine.reset_text_usage();
    PERSON person;
    person.age = 30;
    TEAM team("Bay City", "BAY", "Bees");
    team.team_id = 1;
    for (auto _ : state)
    {
        // Each object is followed by its own type constant, and the two must be kept together when
        // the order changes, as in the news benchmark below.
        KWEL_STRING text = engine.get_text(1, &person, PERSON_OBJECT, &team, TEAM_OBJECT);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_get_text)->Unit(benchmark::kMicrosecond);

// The argument is the number of texts per category: 8 gives 4,800 texts in all and 20 gives
// 12,000. The file is written once, outside the timing.
void BM_load_text_file_600_categories(benchmark::State& state)
{
    register_custom_folder();
    write_text_file(600, static_cast<int32_t>(state.range(0)));
    // 600 categories of 8 or 20 texts with two word groups each; freeing the model is not
    // part of loading.
    for (auto _ : state)
    {
        // The engine lives on the heap so that its deletion can fall between PauseTiming and
        // ResumeTiming; a local object would be destroyed inside the timed part.
        auto* engine = new TEXT_ENGINE();
        engine->load_named_text_file("bench.xml");
        engine->reset_text_usage();
        benchmark::DoNotOptimize(engine->categories.count);
        state.PauseTiming();
        delete engine;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_load_text_file_600_categories)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);

// The text file the program ships, as start-up reads it.
void BM_load_shipped_text_file(benchmark::State& state)
{
    register_custom_folder();
    // An earlier call may have left a copy here, and without overwrite_existing copy_file would
    // throw on it.
    std::filesystem::copy_file(std::string(KWEL_SOURCE_DIR) + "/data/text/english.xml",
                               custom_path() + "/text/english.xml",
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state)
    {
        auto* engine = new TEXT_ENGINE();
        engine->load_default_text_file();
        engine->reset_text_usage();
        benchmark::DoNotOptimize(engine->categories.count);
        state.PauseTiming();
        delete engine;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_load_shipped_text_file)->Unit(benchmark::kMillisecond);

// A news category of three texts from the shipped file: a manager's firing, about the
// club and the man.
void BM_get_shipped_news_text(benchmark::State& state)
{
    register_custom_folder();
    std::filesystem::copy_file(std::string(KWEL_SOURCE_DIR) + "/data/text/english.xml",
                               custom_path() + "/text/english.xml",
                               std::filesystem::copy_options::overwrite_existing);
    seed_random_generator(1);
    TEXT_ENGINE engine;
    // Loading stays outside the loop, so only the choosing and filling of a text is timed.
    engine.load_default_text_file();
    engine.reset_text_usage();
    PERSON person;
    TEAM team("Bay City", "BAY", "Bees");
    team.team_id = 1;
    for (auto _ : state)
    {
        KWEL_STRING text = engine.get_text(NEWS_TEXT_MANAGER_FIRED_BODY, &team, TEAM_OBJECT, &person, PERSON_OBJECT);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_get_shipped_news_text)->Unit(benchmark::kMicrosecond);

void BM_page_of_10000_rows(benchmark::State& state)
{
    register_custom_folder();
    {
        // The inner block closes the stream, so the template is complete on disk before
        // get_template asks for it.
        std::ofstream out(custom_path() + "/templates/bench_row.tpl");
        out << "<tr>\n  <td class=\"name\">[%name]</td>\n  <td>[%team]</td>\n  <td>[%avg]</td>\n"
               "  <td>[%hr]</td>\n  <td>[%rbi]</td>\n</tr>\n";
    }
    clear_templates();
    // Fetching the template once here, after the cache is emptied, keeps its first load out of the
    // timed rows.
    get_template("bench_row.tpl", true, TEMPLATE_KIND_REPORT);
    for (auto _ : state)
    {
        std::string page;
        // Reserving 1,048,576 bytes up front keeps most of the string's regrowth out of the
        // measurement.
        page.reserve(1 << 20);
        for (int32_t row = 0; row < 10000; ++row)
        {
            // The template is asked for again on every row, as a report page would do, so the cost
            // of the lookup is part of the result.
            TEMPLATES_ENGINE* engine = get_template("bench_row.tpl", true, TEMPLATE_KIND_REPORT);
            engine->set_escaped_value("name", "Joe Smith");
            engine->set_value("team", "Bay City Bees");
            engine->set_value("avg", ".301");
            engine->set_value("hr", "32");
            engine->set_value("rbi", "104");
            // The row is copied into the page before the next get_template call, since the buffer
            // belongs to the engine. Passing the length spares append a search for the terminating
            // zero.
            page.append(engine->get_work_buffer(), static_cast<size_t>(engine->get_work_buffer_length()));
        }
        benchmark::DoNotOptimize(page.data());
    }
    clear_templates();
}
BENCHMARK(BM_page_of_10000_rows)->Unit(benchmark::kMillisecond);
}  // namespace text_engine_bench
