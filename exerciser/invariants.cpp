/*
 * Compares the app's scene, failure count, result list and platform calls with what the exerciser
 * expects, and appends one line to the caller's list for each mismatch. checkRequest judges a
 * single press of generate by the draws it made, while the other checks compare the state left
 * standing after an event. They share no state and change nothing but that list, so a caller can
 * run them singly or in another order. Two of them return early, where further comparison would
 * rest on something already found to differ.
 */
#include "exerciser/invariants.h"

#include <algorithm>
#include <charconv>

#include "app/build_settings.h"
#include "testing/game_manager_access.h"

namespace exerciser::rules {
namespace {

void add(std::vector<std::string>& broken, const char* rule, const std::string& detail) {
  broken.push_back(std::string(rule) + ": " + detail);
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Writes a pattern's counts for a message, so counts 2 and 1 become "{2, 1}". The index must be a
// valid one in reference::patterns().
std::string patternText(std::size_t pattern) {
  std::string text = "{";
  // The text starts as the lone brace, so a size above 1 means a count is already written and a
  // comma is due.
  for (const int count : reference::patterns()[pattern])
    text += (text.size() > 1 ? ", " : "") + std::to_string(count);
  return text + "}";
}

// The message is the first label found under the panel. at(0) throws when there is none, so the
// panel must keep its text label first.
engine::TextLabel& messageLabel(AppParts world) {
  return *engine::findAll<engine::TextLabel>(panelOf(world, Panel::message)).at(0);
}

bool isCardName(std::string_view name) {
  constexpr std::string_view kPrefix = "Encuentro";
  // The <= asks for at least one character after the prefix: "Encuentro0" can pass, the bare
  // "Encuentro" cannot. Without it all_of would accept the empty rest.
  if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
  return std::all_of(name.begin() + kPrefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> labelTexts(engine::SceneObject& object) {
  std::vector<std::string> texts;
  for (const engine::TextLabel* label : engine::findAll<engine::TextLabel>(object))
    texts.push_back(label->text);
  return texts;
}

// The number after "Total XP:", when the line is that text and a number.
std::optional<std::int64_t> totalXpOf(std::string_view line) {
  constexpr std::string_view kPrefix = "Total XP:";
  if (line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  line.remove_prefix(kPrefix.size());
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // The number must fill the rest of the line. "Total XP:450" gives 450, but "Total XP: 450" gives
  // none, since from_chars does not skip spaces.
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

}  // namespace

// Works from the text the card shows, not from the expected draws, so that the sum in checkCards
// is an independent test of the Total XP line. labels[0] is the name and labels[1] the CR line.
std::optional<std::int64_t> cardXp(const std::array<std::string, 5>& labels,
                                   const std::array<std::string, 5>& cardTemplate) {
  const std::string_view crLine = labels[1];
  if (crLine.substr(0, cardTemplate[1].size()) != cardTemplate[1]) return std::nullopt;
  const std::int64_t award = reference::awardOfCrText(crLine.substr(cardTemplate[1].size()));
  std::int64_t count = 1;
  const std::string_view name = labels[0];
  // The last " x" is taken, so an earlier one inside a name does no harm. For "Goblin x5" it is at
  // 6, the digits are "5", and an award of 50 gives 250.
  const std::size_t x = name.rfind(" x");
  if (x != std::string_view::npos && x + 2 < name.size()) {
    const std::string_view digits = name.substr(x + 2);
    // Letters after " x" belong to the name and leave the count at 1. A number too large for the
    // type also leaves it at 1, because from_chars does not write on overflow.
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      std::from_chars(digits.data(), digits.data() + digits.size(), count);
    }
  }
  return award * count;
}

void checkRequest(AppParts world, const RequestSeen& request, const ReferenceCatalogue& catalogue,
                  std::vector<std::string>& broken) {
  const ExpectedRequest& expected = request.expected;
  // The expected outcome follows from the expected draws. Once the app has drawn differently, the
  // checks below would only report consequences of that, so the difference is the one line added.
  if (!expected.drawsDiffer.empty()) {
    add(broken, kDraws, expected.drawsDiffer);
    return;
  }
  using Outcome = ExpectedRequest::Outcome;
  // The label keeps its text after the box is hidden, so a message counts as given only while the
  // box is active too.
  const bool boxShown = panelOf(world, Panel::message).activeSelf();
  const std::string& text = messageLabel(world).text;
  const bool resultsShown =
      panelOf(world, Panel::results).activeSelf() && !panelOf(world, Panel::form).activeSelf();
  const std::string from = " (the count stood at " + std::to_string(request.countBefore) + ")";

  // This test and the next catch a message that came without cause; the switch below catches an
  // outcome that failed to appear. One wrong request can therefore add a line from each.
  if (boxShown && text == kNoPossibleCombinationsText &&
      expected.outcome != Outcome::noPossibleCombinations) {
    std::string why = "the message came";
    if (expected.outcome == Outcome::success) {
      // The last pattern is the one that succeeded, as attempts stop at the first success. A
      // success must therefore come with at least one pattern, or back() has nothing to read.
      why += ", but attempt " + std::to_string(expected.attempts) + " drew " +
             patternText(expected.patterns.back()) + ", which this form can spend";
    }
    add(broken, kNoCombinations, why + from);
  }
  if (boxShown && text == kSelectADifficultyText && expected.outcome != Outcome::selectADifficulty) {
    add(broken, kSelectADifficulty,
        "the message came with difficulty " + std::to_string(request.form.selected[0]));
  }
  switch (expected.outcome) {
    case Outcome::success:
      if (!resultsShown) {
        add(broken, kSuccessShowsResults,
            "attempt " + std::to_string(expected.attempts) + " drew " +
                patternText(expected.patterns.back()) +
                ", which this form can spend, and the results screen is not the one shown" + from);
      }
      break;
    case Outcome::noPossibleCombinations:
      if (!(boxShown && text == kNoPossibleCombinationsText)) {
        // Serves the wording alone: it tells a form that was unlucky in its draws from one that
        // could never give an encounter. The rule is broken in both cases.
        const bool canGive = formCanGiveAnEncounter(request.form, catalogue);
        add(broken, kMessageAtTheEnd,
            "every one of the " + std::to_string(expected.attempts) + " attempts failed (" +
                (canGive ? "each drew a pattern this form cannot spend" : "this form can give no encounter") +
                "), and the message box does not say " + quoted(kNoPossibleCombinationsText) + from);
      }
      break;
    case Outcome::selectADifficulty:
      if (!(boxShown && text == kSelectADifficultyText)) {
        add(broken, kSelectADifficulty, "no difficulty is chosen and the message box does not say so");
      }
      break;
  }
}

void checkScreens(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  int mainScreens = 0;
  for (std::size_t p = 0; p < kPanels; ++p) {
    const Panel panel = static_cast<Panel>(p);
    const bool shown = panelOf(world, panel).activeSelf();
    if (shown != expected.shown[p]) {
      add(broken, kPanelChanges, std::string(nameOf(panel)) + (shown ? " is shown" : " is hidden"));
    }
    // Relies on the order of Panel: the main screens come first and results is the last of them. A
    // new panel placed before results would be counted as a main screen.
    if (shown && p <= static_cast<std::size_t>(Panel::results)) ++mainScreens;
  }
  if (mainScreens != 1) add(broken, kOneMainScreen, std::to_string(mainScreens) + " of them are shown");
}

// A text that is neither of the two allowed ones is reported once, under kTwoTexts, while the box
// is shown. Otherwise the text is compared with the last expected message even when the box is
// hidden, since it must outlast the closing.
void checkMessage(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  const std::string& text = messageLabel(world).text;
  if (panelOf(world, Panel::message).activeSelf() && text != kSelectADifficultyText &&
      text != kNoPossibleCombinationsText) {
    add(broken, kTwoTexts, "it shows " + quoted(text));
  } else if (text != expected.message) {
    add(broken, kMessageStays,
        "it reads " + quoted(text) + ", the last message was " + quoted(expected.message));
  }
}

void checkCount(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  const std::int32_t count = GameManagerTestAccess::numEncuentros(world.game);
  // Tested apart from the expected count, so it also catches a state both sides agree on. A count
  // of 37 breaks this rule even when 37 is expected; if 0 is expected, it breaks kCount as well.
  if (count != 0 && count < 100) add(broken, kIdleCount, "it is " + std::to_string(count));
  if (count != expected.count) {
    add(broken, kCount,
        "it is " + std::to_string(count) + ", the attempts give " + std::to_string(expected.count));
  }
}

void checkForm(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  const FormState form = readForm(world);
  const FormState& want = expected.form;
  for (std::size_t i = 0; i < form.texts.size(); ++i) {
    if (form.texts[i] != want.texts[i]) {
      add(broken, kForm,
          "text field " + std::to_string(i) + " holds " + quoted(form.texts[i]) + ", the user left " +
              quoted(want.texts[i]));
    }
  }
  for (std::size_t i = 0; i < form.selected.size(); ++i) {
    if (form.selected[i] != want.selected[i]) {
      add(broken, kForm,
          "drop-down " + std::to_string(i) + " stands at " + std::to_string(form.selected[i]) +
              ", the user left " + std::to_string(want.selected[i]));
    }
    // The option list is compared as a whole, apart from the selection, because the same index
    // could otherwise stand for another option unnoticed.
    if (form.options[i] != want.options[i])
      add(broken, kForm, "drop-down " + std::to_string(i) + "'s options changed");
  }
  for (std::size_t i = 0; i < form.toggles.size(); ++i) {
    if (form.toggles[i] != want.toggles[i]) {
      add(broken, kForm, "toggle " + std::to_string(i) + (form.toggles[i] ? " is on" : " is off"));
    }
  }
}

void checkLines(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  const auto lines = engine::findAll<engine::TextLabel>(panelOf(world, Panel::results));
  for (std::size_t i = 0; i < expected.lines.size(); ++i) {
    const std::string text = i < lines.size() ? lines[i]->text : "(no such label)";
    if (text != expected.lines[i]) {
      add(broken, kLines,
          "line " + std::to_string(i) + " reads " + quoted(text) + ", where " + quoted(expected.lines[i]) +
              " is due");
    }
  }
}

void checkCards(AppParts world, const ExpectedApp& expected, bool afterClosing,
                std::vector<std::string>& broken) {
  // The same mismatch is named after the action that led to it: a card left after closing breaks
  // kNoCardSurvives, at other times kOneCardPerEntry.
  const char* const countRule = afterClosing ? kNoCardSurvives : kOneCardPerEntry;
  engine::SceneObject& container = *world.game.contenedorEnemigos;
  const auto& cards = container.children();
  if (cards.size() != expected.cards.size()) {
    add(broken, countRule,
        "the container holds " + std::to_string(cards.size()) + " cards, " +
            std::to_string(expected.cards.size()) + " are due");
  }
  const bool onResults = panelOf(world, Panel::results).activeSelf();
  if (onResults && !cards.empty() && cards.size() > 4) {
    add(broken, kOneCardPerEntry, std::to_string(cards.size()) + " cards are shown");
  }
  const auto* box = container.get<engine::RectTransform>();
  // The height is compared exactly, without tolerance, so the expected value must come from the
  // same float arithmetic as the app's.
  if (box == nullptr || box->sizeDelta.y != expected.containerHeight) {
    add(broken, kOneCardPerEntry,
        "the container is " + (box ? std::to_string(box->sizeDelta.y) : std::string("not")) + " high, " +
            std::to_string(expected.containerHeight) + " is due");
  }
  std::int64_t xp = 0;
  bool xpKnown = true;
  // Stops at the shorter of the two lists, as a difference in number is already reported above and
  // the cards both have can still be compared.
  for (std::size_t i = 0; i < cards.size() && i < expected.cards.size(); ++i) {
    engine::SceneObject& card = *cards[i];
    if (card.name() != "Encuentro" + std::to_string(i)) {
      add(broken, kOneCardPerEntry, "card " + std::to_string(i) + " is named " + quoted(card.name()));
    }
    const auto* rect = card.get<engine::RectTransform>();
    // Anchors from 0 to 1 across with a width delta of 0 stretch the card to the container's
    // width. Both vertical anchors are 1, so the delta of 300 is the height itself.
    if (rect == nullptr || rect->anchorMin != engine::Vec2{0.0f, 1.0f} ||
        rect->anchorMax != engine::Vec2{1.0f, 1.0f} || rect->pivot != engine::Vec2{0.5f, 0.5f} ||
        rect->sizeDelta != engine::Vec2{0.0f, 300.0f} || rect->localScale != engine::Vec3{1.0f, 1.0f, 1.0f}) {
      add(broken, kOneCardPerEntry,
          "card " + std::to_string(i) + " is not placed as a card is: 300 high, the container's width");
    }
    const std::vector<std::string> texts = labelTexts(card);
    std::array<std::string, 5> labels;
    // Labels the card lacks stay empty, which lets the message below quote them. The size test in
    // the next condition still reports a card with fewer than five, even if the expected text were
    // empty there.
    for (std::size_t l = 0; l < labels.size() && l < texts.size(); ++l) labels[l] = texts[l];
    if (texts.size() < labels.size() || labels != expected.cards[i]) {
      add(broken, kCardsShow,
          "card " + std::to_string(i) + " shows " + quoted(labels[0]) + ", " + quoted(labels[1]) +
              "; the draws give " + quoted(expected.cards[i][0]) + ", " + quoted(expected.cards[i][1]));
    }
    const auto cardValue = cardXp(labels, expected.cardTemplate);
    // One card without a readable value makes the whole sum unknown, and that is reported below
    // even if the remaining cards happen to match the total.
    xpKnown = xpKnown && cardValue.has_value();
    if (cardValue) xp += *cardValue;
  }
  // The sum means something only with the results shown and the due number of cards. With one
  // missing it would fall short, and the count rule has already said so.
  if (onResults && !cards.empty() && cards.size() == expected.cards.size()) {
    const auto lines = engine::findAll<engine::TextLabel>(panelOf(world, Panel::results));
    // The total is the fourth label of the panel. Cards worth 200 and 100 need it to read "Total
    // XP:300"; a missing or unreadable line breaks the rule too.
    const auto total = lines.size() > 3 ? totalXpOf(lines[3]->text) : std::nullopt;
    if (!xpKnown || !total || *total != xp) {
      add(broken, kXpAddsUp,
          "the cards add up to " + std::to_string(xp) + ", the line reads " +
              quoted(lines.size() > 3 ? lines[3]->text : ""));
    }
  }
  // A card is found again by its name alone, so none may bear one elsewhere in the scene.
  engine::walkInSceneOrder(world.scene.root(), [&](engine::SceneObject& object) {
    // Only direct children of the container pass, so a card nested deeper, even inside another
    // card, is reported as well.
    if (isCardName(object.name()) && object.parent() != &container) {
      add(broken, countRule, quoted(object.name()) + " stands outside the container");
    }
    return false;
  });
}

void checkResultados(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  const auto& resultados = GameManagerTestAccess::resultados(world.game);
  // Both sizes must agree before the loop, which reads the two lists with one index. The cards'
  // number is included because each entry stands for one card.
  if (resultados.size() != expected.resultados.size() || resultados.size() != expected.cards.size()) {
    add(broken, kOneCardPerEntry,
        "resultados holds " + std::to_string(resultados.size()) + " entries for " +
            std::to_string(expected.cards.size()) + " cards");
    return;
  }
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    const catalogue::EnemyRecord& entry = *resultados[i];
    const ExpectedEntry& want = expected.resultados[i];
    // The name is compared with the expected entry's own name and the other fields with its
    // catalogue row, so an entry may bear a name that differs from the row's.
    bool same = entry[catalogue::Field::name] == want.name;
    for (const catalogue::Field field : catalogue::kFields) {
      if (field != catalogue::Field::name) same = same && entry[field] == (*want.row)[field];
    }
    if (!same) {
      add(broken, kCardsShow,
          "entry " + std::to_string(i) + " of resultados is " + quoted(entry[catalogue::Field::name]) +
              ", the draws give " + quoted(want.name));
    }
  }
}

// The calls must be those of a single event. Calls gathered over several would count as surplus
// addresses or quits, as at most one of each is allowed here.
void checkPlatform(const PlatformCalls& calls, bool storePagePressed, bool quitPressed,
                   std::vector<std::string>& broken) {
  for (const std::string& line : calls.otherLines) add(broken, kLog, "it holds " + quoted(line));
  if (!calls.frameRates.empty() || !calls.sleepTimeouts.empty()) {
    add(broken, kStartUp, "the frame rate or the sleep time-out was set again after start-up");
  }
  const std::size_t urls = storePagePressed ? 1 : 0;
  // The number is tested first, so openedUrls[0] is read only when exactly one address was opened.
  // Pressing the button and opening none is also reported.
  if (calls.openedUrls.size() != urls ||
      (storePagePressed && calls.openedUrls[0] != app::settings::developerPageUrl)) {
    add(broken, kPlatform,
        std::to_string(calls.openedUrls.size()) + " addresses opened" +
            (calls.openedUrls.empty() ? "" : ", the first " + quoted(calls.openedUrls[0])));
  }
  if (calls.quits != (quitPressed ? 1 : 0))
    add(broken, kPlatform, "the app asked to quit " + std::to_string(calls.quits) + " times");
}

void checkAdvertsOnScreen(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken) {
  // Compares presence both ways: an advert that vanished before it was closed and one that
  // appeared unasked both break the rule, and the expected side picks the wording.
  if (world.ads.visibleFullScreenAdvert().has_value() != expected.adverts.onScreen()) {
    add(broken, kAdvertOnScreen,
        expected.adverts.onScreen() ? "the advert is gone" : "an advert is on screen unasked");
  }
  if (world.ads.visibleBanner().has_value() != expected.adverts.bannerIn()) {
    add(broken, kBanner,
        expected.adverts.bannerIn() ? "its advert has loaded and it is not shown"
                                    : "it shows before its advert loaded");
  }
}

}  // namespace exerciser::rules
