// Every draw call of the painters goes through here, with the colours and blend mode it draws in.
//
// Drawing straight away (a GPU's renderer, and the screenshots) each call goes to SDL as it comes. Recording
// (SDL's software renderer in a window) the frame's calls are kept instead, and finish() compares them with the
// previous frame's: a call that is new, gone, changed (moved, another frame, tint, clip) or drawn in another
// order against the calls it was kept with marks its old and new screen boxes dirty; only those boxes are drawn
// again, each from the clear up through every call that reaches into it, and only they need presenting. A
// village at rest changes a few small boxes a frame (breathing figures, drifting clouds), so most frames cost a
// small part of a full redraw.
//
// A box drawn again must come out as the full frame would have it, so every call is drawn in a way that does
// not depend on the clip. SDL's software renderer scales a copy that a clip cuts differently from an uncut one
// (it rounds the cut source rect), and scales one reaching past the output whole, into a scratch surface as
// big as the copy (a sky three screens wide). So a scaled copy is scaled here instead, linearly, each pixel from
// where it lies in the whole copy, and blitted unscaled. A copy drawn at one size is scaled once, whole, and
// kept at that size while it is drawn (a moving pickup, a scrolling backdrop's layers): a large one once it has
// moved at the size it had the two frames before (a zoom holds a size for two frames now and then); one at rest,
// one that keeps changing size, or one larger still has just the pixels the box shows scaled. A turned or
// mirrored copy (a figure's parts) is turned here too, each pixel from where its centre lies in the source, and
// blended like the rest (SDL's software renderer makes two new surfaces for each such copy). Its textures, the
// texts' among them, are made by texture_from(), readable while recording.
//
// Where the output's pixels are known (the window's surface), copies are blended into them here, as SDL's
// blitters would blend them, and the calls a frame begins with that stayed the same for a few frames (a
// backdrop at rest) are kept as one picture of the whole output: a box starts from its pixels, not from the
// layers under it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/lru.hpp"


namespace eng::platform {

class draw_target {
 public:
  explicit draw_target(SDL_Renderer* renderer);
  ~draw_target();
  draw_target(const draw_target&) = delete;
  draw_target& operator=(const draw_target&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }

  // Keeps the frame's calls for finish() instead of drawing them at once. A change redraws the next frame whole.
  void set_recording(bool on);
  bool recording() const { return recording_; }

  // Later calls draw only inside r (window pixels); null: anywhere.
  void set_clip(const SDL_Rect* r);
  // The whole output in one colour, whatever the clip.
  void clear(SDL_Color c);
  // Filled rectangles; the mode stays the one geometry() draws with, as SDL's draw blend mode does.
  void fill_rects(const SDL_FRect* rects, int count, SDL_Color c, SDL_BlendMode mode);
  void set_draw_blend(SDL_BlendMode mode);
  // Untextured triangles with per-vertex colours, in the draw blend mode.
  void geometry(const SDL_Vertex* vertices, int count, const int* indices, int index_count);
  // A texture's src rect into dst, modulated by mod (colour and alpha).
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode mode);
  // The same turned by angle degrees (clockwise) about centre (dst-relative; null: its middle) and mirrored.
  void copy_ex(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* centre,
               SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode mode);

  // The pixels a software renderer draws into (the window's surface; null: none known). While recording, copies
  // from the textures made here are then blended straight into them, the way SDL's blitters blend, without
  // SDL's set-up per call (which costs more than the blend for the small pieces a box cuts).
  void set_output(SDL_Surface* surface) { output_ = surface; }

  // Recording: draws the boxes where this frame differs from the last frame finished (all of it after
  // invalidate(), a change of output size or of recording) and returns them for the present; empty when
  // nothing changed. Drawing straight away: returns nothing.
  std::span<const SDL_Rect> finish();
  // The next frame is drawn whole (the output's pixels were lost, e.g. a new window surface).
  void invalidate() { full_ = true; }

  struct counters {
    std::uint64_t frames = 0;
    std::uint64_t full_frames = 0;
    std::uint64_t calls = 0;        // recorded
    std::uint64_t calls_drawn = 0;  // drawn again inside a box (a call reaching two boxes counts twice)
    std::uint64_t pixels = 0;       // area of the boxes drawn
    std::uint64_t scaled_pixels = 0;  // scaled here
    std::uint64_t base_builds = 0;    // times the leading calls were kept as pixels
  };
  const counters& stats() const { return stats_; }
  // Bytes of scaled copies kept now.
  std::size_t kept_bytes() const { return kept_bytes_ + small_bytes_ + sized_bytes_; }
  // Bytes of the kept backdrop (the leading calls that stay the same, as pixels), and how many calls it holds.
  std::size_t base_bytes() const { return base_.capacity() * 4; }
  std::size_t base_size() const { return base_keys_.size(); }
  // Frames whose leading calls stay the same for this many frames keep them as pixels (with an output set);
  // after a kept backdrop that changed within base_short_life frames, twice as many, up to base_longest_wait.
  static constexpr int base_after_frames = 3;
  static constexpr std::uint64_t base_short_life = 30;
  static constexpr int base_longest_wait = 240;
  // Destroys a texture once nothing recorded draws from it any more (at once when drawing straight away),
  // and at once the scaled copies kept of it.
  void release(SDL_Texture* texture);
  // A texture of a picture's pixels; while recording one this can scale (null when the renderer refuses).
  SDL_Texture* texture_from(SDL_Surface* surface);

