/*
 * Seals secrets before they reach the key-value store and opens them on the way back. The
 * constructor loads the key file or makes a new key, dropping the secrets of the old one; if that
 * fails, get() finds nothing and set() does nothing. A stored value is the nonce followed by
 * secretbox's output, and get() deletes and reports one that no longer opens.
 */
#include "platform/storage/ProtectedStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/StorageDamage.h"

namespace qv {

// The header gives the key array a plain 32 without including sodium; this ties the two together.
static_assert(crypto_secretbox_KEYBYTES == 32);

namespace {

// Succeeds only if the file holds exactly `size` bytes: for a 32-byte key, both 31 and 33 are
// refused. Any file that opens is also set back to mode 0600, whatever it holds.
bool readExactly(const std::filesystem::path& file, unsigned char* out, std::size_t size) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, out + got, size - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  unsigned char extra;
  // One more read must report the end of the file, or the file is too long.
  bool exact = got == size && ::read(fd, &extra, 1) == 0;
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  ::close(fd);
  return exact;
}

bool writeNewKey(const std::filesystem::path& file, const unsigned char* key, std::size_t size) {
  std::error_code ignored;
  // The old file goes first, since O_EXCL refuses an existing one and the mode applies only to a
  // file being created.
  std::filesystem::remove(file, ignored);
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  // The key is synced before anything is sealed under it, or a power cut could leave secrets
  // without their key.
  bool ok = ::write(fd, key, size) == static_cast<ssize_t>(size) && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

ProtectedStore::ProtectedStore(KeyValueStore& store, std::filesystem::path keyFile)
    : store_(store), keyFile_(std::move(keyFile)) {
  // sodium_init gives 1 when it has run before, so only a negative result is a failure. It must
  // come before the random bytes are drawn.
  keyLoaded_ = sodium_init() >= 0 && loadOrCreateKey();
  if (!keyLoaded_) Log::error("protected storage is not available; secrets will not be kept");
}

bool ProtectedStore::loadOrCreateKey() {
  if (readExactly(keyFile_, key_.data(), key_.size())) return true;
  std::error_code ignored;
  // No key file and no secrets is a first run, which is not reported.
  bool damaged = std::filesystem::exists(keyFile_, ignored);
  // Secrets sealed under a lost key can never be opened again.
  if (damaged || store_.hasSecrets())
    StorageDamage::report(std::string("the protected storage key is ") + (damaged ? "damaged" : "missing") +
                          "; saved secrets are forgotten");
  store_.removeAllSecrets();
  randombytes_buf(key_.data(), key_.size());
  // If the key cannot be written it is not used either, since the next run could not open what it
  // had sealed.
  return writeNewKey(keyFile_, key_.data(), key_.size());
}

std::optional<std::string> ProtectedStore::get(const std::string& key) const {
  if (!keyLoaded_) return std::nullopt;
  auto sealed = store_.getSecret(key);
  if (!sealed) return std::nullopt;
  // Sealed under another key (the key file was replaced) or cut short: it never opens again.
  auto forget = [&] {
    // The row is removed so that the same secret is not reported again on the next read.
    store_.removeSecret(key);
    StorageDamage::report("a saved secret does not open with the protected storage key; it is forgotten");
    return std::nullopt;
  };
  // The shortest sealed value is 24 bytes of nonce and 16 of authentication tag, 40 in all, for an
  // empty secret. Anything shorter would make the unsigned subtractions below wrap.
  if (sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return forget();
  const unsigned char* nonce = sealed->data();
  const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
  std::size_t boxSize = sealed->size() - crypto_secretbox_NONCEBYTES;
  std::vector<unsigned char> plain(boxSize - crypto_secretbox_MACBYTES);
  // The tag is checked as part of opening, so changed bytes or another key fail here instead of
  // giving wrong text.
  if (crypto_secretbox_open_easy(plain.data(), box, boxSize, nonce, key_.data()) != 0) return forget();
  std::string value(plain.begin(), plain.end());
  sodium_memzero(plain.data(), plain.size());
  return value;
}

void ProtectedStore::set(const std::string& key, const std::string& value) {
  if (!keyLoaded_) return;
  // Laid out as nonce, tag, then ciphertext as long as the value: 5 characters take 45 bytes.
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + value.size());
  unsigned char* nonce = sealed.data();
  // Each write draws a new nonce, because secretbox must not use one twice under the same key.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(value.data()), value.size(), nonce,
                        key_.data());
  store_.setSecret(key, sealed);
}

}  // namespace qv
