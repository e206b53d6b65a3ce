// Runs the real app to render screens to PNG files (under Xvfb when it is installed, as a player's
// desktop would) and checks that they show something: not blank, and glyph pixels where the texts are.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/store/kv_store.hpp"

namespace {

struct image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};

// Reads a screenshot with SDL2_image, as RGBA bytes rows top to bottom.
std::optional<image> read_png(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return std::nullopt;
  image img;
  img.width = s->w;
  img.height = s->h;
  const std::size_t row = std::size_t(s->w) * 4;
  img.rgba.reserve(row * std::size_t(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(s->pitch) * std::size_t(y);
    img.rgba.insert(img.rgba.end(), src, src + row);
  }
  SDL_FreeSurface(s);
  return img;
}

bool have_xvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Each test shoots into a fresh folder of its own, removed afterwards, so two users (or two runs) never meet.
class shots : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-shots-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A save for the screen `name` to start from.
  eng::kv_store& seed(const std::string& name) {
    seeded_.open(dir_ / (name + ".db"));
    return seeded_;
  }
  // Renders a screen; the path of the PNG, or empty on failure.
  std::filesystem::path shoot(const std::string& name, const std::string& args) {
    seeded_.close();
    const auto out = dir_ / (name + ".png");
    const auto store = dir_ / (name + ".db");
    std::string cmd = std::string(have_xvfb() ? "xvfb-run -a " : "") + "\"" QM_APP_PATH "\" --screenshot \"" +
                      out.string() + "\" --store \"" + store.string() + "\" --size 540x960 " + args + " >\"" +
                      (dir_ / (name + ".out")).string() + "\" 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return std::filesystem::exists(out) ? out : std::filesystem::path{};
  }
  std::filesystem::path dir_;
  eng::kv_store seeded_;
};

// Pixels in a band of rows that match a predicate.
template <class Pred>
int count_in_rows(const image& img, float from, float to, Pred pred) {
  int n = 0;
  for (int y = int(from * float(img.height)); y < int(to * float(img.height)); ++y) {
    for (int x = 0; x < img.width; ++x) n += pred(img.at(x, y)) ? 1 : 0;
  }
  return n;
}

int distinct_colours(const image& img) {
  std::vector<std::uint32_t> seen;
  for (int y = 0; y < img.height; y += 7) {
    for (int x = 0; x < img.width; x += 7) {
      const std::uint8_t* p = img.at(x, y);
      const std::uint32_t c = (std::uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      if (seen.size() > 64) return int(seen.size());
    }
  }
  return int(seen.size());
}

class title_shot : public shots, public ::testing::WithParamInterface<const char*> {};

TEST_P(title_shot, ShowsTheTitleAndTheNoticeInTheLanguage) {
  const std::string lang = GetParam();
  const auto path = shoot("title_" + lang, "--scene kelvo_load --after 1.5 --language " + lang);
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 540);
  EXPECT_EQ(img->height, 960);
  EXPECT_GT(distinct_colours(*img), 3) << "blank image";
  // The title's warm gold glyphs in the band where the title sits.
  const int gold = count_in_rows(*img, 0.22f, 0.40f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 180 && p[2] > 100 && p[2] < 210;
  });
  EXPECT_GT(gold, 2000) << "no title glyphs";
  // The notice's light glyphs under it.
  const int light = count_in_rows(*img, 0.45f, 0.62f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  });
  EXPECT_GT(light, 300) << "no notice glyphs";
}

INSTANTIATE_TEST_SUITE_P(Languages, title_shot, ::testing::Values("ENGLISH", "KOREA", "JAPAN", "CHINA", "EGYPT"));

class village_shot : public shots {};

TEST_F(village_shot, ShowsTheVillageWithItsBuildingsAndMenu) {
  // A new game would play its prologue first: this save is past it.
  seed("village").set_int("INTRO_CHK", 100);
  const auto path = shoot("village", "--scene play --after 3 --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  EXPECT_GT(distinct_colours(*img), 12) << "too plain for the village";
  // Sky above the rooftops.
  const int sky = count_in_rows(*img, 0.08f, 0.25f, [](const std::uint8_t* p) {
    return p[2] > 200 && p[1] > 170 && p[0] < 190;
  });
  EXPECT_GT(sky, 20000) << "no sky";
  // The building menu's labels along the bottom (light gold on the dark bar; white on stand-in buttons).
  const int labels = count_in_rows(*img, 0.84f, 1.0f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 140;
  });
  EXPECT_GT(labels, 300) << "no menu labels";
}

