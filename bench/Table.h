#pragma once

// Measures the game against a bare window on the present display, and prints each figure beside its limit.
void PrintTable();
