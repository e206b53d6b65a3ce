// The pictures' validator. Every SVG under data/art is in the atlas index the build made, renders, keeps within
// its size budgets, gives a name no other file gives, and every figure part has a pivot; the checks themselves
// are shown to catch each fault on a faulty fixture group. The tool's index holds what the fixture files say.
// And a walk of the real title and village screens, every village panel opened, lists every picture they use:
// each must be an atlas picture (the names still missing are printed), and the names still drawn as
// procedural stand-ins are printed.
#include "game/content/art.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/frame_animation.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/ui/image.hpp"
#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/game_state.hpp"
#include "game/content/small_components.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/harness/harness.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 2048;
constexpr std::uint64_t kPage = 2048ull * 2048ull;

// Each group's pages at the reference size (data/art/README.md).
std::uint64_t budget_of(const std::string& group) {
  static const std::map<std::string, std::uint64_t> budgets = {
      {"ui", 3 * kPage},       {"backdrops", 10 * kPage}, {"village", 2 * kPage}, {"characters", 4 * kPage},
      {"monsters", 4 * kPage}, {"items", 2 * kPage},     {"effects", 4 * kPage},
  };
  auto it = budgets.find(group);
  return it == budgets.end() ? kPage : it->second;
}

std::vector<std::uint8_t> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

eng::atlas_index index_of(std::span<const std::uint8_t> pack) {
  std::vector<eng::pack_entry> entries;
  if (!eng::read_pack(pack, entries)) {
    eng::atlas_index bad;
    bad.errors.push_back("not a pack");
    return bad;
  }
  for (const auto& e : entries) {
    if (e.name == "index")
      return eng::parse_atlas_index(std::string_view(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size()));
  }
  eng::atlas_index bad;
  bad.errors.push_back("a pack without an index");
  return bad;
}

// The SVG files under a folder, as "<group>/<path>.svg".
std::vector<std::string> svg_files(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".svg")
      out.push_back(fs::relative(it->path(), root).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Everything wrong with a set of atlases and the files they were made from, one line per fault.
std::vector<std::string> art_faults(const std::vector<eng::atlas_index>& groups,
                                    const std::vector<std::string>& files) {
  std::vector<std::string> faults;
  std::set<std::string> listed;
  std::map<std::string, std::string> owner;  // name -> file, across groups
  for (const auto& g : groups) {
    for (const auto& e : g.errors) faults.push_back(g.group + " index: " + e);
    for (const auto& n : g.notes) {
      listed.insert(n.src);
      if (n.kind == "broken") faults.push_back(n.src + ": does not render: " + n.text);
      if (n.kind == "duplicate") faults.push_back("two files give one name: " + n.text);
    }
    for (const auto& f : g.figures) {
      listed.insert(f.src);
      if (!owner.emplace(f.name, f.src).second) faults.push_back("two files give one name: " + f.name);
    }
    for (const auto& p : g.pictures) {
      listed.insert(p.src);
      auto [it, fresh] = owner.emplace(p.name, p.src);
      if (!fresh && it->second != p.src)
        faults.push_back("two files give one name: " + p.name + " " + it->second + " " + p.src);
      if (p.over || p.px_w > kMaxSide || p.px_h > kMaxSide) {
        faults.push_back(p.src + ": " + std::to_string(p.px_w) + "x" + std::to_string(p.px_h) + " pixels, over the " +
                         std::to_string(kMaxSide) + " pixel budget (lower its data-raster)");
      }
      if (p.empty) faults.push_back(p.src + ": renders nothing (" + p.name + ")");
    }
    for (const auto& part : g.parts)
      if (part.no_pivot) faults.push_back(part.figure + "/" + part.part + ": the part has no data-pivot");
    if (g.area > budget_of(g.group)) {
      faults.push_back("group " + g.group + ": its pages hold " + std::to_string(g.area) +
                       " pixels, over its budget of " + std::to_string(budget_of(g.group)));
    }
  }
  for (const auto& f : files)
    if (listed.count(f) == 0)
      faults.push_back(f + ": not in the atlas index (was the build configured after it was added?)");
  return faults;
}

bool has_fault(const std::vector<std::string>& faults, const std::string& a, const std::string& b = "") {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
    return f.find(a) != std::string::npos && f.find(b) != std::string::npos;
  });
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "  " + l + "\n";
  return out;
}

const fs::path kFixtures = fs::path(QM_SOURCE_DIR) / "tests/game/content/fixtures/art";

