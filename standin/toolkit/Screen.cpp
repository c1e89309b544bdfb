// The screen the toolkit's modal windows appear on.
#include "standin/toolkit/Screen.h"

namespace standin::toolkit {
namespace {
Screen* active = nullptr;
}  // namespace

Screen* ActiveScreen() { return active; }
void SetActiveScreen(Screen* screen) { active = screen; }

}  // namespace standin::toolkit
