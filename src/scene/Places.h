#pragma once

// A template for each place of the catalog, built from the layers and notes of its sheet (see docs/art.md).
void RegisterPlaceTemplates();