// Without --after a screenshot waits for its scene to come in: the village and the title both fade in from
// black, and a picture of their first frame would be black.
TEST_F(village_shot, WithoutAfterTheScreenIsShotOnceItHasComeIn) {
  struct row {
    const char* name;
    const char* args;
    float from, to;  // the band of rows to look in
    bool (*lit)(const std::uint8_t*);
    int at_least;
  } rows[] = {
      // A new game's village, its prologue starting: sky above the rooftops.
      {"new_village", "--scene play", 0.08f, 0.25f,
       [](const std::uint8_t* p) { return p[2] > 200 && p[1] > 170 && p[0] < 190; }, 20000},
      // The title's gold letters.
      {"title", "--scene kelvo_load", 0.22f, 0.40f,
       [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 180 && p[2] > 100 && p[2] < 210; }, 2000},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto path = shoot(r.name, std::string(r.args) + " --language ENGLISH");
    ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
    const auto img = read_png(path);
    ASSERT_TRUE(img.has_value());
    EXPECT_GT(count_in_rows(*img, r.from, r.to, r.lit), r.at_least);
  }
}

class status_shot : public shots {};

TEST_F(status_shot, ShowsTheStatusScreenWithItsLines) {
  // A new game would play its prologue first: this save is past it.
  seed("status").set_int("INTRO_CHK", 100);
  const auto path = shoot("status", "--scene play --after 2 --open state --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light panel in the lower half, with dark text lines on it.
  const int panel = count_in_rows(*img, 0.45f, 0.70f, [](const std::uint8_t* p) {
    return p[0] > 220 && p[1] > 210 && p[2] > 160 && p[2] < 235;
  });
  EXPECT_GT(panel, 40000) << "no status panel";
  const int ink = count_in_rows(*img, 0.45f, 0.70f, [](const std::uint8_t* p) {
    return p[0] < 80 && p[1] < 80 && p[2] < 80;
  });
  EXPECT_GT(ink, 1500) << "no status lines";
}

class weapon_shot : public shots {};

TEST_F(weapon_shot, ShowsTheUpgradePopUpOverTheWeaponPanel) {
  // A new game would play its prologue first: this save is past it.
  seed("weapon").set_int("INTRO_CHK", 100);
  const auto path = shoot("weapon", "--scene play --after 2 --open weapon_upgrade --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light pop-up in the middle, with its dark figures and labels.
  const int panel = count_in_rows(*img, 0.25f, 0.60f, [](const std::uint8_t* p) {
    return p[0] > 220 && p[1] > 210 && p[2] > 160 && p[2] < 235;
  });
  EXPECT_GT(panel, 60000) << "no upgrade pop-up";
  const int ink = count_in_rows(*img, 0.25f, 0.60f, [](const std::uint8_t* p) {
    return p[0] < 80 && p[1] < 80 && p[2] < 80;
  });
  EXPECT_GT(ink, 1500) << "no figures";
  // The blue equip button near the bottom of the pop-up (the upgrade button is greyed: no gold yet).
  const int equip = count_in_rows(*img, 0.64f, 0.76f, [](const std::uint8_t* p) {
    return p[0] < 90 && p[1] > 100 && p[1] < 150 && p[2] > 190;
  });
  EXPECT_GT(equip, 5000) << "no equip button";
}

class equipment_shot : public shots {};

TEST_F(equipment_shot, ShowsTheForgeWithARecipeChosen) {
  eng::kv_store& st = seed("forge");
  st.set_int("INTRO_CHK", 100);
  st.set_int("EVENT_OK_COUNT", 50);
  for (int n : {3, 7, 10, 20}) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", -1);
  const auto path = shoot("forge", "--scene play --after 2 --open blacksmith_select --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The work area's brown background in the upper part, the green and purple pay buttons under it.
  const int work = count_in_rows(*img, 0.15f, 0.35f, [](const std::uint8_t* p) {
    return p[0] > 90 && p[0] < 170 && p[1] > 60 && p[1] < 120 && p[2] < 70;
  });
  EXPECT_GT(work, 20000) << "no work area";
  const int iron = count_in_rows(*img, 0.36f, 0.50f, [](const std::uint8_t* p) {
    return p[1] > 150 && p[1] > p[0] + 50 && p[1] > p[2] + 30;  // the confirm green, lit or in shadow
  });
  EXPECT_GT(iron, 5000) << "no iron button";
  const int gems = count_in_rows(*img, 0.36f, 0.50f, [](const std::uint8_t* p) {
    return p[0] > 110 && p[0] < 170 && p[1] < 110 && p[2] > 180;
  });
  EXPECT_GT(gems, 5000) << "no gem button";
}

TEST_F(equipment_shot, ShowsTheArmoryUnderTheHero) {
  eng::kv_store& st = seed("armor");
  st.set_int("INTRO_CHK", 100);
  st.set_string("ARMOR_SAVE_STRING", "abcd");
  const auto path = shoot("armor", "--scene play --after 2 --open cloth --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light panel in the lower two thirds with its rows, and a green equip button in each row.
  const int panel = count_in_rows(*img, 0.40f, 0.95f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 190 && p[2] > 140 && p[2] < 235;
  });
  EXPECT_GT(panel, 60000) << "no armor panel";
  const int equip = count_in_rows(*img, 0.40f, 0.90f, [](const std::uint8_t* p) {
    return p[1] > 150 && p[1] > p[0] + 50 && p[1] > p[2] + 30;  // the confirm green, lit or in shadow
  });
  EXPECT_GT(equip, 8000) << "no equip buttons";
  // The hero stays in view above the panel, on the darkened village.
  EXPECT_GT(distinct_colours(*img), 12);
}

class shop_shot : public shots {};

TEST_F(shop_shot, ShowsTheGemShopWithItsArtifacts) {
  {
    // A save far enough in the story for the shop, with one shop artifact owned.
    eng::kv_store st;
    ASSERT_TRUE(st.open(dir_ / "shop.db"));
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 400);
    st.set_int("ARTIFACT_SHOP_2", 1);
    st.close();
  }
  const auto path = shoot("shop", "--scene play --after 1 --open shop --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light panel with its dark names, and the green price buttons of the seven not owned.
  const int ink = count_in_rows(*img, 0.25f, 0.80f, [](const std::uint8_t* p) {
    return p[0] < 80 && p[1] < 80 && p[2] < 80;
  });
  EXPECT_GT(ink, 1500) << "no names";
  const int green = count_in_rows(*img, 0.25f, 0.80f, [](const std::uint8_t* p) {
    return p[1] > p[0] + 40 && p[1] > p[2] + 20;
  });
  EXPECT_GT(green, 8000) << "no price buttons";
}

class reward_roster_shot : public shots {};

TEST_F(reward_roster_shot, ShowsTheSummonsUnderTheEquippedSummon) {
  eng::kv_store& st = seed("summon");
  st.set_int("INTRO_CHK", 100);
  st.set_int("EVENT_OK_COUNT", 400);
  st.set_string("SUMMON_SAVE_STRING", "abgm");
  st.set_string("SUMMON_NOW_STRING", "g");
  const auto path = shoot("summon", "--scene play --after 1 --open summon");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light panel in the lower two thirds with a green equip button on each row but the golem's.
  const int panel = count_in_rows(*img, 0.40f, 0.95f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 190 && p[2] > 140 && p[2] < 235;
  });
  EXPECT_GT(panel, 60000) << "no summon panel";
  const int equip = count_in_rows(*img, 0.45f, 0.90f, [](const std::uint8_t* p) {
    return p[1] > 150 && p[1] > p[0] + 50 && p[1] > p[2] + 30;
  });
  EXPECT_GT(equip, 6000) << "no equip buttons";
  // The stone golem stands above the panel: its grey stone between the stage label and the panel's top.
  const int stone = count_in_rows(*img, 0.12f, 0.33f, [](const std::uint8_t* p) {
    const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return hi - lo < 24 && hi > 90 && hi < 200;
  });
  EXPECT_GT(stone, 3000) << "no golem above the panel";  // the village alone, dimmed behind it, shows about 400
}

TEST_F(reward_roster_shot, ShowsTheAchievementsWithTheirBarsAndStars) {
  eng::kv_store& st = seed("archive");
  st.set_int("INTRO_CHK", 100);
  st.set_int("EVENT_OK_COUNT", 400);
  st.set_int("STAGE_NUM", 120);
  st.set_int("ARCHIVE_STEP_1_STAGE", 2);
  st.set_int("DUNGEON_COUNT", 7);
  const auto path = shoot("archive", "--scene play --after 1 --open archive");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  const int panel = count_in_rows(*img, 0.15f, 0.90f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 190 && p[2] > 140 && p[2] < 235;
  });
  EXPECT_GT(panel, 80000) << "no achievements panel";
  // The green of the filled bars and of the claim button.
  const int green = count_in_rows(*img, 0.20f, 0.85f, [](const std::uint8_t* p) {
    return p[1] > 140 && p[1] > p[0] + 50 && p[1] > p[2] + 20;
  });
  EXPECT_GT(green, 5000) << "no bars";
  // The lit gold of the stage track's two stars, under its icon, where the level track beneath shows none lit.
  auto gold_under_icon = [&](float top, float bottom) {
    int n = 0;
    for (int y = int(top * float(img->height)); y < int(bottom * float(img->height)); ++y) {
      for (int x = int(0.11f * float(img->width)); x < int(0.26f * float(img->width)); ++x) {
        const std::uint8_t* p = img->at(x, y);
        n += p[0] > 230 && p[1] > 170 && p[1] < 225 && p[2] < 110 ? 1 : 0;
      }
    }
    return n;
  };
  const int stage_stars = gold_under_icon(0.302f, 0.331f);
  const int level_stars = gold_under_icon(0.413f, 0.441f);
  EXPECT_GT(stage_stars, level_stars + 15) << "no lit stars on the stage track";
}

}  // namespace
