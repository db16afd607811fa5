#pragma once
// The campaign report's difficulty curve as an SVG picture: a bar per level for its win rate,
// a line for its median stars, the boss levels marked under their bars and the biome borders
// as dashed lines; a gap where the level numbers jump (100 to 201).

#include <span>
#include <string>

#include "app/autoplay/campaign_report.h"

namespace snaptongue::app {

std::string ReportChartSvg(std::span<const ReportRow> rows);

}  // namespace snaptongue::app
