/*
 * Sets the shared objective_chek to 1 on its first frame.
 */
#include "scenes/rampage/FreePlayStart.h"

#include "state/ObjectivesState.h"

void FreePlayStart::onFirstFrame() { ObjectivesState::objective_chek = 1; }
