/*
 * Reads the driver's strings and judges them by text alone. query needs a live context and hands
 * the strings to describe, which works without GL and so can judge any strings given to it. The
 * version prefix decides which minimum applies, and the renderer's name decides whether the CPU
 * does the drawing.
 */
#include "platform/gfx3d/GpuInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/gfx3d/GlContextLife.h"

namespace qv {

namespace {

std::string glText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString returns null on an error, which a std::string can't be built from.
  return text ? text : "";
}

// The "major.minor" at the start of text, as major * 10 + minor; 0 when there is none.
int leadingVersion(std::string_view text) {
  int major = 0, minor = 0;
  const char* end = text.data() + text.size();
  auto [afterMajor, majorError] = std::from_chars(text.data(), end, major);
  if (majorError != std::errc() || afterMajor == end || *afterMajor != '.') return 0;
  auto [afterMinor, minorError] = std::from_chars(afterMajor + 1, end, minor);
  if (minorError != std::errc()) return 0;
  // The minor part is held to one digit so that it can't spill into the major: 4.6 gives 46, and
  // 4.10 gives 49 rather than 50.
  return major * 10 + std::min(minor, 9);
}

}  // namespace

bool GpuInfo::isSoftwareRenderer(std::string renderer) {
  // Takes unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(renderer.begin(), renderer.end(), renderer.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

GpuInfo GpuInfo::query() {
  GpuInfo info;
  if (GlContextLife::current() == 0) return info;
  return describe(glText(GL_VENDOR), glText(GL_RENDERER), glText(GL_VERSION));
}

GpuInfo GpuInfo::describe(std::string vendor, std::string renderer, std::string version) {
  GpuInfo info{.vendor = std::move(vendor), .renderer = std::move(renderer), .version = std::move(version)};
  constexpr std::string_view kEs = "OpenGL ES ";
  // A view into info.version, which must stay unchanged while text is in use. "OpenGL ES 3.2 Mesa"
  // is cut to "3.2 Mesa" and read as 32, enough for the ES minimum of 30.
  std::string_view text = info.version;
  if (text.starts_with(kEs))
    info.supported = leadingVersion(text.substr(kEs.size())) >= 30;
  else if (!text.starts_with("OpenGL"))  // "OpenGL ES-CM 1.1" and the like are no desktop GL
    info.supported = leadingVersion(text) >= 33;
  info.software = isSoftwareRenderer(info.renderer);
  return info;
}

std::string GpuInfo::description() const {
  if (version.empty()) return "no GL context";
  std::string text = version + " (" + renderer + ")";
  if (software) text += "; software";
  return text;
}

}  // namespace qv
