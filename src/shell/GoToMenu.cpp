#include "GoToMenu.h"

#include "Screen.h"

namespace shell {

void installGoToMenu(Screen *)
{
}

} // namespace shell
