// The rules that must hold after every event, each checked against the app as it stands and what
// the exerciser expects of it. A broken rule adds one line to `broken`, beginning with the rule's
// name; a check never throws for a rule the app breaks.
//
// Session (session.h) runs them all after each event; these are the pieces, for a caller that
// drives the app its own way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "exerciser/app_parts.h"
#include "exerciser/expected_app.h"
#include "exerciser/expected_request.h"
#include "exerciser/platform_calls.h"

namespace exerciser::rules {

inline constexpr const char* kNoEscape = "no exception escapes an action";
inline constexpr const char* kIdleCount = "numEncuentros is 0 or at least 100 when no request runs";
inline constexpr const char* kCount = "numEncuentros counts the failed attempts";
inline constexpr const char* kSuccessShowsResults =
    "a successful request shows the results screen and hides the form";
inline constexpr const char* kOneCardPerEntry =
    "the container holds one card per entry of resultados, Encuentro0 upwards, 1 to 4, 310 high each";
inline constexpr const char* kLines =
    "the result lines follow the form's numbers through the budget arithmetic";
inline constexpr const char* kXpAddsUp = "the cards' XP adds up to the Total XP line";
inline constexpr const char* kTwoTexts =
    "the message box shows only \"Select a difficulty\" or \"There are no possible combinations\"";
inline constexpr const char* kNoCombinations =
    "\"There are no possible combinations\" only when the form could not give an encounter or the count "
    "stood at "
    "100 or more";
inline constexpr const char* kSelectADifficulty = "\"Select a difficulty\" only when no difficulty is chosen";
inline constexpr const char* kMessageAtTheEnd =
    "a request whose every attempt fails ends with \"There are no possible combinations\"";
inline constexpr const char* kMessageStays = "the message box keeps its text until the next message";
inline constexpr const char* kNoCardSurvives = "no card survives cerrarEncuentros";
inline constexpr const char* kOneMainScreen = "exactly one main screen is shown";
inline constexpr const char* kPanelChanges = "each action shows and hides only the panels it names";
inline constexpr const char* kForm = "the form keeps what the user left in it";
inline constexpr const char* kDraws = "a request draws by its recipes";
inline constexpr const char* kCardsShow = "the cards show the drawn creatures";
inline constexpr const char* kLog = "the log holds only \"Todavia no\"";
inline constexpr const char* kPlatform = "only the store page's button opens an address and only Quit quits";
inline constexpr const char* kStartUp =
    "start-up sets the frame rate and the sleep time-out, builds the catalogue and requests both adverts";
inline constexpr const char* kBanner = "the banner shows once its advert has loaded";
inline constexpr const char* kAdvertOnScreen = "a full-screen advert stays on screen until it is closed";
inline constexpr const char* kWindowsBounded =
    "the number of ImGui windows stays bounded however many encounters are drawn";
inline constexpr const char* kReachable = "every control can be reached where it is drawn";
inline constexpr const char* kKeyboardOnTop = "the keyboard works on the panel on top";
inline constexpr const char* kTabOrder =
    "Tab and Shift+Tab walk the controls of the panel on top in drawing order";

// The windows the front end may keep: its panels with their covers, a card's frame for each of
// the four places, the lists and the adverts come to a few dozen. A window for every card drawn
// would pass it within a score of encounters.
inline constexpr int kMostWindows = 64;

// What a press of generate (or generate again) came to, beside what the exerciser expected of it.
struct RequestSeen {
  const ExpectedRequest& expected;
  const FormState& form;
  std::int32_t countBefore = 0;
};
// The request's own rules: its draws, its outcome against the form's chances, its count.
void checkRequest(AppParts world, const RequestSeen& request, const ReferenceCatalogue& catalogue,
                  std::vector<std::string>& broken);

// The panels: as the actions left them, and exactly one of the three main screens.
void checkScreens(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// The message box's text.
void checkMessage(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// The count of failed attempts, with no request running.
void checkCount(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// The form's fields, drop-downs (with their options) and toggles.
void checkForm(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// The four result lines.
void checkLines(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// The cards: in the container as expected, none elsewhere in the scene, their XP against the Total
// XP line; `afterClosing` names the rule of cerrarEncuentros for a card left behind.
void checkCards(AppParts world, const ExpectedApp& expected, bool afterClosing,
                std::vector<std::string>& broken);
// The result list after a successful request.
void checkResultados(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);
// What the app asked of the platform during the event, beside what the pressed action asks.
void checkPlatform(const PlatformCalls& calls, bool storePagePressed, bool quitPressed,
                   std::vector<std::string>& broken);
// The banner and the full-screen advert on screen.
void checkAdvertsOnScreen(AppParts world, const ExpectedApp& expected, std::vector<std::string>& broken);

// The XP a card stands for: its CR's award, times the count its name ends with (" x5"), or once.
// None when its CR line does not start with the template's text.
std::optional<std::int64_t> cardXp(const std::array<std::string, 5>& labels,
                                   const std::array<std::string, 5>& cardTemplate);

}  // namespace exerciser::rules
