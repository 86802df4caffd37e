#pragma once

#include <string>

#include "Canvas.h"
#include "Text.h"

namespace qv::artgen {

// Pictures that tell something: each carries its subject written on it.
void paintTutorial(Canvas& canvas, const std::string& subject, const Text& text);
void paintWelcome(Canvas& canvas, const std::string& name, const Text& text);
void paintCampaign(Canvas& canvas, const std::string& name, const Text& text);
void paintPoster(Canvas& canvas, const std::string& name, const Text& text);
void paintLobbyBackground(Canvas& canvas);

}  // namespace qv::artgen
