#pragma once

namespace tabrix {

// The version line shown on the splash, the start sheet and in the window title.
inline constexpr char kVersionText[] = "Tabrix v5.6.4 GTK2 [32]";

// Opened by the help command when no help file sits next to the program.
inline constexpr char kWebSite[] = "https://www.tabrix.org";

} // namespace tabrix