eng::atlas_index fixture_index(const char* group) {
  static std::map<std::string, std::vector<std::uint8_t>> packs;
  auto& bytes = packs[group];
  if (bytes.empty()) bytes = read_file(fs::path(QM_ART_FIXTURES) / (std::string(group) + ".pack"));
  return index_of(bytes);
}

// ---------------------------------------------------------------- the checks, on fixtures

TEST(art_validator, names_every_fault_of_the_faulty_fixtures) {
  const auto faulty = fixture_index("faulty");
  ASSERT_EQ(faulty.group, "faulty");
  std::vector<std::string> files;
  for (const auto& f : svg_files(kFixtures / "faulty")) files.push_back("faulty/" + f);
  files.push_back("faulty/never_built.svg");
  const auto faults = art_faults({faulty}, files);
  EXPECT_TRUE(has_fault(faults, "faulty/not_xml.svg", "does not render")) << joined(faults);
  EXPECT_TRUE(has_fault(faults, "faulty/huge.svg", "3000x100 pixels")) << joined(faults);
  EXPECT_TRUE(has_fault(faults, "faulty/blank.svg", "renders nothing")) << joined(faults);
  EXPECT_TRUE(has_fault(faults, "two files give one name", "rig/twin/default/body")) << joined(faults);
  EXPECT_TRUE(has_fault(faults, "rig/forgetful/default/head", "no data-pivot")) << joined(faults);
  EXPECT_TRUE(has_fault(faults, "faulty/never_built.svg", "not in the atlas index")) << joined(faults);
  // A text element is against the rules but still renders: warned, not refused.
  EXPECT_FALSE(has_fault(faults, "with_text")) << joined(faults);
  EXPECT_TRUE(std::any_of(faulty.notes.begin(), faulty.notes.end(),
                          [](const auto& n) { return n.kind == "warn" && n.src == "faulty/with_text.svg"; }));
  EXPECT_EQ(faults.size(), 6u) << joined(faults);

  // The same name from files of two groups is a fault too.
  const auto ui = fixture_index("ui");
  eng::atlas_index copy = ui;
  copy.group = "copy";
  for (auto& p : copy.pictures) p.src = "copy/" + p.src;
  EXPECT_TRUE(has_fault(art_faults({ui, copy}, {}), "two files give one name", "fixture_panel"));
  // So is a group over its budget.
  eng::atlas_index big = ui;
  big.area = 3 * kPage + 1;
  EXPECT_TRUE(has_fault(art_faults({big}, {}), "group ui", "over its budget"));
}

TEST(art_validator, the_good_fixtures_pass) {
  std::vector<std::string> files;
  for (const char* g : {"ui", "characters"})
    for (const auto& f : svg_files(kFixtures / g)) files.push_back(std::string(g) + "/" + f);
  EXPECT_EQ(art_faults({fixture_index("ui"), fixture_index("characters")}, files), std::vector<std::string>{});
}

const eng::atlas_index::pic_line* pic(const eng::atlas_index& idx, const std::string& name) {
  for (const auto& p : idx.pictures)
    if (p.name == name) return &p;
  return nullptr;
}

