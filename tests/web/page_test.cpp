// The page's side of the app: the picture it draws (controls with their captions, panels in
// scene order, the adverts), the actions it sends back by id, and what the app asks of the
// browser. Each test reads the picture as the page does, parsed from its JSON.
#include "web/page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "testing/scripted_random.h"
#include "testing/seeded_random.h"
#include "web/page_state.h"

namespace {

using nlohmann::json;
using web::Effect;

// Plays the browser's part against a web::Page: it parses the JSON picture, looks up a control's
// id by what the user would read, and sends that id back as an action. Lookups go to the panel on
// top, the one that takes input, so an id needed while its panel is covered must be read
// beforehand. Time moves when a test calls wait(), and the app's requests of the browser are
// collected with takeEffects(). The page is started in the constructor, so each test begins at the
// start screen.
struct PageTest : ::testing::Test {
  engine::ManualClock clock;
  fakes::ScriptedRandom random;
  // A fixed seed, so a run gives the same creatures each time. The tests script no draws
  // themselves and therefore check creature lines by their form, not by name.
  fakes::SeededRandom draws{11u, fakes::SeededRandom::Keep::nothing};
  // Declared after the clock and the random source it is built from, since members are constructed
  // in order of declaration.
  web::Page page{clock, random};

  PageTest() {
    random.fallBackOn(draws);
    page.start();
  }

  // Parsed afresh on each call: a json value a test keeps is a snapshot and does not follow later
  // actions.
  json state() const { return json::parse(page.state()); }
  json top() const { return state()["panels"].back(); }

  // Time passes as the page's timers let it: to each routine that comes due, up to `seconds`.
  void wait(double seconds) {
    const double end = clock.now() + seconds;
    while (clock.now() < end) {
      // Steps to the next due routine or to the end, whichever is nearer. With 5 s to go and a
      // routine due in 2, the clock moves 2, the page runs, and the remaining 3 are looked at
      // again, so a routine started on the way still gets its turn. With nothing due, one step
      // covers the rest.
      clock.advance(std::min(end - clock.now(), page.nextDue().value_or(end - clock.now())));
      page.advance();
    }
  }

  // The first item of `kind` in the panel on top (searched through groups and cards) whose
  // `key` reads `text`.
  json find(const std::string& kind, const std::string& key, const std::string& text) const {
    // Lists still to search. The panel's own items are all looked at before anything inside a
    // group or card.
    std::vector<json> pending{top()["items"]};
    while (!pending.empty()) {
      // Copied out first, because pop_back() destroys the element.
      const json items = pending.back();
      pending.pop_back();
      for (const json& item : items) {
        // An item without the key reads as "" instead of throwing.
        if (item["kind"] == kind && item.value(key, "") == text) return item;
        if (item.contains("items")) pending.push_back(item["items"]);
      }
    }
    // This marks the test as failed but does not stop it. The empty object then makes id() return
    // "", which the page refuses.
    ADD_FAILURE() << "no " << kind << " with " << key << " \"" << text << "\" on top";
    return json::object();
  }
  std::string id(const std::string& kind, const std::string& key, const std::string& text) const {
    return find(kind, key, text).value("id", "");
  }
  bool press(const std::string& caption) { return page.press(id("button", "caption", caption)); }
};

TEST_F(PageTest, TheStartScreenIsOnePanelWithItsHeadingTextAndButtons) {
  const json panels = state()["panels"];
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0]["name"], "canvasInicio");
  EXPECT_FALSE(panels[0]["dialog"]);
  EXPECT_TRUE(panels[0]["cancel"].is_null()) << "it covers nothing";
  const json items = panels[0]["items"];
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]["kind"], "heading");
  EXPECT_EQ(items[0]["text"], "Encounter Builder");
  EXPECT_EQ(items[1]["kind"], "text");
  EXPECT_EQ(items[2]["caption"], "Build an encounter");
  // The panel's submit id is that of its main button, here the one that opens the form.
  EXPECT_EQ(panels[0]["submit"], items[2]["id"]);
  EXPECT_EQ(items[4]["caption"], "Quit");

  EXPECT_TRUE(state()["banner"].is_null()) << "the banner shows once loaded";
  wait(2.0);
  const json banner = state()["banner"];
  ASSERT_TRUE(banner.is_object());
  EXPECT_EQ(banner["width"], 320);
  EXPECT_EQ(banner["height"], 50);
  EXPECT_FALSE(banner["text"].get<std::string>().empty());
}

