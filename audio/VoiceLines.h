#pragma once

// The spoken lines that say what to do (tools/make_voices.sh makes them): resource paths of
// the clips in assets/sounds/voice/.
namespace voice_lines {

// Openers: the title menu, Play, the decoration station.
inline constexpr char kLetsPlay[] = "sounds/voice/lets_play";
inline constexpr char kLetsBuild[] = "sounds/voice/lets_build";
inline constexpr char kLetsGetCreative[] = "sounds/voice/lets_get_creative";
// One line per station phase.
inline constexpr char kIntro[] = "sounds/voice/guide_intro";  // the chassis' green tick
inline constexpr char kCrane[] = "sounds/voice/guide_crane";
inline constexpr char kArm[] = "sounds/voice/guide_arm";
inline constexpr char kWeld[] = "sounds/voice/guide_weld";
inline constexpr char kFront[] = "sounds/voice/guide_front";
inline constexpr char kEngine[] = "sounds/voice/guide_engine";
inline constexpr char kBottle[] = "sounds/voice/guide_bottle";
inline constexpr char kInterior[] = "sounds/voice/guide_interior";
inline constexpr char kPaintOn[] = "sounds/voice/guide_paint_on";
inline constexpr char kColour[] = "sounds/voice/guide_colour";
inline constexpr char kSpray[] = "sounds/voice/guide_spray";
inline constexpr char kDecor[] = "sounds/voice/guide_decor";
inline constexpr char kNext[] = "sounds/voice/guide_next";  // every station's "next"

inline constexpr const char* kAll[] = {
    kLetsPlay, kLetsBuild, kLetsGetCreative, kIntro,   kCrane,  kArm,   kWeld,  kFront,
    kEngine,   kBottle,    kInterior,        kPaintOn, kColour, kSpray, kDecor, kNext};

}  // namespace voice_lines
