/*
 * Holds the fixed poses and layouts of the skill models and finds them by name. The templates only
 * refer to the pose arrays, and animations keep references to the templates, so both must live as
 * long as the program, as these constants do. Several models share one array and differ in size or
 * pivot.
 */
#include "skills/animation/EffectTemplates.h"

#include <algorithm>

namespace idle {
namespace {

// Values come in the order scale, alpha, turn, lift, and those left out keep their defaults:
// `{0.7}` is a small, opaque, unturned picture. More rows make each pose shorter, not the pass
// longer.
constexpr EffectFrame kPulse[] = {{0.7}, {0.85}, {1}, {0.9}, {1}, {1.15, 0.9}};
// Turns from 50 to -45 degrees while it grows, and fades over the last two poses.
constexpr EffectFrame kSwing[] = {{0.7, 1, 50},  {0.9, 1, 25},     {1, 1, 0},
                                  {1.1, 1, -20}, {1.15, 0.9, -35}, {1.15, 0.6, -45}};
// Turns a steady 20 degrees per pose.
constexpr EffectFrame kSpin[] = {{0.8, 1, 0}, {0.9, 1, -20},  {1, 1, -40},     {1, 1, -60},
                                 {1, 1, -80}, {1, 0.9, -100}, {1, 0.75, -120}, {1, 0.5, -140}};
constexpr EffectFrame kFade[] = {{1, 0.8}, {1, 1},   {1, 1},    {1, 1},
                                 {1, 0.9}, {1, 0.8}, {1, 0.65}, {1, 0.4}};
constexpr EffectFrame kFlicker[] = {{0.94, 0.75, -2}, {1, 0.9, 0},      {0.97, 0.8, 2},
                                    {1.03, 0.9, 0},   {0.95, 0.75, -1}, {1, 0.85, 1}};
// Sinks from 0.2 heights above its place to 0.6 below it, 0.8 heights in all.
constexpr EffectFrame kFall[] = {{1, 0.6, 0, 0.2}, {1, 1, 0, 0},     {1, 1, 0, -0.2},
                                 {1, 1, 0, -0.4},  {1, 1, 0, -0.55}, {1, 0.6, 0, -0.6}};
// The last row is the pose that `EffectShield` goes on showing, so it must stay visible: full size
// at an alpha of 0.75.
constexpr EffectFrame kSwell[] = {{0.5, 0.4}, {0.7, 0.6}, {0.9, 0.8}, {1.1, 1},
                                  {1.05, 1},  {1, 0.9},   {1, 0.8},   {1, 0.75}};

constexpr EffectTemplate kGeneric{.name = {}, .frames = kPulse};
constexpr EffectTemplate kShield{.name = {}, .frames = kSwell, .size = {1.2, 1.2}};

// Names must equal the model names that callers pass, and the first match wins. The unstretched
// "Thrust" is drawn 2 cells long, 1 from its size and 1 from its overhang, while its pivot shift
// counts only the first.
constexpr EffectTemplate kTemplates[] = {
    {.name = "Slash", .frames = kSwing},
    {.name = "SunBlade", .frames = kSwing, .size = {1.3, 1.3}},
    {.name = "Claw", .frames = kSwing},
    {.name = "Talisman", .frames = kSwing, .size = {0.8, 0.8}},
    {.name = "Fireball", .frames = kSpin, .size = {0.8, 0.8}},
    {.name = "Thrust",
     .frames = kFade,
     .size = {1, 0.7},
     .pivot = -0.5,
     .overhang = 1,
     .initialScale = 0.4},
    {.name = "DragonBreath", .frames = kFade, .pivot = -0.5, .overhang = 1, .initialScale = 0.4},
    {.name = "FrostRay", .frames = kFade, .size = {5.5, 1}, .pivot = 0.5, .initialScale = 0.4},
    {.name = "Sweep", .frames = kFade, .size = {2.5, 2.5}, .initialScale = 0.6},
    {.name = "Quake", .frames = kFade},
    {.name = "Meteor", .frames = kFade},
    {.name = "Poison", .frames = kFade},
    {.name = "Snowstorm", .frames = kSpin},
    {.name = "Bind", .frames = kFade},
    {.name = "FireField", .frames = kFlicker},
    {.name = "Swarm", .frames = kFlicker, .size = {0.9, 0.9}},
    {.name = "SwordRain", .frames = kFall, .size = {1, 1.3}},
};

}  // namespace

const EffectTemplate& EffectTemplateFor(std::string_view modelName) {
  // An unknown name is no error: it gets `kGeneric`, the pulse at one cell by one.
  const auto* own = std::ranges::find(kTemplates, modelName, &EffectTemplate::name);
  return own == std::ranges::end(kTemplates) ? kGeneric : *own;
}

const EffectTemplate& ShieldTemplate() { return kShield; }

}  // namespace idle
