// The printable scrambled form of KWEL_STRING: scrambled bytes written as Base64.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/kwel_string.h"
#include "platform/text_codecs.h"

namespace kwel_string_scramble_impl
{
struct FREE_DELETER
{
    void operator()(void* p) const { std::free(p); }
};
using BYTE_BUFFER = std::unique_ptr<uint8_t, FREE_DELETER>;

BYTE_BUFFER allocate_bytes(int64_t size)
{
    return BYTE_BUFFER(static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size > 0 ? size : 1))));
}
}  // namespace kwel_string_scramble_impl

bool KWEL_STRING::encode_scrambled()
{
    if (!text)
        return false;
    const int64_t length = static_cast<int64_t>(std::strlen(text));
    // Base64 of length + 2 bytes must still fit an int32 length.
    if (length > (INT32_MAX / 4) * 3 - 8)
        return false;
    const int32_t n = static_cast<int32_t>(length);
    auto scrambled = kwel_string_scramble_impl::allocate_bytes(n + 2);
    if (!scrambled)
        return false;
    int32_t scrambled_length =
        scramble_bytes(reinterpret_cast<const uint8_t*>(text), n, scrambled.get(), n + 2);
    if (scrambled_length != n + 2)
        return false;
    int32_t encoded_length = base64_encode(scrambled.get(), scrambled_length, nullptr, 0);
    if (!grow_to(encoded_length + 1))
        return false;
    base64_encode(scrambled.get(), scrambled_length, text, capacity);
    return true;
}

bool KWEL_STRING::decode_scrambled()
{
    if (!text)
        return false;
    int32_t decoded_length = base64_decode(text, nullptr, 0);
    // Two bytes are the scrambled empty text; fewer is not a scrambled form.
    if (decoded_length < 2)
        return false;
    auto decoded = kwel_string_scramble_impl::allocate_bytes(decoded_length);
    if (!decoded)
        return false;
    // The size answer does not look at the characters; a bad one shows only now.
    if (base64_decode(text, decoded.get(), decoded_length) != decoded_length)
        return false;
    const int32_t plain_length = decoded_length - 2;
    if (!grow_to(plain_length + 1))
        return false;
    unscramble_bytes(decoded.get(), decoded_length, reinterpret_cast<uint8_t*>(text), capacity);
    text[plain_length] = '\0';
    return true;
}
