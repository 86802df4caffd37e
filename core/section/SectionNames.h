#pragma once

namespace qv::SectionNames {

// The names of the sections, for the layers below the ones that build them; each section class
// takes its kName from here, and the shell's registration test checks every one is registered.
inline constexpr const char* kGameLogin = "GameLogin";
inline constexpr const char* kGamePage = "GamePage";
inline constexpr const char* kGameSplash = "GameSplash";
inline constexpr const char* kGameTable = "GameTable";
inline constexpr const char* kAll[] = {kGameLogin, kGamePage, kGameSplash, kGameTable};

}  // namespace qv::SectionNames
