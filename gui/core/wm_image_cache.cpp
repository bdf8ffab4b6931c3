#include "gui/core/wm_image_cache.h"

#include <cstdlib>

#include "platform/image_cache.h"

namespace wm_image_cache_impl
{
// Made once and never deleted: frame sets held by objects that outlive every static
// destructor order still find it; at exit its entries are freed.
IMAGE_CACHE* program_cache = nullptr;

void free_at_exit()
{
    if (program_cache != nullptr)
        program_cache->free_all();
}
} // namespace wm_image_cache_impl

IMAGE_CACHE* get_image_cache()
{
    if (wm_image_cache_impl::program_cache == nullptr)
    {
        wm_image_cache_impl::program_cache = new IMAGE_CACHE(false);
        std::atexit(wm_image_cache_impl::free_at_exit);
    }
    return wm_image_cache_impl::program_cache;
}

void free_image_cache()
{
    if (wm_image_cache_impl::program_cache != nullptr)
        wm_image_cache_impl::program_cache->free_all();
}
