/*
 * Checks what a click on a link label writes to the desktop's trace. The fixture puts the label on
 * a fresh main window. Each test sets its URL, caption or enabled state, then clicks through
 * UserClicks, which queues the click, pumps events and returns only the trace lines that click
 * produced.
 */
#include "UiFixture.h"

#include "ui/UrlLabel.h"

using ::testing::ElementsAre;

namespace {

class UrlLabelTest : public UiTest {
protected:
  void SetUp() override {
    form = MakeForm("MainForm");
    link = new TUrlLabel(form);
    link->SetName("Link");
    link->SetParent(form);
    // Drops the lines written while the window was created, so the first click's trace holds only
    // its own lines.
    TakeTrace();
  }

  // The user clicks the link; returns what reached the trace.
  std::vector<std::string> UserClicks() {
    Click(*link, "click Link");
    Pump();
    return TakeTrace();
  }

  TTestForm* form = nullptr;
  TUrlLabel* link = nullptr;
};

TEST_F(UrlLabelTest, AClickOpensTheUrlElseTheCaptionUntrimmedAndNothingWhenBothAreBlank) {
  struct Case {
    const char* name;
    std::string url, caption;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"the URL, not the caption",
       "mailto:me@example.org",
       "Private MailBox ",
       {"0 open \"mailto:me@example.org\""}},
      {"the URL keeps its blanks",
       " http://www.example.org/ ",
       "Home",
       {"0 open \" http://www.example.org/ \""}},
      {"an empty URL gives the caption", "", "Private MailBox ", {"0 open \"Private MailBox \""}},
      {"a URL of spaces and control characters is blank", " \t\r\n\x01\x1f", "x", {"0 open \"x\""}},
      {"both blank open nothing", "  ", "\t ", {}},
      {"both empty open nothing", "", "", {}},
      // Bytes of a multi-byte character lie above 127: never taken for control characters.
      {"an ideographic space is not blank", "", "　", {"0 open \"　\""}},
  };
  // The rows share one label in order, and each row sets both URL and caption, so no value from an
  // earlier row carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    link->SetURL(c.url);
    link->SetCaption(c.caption);
    EXPECT_EQ(UserClicks(), c.trace);
  }
}

TEST_F(UrlLabelTest, TheOrdinaryClickNotificationRunsBeforeTheLinkOpens) {
  link->SetURL("http://www.example.org/");
  link->OnClick = [this](TObject*) { desktop.Trace("OnClick"); };
  EXPECT_THAT(UserClicks(), ElementsAre("0 OnClick", "0 open \"http://www.example.org/\""));
}

TEST_F(UrlLabelTest, TheLinkShowsTheProgramsPointingHandAndADisabledLinkOpensNothing) {
  EXPECT_EQ(link->Cursor(), TCursor::crPoint);
  link->SetURL("http://www.example.org/");
  link->SetEnabled(false);
  EXPECT_THAT(UserClicks(), ElementsAre("0 dropped click Link"));
  link->SetEnabled(true);
  // With the label enabled again, a disabled window still drops the click.
  form->SetEnabled(false);
  EXPECT_THAT(UserClicks(), ElementsAre("0 dropped click Link"));
}

} // namespace
