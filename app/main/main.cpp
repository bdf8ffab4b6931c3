// Program entry. The platform runs the process (signals, fonts, the main loop and its
// own teardown); the application framework plugs into it through these callbacks.
#include "app/framework/app_framework.h"
#include "platform/program_entry.h"

namespace main_impl
{
class VORN_APPLICATION final : public APPLICATION_CALLBACKS
{
  public:
    void init_application(int16_t argc, char** argv) override { APP_FRAMEWORK::init_application(argc, argv); }
    bool main_loop_step() override { return APP_FRAMEWORK::main_loop_step(); }
    void shutdown_application() override { APP_FRAMEWORK::shutdown_application(); }
};
} // namespace main_impl

int main(int argc, char** argv, char** envp)
{
    main_impl::VORN_APPLICATION application;
    install_application_callbacks(&application);
    const int rc = platform_main(argc, argv, envp);
    install_application_callbacks(nullptr);
    return rc;
}
