#pragma once
// The program's one image cache. The toolkit makes it on first use; every frame set
// and widget picture refers to it; it keeps pictures nobody holds for later requests
// (purged when a skin is loaded) and is emptied when the program ends.
class IMAGE_CACHE;

IMAGE_CACHE* get_image_cache();
// Frees every entry (program end; tests between cases).
void free_image_cache();
