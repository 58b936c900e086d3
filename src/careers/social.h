#pragma once
// Social standing by career: a class letter from "A" (highest) to "D" and a rolled level in it.

namespace kilnmark {

struct AppState;

// Sets or raises SocialClass and SocialLevel for the character's current Career: an ordinary
// career sets both anew, a higher level of a priestly or magical ladder raises the level by 1D4,
// and a few rows (no career, the family heads) leave both as they are.
void SetSocialLevel(AppState& app);

}  // namespace kilnmark
