#pragma once
// The product's name, version and web addresses: one place for the title bar, the start
// screen's version label, the About box, the update check and the link buttons. The
// version numbers themselves live in util/product_version.h, where the lower layers and
// the build read them too.
#include <cstdint>

#include "util/product_version.h"

constexpr const char* PRODUCT_TITLE = "Vorn Baseball 9";
constexpr const char* PRODUCT_SHORT_NAME = "VORN";
constexpr const char* PRODUCT_PLATFORM = "Linux";
// The suffix of the start screen's version label.
constexpr const char* PRODUCT_MAKER_SUFFIX = " - Vorn Baseball developers";

// The update check: the endpoint, its path and its query; %p, %major, %minor and %build
// are filled in.
constexpr const char* PRODUCT_UPDATE_ENDPOINT = "https://vorn-baseball.example.org/";
constexpr const char* PRODUCT_UPDATE_PATH = "check_for_update.php";
constexpr const char* PRODUCT_UPDATE_QUERY = "app=VORN9&platform=%p&major=%major&minor=%minor&build=%build";

constexpr const char* PRODUCT_MANUAL_ADDRESS = "https://vorn-baseball.example.org/manual/";
constexpr const char* PRODUCT_VIDEOS_ADDRESS = "https://vorn-baseball.example.org/videos/";
constexpr const char* PRODUCT_FORUM_ADDRESS = "https://vorn-baseball.example.org/forum/";
constexpr const char* PRODUCT_FAQ_ADDRESS = "https://vorn-baseball.example.org/forum/faq/";
constexpr const char* PRODUCT_SUPPORT_ADDRESS = "https://vorn-baseball.example.org/forum/support/";
constexpr const char* PRODUCT_MODS_ADDRESS = "https://vorn-baseball.example.org/forum/mods/";
// The credits page's logo link (the platform library's makers).
constexpr const char* PRODUCT_PLATFORM_LIBRARY_ADDRESS = "https://vorn-baseball.example.org/platform/";
