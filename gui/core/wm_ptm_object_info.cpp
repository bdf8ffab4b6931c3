#include "gui/core/wm_ptm_object_info.h"

#include <cctype>
#include <strings.h>

#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_page_info.h"
#include "gui/core/wm_stored_text.h"
#include "gui/core/wm_style_set.h"
#include "platform/data_client_io.h"
#include "platform/data_device.h"

namespace wm_ptm_object_info_impl
{
// How deep the object being read sits; a file nesting past the limit is refused before
// the stack can run out.
int32_t reading_depth = 0;

class DEPTH_GUARD
{
  public:
    DEPTH_GUARD() { ++reading_depth; }
    ~DEPTH_GUARD() { --reading_depth; }
    DEPTH_GUARD(const DEPTH_GUARD&) = delete;
    DEPTH_GUARD& operator=(const DEPTH_GUARD&) = delete;
};

int32_t index_of_style(const WM_STYLE_SET* style)
{
    if (style == nullptr || current_page_tool_manager == nullptr)
        return -1;
    for (int32_t i = 0; i < current_page_tool_manager->get_style_set_count(); ++i)
        if (current_page_tool_manager->get_style_set(i) == style)
            return i;
    return -1;
}

WM_STYLE_SET* style_at(int32_t index)
{
    return current_page_tool_manager != nullptr ? current_page_tool_manager->get_style_set(index) : nullptr;
}

// Whether `counter` is taken by an object of the page or below (the object setting its
// ids is skipped, its children are not).
bool is_used(const WM_PTM_OBJECT_INFO& object, int32_t counter, const WM_PTM_OBJECT_INFO* self)
{
    if (&object != self)
    {
        if (object.action_id == counter && !object.action_name.empty())
            return true;
        if (object.control_id == counter && !object.control_name.empty())
            return true;
    }
    for (const auto& child : object.children)
        if (child->find_name_of_id(counter, self) != nullptr)
            return true;
    return false;
}

// The first free number from `counter` over the page's objects; with skip_own the
// object's own action id counts as taken too.
int32_t first_free(int32_t counter, const WM_PTM_PAGE_INFO* page, const WM_PTM_OBJECT_INFO* self, bool skip_own)
{
    if (page == nullptr)
        return counter;
    for (bool again = true; again;)
    {
        again = false;
        for (int32_t i = 0; i < page->get_object_count() && !again; ++i)
        {
            if (skip_own && counter == self->action_id)
            {
                ++counter;
                again = true;
                break;
            }
            if (is_used(*page->get_object(i), counter, self))
            {
                ++counter;
                again = true;
            }
        }
    }
    return counter;
}
} // namespace wm_ptm_object_info_impl

using namespace wm_ptm_object_info_impl;

