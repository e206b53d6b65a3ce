/*
 * Tests clipboard_share, which copies a subject and text through an injected setter and leaves a
 * notice of the outcome, and recording_share, which notes its calls and returns a preset result.
 * The fake clipboard records writes and can refuse them, so success and failure are both checked
 * without a real clipboard.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/services/share_service.hpp"

namespace {

using eng::clipboard_share;

struct fake_clipboard {
  std::vector<std::string> writes;
  bool accept = true;
  // The returned function captures this, so the fake_clipboard must outlive the clipboard_share
  // that holds it. It reads accept at call time, which lets a test change the answer between two
  // shares.
  clipboard_share::clipboard_setter setter() {
    return [this](std::string text) {
      writes.push_back(std::move(text));
      return accept;
    };
  }
};

TEST(ClipboardShare, CopiesSubjectAndTextAndSaysSo) {
  fake_clipboard clip;
  clipboard_share share(clip.setter());
  EXPECT_EQ(share.last_notice(), "");
  EXPECT_TRUE(share.share("안녕", "https://example.invalid/app", "Share"));
  ASSERT_EQ(clip.writes.size(), 1u);
  EXPECT_EQ(clip.writes[0], "안녕\nhttps://example.invalid/app");
  EXPECT_EQ(share.last_text(), clip.writes[0]);
  EXPECT_EQ(share.last_notice(), "Copied to clipboard");
}

TEST(ClipboardShare, WithoutASubjectCopiesJustTheText) {
  fake_clipboard clip;
  clipboard_share share(clip.setter());
  EXPECT_TRUE(share.share("", "link", "Share"));
  EXPECT_EQ(clip.writes.at(0), "link");
}

TEST(ClipboardShare, ReportsAFailedCopy) {
  eng::log::set_quiet(true);
  fake_clipboard clip;
  clip.accept = false;
  clipboard_share share(clip.setter());
  EXPECT_FALSE(share.share("s", "t", "Share"));
  // The refused text still reached the setter; the refusal comes from its return value.
  EXPECT_EQ(clip.writes.size(), 1u);
  EXPECT_EQ(share.last_notice(), clipboard_share::failed_notice);
  const unsigned serial = share.notice_serial();
  clip.accept = true;
  EXPECT_TRUE(share.share("s", "t", "Share"));
  EXPECT_EQ(share.last_notice(), clipboard_share::copied_notice);
  // The serial rises by one with the second notice, so a reader can tell a new notice from the old
  // one even when the words are equal.
  EXPECT_EQ(share.notice_serial(), serial + 1);
  eng::log::set_quiet(false);
}

TEST(ClipboardShare, MissingOrThrowingSetterIsAFailureNotACrash) {
  eng::log::set_quiet(true);
  // An empty std::function throws when called, so a missing setter has to be handled before or
  // around the call.
  clipboard_share none(nullptr);
  EXPECT_FALSE(none.share("s", "t", "Share"));
  EXPECT_EQ(none.last_notice(), clipboard_share::failed_notice);
  clipboard_share throwing([](std::string) -> bool { throw std::runtime_error("no display"); });
  EXPECT_FALSE(throwing.share("s", "t", "Share"));
  EXPECT_EQ(throwing.last_notice(), clipboard_share::failed_notice);
  eng::log::set_quiet(false);
}

TEST(RecordingShare, RecordsEveryCallAndAnswersAsSet) {
  eng::recording_share share;
  EXPECT_TRUE(share.share("a", "b", "Share"));
  share.set_result(false);
  EXPECT_FALSE(share.share("c", "d", "Pick"));
  ASSERT_EQ(share.calls().size(), 2u);
  EXPECT_EQ(share.calls()[1].subject, "c");
  EXPECT_EQ(share.calls()[1].text, "d");
  EXPECT_EQ(share.calls()[1].chooser_title, "Pick");
}

}  // namespace
