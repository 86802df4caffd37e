#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace qv::artgen {

// A picture read from a PNG or JPEG file as a cairo ARGB32 surface; null when it cannot be read.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

SurfacePtr readPicture(const std::filesystem::path& file);

}  // namespace qv::artgen
