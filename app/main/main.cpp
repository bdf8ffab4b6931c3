// Program entry. The platform runs the process (signals, fonts, the main loop and its
// own teardown); the application framework plugs into it through these callbacks.
#include "app/framework/app_framework.h"
#include "pages/shell/shell_pages.h"
#include "platform/program_entry.h"
#include "util/product_version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>


namespace main_impl
{
class VORN_APPLICATION final : public APPLICATION_CALLBACKS
{
  public:
    void init_application(int16_t argc, char** argv) override { APP_FRAMEWORK::init_application(argc, argv); }
    bool main_loop_step() override { return APP_FRAMEWORK::main_loop_step(); }
    void shutdown_application() override { APP_FRAMEWORK::shutdown_application(); }
};

constexpr const char* usage_text =
    "Usage: vorn [--help] [--version]\n"
    "Vorn Baseball, a baseball league simulation. It runs in a window on the X display\n"
    "named by DISPLAY.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the program's version and exit\n";

// --help and --version answer on standard output without starting anything (no window,
// no folders, no settings). Answers the exit status, or -1 when neither was asked.
int answer_information_switches(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i] == nullptr)
            continue;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            std::fputs(usage_text, stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::printf("Vorn Baseball %s\n", PRODUCT_VERSION_TEXT);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    return -1;
}
} // namespace main_impl

int main(int argc, char** argv, char** envp)
{
    if (int status = main_impl::answer_information_switches(argc, argv); status >= 0)
        return status;
    main_impl::VORN_APPLICATION application;
    // The shell's pages and hooks go into the registries before start-up builds them.
    install_shell();
    install_application_callbacks(&application);
    const int rc = platform_main(argc, argv, envp);
    install_application_callbacks(nullptr);
    return rc;
}
