// Popups laid over their owner (the in-place editor of the simulation's message display, the
// value popup of a diagram) follow it when the window manager takes it out of sight: shades it
// (rolls it up into its title bar), minimises it, or leaves it on another virtual desktop. The
// window manager leaves such a popup where it is, a window of its own, or takes it away without
// the program hearing of it; the popup would float alone over the desktop, or count as shown
// while nobody sees it. It hides while its owner is out of sight and shows again after.
// X11 only, where the window manager reports these in the owner's _NET_WM_STATE or by unmapping
// it, and Qt reports none but the minimised one; elsewhere nothing is watched.
#pragma once

void WatchOwnersOutOfSight();
void StopWatchingOwnersOutOfSight();