  static constexpr std::size_t max_boxes = 12;
  static constexpr std::size_t max_kept_bytes = std::size_t(8) << 20;
  static constexpr int min_kept_pixels = 64 * 64;
  static constexpr std::uint64_t kept_frames = 120;  // a kept copy not drawn for this long goes
  // A large copy that no call of a frame draws at its size (or, kept in part, where it was) goes after this
  // many frames.
  static constexpr std::uint64_t large_unlisted_frames = 4;
  static constexpr int max_small_pixels = 320 * 320;
  static constexpr int max_sized_pixels = 1280 * 1280;
  static constexpr std::size_t max_small_bytes = std::size_t(6) << 20;
  static constexpr std::size_t max_sized_bytes = std::size_t(10) << 20;
  // A scaling of at least this many pixels (a backdrop across the window, a new screen's first frame) is shared
  // out in bands of rows among up to max_scale_bands threads, this one among them.
  static constexpr int parallel_scale_pixels = 1 << 18;
  static constexpr int max_scale_bands = 4;

 private:
  enum class kind : std::uint8_t { clear, fill, geometry, copy, copy_ex };
  struct call {
    kind k = kind::clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{};  // clear and fill colour, or a copy's modulation
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // the texture's, so a new texture at a freed one's address is told apart
    SDL_Rect src{};
    SDL_Rect dst{};     // copy: the whole pixels SDL draws into
    SDL_FRect fdst{};   // copy_ex
    double angle = 0.0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint32_t first = 0;  // fill: rects, geometry: vertices
    std::uint32_t count = 0;
    std::uint32_t ifirst = 0;  // geometry: indices
    std::uint32_t icount = 0;
    SDL_Rect box{};  // the pixels it can touch, clipped
    std::uint64_t key = 0;
    bool steady = false;  // the same as in the last frame
  };
  struct frame {
    std::vector<call> calls;
    std::vector<SDL_FRect> rects;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int width = 0;
    int height = 0;
    void reset() {
      calls.clear();
      rects.clear();
      vertices.clear();
      indices.clear();
    }
  };

