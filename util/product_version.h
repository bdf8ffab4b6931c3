#pragma once
// The product's version, kept in this one place: the start screen's label, the About
// box, the update check, the report pages' bottom line and `vorn --version` all take it
// from here, and the build reads the three numbers below as its own project version.
#include <cstdint>

#define PRODUCT_VERSION_MAJOR_NUMBER 9
#define PRODUCT_VERSION_MINOR_NUMBER 2
#define PRODUCT_VERSION_BUILD_NUMBER 13

#define PRODUCT_VERSION_TEXT_OF_(x) #x
#define PRODUCT_VERSION_TEXT_OF(x) PRODUCT_VERSION_TEXT_OF_(x)

constexpr int32_t PRODUCT_VERSION_MAJOR = PRODUCT_VERSION_MAJOR_NUMBER;
constexpr int32_t PRODUCT_VERSION_MINOR = PRODUCT_VERSION_MINOR_NUMBER;
constexpr int32_t PRODUCT_VERSION_BUILD = PRODUCT_VERSION_BUILD_NUMBER;
// The three numbers as one text, "9.2.13".
constexpr const char* PRODUCT_VERSION_TEXT = PRODUCT_VERSION_TEXT_OF(PRODUCT_VERSION_MAJOR_NUMBER) "." //
    PRODUCT_VERSION_TEXT_OF(PRODUCT_VERSION_MINOR_NUMBER) "."                                         //
    PRODUCT_VERSION_TEXT_OF(PRODUCT_VERSION_BUILD_NUMBER);
