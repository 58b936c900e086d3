#pragma once
// The fields of the record, one bit each: which of them a step of the roll log may change, so
// that the record is compared after the step on those fields only.

#include <cstdint>

namespace kilnmark {

// In the record's order (TCharacter).
enum class RecordField : std::uint8_t {
  Generated, IsNPC, Name, Race, Gender, CareerClass, Alignment, Age, Height, Weight, Hair, Eyes, Description,
  Career, CareerPath, CareerPathText, StarterProfile, AdvanceScheme, AdvancesTaken, CurrentProfile,
  ProfileModified, FatePoints, Birthplace, Birthday, Mother, Father, Siblings, Spouse, Children, Languages,
  Psychology, SocialClass, SocialLevel, Religion, Skills, CareerSkills,
  Count
};

class RecordFieldSet {
 public:
  constexpr RecordFieldSet() = default;
  template <typename... Fields>
  constexpr explicit RecordFieldSet(Fields... fields) : bits_((Bit(fields) | ... | 0)) {}

  static constexpr RecordFieldSet All() {
    RecordFieldSet all;
    all.bits_ = (std::uint64_t{1} << static_cast<int>(RecordField::Count)) - 1;
    return all;
  }

  constexpr bool Has(RecordField field) const { return (bits_ & Bit(field)) != 0; }
  constexpr bool operator==(const RecordFieldSet&) const = default;

 private:
  static constexpr std::uint64_t Bit(RecordField field) { return std::uint64_t{1} << static_cast<int>(field); }
  std::uint64_t bits_ = 0;
};

}  // namespace kilnmark