bool read_ptm_record_count(DATA_DEVICE* device, int32_t least_size, int32_t* count)
{
    if (!device->read_long(count))
        return false;
    if (*count < 0 || static_cast<int64_t>(*count) * least_size > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    return true;
}

WM_PTM_OBJECT_INFO::WM_PTM_OBJECT_INFO() = default;
WM_PTM_OBJECT_INFO::~WM_PTM_OBJECT_INFO() = default;

void WM_PTM_OBJECT_INFO::clear()
{
    kind = 0;
    action_name.clear();
    action_id = 0;
    user_value = 0;
    control_name.clear();
    control_id = 0;
    x = y = 0;
    width = height = -1;
    own_style.reset();
    text.clear();
    shared_style = nullptr;
    hint.clear();
    enabled = 1;
    click_mode = 2;
    image_option = 2;
    visible = 1;
    children.clear();
}

bool WM_PTM_OBJECT_INFO::create_style()
{
    if (!own_style)
        own_style = std::make_unique<WM_STYLE_SET>();
    return true;
}

void WM_PTM_OBJECT_INFO::drop_style()
{
    own_style.reset();
}

bool WM_PTM_OBJECT_INFO::add_child(int32_t child_kind)
{
    children.push_back(std::make_unique<WM_PTM_OBJECT_INFO>());
    children.back()->kind = child_kind;
    return true;
}

bool WM_PTM_OBJECT_INFO::remove_child(int32_t index)
{
    if (index < 0 || index >= get_child_count())
        return false;
    children.erase(children.begin() + index);
    return true;
}

bool WM_PTM_OBJECT_INFO::reset_children(int32_t n)
{
    children.clear();
    for (int32_t i = 0; i < n; ++i)
        children.push_back(std::make_unique<WM_PTM_OBJECT_INFO>());
    return true;
}

void WM_PTM_OBJECT_INFO::take_from(WM_PTM_OBJECT_INFO& other)
{
    if (&other == this)
        return;
    clear();
    kind = other.kind;
    action_name = std::move(other.action_name);
    action_id = other.action_id;
    user_value = other.user_value;
    control_name = std::move(other.control_name);
    control_id = other.control_id;
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    own_style = std::move(other.own_style);
    text = std::move(other.text);
    shared_style = other.shared_style;
    hint = std::move(other.hint);
    enabled = other.enabled;
    click_mode = other.click_mode;
    image_option = other.image_option;
    visible = other.visible;
    children = std::move(other.children);
    other.clear();
}

void WM_PTM_OBJECT_INFO::copy_from(const WM_PTM_OBJECT_INFO& other)
{
    if (&other == this)
        return;
    clear();
    kind = other.kind;
    action_id = other.action_id;
    user_value = other.user_value;
    control_id = other.control_id;
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    shared_style = other.shared_style;
    enabled = other.enabled;
    click_mode = other.click_mode;
    image_option = other.image_option;
    visible = other.visible;
    text = other.text;
    hint = other.hint;
    if (other.own_style)
    {
        create_style();
        own_style->copy_from(*other.own_style);
    }
}

void WM_PTM_OBJECT_INFO::make_name(std::string* out, const char* source, const char* prefix)
{
    if (out == nullptr)
        return;
    const std::string from = source != nullptr ? source : "";
    const std::string lead = prefix != nullptr ? prefix : "";
    std::string converted;
    for (const char c : from)
        converted += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
    const bool has_prefix = from.size() >= lead.size() && strncasecmp(from.c_str(), lead.c_str(), lead.size()) == 0;
    *out = has_prefix ? converted : lead + converted;
    if (out->size() > WM_PTM_NAME_LIMIT)
        out->resize(WM_PTM_NAME_LIMIT);
}

void WM_PTM_OBJECT_INFO::set_ids(const char* action, const char* control, const WM_PTM_PAGE_INFO* page)
{
    action_name.clear();
    control_name.clear();
    if (action != nullptr && *action != '\0')
        make_name(&action_name, action, "AID_");
    if (control != nullptr && *control != '\0')
        make_name(&control_name, control, "CID_");
    action_id = control_id = 0;
    if (page != nullptr)
        for (int32_t i = 0; i < page->get_object_count(); ++i)
        {
            const WM_PTM_OBJECT_INFO* object = page->get_object(i);
            if (action_id == 0 && !action_name.empty())
                action_id = object->find_id_of_name(action_name, this);
            if (control_id == 0 && !control_name.empty())
                control_id = object->find_id_of_name(control_name, this);
        }
    const bool has_objects = page != nullptr && page->get_object_count() > 0;
    int32_t counter = 1;
    if (action_id == 0 && !action_name.empty())
    {
        counter = has_objects ? first_free(1, page, this, false) : 1;
        action_id = counter;
    }
    if (control_id == 0 && !control_name.empty())
        control_id = has_objects ? first_free(counter, page, this, true) : counter;
}

int32_t WM_PTM_OBJECT_INFO::find_id_of_name(const std::string& name, const WM_PTM_OBJECT_INFO* excluded) const
{
    if (this != excluded && !name.empty())
    {
        if (action_id != 0 && action_name == name)
            return action_id;
        if (control_id != 0 && control_name == name)
            return control_id;
    }
    for (const auto& child : children)
        if (const int32_t id = child->find_id_of_name(name, excluded); id != 0)
            return id;
    return 0;
}

const std::string* WM_PTM_OBJECT_INFO::find_name_of_id(int32_t id, const WM_PTM_OBJECT_INFO* excluded) const
{
    if (this != excluded)
    {
        if (action_id == id && !action_name.empty())
            return &action_name;
        if (control_id == id && !control_name.empty())
            return &control_name;
    }
    for (const auto& child : children)
        if (const std::string* name = child->find_name_of_id(id, excluded); name != nullptr)
            return name;
    return nullptr;
}

bool WM_PTM_OBJECT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    clear();
    const DEPTH_GUARD depth;
    if (reading_depth > WM_PTM_OBJECT_DEPTH_LIMIT)
    {
        device->mark_failed();
        return false;
    }
    int32_t reserved = 0;
    uint8_t has_style = 0;
    int32_t shared = -1;
    if (!device->read_long(&kind) || !read_stored_text(device, &action_name) || !device->read_long(&action_id) ||
        !device->read_long(&user_value) || !read_stored_text(device, &control_name) ||
        !device->read_long(&control_id) || !device->read_short(&x) || !device->read_short(&y) ||
        !device->read_short(&width) || !device->read_short(&height) || !device->read_long(&reserved) ||
        !device->read_byte(&has_style))
        return false;
    if (has_style != 0)
    {
        create_style();
        if (!read_client(device, own_style.get()))
            return false;
    }
    if (!read_stored_text(device, &text) || !device->read_long(&shared) || !read_stored_text(device, &hint) ||
        !device->read_byte(&enabled) || !device->read_byte(&click_mode) || !device->read_byte(&image_option) ||
        !device->read_byte(&visible))
        return false;
    shared_style = style_at(shared);
    int32_t count = 0;
    if (!read_ptm_record_count(device, WM_PTM_LEAST_OBJECT_SIZE, &count) || !reset_children(count))
        return false;
    for (const auto& child : children)
        if (!read_client(device, child.get()))
            return false;
    return !device->has_failed();
}

bool WM_PTM_OBJECT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    bool ok = device->write_long(static_cast<uint32_t>(kind)) && write_stored_text(device, action_name) &&
              device->write_long(static_cast<uint32_t>(action_id)) &&
              device->write_long(static_cast<uint32_t>(user_value)) && write_stored_text(device, control_name) &&
              device->write_long(static_cast<uint32_t>(control_id)) && device->write_short(static_cast<uint16_t>(x)) &&
              device->write_short(static_cast<uint16_t>(y)) && device->write_short(static_cast<uint16_t>(width)) &&
              device->write_short(static_cast<uint16_t>(height)) && device->write_long(0) &&
              device->write_byte(own_style ? 1 : 0);
    if (ok && own_style)
        ok = write_client(device, own_style.get());
    ok = ok && write_stored_text(device, text) &&
         device->write_long(static_cast<uint32_t>(index_of_style(shared_style))) && write_stored_text(device, hint) &&
         device->write_byte(enabled) && device->write_byte(click_mode) && device->write_byte(image_option) &&
         device->write_byte(visible) && device->write_long(static_cast<uint32_t>(children.size()));
    for (const auto& child : children)
        ok = ok && write_client(device, child.get());
    return ok;
}