TEST(art_tool, the_index_holds_what_the_files_say) {
  const auto ui = fixture_index("ui");
  // The panel: 120 x 80 units at one pixel a unit (the ui default), sliced 20 all round, kept whole but for
  // its middle bands, which only stretch and are stored 24 pixels long (a shorter one, as in the half set's
  // 20-pixel rows, is kept as it is).
  const auto* panel = pic(ui, "fixture_panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size, (eng::vec2{120.0f, 80.0f}));
  EXPECT_EQ(panel->rect[2], 20 + 24 + 20);
  EXPECT_EQ(panel->rect[3], 20 + 24 + 20);
  EXPECT_EQ(panel->hrect[2], 10 + 24 + 10);
  EXPECT_EQ(panel->hrect[3], 10 + 20 + 10);
  ASSERT_TRUE(panel->has_slice);
  for (float b : panel->slice) EXPECT_EQ(b, 20.0f);
  ASSERT_TRUE(panel->has_pslice);
  for (int b : panel->pslice) EXPECT_EQ(b, 20);
  for (int b : panel->hpslice) EXPECT_EQ(b, 10);
  EXPECT_EQ(panel->box[0], 0.0f);
  EXPECT_EQ(panel->box[2], 120.0f);
  // The bar is a bar.
  const auto* bar = pic(ui, "fixture_bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->fill);
  EXPECT_FALSE(panel->fill);
  // The dot: a 40-unit disc at (30..70, 10..50) of a 100-unit box, held by the box's bottom middle.
  const auto* dot = pic(ui, "fixture_dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->pivot, (eng::vec2{50.0f, 100.0f}));
  EXPECT_NEAR(dot->box[0], 30.0f, 1.0f);
  EXPECT_NEAR(dot->box[1], 10.0f, 1.0f);
  EXPECT_NEAR(dot->box[2], 40.0f, 1.5f);
  EXPECT_NEAR(dot->rect[2], 40, 1);
  EXPECT_NEAR(dot->hrect[2], 20, 1);

  // The figure: 175 viewBox units a rig unit, 1.25 pixels a viewBox unit for the world.
  eng::sprite_catalog cat;
  const auto bytes = read_file(fs::path(QM_ART_FIXTURES) / "characters.pack");
  ASSERT_TRUE(eng::load_atlas_pack(cat, bytes).ok);
  const eng::figure_def* fig = cat.figure("rig/fixture_rig/default");
  ASSERT_NE(fig, nullptr);
  EXPECT_NEAR(fig->size.x, 1.0f, 1e-4f);
  EXPECT_NEAR(fig->size.y, 1.6f, 1e-4f);
  ASSERT_EQ(fig->parts.size(), 2u);
  EXPECT_EQ(fig->parts[0].name, "body");  // file order is drawing order
  EXPECT_EQ(fig->parts[0].role, eng::part_role::body);
  EXPECT_NEAR(fig->parts[0].joint.y, 80.0f / 175.0f, 1e-4f);  // the hip, 80 units over the feet
  EXPECT_EQ(fig->parts[1].role, eng::part_role::front_arm);
  EXPECT_NEAR(fig->parts[1].joint.x, 0.0f, 1e-4f);
  EXPECT_NEAR(fig->parts[1].joint.y, 168.0f / 175.0f, 1e-4f);  // the shoulder
  ASSERT_TRUE(fig->parts[1].has_hand);
  EXPECT_NEAR(fig->parts[1].hand.y, 92.0f / 175.0f, 1e-4f);
  const eng::sprite_def* body = cat.find("rig/fixture_rig/default/body");
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->art.full.w, 50 * 1.25, 1.0);  // cropped to the post's 50 x 180 units
  EXPECT_NEAR(body->art.full.h, 180 * 1.25, 1.0);
  // The green skin changes the arm only.
  const eng::figure_def* green = cat.figure("rig/fixture_rig/green");
  ASSERT_NE(green, nullptr);
  ASSERT_EQ(green->parts.size(), 1u);
  EXPECT_EQ(green->parts[0].name, "front_arm");
}

// The faulty fixtures' faults are planted: the build rasterizes them without printing them as errors, while
// the same faults in any other group are printed for whoever builds. Either way the index keeps them.
TEST(art_tool, planted_faults_stay_out_of_the_build_output) {
  std::string tmpl = (fs::temp_directory_path() / "qm-atlas-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  const auto run = [&](const std::string& flag) {
    const fs::path out = dir / (flag.empty() ? "plain" : "planted");
    const std::string cmd = std::string("\"") + QM_ATLAS_PATH + "\" --group faulty --src \"" +
                            (kFixtures / "faulty").string() + "\" --out \"" + out.string() + "\" " + flag +
                            " >\"" + (out.string() + ".out") + "\" 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out.string() + ".out");
    const std::string printed{std::istreambuf_iterator<char>(in), {}};
    std::ifstream atlas(out / "faulty.atlas");
    const std::string index{std::istreambuf_iterator<char>(atlas), {}};
    return std::tuple{status, printed, index};
  };
  const auto [planted_status, planted_out, planted_index] = run("--faults-expected");
  EXPECT_EQ(planted_status, 0);
  EXPECT_EQ(planted_out, "");
  const auto [plain_status, plain_out, plain_index] = run("");
  EXPECT_EQ(plain_status, 0);
  EXPECT_NE(plain_out.find("not_xml.svg: error:"), std::string::npos) << plain_out;
  EXPECT_NE(plain_out.find("with_text.svg: warning:"), std::string::npos) << plain_out;
  for (const std::string& index : {planted_index, plain_index}) {
    EXPECT_NE(index.find("broken faulty/not_xml.svg"), std::string::npos) << index;
    EXPECT_NE(index.find("warn faulty/with_text.svg"), std::string::npos) << index;
    EXPECT_NE(index.find("duplicate rig/twin/default/body"), std::string::npos) << index;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(art_tool, registering_a_pack_twice_changes_nothing_and_stand_ins_never_replace_pictures) {
  eng::sprite_catalog cat;
  const auto bytes = read_file(fs::path(QM_ART_FIXTURES) / "ui.pack");
  ASSERT_TRUE(eng::load_atlas_pack(cat, bytes).ok);
  const std::size_t pages = cat.pages().size();
  const std::size_t sprites = cat.size();
  EXPECT_EQ(pages, 2u);  // one page of each set
  ASSERT_TRUE(eng::load_atlas_pack(cat, bytes).ok);
  EXPECT_EQ(cat.pages().size(), pages);
  EXPECT_EQ(cat.size(), sprites);
  eng::sprite_def stand_in;
  stand_in.name = "fixture_panel";
  stand_in.label = "PANEL";
  cat.add(stand_in);
  EXPECT_TRUE(cat.get("fixture_panel").is_art());
  EXPECT_TRUE(cat.get("fixture_panel").label.empty());
  // A broken pack registers nothing and does not crash.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
  eng::sprite_catalog other;
  EXPECT_FALSE(eng::load_atlas_pack(other, cut).ok);
  EXPECT_EQ(other.size(), 0u);
}

// A pack made by hand: the index and page entries of the given bytes.
std::vector<std::uint8_t> make_pack(const std::string& index,
                                    const std::vector<std::pair<std::string, std::string>>& pages) {
  std::string out = "qmpack 1 " + std::to_string(pages.size() + 1) + "\n";
  out += std::to_string(index.size()) + " index\n";
  for (const auto& [name, bytes] : pages) out += std::to_string(bytes.size()) + " " + name + "\n";
  out += index;
  for (const auto& [name, bytes] : pages) out += bytes;
  return {out.begin(), out.end()};
}

TEST(art_tool, a_damaged_index_registers_only_its_sound_lines) {
  eng::log::set_quiet(true);
  const std::string good =
      "pic good size=10,10 pivot=5,5 page=0 rect=0,0,10,10 box=0,0,10,10 hpage=0 hrect=0,0,5,5 hbox=0,0,10,10\n";
  const std::string index =
      "qmatlas 1\ngroup test\npage 0 16 16 full/0.png\nhpage 0 8 8 half/0.png\npage 1 -4 16 full/1.png\n" + good +
      // Each of these is broken one way: not a number, outside its page, no such page, a size of nothing,
      // a NaN, fields missing, a figure without parts, a part of no figure, a stray word, a cut-off line.
      "pic a size=x,1 pivot=0,0 page=0 rect=0,0,1,1 box=0,0,1,1 hpage=0 hrect=0,0,1,1 hbox=0,0,1,1\n"
      "pic b size=1,1 pivot=0,0 page=0 rect=10,10,10,10 box=0,0,1,1 hpage=0 hrect=0,0,1,1 hbox=0,0,1,1\n"
      "pic c size=1,1 pivot=0,0 page=7 rect=0,0,1,1 box=0,0,1,1 hpage=0 hrect=0,0,1,1 hbox=0,0,1,1\n"
      "pic d size=0,1 pivot=0,0 page=0 rect=0,0,1,1 box=0,0,1,1 hpage=0 hrect=0,0,1,1 hbox=0,0,1,1\n"
      "pic e size=1,nan pivot=0,0 page=0 rect=0,0,1,1 box=0,0,1,1 hpage=0 hrect=0,0,1,1 hbox=0,0,1,1\n"
      "pic f size=1,1\n"
      "figure rig/x/default size=1,1 origin=0.5,1\n"
      "part rig/y/default body hand=1\n"
      "whatever 1 2 3\n"
      "pic g size=1,1 pivot=0,0 page=0 rect=0,0";
  const auto bytes = make_pack(index, {{"full/0.png", "not really a png"}, {"half/0.png", "nor this"}});
  const auto idx = index_of(bytes);
  EXPECT_GE(idx.errors.size(), 5u);
  eng::sprite_catalog cat;
  const auto r = eng::load_atlas_pack(cat, bytes);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.pictures, 1);
  EXPECT_EQ(r.figures, 0);
  EXPECT_TRUE(cat.contains("good"));
  EXPECT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat.figure("rig/x/default"), nullptr);
  // A pack whose entry sizes run past its end, and bytes that are no pack at all.
  std::vector<std::uint8_t> cut = bytes;
  cut.resize(cut.size() - 3);
  EXPECT_FALSE(eng::load_atlas_pack(cat, cut).ok);
  const std::string noise = "qmpack 1 99999999\n1 index\n";
  EXPECT_FALSE(eng::load_atlas_pack(cat, std::vector<std::uint8_t>(noise.begin(), noise.end())).ok);
  EXPECT_FALSE(eng::load_atlas_pack(cat, std::vector<std::uint8_t>{}).ok);
  eng::log::set_quiet(false);
}

// ---------------------------------------------------------------- the game's pictures

std::vector<eng::atlas_index> game_indexes() {
  std::vector<eng::atlas_index> out;
  for (const auto& p : qm::content::art_packs())
    out.push_back(index_of(std::span<const std::uint8_t>(p.begin, std::size_t(p.end - p.begin))));
  return out;
}

TEST(art, every_picture_renders_within_its_budgets_under_a_name_of_its_own) {
  const auto groups = game_indexes();
  const auto files = svg_files(fs::path(QM_ART_SOURCE));
  const auto faults = art_faults(groups, files);
  EXPECT_EQ(faults, std::vector<std::string>{}) << joined(faults);
  std::printf("[ art ] %zu SVG files in %zu groups\n", files.size(), groups.size());
  for (const auto& g : groups) {
    std::printf(
        "[ art ]   %-12s %4zu pictures %3zu figures, %zu pages, %.1f M pixels (budget %.1f M), half set %.1f M\n",
        g.group.c_str(), g.pictures.size(), g.figures.size(),
        std::size_t(std::count_if(g.pages.begin(), g.pages.end(), [](const auto& p) { return !p.half; })),
        double(g.area) / 1e6, double(budget_of(g.group)) / 1e6, double(g.half_area) / 1e6);
    for (const auto& n : g.notes)
      if (n.kind == "warn") std::printf("[ art ]   warning: %s %s\n", n.src.c_str(), n.text.c_str());
  }
}

// A battle shows one backdrop set's layers (bg_far_1_3, bg_far_2_3, bg_front_3, bg_ground_3) and plays each
// effect's frames (fx_hit_0 to fx_hit_3) in turn: each set and each effect lies on one page of each size, so a
// battle decodes its own pages, not every page that holds a layer or a frame.
TEST(art, a_backdrop_sets_layers_and_an_effects_frames_share_one_page) {
  std::map<std::string, std::set<std::pair<int, int>>> pages;  // set or effect -> (page, half page)
  for (const auto& g : game_indexes()) {
    if (g.group != "backdrops" && g.group != "effects") continue;
    for (const auto& p : g.pictures) {
      const auto cut = p.name.rfind('_');
      if (cut == std::string::npos || cut + 1 == p.name.size() ||
          p.name.find_first_not_of("0123456789", cut + 1) != std::string::npos) {
        continue;
      }
      if (g.group == "backdrops" && p.name.rfind("bg_", 0) == 0) {
        pages["set " + p.name.substr(cut + 1)].emplace(p.page, p.hpage);
      } else if (g.group == "effects" && p.name.rfind("fx_", 0) == 0) {
        pages[p.name.substr(0, cut)].emplace(p.page, p.hpage);
      }
    }
  }
  for (const char* name : {"set 0", "set 8", "fx_hit", "fx_slash_1", "fx_fever", "fx_command_attack"})
    EXPECT_EQ(pages.count(name), 1u) << name;
  for (const auto& [name, where] : pages)
    EXPECT_EQ(where.size(), 1u) << name << " lies on " << where.size() << " pages";
}

class screens : public ::testing::Test {
 protected:
  qm::game_state gs;
  screens() {
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
  }

  // Every picture the current scene's objects name, with the first object that names it.
  void collect(const char* screen) {
    auto sprite = [&](const eng::scene_object& o, const std::string& name) {
      if (!name.empty()) used.emplace(name, std::string(screen) + ": " + o.name());
    };
    for (const auto& obj : h.current()->objects()) {
      const eng::scene_object& o = *obj;
      for (const auto& comp : o.components()) {
        const eng::component* c = comp.get();
        if (auto* img = dynamic_cast<const eng::ui_image*>(c)) sprite(o, img->sprite_name());
        if (auto* r = dynamic_cast<const eng::sprite_renderer*>(c)) sprite(o, r->sprite());
        if (auto* l = dynamic_cast<const qm::sprite_script*>(c))
          for (const auto& n : l->sprite_img) sprite(o, n);
        if (auto* f = dynamic_cast<const eng::frame_animation*>(c))
          for (const auto& n : f->frames().sprites) sprite(o, n);
        if (auto* p = dynamic_cast<const eng::particle_system*>(c)) sprite(o, p->settings().sprite);
        if (auto* fig = dynamic_cast<const eng::skeleton_animation*>(c)) {
          if (!fig->has_rig()) continue;
          const auto& sk = fig->skeleton();
          const std::string& skin = sk.skin().empty() ? sk.rig().default_skin() : sk.skin();
          figures.emplace("rig/" + fig->rig_name() + "/" + (skin.empty() ? "default" : skin),
                          std::string(screen) + ": " + o.name());
          for (const auto& slot : sk.rig().slots) sprite(o, sk.attachment(slot.name));
        }
      }
    }
  }

  eng::testing::harness h;
  std::map<std::string, std::string> used;     // picture -> where
  std::map<std::string, std::string> figures;  // "rig/<rig>/<skin>" -> where
};

TEST_F(screens, the_title_and_the_village_use_only_atlas_pictures) {
  ASSERT_TRUE(h.load("kelvo_load"));
  h.frames(3);
  collect("title");
  // The app decodes the title's pages while its window opens, from this list: it names what the title shows.
  std::set<std::string> title_names;
  for (const auto& [name, where] : used) title_names.insert(name);
  const auto& first = qm::content::first_pictures(qm::kTitleScene);
  EXPECT_EQ(title_names, std::set<std::string>(first.begin(), first.end()));
  EXPECT_TRUE(qm::content::first_pictures("play").empty());

  h.store().set_int("INTRO_CHK", qm::kIntroDone);
  ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
  h.advance(2.0);
  collect("village");
  std::vector<std::string_view> panels = {qm::pop::state, qm::pop::option, qm::pop::revival, qm::pop::end_pop};
  for (const auto& b : qm::buildings) panels.push_back(b.pop_name);
  for (std::string_view panel : panels) {
    // Each panel on a fresh village, so one panel's state does not hide another's pictures.
    ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
    h.advance(1.0);
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), panel)) << panel;
    h.advance(1.0);
    collect(("panel " + std::string(panel)).c_str());
  }

  const auto& cat = eng::sprite_catalog::global();
  std::vector<std::string> missing;
  for (const auto& [name, where] : used) {
    const eng::sprite_def* d = cat.find(name);
    if (d == nullptr || !d->is_art()) missing.push_back(name + "    (" + where + ")");
  }
  for (const auto& [name, where] : figures) {
    // A skin without a file of its own wears the default skin's parts.
    const std::string rig = name.substr(0, name.rfind('/'));
    const auto def = eng::rig_library::shared().find(rig.substr(4));
    const std::string base = rig + "/" + (def && !def->default_skin().empty() ? def->default_skin() : "default");
    if (cat.figure(name) == nullptr && cat.figure(base) == nullptr)
      missing.push_back(name + " (figure)    (" + where + ")");
  }
  ASSERT_FALSE(used.empty());

  std::printf("[ art ] the title and the village use %zu pictures and %zu figures; %zu have no SVG yet\n", used.size(),
              figures.size(), missing.size());
  for (const auto& m : missing) std::printf("[ art ]   missing: %s\n", m.c_str());
  std::vector<std::string> stand_ins;
  std::vector<std::string> shadowed;
  for (const auto& n : cat.names())
    if (!cat.find(n)->is_art()) stand_ins.push_back(n);
  for (const auto& n : qm::content::sprite_names())
    if (cat.find(n) != nullptr && cat.find(n)->is_art()) shadowed.push_back(n);
  std::printf("[ art ] %zu catalogue names are still drawn as procedural stand-ins:\n", stand_ins.size());
  std::string line = "[ art ]  ";
  for (const auto& n : stand_ins) {
    if (line.size() + n.size() > 118) {
      std::printf("%s\n", line.c_str());
      line = "[ art ]  ";
    }
    line += " " + n;
  }
  std::printf("%s\n", line.c_str());
  if (!shadowed.empty()) {
    std::printf("[ art ] %zu procedural rows now have pictures and can go from game/content/sprites.cpp:\n",
                shadowed.size());
    for (const auto& n : shadowed) std::printf("[ art ]   %s\n", n.c_str());
  }

  if (cat.pages().empty()) {
    GTEST_SKIP() << missing.size() << " pictures the screens use have no SVG yet (listed above); "
                 << "there is no art under data/art at all, so this waits for the art to arrive";
  }
  EXPECT_EQ(missing, std::vector<std::string>{}) << joined(missing);
}

}  // namespace
