#pragma once

struct MenuSceneParts;

// The hunt menu's promotion button, consent button and panel hooks: the level
// selection asks for its interstitial, and both it and the loading panel hide
// the promotion button while they show. (The back key already asks for the
// quit interstitial, so the quit panel adds none of its own.)
void addHuntMenuAdverts(MenuSceneParts& parts);
