#pragma once
// The button of an HTML link (or of a sortable column head): a caption-fitted button
// with the link's target and the engine's placement fields.
#include "gui/widgets/wm_button.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

#include <memory>

class HTML_ELEMENT_NODE;
class WM_STYLE_SET;

// data_command of a link: follow its target, or sort its table by this head.
constexpr int32_t HTML_LINK_FOLLOW = 23;
constexpr int32_t HTML_LINK_SORT = 27;

// What a click on a link does; the browser panel installs it. Without one a click does
// nothing.
typedef int32_t (*HTML_LINK_FOLLOWER)(WM_SCREEN_OBJECT* object, intptr_t node, intptr_t command);
HTML_LINK_FOLLOWER install_html_link_follower(HTML_LINK_FOLLOWER follower);

class HTML_LINK : public WM_BUTTON
{
  public:
    // width: the button's width when the caller knows it (its caption's measure and the
    // style's gaps), else -1 and the button measures its caption.
    HTML_LINK(const WM_STYLE_SET& style, const char* caption, int32_t width = -1);
    ~HTML_LINK() override = default;
    // A page makes links by the thousand; their blocks come from a pool.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    void set_link_target(const char* target) { link_target = target ? target : ""; }
    void set_owner_node(HTML_ELEMENT_NODE* node) { owner_node = node; }
    // The click callback handed to the button: passes the click to the follower.
    static WM_RESULT_CODE on_click(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2);

    // The program folder the target is opened from.
    const FOLDER& get_folder() const { return *folder; }

    // Shared by the links of a page's layout (a folder holds a whole path: 2 KB a link).
    std::shared_ptr<const FOLDER> folder;
    KWEL_STRING link_target;
    int16_t sort_kind = 0;
    HTML_ELEMENT_NODE* owner_node = nullptr;
    int32_t data_command = 0;
    int16_t node_x = 0;
    int16_t node_y = 0;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
    uint8_t attached = 0;
};

// While one exists, new links share the program folder it resolved once instead of each
// resolving it again (a system call per link); a page's layout holds one.
class HTML_LINK_FOLDER_SCOPE
{
  public:
    HTML_LINK_FOLDER_SCOPE();
    ~HTML_LINK_FOLDER_SCOPE();
    HTML_LINK_FOLDER_SCOPE(const HTML_LINK_FOLDER_SCOPE&) = delete;
    HTML_LINK_FOLDER_SCOPE& operator=(const HTML_LINK_FOLDER_SCOPE&) = delete;

  private:
    std::shared_ptr<const FOLDER> app_folder;
    const std::shared_ptr<const FOLDER>* before;
};
