// The form and the result lines read and write signs as the user's culture does, whichever
// locale the app runs under: the hyphen-minus in English, U+2212 in Swedish.
#include <gtest/gtest.h>

#include <string>

#include "engine/culture.h"
#include "testing/app_scene.h"

namespace {

using app_test::Access;
using app_test::AppScene;
using app_test::press;

struct Started : AppScene {
  Started() {
    Access::start(gm);
    press(gm.canvasInicio, "Build an encounter");
  }
};

TEST(NumberSigns, TheCrLineWritesTheCulturesMinusSign) {
  Started app;
  app.fill("0", "", "3", 1);  // APL 0, CR one below it
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_EQ(app.resultLines().at(1)->text, "CR: " + engine::culture::numberSigns().minus + "1")
      << "locale " << engine::culture::currentLocaleName();
}

TEST(NumberSigns, TheFormReadsTheCulturesSigns) {
  const engine::culture::NumberSigns& signs = engine::culture::numberSigns();
  Started app;
  app.fill("4", signs.minus + "0", signs.plus + "3", 3);
  press(app.gm.canvasEncounter, "Generate encounter");
  EXPECT_FALSE(app.gm.canvasMensaje->activeSelf()) << app.message();
  EXPECT_EQ(app.resultLines().at(0)->text, "APL: 0");
  EXPECT_EQ(app.resultLines().at(1)->text, "CR: 1");
}

}  // namespace