  std::uint64_t serial_of(SDL_Texture* t);
  bool finish_box(call& c);
  void push(call& c);
  void diff();
  void add_box(SDL_Rect b);
  void draw_box(const SDL_Rect& box);
  // The calls a frame begins with, drawn over the whole output and kept as pixels while they stay the same
  // (a battle's backdrop behind the figures that move): a box then starts from a copy of them.
  std::size_t base_calls();
  bool build_base(std::size_t count);
  std::vector<std::uint32_t> base_;
  std::vector<std::uint64_t> base_keys_;
  int base_w_ = 0;
  int base_h_ = 0;
  Uint32 base_format_ = 0;
  std::size_t base_used_ = 0;          // calls the base stands for this frame (0: none)
  std::size_t base_limit_ = SIZE_MAX;  // where the last base was found changed
  std::size_t steady_calls_ = 0;  // the last frame's leading calls unchanged from the one before
  int steady_frames_ = 0;
  int base_wait_ = base_after_frames;
  std::uint64_t base_built_at_ = 0;
  void replay(const call& c, const SDL_Rect& box);
  // The index of the last call that paints every pixel of box whatever lies under it (0: none does).
  std::size_t first_over(const SDL_Rect& box) const;
  // box drawn from call `first` (or the kept backdrop, where it holds that call) up.
  void draw_strip(const SDL_Rect& box, std::size_t first);
  // The output rows [y0, y1) of box that c paints opaque across all of its width, whatever lies under them.
  bool opaque_rows(const call& c, const SDL_Rect& box, int& y0, int& y1) const;
  static std::uint64_t copy_hash(const call& c);
  struct band {
    std::size_t call;
    int y0;
    int y1;
  };
  std::vector<band> bands_;
  std::vector<int> cuts_;
  bool stretch(const call& c, const SDL_Rect& clip);
  // The whole copy of c's source scaled to c's size, made now if it is not kept (null when the renderer refuses
  // a texture); small ones and large ones are kept on budgets of their own.
  struct small_scale;
  small_scale* whole_copy(const call& c, bool small);
  // A turned or mirrored copy (blended) drawn here inside clip: each pixel's colour from where its centre lies in
  // the source, mixed between the four nearest source pixels, so a box drawn again gives what the whole frame
  // gives. False when the texture cannot be read.
  bool turn(const call& c, const SDL_Rect& clip);
  // A mirrored copy that is not turned (blended), small enough to keep whole: blitted backwards from the scaled
  // copy it shares with the same picture unmirrored at that size. False where turn() is left to draw it.
  bool mirror(const call& c, const SDL_Rect& clip);
  // Runs what SDL has queued (it lies under what is drawn here next).
  void flush_queued();
  // Whether the output's pixels can be written here (a surface of 4-byte pixels, not locked).
  bool pixels_known() const;
  // The output's pixels in r set to c, as SDL's fill sets them; false when they are not known.
  bool fill_output(const SDL_Rect& r, SDL_Color c);
  // scratch_ at least w x h; false when the renderer refuses it.
  bool fit_scratch(int w, int h);
  bool readable(const call& c) const;
  void scale_pixels(const call& c, const SDL_Rect& part, SDL_Texture* into);
  SDL_Texture* scratch_ = nullptr;
  int scratch_w_ = 0;
  int scratch_h_ = 0;
  struct tap {
    int a;      // first source pixel
    int b;      // second
    int wb;     // weight of the second, 0..256
  };
  std::vector<tap> cols_;
  std::vector<tap> rows_;
  // Each band's two blended source rows (band 0 is scaled on this thread).
  std::vector<std::uint32_t> lines_[2 * max_scale_bands];
  void apply_clip();
  // Per row of a scaled copy: the columns [from, to) where any pixel has coverage (a blended copy leaves the
  // rest as it was, so a blit need not read it).
  struct row_span {
    std::uint16_t from;
    std::uint16_t to;
  };
  // Mirrored (flip), the source is read from its far end: then it must lie inside the texture at dst's size.
  bool blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, SDL_Color mod,
            SDL_BlendMode mode, const std::vector<row_span>* rows = nullptr, SDL_RendererFlip flip = SDL_FLIP_NONE);
  // from's part drawn unscaled into vis (inside clip) in c's colour and blend: blended here, or by SDL where the
  // output's pixels are not known.
  void put(SDL_Texture* from, const SDL_Rect& part, const SDL_Rect& vis, const SDL_Rect& clip, const call& c,
           const std::vector<row_span>* rows);
  std::vector<row_span> turned_rows_;  // turn()'s spans, by scratch row
  std::vector<std::uint32_t> turn_src_;  // turn()'s source rect
  SDL_Surface* output_ = nullptr;
  bool queued_ = false;  // SDL has draw calls of this frame it may not have run yet

  SDL_Renderer* renderer_;
  bool recording_ = false;
  bool full_ = true;
  bool clipped_ = false;
  SDL_Rect clip_{};
  SDL_BlendMode draw_blend_ = SDL_BLENDMODE_NONE;
  frame cur_;
  frame prev_;
  int out_w_ = 0;
  int out_h_ = 0;
  std::vector<SDL_Rect> boxes_;
  // Matching this frame's calls with the last one's (kept between frames: nothing allocated once warm).
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted_;
  std::vector<std::uint8_t> taken_;
  std::vector<std::int32_t> match_;  // per current call: the previous call it keeps, or -1
  std::vector<std::uint8_t> kept_cur_;
  std::vector<std::uint8_t> kept_prev_;
  std::vector<std::int32_t> tails_;
  std::vector<std::int32_t> tail_at_;
  std::vector<std::int32_t> back_;
  std::vector<SDL_Texture*> doomed_;
  void destroy_doomed();
  counters stats_;
  // Steady scaled copies keep their scaled pixels (the part on screen): a box they lie under then costs a blit.
  struct kept_scale {
    std::uint64_t key;
    std::uint64_t serial;
    SDL_Rect src;
    SDL_Rect dst;
    SDL_Rect part;
    SDL_Texture* texture;
    std::size_t bytes;
    std::uint64_t used;  // the frame it was last drawn in
    std::uint64_t listed = 0;  // the last frame its call was made
  };
  lru_map<kept_scale> kept_;
  std::size_t kept_bytes_ = 0;
  // Small scaled copies keep their whole scaled picture, wherever it is drawn (a bobbing head, a drifting cloud).
  struct small_scale {
    std::uint64_t serial;
    SDL_Rect src;
    int w;
    int h;
    SDL_Texture* texture;
    std::uint64_t used;
    std::vector<row_span> rows;
    int opaque_from;  // the longest run of rows opaque from end to end: [opaque_from, opaque_to)
    int opaque_to;
    std::uint64_t listed = 0;  // the last frame a call drew its picture at its size (large copies)
    // Scaled from c's texture and source rect at c's size.
    bool made_for(const call& c) const {
      return serial == c.serial && SDL_RectEquals(&src, &c.src) == SDL_TRUE && w == c.dst.w && h == c.dst.h;
    }
  };
  lru_map<small_scale> small_;
  // The same for large copies (up to max_sized_pixels) that move at one size, on a budget of their own.
  lru_map<small_scale> sized_;
  std::size_t sized_bytes_ = 0;
  // The large copies drawn this frame and the two before, by texture, source and size.
  std::vector<std::uint64_t> sized_now_;
  std::vector<std::uint64_t> sized_last_;
  std::vector<std::uint64_t> sized_before_;
  std::size_t small_bytes_ = 0;
};

}  // namespace eng::platform
