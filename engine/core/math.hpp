// Small value types shared by the engine modules: 2D/3D vectors, colours, rectangles.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend constexpr vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr vec2 operator*(vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(vec2, vec2) = default;
};

struct vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  constexpr vec2 xy() const { return {x, y}; }
  friend constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr vec3 operator*(vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(vec3, vec3) = default;
};

// Colour with alpha, each channel nominally in [0, 1]. Values are kept as written (alpha read-back
// is exact); clamping happens only when drawn.
struct color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend constexpr bool operator==(color, color) = default;
  static constexpr color white() { return {1, 1, 1, 1}; }
  static constexpr color black() { return {0, 0, 0, 1}; }
  static constexpr color clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha.
  static constexpr color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f, alpha};
  }
};

// Axis-aligned rectangle given by its centre and size.
struct rect {
  float cx = 0.0f;
  float cy = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  constexpr bool contains(vec2 p) const {
    return p.x >= cx - w * 0.5f && p.x <= cx + w * 0.5f && p.y >= cy - h * 0.5f && p.y <= cy + h * 0.5f;
  }
};

inline float distance(vec2 a, vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace eng
