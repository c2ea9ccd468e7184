#pragma once

// Where the briefing screen writes on its page, in page units: the page's
// picture is ruled and decorated to match, so both read these.
namespace BriefingLayout {
constexpr float PageWidth = 800;
constexpr float PageHeight = 600;
constexpr float TextLeft = 323;
constexpr float TextTop = 111;
constexpr float LineStep = 16;
constexpr float TextSize = 12;
// How far below a line's top its letters stand on their baseline.
constexpr float Baseline = 11;
constexpr float PromptCentreY = 565;
} // namespace BriefingLayout
