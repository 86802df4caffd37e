#pragma once

#include <memory>

#include "core/lang/TextSource.h"
#include "ui/boxes/TableTexts.h"

namespace qv::test {

// Installs a language table as the application's texts for the life of a test.
class ScopedTexts {
 public:
  explicit ScopedTexts(Json table) { TextSource::setCurrent(std::make_shared<TableTexts>(std::move(table))); }
  ~ScopedTexts() { TextSource::setCurrent(nullptr); }
  ScopedTexts(const ScopedTexts&) = delete;
  ScopedTexts& operator=(const ScopedTexts&) = delete;
};

}  // namespace qv::test
