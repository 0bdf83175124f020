#pragma once
// The program's screens: the fifteen the menus open, each made known to the screen registry (shell/Screens.h) by
// its class name.
namespace shell {

// Registers every screen's factory, in the order of the menus. Running it again changes nothing.
void registerProgramScreens();

} // namespace shell
