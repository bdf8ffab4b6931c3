/*
 * Builds link buttons, takes their memory from a shared pool and passes clicks to the one
 * installed follower. A new link shares the folder of the live HTML_LINK_FOLDER_SCOPE, or makes
 * its own from "$APP" when there is none.
 */
#include "html/html_link.h"

#include "html/html_block_pool.h"

namespace
{
HTML_LINK_FOLLOWER link_follower = nullptr;
const std::shared_ptr<const FOLDER>* scoped_app_folder = nullptr;
// Links are big (their folder holds a whole path): slabs of 64. Never destroyed, so a
// link freed late at exit still finds it.
HTML_BLOCK_POOL<sizeof(HTML_LINK), 64>& link_pool()
{
    static auto* pool = new HTML_BLOCK_POOL<sizeof(HTML_LINK), 64>();
    return *pool;
}

std::shared_ptr<const FOLDER> app_folder_for_link()
{
    return scoped_app_folder ? *scoped_app_folder : std::make_shared<const FOLDER>("$APP");
}
} // namespace

HTML_LINK_FOLDER_SCOPE::HTML_LINK_FOLDER_SCOPE()
    : app_folder(std::make_shared<const FOLDER>("$APP")), before(scoped_app_folder)
{
    // Points at this scope's own member, so the destructor must put the old pointer back; links
    // hold their own reference and may outlive the scope.
    scoped_app_folder = &app_folder;
}

HTML_LINK_FOLDER_SCOPE::~HTML_LINK_FOLDER_SCOPE() { scoped_app_folder = before; }

void* HTML_LINK::operator new(size_t size)
{
    // A larger derived class would not fit a pool block and goes to the global heap; operator
    // delete must make the same choice by size.
    return size == sizeof(HTML_LINK) ? link_pool().take() : ::operator new(size);
}

void HTML_LINK::operator delete(void* block, size_t size)
{
    if (size == sizeof(HTML_LINK))
        link_pool().give(block);
    else
        ::operator delete(block);
}

HTML_LINK_FOLLOWER install_html_link_follower(HTML_LINK_FOLLOWER follower)
{
    HTML_LINK_FOLLOWER before = link_follower;
    link_follower = follower;
    return before;
}

HTML_LINK::HTML_LINK(const WM_STYLE_SET& style, const char* caption, int32_t width)
    : WM_BUTTON(0, 0, static_cast<int16_t>(width > 0 ? width - 1 : -1), -1, style, caption, nullptr, nullptr, 0, 0, 3),
      folder(app_folder_for_link())
{
}

WM_RESULT_CODE HTML_LINK::on_click(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    if (link_follower)
        return static_cast<WM_RESULT_CODE>(link_follower(object, user_data_1, user_data_2));
    return static_cast<WM_RESULT_CODE>(0);
}
