#pragma once

#include <string>

#include "Canvas.h"

namespace qv::artgen {

class Text;

// An outdoor scene: sky, a light, three ridges, silhouettes and air.
struct SceneTheme {
  Color skyTop, skyBottom, far, mid, near, light, motes;
  double lightX = 0.7, lightY = 0.25, lightSize = 0.12;  // fractions of the canvas
  int trees = 0;                                         // pines on the near ridge
  bool castle = false;                                   // a keep on the middle ridge
  bool fog = false;
};

// The theme a picture's name suggests: forest and elves, castles and humans, orc wastes, crypts...
SceneTheme sceneThemeFor(const std::string& name);
void paintLandscape(Canvas& canvas, Rng& rng, const SceneTheme& theme);

// Interiors and surfaces of the battle table.
void paintInterior(Canvas& canvas, Rng& rng, bool crypt);
void paintTableTop(Canvas& canvas, Rng& rng, bool light);
void paintTableSide(Canvas& canvas, Rng& rng, bool light);
// The parchment world map.
void paintWorldMap(Canvas& canvas, Rng& rng, const Text& text);

}  // namespace qv::artgen
