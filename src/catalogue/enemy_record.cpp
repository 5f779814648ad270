/*
 * Makes a renamed copy of a record, leaving the original untouched.
 */
#include "catalogue/enemy_record.h"

namespace catalogue {

EnemyRecord EnemyRecord::renamed(std::string newName) const {
  EnemyRecord copy = *this;
  copy.ownedName_ = std::make_shared<const std::string>(std::move(newName));
  // The view points into the shared string, so further copies keep it valid.
  copy.fields_[Field::name] = *copy.ownedName_;
  return copy;
}

}  // namespace catalogue
