#include "platform/gfx3d/GpuInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "platform/gfx3d/GlContextLife.h"

namespace qv {

namespace {

std::string glText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

bool GpuInfo::isSoftwareRenderer(std::string renderer) {
  std::transform(renderer.begin(), renderer.end(), renderer.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

GpuInfo GpuInfo::query() {
  GpuInfo info;
  if (GlContextLife::current() == 0) return info;
  info.vendor = glText(GL_VENDOR);
  info.renderer = glText(GL_RENDERER);
  info.version = glText(GL_VERSION);
  int version = epoxy_gl_version();
  info.supported = epoxy_is_desktop_gl() ? version >= 33 : version >= 30;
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
