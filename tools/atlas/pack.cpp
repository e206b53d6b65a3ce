// Skyline packing onto pages, a family of pictures kept together so that a screen decodes few pages.
#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "tools/atlas/atlas_tool.hpp"

namespace atlas {

namespace {

struct segment {
  int x, y, w;
};

struct page {
  std::vector<segment> sky;
  int used_w = 0, used_h = 0;
  std::vector<std::string> clusters;
};

// The lowest spot for a w x h rect on the skyline: the resulting bottom edge, or -1 when it does not fit.
int fit(const page& p, int w, int h, int side, int& at_x, int& at_y) {
  int best_bottom = -1;
  for (std::size_t i = 0; i < p.sky.size(); ++i) {
    const int x = p.sky[i].x;
    if (x + w > side) break;
    int y = 0;
    int covered = 0;
    for (std::size_t j = i; j < p.sky.size() && covered < w; ++j) {
      y = std::max(y, p.sky[j].y);
      covered = p.sky[j].x + p.sky[j].w - x;
    }
    if (y + h > side) continue;
    if (best_bottom < 0 || y + h < best_bottom || (y + h == best_bottom && x < at_x)) {
      best_bottom = y + h;
      at_x = x;
      at_y = y;
    }
  }
  return best_bottom;
}

void place(page& p, int x, int y, int w, int h) {
  const segment top{x, y + h, w};
  std::vector<segment> out;
  out.reserve(p.sky.size() + 2);
  for (const segment& s : p.sky) {
    const int s_end = s.x + s.w;
    if (s_end <= x || s.x >= x + w) {
      out.push_back(s);
      continue;
    }
    if (s.x < x) out.push_back({s.x, s.y, x - s.x});
    if (s_end > x + w) out.push_back({x + w, s.y, s_end - (x + w)});
  }
  out.push_back(top);
  std::sort(out.begin(), out.end(), [](const segment& a, const segment& b) { return a.x < b.x; });
  // Neighbours at one height become one segment.
  p.sky.clear();
  for (const segment& s : out) {
    if (!p.sky.empty() && p.sky.back().y == s.y && p.sky.back().x + p.sky.back().w == s.x) {
      p.sky.back().w += s.w;
    } else {
      p.sky.push_back(s);
    }
  }
  p.used_w = std::max(p.used_w, x + w);
  p.used_h = std::max(p.used_h, y + h);
}

}  // namespace

std::vector<pack_place> pack(const std::vector<pack_request>& reqs, const std::vector<std::string>& cluster,
                             int max_side, int pad, std::vector<std::pair<int, int>>& page_sizes) {
  std::vector<pack_place> out(reqs.size());
  std::vector<std::size_t> order(reqs.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (cluster[a] != cluster[b]) return cluster[a] < cluster[b];
    if (reqs[a].h != reqs[b].h) return reqs[a].h > reqs[b].h;
    return reqs[a].w > reqs[b].w;
  });

  // A family bigger than an eighth of a page keeps to pages of its own, so a screen that shows it decodes and
  // uploads little else; the small families share pages among themselves.
  std::map<std::string, std::uint64_t> area;
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    area[cluster[i]] += std::uint64_t(reqs[i].w + 2 * pad) * std::uint64_t(reqs[i].h + 2 * pad);
  }
  const std::uint64_t big = std::uint64_t(max_side) * std::uint64_t(max_side) / 8;
  const std::string shared = "\n";  // no family has this name

  std::vector<page> pages;
  std::vector<std::string> owner;  // per page: its family, or `shared`
  auto new_page = [&](const std::string& who) -> int {
    page p;
    p.sky.push_back({0, 0, max_side});
    pages.push_back(std::move(p));
    owner.push_back(who);
    return int(pages.size()) - 1;
  };
  for (std::size_t i : order) {
    const int w = std::min(max_side, reqs[i].w + 2 * pad);
    const int h = std::min(max_side, reqs[i].h + 2 * pad);
    const std::string& who = area[cluster[i]] > big ? cluster[i] : shared;
    int chosen = -1;
    int x = 0;
    int y = 0;
    for (int k = 0; k < int(pages.size()) && chosen < 0; ++k) {
      if (owner[std::size_t(k)] == who && fit(pages[std::size_t(k)], w, h, max_side, x, y) >= 0) chosen = k;
    }
    if (chosen < 0) {
      chosen = new_page(who);
      if (fit(pages[std::size_t(chosen)], w, h, max_side, x, y) < 0) {
        x = 0;
        y = 0;
      }
    }
    page& p = pages[std::size_t(chosen)];
    place(p, x, y, w, h);
    if (std::find(p.clusters.begin(), p.clusters.end(), cluster[i]) == p.clusters.end())
      p.clusters.push_back(cluster[i]);
    out[i] = pack_place{chosen, x + pad, y + pad};
  }
  page_sizes.clear();
  for (const page& p : pages) {
    // Multiples of four keep rows aligned for the decoders.
    page_sizes.emplace_back((p.used_w + 3) / 4 * 4, (p.used_h + 3) / 4 * 4);
  }
  return out;
}

}  // namespace atlas
