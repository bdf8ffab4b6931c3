#include "platform/ptrllist.h"

#include <cstring>

PTRLLIST::~PTRLLIST()
{
    // Cleared here, while the list is still a PTRLLIST: a callback that disposes of
    // the stored objects must get the stored pointers, not the nodes' blocks.
    clear();
}

void* PTRLLIST::get_pointer(const LLIST_NODE* node)
{
    if (node == nullptr || node->data == nullptr)
        return nullptr;
    void* pointer = nullptr;
    std::memcpy(&pointer, node->data, sizeof pointer);
    return pointer;
}

void* PTRLLIST::get_next(LLIST_NODE** node_out)
{
    LLIST_NODE* node = nullptr;
    LLIST::get_next(&node);
    if (node_out != nullptr)
        *node_out = node;
    return get_pointer(node);
}

void* PTRLLIST::get_prev(LLIST_NODE** node_out)
{
    LLIST_NODE* node = nullptr;
    LLIST::get_prev(&node);
    if (node_out != nullptr)
        *node_out = node;
    return get_pointer(node);
}

bool PTRLLIST::remove(void* pointer)
{
    for (LLIST_NODE* node = head; node != nullptr; node = node->next)
    {
        if (get_pointer(node) == pointer)
        {
            unlink_and_free(node);
            return true;
        }
    }
    return false;
}

bool PTRLLIST::add(void* pointer) { return LLIST::insert(&pointer, static_cast<int32_t>(sizeof pointer)); }

void PTRLLIST::delete_item(LLIST_NODE* node)
{
    if (node->data != nullptr && delete_callback != nullptr)
        delete_callback(get_pointer(node), node);
}
