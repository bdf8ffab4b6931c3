#pragma once
// The program's window on a real X server with the shipped skin loaded, the way pages
// and dialogs are seen by users: a second connection reads pixels back and sends events,
// the skin comes from a fresh app folder (which also holds its settings file). A base for
// fixtures of any test class: the team page's derives from its organization fixture.
// Skipped without a display of depth 24.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdint>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

namespace kwel_test
{
template <class BASE = ::testing::Test> class SHIPPED_SKIN_DISPLAY : public BASE
{
  protected:
    // A w x h window with its peer and the shipped skin installed in a temporary folder
    // named after folder; with style_sets the program's style sets are made from the skin
    // too, as the application does once it has loaded it. A skip or a fatal failure
    // returns early: the caller goes on only when ready().
    void open_shipped_skin_window(int16_t w, int16_t h, const char* folder, bool style_sets)
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        reset_gui_skin();
        reset_skin_database_state();
        ASSERT_TRUE(open_window_with_peer(w, h, &peer_));
        window_ = get_x_window();
        app_data = make_temp_folder(folder);
        install_shipped_skin(app_data);
        static_cast<FOLDER&>(settings) = folder_at(app_data);
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load(SHIPPED_SKIN, &settings, false, nullptr, nullptr));
        if (style_sets)
            load_vorn_style_sets(get_gui_skin());
    }
    // Everything the opening set up, undone in the order later cases rely on: the skin and
    // its pictures before the window, the window's connection, the fonts last. The caller
    // has let go of its page manager and pages first.
    void close_shipped_skin_window()
    {
        reset_vorn_style_sets();
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        reset_shading_settings();
        close_window_with_peer(&peer_);
    }
    bool ready() const { return !this->IsSkipped() && !this->HasFatalFailure(); }

    Display* peer_ = nullptr;
    Window window_ = 0;
    std::string app_data;
    CONFIG_FILE settings;
};
} // namespace kwel_test
