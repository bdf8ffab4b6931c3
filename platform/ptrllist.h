#pragma once
// A linked list of pointers: each node holds one pointer value. The list of child
// objects of every screen object, the image cache and the platform event queue use it.
#include "platform/llist.h"

class PTRLLIST : public LLIST
{
  public:
    PTRLLIST() = default;
    ~PTRLLIST() override;

    // The stored pointer of the cursor node (null at the end, and so also at a node
    // that stores null), moving the cursor on.
    void* get_next(LLIST_NODE** node_out = nullptr) override;
    void* get_prev(LLIST_NODE** node_out = nullptr) override;
    // Drops the first node, from the head, that stores the pointer; false when none does.
    bool remove(void* pointer) override;
    // Inserts the pointer as LLIST::insert places a block. False when memory fails.
    bool add(void* pointer);
    // Calls delete_callback (stored pointer, node) when one is set.
    void delete_item(LLIST_NODE* node) override;

    // The pointer a node stores.
    static void* get_pointer(const LLIST_NODE* node);
};
