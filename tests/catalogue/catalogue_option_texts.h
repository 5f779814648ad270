// The values the complete catalogue offers in each filter drop-down, in the order the drop-down
// lists them after its no-filter entry.
#pragma once
#include <array>
#include <string_view>

namespace catalogue_texts {

// clang-format off
inline constexpr std::array<std::string_view, 9> kSizeValues = {
    "colossal", "diminutive", "fine", "gargantuan", "huge", "large", "medium", "small", "tiny",
};

// Matched as whole texts: "ooze" and "starship ooze" are separate options, as are "humanoid" and
// "monstrous humanoid". The size is part of the type, so a new value needs a higher count; a count
// set too high would leave an empty text at the end, and the comparison would fail.
inline constexpr std::array<std::string_view, 14> kCreatureTypeValues = {
    "aberration", "animal", "construct", "dragon", "fey", "humanoid", "magical beast",
    "monstrous humanoid", "ooze", "outsider", "plant", "starship ooze", "undead", "vermin",
};

// "any" is a value from the rows and stands apart from the "Any Environment" entry that the test
// puts in front. "land" and "lands" both stay, since the build does not merge similar texts.
inline constexpr std::array<std::string_view, 31> kEnvironmentValues = {
    "air", "any", "aquatic", "arctic", "cold", "cold aquatic", "deserts", "forest", "good-aligned planes",
    "high-gravity", "land", "lands", "low-gravity", "lunar", "marshes", "mindscape", "mountains",
    "oceans", "plains", "ruins", "sky", "solar", "swamps", "underground", "urban", "vacuum", "warm",
    "warm desert", "warm forest", "warm mountains", "water",
};

// The order is the culture's and not that of the bytes: "any" stands between "Akiton" and
// "Apostae", where a byte sort would put it after "Worlan". "Great Shadar" and "GreatShadar" are
// two spellings in the rows and so two options, the one with the space first.
inline constexpr std::array<std::string_view, 102> kPlanetValues = {
    "Abaddon", "Aballon", "Absalom Station", "Abyss", "Accara IV", "Akchios", "Akiton", "any", "Apostae",
    "Arkanen", "Arniselle", "Arquand", "Arshalin", "Arybus", "Ash'Akan", "Ashypso", "Astral Plane",
    "Aucturn", "Azlanti Star Empire", "Boneyard", "Bretheda", "Calen 5", "Castrovel", "Chonax",
    "Colveare", "Croban V", "Daimalkan", "Daimalko", "Davvirex", "Diaspora", "Dimension of Time", "Drift",
    "Dykon", "Earth", "Elemental Planes", "Elysium", "Elytrio", "Eox", "Extraplanar", "First World",
    "Former Kishalee Worlds", "Gothra", "Great Shadar", "GreatShadar", "Heaven", "Heicoron IV", "Hell",
    "Izalraan", "Jatembe Park", "Kahlannal", "Kalo-Mahoi", "Kasath", "Koshoria", "Lajok", "Lathlath IV",
    "Liavara", "Luminar", "Maelstrom", "Marata", "Material and Ethereal Planes", "Moons of Hadrogess",
    "Mulkaxi", "Nakondis", "Nchak", "Neeroon", "Nejeor IV", "Nejeor V", "Nejeor VI", "Nirvana", "Nisis",
    "Nolasa", "Noma", "Old Ustavia", "Orikolai", "Orry", "Osoro", "Outer Planes", "Perdure",
    "Plane of Air", "Plane of Earth", "Plane of Fire", "Plane of Water", "Primoria", "Pygos", "Ratheren",
    "Raxil", "Shadow Plane", "Shimrinsara", "Silselrik", "Stabrisis-14", "Tabrid Minor", "Taekah III",
    "Triaxus", "Utraneus", "Varturan", "Verces", "Vesk-2", "Vesk-3", "Vesk-6", "Vesk-7", "Vharrine",
    "Worlan",
};
// clang-format on

}  // namespace catalogue_texts
