// The front end as a person uses it, headless: frames of the app's own scene are drawn into
// memory, and the pointer presses what is on screen.
#include "headless_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_settings.h"

namespace desktop_test {
namespace {

// These look at the pixels and keep the frames for a person to look at.
class HeadlessAppTest : public HeadlessApp {
 public:
  // The base SetUp is not called, so this open() is what starts the app for each test here.
  void SetUp() override { open(options(true)); }
};

// Keeps the container's order, which the spacing check below relies on, and leaves out children
// that have no drawn item. The pointers are borrowed from the container, so they hold only while
// its children live.
std::vector<engine::SceneObject*> drawnCards(HeadlessApp& t, GameManager& gm) {
  std::vector<engine::SceneObject*> cards;
  for (const auto& card : gm.contenedorEnemigos->children()) {
    if (t.app->drawn(*card) != nullptr) cards.push_back(card.get());
  }
  return cards;
}

TEST_F(HeadlessAppTest, APersonFillsTheFormAndGetsCards) {
  EXPECT_NE(drawn(buttonIn(gm().canvasInicio, "Build an encounter")), nullptr)
      << "the start screen shows first";
  EXPECT_EQ(drawn(buttonIn(gm().canvasEncounter, "Generate encounter")), nullptr) << "the form is hidden";

  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  ASSERT_TRUE(gm().canvasEncounter->activeSelf());
  EXPECT_FALSE(gm().canvasInicio->activeSelf());

  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 0), "4");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 1), "5");
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 2), "3");
  // This click only opens the list, so the frame saved next shows it open; the second click takes
  // the row at index 3, which is the value read back below.
  click(nthWith<engine::Dropdown>(gm().canvasEncounter, 0));
  app->savePng(EB_FRAMES_DIR "/open-list.png");
  click(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), 3);
  // findAll gives the components where nthWith gives the objects that carry them; the index means
  // the same field in both.
  const auto fields = engine::findAll<engine::TextInput>(*gm().canvasEncounter);
  EXPECT_EQ(fields[0]->text, "4");
  EXPECT_EQ(fields[1]->text, "5");
  EXPECT_EQ(fields[2]->text, "3");
  EXPECT_EQ(engine::findAll<engine::Dropdown>(*gm().canvasEncounter)[0]->value, 3);
  EXPECT_TRUE(app->savePng(EB_FRAMES_DIR "/form.png"));

  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  // A refused request explains itself in the message box, so a failure here prints that box's
  // label.
  ASSERT_TRUE(gm().canvasResultadosEncuentros->activeSelf())
      << engine::findAll<engine::TextLabel>(*gm().canvasMensaje)[0]->text;
  EXPECT_FALSE(gm().canvasEncounter->activeSelf());

  const auto lines = engine::findAll<engine::TextLabel>(*gm().canvasResultadosEncuentros);
  EXPECT_EQ(lines[0]->text, "APL: 5");
  EXPECT_EQ(lines[1]->text, "CR: 6");
  EXPECT_EQ(lines[2]->text, "XP: 2400");
  // drawn() takes an object, not its label, so the lambda finds the owner by comparing component
  // addresses. The fourth label need only be drawn; its text is not compared.
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(drawn(*findObject(*gm().canvasResultadosEncuentros,
                                [&](engine::SceneObject& o) {
                                  return o.get<engine::TextLabel>() == lines[static_cast<std::size_t>(i)];
                                })),
              nullptr);

  // One card drawn per entry, each at the layout's 300 units, stacked 310 apart.
  const auto cards = drawnCards(*this, gm());
  // Two empty lists would pass the size check below, and cards[0] is read further on.
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.size(), gm().contenedorEnemigos->children().size());
  const float scale = app->view().sceneView().style().pointsPerUnit;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const ScreenRect r = drawn(*cards[i])->rect;
    EXPECT_FLOAT_EQ(r.height, 300.0f * scale) << cards[i]->name();
    // The first card has no neighbour above, and i - 1 would wrap round at zero. Tops 310 units
    // apart with cards 300 high leave a gap of 10.
    if (i > 0) {
      EXPECT_FLOAT_EQ(r.y - drawn(*cards[i - 1])->rect.y, 310.0f * scale);
    }
    // Every label of the card is drawn inside it.
    for (const auto& label : cards[i]->children()) {
      const DrawnItem* text = drawn(*label);
      ASSERT_NE(text, nullptr) << cards[i]->name() << " " << label->name();
      EXPECT_GE(text->rect.y, r.y);
      EXPECT_LE(text->rect.y + text->rect.height, r.y + r.height) << cards[i]->name() << " " << label->name();
    }
  }
  // The first card shows on screen, drawn in the cards' own colour.
  const ScreenRect first = drawn(*cards[0])->rect;
  // The pixels read next mean something only if the whole card lies in the visible scene.
  ASSERT_TRUE(inside(first, sceneArea()));
  // Six in from the bottom right corner, to sample the card's fill rather than its edge.
  const unsigned cardColour = app->canvas().pixel(static_cast<int>(first.x + first.width - 6.0f),
                                                  static_cast<int>(first.y + first.height - 6.0f));
  // Same row, near the window's left edge: this stands for the background as long as the cards
  // begin further right than column 2.
  const unsigned windowColour = app->canvas().pixel(2, static_cast<int>(first.y + first.height - 6.0f));
  EXPECT_NE(cardColour, windowColour);

  EXPECT_TRUE(app->savePng(EB_FRAMES_DIR "/results.png"));
}

