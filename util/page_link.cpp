/*
 * Moves a page's id, title and parameter bytes between memory, a data device and text, and hands a
 * link to a factory that builds its page. Writing and reading share one order (base message, page
 * id, title length, title bytes), so a change to one side needs the same change on the other. The
 * text form runs through those same two methods, with a temporary message acting as the device.
 * The factory is a single pointer shared by all links, and building a page fails while it is null.
 */
#include "util/page_link.h"

#include <cstring>

#include "platform/app_hooks.h"
#include "platform/data_device.h"

PAGE_LINK::PAGE_LINK(const PAGE_LINK& other) : MESSAGE(other)
{
    page_id = other.page_id;
    title = other.title;
    // Copied separately because an empty title string alone cannot tell "no title" from an empty
    // title.
    has_title = other.has_title;
}

PAGE_LINK& PAGE_LINK::operator=(const PAGE_LINK& other)
{
    if (this != &other)
        copy_from(other);
    return *this;
}

void PAGE_LINK::copy_from(const PAGE_LINK& other)
{
    if (this == &other)
        return;
    assign(other);
    page_id = other.page_id;
    // An untitled source hands over null here, which clears has_title as well as the text.
    set_title_string(other.get_title());
}

void PAGE_LINK::set_title_string(const char* text)
{
    has_title = text != nullptr;
    title = text != nullptr ? text : "";
}

bool PAGE_LINK::is_equal(const PAGE_LINK& other) const { return page_id == other.page_id && equals(other); }

bool PAGE_LINK::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !MESSAGE::put_to_data_device(device))
    {
        error_msgbox("PAGE_LINK::put_to_data_device - unable to put to data device");
        return false;
    }
    if (!device->write_long(static_cast<uint32_t>(page_id)))
    {
        error_msgbox("PAGE_LINK::put_to_data_device - unable to write page id to data device");
        return false;
    }
    const auto length = static_cast<int32_t>(has_title ? title.size() : 0);
    // With length 0 only the length is written and the byte transfer is skipped.
    if (!device->write_long(static_cast<uint32_t>(length)) ||
        (length > 0 && !device->check_transfer(device->write(title.data(), length), length)))
    {
        error_msgbox("PAGE_LINK::put_to_data_device - unable to write title string to data device");
        return false;
    }
    return true;
}

bool PAGE_LINK::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !MESSAGE::get_from_data_device(device))
    {
        error_msgbox("PAGE_LINK::get_from_data_device - unable to get from data device");
        return false;
    }
    int32_t id = 0;
    if (!device->read_long(&id))
    {
        error_msgbox("PAGE_LINK::get_from_data_device - unable to read page id from data device");
        return false;
    }
    page_id = id;
    int32_t length = 0;
    // A negative length, or one beyond the bytes left, is damage, not a title.
    if (!device->read_long(&length) || length < 0 || length > device->get_bytes_left())
    {
        // The length may have been read without trouble and still be out of range, so the failure
        // is recorded on the device explicitly.
        device->mark_failed();
        error_msgbox("PAGE_LINK::get_from_data_device - unable to read title string from data device");
        return false;
    }
    char buffer[PAGE_LINK_TITLE_MAX + 1];
    // A stored length of 300 keeps 255 bytes and leaves 45 to skip; the buffer's extra byte holds
    // the terminator.
    const int32_t kept = length < PAGE_LINK_TITLE_MAX ? length : PAGE_LINK_TITLE_MAX;
    bool ok = kept == 0 || device->check_transfer(device->read(buffer, kept), kept);
    // The rest of a long title is skipped, so the next record starts where it should.
    for (int32_t i = kept; ok && i < length; ++i)
    {
        uint8_t skipped = 0;
        ok = device->read_byte(&skipped);
    }
    if (!ok || device->has_failed())
    {
        error_msgbox("PAGE_LINK::get_from_data_device - unable to read title string from data device");
        return false;
    }
    buffer[kept] = '\0';
    title.assign(buffer, static_cast<size_t>(kept));
    // Cuts the title at its first zero byte, so its size agrees with the C string get_title
    // returns.
    title.resize(std::strlen(title.c_str()));
    has_title = true;
    return true;
}

namespace
{
PAGE_LINK_FACTORY g_factory = nullptr;
}

// Hands back the replaced factory, so a caller can reinstall it later.
PAGE_LINK_FACTORY install_page_link_factory(PAGE_LINK_FACTORY factory)
{
    PAGE_LINK_FACTORY before = g_factory;
    g_factory = factory;
    return before;
}

bool is_linkable_page_id(PAGE_ID id)
{
    return id >= 1 && id <= PAGE_ID_LAST && id != 2 && id != 29 && id != PAGE_ID_SIM;
}

bool PAGE_LINK::create_page()
{
    // Rewinds before any check, so even a refused link is left at its start.
    set_position(0, false);
    if (!is_linkable_page_id(page_id))
    {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    if (g_factory == nullptr || !g_factory(*this))
    {
        error_msgbox("PAGE_LINK::create_page - unable to create page");
        return false;
    }
    return true;
}

bool PAGE_DEFINITION::set_from_string(PAGE_LINK* link, const char* text)
{
    MESSAGE message;
    if (link == nullptr || text == nullptr || !message.set_from_string(text))
    {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from string");
        return false;
    }
    // Reading must begin at the first stored byte, whatever position the conversion left behind.
    message.set_position(0, false);
    if (!link->get_from_data_device(&message))
    {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from data device");
        return false;
    }
    return true;
}

std::string PAGE_DEFINITION::get_as_string(PAGE_LINK& link)
{
    MESSAGE message;
    // The failed write has already been reported, so only the empty result is passed on.
    if (!link.put_to_data_device(&message))
        return std::string();
    // Sized generously and filled in place, then cut at the terminator: a 20-byte message gets 50
    // characters of room.
    std::string text(static_cast<size_t>(2 * message.get_size() + 10), '\0');
    if (!message.get_as_string(text.data(), static_cast<int32_t>(text.size())))
        return std::string();
    text.resize(std::strlen(text.c_str()));
    return text;
}
