#pragma once
// Doubly linked list whose nodes hold private copies of small data blocks, with one
// cursor for walking and inserting. Owners read head, tail and count directly and set
// cursor directly: a forward walk sets cursor = head and calls get_next until it gives
// null; a backward walk starts from tail with get_prev.
#include <cstdint>

struct LLIST_NODE
{
    void* data = nullptr;  // the node's own copy of the block (its size is not kept)
    LLIST_NODE* next = nullptr;
    LLIST_NODE* prev = nullptr;
};

// Told about every node the list drops: the node's data (for a PTRLLIST, the stored
// pointer) and the node.
typedef void (*LLIST_DELETE_CALLBACK)(void* data, LLIST_NODE* node);

class LLIST
{
  public:
    int32_t count = 0;
    LLIST_NODE* head = nullptr;
    LLIST_NODE* tail = nullptr;
    LLIST_NODE* cursor = nullptr;  // the node the next walk step returns; also the insertion point
    LLIST_DELETE_CALLBACK delete_callback = nullptr;

    LLIST() = default;
    virtual ~LLIST();
    LLIST(const LLIST&) = delete;
    LLIST& operator=(const LLIST&) = delete;

    // The cursor node's data, moving the cursor to the next (previous) node; null when
    // there is no cursor. node_out, when given, receives the node.
    virtual void* get_next(LLIST_NODE** node_out = nullptr);
    virtual void* get_prev(LLIST_NODE** node_out = nullptr);
    // Drops the first node whose data pointer is the given one; false when none is.
    virtual bool remove(void* data);
    // Links a node holding a copy of the block (0 to 32767 bytes) before the cursor
    // node, or after the tail without a cursor. The cursor does not move. False for a
    // bad size or when memory fails (the list is then unchanged).
    virtual bool insert(const void* block, int32_t size);
    // Calls delete_callback (data, node) when one is set.
    virtual void delete_item(LLIST_NODE* node);

    // Drops the given node, which must belong to this list.
    void remove_node(LLIST_NODE* node);
    // Drops every node from the head on; the callback stays.
    void clear();

  protected:
    void unlink_and_free(LLIST_NODE* node);
};
