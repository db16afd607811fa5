/*
 * Checks the form of tokens and gives SHA-256 digests and random bytes as hex, throwing
 * std::runtime_error when OpenSSL reports a failure.
 */
#include "server/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace snaptongue::boards {
namespace {

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // High half first: 0xA7 becomes "a7", so the text is twice as long as the input.
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

}  // namespace

bool IsWellFormedToken(std::string_view token) {
    if (token.size() < 32 || token.size() > 128) return false;
    for (char c : token) {
        // Base64 padding ('=') is refused too.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    // The buffer fits the largest digest; `length` is what was written, 32 bytes here, giving 64
    // characters.
    return Hex(digest, length);
}

std::string RandomHex(int bytes) {
    std::vector<unsigned char> random(static_cast<size_t>(bytes));
    // Without this check a failure could hand out the zero-filled buffer as if it were random.
    if (RAND_bytes(random.data(), bytes) != 1)
        throw std::runtime_error("the system's random generator failed");
    return Hex(random.data(), random.size());
}

}  // namespace snaptongue::boards
