#pragma once

#include <string>

namespace qv {

// What the GL driver says of itself, and whether it can draw the 3D table.
struct GpuInfo {
  std::string vendor;
  std::string renderer;
  std::string version;
  bool supported = false;  // a live context of at least OpenGL ES 3.0 or GL 3.3
  bool software = false;   // rendered by the CPU (Mesa's llvmpipe, softpipe or swrast and the like)

  // "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe (LLVM 15.0.6, 256 bits))", with "; software" appended for
  // a software driver, or "no GL context".
  std::string description() const;

  // Reads the current context.
  static GpuInfo query();
  // Judges a driver by its own strings: "OpenGL ES 3.0" or later, or desktop GL 3.3 or later
  // ("4.6.0 NVIDIA 535.54", "3.3 (Core Profile) Mesa 22.3.6").
  static GpuInfo describe(std::string vendor, std::string renderer, std::string version);
  static bool isSoftwareRenderer(std::string renderer);
};

}  // namespace qv
