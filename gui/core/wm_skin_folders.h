#pragma once
// Where a skin may take pictures and fonts from. Skins come from users and add-ons, so
// every folder a skin names (in a style-set file, in skin.bin) is used only when it is
// an existing folder inside $APPDATA; anything else is ignored.
class FOLDER;

// The folder lies inside $APPDATA (or is it), symbolic links resolved.
bool is_inside_app_data(const FOLDER& folder);
// Positions out at a stored path expression (a known variable and steps down from it,
// no ".." steps) and answers whether that is an existing folder inside $APPDATA.
bool resolve_skin_folder(const char* expression, FOLDER* out);
