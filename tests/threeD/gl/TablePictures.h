#pragma once

#include <utility>

#include "assets/images/ImageLibrary.h"
#include "platform/display/BitmapData.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv::test {

// Plain pictures for the table's card backs and piles, so its goldens need no downloads.
inline void putTablePictures(ImageLibrary& library) {
  for (auto [path, colour] : {std::pair{Card3D::kCardBackUrl, 0xFF5A2C1Cu},
                              {Deck3D::kCollectorBackUrl, 0xFF1C3A5Au},
                              {Deck3D::kRandomBackUrl, 0xFF3A5A1Cu},
                              {Deck3D::kDeckSideUrl, 0xFFD9C9A0u}})
    library.put(path, BitmapData::create(64, 64, false, colour));
}

}  // namespace qv::test
