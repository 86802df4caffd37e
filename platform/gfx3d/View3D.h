#pragma once

namespace qv {

// A 3D view of the world layer: the screen asks it to draw, below the 2D layers, into the
// framebuffer it has bound (colour, and depth unless every view draws its own; cleared once per
// frame before the first view).
class View3D {
 public:
  virtual ~View3D() = default;
  // Draws into the bound framebuffer of width x height pixels; the view sets the GL state it needs.
  virtual void render(int width, int height) = 0;
  // Whether anything changed since the last render; the screen skips frames in which nothing did.
  virtual bool needsRender() const = 0;
  // Whether it draws into a target of its own, so the screen's framebuffer needs no depth buffer.
  virtual bool drawsOwnDepth() const { return false; }
};

}  // namespace qv
