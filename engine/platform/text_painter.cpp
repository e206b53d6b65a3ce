/*
 * Draws a laid-out text by copying one cached texture per piece onto the draw target. A draw makes
 * one pass over the layout for each copy an effect needs, then a last pass for the text itself;
 * each pass looks its pieces up in the cache, which renders through SDL_ttf on a miss. Colour is
 * baked into the texture while alpha is applied at the copy, so fading text keeps its textures.
 * The cache's removal callback releases textures through the target, which must therefore outlive
 * the painter.
 */
#include "engine/platform/text_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/shapes.hpp"
#include "engine/render/drawable.hpp"

namespace eng::platform {

namespace {

// Reverses the code points of a string (right-to-left text without a shaper).
void reverse_code_points(std::string_view in, std::string& out) {
  out.clear();
  std::size_t end = in.size();
  while (end > 0) {
    // Backs up over continuation bytes (10xxxxxx) so a multi-byte character keeps its own byte
    // order: 61 C3 A9 becomes C3 A9 61.
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(in[start]) & 0xC0) == 0x80) --start;
    out.append(in.substr(start, end - start));
    end = start;
  }
}

bool horizontal_left(text_anchor a) {
  return a == text_anchor::upper_left || a == text_anchor::middle_left || a == text_anchor::lower_left;
}
bool horizontal_right(text_anchor a) {
  return a == text_anchor::upper_right || a == text_anchor::middle_right || a == text_anchor::lower_right;
}
bool vertical_top(text_anchor a) {
  return a == text_anchor::upper_left || a == text_anchor::upper_center || a == text_anchor::upper_right;
}
bool vertical_bottom(text_anchor a) {
  return a == text_anchor::lower_left || a == text_anchor::lower_center || a == text_anchor::lower_right;
}

}  // namespace

text_painter::text_painter(draw_target& target, font_library& fonts)
    : target_(target), fonts_(fonts), cache_(max_textures, [this](entry& e) {
        target_.release(e.texture);
        bytes_ -= e.bytes;
      }) {}

// Clearing in the destructor body runs the callback while the byte count and the other members
// still exist.
text_painter::~text_painter() { cache_.clear(); }

// Returns null when the piece cannot be rendered. Use the entry before the next call, since a
// later insert may evict it.
const text_painter::entry* text_painter::texture_for(const text_layout& l, const layout_piece& p, int px,
                                                     std::uint32_t rgb) {
  const std::string_view s = l.piece_text(p);
  std::uint64_t h = hash_bytes(s);
  // Multiplying by 4 leaves the two low bits for bold and direction: cjk_kr (2) in bold, left to
  // right, gives 10.
  h = hash_mix(h, std::uint64_t(p.face) * 4 + (p.bold ? 2 : 0) + (p.rtl ? 1 : 0));
  h = hash_mix(h, std::uint64_t(px));
  h = hash_mix(h, std::uint64_t(rgb));
  // The hash only finds a candidate; comparing the fields keeps a collision from drawing another
  // string's texture.
  if (const entry* e = cache_.find(h); e != nullptr && e->text == s && e->face == p.face && e->bold == p.bold &&
                                       e->rtl == p.rtl && e->px == px && e->rgb == rgb) {
    ++stats_.texture_hits;
    return e->texture != nullptr ? e : nullptr;
  }
  TTF_Font* font = fonts_.render_font(p.face, p.bold, p.rtl, px);
  entry e{std::string(s), p.face, p.bold, p.rtl, px, rgb, nullptr, 0, 0, 0, 0};
  if (font != nullptr) {
    const char* text = e.text.c_str();
    // Without shaping, glyphs come out in string order from left to right, so the string itself is
    // turned round.
    if (p.rtl && !fonts_.shaping()) {
      reverse_code_points(s, scratch_);
      text = scratch_.c_str();
    }
    fonts_.shape_as(font, s, p.rtl);
    const SDL_Color glyphs{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text, glyphs);
    if (surf != nullptr) {
      // Made by the target, so a recording target blends it into the window itself.
      e.texture = target_.texture_from(surf);
      e.w = surf->w;
      e.h = surf->h;
      SDL_FreeSurface(surf);
    }
    e.ascent = TTF_FontAscent(font);
    if (e.texture != nullptr) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      // Budgeted at four bytes a pixel: 200 by 30 counts as 24000.
      e.bytes = std::size_t(e.w) * std::size_t(e.h) * 4;
      ++stats_.textures_made;
    }
  }
  // Failures are cached too, so a string without a font is not retried every frame.
  bytes_ += e.bytes;
  const entry& stored = cache_.insert(h, std::move(e));
  const entry* result = stored.texture != nullptr ? &stored : nullptr;
  // The new entry is the most recent one, so the byte budget never drops it.
  while (bytes_ > max_texture_bytes && cache_.size() > 1) cache_.drop_oldest();
  return result;
}

