/*
 * Checks how locale strings become language codes, how a locale is picked from environment
 * variables, and how the device object keeps its settings. The device is built from a struct of
 * hooks, so each test passes in only the lambdas it needs and then compares what the hooks
 * recorded with what the getters return. A hook can refuse a value or be left out, and the tests
 * pin down what the getter says in both cases. Hooks capture locals by reference, so those locals
 * are declared before the device that uses them.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/services/device.hpp"

namespace {

// An empty code is the expected answer for a locale that gives no supported language.
struct locale_case {
  const char* locale;
  const char* code;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// locale_case.
void PrintTo(const locale_case& c, std::ostream* os) { *os << "\"" << c.locale << "\" gives \"" << c.code << "\""; }

class LanguageFromLocale : public ::testing::TestWithParam<locale_case> {};

TEST_P(LanguageFromLocale, Maps) {
  EXPECT_EQ(eng::language_from_locale(GetParam().locale), GetParam().code) << GetParam().locale;
}

// Chinese is the one language split by region or script: TW, HK, MO or Hant gives zh_TW, and the
// rest, bare "zh" included, gives zh_CN. Elsewhere the region, encoding and "@" suffix are
// dropped, so "it_IT@euro" gives "it". Letter case and outer spaces don't matter, and "in" is the
// older code for "id". The language part must match whole, which is why "korean" gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageFromLocale,
    ::testing::Values(
        locale_case{"ko_KR.UTF-8", "ko"}, locale_case{"en_US.UTF-8", "en"}, locale_case{"en_GB", "en"},
        locale_case{"ja_JP.eucJP", "ja"}, locale_case{"ru_RU.UTF-8", "ru"}, locale_case{"zh_TW.UTF-8", "zh_TW"},
        locale_case{"zh_HK.Big5-HKSCS", "zh_TW"}, locale_case{"zh_MO", "zh_TW"}, locale_case{"zh-Hant-TW", "zh_TW"},
        locale_case{"zh-Hant", "zh_TW"}, locale_case{"zh_CN", "zh_CN"}, locale_case{"zh_SG.GB2312", "zh_CN"},
        locale_case{"zh", "zh_CN"}, locale_case{"zh-Hans-CN", "zh_CN"}, locale_case{"pl_PL.UTF-8", "pl"},
        locale_case{"it_IT@euro", "it"}, locale_case{"fr_CA.UTF-8", "fr"}, locale_case{"de_AT", "de"},
        locale_case{"pt_BR", "pt"}, locale_case{"pt_PT.UTF-8", "pt"}, locale_case{"id_ID", "id"},
        locale_case{"in_ID", "id"}, locale_case{"es_MX.UTF-8", "es"}, locale_case{"tr_TR", "tr"},
        locale_case{"ar_EG.UTF-8", "ar"}, locale_case{"EN_us", "en"}, locale_case{" ko_KR ", "ko"},
        locale_case{"C", ""}, locale_case{"POSIX", ""}, locale_case{"", ""}, locale_case{"C.UTF-8", ""},
        locale_case{"nl_NL.UTF-8", ""}, locale_case{"k", ""}, locale_case{"k1_KR", ""}, locale_case{"_KR", ""},
        locale_case{".UTF-8", ""}, locale_case{"@euro", ""}, locale_case{"korean", ""}),
    [](const ::testing::TestParamInfo<locale_case>& p) {
      // Letters and digits kept, everything else an underscore; the index keeps " ko_KR " apart from "ko_KR".
      std::string name = "locale_" + std::to_string(p.index) + "_";
      // The cast is needed because isalnum is undefined for negative char values. " ko_KR " at
      // index 26 becomes "locale_26__ko_KR_".
      for (const char* c = p.param.locale; *c != '\0'; ++c) name += std::isalnum((unsigned char)*c) ? *c : '_';
      return name;
    });

TEST(LanguageName, NamesEveryCodeAndUnknown) {
  EXPECT_EQ(eng::language_name("ko"), "Korean");
  EXPECT_EQ(eng::language_name("zh_TW"), "ChineseTraditional");
  EXPECT_EQ(eng::language_name("zh_CN"), "ChineseSimplified");
  EXPECT_EQ(eng::language_name(""), "Unknown");
  EXPECT_EQ(eng::language_name("nl"), "Unknown");
}

// The lookup captures this, so the fake_env must outlive every copy of it, and later edits to vars
// are seen by later calls. A missing name gives null, as getenv does, which keeps "unset" distinct
// from "set but empty".
struct fake_env {
  std::map<std::string, std::string> vars;
  eng::env_lookup lookup() const {
    return [this](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  }
};

// The order is LC_ALL, LC_MESSAGES, LANG, then the second argument. Variables are added from
// weakest to strongest, so each new one must override the answer before it.
TEST(MessagesLocale, FollowsTheUsualPrecedence) {
  fake_env env;
  EXPECT_EQ(eng::messages_locale(env.lookup(), "C"), "C");
  EXPECT_EQ(eng::messages_locale(env.lookup(), nullptr), "");
  env.vars["LANG"] = "de_DE.UTF-8";
  EXPECT_EQ(eng::messages_locale(env.lookup(), "C"), "de_DE.UTF-8");
  env.vars["LC_MESSAGES"] = "ja_JP.UTF-8";
  EXPECT_EQ(eng::messages_locale(env.lookup(), "C"), "ja_JP.UTF-8");
  env.vars["LC_ALL"] = "";  // set but empty: skipped
  EXPECT_EQ(eng::messages_locale(env.lookup(), "C"), "ja_JP.UTF-8");
  env.vars["LC_ALL"] = "ko_KR.UTF-8";
  EXPECT_EQ(eng::messages_locale(env.lookup(), "C"), "ko_KR.UTF-8");
}

TEST(Device, SystemLanguageComesFromTheInjectedEnvironment) {
  fake_env env;
  env.vars["LANG"] = "zh_TW.UTF-8";
  eng::device dev({.getenv = env.lookup()});
  EXPECT_EQ(dev.system_language(), "zh_TW");
  // The language is looked up on each call, so this change shows after construction. LC_ALL wins
  // even though "POSIX" names no language: the result is empty, with no fall back to LANG.
  env.vars["LC_ALL"] = "POSIX";
  EXPECT_EQ(dev.system_language(), "");
}

TEST(Device, NeverSleepKeepsTheScreenAwake) {
  std::vector<bool> calls;
  eng::device dev({.set_keep_awake = [&](bool awake) { calls.push_back(awake); }});
  EXPECT_EQ(dev.screen_sleep_timeout(), eng::device::system_setting);
  dev.set_screen_sleep_timeout(eng::device::never_sleep);
  EXPECT_EQ(dev.screen_sleep_timeout(), eng::device::never_sleep);
  dev.set_screen_sleep_timeout(eng::device::system_setting);
  // Exactly two calls: neither construction nor the getter touches the hook.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

// The log's quiet flag outlives the test, so it is switched back afterwards. The checks are
// EXPECT, not ASSERT, so a failed one still reaches that line.
TEST(Device, VsyncCountIsAppliedClampedAndKeptWhenRefused) {
  eng::log::set_quiet(true);
  std::vector<int> applied;
  bool accept = true;
  eng::device dev({.set_swap_interval = [&](int n) {
    applied.push_back(n);
    return accept;
  }});
  EXPECT_EQ(dev.vsync_count(), 1);
  dev.set_vsync_count(0);
  EXPECT_EQ(dev.vsync_count(), 0);
  dev.set_vsync_count(9);
  EXPECT_EQ(dev.vsync_count(), eng::device::max_vsync_count);
  dev.set_vsync_count(-3);
  EXPECT_EQ(dev.vsync_count(), 0);
  accept = false;
  dev.set_vsync_count(2);
  EXPECT_EQ(dev.vsync_count(), 0);
  // The hook sees values after clamping: 9 arrives as 4 and -3 as 0. The refused 2 is listed too,
  // since it was tried, but the getter stayed at 0.
  EXPECT_EQ(applied, (std::vector<int>{0, 4, 0, 2}));
  eng::log::set_quiet(false);

  // With no hook there is nothing to refuse the value, so it is simply kept.
  eng::device headless;
  headless.set_vsync_count(2);
  EXPECT_EQ(headless.vsync_count(), 2);
}

TEST(Device, TheRedrawIntervalIsKeptInItsRange) {
  eng::log::set_quiet(true);
  eng::device dev;
  EXPECT_EQ(dev.redraw_interval(), 0.0);
  const struct {
    double asked, kept;
  } rows[] = {{1.0, 1.0},
              {0.25, 0.25},
              {-1.0, 0.0},
              {60.0, eng::device::max_redraw_interval},
              {std::numeric_limits<double>::quiet_NaN(), 0.0},
              {std::numeric_limits<double>::infinity(), 0.0},
              {0.0, 0.0}};
  // One device serves all rows. The NaN row comes after one that left the maximum, so its 0.0
  // shows a reset, not a value left unchanged. Infinity also becomes 0.0 and is not clamped to the
  // maximum.
  for (const auto& r : rows) {
    dev.set_redraw_interval(r.asked);
    EXPECT_EQ(dev.redraw_interval(), r.kept) << r.asked;
  }
  eng::log::set_quiet(false);
}

TEST(Device, QuitIsAFlagTheAppReads) {
  eng::device dev;
  EXPECT_FALSE(dev.quit_requested());
  dev.request_quit();
  EXPECT_TRUE(dev.quit_requested());
  dev.clear_quit_request();
  EXPECT_FALSE(dev.quit_requested());
}

}  // namespace
