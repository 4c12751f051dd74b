/*
 * Seals short texts with a per-world key file and opens them again. ProtectBytes and
 * UnprotectBytes handle the binary blob; Protect and Unprotect wrap it in prefixed base64 for text
 * formats. Each seal or open goes through LoadKey, which reads the key from disk again or creates
 * it, so nothing is cached between calls. Failures come back as errors with a common prefix.
 */
#include "framework/save/ProtectedStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "platform/core/World.h"

namespace Zindle {

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Leading bytes of each binary blob, compared before the key is loaded, so foreign data is turned
// away early.
constexpr std::string_view kMagic = "ZPS1";
// Bound to the format, so a sealed value cannot pass for another kind of blob.
constexpr std::string_view kAad = "Zindle protected store v1";

using Key = std::array<unsigned char, kKeySize>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

platform::Error Fail(std::string what) { return platform::Error{"protected store: " + std::move(what)}; }

// Accepts a file of exactly 32 bytes: a short read leaves got below the key size, and a longer
// file fails the one-byte read that must report end of file.
platform::Result<void> ReadKey(int fd, Key& key) {
  std::size_t got = 0;
  while (got < key.size()) {
    ssize_t n = ::read(fd, key.data() + got, key.size() - got);
    // A signal may interrupt the read before any byte arrives; that is a retry, not a failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  unsigned char extra;
  if (got != key.size() || ::read(fd, &extra, 1) != 0) return Fail("the key file is damaged");
  return platform::Ok();
}

// The key of the current world, made on first use: created exclusively with
// owner-only permissions, so no other user can read it and two writers never
// mix their keys. Symbolic links are not followed.
platform::Result<Key> LoadKey() {
  const std::filesystem::path path = ProtectedStore::KeyPath();
  std::error_code ec;
  // The error code is not examined here, because a missing folder makes the open below fail and be
  // reported.
  std::filesystem::create_directories(path.parent_path(), ec);
  Key key{};
  // O_EXCL makes creation the test for a first use: one caller wins and writes the key, while the
  // others get EEXIST and go on to read it.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    bool ok = RAND_bytes(key.data(), static_cast<int>(key.size())) == 1;
    std::size_t written = 0;
    while (ok && written < key.size()) {
      ssize_t n = ::write(fd, key.data() + written, key.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = false;
        break;
      }
      written += static_cast<std::size_t>(n);
    }
    // The system call stands left of && so that it runs even when ok is already false; swapped, a
    // failed write would skip the close and leak the descriptor.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // A partial key file must go, or later calls would find it and report it as damaged.
    if (!ok) {
      ::unlink(path.c_str());
      return Fail("cannot write the key file");
    }
    return key;
  }
  if (errno != EEXIST) return Fail("cannot create the key file");
  fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Fail("cannot open the key file");
  auto read = ReadKey(fd, key);
  ::close(fd);
  if (!read) return read.error();
  return key;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  // Four characters for each started group of three bytes: 32 bytes give 4 * (34 / 3) = 44. The
  // encoder also writes a terminating NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

platform::Result<std::vector<uint8_t>> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return Fail("not a sealed value");
  std::vector<uint8_t> out(text.size() / 4 * 3);
  int n =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return Fail("not a sealed value");
  // The decoder counts padding as zero bytes, so they are cut off here: 44 characters with one "="
  // decode to 33 bytes, of which 32 are real.
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace

std::filesystem::path ProtectedStore::KeyPath() { return platform::World::Current().dataDirectory() / KEY_FILE; }

platform::Result<std::vector<uint8_t>> ProtectedStore::ProtectBytes(std::string_view plain) {
  auto key = LoadKey();
  if (!key) return key.error();
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  // Layout: magic, nonce, ciphertext, tag. A 10-byte text gives 4 + 12 + 10 + 16 = 42 bytes. The
  // full size is set before the pointers below are taken, since a later resize could leave them
  // dangling.
  out.resize(kMagic.size() + kNonceSize + plain.size() + kTagSize);
  unsigned char* nonce = out.data() + kMagic.size();
  unsigned char* body = nonce + kNonceSize;
  // GCM needs a new nonce for each message under the same key; it also makes equal texts seal to
  // different blobs.
  if (RAND_bytes(nonce, kNonceSize) != 1) return Fail("no random nonce");
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  // The order matters: the update without an output buffer feeds the associated data, which must
  // precede the text, and the tag can be fetched only after the final step. GCM ciphertext is as
  // long as its text, so the tag follows directly.
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                              static_cast<int>(kAad.size())) == 1 &&
            EVP_EncryptUpdate(ctx.get(), body, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                              static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1;
  if (!ok) return Fail("encryption failed");
  return out;
}

platform::Result<std::string> ProtectedStore::UnprotectBytes(const std::vector<uint8_t>& sealed) {
  // The minimum is 32 bytes, the blob of an empty text; without this check the subtraction for
  // bodySize could wrap around.
  if (sealed.size() < kMagic.size() + kNonceSize + kTagSize ||
      !std::equal(kMagic.begin(), kMagic.end(), sealed.begin())) {
    return Fail("not a sealed value");
  }
  auto key = LoadKey();
  if (!key) return key.error();
  const unsigned char* nonce = sealed.data() + kMagic.size();
  const unsigned char* body = nonce + kNonceSize;
  const std::size_t bodySize = sealed.size() - kMagic.size() - kNonceSize - kTagSize;
  // The control call takes a non-const pointer, so the tag is copied out of the const input.
  std::array<unsigned char, kTagSize> tag{};
  std::copy(body + bodySize, body + bodySize + kTagSize, tag.begin());
  std::string plain(bodySize, '\0');
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  // Mirrors the sealing steps with the same associated data. The expected tag must be set before
  // the final step, which does the comparison.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                              static_cast<int>(kAad.size())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, body,
                              static_cast<int>(bodySize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &len) == 1;
  // Until the tag has matched, plain holds unverified bytes, so it is dropped here rather than
  // returned.
  if (!ok) return Fail("the sealed value does not open with this key (changed, or sealed elsewhere)");
  return plain;
}

platform::Result<std::string> ProtectedStore::Protect(std::string_view plain) {
  auto sealed = ProtectBytes(plain);
  if (!sealed) return sealed.error();
  return std::string(TEXT_PREFIX) + Base64(*sealed);
}

platform::Result<std::string> ProtectedStore::Unprotect(std::string_view text) {
  if (!IsProtected(text)) return Fail("not a sealed value");
  auto sealed = FromBase64(text.substr(TEXT_PREFIX.size()));
  if (!sealed) return sealed.error();
  return UnprotectBytes(*sealed);
}

bool ProtectedStore::IsProtected(std::string_view text) { return text.starts_with(TEXT_PREFIX); }

}  // namespace Zindle
