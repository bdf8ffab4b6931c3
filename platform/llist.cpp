#include "platform/llist.h"

#include <cstring>
#include <new>

LLIST::~LLIST() { clear(); }

void* LLIST::get_next(LLIST_NODE** node_out)
{
    LLIST_NODE* node = cursor;
    if (node_out != nullptr)
        *node_out = node;
    if (node == nullptr)
        return nullptr;
    cursor = node->next;
    return node->data;
}

void* LLIST::get_prev(LLIST_NODE** node_out)
{
    LLIST_NODE* node = cursor;
    if (node_out != nullptr)
        *node_out = node;
    if (node == nullptr)
        return nullptr;
    cursor = node->prev;
    return node->data;
}

bool LLIST::remove(void* data)
{
    for (LLIST_NODE* node = head; node != nullptr; node = node->next)
    {
        if (node->data == data)
        {
            unlink_and_free(node);
            return true;
        }
    }
    return false;
}

bool LLIST::insert(const void* block, int32_t size)
{
    // Blocks are small records; a size outside 16 bits is a caller's mistake.
    if (size < 0 || size > 32767 || (block == nullptr && size > 0))
        return false;
    LLIST_NODE* node = new (std::nothrow) LLIST_NODE;
    if (node == nullptr)
        return false;
    unsigned char* copy = new (std::nothrow) unsigned char[size > 0 ? size : 1];
    if (copy == nullptr)
    {
        delete node;
        return false;
    }
    if (size > 0)
        std::memcpy(copy, block, static_cast<size_t>(size));
    node->data = copy;

    if (head == nullptr)
    {
        head = tail = node;
    }
    else if (cursor != nullptr)
    {
        node->next = cursor;
        node->prev = cursor->prev;
        if (cursor->prev != nullptr)
            cursor->prev->next = node;
        else
            head = node;
        cursor->prev = node;
    }
    else
    {
        node->prev = tail;
        tail->next = node;
        tail = node;
    }
    ++count;
    return true;
}

void LLIST::delete_item(LLIST_NODE* node)
{
    if (delete_callback != nullptr)
        delete_callback(node->data, node);
}

void LLIST::remove_node(LLIST_NODE* node)
{
    if (node != nullptr)
        unlink_and_free(node);
}

void LLIST::unlink_and_free(LLIST_NODE* node)
{
    if (node->prev != nullptr)
        node->prev->next = node->next;
    else
        head = node->next;
    if (node->next != nullptr)
        node->next->prev = node->prev;
    else
        tail = node->prev;
    if (cursor == node)
        cursor = nullptr;
    delete_item(node);
    --count;
    delete[] static_cast<unsigned char*>(node->data);
    delete node;
}

void LLIST::clear()
{
    LLIST_NODE* node = head;
    while (node != nullptr)
    {
        LLIST_NODE* next = node->next;
        delete_item(node);
        delete[] static_cast<unsigned char*>(node->data);
        delete node;
        node = next;
    }
    count = 0;
    head = tail = cursor = nullptr;
}
