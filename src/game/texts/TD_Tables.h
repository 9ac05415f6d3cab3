#pragma once

// One table a language. `Init` overwrites every text of TD::Ins(); the bake writes it from content/texts.
// clang-format off
struct TD_ENG { void Init(); };
struct TD_KOR { void Init(); };
struct TD_JPN { void Init(); };
struct TD_CHN { void Init(); };
struct TD_TWN { void Init(); };
struct TD_GER { void Init(); };
struct TD_ITA { void Init(); };
struct TD_FRA { void Init(); };
struct TD_RUS { void Init(); };
struct TD_POL { void Init(); };
struct TD_POR { void Init(); };
struct TD_SPA { void Init(); };
struct TD_IDN { void Init(); };
struct TD_MYS { void Init(); };
struct TD_THA { void Init(); };
struct TD_VNM { void Init(); };
// clang-format on