TEST_F(PageTest, EveryFieldAndListOfTheFormCarriesItsCaption) {
  ASSERT_TRUE(press("Build an encounter"));
  const json form = top();
  EXPECT_EQ(form["name"], "canvasEncounter");
  const struct {
    const char* kind;
    const char* label;
    std::size_t options;
  } controls[] = {
      {"field", "Party size", 0},  {"field", "Party level", 0}, {"field", "Largest number of enemies", 0},
      {"list", "Difficulty", 6},   {"list", "Size", 10},        {"list", "Creature type", 15},
      {"list", "Environment", 32}, {"list", "Planet", 103},
  };
  for (const auto& c : controls) {
    const json control = find(c.kind, "label", c.label);
    // Zero marks a text field, which has no list to count.
    if (c.options > 0) {
      EXPECT_EQ(control["options"].size(), c.options) << c.label;
    }
  }
  EXPECT_EQ(find("list", "label", "Creature type")["options"][0], "Any Criature Type");

  const json books = find("group", "label", "Source books");
  ASSERT_EQ(books["items"].size(), 12u);
  EXPECT_EQ(books["items"][0]["caption"], "AA");
  EXPECT_EQ(books["items"][11]["caption"], "TDA");
  EXPECT_TRUE(books["items"][5]["on"]);

  // A caption is drawn as its control's label, not as a text of its own.
  for (const json& item : form["items"]) {
    // Items such as fields may carry no caption text, hence the default.
    EXPECT_NE(item.value("text", ""), "Party size");
    EXPECT_NE(item.value("text", ""), "Source books");
  }
  EXPECT_EQ(form["submit"], id("button", "caption", "Generate encounter")) << "Enter in a field generates";
}

TEST_F(PageTest, AWholeRequestFromTheFormToTheCardsAndBack) {
  ASSERT_TRUE(press("Build an encounter"));
  ASSERT_TRUE(page.setText(id("field", "label", "Party size"), "4"));
  ASSERT_TRUE(page.setText(id("field", "label", "Party level"), "5"));
  ASSERT_TRUE(page.setText(id("field", "label", "Largest number of enemies"), "3"));
  ASSERT_TRUE(page.choose(id("list", "label", "Difficulty"), 3));
  // Unticks the first book, "AA", to see below that the form remembers it.
  ASSERT_TRUE(
      page.setToggle(find("group", "label", "Source books")["items"][0]["id"].get<std::string>(), false));
  // Goes through the panel's submit id, as Enter in a field would.
  ASSERT_TRUE(page.press(top()["submit"].get<std::string>()));

  const json results = top();
  ASSERT_EQ(results["name"], "canvasResultadosEncuentros");
  EXPECT_EQ(results["items"][0]["text"], "APL: 5");
  EXPECT_EQ(results["items"][1]["text"], "CR: 6");
  EXPECT_EQ(results["items"][2]["text"], "XP: 2400");
  // The sum depends on the creatures drawn, so just the start of the line is fixed.
  EXPECT_EQ(results["items"][3]["text"].get<std::string>().rfind("Total XP:", 0), 0u);
  // The list of cards has no label to search by, so its kind serves as the key as well.
  const json cards = find("cards", "kind", "cards")["items"];
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards[0]["kind"], "card");
  EXPECT_EQ(cards[0]["items"].size(), 5u) << "name, CR, size, type and source";
  EXPECT_EQ(cards[0]["items"][1]["text"].get<std::string>().rfind("CR: ", 0), 0u);

  ASSERT_TRUE(press("Back to the form"));
  EXPECT_EQ(find("field", "label", "Party size")["text"], "4") << "the form keeps what was entered";
  EXPECT_EQ(find("list", "label", "Difficulty")["selected"], 3);
  EXPECT_FALSE(find("group", "label", "Source books")["items"][0]["on"]);
}

TEST_F(PageTest, TheMessageBoxIsADialogOverTheFormAndOnlyItTakesInput) {
  ASSERT_TRUE(press("Build an encounter"));
  // Both ids are read now, because once the box is open top() is the box and the form's controls
  // can't be looked up.
  const std::string generate = top()["submit"];
  const std::string partySize = id("field", "label", "Party size");
  // The press itself is accepted; the missing difficulty is answered by the message box.
  ASSERT_TRUE(page.press(generate));  // no difficulty

  const json panels = state()["panels"];
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]["name"], "canvasEncounter");
  EXPECT_EQ(panels[1]["name"], "canvasMensaje");
  EXPECT_TRUE(panels[1]["dialog"]);
  EXPECT_EQ(panels[1]["items"][0]["text"], "Select a difficulty");
  const std::string ok = panels[1]["cancel"];
  EXPECT_EQ(ok, id("button", "caption", "OK")) << "Escape closes the box";

  EXPECT_FALSE(page.press(generate)) << "the form lies under the box";
  EXPECT_FALSE(page.setText(partySize, "9"));
  ASSERT_TRUE(page.press(ok));
  EXPECT_EQ(state()["panels"].size(), 1u);
  // The id read before the box opened still names the field after it closes.
  EXPECT_TRUE(page.setText(partySize, "9"));
}

