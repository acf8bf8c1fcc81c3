// The colouring game's fixed names and switches.
#pragma once

namespace Puddlefern::Coloring::Constants {

// Inline gives each constant a single definition across all sources that include this header, and
// constexpr lets the compiler settle a test of this switch at build time.
inline constexpr bool IsDebugMode = false;
inline constexpr int DebugLevelIndex = 0;
inline constexpr const char* SfxButton = "button";
inline constexpr const char* SceneMain = "Main";
inline constexpr const char* SceneSelectLevel = "SelectLevel";
inline constexpr const char* SceneGame = "Game";
inline constexpr const char* ScreenGameEnd = "end";
inline constexpr const char* FilenameDataGame = "coloring.txt";

}  // namespace Puddlefern::Coloring::Constants
