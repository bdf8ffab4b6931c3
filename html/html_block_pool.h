#pragma once
// The engine's many small records (nodes and their style records, link buttons) come
// from pools of fixed-size blocks, slabs of 1,024 (see gui/core/wm_block_pool.h).
#include "gui/core/wm_block_pool.h"

template <size_t SIZE, size_t SLAB = 1024> using HTML_BLOCK_POOL = WM_BLOCK_POOL<SIZE, SLAB>;