TEST_F(PageTest, TheFullScreenAdvertCoversEverythingUntilItIsClosed) {
  ASSERT_TRUE(press("Build an encounter"));
  const std::string partySize = id("field", "label", "Party size");
  // One second short of the 180 s interval. The next wait ends at 184 s, which leaves time for the
  // advert to load.
  wait(179.0);
  EXPECT_TRUE(state()["advert"].is_null());
  wait(5.0);
  const json advert = state()["advert"];
  ASSERT_TRUE(advert.is_object()) << "shown 180 s after start-up, once loaded";
  EXPECT_FALSE(advert["text"].get<std::string>().empty());
  EXPECT_FALSE(page.setText(partySize, "4")) << "nothing under the advert takes input";
  ASSERT_TRUE(page.closeAdvert());
  EXPECT_TRUE(state()["advert"].is_null());
  // With no advert left on screen there is nothing to close, and the call says so.
  EXPECT_FALSE(page.closeAdvert());
  EXPECT_TRUE(page.setText(partySize, "4"));
}

TEST_F(PageTest, TheAppsRequestsOfTheBrowserComeOutAsEffectsInOrder) {
  // Taking the effects also empties the list, so the start-up ones don't mix with those of the
  // presses below.
  const std::vector<Effect> atStart = page.takeEffects();
  ASSERT_FALSE(atStart.empty());
  EXPECT_EQ(atStart[0].kind, Effect::Kind::keepAwake) << "the screen never sleeps";

  ASSERT_TRUE(press("About us"));
  ASSERT_TRUE(press("Our apps in the store"));
  const std::vector<Effect> opened = page.takeEffects();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, Effect::Kind::openUrl);
  EXPECT_EQ(opened[0].text.rfind("https://", 0), 0u);
  EXPECT_TRUE(page.takeEffects().empty()) << "each effect is taken once";

  ASSERT_TRUE(press("Close"));
  ASSERT_TRUE(press("Quit"));
  // Compared as a whole list: closing the panel must have added no effect of its own.
  EXPECT_EQ(page.takeEffects(), (std::vector<Effect>{{Effect::Kind::quit, ""}}));
}

TEST_F(PageTest, AnIdThatNamesNoSuchControlOnTopReachesNothing) {
  const std::string build = id("button", "caption", "Build an encounter");
  // A real id on the visible panel, but of an item that can't be pressed.
  const std::string heading = state()["panels"][0]["items"][0]["id"];
  // Malformed ids and well-formed ones that lead nowhere. The last is 2 to the power 32, which
  // would turn into 0 if it were cut to 32 bits.
  for (const std::string& bad : std::vector<std::string>{"", "x", ".", "0.", ".0", "0..1", "-1", "99", "0.99",
                                                         "0.1.0", "4294967296"}) {
    EXPECT_FALSE(page.press(bad)) << '"' << bad << '"';
    EXPECT_FALSE(page.setText(bad, "4")) << '"' << bad << '"';
  }
  EXPECT_FALSE(page.press(heading)) << "a heading is no button";
  EXPECT_FALSE(page.setText(build, "4")) << "a button is no field";

  ASSERT_TRUE(page.press(build));
  const std::string difficulty = id("list", "label", "Difficulty");
  // Six difficulties are numbered 0 to 5, so 6 is the first past the end.
  for (const int option : {-1, 6, 1000}) EXPECT_FALSE(page.choose(difficulty, option)) << option;
  EXPECT_EQ(find("list", "label", "Difficulty")["selected"], 0);
  EXPECT_FALSE(page.press(build)) << "the start screen is hidden now";
}

TEST_F(PageTest, AnyTextInAFieldComesBackAsItWasTyped) {
  ASSERT_TRUE(press("Build an encounter"));
  const std::string field = id("field", "label", "Party size");
  // Texts that JSON must escape or carry unchanged: quotes and a backslash, line breaks, control
  // characters, a character of several bytes, and a very long one.
  for (const std::string& text :
       {std::string("say \"4\"\\"), std::string("4\n5\t\r"), std::string("\x01\x1f", 2),
        std::string("\xF0\x9F\x90\x89 12"), std::string(10000, '9')}) {
    ASSERT_TRUE(page.setText(field, text));
    EXPECT_EQ(find("field", "label", "Party size")["text"], text);
  }
}

// What pageId() gives an object is the id the picture shows for it, so a caller that knows an
// object can name it to the actions.
TEST_F(PageTest, AnObjectsPageIdIsItsIdInThePicture) {
  ASSERT_TRUE(press("Build an encounter"));
  engine::Scene& scene = page.host().scene();
  EXPECT_EQ(web::pageId(*scene.find("generate")), top()["submit"]);
  EXPECT_EQ(web::pageId(*scene.find("partySize")), id("field", "label", "Party size"));
  // A toggle inside a group, so the ids of nested objects are compared too.
  EXPECT_EQ(web::pageId(*scene.find("sourceTDA")), find("group", "label", "Source books")["items"][11]["id"]);
}

}  // namespace