TEST_F(HeadlessAppTest, NumberFieldsTakeAnyTextAndTheRequestRejectsIt) {
  click(buttonIn(gm().canvasInicio, "Build an encounter"));
  typeInto(nthWith<engine::TextInput>(gm().canvasEncounter, 0), "four");
  EXPECT_EQ(engine::findAll<engine::TextInput>(*gm().canvasEncounter)[0]->text, "four");
  // A form with no difficulty chosen brings up the message box too, so one is picked and the text
  // checked below comes from the fields.
  pick(nthWith<engine::Dropdown>(gm().canvasEncounter, 0), 2);
  click(buttonIn(gm().canvasEncounter, "Generate encounter"));
  ASSERT_TRUE(gm().canvasMensaje->activeSelf());
  EXPECT_EQ(engine::findAll<engine::TextLabel>(*gm().canvasMensaje)[0]->text,
            "There are no possible combinations");
}

TEST_F(HeadlessAppTest, TheAboutScreenOpensTheStorePageAndQuitEndsTheApp) {
  click(buttonIn(gm().canvasInicio, "About us"));
  ASSERT_TRUE(gm().canvasAboutUs->activeSelf());
  EXPECT_TRUE(gm().canvasInicio->activeSelf()) << "the about screen lies over the start screen";
  EXPECT_TRUE(app->savePng(EB_FRAMES_DIR "/about.png"));
  click(buttonIn(gm().canvasAboutUs, "Our apps in the store"));
  // Quit belongs to the start screen underneath, so the about screen has to go first.
  click(buttonIn(gm().canvasAboutUs, "Close"));
  EXPECT_FALSE(gm().canvasAboutUs->activeSelf());
  click(buttonIn(gm().canvasInicio, "Quit"));

  std::vector<std::string> services;
  // The recorder holds other calls as well, such as log lines, so only address openings and quits
  // are kept. Comparing the whole list then proves that each came once and in this order.
  for (const auto& call : application.calls) {
    if (call.rfind("openUrl", 0) == 0 || call == "quit") services.push_back(call);
  }
  EXPECT_EQ(services,
            (std::vector<std::string>{std::string("openUrl ") + app::settings::developerPageUrl, "quit"}));
}

TEST_F(HeadlessAppTest, TheBannerArrivesAtTheBottomAndTheFullScreenAdvertClosesWithItsControl) {
  // The banner has to load first, so the app runs on for two seconds before its rectangle is read.
  app->runFor(2.0);
  const auto& banner = app->view().advertView().bannerRect();
  ASSERT_TRUE(banner.has_value()) << "the banner shows once loaded";
  EXPECT_TRUE(app->savePng(EB_FRAMES_DIR "/start.png"));
  // With the next check this keeps the banner within the strip along the bottom edge, both top and
  // bottom.
  EXPECT_GE(banner->y, static_cast<float>(app->height()) - desktop::AdvertView::bannerStripHeight());
  EXPECT_LE(banner->y + banner->height, static_cast<float>(app->height()));

  // After the cycle's interval, the next advert loads and shows over everything.
  waitForFullScreenAdvert();
  app->savePng(EB_FRAMES_DIR "/full-screen-advert.png");
  const auto& close = app->view().advertView().closeControlRect();
  ASSERT_TRUE(close.has_value());
  // The advert view gives its close control as a rectangle, not a scene object, so it is clicked
  // by place.
  clickAt(*close);
  EXPECT_FALSE(app->host().localAds().visibleFullScreenAdvert());
}

}  // namespace
}  // namespace desktop_test
