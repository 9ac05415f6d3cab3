#pragma once

// Tell a beginner why a press was not carried out: in a popup or a toast, as the tuning says.
void ExplainWrongStep();
void ExplainWrongPunch();
