// The writers' golden pages changed at random, parsed and laid out: no crash, no leak,
// bounded time, a bounded tree. Inputs that once went wrong are kept in fuzz_corpus/ as
// "<seed file>--<what>" and replayed here.
#include "gui/headless_gui.h"

#include "gui/core/wm_screen_object.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"

#include "common/fuzz_mutator.h"
#include "common/recording_hooks.h"
#include "common/test_support.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
class HtmlFuzz : public kwel_test::HEADLESS_GUI
{
  protected:
    void run_one(const kwel_fuzz::Bytes& bytes, const std::string& what)
    {
        RECORDING_HOOKS hooks;
        hooks.answers = {1};  // Cancel the first parse-error box: the rest stay silent
        std::string text(bytes.begin(), bytes.end());
        // Processor time: a loaded machine must not fail an input that is merely slow to
        // share the processor; what this catches is work growing faster than the input.
        const std::clock_t start = std::clock();
        {
            WM_SCREEN_OBJECT content(true);
            BROWSER browser;
            browser.set_view_width(800);
            browser.parse_text(text.c_str());
            browser.layout_page(&content, 600);
        }
        free_html_style_cache();
        const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (spent > 10.0)
        {
            std::string keep = kwel_test::make_temp_folder("fuzz") + "/slow.html";
            std::ofstream(keep, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
            ADD_FAILURE() << what << " took over 10 s of processor time; input kept at " << keep;
        }
    }
};

kwel_fuzz::Bytes read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return kwel_fuzz::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST_F(HtmlFuzz, MutatedGoldenPagesLoadSafely)
{
    std::mt19937 random(kwel_fuzz::fuzz_seed(60));
    const int32_t runs = kwel_fuzz::fuzz_runs(8);
    std::filesystem::path golden = std::filesystem::path(kwel_test::source_folder()) / "tests/reports/golden";
    for (const auto& entry : std::filesystem::directory_iterator(golden))
    {
        kwel_fuzz::Bytes original = read_bytes(entry.path().string());
        for (int32_t i = 0; i < runs; ++i)
            run_one(kwel_fuzz::mutate(original, random, true), entry.path().filename().string());
    }
}

TEST_F(HtmlFuzz, KeptFindsStillLoadSafely)
{
    for (const auto& [file, path] : kwel_fuzz::list_corpus(kwel_test::source_folder() + "/tests/html/fuzz_corpus"))
        run_one(read_bytes(path), path);
}