void text_painter::draw_pass(const text_layout& layout, const text_box& box, const text_look& look, vec2 offset_px,
                             const color* only) {
  const float block_h = layout.height * box.scale;
  float block_top = box.top;
  if (vertical_bottom(look.alignment)) {
    block_top = box.top + box.height - block_h;
  } else if (!vertical_top(look.alignment)) {
    block_top = box.top + (box.height - block_h) * 0.5f;
  }
  for (const layout_line& line : layout.lines) {
    const float line_w = line.width * box.scale;
    float left = box.left;
    if (horizontal_right(look.alignment)) {
      left = box.left + box.width - line_w;
    } else if (!horizontal_left(look.alignment)) {
      left = box.left + (box.width - line_w) * 0.5f;
    }
    // Every size on a line shares this baseline. One line of size 20 at spacing 1 is 24 high, so
    // it lies 12 + 7.76 = 19.76 units below the block's top.
    const float baseline = block_top + (line.top + line.height * 0.5f +
                                        baseline_below_centre_em * float(line.max_size)) * box.scale;
    for (std::size_t i = line.first_piece; i < line.first_piece + line.piece_count; ++i) {
      const layout_piece& p = layout.pieces[i];
      // The layout has already counted a blank piece's width in the x of those after it, so
      // skipping it keeps the gap.
      if (p.blank || p.length == 0) continue;
      const float px_f = float(p.size) * box.scale;
      // Written as a negation so that NaN is rejected too, before the conversion to int.
      if (!(px_f >= 2.0f && px_f <= 1024.0f)) continue;
      const int px = int(std::lround(px_f));
      color c = look.fallback;
      if (only != nullptr) {
        c = *only;
      } else if (p.run >= 0 && std::size_t(p.run) < look.run_colors.size()) {
        c = look.run_colors[std::size_t(p.run)];
      }
      c = clamped(c);
      if (c.a <= 0.0f) continue;
      const std::uint32_t rgb = (std::uint32_t(to_channel(c.r)) << 16) | (std::uint32_t(to_channel(c.g)) << 8) |
                                std::uint32_t(to_channel(c.b));
      const entry* e = texture_for(layout, p, px, rgb);
      if (e == nullptr) continue;
      // Whole-pixel positions and the texture's own size keep the glyphs from being resampled.
      const SDL_FRect dst{std::round(left + p.x * box.scale + offset_px.x),
                          std::round(baseline - float(e->ascent) + offset_px.y), float(e->w), float(e->h)};
      if (!(std::fabs(dst.x) < 1.0e6f && std::fabs(dst.y) < 1.0e6f)) continue;
      target_.copy(e->texture, SDL_Rect{0, 0, e->w, e->h}, dst, SDL_Color{255, 255, 255, to_channel(c.a)},
                   SDL_BLENDMODE_BLEND);
      ++stats_.pieces_drawn;
    }
  }
}

void text_painter::draw(const text_layout& layout, const text_box& box, const text_look& look) {
  if (layout.lines.empty()) return;
  if (look.effect != text_effect::none) {
    color ec = look.effect_color;
    // The effect fades with the fallback colour, not with run colours: 0.5 on both gives 0.25.
    ec.a *= std::clamp(look.fallback.a, 0.0f, 1.0f);
    const float dx = look.effect_distance.x * box.scale;
    const float dy = -look.effect_distance.y * box.scale;  // layout y is up, pixels go down
    if (look.effect == text_effect::shadow) {
      draw_pass(layout, box, look, {dx, dy}, &ec);
    } else {
      // Eight copies around the glyphs, the diagonal ones pulled in to the same distance: four diagonal
      // copies alone leave notches at the strokes' ends, which thin strokes (Hangul, kana) show most.
      const float ax = std::fabs(dx) > std::fabs(dy) ? dx : dy;
      // 0.7071 is 1/√2: a distance of (2, 2) gives diagonal offsets of 1.41 per axis, 2 pixels
      // long like the straight ones.
      const float ex = dx * 0.7071f;
      const float ey = dy * 0.7071f;
      const vec2 offsets[8] = {{ex, ey},    {-ex, ey},   {ex, -ey},   {-ex, -ey},
                               {ax, 0.0f}, {-ax, 0.0f}, {0.0f, ax}, {0.0f, -ax}};
      for (vec2 o : offsets) draw_pass(layout, box, look, o, &ec);
    }
  }
  draw_pass(layout, box, look, {0.0f, 0.0f}, nullptr);
}

}  // namespace eng::platform
