// A small catalogue for the draw tests: two creatures, "A" and "B", of every CR the built-in
// catalogue holds ("1/3", "1/2", "1" to "20" and "25"), all from source "AA".
#pragma once
#include <memory>

#include "testing/encounter_panels.h"

namespace encounter_test {

inline std::unique_ptr<catalogue::CrBuckets> twoOfEveryCr() {
  return bucketsOf({
      row("CR1/3 A", "1/3"), row("CR1/3 B", "1/3"), row("CR1/2 A", "1/2"), row("CR1/2 B", "1/2"),
      row("CR1 A", "1"),     row("CR1 B", "1"),     row("CR2 A", "2"),     row("CR2 B", "2"),
      row("CR3 A", "3"),     row("CR3 B", "3"),     row("CR4 A", "4"),     row("CR4 B", "4"),
      row("CR5 A", "5"),     row("CR5 B", "5"),     row("CR6 A", "6"),     row("CR6 B", "6"),
      row("CR7 A", "7"),     row("CR7 B", "7"),     row("CR8 A", "8"),     row("CR8 B", "8"),
      row("CR9 A", "9"),     row("CR9 B", "9"),     row("CR10 A", "10"),   row("CR10 B", "10"),
      row("CR11 A", "11"),   row("CR11 B", "11"),   row("CR12 A", "12"),   row("CR12 B", "12"),
      row("CR13 A", "13"),   row("CR13 B", "13"),   row("CR14 A", "14"),   row("CR14 B", "14"),
      row("CR15 A", "15"),   row("CR15 B", "15"),   row("CR16 A", "16"),   row("CR16 B", "16"),
      row("CR17 A", "17"),   row("CR17 B", "17"),   row("CR18 A", "18"),   row("CR18 B", "18"),
      row("CR19 A", "19"),   row("CR19 B", "19"),   row("CR20 A", "20"),   row("CR20 B", "20"),
      row("CR25 A", "25"),   row("CR25 B", "25"),
  });
}

}  // namespace encounter_test
