/*
 * Builds six short vector clips, each listed under a name with the function that draws it. Each
 * function draws one shape and gives posedClip a formula from progress to pose, which is evaluated
 * once per frame while the clip is built. Each call of an entry's function makes a new clip, so
 * callers do not share one.
 */
#include "threeD/effects/CardClipDrawings.h"

#include <cmath>

#include "platform/display/Shape.h"

namespace qv {

namespace {
constexpr int kFrames = 20;
constexpr double kWidth = 330, kHeight = 450;

// A clip the size of a face holding one shape, with the pose of each frame from a function of
// progress (0 on the first frame, 1 on the last).
std::shared_ptr<MovieClip> posedClip(const std::shared_ptr<Shape>& shape,
                                     const std::function<FramePose(double progress)>& pose) {
  auto clip = MovieClip::create(kFrames);
  auto area = Shape::create();  // keeps the clip's bounds the face's, whatever the shape does
  area->graphics().beginFill(0, 0);
  area->graphics().drawRect(0, 0, kWidth, kHeight);
  area->graphics().endFill();
  clip->addChild(area);
  clip->placeChild(shape, 1, kFrames);
  // Dividing by 19 makes frame 1 exactly 0 and frame 20 exactly 1; the cast avoids integer
  // division, which would give 0 for all but the last.
  for (int frame = 1; frame <= kFrames; ++frame)
    clip->setPose(shape, frame, pose(double(frame - 1) / (kFrames - 1)));
  return clip;
}

// Rises quickly and fades out over the second half.
double flash(double t) {
  // The peak is at 0.3: t = 0.15 gives 0.5, 0.3 gives 1, 0.65 gives 0.5 and 1 gives 0.
  return t < 0.3 ? t / 0.3 : 1 - (t - 0.3) / 0.7;
}

std::shared_ptr<MovieClip> ripple() {
  auto ring = Shape::create();
  ring->graphics().lineStyle(10, 0x99DDFF, 0.9);
  ring->graphics().drawCircle(0, 0, 150);
  return posedClip(ring, [](double t) {
    // Drawn around its own origin, the ring grows from the centre of the face, from radius 30 to
    // 150, as it fades.
    return FramePose{
        .x = kWidth / 2, .y = kHeight / 2, .scaleX = 0.2 + 0.8 * t, .scaleY = 0.2 + 0.8 * t, .alpha = 1 - t};
  });
}

std::shared_ptr<MovieClip> lightning() {
  auto bolt = Shape::create();
  bolt->graphics().lineStyle(8, 0xFFFFAA, 1);
  const double points[][2] = {{190, 20}, {140, 160}, {200, 190}, {120, 320}, {180, 340}, {130, 430}};
  bolt->graphics().moveTo(points[0][0], points[0][1]);
  for (const auto& point : points) bolt->graphics().lineTo(point[0], point[1]);
  return posedClip(bolt, [](double t) {
    // Turns progress back into a frame index from 0 to 19; rounding guards against a product just
    // below a whole number. Two bright frames alternate with two dim ones, and the bright ones
    // weaken with t.
    const int frame = int(std::lround(t * (kFrames - 1)));
    return FramePose{.alpha = frame % 4 < 2 ? 1 - 0.6 * t : 0.2};
  });
}

std::shared_ptr<MovieClip> shoot() {
  auto streak = Shape::create();
  streak->graphics().beginFill(0xFFEEAA, 0.9);
  streak->graphics().drawEllipse(-60, -8, 120, 16);
  streak->graphics().endFill();
  return posedClip(streak, [](double t) {
    // The streak's centre crosses from x -60 to 390 and climbs from y 315 to 135, so it enters and
    // leaves beyond the face's sides.
    return FramePose{
        .x = -60 + (kWidth + 120) * t, .y = kHeight * (0.7 - 0.4 * t), .rotation = -30, .alpha = flash(t)};
  });
}

std::shared_ptr<MovieClip> swing() {
  auto blade = Shape::create();
  blade->graphics().lineStyle(14, 0xFFFFFF, 0.8);
  blade->graphics().moveTo(0, -170);
  blade->graphics().curveTo(120, -120, 170, 0);
  return posedClip(blade, [](double t) {
    // The arc is drawn away from the origin, so turning it from -60 to 90 degrees sweeps it around
    // the face's centre.
    return FramePose{.x = kWidth / 2, .y = kHeight / 2, .rotation = -60 + 150 * t, .alpha = flash(t)};
  });
}

std::shared_ptr<MovieClip> ray() {
  auto beam = Shape::create();
  beam->graphics().beginFill(0xFFFFCC, 0.7);
  beam->graphics().drawRect(-40, 0, 80, kHeight);
  beam->graphics().endFill();
  return posedClip(beam, [](double t) {
    // The beam is 24 wide at both ends and 80 halfway, since the sine is 0, 1 and 0 there.
    return FramePose{.x = kWidth / 2, .scaleX = 0.3 + 0.7 * std::sin(t * M_PI), .alpha = flash(t)};
  });
}

std::shared_ptr<MovieClip> curse() {
  auto mark = Shape::create();
  mark->graphics().lineStyle(6, 0xAA44CC, 1);
  mark->graphics().beginFill(0x551166, 0.4);
  mark->graphics().drawCircle(0, 0, 110);
  mark->graphics().endFill();
  return posedClip(mark, [](double t) {
    // Two full waves over the clip, between 0.6 and 1 of the size.
    const double pulse = 0.8 + 0.2 * std::sin(t * 4 * M_PI);
    return FramePose{.x = kWidth / 2,
                     .y = kHeight / 2,
                     .scaleX = pulse,
                     .scaleY = pulse,
                     .rotation = 90 * t,
                     .alpha = flash(t)};
  });
}
}  // namespace

const std::vector<CardClipDrawings::Entry>& CardClipDrawings::all() {
  // Built on the first call and kept, so the returned reference stays valid for later use.
  static const std::vector<Entry> entries = {
      {"CardLightning", lightning}, {"CardShoot", shoot}, {"CardSwing", swing}, {"CardRay", ray},
      {"CardRipple", ripple},       {"CardCurse", curse},
  };
  return entries;
}

}  // namespace qv
