#pragma once
// The "Go To" menu bar every screen but the main menu carries.
namespace shell {

class Screen;

// Adds the screen's menu bar (its items, their gates and their destinations) to the screen.
void installGoToMenu(Screen *holder);

} // namespace shell
