// What the page draws, as the scene and the adverts stand: a JSON text the page renders as HTML
// controls. Every shown top-level object is a panel, in scene order, so the last one is on top
// and the ones before it lie under it (inert); a panel that does not stretch over the whole
// screen is a dialog. Inside a panel the items follow in scene order:
//
//   {"panels": [{"id": "1", "name": "canvasEncounter", "dialog": false,
//                "submit": "1.25",          Enter in a field presses this button (the first)
//                "cancel": null,            Escape presses this one (the last, on a covering panel)
//                "items": [
//                  {"kind": "heading", "id": "1.0", "text": "New encounter"},
//                  {"kind": "field", "id": "1.2", "label": "Party size", "text": "4", "placeholder": "…"},
//                  {"kind": "list", "id": "1.8", "label": "Difficulty", "options": ["…"], "selected": 0},
//                  {"kind": "group", "id": "1.18", "label": "Source books", "items": [
//                    {"kind": "toggle", "id": "1.18.0", "caption": "AA", "on": true}, …]},
//                  {"kind": "button", "id": "1.19", "caption": "Generate encounter"},
//                  {"kind": "text", "id": "…", "text": "…"},
//                  {"kind": "cards", "id": "2.6", "items": [{"kind": "card", "id": "2.6.0", "items":
//                  […]}]}]}],
//    "banner": {"text": "…", "width": 320, "height": 50},     null until one is shown and loaded
//    "advert": {"text": "…"}}                                  a full-screen advert over everything
//
// A text label just before a field or a list is that control's caption ("label"); just before a
// group, the group's. An id is the object's place in the scene (child positions from the top,
// joined by dots); it names the same object until the scene changes, and the actions take it back.
#pragma once
#include <string>

#include "app/app_host.h"

namespace web {

std::string pageState(const app::AppHost& host);

// The id the picture gives `object`.
std::string pageId(const engine::SceneObject& object);

}  // namespace web
