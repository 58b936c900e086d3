#pragma once
// A set of the record's fields, one bit each: which of them a step of the roll log may change, so
// that the record is compared after the step on those fields only.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/character.h"
#include "model/record_table.h"

namespace kilnmark {

class RecordFieldSet {
 public:
  constexpr RecordFieldSet() = default;
  // The fields of the members given: RecordFieldSet(&TCharacter::Race, &TCharacter::Gender).
  template <typename... Members>
  constexpr explicit RecordFieldSet(Members... members) : bits_((Bit(RecordFieldIndex(members)) | ... | 0)) {}

  static constexpr RecordFieldSet All() {
    RecordFieldSet all;
    all.bits_ = (std::uint64_t{1} << RecordFieldCount) - 1;
    return all;
  }

  // The field of the table's row at `index`.
  constexpr bool Has(std::size_t index) const { return (bits_ & Bit(index)) != 0; }
  // Calls `visit(index)` for the row of each field in the set, in the record's order.
  template <typename Visit>
  constexpr void ForEach(Visit visit) const {
    for (std::uint64_t rest = bits_; rest != 0; rest &= rest - 1)
      visit(static_cast<std::size_t>(std::countr_zero(rest)));
  }
  constexpr bool operator==(const RecordFieldSet&) const = default;

 private:
  static_assert(RecordFieldCount < 64, "a set holds at most 63 fields: give it more bits");
  static constexpr std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << index; }
  std::uint64_t bits_ = 0;
};

}  // namespace kilnmark
